#pragma once

#include <QString>

// Where a system install keeps what ships with the program, and which program folder a start
// without --program-folder uses. A system install (say from a .deb) is told by its share folder:
// the executable lies in "<prefix>/bin" with "<prefix>/share/tovira" beside it. A build tree and a
// portable folder have none, and keep running in the executable's own folder.
namespace InstallLayout {

// "<prefix>/share/tovira" of the install `executableFolder` belongs to; empty when it is none.
QString shareFolder(const QString &executableFolder);
// The same for the running executable.
QString shareFolder();
// The plug-ins that ship with the program: "<prefix>/lib/tovira/plugins" for a system install,
// "plugins" beside the executable otherwise.
QString pluginFolder(const QString &executableFolder);

// The user's data folder of the program ("Morvel/Tovira1.3U" in the user's data location),
// the same for the program and its command-line tools.
QString userDataFolder();

// The program folder of a start without --program-folder: the user's data folder for a system
// install (never the install itself, even when it is writable, as it is for root); otherwise the
// executable's folder when it is writable, else the user's data folder.
QString programFolderFor(const QString &executableFolder, const QString &dataFolder);

} // namespace InstallLayout
