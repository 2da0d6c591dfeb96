// A run of a program as the temporary folder sees it, for the folder's tests:
//   tempfolder_run BASE NAME...
// writes each NAME into the folder below BASE (registered as pages are) and a picture into its
// "img" folder, says "ready", and waits. Closing its input ends it as a normal shutdown does;
// a kill leaves everything behind.

#include <core/tempfolder.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        return 2;
    }
    TempFolder::setBaseForTests(args.at(1));
    for (const QString &name : args.mid(2)) {
        if (!TempFolder::WriteTempTextFile(name.toUtf8(), name, true)) {
            return 1;
        }
    }
    const QString img = TempFolder::path() + QStringLiteral("/img");
    QDir().mkpath(img);
    QFile picture(img + QStringLiteral("/1.gif"));
    if (!picture.open(QIODevice::WriteOnly)) {
        return 1;
    }
    picture.close();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    TempFolder::CleanTempFiles(TempFolder::ListFiles);
    TempFolder::CleanTempFiles(TempFolder::ListTree);
    return 0;
}
