// One running copy: a second copy asks the first to come to the front and ends with exit code 0.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <demobase.h>
#include <platform/singleinstance.h>

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondObjectActivatesTheFirst();
    void secondProgramEndsAndRaisesTheFirst();
};

void TestSingleInstance::secondObjectActivatesTheFirst()
{
    // The process number keeps the key apart from those of other test runs going on at the same
    // time.
    const QString key = QStringLiteral("tovira-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(key);
    QVERIFY(first.acquire());
    // The spy is set up before the second object tries, so that no request can be missed.
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    SingleInstance second(key);
    // Failing to acquire is also what sends the request: the test makes no other call on the
    // second object.
    QVERIFY(!second.acquire());
    // Runs the event loop while waiting, which the first object needs in order to receive the
    // request in the same thread.
    QVERIFY(activated.wait(3000));
    QCOMPARE(activated.count(), 1);
}

void TestSingleInstance::secondProgramEndsAndRaisesTheFirst()
{
    TestFolder program;
    TestFolder config;
    DemoOptions options;
    options.documents = 40;
    buildDemoBase(program.baseFiles(), options, {});

    // Both copies get this same environment and the same arguments, as two starts by one user
    // would. The folders in it belong to the test, so a copy already running on the machine stays
    // out of it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
    env.insert(QStringLiteral("TMPDIR"), config.path());
    const QString exe = QStringLiteral(TOVIRA_EXECUTABLE);
    const QStringList args = {QStringLiteral("--program-folder"), program.path()};

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(exe, args);
    QVERIFY(first.waitForStarted());
    // The first copy is up once its start-up log is complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(program.file(QStringLiteral("ELLog.log"))).size() > 0
                                 && [&] {
                                        // Opened anew at each poll, so the growing log is read in
                                        // full each time.
                                        QFile log(program.file(QStringLiteral("ELLog.log")));
                                        return log.open(QIODevice::ReadOnly) && log.readAll().contains("Load time");
                                    }(),
                             30000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(exe, args);
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The second copy must end without taking the first one down.
    QCOMPARE(first.state(), QProcess::Running);

    // Asks for an orderly end first, and kills only a program that has not ended in five seconds.
    first.terminate();
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished(5000);
    }
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
