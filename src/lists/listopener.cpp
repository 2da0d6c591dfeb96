#include "listopener.h"

#include "articlekeys.h"
#include "listcomposer.h"
#include "listwords.h"

#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <algorithm>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <optional>

namespace {

// The documents the list's own conditions leave, ascending, each once: read without an order, so
// the database walks the indices of the conditions rather than sorting. With the base's keys the
// joins that only tell whether a document may be listed are left to them: a tenth off a search
// within a list of 40,000 documents. (A search by attributes alone measured no faster so.)
QVector<int> ownDocuments(const TListQuery &query, Fb::Transaction &main, const TArticleKeys *keys = nullptr)
{
    const QString articlesOnly = keys ? query.ownArticlesSql() : QString();
    Fb::Statement own(main, articlesOnly.isEmpty() ? query.ownDocumentsSql() : articlesOnly);
    for (auto it = query.values.cbegin(); it != query.values.cend(); ++it) {
        own.bind(it.key(), it.value());
    }
    own.execute();
    QVector<int> ids;
    while (own.next()) {
        const int id = own.integer(0);
        if (articlesOnly.isEmpty() || keys->listable(id)) {
            ids.append(id);
        }
    }
    own.close();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// What the list's own conditions leave of what its words found.
// The documents of a type's or a publisher's list as the kept keys tell them, without reading a
// record; none when the list has other conditions.
std::optional<QVector<int>> keyedDocuments(const TListQuery &query, const TArticleKeys &keys)
{
    if (query.ownFrom().trimmed() != TListQuery::StandardFrom.trimmed() || !query.values.contains(QStringLiteral("SECTION"))) {
        return std::nullopt;
    }
    const QString where = query.ownWhere();
    const int section = query.values.value(QStringLiteral("SECTION")).toInt();
    if (where == TListQuery::BaseWhere + TListQuery::TypeCondition) {
        return keys.listedOfType(section);
    }
    if (where == TListQuery::BaseWhere + TListQuery::PublisherCondition) {
        return keys.listedOfPublisher(section);
    }
    return std::nullopt;
}

QVector<int> keptByConditions(const TListQuery &query, Fb::Transaction &main, const TArticleKeys &keys)
{
    const std::optional<QVector<int>> keyed = keyedDocuments(query, keys);
    const QVector<int> own = keyed ? *keyed : ownDocuments(query, main, &keys);
    QVector<int> kept;
    std::set_intersection(query.foundIds.cbegin(), query.foundIds.cend(), own.cbegin(), own.cend(), std::back_inserter(kept));
    return kept;
}

// On the search's worker thread: what a word search found, put in the list's order with the
// base's keys where the list allows it, so the list asks the database for rows only. Where it
// cannot be done the list is ordered by the database, as before.
void arrangeInMemory(TListQuery &query, const QString &mainLocation, const Fb::ConnectParams &params)
{
    if (!query.canOrderInMemory()) {
        return;
    }
    try {
        Fb::Attachment main(mainLocation, params);
        main.connect();
        {
            Fb::Transaction reader(main, Fb::TransactionKind::Reader);
            const std::shared_ptr<const TArticleKeys> keys = TArticleKeys::current(mainLocation, reader);
            if (!keys) {
                return;
            }
            const QVector<int> listed = !query.wordSearch      ? ownDocuments(query, reader)
                                      : query.hasOwnConditions() ? keptByConditions(query, reader, *keys)
                                                                 : query.foundIds;
            query.orderedFound = query.orderText == TListQuery::TypeOrder ? keys->inTypeOrder(listed) : keys->inArrivalOrder(listed);
            query.foundInOrder = true;
        }
        main.disconnect();
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TListOpener arrangeInMemory"));
        query.orderedFound.clear();
        query.foundInOrder = false;
    }
}

} // namespace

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
    if (!query.hasWordsToFind() && !query.canOrderInMemory()) {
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
        Search::TSearchResult found;
        if (query.hasWordsToFind()) {
            found = ListWords::find(query, index, main, params, cancel.get());
            if (found.ok() && !cancel->load()) {
                query.takeFound(found.ids);
            }
        } else {
            found.outcome = Search::TSearchResult::Outcome::Found;
        }
        if (found.ok() && !cancel->load()) {
            arrangeInMemory(query, main, params);
        }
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
