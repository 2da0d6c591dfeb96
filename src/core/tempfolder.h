#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's private temporary folder (pages, pictures and files written for viewing) and the
// registers of what was written there. The folder lies below the system's temporary folder, belongs
// to the user alone (mode 0700, owner checked) and keeps the name "MorvelTV" as its stem. Cleaning
// deletes only regular files inside it and never follows a link.
namespace TempFolder {

inline const QString ListFiles = QStringLiteral("listfiles");
inline const QString ListTree = QStringLiteral("listtree");
inline const QString EmblemFile = QStringLiteral("gerb.gif");

// The folder; created when missing. Throws std::runtime_error when it cannot be made private
// (the start-up then tells the user and ends).
QString path();
// Where the folder is made; the system's temporary folder unless a test chose another.
void setBaseForTests(const QString &base);

// A path inside the folder for a plain file name; empty when the name would leave the folder.
QString filePath(const QString &name);

// Adds the file to this run's register once and rewrites the register file (failures ignored).
// Every run keeps registers of its own ("listfiles.<pid>"), and a lock that says it lives, so that
// what a killed run left is cleaned by the next start while a run still going keeps its files.
void RegisterTempFile(const QString &name, const QString &registerName);
// This run's register file of that name.
QString RegisterFile(const QString &registerName);
// Writes the bytes to the file unless it exists and overwrite is false; registers it under "listfiles".
// Written atomically as a new file renamed over the name, so a link planted under the name is
// replaced, not written through. False when the file could not be written.
bool WriteTempTextFile(const QByteArray &text, const QString &name, bool overwrite);
// Writes `bytes` to `file` inside the temporary folder as a new file renamed over the name: a link
// planted under the name is replaced, never written through. False when it cannot be written or
// lies outside the folder.
bool WriteNewFile(const QString &file, const QByteArray &bytes);
// Whether `file` is a regular file of its own, not a link to one somewhere else.
bool IsOwnFile(const QString &file);
// Deletes this run's registered files and its register file, except files another live run has
// registered too; the folder "img" and the emblem as well when no other run lives.
void CleanTempFiles(const QString &registerName);
// At start: deletes what runs that are gone registered (killed runs, older versions' registers),
// except files a live run has registered too, and their registers; when no other run lives, also
// the folder "img", the emblem and files of writes cut short.
void CleanLeftovers();
// Deletes the folder with everything below it; links are removed, never followed.
bool DeleteFolderTree(const QString &folder);
bool DeleteFileIfExists(const QString &path);

// The register as held in memory (for tests).
QStringList registered(const QString &registerName);

} // namespace TempFolder
