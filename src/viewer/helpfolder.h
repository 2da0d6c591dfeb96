#pragma once

#include <QString>

// Where the help pages lie: the program folder's "help" folder, else the one shipped beside the
// executable or in the install's share folder. A page of the Ukrainian interface is taken from the
// "uk" folder inside it when it is there.
namespace HelpFolder {

QString path(const QString &programFolder);
// The page of a file name in the language (a number of the stored "Language"); empty when there is
// no such page.
QString page(const QString &programFolder, const QString &fileName, int language);
// The page lies inside the help folder (links followed in a help window stay there).
bool contains(const QString &folder, const QString &filePath);

} // namespace HelpFolder
