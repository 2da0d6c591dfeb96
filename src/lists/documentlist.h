#pragma once

#include "listquery.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <QVector>

#include <memory>

class TDM;
namespace Fb {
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

// The documents of a composed list. The identifiers of the whole list are read once, in the list's
// order (a personal folder's entries first go into the exchange table, in the same transaction);
// the rows' texts are read a page at a time when they are shown. Sorting reads the identifiers
// again in the new order, so the whole list is sorted, not only what was shown.
class TDocumentList
{
public:
    TDocumentList(TDM &dm, const TListQuery &query);
    ~TDocumentList();

    // Runs the list; throws Fb::Error (the caller shows it: a failed list is never shown as empty).
    void open();
    // Sorts the whole list by a column of the standard select part (1-based), in the database.
    void sortBy(int column, bool ascending);

    int count() const { return int(m_keys.size()); }
    const QVector<int> &keys() const { return m_keys; }
    // The row at a position, read with its page when first asked for.
    const TDocumentRow &row(int position);
    const TListQuery &query() const { return m_query; }
    int pageReads() const { return m_pageReads; }
    // A personal folder's entry is gone: the list is read again without it.
    void removeDocument(int id);

    static constexpr int PageSize = 100;

private:
    void readKeys(const QString &order);
    void readPage(int page);

    TDM &m_dm;
    TListQuery m_query;
    QVector<int> m_keys;
    QHash<int, TDocumentRow> m_rows; // by document identifier
    QString m_order;
    int m_pageReads = 0;
};
