/*
 * Turns a numeric section kind into the names of its tree table and link table, and tells where
 * its data is kept. A number without a table, such as SearchResults or an unknown one, gives an
 * empty string, which the TDM transaction getters turn into a null pointer.
 */
#include "sectionkinds.h"

namespace SectionKind {

QString treeTable(int kind)
{
    switch (kind) {
    case Catalog: return QStringLiteral("KATALOG");
    case DocumentTypes: return QStringLiteral("DOCS");
    case Publishers: return QStringLiteral("AUTHORS");
    case PersonalFolders: return QStringLiteral("USERS");
    case Templates: return QStringLiteral("BLANKTYPES");
    case Consultations: return QStringLiteral("KONSUL");
    case CourtPractice: return QStringLiteral("SYD");
    case ReferenceBooks: return QStringLiteral("SPRAV");
    case AdoptionDates: return QStringLiteral("TREEBYDATE");
    case Telephones: return QStringLiteral("TEL_TREE");
    case Regions: return QStringLiteral("REGIONLAW");
    default: return QString();
    }
}

QString relationTable(int kind)
{
    switch (kind) {
    case Catalog: return QStringLiteral("RELATION");
    case PersonalFolders: return QStringLiteral("RELATION_USERS");
    case Templates: return QStringLiteral("RELATION_BLANKS");
    case Consultations: return QStringLiteral("RELATION_KONSUL");
    case CourtPractice: return QStringLiteral("RELATION_SYD");
    case ReferenceBooks: return QStringLiteral("RELATION_SPRAV");
    case Regions: return QStringLiteral("RELATION_REGIONLAW");
    default: return QString();
    }
}

bool listsByRelation(int kind)
{
    // PersonalFolders is excluded although it has a relation table, because RELATION_USERS is in
    // the user database. DocumentTypes gives false because its relation name is empty.
    return kind != PersonalFolders && !relationTable(kind).isEmpty();
}

bool inUserDatabase(int kind)
{
    return kind == PersonalFolders;
}

} // namespace SectionKind
