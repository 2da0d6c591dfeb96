#pragma once

#include <QString>

class TDocumentStore;

// Names of exported files. A document's title is made a file name in two steps: the old rule that
// readers of exported files know (і, І, ї become i, I, i; each of ? * / \ ` ' " . : becomes a blank;
// the first 123 characters are kept), then a whitelist that keeps only what every file system
// takes: letters, digits, blanks and - _ , ( ) № ; ! + — anything else becomes a blank. Blanks at
// the ends go; an empty name, or one Windows reserves (CON, NUL, COM1...), is the document's number.
namespace ExportFileName {

inline constexpr int MaxCharacters = 123;
// Room for " (NNN).docx" within the 255 bytes a file name may have.
inline constexpr int MaxUtf8Bytes = 240;

// The old rule alone.
QString fromTitle(const QString &title);
// The name of the file without its extension.
QString safeName(const QString &title, qint32 id);
// The name for a document of the base by its number (its title; the number without a row).
QString forDocument(TDocumentStore &store, qint32 id);

// A file in `folder` named `name` + `extension` that did not exist: " (2)", " (3)"... are added to
// the name while one is taken. The file is created empty here, so that no other export takes it
// and nothing existing is ever written over. Empty with `error` set when no file could be made.
QString reserve(const QString &folder, const QString &name, const QString &extension, QString *error = nullptr);

} // namespace ExportFileName
