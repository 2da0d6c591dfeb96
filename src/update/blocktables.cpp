/*
 * Builds the fixed list of tables with the key columns that identify a row in each, and answers
 * lookups in it by database and name. The list is made on the first call of all() and then shared,
 * so a pointer from find() stays good for the rest of the run. The names of the word index tables
 * come from a separate switch and are not in the list, so find() returns null for them.
 */
#include "blocktables.h"

namespace Update::BlockTables {

namespace {

QList<Table> makeTables()
{
    using BlockFile::Database;
    const QStringList id {QStringLiteral("ID")};
    QList<Table> out;
    for (const char *name : {"ARTICLES", "ARTICLESINFO", "DOC_REPLACING", "DOC_ADD", "DOCHANGE", "DOCVER", "TERMIN",
                             "TELEPHONES", "BANERS", "NOTUSEDOCS", "NOTUSEID", "KATALOG", "DOCS", "AUTHORS",
                             "BLANKTYPES", "KONSUL", "SYD", "SPRAV", "TREEBYDATE", "TEL_TREE", "REGIONLAW"}) {
        out.append({Database::Main, QString::fromLatin1(name), id});
    }
    out.append({Database::Main, QStringLiteral("DOCREVS"), {QStringLiteral("ID"), QStringLiteral("REV_ID")}});
    out.append({Database::Main, QStringLiteral("REL_LINKS"), {QStringLiteral("ART_FROM"), QStringLiteral("ART_TO")}});
    out.append({Database::Main, QStringLiteral("HTMLMACRO"), {QStringLiteral("NAME")}});
    out.append({Database::Main, QStringLiteral("UPDATEFILES"), {QStringLiteral("FPATH"), QStringLiteral("FILENAME")}});
    for (const char *name : {"RELATION", "RELATION_BLANKS", "RELATION_KONSUL", "RELATION_SYD", "RELATION_SPRAV",
                             "RELATION_REGIONLAW"}) {
        out.append({Database::Main, QString::fromLatin1(name), {QStringLiteral("RAZDEL_ID"), QStringLiteral("ARTICLE_ID")}});
    }
    out.append({Database::Texts, QStringLiteral("TEXTS"), id});
    out.append({Database::Texts, QStringLiteral("IMAGES"), id});
    // IMAGES is listed under two databases, so a table is identified by the pair of database and
    // name, not by its name alone.
    out.append({Database::Pictures, QStringLiteral("IMAGES"), id});
    return out;
}

} // namespace

const QList<Table> &all()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const QList<Table> tables = makeTables();
    return tables;
}

const Table *find(BlockFile::Database database, const QString &name)
{
    // A linear scan in which both parts must match exactly. QString's == is case-sensitive, so
    // "docs" does not find "DOCS".
    for (const Table &table : all()) {
        if (table.database == database && table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

QString indexTableName(BlockFile::IndexTable table)
{
    // Texts leaves the switch and takes the return below it, which also gives the function a
    // result for a value outside the enum.
    switch (table) {
    case BlockFile::IndexTable::Titles:
        return QStringLiteral("TITLE_INDEX");
    case BlockFile::IndexTable::TitlesRu:
        return QStringLiteral("TITLE_INDEXRU");
    case BlockFile::IndexTable::Texts:
        break;
    }
    return QStringLiteral("DOC_INDEX");
}

} // namespace Update::BlockTables
