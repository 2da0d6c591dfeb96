#pragma once

#include <QString>

// Section kinds: the byte code that names a tree and the tables behind it.
namespace SectionKind {

constexpr int Catalog = 0;
constexpr int DocumentTypes = 1;
constexpr int Publishers = 2;
constexpr int PersonalFolders = 3;
constexpr int Templates = 5;
constexpr int Consultations = 6;
constexpr int CourtPractice = 7;
constexpr int ReferenceBooks = 8;
constexpr int SearchResults = 9;
constexpr int AdoptionDates = 13;
constexpr int Telephones = 14;
constexpr int NewArrivalsAndHistory = 15;
constexpr int Regions = 16;

// The fixed map from a kind to its tables; empty for kinds without one. Table names reach SQL text
// only through these functions.
QString treeTable(int kind);
QString relationTable(int kind);
// True for the kinds whose tree lives in the user database.
bool inUserDatabase(int kind);

} // namespace SectionKind
