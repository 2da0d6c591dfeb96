#include "listopener.h"

#include "listcomposer.h"
#include "listwords.h"

#include <data/tdm.h>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

TListOpener::TListOpener(TDM &dm, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_cancel(std::make_shared<std::atomic_bool>(false))
{
}

TListOpener::~TListOpener()
{
    // A search still running stops at the flag; its result has nowhere to go.
    m_cancel->store(true);
}

void TListOpener::open(const TListRequest &request, const TListContext &context, Done done)
{
    TListQuery query;
    try {
        query = TListComposer(m_dm, context).compose(request);
    } catch (const std::exception &e) {
        TOpenedList failed;
        failed.error = QString::fromUtf8(e.what());
        done(std::move(failed));
        return;
    }
    open(std::move(query), std::move(done));
}

void TListOpener::openWithin(const TListRequest &request, const TListQuery &list, const TListContext &context, Done done)
{
    TListQuery query;
    try {
        query = TListComposer(m_dm, context).composeWithin(request, list);
    } catch (const std::exception &e) {
        TOpenedList failed;
        failed.error = QString::fromUtf8(e.what());
        failed.searchFailed = true;
        done(std::move(failed));
        return;
    }
    open(std::move(query), std::move(done));
}

void TListOpener::open(TListQuery query, Done done)
{
    if (query.opensNothing) {
        TOpenedList nothing;
        nothing.outcome = TOpenedList::Outcome::Nothing;
        done(std::move(nothing));
        return;
    }
    if (!query.hasWordsToFind()) {
        finish(std::move(query), done);
        return;
    }
    // A new search is not stopped by the stop of an earlier one.
    if (m_searches == 0) {
        m_cancel = std::make_shared<std::atomic_bool>(false);
    }
    if (m_searches++ == 0) {
        Q_EMIT searchingChanged(true);
    }
    const QString index = m_dm.DataBaseIndex.location();
    const QString main = m_dm.DataBase.location();
    const Fb::ConnectParams params = m_dm.connectParams();
    QPointer<TListOpener> self(this);
    // The pool waits for its tasks when the program ends, and the search stops at the flag.
    QThreadPool::globalInstance()->start([self, cancel = m_cancel, index, main, params, query = std::move(query), done = std::move(done)]() mutable {
        Search::TSearchResult found = ListWords::find(query, index, main, params, cancel.get());
        // Back on the interface thread; an opener gone by then drops the result.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, cancel, query = std::move(query), found = std::move(found), done = std::move(done)]() mutable {
                if (!self) {
                    return;
                }
                if (--self->m_searches == 0) {
                    Q_EMIT self->searchingChanged(false);
                }
                if (cancel->load() || found.outcome == Search::TSearchResult::Outcome::Cancelled) {
                    TOpenedList cancelled;
                    cancelled.outcome = TOpenedList::Outcome::Cancelled;
                    done(std::move(cancelled));
                    return;
                }
                if (!found.ok()) {
                    // A search that failed is reported, never shown as finding nothing.
                    TOpenedList failed;
                    failed.error = found.error;
                    failed.searchFailed = true;
                    done(std::move(failed));
                    return;
                }
                query.takeFound(found.ids);
                self->finish(std::move(query), done);
            },
            Qt::QueuedConnection);
    });
}

void TListOpener::finish(TListQuery query, Done &done)
{
    TOpenedList opened;
    try {
        opened.list = std::make_unique<TDocumentList>(m_dm, query);
        if (query.docCount != 0) {
            if (m_firstChunk > 0) {
                opened.list->openFirst(m_firstChunk);
            } else {
                opened.list->open();
            }
        }
        opened.outcome = TOpenedList::Outcome::Opened;
    } catch (const std::exception &e) {
        opened.list.reset();
        opened.error = QString::fromUtf8(e.what());
    }
    done(std::move(opened));
}

void TListOpener::cancel()
{
    m_cancel->store(true);
}
