// tovira: the program.

#include "application.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QDir>
#include <QStandardPaths>

namespace {

// The executable's folder when it is writable (a portable install, the build tree); otherwise,
// for a system install, the user's data folder.
QString defaultProgramFolder()
{
    // Needs the application object, which main therefore constructs first.
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo(own).isWritable()) {
        return own;
    }
    // Qt builds this path from the organization and application names, so main must have set both
    // by now.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Morvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Tovira1.3U"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5.0"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"),
                                          QStringLiteral("Use DIR in place of the program's own folder."), QStringLiteral("DIR"));
    parser.addOption(folderOption);
    // Ends the program itself after --help or an unknown option; nothing below runs then.
    parser.process(app);
    // Made absolute here because TStartup::run later changes the current folder, after which a
    // relative path would point elsewhere: "base" given in /home/u becomes /home/u/base.
    const QString programFolder = parser.isSet(folderOption) ? QFileInfo(parser.value(folderOption)).absoluteFilePath()
                                                             : defaultProgramFolder();
    TStartup startup(programFolder);
    return startup.run();
}
