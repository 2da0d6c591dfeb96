// tovira: the program.

#include "application.h"
#include "startup.h"

#include <core/installlayout.h>
#include <viewer/pagerendering.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QDir>
#include <QStandardPaths>

namespace {

// A portable install and the build tree run in their own folder; a system install in the user's
// data folder, made at the first start.
QString defaultProgramFolder()
{
    const QString folder = InstallLayout::programFolderFor(QCoreApplication::applicationDirPath(),
                                                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QDir().mkpath(folder);
    return folder;
}

} // namespace

int main(int argc, char *argv[])
{
    PageRendering::setUp(PageRendering::askedForGraphicsCard(argc, argv));
    TApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Morvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Tovira1.3U"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5.0"));
    // The desktop entry and the window's icon under Wayland and the task bars.
    QGuiApplication::setDesktopFileName(QStringLiteral("ua.morvel.Tovira"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"),
                                          QStringLiteral("Use DIR in place of the program's own folder."), QStringLiteral("DIR"));
    parser.addOption(folderOption);
    const QCommandLineOption updateServerOption(QStringLiteral("update-server"),
                                                QStringLiteral("The update server of this run (HOST[:PORT], http:// or https://), not stored."),
                                                QStringLiteral("HOST[:PORT]"));
    parser.addOption(updateServerOption);
    // Taken before the application object existed (PageRendering); named here for --help.
    const QCommandLineOption gpuOption(QStringLiteral("gpu"), QStringLiteral("Draw the pages with the graphics card."));
    parser.addOption(gpuOption);
    // "/use_nmhttp" asked the old program for a second HTTP client; it is accepted and changes
    // nothing: every block goes to its ".IU" file first, whichever client there was.
    parser.addPositionalArgument(QStringLiteral("/use_nmhttp"), QStringLiteral("Accepted; downloads are the same with it."), QStringLiteral("[/use_nmhttp]"));
    parser.process(app);
    const QString programFolder = parser.isSet(folderOption) ? QFileInfo(parser.value(folderOption)).absoluteFilePath()
                                                             : defaultProgramFolder();
    TStartup startup(programFolder);
    startup.setUpdateServerForRun(parser.value(updateServerOption));
    return startup.run();
}
