// Makes one kind of write to a base in a loop until it is killed, through the program's own code.
// Each step is announced on standard output before it begins ("writing N WHAT") and reported once
// the program's code says it is done ("committed N WHAT"), each line flushed at once: what the
// killing test reads is exactly what had been reported when the kill came.
//
//   tovira-crash-writer --program-folder DIR --temp DIR --kind KIND --from N [--steps COUNT] [--stop-at STAGE]
//
// --stop-at makes the process kill itself at that stage of a step's commit across databases.

#include "crashwrites.h"

#include <support/testbase.h>

#include <core/tempfolder.h>
#include <data/tdm.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <exception>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption folderOption(QStringLiteral("program-folder"), QStringLiteral("the base's program folder"),
                                          QStringLiteral("DIR"));
    const QCommandLineOption tempOption(QStringLiteral("temp"), QStringLiteral("where the temporary folder is made"),
                                        QStringLiteral("DIR"));
    const QCommandLineOption kindOption(QStringLiteral("kind"), QStringLiteral("the kind of write"), QStringLiteral("KIND"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("the first step"), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption stepsOption(QStringLiteral("steps"), QStringLiteral("stop after this many steps (0: never)"),
                                         QStringLiteral("COUNT"), QStringLiteral("0"));
    const QCommandLineOption stopOption(QStringLiteral("stop-at"), QStringLiteral("die at this stage of a commit"),
                                        QStringLiteral("STAGE"));
    parser.addOptions({folderOption, tempOption, kindOption, fromOption, stepsOption, stopOption});
    parser.process(app);

    std::unique_ptr<TCrashWriteKind> kind =
        CrashWrites::make(parser.value(kindOption), parser.value(folderOption) + QStringLiteral("/written"));
    if (!kind || !parser.isSet(folderOption)) {
        std::fputs("tovira-crash-writer: --program-folder and a known --kind are needed\n", stderr);
        return 2;
    }
    if (parser.isSet(stopOption) && !kind->stopAt(parser.value(stopOption))) {
        std::fputs("tovira-crash-writer: this kind has no such stage\n", stderr);
        return 2;
    }
    if (parser.isSet(tempOption)) {
        TempFolder::setBaseForTests(parser.value(tempOption));
    }
    try {
        TDM dm;
        openTestBase(dm, parser.value(folderOption));
        kind->prepare(dm);
        say(QStringLiteral("opened"));
        const qint64 from = parser.value(fromOption).toLongLong();
        const qint64 steps = parser.value(stepsOption).toLongLong();
        for (qint64 step = from; steps == 0 || step < from + steps; ++step) {
            const QString what = kind->describe(step);
            say(QStringLiteral("writing %1 %2").arg(step).arg(what));
            if (kind->write(dm, step)) {
                say(QStringLiteral("committed %1 %2").arg(step).arg(what));
            } else {
                say(QStringLiteral("failed %1 %2").arg(step).arg(what));
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tovira-crash-writer: %s\n", e.what());
        return 1;
    }
    return 0;
}
