#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The error log "ELError.log": an entry for every exception that nothing handled and for failures a
// caller records with a place text. Entries are appended across runs; a failure to write is ignored.
namespace ErrorLog {

// Where the logs go: the program folder from a local drive, the temporary folder otherwise. Until
// a folder is set, entries go to the standard error stream.
void setFolder(const QString &folder);
QString filePath();

// The entry bytes (Windows-1251, CR LF rows, ending 10 13 13 10).
QByteArray exceptionEntry(const QString &source, const QString &message, const QDateTime &when);
QByteArray placeEntry(const QString &message, const QString &place, const QDateTime &when);

void LogException(const QString &source, const QString &message);
void LogErrorAtPlace(const QString &message, const QString &place);

// The one-line marker left when the user database cannot be opened from a local drive.
void writeUserDatabaseMarker(const QString &programFolder);

} // namespace ErrorLog
