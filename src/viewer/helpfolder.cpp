/*
 * Finds the help folder and its pages on disk and tells whether a file lies inside that folder.
 * Paths are handed out in canonical form, with links and ".." resolved, which lets contains()
 * compare them as plain text.
 */
#include "helpfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace HelpFolder {

QString path(const QString &programFolder)
{
    const QString app = QCoreApplication::applicationDirPath();
    const QStringList candidates = {programFolder + QStringLiteral("/help"), app + QStringLiteral("/help"),
                                    app + QStringLiteral("/../share/tovira/help")};
    for (const QString &candidate : candidates) {
        // The first existing folder wins, even if the wanted page is only in a later one.
        if (QFileInfo(candidate).isDir()) {
            return QFileInfo(candidate).canonicalFilePath();
        }
    }
    return QString();
}

QString page(const QString &programFolder, const QString &fileName, int language)
{
    // A name, never a path: the pages are the folder's own.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName.startsWith(QLatin1Char('.'))) {
        return QString();
    }
    const QString folder = path(programFolder);
    if (folder.isEmpty()) {
        return QString();
    }
    if (language == 1) {
        const QFileInfo translated(folder + QStringLiteral("/uk/") + fileName);
        if (translated.isFile()) {
            return translated.canonicalFilePath();
        }
    }
    // Reached for other languages and also when the translation is absent, so an untranslated page
    // is still shown.
    const QFileInfo page(folder + QLatin1Char('/') + fileName);
    return page.isFile() ? page.canonicalFilePath() : QString();
}

bool contains(const QString &folder, const QString &filePath)
{
    if (folder.isEmpty()) {
        return false;
    }
    const QString canonical = QFileInfo(filePath).canonicalFilePath();
    // The added slash keeps "/a/helpers/x.htm" out of "/a/help". The folder must be canonical, as
    // path() returns it; a file that does not exist has no canonical path and gives false.
    return !canonical.isEmpty() && canonical.startsWith(folder + QLatin1Char('/'));
}

} // namespace HelpFolder
