/*
 * Drives one update from start to end by chaining two asynchronous steps: the downloader fetches
 * the blocks, then the apply step, if given, brings them into the base. Their signals are passed
 * on under one set of signals, reworded where needed. Every path out of a run goes through end(),
 * which frees the object for the next start().
 */
#include "updaterun.h"

TUpdateRun::TUpdateRun(QObject *parent)
    : QObject(parent)
{
    connect(&m_downloader, &TUpdateDownloader::message, this, [this](const TUMessage &m) {
        // The window words the file messages; the downloader gives only the file's name for them.
        TUMessage shown = m;
        if (m.kind == TUMessage::FileStart) {
            shown.text = tr("Загрузка блока:") + u' ' + m.text;
        } else if (m.kind == TUMessage::FileDone) {
            shown.text = tr("Загружен блок:") + u' ' + m.text;
        }
        Q_EMIT message(shown);
    });
    connect(&m_downloader, &TUpdateDownloader::listReceived, this, &TUpdateRun::listReceived);
    connect(&m_downloader, &TUpdateDownloader::progress, this,
            [this](const TUProgress &p) { Q_EMIT overallProgress(p.position, p.maximum); });
    connect(&m_downloader, &TUpdateDownloader::fileProgress, this, &TUpdateRun::currentProgress);
    connect(&m_downloader, &TUpdateDownloader::completed, this, &TUpdateRun::downloaded);
}

TUpdateRun::~TUpdateRun() = default;

// A call during a run is ignored. The applier is not owned and its pointer is kept after the run,
// so it must stay alive until a later start() has replaced it.
void TUpdateRun::start(const TUpdateOptions &options, const QString &folder, quint32 lastBlock, TBlockApplyStep *applier, bool local)
{
    if (m_running) {
        return;
    }
    m_running = true;
    m_stopped = false;
    m_applied = 0;
    m_lastApplierMessage.clear();
    // Without this, starting again with the same applier would connect it twice, and each of its
    // messages would be shown twice.
    if (m_applier) {
        m_applier->disconnect(this);
    }
    m_applier = applier;
    if (m_applier) {
        connect(m_applier, &TBlockApplyStep::message, this, [this](const QString &text) {
            // Kept so that appliedBlocks() can tell whether the applier has already announced the
            // end.
            m_lastApplierMessage = text;
            Q_EMIT message({TUMessage::Info, text});
        });
        connect(m_applier, &TBlockApplyStep::progress, this, &TUpdateRun::currentProgress);
        connect(m_applier, &TBlockApplyStep::finished, this, &TUpdateRun::appliedBlocks);
    }
    if (local) {
        m_downloader.runLocal(options, folder, lastBlock);
    } else {
        m_downloader.run(options, folder, lastBlock);
    }
}

void TUpdateRun::stop()
{
    if (!m_running) {
        return;
    }
    // The flag is set whichever step is active: if the downloader still reports everything
    // fetched, downloaded() sees the flag and does not begin applying.
    m_stopped = true;
    if (m_downloader.isRunning()) {
        m_downloader.cancel();
    } else if (m_applier) {
        m_applier->stop();
    }
}

void TUpdateRun::downloaded(const TUCompleteResult &result)
{
    if (result.code != TUCompleteResult::AllFetched) {
        end(result);
        return;
    }
    // Success with no blocks leaves nothing to apply, so the downloader's own result is passed on
    // with its message.
    if (m_downloader.downloaded().isEmpty()) {
        end(result);
        return;
    }
    if (m_stopped) {
        Q_EMIT message({TUMessage::Halt, tr("Процесс обновления прерван!")});
        // Blocks have been fetched by now, hence "after some", though none has been applied.
        end({TUCompleteResult::StoppedAfterSome, {}, {}});
        return;
    }
    if (!m_applier) {
        end({TUCompleteResult::AllFetched, tr("Блоки загружены; применить их к базе эта сборка не может."), {}});
        return;
    }
    // The overall progress starts again from zero, now counting the blocks to apply.
    Q_EMIT overallProgress(0, int(m_downloader.downloaded().size()));
    m_applier->start(m_downloader.downloaded());
}

void TUpdateRun::appliedBlocks(const TApplyOutcome &outcome)
{
    // Stored before end(), so that applied() is already right for whoever handles finished().
    m_applied = outcome.applied;
    switch (outcome.code) {
    case TApplyOutcome::Applied:
    case TApplyOutcome::NothingToDo:
        if (m_lastApplierMessage != tr("Обновление завершено.")) {
            Q_EMIT message({TUMessage::Info, tr("Обновление завершено.")});
        }
        end({TUCompleteResult::AllFetched, {}, {}});
        return;
    case TApplyOutcome::Stopped:
        Q_EMIT message({TUMessage::Halt, tr("Процесс обновления прерван!")});
        // With 3 blocks applied the code is StoppedAfterSome (7), with 0 it is StoppedBeforeAny
        // (5).
        end({outcome.applied > 0 ? TUCompleteResult::StoppedAfterSome : TUCompleteResult::StoppedBeforeAny, {}, {}});
        return;
    case TApplyOutcome::Damaged:
        end({TUCompleteResult::Error, outcome.message.isEmpty() ? tr("Поврежден блок:") + u' ' + outcome.blockName : outcome.message,
             outcome.blockName});
        return;
    case TApplyOutcome::Failed:
        end({TUCompleteResult::Error, outcome.message, outcome.blockName});
        return;
    }
}

void TUpdateRun::end(const TUCompleteResult &result)
{
    // Cleared before the signal, so a handler of finished() may call start() at once; nothing here
    // may touch the run's state after the emit.
    m_running = false;
    Q_EMIT finished(result);
}
