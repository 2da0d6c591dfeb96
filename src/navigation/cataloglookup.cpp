/*
 * Answers two small questions about the section trees with one query each. Both methods borrow a
 * read transaction from the data module for the kind of tree concerned, bind the number they were
 * given and turn a database error into a log entry and an empty answer, so callers need no
 * exception handling for Fb::Error.
 */
#include "cataloglookup.h"

#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <schema/sectionkinds.h>

QList<TListRec> TCatalogLookup::DocumentSections(qint32 document)
{
    QList<TListRec> sections;
    Fb::Transaction *reader = m_dm.TreeReadTransaction(SectionKind::Catalog);
    // Without a reader for the catalog the answer is the same empty list as for a document with no
    // sections.
    if (!reader) {
        return sections;
    }
    try {
        Fb::Statement q(*reader,
                        QStringLiteral("select K.ID, K.NAME from KATALOG K inner join RELATION R on K.ID = R.RAZDEL_ID "
                                       "where (R.ARTICLE_ID = ?ID) and (K.VISIBLE = 1) order by K.ID"));
        q.bind(QStringLiteral("ID"), document);
        q.execute();
        while (q.next()) {
            TListRec section;
            section.Id = q.integer(0);
            section.Name = q.text(1).trimmed();
            section.Name.replace(QLatin1Char('"'), QLatin1Char('\''));
            sections.append(section);
        }
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TCatalogLookup::DocumentSections %1").arg(document));
        // Sections read before the error are dropped too, so a caller does not take part of the
        // list for the whole.
        return {};
    }
    return sections;
}

std::optional<int> TCatalogLookup::SectionDocCount(int kind, qint32 section)
{
    Fb::Transaction *reader = m_dm.TreeReadTransaction(kind);
    const QString table = SectionKind::treeTable(kind);
    // A kind without a tree table has no row to read, and an empty name would make the query
    // invalid.
    if (!reader || table.isEmpty()) {
        return std::nullopt;
    }
    try {
        // The table comes from the fixed map of kinds, the section is bound.
        Fb::Statement q(*reader, QStringLiteral("select DOCCOUNT from %1 where ID = ?ID").arg(table));
        q.bind(QStringLiteral("ID"), section);
        // A missing row gives no value, which differs from a section whose row counts 0 documents.
        if (!q.executeFirst()) {
            return std::nullopt;
        }
        const int count = q.integer(0, 0);
        q.close();
        return count;
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(),
                                  QStringLiteral("TCatalogLookup::SectionDocCount kind %1 section %2").arg(kind).arg(section));
        return std::nullopt;
    }
}
