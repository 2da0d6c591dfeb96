#pragma once

#include <QString>

namespace Platform {

// Opens a web address (http, https, mailto) or one of our own files with the program the desktop
// associates with it. Anything else (other schemes, local programs) is refused. An empty target
// opens the maker's site. False when refused or when the desktop could not open it.
bool openInShell(const QString &target, const QString &ownFolder = QString());

// True when the desktop names a program for the file's kind (its MIME type).
bool hasAssociatedProgram(const QString &file);

inline const QString MakerSite = QStringLiteral("https://www.tovira.ua/");

} // namespace Platform
