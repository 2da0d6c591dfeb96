#pragma once

#include "updatedownloader.h"

#include <QElapsedTimer>
#include <QObject>

// The availability check behind the main window's update button: the signed list alone, one check
// at a time, and not again within a while of the last (a monotonic clock, not the clock's seconds).
// A failed check says nothing to the user; it is a failure all the same, never "nothing new".
class TUpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit TUpdateChecker(QObject *parent = nullptr);

    // False when a check is running or the last one began less than minimumInterval() ago.
    bool check(const TUpdateOptions &options, quint32 lastBlock);
    bool isRunning() const { return m_client.isRunning(); }
    void setMinimumInterval(int ms) { m_interval = ms; }
    int minimumInterval() const { return m_interval; }

Q_SIGNALS:
    // Blocks above lastBlock wait on the server: the newest and the most documents of one.
    void newBlocks(int newestBlock, int documents);
    void failed(const QString &reason);

private:
    TUpdateDownloader m_client;
    QElapsedTimer m_last;
    quint32 m_lastBlock = 0;
    int m_interval = 5 * 60 * 1000;
};
