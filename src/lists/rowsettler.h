#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractItemView;

// Tells when the current row of a view has come to rest: while a key repeats or the pages are
// turned, the rows passed on the way are not reported, only the one the user stops at.
class TRowSettler : public QObject
{
    Q_OBJECT

public:
    static constexpr int Pause = 200; // milliseconds

    explicit TRowSettler(QAbstractItemView *view, QObject *parent = nullptr);

    // Forgets a row not yet reported (the list it belongs to is going).
    void cancel() { m_timer.stop(); }

Q_SIGNALS:
    void settled(int row);

private:
    QPointer<QAbstractItemView> m_view;
    QTimer m_timer;
};
