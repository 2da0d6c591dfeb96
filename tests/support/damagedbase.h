#pragma once

#include <QList>
#include <QString>

// A database file damaged the ways a broken copy or a full disk leave it: cut short at some share
// of its pages (or not on a page boundary), or of full length with its tail zeroed.
struct FileDamage
{
    const char *name;
    int keptPercent; // of the file's pages, counted from its start
    int extraBytes;  // kept after those pages: a cut that is no page boundary
    bool zeroedTail; // the length stays, the rest is zero bytes
};

QList<FileDamage> fileDamages();
// Applies the damage to the file; false when it cannot be written.
bool damageFile(const QString &path, const FileDamage &damage);
// Zeroes the first pointer page of a table: the file keeps its length and every other table reads,
// that one fails as damaged. False when the page cannot be found or written.
bool zeroTablePages(const QString &database, const QString &table);
// Copies every file of a program folder (one level of subfolders) into another.
bool copyProgramFolder(const QString &from, const QString &to);
