/*
 * Runs through the data a first search needs, in three passes on a pool thread, and drops what the
 * calls return: they are made for what they leave in memory. Each pass has its own connection and
 * catches its own database error, so a failed pass is logged and the next one still runs. The
 * cancel flag is checked between passes and also handed to the longer reads.
 */
#include "searchwarmup.h"

#include "articlekeys.h"
#include "titleranks.h"
#include "titletexts.h"

#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/fberror.h>
#include <fb/transaction.h>
#include <search/titleforms.h>

#include <QThread>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

TSearchWarmUp::TSearchWarmUp(TDM &dm)
    : m_dm(dm)
{
}

TSearchWarmUp::~TSearchWarmUp()
{
    stop();
}

// Asks the task to end and does not wait for it. The task keeps its own share of the flag, so
// letting go of it here is harmless, and a second call does nothing.
void TSearchWarmUp::stop()
{
    if (m_cancel) {
        m_cancel->store(true);
        m_cancel.reset();
    }
}

void TSearchWarmUp::start(std::function<void()> done)
{
    stop();
    // A new flag for each run: clearing the old one would set a stopped task going again.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    // Read before the task starts, so the worker does not use m_dm, which it might outlive.
    const QString main = m_dm.DataBase.location();
    const QString index = m_dm.DataBaseIndex.location();
    const Fb::ConnectParams params = m_dm.connectParams();
    QThreadPool::globalInstance()->start([cancel = m_cancel, main, index, params, done = std::move(done)] {
        // Nothing here is needed for the program to work: a failure only leaves the first search
        // to read what it needs itself.
        QThread::currentThread()->setPriority(QThread::IdlePriority);
        try {
            Fb::Attachment attachment(main, params);
            attachment.connect();
            Fb::Transaction reader(attachment, Fb::TransactionKind::Reader);
            TArticleKeys::current(main, reader, cancel.get());
            reader.commit();
        } catch (const Fb::Error &error) {
            ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TSearchWarmUp keys"));
        }
        // An empty location means there is no index base to read, and the other passes do not
        // depend on it.
        if (!cancel->load() && !index.isEmpty()) {
            try {
                Fb::Attachment attachment(index, params);
                attachment.connect();
                Fb::Transaction reader(attachment, Fb::TransactionKind::Reader);
                Search::TitleForms::of(reader, "TITLE_INDEX");
                Search::TitleForms::of(reader, "TITLE_INDEXRU");
                reader.commit();
            } catch (const Fb::Error &error) {
                ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TSearchWarmUp title forms"));
            }
        }
        if (!cancel->load()) {
            try {
                Fb::Attachment attachment(main, params);
                attachment.connect();
                Fb::Transaction reader(attachment, Fb::TransactionKind::Reader);
                TTitleTexts::current(main, reader, cancel.get());
                // The titles may have ended early because of a stop, so the flag is looked at
                // again before the ranks are begun.
                if (!cancel->load()) {
                    TTitleRanks::current(main, reader, cancel.get());
                }
                reader.commit();
            } catch (const Fb::Error &error) {
                ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TSearchWarmUp titles"));
            }
        }
#if defined(__GLIBC__)
        // The passes above leave tens of megabytes of freed rows behind; hand them back to the system.
        malloc_trim(0);
#endif
        // The thread goes back to the shared pool, where later tasks would otherwise run at idle
        // priority.
        QThread::currentThread()->setPriority(QThread::NormalPriority);
        // Called after a stop or a failed pass too, so it tells that the task has ended, not that
        // everything was read.
        if (done) {
            done();
        }
    });
}
