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

// A numbered change of a database's schema, applied once and recorded in SCHEMA_VERSIONS. Only a
// connection that may change the metadata runs them (the owner of a local base, SYSDBA or the
// owner on a server); a window never does.
struct Migration
{
    int version = 0;
    QList<Addition> steps;
};
// The migrations of a database in the order of their numbers; the last one's number is the
// version a current base has.
QList<Migration> migrations(Database database);
// The table that records the applied migrations, and the query that reads the newest.
QString versionTable();
QString versionQuery();

// The role the administrator's writes are granted to (the database refuses them to anyone else on
// a server).
QString adminRole();
// The grants of a database: reading for everyone, the exchange tables and the viewing history
// for everyone, every other write to the administrator's role.
QStringList grants(Database database);

// Statements for the main database without the start-up additions: an older base, for tests.
QStringList mainWithoutStartupAdditions();
// The same without the columns the editor's migration adds (DATE_INPUT, REPLACED_INFO), for tests.
QStringList mainBeforeEditorMigration();

} // namespace Schema
