// A process applying blocks is killed (SIGKILL) at random moments, many times: after each kill
// once the next start has settled what the kill left, every database file passes the engine's full
// validation and the base is exactly at the block before or at the block after, never
// between; running again completes it. TOVIRA_KILL_COUNT sets the number of kills (default 10),
// TOVIRA_KILL_SEED the seed of the moments.

#include "blockfixture.h"

#include <support/testfolder.h>

#include <basefiles.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/environment.h>
#include <update/blockapplier.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

class TestBlockKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedApplicationLeavesABlockBoundary();

private:
    bool runHelper(const QString &client, int killAfterMs, int *exitCode);
    QString validate(const QString &file);

    TestFolder m_temp;
    TestFolder m_root;
    BlockFixture m_fixture;
    QMap<qint64, QByteArray> m_expected; // LAST_BLOCK → digest of the base at that block
    qint64 m_fullRunMs = 0;
    int m_warned = 0; // validations that found warnings only
};

void TestBlockKill::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_fixture.build(m_root.path(), 300, 340, 15);
    const QString reference = m_root.file(QStringLiteral("reference"));
    copyBase(m_fixture.oldBase, reference);
    m_expected.insert(storedLastBlock(reference), baseDigest(reference));
    TDM dm;
    pointAt(dm, reference);
    for (const Update::VerifiedBlock &block : serverBlocks(m_fixture.server)) {
        const Update::ApplyResult result = Update::applyDownloadedBlocks(dm, {block});
        QVERIFY2(result.ok(), qPrintable(result.message));
        m_expected.insert(block.number, baseDigest(reference));
    }
    QVERIFY(m_expected.size() >= 4);

    const QString timed = m_root.file(QStringLiteral("timed"));
    copyBase(m_fixture.oldBase, timed);
    QElapsedTimer timer;
    timer.start();
    int code = -1;
    QVERIFY(runHelper(timed, -1, &code));
    QCOMPARE(code, 0);
    m_fullRunMs = timer.elapsed();
    QCOMPARE(baseDigest(timed), m_expected.last());
    Fb::Environment::prepare();
    for (const QString &file : {BaseFiles {timed}.mainFile(), BaseFiles {timed}.textsFile(), BaseFiles {timed}.indexFile()}) {
        QCOMPARE(validate(file), QString());
    }
    QCOMPARE(m_warned, 0);
}

bool TestBlockKill::runHelper(const QString &client, int killAfterMs, int *exitCode)
{
    QProcess helper;
    helper.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/blockapply_helper"));
    helper.setArguments({client, m_fixture.server});
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start();
    if (!helper.waitForStarted()) {
        return false;
    }
    if (killAfterMs >= 0 && !helper.waitForFinished(killAfterMs)) {
        helper.kill();
        helper.waitForFinished();
        *exitCode = -9;
        return true;
    }
    helper.waitForFinished(120000);
    *exitCode = helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
    return true;
}

// What the engine's full validation says of a database file; empty when it finds nothing.
QString TestBlockKill::validate(const QString &file)
{
    QProcess gfix;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), Fb::Environment::rootFolder());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), Fb::Environment::lockFolder());
    gfix.setProcessEnvironment(env);
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), file});
    if (!gfix.waitForFinished(60000)) {
        return QStringLiteral("gfix did not finish");
    }
    const QString output = QString::fromLocal8Bit(gfix.readAll()).trimmed();
    // A process that dies part-way leaves what the engine's careful writes allow and the
    // validation counts as warnings (pointer page flags behind their pages, a page split not yet
    // entered in its parent, pages not yet linked); they are counted. Every error fails.
    QStringList errors;
    bool warned = false;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed == QStringLiteral("Summary of validation errors")) {
            continue;
        }
        if (trimmed.startsWith(QStringLiteral("Number of ")) && trimmed.contains(QStringLiteral(" warnings"))) {
            warned = true;
            continue;
        }
        errors << trimmed;
    }
    m_warned += warned ? 1 : 0;
    if (gfix.exitCode() != 0 || !errors.isEmpty()) {
        return QStringLiteral("%1: exit %2: %3").arg(file).arg(gfix.exitCode()).arg(output);
    }
    return {};
}

void TestBlockKill::killedApplicationLeavesABlockBoundary()
{
    const int kills = qEnvironmentVariableIsSet("TOVIRA_KILL_COUNT") ? qEnvironmentVariableIntValue("TOVIRA_KILL_COUNT") : 10;
    const quint32 seed = qEnvironmentVariableIsSet("TOVIRA_KILL_SEED") ? quint32(qEnvironmentVariableIntValue("TOVIRA_KILL_SEED")) : 1;
    QRandomGenerator random(seed);
    Fb::Environment::prepare();
    const QString client = m_root.file(QStringLiteral("client"));
    copyBase(m_fixture.oldBase, client);
    const BaseFiles files {client};
    int midway = 0;      // kills that left the base between its first and its last block
    int settled = 0;     // starts that found a block in limbo and settled it
    int completions = 0;
    int rawFindings = 0; // files the validation found fault with straight after a kill
    for (int k = 0; k < kills; ++k) {
        int code = 0;
        // A run from the start takes the whole time; one that goes on from a later block less.
        QVERIFY(runHelper(client, int(random.bounded(quint32(m_fullRunMs * 4 / 5 + 1))), &code));
        // Straight after the kill the files may hold rows of the killed transaction that never
        // reached an index: the engine's validation calls that an error, though no reader ever
        // sees such a row. They are counted here; the next start sweeps them away.
        for (const QString &file : {files.mainFile(), files.textsFile(), files.indexFile()}) {
            if (!validate(file).isEmpty()) {
                ++rawFindings;
            }
        }
        TDM dm;
        pointAt(dm, client);
        QString recovered;
        try {
            recovered = Update::recoverInterruptedBlock(dm);
        } catch (const std::exception &e) {
            QFAIL(qPrintable(QStringLiteral("kill %1 (seed %2): the next start fails: %3").arg(k).arg(seed).arg(QString::fromUtf8(e.what()))));
        }
        if (recovered.contains(QStringLiteral("committed")) || recovered.contains(QStringLiteral("rolled back"))) {
            ++settled;
        }
        for (const QString &file : {files.mainFile(), files.textsFile(), files.indexFile()}) {
            const QString problems = validate(file);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("after kill %1 (seed %2) and the next start: %3").arg(k).arg(seed).arg(problems)));
        }
        const qint64 last = storedLastBlock(client);
        QVERIFY2(m_expected.contains(last), qPrintable(QStringLiteral("kill %1: LAST_BLOCK %2").arg(k).arg(last)));
        QVERIFY2(baseDigest(client) == m_expected.value(last),
                 qPrintable(QStringLiteral("kill %1 (seed %2): the base is between blocks at %3").arg(k).arg(seed).arg(last)));
        if (last != m_expected.firstKey() && last != m_expected.lastKey()) {
            ++midway;
        }
        if (last == m_expected.lastKey()) {
            ++completions;
            copyBase(m_fixture.oldBase, client);
        }
    }
    // The last kill's state is completed by a run of its own.
    int code = -1;
    QVERIFY(runHelper(client, -1, &code));
    QCOMPARE(code, 0);
    QCOMPARE(baseDigest(client), m_expected.last());
    qInfo("kills %d (seed %u, full run %lld ms): %d midway, %d limbo settled, %d completed while killed, "
          "%d files with findings before the next start, %d validations with warnings only",
          kills, seed, m_fullRunMs, midway, settled, completions, rawFindings, m_warned);
}

QTEST_GUILESS_MAIN(TestBlockKill)
#include "tst_blockkill.moc"
