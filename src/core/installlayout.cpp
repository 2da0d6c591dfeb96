/*
 * Tells a system install from a portable folder by the share folder alone; the plug-in and program
 * folders both follow from that test, made afresh on each call.
 */
#include "installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace InstallLayout {

QString shareFolder(const QString &executableFolder)
{
    const QDir bin(executableFolder);
    if (bin.dirName() != QStringLiteral("bin")) {
        return QString();
    }
    // "/opt/x/bin" gives "/opt/x/share/tovira"; cleanPath folds the ".." as text, without
    // resolving links.
    const QString share = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/tovira")));
    return QFileInfo(share).isDir() ? share : QString();
}

QString shareFolder()
{
    // Needs the QCoreApplication object to exist already.
    return shareFolder(QCoreApplication::applicationDirPath());
}

QString pluginFolder(const QString &executableFolder)
{
    if (shareFolder(executableFolder).isEmpty()) {
        return executableFolder + QStringLiteral("/plugins");
    }
    return QDir::cleanPath(executableFolder + QStringLiteral("/../lib/tovira/plugins"));
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Morvel/Tovira1.3U");
}

QString programFolderFor(const QString &executableFolder, const QString &dataFolder)
{
    // A missing folder counts as not writable, so it too gives dataFolder, which is returned
    // unchecked and not created here.
    if (shareFolder(executableFolder).isEmpty() && QFileInfo(executableFolder).isWritable()) {
        return executableFolder;
    }
    return dataFolder;
}

} // namespace InstallLayout
