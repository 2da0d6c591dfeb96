#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables, keys, generators and triggers of each database of a base, as the base builder creates
// them and the program expects them.
namespace Schema {

enum class Database { Main, Texts, Index, Pictures, User };

// DDL statements in the order they must run; each one is complete (no terminator).
QStringList statements(Database database);

// The additions the program makes at start-up to an older main database, each with the catalog
// query that tells whether it is already there (one row means present).
struct Addition
{
    QString presenceQuery;
    QStringList statements;
};
QList<Addition> startupAdditions();
// The same for the word index's database.
QList<Addition> indexStartupAdditions();

// Statements for the main database without the start-up additions: an older base, for tests.
QStringList mainWithoutStartupAdditions();

} // namespace Schema
