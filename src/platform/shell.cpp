/*
 * Hands addresses and files to the desktop's opener and asks the desktop which program handles a
 * file type. Both go through child processes that do not get the program's own open descriptors.
 */
#include "shell.h"

#include "launch.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace Platform {

namespace {

// The desktop's opener, started by us rather than by QDesktopServices, whose child would inherit
// the database engine's descriptors.
bool openWithDesktop(const QUrl &url)
{
    // True means only that xdg-open was started; its own result is not awaited.
    return startDetached(QStringLiteral("xdg-open"), {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
}

} // namespace

bool openInShell(const QString &target, const QString &ownFolder)
{
    const QString text = target.trimmed().isEmpty() ? MakerSite : target.trimmed();
    const QUrl url = QUrl::fromUserInput(text);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        return openWithDesktop(url);
    }
    if (url.isLocalFile() && !ownFolder.isEmpty()) {
        // Canonical paths resolve links and "..", and are empty for a missing file. The added
        // slash makes the folder match whole: for /data/base, /data/base/a.rtf passes and
        // /data/base2/a.rtf does not. Without ownFolder every local file is refused.
        const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
        const QString folder = QFileInfo(ownFolder).canonicalFilePath();
        if (!file.isEmpty() && !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'))) {
            return openWithDesktop(QUrl::fromLocalFile(file));
        }
    }
    return false;
}

bool hasAssociatedProgram(const QString &file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    // The default type means the file's kind was not recognised.
    if (!type.isValid() || type.isDefault()) {
        return false;
    }
    // The desktop's own answer; without the tool there is no desktop to ask.
    QProcess query;
    query.setChildProcessModifier(closeDescriptorsAboveStandard);
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type.name()});
    // Blocks the caller for up to three seconds; a tool that cannot be started also ends up here.
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        return false;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace Platform
