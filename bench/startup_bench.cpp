// Start-up to the main window with its trees shown, repeated on one base: opening the databases,
// creating the main window, loading every tree and showing the window. Trees load lazily, so the
// time must not grow with the number of documents: with --peer-folder the same start-up runs on a
// second base (the demo base) in turn with the first, and the peer's median is the ratio's base.
// Opening the databases alone is measured against attaching the same files with the access layer.
// Prints medians, and BENCH lines (see benchreport.h).
//
//   tovira-bench-startup --program-folder DIR [--peer-folder DIR] [--runs N]

#include "benchreport.h"

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <location/basedescription.h>
#include <location/baselist.h>
#include <navigation/tf_main.h>
#include <settings/settings.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>

namespace {

struct Base
{
    QString folder;
    TXMLBASEINFOType description;
    int documents = 0;
};

std::optional<Base> loadBase(const QString &folder)
{
    const QList<BaseListItem> bases = BaseList::load(folder + QStringLiteral("/Inf"), false);
    if (bases.isEmpty()) {
        return std::nullopt;
    }
    return Base {folder, bases.first().description, 0};
}

void prepare(TDM &dm, const Base &base)
{
    dm.setProgramFolder(base.folder);
    dm.setDriveKind(DriveKind::Local);
    dm.setBaseLocations(base.description.location.main, base.description.location.second, base.description.location.index);
    dm.setBaseId(base.description.identification.id);
}

double startup(Base &base, const QTemporaryDir &scratch)
{
    QElapsedTimer timer;
    timer.start();
    TSettings settings(base.folder, scratch.filePath(QStringLiteral("settings.ini")));
    settings.LoadSettings();
    settings.AskExit = false;
    TDM dm;
    prepare(dm, base);
    dm.OpenDatabases();
    base.documents = dm.ReadBaseInfo().DocumentCount;
    {
        TF_Main main(settings, dm);
        main.LoadAllTrees();
        main.show();
        QCoreApplication::processEvents();
        main.closeWithoutAsking();
    }
    dm.CloseDatabases();
    return timer.nsecsElapsed() / 1e6;
}

double openDatabases(const Base &base)
{
    QElapsedTimer timer;
    timer.start();
    TDM dm;
    prepare(dm, base);
    dm.OpenDatabases();
    dm.CloseDatabases();
    return timer.nsecsElapsed() / 1e6;
}

// The floor of opening: the files the data module opens, attached and detached, nothing more.
double attachFiles(const Base &base)
{
    QElapsedTimer timer;
    timer.start();
    const QDir folder(base.folder);
    for (const QString &file : {base.description.location.main, base.description.location.second, base.description.location.index,
                                QStringLiteral("Data/user.dat")}) {
        Fb::Attachment db(folder.absoluteFilePath(file));
        db.connect();
        db.disconnect();
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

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
    const QCommandLineOption peerOption(QStringLiteral("peer-folder"), QStringLiteral("Program folder with the base to compare with."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions (default 15)."), QStringLiteral("N"),
                                        QStringLiteral("15"));
    parser.addOptions({folderOption, peerOption, runsOption});
    parser.process(app);
    QTextStream out(stdout);
    const int runs = qMax(3, parser.value(runsOption).toInt());
    std::optional<Base> base = loadBase(parser.value(folderOption));
    std::optional<Base> peer = parser.isSet(peerOption) ? loadBase(parser.value(peerOption)) : std::nullopt;
    if (!base || (parser.isSet(peerOption) && !peer)) {
        out << "no base description in " << (base ? parser.value(peerOption) : parser.value(folderOption)) << "/Inf\n";
        return 2;
    }
    QTemporaryDir scratch;
    TempFolder::setBaseForTests(scratch.path());

    // The first round warms the caches; the bases take turns so that both see the same noise.
    QList<double> times, peerTimes, opens, attaches;
    for (int run = 0; run < runs + 1; ++run) {
        const double t = startup(*base, scratch);
        const double p = peer ? startup(*peer, scratch) : 0;
        const double o = openDatabases(*base);
        const double a = attachFiles(*base);
        if (run > 0) {
            times << t;
            peerTimes << p;
            opens << o;
            attaches << a;
        }
    }
    using BenchReport::summarize;
    const BenchReport::Sample sample = summarize(times);
    out << "base: " << base->description.description.name << " (" << base->documents << " documents)\n";
    out << QStringLiteral("startup-to-trees median %1 ms, min %2 ms, max %3 ms over %4 runs\n")
               .arg(sample.median, 0, 'f', 1)
               .arg(sample.min, 0, 'f', 1)
               .arg(sample.max, 0, 'f', 1)
               .arg(sample.runs);
    const BenchReport::Sample opening = summarize(opens);
    const BenchReport::Sample attaching = summarize(attaches);
    out << QStringLiteral("open-databases median %1 ms, attaching the files %2 ms\n")
               .arg(opening.median, 0, 'f', 1)
               .arg(attaching.median, 0, 'f', 1);
    if (peer) {
        const BenchReport::Sample peerSample = summarize(peerTimes);
        out << QStringLiteral("peer base (%1 documents): startup-to-trees median %2 ms\n").arg(peer->documents).arg(peerSample.median, 0, 'f', 1);
        BenchReport::printLine(out, QStringLiteral("startup-to-trees"), sample, QStringLiteral("startup-on-%1-docs").arg(peer->documents),
                               peerSample);
    } else {
        BenchReport::printLine(out, QStringLiteral("startup-to-trees"), sample);
    }
    BenchReport::printLine(out, QStringLiteral("open-databases"), opening, QStringLiteral("attach-the-files"), attaching);
    out << "median_ms=" << sample.median << "\n";
    return 0;
}
