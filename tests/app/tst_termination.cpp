// SIGTERM ends the program in order whenever it comes: while a start-up message about a base that
// cannot be opened waits for an answer, and in the main window's loop.

#include <support/testfolder.h>

#include <demobase.h>

#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

bool fileContains(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
}

} // namespace

class TestTermination : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsOnSigterm_data();
    void endsOnSigterm();
};

void TestTermination::endsOnSigterm_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the base cannot be opened, a message waits") << true << 1;
    QTest::newRow("the main window is up") << false << 0;
}

void TestTermination::endsOnSigterm()
{
    QFETCH(bool, damaged);
    QFETCH(int, exitCode);
    TestFolder program;
    TestFolder config;
    DemoOptions options;
    options.documents = 40;
    buildDemoBase(program.baseFiles(), options, {});
    if (damaged) {
        // No header: the engine refuses the file, and with one description the start-up says so
        // in a message box and waits.
        QFile main(program.file(QStringLiteral("tv_main.dat")));
        QVERIFY(main.open(QIODevice::ReadWrite));
        main.write(QByteArray(16384, '\0'));
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
    env.insert(QStringLiteral("TMPDIR"), config.path());
    QProcess tovira;
    tovira.setProcessEnvironment(env);
    tovira.start(QStringLiteral(TOVIRA_EXECUTABLE), {QStringLiteral("--program-folder"), program.path()});
    QVERIFY(tovira.waitForStarted());
    const QString maps = QStringLiteral("/proc/%1/maps").arg(tovira.processId());
    if (damaged) {
        // The engine is loaded by the first attach, and its handlers with it; the refusal follows
        // within moments.
        QTRY_VERIFY_WITH_TIMEOUT(fileContains(maps, "libEngine"), 30000);
        QTest::qWait(2000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(fileContains(program.file(QStringLiteral("ELLog.log")), "Load time"), 30000);
    }
    QCOMPARE(tovira.state(), QProcess::Running);

    tovira.terminate();
    const bool ended = tovira.waitForFinished(10000);
    if (!ended) {
        tovira.kill();
        tovira.waitForFinished(5000);
    }
    QVERIFY2(ended, "the program went on after SIGTERM");
    QCOMPARE(tovira.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tovira.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(TestTermination)
#include "tst_termination.moc"
