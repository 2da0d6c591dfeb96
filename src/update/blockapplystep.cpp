/*
 * Runs the applier on a worker thread and turns its callbacks and its result into signals for the
 * thread that owns the step. start() converts the downloaded blocks, clears the stop flag and
 * hands the work to QtConcurrent; the watcher then maps the result to a TApplyOutcome and emits
 * finished. stop() and the destructor set the same atomic flag, which the applier polls through
 * cancelRequested.
 */
#include "applystep.h"

#include "blockapplier.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace {

// The applier works over connections of its own, so it runs on a worker thread while the window
// stays responsive; what it says is queued back to the interface thread.
class TBlockApplierStep : public TBlockApplyStep
{
public:
    explicit TBlockApplierStep(TDM &dm)
        : m_dm(dm)
    {
        connect(&m_watcher, &QFutureWatcher<Update::ApplyResult>::finished, this, [this] {
            const Update::ApplyResult result = m_watcher.result();
            TApplyOutcome outcome;
            outcome.applied = result.applied;
            outcome.message = result.message;
            outcome.blockName = result.blockName;
            switch (result.code) {
            case Update::ApplyCode::Applied:
                outcome.code = TApplyOutcome::Applied;
                break;
            case Update::ApplyCode::NothingToDo:
                outcome.code = TApplyOutcome::NothingToDo;
                break;
            case Update::ApplyCode::Stopped:
                outcome.code = TApplyOutcome::Stopped;
                break;
            case Update::ApplyCode::Damaged:
                outcome.code = TApplyOutcome::Damaged;
                break;
            // Missing, NoFreeSpace and Failed all arrive as Failed here; the message is what tells
            // them apart.
            default:
                outcome.code = TApplyOutcome::Failed;
                break;
            }
            Q_EMIT finished(outcome);
        });
    }

    ~TBlockApplierStep() override
    {
        // The worker uses m_dm and m_stop through this, so the flag is raised first and the wait
        // ends before the members are destroyed.
        m_stop = true;
        m_watcher.waitForFinished();
    }

    void start(const QList<TDownloadedBlock> &blocks) override
    {
        QList<Update::VerifiedBlock> verified;
        for (const TDownloadedBlock &b : blocks) {
            verified.append({b.filePath, b.name, quint32(b.number), b.documentCount});
        }
        // Cleared before the run begins, otherwise a stop from an earlier run would still be set
        // at the first poll of this one.
        m_stop = false;
        QPointer<TBlockApplierStep> self(this);
        Update::ApplyCallbacks callbacks;
        callbacks.message = [self](const QString &text) {
            // The callback runs on the worker, so the text is copied into a queued call, and self
            // is tested again on delivery because the step may be gone by then.
            QMetaObject::invokeMethod(
                self,
                [self, text] {
                    if (self) {
                        Q_EMIT self->message(text);
                    }
                },
                Qt::QueuedConnection);
        };
        callbacks.progress = [self](const Update::ApplyProgress &p) {
            const qint64 total = p.total > 0 ? p.total : 0;
            QMetaObject::invokeMethod(
                self,
                [self, done = p.done, total] {
                    if (self) {
                        Q_EMIT self->progress(done, total);
                    }
                },
                Qt::QueuedConnection);
        };
        callbacks.cancelRequested = [this] { return m_stop.load(); };
        m_watcher.setFuture(QtConcurrent::run([this, verified, callbacks] {
            // A std::exception becomes a Failed result here, so the finished handler has a result
            // to read and the error's text still reaches the window.
            try {
                return Update::applyDownloadedBlocks(m_dm, verified, callbacks);
            } catch (const std::exception &e) {
                Update::ApplyResult failed;
                failed.code = Update::ApplyCode::Failed;
                failed.message = QString::fromUtf8(e.what());
                return failed;
            }
        }));
    }

    void stop() override { m_stop = true; }

private:
    TDM &m_dm;
    std::atomic_bool m_stop {false};
    QFutureWatcher<Update::ApplyResult> m_watcher;
};

} // namespace

std::unique_ptr<TBlockApplyStep> makeBlockApplyStep(TDM &dm)
{
    return std::make_unique<TBlockApplierStep>(dm);
}
