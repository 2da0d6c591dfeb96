// A process making the program's writes is killed with SIGKILL at random moments, again and again
// on one base; after every kill, once the base is settled as a start settles it, the base passes
// Firebird's validation, holds no transaction in limbo and holds every write the process had
// reported committed, never a mix of two. A save across databases is also killed at each stage of
// its commit, to see what the start makes of each.
//
// TOVIRA_CRASH_KILLS sets the kills per kind of write (a few here, 100 for a full run) and
// TOVIRA_CRASH_SEED the seed the moments come from; a failure names both, so it can be repeated.

#include "basecheck.h"
#include "crashwrites.h"

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/twophase.h>
#include <location/basedescription.h>
#include <update/blockapplier.h>

#include <QDirIterator>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>

namespace {

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

struct TTally
{
    int Kills = 0;
    int KillsWhileOpening = 0;
    int ValidationsPassed = 0;
    int PassedAfterSweep = 0;
    int PageWarnings = 0;
    int Committed = 0;
    int Lost = 0;
    int Mixes = 0;
    int LimboSettled = 0;
};

// The transactions in limbo of every database file of the base; -1 with the reason in *error when
// a file cannot be asked.
int limboCount(const QString &folder, QString *error)
{
    int count = 0;
    QDirIterator files(folder, {QStringLiteral("*.dat"), QStringLiteral("*.DAT")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        try {
            Fb::Attachment attachment(file);
            attachment.connect();
            count += int(Fb::limboTransactions(attachment).size());
            attachment.disconnect();
        } catch (const std::exception &e) {
            *error = file + QStringLiteral(": ") + QString::fromUtf8(e.what());
            return -1;
        }
    }
    return count;
}

// What the program's start does before it opens a base: it settles what a killed commit left.
void settleAsAStartDoes(const QString &folder)
{
    TDM dm;
    dm.setProgramFolder(folder);
    dm.setDriveKind(DriveKind::Local);
    dm.setBaseLocations(BaseLocation::MainFile, BaseLocation::TextsFile, BaseLocation::IndexFile);
    Update::settleInterruptedWrites(dm);
}

} // namespace

class TestCrashKills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void validationSeesDamage();
    void killedWhileWriting_data();
    void killedWhileWriting();
    void saveKilledAtEachStage();
    void cleanupTestCase();

private:
    // Reads the helper's lines into the steps; answers whether it had opened the base.
    static bool readSteps(const QByteArray &output, QList<TCrashWriteKind::TStep> *steps, qint64 *next);

    TestFolder m_temp;
    QString m_writer;
    int m_kills = 0;
    quint32 m_seed = 0;
    QMap<QString, TTally> m_tally;
};

void TestCrashKills::initTestCase()
{
    if (BaseCheck::gfixProgram().isEmpty()) {
        QSKIP("gfix (firebird3.0-utils) is not installed: the bases cannot be validated");
    }
    m_writer = QCoreApplication::applicationDirPath() + QStringLiteral("/tovira-crash-writer");
    QVERIFY2(QFileInfo(m_writer).isExecutable(), qPrintable(m_writer));
    TempFolder::setBaseForTests(m_temp.path());
    m_kills = setting("TOVIRA_CRASH_KILLS", 12);
    m_seed = quint32(setting("TOVIRA_CRASH_SEED", 15));
    qInfo("%d kills per kind of write, seed %u", m_kills, m_seed);
}

// gfix ends with 0 even when it counts errors: the check reads what it printed.
void TestCrashKills::validationSeesDamage()
{
    TestFolder base;
    buildTestDemoBase(base.path(), 150);
    QVERIFY(BaseCheck::validate(base.path()).passed());
    QFile main(base.file(QStringLiteral("tv_main.dat")));
    QVERIFY(main.open(QIODevice::ReadWrite));
    for (qint64 page = main.size() / 2; page < main.size() / 2 + 20 * 8192; page += 8192) {
        main.seek(page + 100);
        main.write(QByteArray(200, '\xff'));
    }
    main.close();
    const TBaseValidation damaged = BaseCheck::validate(base.path());
    QCOMPARE(damaged.Failures.size(), 1);
    QVERIFY2(damaged.Failures.first().contains(QLatin1String("tv_main.dat")), qPrintable(damaged.Failures.first()));
}

bool TestCrashKills::readSteps(const QByteArray &output, QList<TCrashWriteKind::TStep> *steps, qint64 *next)
{
    bool opened = false;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw);
        const QStringList parts = line.split(QLatin1Char(' '));
        if (line == QLatin1String("opened")) {
            opened = true;
        }
        if (parts.size() < 3) {
            continue;
        }
        const qint64 step = parts.at(1).toLongLong();
        const QString what = QStringList(parts.mid(2)).join(QLatin1Char(' '));
        if (parts.at(0) == QLatin1String("writing")) {
            steps->append({what, false});
            *next = step + 1;
        } else if (parts.at(0) == QLatin1String("committed") && !steps->isEmpty() && steps->last().What == what) {
            steps->last().Committed = true;
        }
        // A line cut by the kill matches neither and leaves its step announced only.
    }
    return opened;
}

void TestCrashKills::killedWhileWriting_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : CrashWrites::kinds()) {
        QTest::newRow(qPrintable(kind)) << kind;
    }
}

void TestCrashKills::killedWhileWriting()
{
    QFETCH(QString, kind);
    TestFolder base;
    buildTestDemoBase(base.path(), 150);
    std::unique_ptr<TCrashWriteKind> writes = CrashWrites::make(kind, base.file(QStringLiteral("written")));
    QRandomGenerator moments(m_seed ^ qHash(kind));
    TTally &tally = m_tally[kind];
    QList<TCrashWriteKind::TStep> steps;
    qint64 next = 0;

    for (int round = 0; round < m_kills; ++round) {
        const QString where = QStringLiteral("%1, kill %2 of seed %3").arg(kind).arg(round + 1).arg(m_seed);
        QProcess writer;
        writer.start(m_writer,
                     {QStringLiteral("--program-folder"), base.path(), QStringLiteral("--temp"), m_temp.path(), QStringLiteral("--kind"),
                      kind, QStringLiteral("--from"), QString::number(next)});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        QByteArray output;
        // One kill in eight comes early, mostly while the base is being opened; the others while
        // writes go on.
        const bool early = moments.bounded(8) == 0;
        if (early) {
            QThread::usleep(moments.bounded(40000));
        } else {
            QDeadlineTimer opening(30000);
            while (!output.contains("opened\n") && !opening.hasExpired() && writer.state() == QProcess::Running) {
                writer.waitForReadyRead(int(qMax<qint64>(1, opening.remainingTime())));
                output += writer.readAllStandardOutput();
            }
            QVERIFY2(output.contains("opened\n"),
                     qPrintable(where + QStringLiteral(": the helper did not open the base: ")
                                + QString::fromLocal8Bit(writer.readAllStandardError())));
            // The kill comes at a random moment within the next few steps (a second at most), however
            // long a step of this kind takes on this machine now (a save across databases waits for
            // the disk several times): the first step tells.
            QElapsedTimer firstStep;
            firstStep.start();
            const qsizetype openedAt = output.indexOf("opened\n");
            while (output.indexOf("\ncommitted ", openedAt) < 0 && !opening.hasExpired() && writer.state() == QProcess::Running) {
                writer.waitForReadyRead(int(qMax<qint64>(1, opening.remainingTime())));
                output += writer.readAllStandardOutput();
            }
            const quint32 window = quint32(qBound(qint64(250000), 4 * (firstStep.nsecsElapsed() / 1000), qint64(1000000)));
            // The pipe is drained while waiting, so the helper never blocks on its own output.
            QDeadlineTimer writing(std::chrono::microseconds(moments.bounded(window)));
            while (!writing.hasExpired() && writer.state() == QProcess::Running) {
                writer.waitForReadyRead(int(qMax<qint64>(1, writing.remainingTime())));
                output += writer.readAllStandardOutput();
            }
        }
        QVERIFY2(
            writer.state() == QProcess::Running,
            qPrintable(where + QStringLiteral(": the helper ended by itself: ") + QString::fromLocal8Bit(writer.readAllStandardError())));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(30000));
        output += writer.readAllStandardOutput();
        ++tally.Kills;
        if (!readSteps(output, &steps, &next)) {
            ++tally.KillsWhileOpening;
        }

        QString error;
        const int limbo = limboCount(base.path(), &error);
        QVERIFY2(limbo >= 0, qPrintable(where + QStringLiteral(": ") + error));
        settleAsAStartDoes(base.path());
        QCOMPARE(limboCount(base.path(), &error), 0);
        tally.LimboSettled += limbo;

        const TBaseValidation validation = BaseCheck::validate(base.path());
        QVERIFY2(validation.passed(), qPrintable(where + QStringLiteral(": ") + validation.Failures.join(QLatin1Char('\n'))));
        QVERIFY(validation.Files >= 5);
        ++tally.ValidationsPassed;
        if (!validation.Swept.isEmpty()) {
            ++tally.PassedAfterSweep;
            qInfo("%s: passed once swept: %s", qPrintable(where), qPrintable(validation.Swept.join(QLatin1Char('\n'))));
        }
        tally.PageWarnings += validation.Warnings;

        QStringList lost;
        {
            TDM dm;
            openTestBase(dm, base.path());
            writes->prepare(dm);
            lost = writes->lost(dm, steps);
        }
        tally.Lost = int(lost.size());
        tally.Mixes = int(lost.filter(QStringLiteral("(a ")).size());
        QVERIFY2(lost.isEmpty(), qPrintable(where + QStringLiteral(": committed writes missing: ") + lost.join(QStringLiteral(", "))));
    }
    tally.Committed = int(std::count_if(steps.cbegin(), steps.cend(), [](const TCrashWriteKind::TStep &s) { return s.Committed; }));
    // The check itself must see a write that is not there.
    {
        TDM dm;
        openTestBase(dm, base.path());
        writes->prepare(dm);
        QList<TCrashWriteKind::TStep> withMissing = steps;
        withMissing.append({writes->neverWritten(), true});
        QVERIFY2(writes->lost(dm, withMissing).contains(withMissing.last().What), qPrintable(withMissing.last().What));
    }
    qInfo("%s: %d kills (%d while opening), %d transactions in limbo settled, %d validations passed (%d once swept, %d page "
          "warnings), %d writes committed, %d lost, %d mixes",
          qPrintable(kind), tally.Kills, tally.KillsWhileOpening, tally.LimboSettled, tally.ValidationsPassed, tally.PassedAfterSweep,
          tally.PageWarnings, tally.Committed, tally.Lost, tally.Mixes);
    // Kills that never met a write would prove nothing.
    QVERIFY2(tally.Committed > tally.Kills, qPrintable(kind));
}

// A body saved with a new kind, killed where its commit across the databases stands: before the
// decision the start rolls every database back (the old body with the old kind), after it the start
// commits the rest (the new body with the new kind).
void TestCrashKills::saveKilledAtEachStage()
{
    TestFolder base;
    buildTestDemoBase(base.path(), 150);
    std::unique_ptr<TCrashWriteKind> writes = CrashWrites::make(QStringLiteral("editor"), base.file(QStringLiteral("written")));
    const struct
    {
        const char *stage;
        bool saved;
    } stages[] = {{"prepared", false}, {"decided", true}, {"partly", true}};
    // Steps 0 to 3 give each document an HTML body; step 4 onwards changes the kind (to PDF).
    QList<TCrashWriteKind::TStep> steps;
    {
        QProcess writer;
        writer.start(m_writer,
                     {QStringLiteral("--program-folder"), base.path(), QStringLiteral("--temp"), m_temp.path(), QStringLiteral("--kind"),
                      QStringLiteral("editor"), QStringLiteral("--from"), QStringLiteral("0"), QStringLiteral("--steps"),
                      QStringLiteral("4")});
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitCode(), 0);
        qint64 next = 0;
        readSteps(writer.readAllStandardOutput(), &steps, &next);
        QCOMPARE(next, 4);
    }
    qint64 step = 4;
    for (const auto &stage : stages) {
        const QString where = QStringLiteral("killed at \"%1\"").arg(QString::fromLatin1(stage.stage));
        QProcess writer;
        writer.start(m_writer,
                     {QStringLiteral("--program-folder"), base.path(), QStringLiteral("--temp"), m_temp.path(), QStringLiteral("--kind"),
                      QStringLiteral("editor"), QStringLiteral("--from"), QString::number(step), QStringLiteral("--steps"),
                      QStringLiteral("1"), QStringLiteral("--stop-at"), QString::fromLatin1(stage.stage)});
        QVERIFY(writer.waitForFinished(60000));
        QVERIFY2(
            writer.exitStatus() == QProcess::CrashExit,
            qPrintable(where + QStringLiteral(": the helper did not die there: ") + QString::fromLocal8Bit(writer.readAllStandardError())));
        qint64 next = 0;
        readSteps(writer.readAllStandardOutput(), &steps, &next);
        QVERIFY2(!steps.last().Committed, qPrintable(where));

        // Every database the save wrote holds its transaction in limbo, but the main one once it
        // committed.
        QString error;
        const int limbo = limboCount(base.path(), &error);
        QVERIFY2(limbo >= (QByteArray(stage.stage) == "partly" ? 2 : 3), qPrintable(where + QStringLiteral(": %1 in limbo %2").arg(limbo).arg(error)));
        settleAsAStartDoes(base.path());
        QCOMPARE(limboCount(base.path(), &error), 0);
        const TBaseValidation validation = BaseCheck::validate(base.path());
        QVERIFY2(validation.passed(), qPrintable(where + QStringLiteral(": ") + validation.Failures.join(QLatin1Char('\n'))));

        TDM dm;
        openTestBase(dm, base.path());
        writes->prepare(dm);
        // The step's attributes were committed before its body: taken as committed, the check
        // finds the body there or not, and never a mix either way.
        QList<TCrashWriteKind::TStep> claimed = steps;
        claimed.last().Committed = true;
        const QStringList lost = writes->lost(dm, claimed);
        if (stage.saved) {
            QVERIFY2(lost.isEmpty(), qPrintable(where + QStringLiteral(": ") + lost.join(QStringLiteral(", "))));
        } else {
            QCOMPARE(lost.size(), 1);
            QVERIFY2(lost.first().contains(QLatin1String("(the body of step 0)")), qPrintable(where + QStringLiteral(": ") + lost.first()));
        }
        QVERIFY2(writes->lost(dm, steps).isEmpty(),
                 qPrintable(where + QStringLiteral(": ") + writes->lost(dm, steps).join(QStringLiteral(", "))));
        ++step;
    }
}

void TestCrashKills::cleanupTestCase()
{
    TTally all;
    for (const TTally &t : std::as_const(m_tally)) {
        all.Kills += t.Kills;
        all.KillsWhileOpening += t.KillsWhileOpening;
        all.ValidationsPassed += t.ValidationsPassed;
        all.PassedAfterSweep += t.PassedAfterSweep;
        all.PageWarnings += t.PageWarnings;
        all.Committed += t.Committed;
        all.Lost += t.Lost;
        all.Mixes += t.Mixes;
        all.LimboSettled += t.LimboSettled;
    }
    qInfo("crash tally (seed %u): %d kills (%d while opening), %d transactions in limbo settled, %d validations passed (%d once swept, "
          "%d page warnings), %d committed writes, %d lost, %d mixes",
          m_seed, all.Kills, all.KillsWhileOpening, all.LimboSettled, all.ValidationsPassed, all.PassedAfterSweep, all.PageWarnings,
          all.Committed, all.Lost, all.Mixes);
}

QTEST_GUILESS_MAIN(TestCrashKills)
#include "tst_crashkills.moc"
