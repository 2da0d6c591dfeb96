// A process making the program's writes is killed with SIGKILL at random moments, again and again
// on one base; after every kill the base passes Firebird's validation and holds every write the
// process had reported committed.
//
// TOVIRA_CRASH_KILLS sets the kills per kind of write (a few here, 100 for a full run) and
// TOVIRA_CRASH_SEED the seed the moments come from; a failure names both, so it can be repeated.

#include "basecheck.h"
#include "crashwrites.h"

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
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
};

} // namespace

class TestCrashKills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void validationSeesDamage();
    void killedWhileWriting_data();
    void killedWhileWriting();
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
    std::unique_ptr<TCrashWriteKind> writes = CrashWrites::make(kind);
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
            // The pipe is drained while waiting, so the helper never blocks on its own output.
            QDeadlineTimer writing(std::chrono::microseconds(moments.bounded(250000)));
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
    qInfo("%s: %d kills (%d while opening), %d validations passed (%d once swept, %d page warnings), %d writes committed, %d lost",
          qPrintable(kind), tally.Kills, tally.KillsWhileOpening, tally.ValidationsPassed, tally.PassedAfterSweep, tally.PageWarnings,
          tally.Committed, tally.Lost);
    // Kills that never met a write would prove nothing.
    QVERIFY2(tally.Committed > tally.Kills, qPrintable(kind));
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
    }
    qInfo("crash tally (seed %u): %d kills (%d while opening), %d validations passed (%d once swept, %d page warnings), %d committed "
          "writes, %d lost",
          m_seed, all.Kills, all.KillsWhileOpening, all.ValidationsPassed, all.PassedAfterSweep, all.PageWarnings, all.Committed, all.Lost);
}

QTEST_GUILESS_MAIN(TestCrashKills)
#include "tst_crashkills.moc"
