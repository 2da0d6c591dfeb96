/*
 * Builds the statements of a document list from its select, from, where and order parts, and
 * decides which work can be done without the database. The rows, identifiers and count share the
 * same from and where parts, so they agree with one another. The list's own conditions are
 * recovered by cutting the word-search join out as text, so whoever composes a query must append
 * these constants unchanged. For a word search the order is takeFound, then fillExchangeTables,
 * then the statement in the same transaction.
 */
#include "listquery.h"

#include <QRegularExpression>

#include <fb/statement.h>
#include <schema/sectionkinds.h>

#include <algorithm>
#include <iterator>

// The Null test is needed because a comparison with Null is not true in SQL: without it, rows with
// no sortindex would drop out along with those at -2.
const QString TListQuery::BaseWhere = QStringLiteral(
    "WHERE (a.id = a.doc_id) and ((a.sortindex <> -2) or (a.sortindex is Null)) and(s.id = a.author_id)and(d.id = a.doctype_id) ");
const QString TListQuery::TypeCondition = QStringLiteral("and (a.doctype_id = ?SECTION) ");
const QString TListQuery::PublisherCondition = QStringLiteral("and (a.author_id = ?SECTION) ");
const QString TListQuery::StandardSelect = QStringLiteral(
    "SELECT a.Id, a.Doc_id, a.date_mu, a.number_mu, a.date_ved, a.number_ved, a.date_actual, a.doctype_id, a.author_id, "
    "a.name, a.name_ru, a.status, a.special, s.name as AUTHOR, d.name as DOCTYPE, s.sortindex as ASORT, d.sortindex as DSORT, "
    "a.DATEIN, a.sortindex as ASORTINDEX ");
const QString TListQuery::StandardFrom = QStringLiteral("FROM articles a, authors s, docs d ");
const QString TListQuery::FoundFrom = QStringLiteral(", TEMP sr ");
const QString TListQuery::FoundWhere = QStringLiteral("and(a.id = sr.id) ");
const QString TListQuery::TypeOrder = QStringLiteral(" order by d.SORTINDEX asc, a.DATE_VED desc");
const QString TListQuery::ArrivalOrder = QStringLiteral(" order by a.DATEIN asc, a.DATE_VED desc");

QString TListQuery::sql() const
{
    return selectText + fromText + whereText + orderText;
}

QString TListQuery::keySql() const
{
    return QStringLiteral("SELECT a.ID ") + fromText + whereText + orderText;
}

QString TListQuery::countSql() const
{
    return QStringLiteral("SELECT count(*) ") + fromText + whereText;
}

void TListQuery::takeFound(const QVector<int> &found)
{
    // An order worked out for the earlier identifiers no longer fits the new ones.
    foundInOrder = false;
    orderedFound.clear();
    if (!narrowsFound) {
        foundIds = found;
        return;
    }
    // Both ascending and each once, as the word index gives them.
    QVector<int> kept;
    // With 3, 5, 9 kept and 5, 9, 12 found, 5 and 9 remain. Unsorted input would lose matches.
    std::set_intersection(foundIds.cbegin(), foundIds.cend(), found.cbegin(), found.cend(), std::back_inserter(kept));
    foundIds = std::move(kept);
}

bool TListQuery::canOrderInMemory() const
{
    // The order is compared as whole text, so even a different spacing sends the list to the
    // database.
    if (personalFolder || (orderText != TypeOrder && orderText != ArrivalOrder)) {
        return false;
    }
    // What words found, or what the conditions of a search by attributes leave (the list of every
    // document keeps its own way, which shows its first rows before reading all of them).
    return wordSearch ? fromText.endsWith(FoundFrom) && whereText.endsWith(FoundWhere)
                      : kind == SectionKind::SearchResults && revisionsOf == 0 && hasOwnConditions();
}

QString TListQuery::ownFrom() const
{
    QString from = fromText;
    return from.replace(FoundFrom, QStringLiteral(" "));
}

QString TListQuery::ownWhere() const
{
    QString where = whereText;
    return where.remove(FoundWhere);
}

bool TListQuery::hasOwnConditions() const
{
    // ownFrom leaves an extra space where the join stood, hence the trimming; ownWhere cuts its
    // part out whole and is compared as it is.
    return ownFrom().trimmed() != StandardFrom.trimmed() || ownWhere() != BaseWhere;
}

QString TListQuery::ownDocumentsSql() const
{
    return QStringLiteral("SELECT a.ID ") + ownFrom() + ownWhere();
}

QString TListQuery::ownArticlesSql() const
{
    const QString where = ownWhere();
    if (ownFrom().trimmed() != StandardFrom.trimmed() || !where.startsWith(BaseWhere)) {
        return {};
    }
    const QString rest = where.mid(BaseWhere.size());
    // A condition on a publisher's or a type's column needs its join.
    static const QRegularExpression joined(QStringLiteral("\\b[sd]\\s*\\."), QRegularExpression::CaseInsensitiveOption);
    // The word boundary keeps names that merely end in these letters from matching: "s.name" is
    // caught, "docs.id" is not.
    if (rest.contains(joined)) {
        return {};
    }
    // The rest is empty or starts with "and", so a condition that is true for all rows has to
    // stand before it.
    return QStringLiteral("SELECT a.ID FROM articles a WHERE (1 = 1) ") + rest;
}

void TListQuery::fillExchangeTables(Fb::Transaction &transaction) const
{
    if (personalFolder) {
        Fb::Statement fill(transaction, QStringLiteral("insert into UBASE (ID, LOG) values (?ID, ?LOG)"));
        for (const auto &[id, log] : folderEntries) {
            fill.bind(QStringLiteral("ID"), id);
            fill.bind(QStringLiteral("LOG"), log);
            fill.execute();
        }
    }
    if (wordSearch) {
        // A common word finds half the base: a statement a batch, not one an identifier.
        static const QString batchSql = [] {
            QString parameters;
            QString inserts;
            for (int i = 0; i < FillBatch; ++i) {
                // For 0 and 1 this gives "I0 INTEGER = ?I0, I1 INTEGER = ?I1"; the names must
                // match those bound below.
                parameters += QStringLiteral("%1I%2 INTEGER = ?I%2").arg(i ? QStringLiteral(", ") : QString()).arg(i);
                inserts += QStringLiteral("INSERT INTO TEMP (ID) VALUES (:I%1);\n").arg(i);
            }
            return QStringLiteral("EXECUTE BLOCK (%1) AS\nBEGIN\n%2END").arg(parameters, inserts);
        }();
        static const QStringList names = [] {
            QStringList out;
            for (int i = 0; i < FillBatch; ++i) {
                out << QStringLiteral("I%1").arg(i);
            }
            return out;
        }();
        // With 250 identifiers, whole is 200: two batches run, and the last 50 go in one by one.
        // Below 100 no batch is prepared.
        const qsizetype whole = foundIds.size() - foundIds.size() % FillBatch;
        if (whole > 0) {
            Fb::Statement batch(transaction, batchSql);
            for (qsizetype at = 0; at < whole; at += FillBatch) {
                for (int i = 0; i < FillBatch; ++i) {
                    batch.bind(names[i], foundIds[at + i]);
                }
                batch.execute();
            }
        }
        Fb::Statement fill(transaction, QStringLiteral("insert into TEMP (ID) values (?ID)"));
        for (qsizetype at = whole; at < foundIds.size(); ++at) {
            fill.bind(QStringLiteral("ID"), foundIds[at]);
            fill.execute();
        }
    }
}
