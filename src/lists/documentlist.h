#pragma once

#include "listquery.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QVector>

#include <memory>

class TDM;
namespace Fb {
class Statement;
class Transaction;
}

// One row of a document list, as the standard select part gives it.
struct TDocumentRow
{
    int Id = 0;
    int DocId = 0;
    QDate DateMu;
    QString NumberMu;
    QDate DateVed;
    QString NumberVed;
    QDate DateActual;
    int DocTypeId = 0;
    int AuthorId = 0;
    QString Name;
    QString NameRu;
    int Status = 0;
    QString Special;
    QString Author;
    QString DocType;
    QDate DateIn;
};

// The documents of a composed list. The identifiers are read in the list's order (a personal
// folder's entries first go into the exchange table, in the same transaction); the rows' texts are
// read a page at a time when they are shown. A window reads the first identifiers at once and the
// rest in chunks, so a list of a million documents shows its first rows without waiting for its
// end. Sorting reads the identifiers again in the new order, so the whole list is sorted, not only
// what was shown.
class TDocumentList
{
public:
    TDocumentList(TDM &dm, const TListQuery &query);
    ~TDocumentList();

    // Runs the list and reads every identifier; throws Fb::Error (the caller shows it: a failed
    // list is never shown as empty).
    void open();
    // Runs the list and reads only the first identifiers; the rest come with takeMoreKeys().
    void openFirst(int count);
    // Sorts the whole list by a column of the standard select part (1-based), in the database.
    // With `first` above 0 only that many identifiers are read at once.
    void sortBy(int column, bool ascending, int first = 0);
    // The same without the database, when what is kept of the base allows it (a complete list, or
    // the list of every document, by date, number or title); false, and nothing changed, otherwise.
    bool sortWithoutDatabase(int column, bool ascending);
    // The ORDER BY a sort by `column` adds to the list's statement; empty for no such column.
    static QString orderBy(int column, bool ascending);
    // The list in `order`, every identifier read elsewhere (TListSorter).
    void setSorted(const QString &order, QVector<int> keys);

    // Whether every identifier has been read.
    bool complete() const { return !m_cursor; }
    // The next identifiers of the open list (none when complete); appendKeys() adds them. Throws
    // Fb::Error, and the list is then complete with what it has.
    QVector<int> takeMoreKeys(int count);
    void appendKeys(const QVector<int> &keys) { m_keys += keys; }
    // The documents the list holds: counted by its section when known, until every identifier is in.
    int expectedCount() const;

    int count() const { return int(m_keys.size()); }
    const QVector<int> &keys() const { return m_keys; }
    // The row at a position, read with its page when first asked for.
    const TDocumentRow &row(int position);
    const TListQuery &query() const { return m_query; }
    TDM &dm() const { return m_dm; }
    int pageReads() const { return m_pageReads; }
    // A personal folder's entry is gone: the list is read again without it.
    void removeDocument(int id);
    // The rows read so far are read again when next shown (their documents were edited).
    void forgetRows() { m_rows.clear(); }
    // The document leaves what the list shows, and stays out when the list is read or sorted
    // again; the database is not touched.
    void hideDocument(int id);

    static constexpr int PageSize = 100;
    // The standard select part's column of the adoption date (1-based, as sortBy takes it).
    static constexpr int AdoptionDateColumn = 5;
    static constexpr int NumberColumn = 6;
    static constexpr int TitleColumn = 10;
    static constexpr int RussianTitleColumn = 11;

private:
    void readKeys(const QString &order, int first = 0);
    void dropHidden();
    // With the base's keys current: the list put in order of adoption or of number without the
    // database.
    bool sortInMemory(int column, bool ascending);
    void openNextGroup();
    void closeCursor();
    void readPage(int page);

    TDM &m_dm;
    TListQuery m_query;
    QVector<int> m_keys;
    QSet<int> m_hidden;
    QHash<int, TDocumentRow> m_rows; // by document identifier
    QString m_order;
    int m_pageReads = 0;
    // The identifiers' cursor while the list is read in chunks; its transaction holds the exchange
    // table's rows.
    std::unique_ptr<Fb::Transaction> m_transaction;
    std::unique_ptr<Fb::Statement> m_cursor;
    // In the order by type, the type places still to read, one statement each (a null is the
    // place of types that have none; those come first, as the database orders them).
    QList<QVariant> m_groups;
};
