/*
 * Holds a list as bare document identifiers in m_keys and fetches the rows' texts by pages into
 * m_rows, which is keyed by identifier and so outlives a new order. readKeys() runs the composed
 * statement and leaves its cursor open, takeMoreKeys() draws further identifiers from it, and
 * closeCursor() ends the reading; a list without a cursor counts as complete. Sorting uses
 * snapshots already in memory when they are current and otherwise runs the statement again.
 * m_hidden is kept through all of this, so a hidden document does not come back.
 */
#include "documentlist.h"

#include "articlekeys.h"
#include "titleranks.h"

#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <algorithm>
#include <limits>

namespace {

// The expressions of the standard select part's columns, for sorting by the identifiers alone.
const char *const s_columns[] = {
    "a.ID", "a.DOC_ID", "a.DATE_MU", "a.NUMBER_MU", "a.DATE_VED", "a.NUMBER_VED", "a.DATE_ACTUAL", "a.DOCTYPE_ID",
    "a.AUTHOR_ID", "a.NAME collate PXW_CYRL", "a.NAME_RU collate PXW_CYRL", "a.STATUS", "a.SPECIAL",
    "s.NAME collate PXW_CYRL", "d.NAME collate PXW_CYRL", "s.SORTINDEX", "d.SORTINDEX", "a.DATEIN", "a.SORTINDEX",
};

// Makes one statement with PageSize named parameters, ?K0 to ?K99 for a page of 100. The joins are
// inner ones, so a document whose author or type is missing gives no row, and row() then treats it
// like a vanished one.
QString buildPageSql()
{
    QString in;
    for (int i = 0; i < TDocumentList::PageSize; ++i) {
        in += (i ? QStringLiteral(", ?K") : QStringLiteral("?K")) + QString::number(i);
    }
    return TListQuery::StandardSelect + QStringLiteral("FROM articles a, authors s, docs d WHERE a.ID in (") + in
        + QStringLiteral(") and (s.id = a.author_id) and (d.id = a.doctype_id)");
}

} // namespace

TDocumentList::TDocumentList(TDM &dm, const TListQuery &query)
    : m_dm(dm)
    , m_query(query)
    , m_order(query.orderText)
{
}

TDocumentList::~TDocumentList()
{
    closeCursor();
}

void TDocumentList::closeCursor()
{
    m_groups.clear();
    // The statement is closed before the transaction it runs in.
    if (m_cursor) {
        m_cursor->close();
        m_cursor.reset();
    }
    if (m_transaction) {
        try {
            m_transaction->commit();
        } catch (const Fb::Error &) {
            // A reading transaction: nothing to keep.
        }
        m_transaction.reset();
    }
}

void TDocumentList::open()
{
    readKeys(m_order);
}

void TDocumentList::openFirst(int count)
{
    // At least 1, because readKeys() takes 0 as the wish to read everything.
    readKeys(m_order, qMax(1, count));
}

// Column 10 ascending, for example, gives "order by a.NAME collate PXW_CYRL asc, a.ID". The
// identifier comes last to give equal values a fixed order; it ascends even when the column
// descends.
QString TDocumentList::orderBy(int column, bool ascending)
{
    if (column < 1 || column > int(std::size(s_columns))) {
        return {};
    }
    return QStringLiteral("order by %1 %2, a.ID").arg(QLatin1String(s_columns[column - 1]), ascending ? QStringLiteral("asc") : QStringLiteral("desc"));
}

void TDocumentList::sortBy(int column, bool ascending, int first)
{
    const QString order = orderBy(column, ascending);
    if (order.isEmpty() || sortWithoutDatabase(column, ascending)) {
        return;
    }
    readKeys(order, first);
}

bool TDocumentList::sortWithoutDatabase(int column, bool ascending)
{
    if ((column == AdoptionDateColumn || column == NumberColumn || column == TitleColumn || column == RussianTitleColumn)
        && sortInMemory(column, ascending)) {
        m_order = orderBy(column, ascending);
        return true;
    }
    return false;
}

void TDocumentList::setSorted(const QString &order, QVector<int> keys)
{
    closeCursor();
    m_order = order;
    m_keys = std::move(keys);
    dropHidden();
}

void TDocumentList::hideDocument(int id)
{
    // Remembered as well as removed, because the document may still lie ahead in the cursor or
    // return with the next sort.
    m_hidden.insert(id);
    m_keys.removeAll(id);
}

void TDocumentList::dropHidden()
{
    if (!m_hidden.isEmpty()) {
        m_keys.removeIf([this](int id) { return m_hidden.contains(id); });
    }
}

// Gives up with false before anything is changed, so that the caller can fall back on the
// database. The cursor is closed and m_keys replaced only once the sorted list is ready.
bool TDocumentList::sortInMemory(int column, bool ascending)
{
    // Only what the warm-up has read already: a header click never waits for a pass over the base.
    const QString base = m_dm.DataBase.location();
    const std::shared_ptr<const TArticleKeys> keys = TArticleKeys::kept(base);
    const bool byTitle = column == TitleColumn || column == RussianTitleColumn;
    const std::shared_ptr<const TTitleRanks> ranks = byTitle ? TTitleRanks::kept(base) : nullptr;
    if (!keys || (byTitle && !ranks) || m_query.personalFolder) {
        return false;
    }
    // The list of every document is every listed one; another list must have all its documents in.
    const bool everything = !m_query.wordSearch && !m_query.hasOwnConditions();
    if (!everything && !complete()) {
        return false;
    }
    try {
        Fb::Transaction reader(m_dm.DataBase, Fb::TransactionKind::Reader);
        const qint64 count = TArticleKeys::changeCount(reader);
        // A snapshot read at another change count may lack documents or hold old dates, numbers or
        // titles.
        if (count != keys->readAtCount() || (ranks && count != ranks->readAtCount())) {
            return false;
        }
        reader.commit();
    } catch (const Fb::Error &) {
        return false; // the database sorts, and reports what fails
    }
    // The full list can be taken from the snapshot even while the cursor is still open; hidden
    // documents may be in it too, hence dropHidden() below.
    const QVector<int> ids = everything ? QVector<int>(keys->listedIds().cbegin(), keys->listedIds().cend()) : m_keys;
    QVector<int> sorted;
    if (byTitle) {
        std::optional<QVector<int>> byRank =
            ranks->sorted(ids, column == TitleColumn ? TTitleRanks::Title::Ukrainian : TTitleRanks::Title::Russian, ascending);
        if (!byRank) {
            return false;
        }
        sorted = std::move(*byRank);
    } else {
        sorted = column == AdoptionDateColumn ? keys->byAdoption(ids, ascending) : keys->byNumber(ids, ascending);
    }
    closeCursor();
    m_keys = std::move(sorted);
    dropHidden();
    return true;
}

int TDocumentList::expectedCount() const
{
    // With 1000 counted and 3 hidden, 997 are expected while reading goes on. Once more than that
    // have been read, the number read is answered instead, as it is when the count is 0.
    const int counted = m_query.docCount - int(m_hidden.size());
    return complete() || counted < int(m_keys.size()) ? int(m_keys.size()) : counted;
}

// Without an error, fewer than `count` identifiers come back only at the end of the list. If the
// rows end exactly at `count`, the cursor stays open, and the next call returns nothing and closes
// it.
QVector<int> TDocumentList::takeMoreKeys(int count)
{
    QVector<int> more;
    if (!m_cursor) {
        return more;
    }
    more.reserve(count);
    try {
        while (more.size() < count) {
            if (!m_cursor->next()) {
                // The end of one statement is the end of the list only when no type place is left;
                // a place without matching documents is passed over by the loop.
                if (m_groups.isEmpty()) {
                    closeCursor();
                    break;
                }
                openNextGroup();
                continue;
            }
            if (const int id = m_cursor->integer(0); !m_hidden.contains(id)) {
                more.append(id);
            }
        }
    } catch (const Fb::Error &) {
        closeCursor();
        throw;
    }
    return more;
}

void TDocumentList::readKeys(const QString &order, int first)
{
    closeCursor();
    // No cursor is opened on this path, so the list is complete at once and `first` plays no part.
    if (m_query.foundInOrder && m_query.canOrderInMemory() && order == m_query.orderText) {
        // Put in order when it was found: nothing to ask the database.
        m_order = order;
        m_keys = m_query.orderedFound;
        dropHidden();
        return;
    }
    // The exchange table's rows belong to this transaction: it is filled and read in it.
    m_transaction = std::make_unique<Fb::Transaction>(m_dm.DataBase, Fb::TransactionKind::Reader);
    Fb::Transaction &transaction = *m_transaction;
    m_query.fillExchangeTables(transaction);
    m_cursor = std::make_unique<Fb::Statement>(transaction);
    m_groups.clear();
    try {
        if (order == TListQuery::TypeOrder) {
            // One type place after another: each place's documents are few enough to sort at once,
            // so the first rows come without sorting the whole list first.
            Fb::Statement places(transaction, QStringLiteral("select distinct SORTINDEX from DOCS order by 1"));
            places.execute();
            while (places.next()) {
                m_groups.append(places.isNull(0) ? QVariant() : QVariant(places.integer(0)));
            }
            places.close();
            openNextGroup();
        } else {
            m_cursor->setSql(QStringLiteral("SELECT a.ID ") + m_query.fromText + m_query.whereText + order);
            for (auto it = m_query.values.cbegin(); it != m_query.values.cend(); ++it) {
                m_cursor->bind(it.key(), it.value());
            }
            m_cursor->execute();
        }
    } catch (const Fb::Error &) {
        closeCursor();
        throw;
    }
    // Order and identifiers are replaced only after the statement has run; if it fails before
    // this, the previous ones stay.
    m_order = order;
    m_keys.clear();
    m_keys.reserve(first > 0 ? first : (m_query.docCount > 0 ? m_query.docCount : 1024));
    m_keys += takeMoreKeys(first > 0 ? first : std::numeric_limits<int>::max());
}

// Reuses the cursor for the next type place, which must exist. A null place needs its own
// condition because in SQL a comparison with null is never true. The added text begins with "and",
// so whereText must already hold a condition.
void TDocumentList::openNextGroup()
{
    const QVariant place = m_groups.takeFirst();
    m_cursor->close();
    m_cursor->setSql(QStringLiteral("SELECT a.ID ") + m_query.fromText + m_query.whereText
                     + (place.isNull() ? QStringLiteral("and(d.SORTINDEX is null) ") : QStringLiteral("and(d.SORTINDEX = ?LIST_TYPE_PLACE) "))
                     + QStringLiteral("order by a.DATE_VED desc"));
    for (auto it = m_query.values.cbegin(); it != m_query.values.cend(); ++it) {
        m_cursor->bind(it.key(), it.value());
    }
    if (!place.isNull()) {
        m_cursor->bind(QStringLiteral("LIST_TYPE_PLACE"), place);
    }
    m_cursor->execute();
}

void TDocumentList::readPage(int page)
{
    Fb::Transaction transaction(m_dm.DataBase, Fb::TransactionKind::Reader);
    // The same text every time: built once.
    static const QString pageSql = buildPageSql();
    Fb::Statement rows(transaction, pageSql);
    const int first = page * PageSize;
    for (int i = 0; i < PageSize; ++i) {
        const int position = first + i;
        // On a short last page the parameters left over get -1: with 230 keys, page 2 starts at
        // position 200 and K30 to K99 are -1.
        rows.bind(QStringLiteral("K%1").arg(i), position < m_keys.size() ? m_keys[position] : -1);
    }
    rows.execute();
    while (rows.next()) {
        TDocumentRow r;
        r.Id = rows.integer(0);
        r.DocId = rows.integer(1);
        r.DateMu = rows.date(2);
        r.NumberMu = rows.text(3);
        r.DateVed = rows.date(4);
        r.NumberVed = rows.text(5);
        r.DateActual = rows.date(6);
        r.DocTypeId = rows.integer(7);
        r.AuthorId = rows.integer(8);
        r.Name = rows.text(9);
        r.NameRu = rows.text(10);
        r.Status = rows.integer(11);
        r.Special = rows.text(12);
        r.Author = rows.text(13);
        r.DocType = rows.text(14);
        // Columns count from 0 here and from 1 in s_columns, so 17 is a.DATEIN; 15 and 16, the
        // sort indexes, are not kept.
        r.DateIn = rows.date(17);
        m_rows.insert(r.Id, r);
    }
    transaction.commit();
    ++m_pageReads;
}

// The reference points into m_rows: do not keep it across another call, which may insert rows, or
// across forgetRows().
const TDocumentRow &TDocumentList::row(int position)
{
    static const TDocumentRow none;
    if (position < 0 || position >= m_keys.size()) {
        return none;
    }
    const int id = m_keys[position];
    auto it = m_rows.constFind(id);
    if (it == m_rows.constEnd()) {
        readPage(position / PageSize);
        it = m_rows.constFind(id);
        if (it == m_rows.constEnd()) {
            TDocumentRow vanished; // since the list was read
            vanished.Id = id;
            // Stored with its identifier alone, so that the page is not read again every time this
            // row is shown.
            m_rows.insert(id, vanished);
            it = m_rows.constFind(id);
        }
    }
    return *it;
}

void TDocumentList::removeDocument(int id)
{
    m_query.folderEntries.erase(std::remove_if(m_query.folderEntries.begin(), m_query.folderEntries.end(),
                                               [id](const QPair<int, int> &entry) { return entry.first == id; }),
                                m_query.folderEntries.end());
}
