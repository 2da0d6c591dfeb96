#pragma once

#include <core/records.h>

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace Fb {
class Transaction;
}

// A composed document list: the parts of its statement with the values bound to them, and what
// must happen before it runs.
struct TListQuery
{
    static const QString BaseWhere;
    // The own conditions of a type's and of a publisher's list, bound to SECTION: the kept keys
    // answer a list whose own conditions are one of these alone.
    static const QString TypeCondition;
    static const QString PublisherCondition;
    static const QString StandardSelect;
    static const QString StandardFrom;
    // What a word search adds to the from and where parts: the join to the found documents.
    static const QString FoundFrom;
    static const QString FoundWhere;
    // The order of search lists: by the document type's place, the latest adopted first.
    static const QString TypeOrder;
    // Lists found by title words: in the order the documents entered the base.
    static const QString ArrivalOrder;

    QString selectText = StandardSelect;
    QString fromText = StandardFrom;
    QString whereText = BaseWhere;
    QString orderText;
    QVariantMap values;

    QString caption;
    int sectionId = 0;
    int kind = 0;
    int docCount = -1;          // known in advance, -1 when not
    bool showWhenEmpty = false;
    // The list of the revisions of this document (0: not such a list); a document chosen in it
    // opens itself rather than the list once more.
    qint32 revisionsOf = 0;
    bool opensNothing = false;  // a year of the adoption-date tree
    // A personal folder: its entries (document, order value) go into UBASE before the query runs.
    bool personalFolder = false;
    QList<QPair<int, int>> folderEntries;
    // A word search: the documents its words found (ascending) go into TEMP before the query runs;
    // the caller runs the search (src/search) and fills them in.
    bool wordSearch = false;
    QVector<int> foundIds;
    // The list's documents, already in its order (orderText): set where the list could be put in
    // order in memory (canOrderInMemory), so the list reads no identifier from the database until
    // it is sorted otherwise.
    QVector<int> orderedFound;
    bool foundInOrder = false;
    // The words still to look up, their modes and the title language (0 or 4 Ukrainian, 1 or 5
    // Russian titles); the caller runs them through the word index and hands the result to takeFound.
    QString titleWords;
    QString textWords;
    int titleMode = 1;
    int textMode = 1;
    int language = 0;
    // A search within a list that was itself a word search: the new words' documents are kept only
    // where the list's own words found them too, so a search within a list never widens it.
    bool narrowsFound = false;

    bool hasWordsToFind() const { return !titleWords.trimmed().isEmpty() || !textWords.trimmed().isEmpty(); }
    void takeFound(const QVector<int> &found);
    // Whether the list is what its words found or a search by attributes, in one of the orders
    // TArticleKeys knows: then its documents can be put in order without the database.
    bool canOrderInMemory() const;
    // Whether the list has conditions besides what its words found; ownDocumentsSql() is then the
    // statement of the documents those conditions leave (the query's values bound), unordered.
    bool hasOwnConditions() const;
    QString ownDocumentsSql() const;
    // The same without the joins to publishers and types, when the list's own conditions are on
    // ARTICLES alone: those joins and the base conditions are what TArticleKeys::listable() tells,
    // so the caller keeps only the listable documents of what it reads. Empty when it cannot be.
    QString ownArticlesSql() const;
    QString ownFrom() const;
    QString ownWhere() const;
    // Puts a personal folder's entries and the found documents into their exchange tables, whose
    // rows live as long as the transaction: the list's statements must run in the same one.
    void fillExchangeTables(Fb::Transaction &transaction) const;
    static constexpr int FillBatch = 100;

    // The statement of the whole rows, of the identifiers only (same predicates and order), and of the count.
    QString sql() const;
    QString keySql() const;
    QString countSql() const;
};

// Context a list request is composed in.
struct TListContext
{
    QDate dateMod;          // BASE_INFO.DATEMOD: new arrivals count back from it
    QDate today;
    bool adminMode = false; // "BaseAdmin": family new arrivals are not limited to 30 days
    QString historyKey;     // HistoryUserKey
    QString baseId;         // personal folders belong to a base
};
