#pragma once

#include "listquery.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class TDM;

// A header sort the database has to do, on a worker thread with a connection of its own: on a big
// base it takes seconds, and the user sees it under way and can stop it. The list being sorted is
// not touched meanwhile; the sorted identifiers come back to the interface thread whole.
class TListSorter : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        QVector<int> keys;
        QString error; // empty when sorted
    };
    using Done = std::function<void(Result)>;

    explicit TListSorter(TDM &dm, QObject *parent = nullptr);
    ~TListSorter() override;

    // Reads every identifier of `query` in `order` (an ORDER BY of the list's statement). `done` is
    // called on the interface thread unless the sort is stopped first; a new sort stops the one
    // under way.
    void start(const TListQuery &query, const QString &order, Done done);
    // Stops the sort under way: its result is dropped.
    void stop();
    bool isSorting() const { return m_running != nullptr; }

Q_SIGNALS:
    void sortingChanged(bool sorting);

private:
    TDM &m_dm;
    std::shared_ptr<std::atomic_bool> m_running; // the flag of the sort under way; set means stopped
};
