// Start-up to the main window with its trees shown, repeated on one base: opening the databases,
// creating the main window, loading every tree and showing the window. Trees load lazily, so the
// time must not grow with the number of documents; run it on a demo and on a large base and
// compare the medians (bench/startup.sh does both).
//
//   tovira-bench-startup --program-folder DIR [--runs N]

#include <app/tempfolder.h>
#include <data/tdm.h>
#include <location/basedescription.h>
#include <location/baselist.h>
#include <navigation/tf_main.h>
#include <settings/settings.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"), QStringLiteral("Program folder with the base."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions (default 15)."), QStringLiteral("N"),
                                        QStringLiteral("15"));
    parser.addOptions({folderOption, runsOption});
    parser.process(app);
    QTextStream out(stdout);
    const QString folder = parser.value(folderOption);
    const int runs = qMax(3, parser.value(runsOption).toInt());
    const QList<BaseListItem> bases = BaseList::load(folder + QStringLiteral("/Inf"), false);
    if (bases.isEmpty()) {
        out << "no base description in " << folder << "/Inf\n";
        return 2;
    }
    const TXMLBASEINFOType &description = bases.first().description;
    QTemporaryDir scratch;
    TempFolder::setBaseForTests(scratch.path());

    QList<double> times;
    int queries = 0;
    int documents = 0;
    for (int run = 0; run < runs + 1; ++run) {
        QElapsedTimer timer;
        timer.start();
        TSettings settings(folder, scratch.filePath(QStringLiteral("settings.ini")));
        settings.LoadSettings();
        settings.AskExit = false;
        TDM dm;
        dm.setProgramFolder(folder);
        dm.setDriveKind(DriveKind::Local);
        dm.setBaseLocations(description.location.main, description.location.second, description.location.index);
        dm.setBaseId(description.identification.id);
        dm.OpenDatabases();
        documents = dm.ReadBaseInfo().DocumentCount;
        {
            TF_Main main(settings, dm);
            main.LoadAllTrees();
            main.show();
            QCoreApplication::processEvents();
            main.closeWithoutAsking();
        }
        dm.CloseDatabases();
        if (run > 0) { // the first run warms the caches
            times << timer.nsecsElapsed() / 1e6;
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    out << "base: " << description.description.name << " (" << documents << " documents)\n";
    out << QStringLiteral("startup-to-trees median %1 ms, min %2 ms, max %3 ms over %4 runs\n")
               .arg(median, 0, 'f', 1)
               .arg(times.first(), 0, 'f', 1)
               .arg(times.last(), 0, 'f', 1)
               .arg(times.size());
    out << "median_ms=" << median << "\n";
    Q_UNUSED(queries);
    return 0;
}
