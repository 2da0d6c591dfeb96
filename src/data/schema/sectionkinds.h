#pragma once

#include <QString>

// Section kinds: the byte code that names a tree and the tables behind it. Stored in records and
// requests as that number, so the enumerators convert to int.
namespace SectionKind {

enum : int {
    Catalog = 0,
    DocumentTypes = 1,
    Publishers = 2,
    PersonalFolders = 3,
    Terminology = 4, // the dictionary: a family of the toolbar without a tree
    Templates = 5,
    Consultations = 6,
    CourtPractice = 7,
    ReferenceBooks = 8,
    SearchResults = 9,
    AdoptionDates = 13,
    Telephones = 14,
    NewArrivalsAndHistory = 15,
    Regions = 16,
};

// The fixed map from a kind to its tables; empty for kinds without one. Table names reach SQL text
// only through these functions.
QString treeTable(int kind);
QString relationTable(int kind);
// True for the kinds whose sections hold documents through a relation table of the main
// database: the catalog and the trees made like it (not the personal folders).
bool listsByRelation(int kind);
// True for the kinds whose tree lives in the user database.
bool inUserDatabase(int kind);

} // namespace SectionKind
