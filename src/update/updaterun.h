#pragma once

#include "applystep.h"
#include "updatedownloader.h"

#include <QObject>

#include <memory>

// One update run as the window and the command line see it: the blocks fetched and verified, then
// brought into the base by the apply step (when there is one). Two levels of progress: over the
// blocks, and within the current one (its bytes, then its rows).
class TUpdateRun : public QObject
{
    Q_OBJECT

public:
    explicit TUpdateRun(QObject *parent = nullptr);
    ~TUpdateRun() override;

    // `applier` may be null: the run then ends once the blocks are fetched.
    // `local`: the blocks and the signed list lie in `folder` already (brought on a disk).
    void start(const TUpdateOptions &options, const QString &folder, quint32 lastBlock, TBlockApplyStep *applier, bool local = false);
    void stop();
    bool isRunning() const { return m_running; }
    bool applied() const { return m_applied > 0; }

    TUpdateDownloader &downloader() { return m_downloader; }

Q_SIGNALS:
    void message(const TUMessage &message);
    void listReceived(const BlockList::TUListInfo &summary);
    void overallProgress(int position, int maximum);
    void currentProgress(qint64 done, qint64 total);
    // The run's code (TUCompleteResult) and its message; `blockName` names a refused block.
    void finished(const TUCompleteResult &result);

private:
    void downloaded(const TUCompleteResult &result);
    void appliedBlocks(const TApplyOutcome &outcome);
    void end(const TUCompleteResult &result);

    TUpdateDownloader m_downloader;
    TBlockApplyStep *m_applier = nullptr;
    bool m_running = false;
    bool m_stopped = false;
    int m_applied = 0;
    QString m_lastApplierMessage;
};
