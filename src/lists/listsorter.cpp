/*
 * Reads a list's identifiers in a new order on a pool thread and posts them back to the
 * application's thread. Each run has a stop flag of its own, shared by the sorter and the task,
 * and m_running points to the flag of the current run. m_running has no lock, so start and stop
 * belong on the thread where the posted result arrives.
 */
#include "listsorter.h"

#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

TListSorter::TListSorter(TDM &dm, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
{
}

// Does not wait for the task, which holds its own share of the flag and a guarded pointer to this
// object.
TListSorter::~TListSorter()
{
    if (m_running) {
        m_running->store(true);
    }
}

void TListSorter::stop()
{
    if (!m_running) {
        return;
    }
    m_running->store(true);
    // Cleared before the signal, so that a handler asking isSorting() gets false.
    m_running.reset();
    Q_EMIT sortingChanged(false);
}

void TListSorter::start(const TListQuery &query, const QString &order, Done done)
{
    // A sort that replaces another does not announce itself again: listeners see one unbroken
    // period of sorting.
    const bool wasSorting = isSorting();
    if (m_running) {
        m_running->store(true);
    }
    auto stopped = std::make_shared<std::atomic_bool>(false);
    m_running = stopped;
    if (!wasSorting) {
        Q_EMIT sortingChanged(true);
    }
    // Taken here so that the worker does not touch m_dm.
    const QString main = m_dm.DataBase.location();
    const Fb::ConnectParams params = m_dm.connectParams();
    QPointer<TListSorter> self(this);
    // The pool waits for its tasks when the program ends; a stopped sort ends at its next rows.
    QThreadPool::globalInstance()->start([self, stopped, main, params, query, order, done = std::move(done)]() mutable {
        Result result;
        try {
            Fb::Attachment attachment(main, params);
            attachment.connect();
            {
                // The exchange table's rows belong to the transaction that fills and reads them.
                Fb::Transaction reader(attachment, Fb::TransactionKind::Reader);
                query.fillExchangeTables(reader);
                Fb::Statement keys(reader, QStringLiteral("SELECT a.ID ") + query.fromText + query.whereText + order);
                for (auto it = query.values.cbegin(); it != query.values.cend(); ++it) {
                    keys.bind(it.key(), it.value());
                }
                keys.execute();
                for (int n = 0; keys.next(); ++n) {
                    // Looked at on row 0 and then once in 4096 rows.
                    if ((n & 4095) == 0 && stopped->load()) {
                        break;
                    }
                    result.keys.append(keys.integer(0));
                }
                keys.close();
            }
            attachment.disconnect();
        } catch (const Fb::Error &error) {
            // Rows read before the failure are dropped, so an error never comes with part of a
            // list.
            result.keys.clear();
            result.error = error.message();
        }
        // Posted to the application object, since the sorter may be gone by then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, stopped, result = std::move(result), done = std::move(done)]() mutable {
                if (!self || stopped->load() || self->m_running != stopped) {
                    return; // stopped, or a later sort took its place
                }
                // Cleared before done is called, so done may start another sort.
                self->m_running.reset();
                Q_EMIT self->sortingChanged(false);
                done(std::move(result));
            },
            Qt::QueuedConnection);
    });
}
