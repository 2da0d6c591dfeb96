// The program ends in order when its X server goes away: the databases detached and its temporary
// files removed, within seconds.

#include <support/testfolder.h>
#include <support/xserver.h>

#include <demobase.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <unistd.h>

namespace {

// A file that is missing or cannot be read counts as not containing the text, so a log can be
// polled before the program creates it.
bool fileContains(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
}

} // namespace

class TestDisplayLoss : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsWhenTheServerGoes();
};

void TestDisplayLoss::endsWhenTheServerGoes()
{
    if (!TestXServer::available()) {
        QSKIP("Xvfb is not installed");
    }
    TestFolder program;
    TestFolder config;
    DemoOptions options;
    options.documents = 40;
    buildDemoBase(program.baseFiles(), options, {});

    TestXServer server;
    QVERIFY(server.start());
    const QProcessEnvironment env = server.programEnvironment(config.path());
    QProcess tovira;
    tovira.setProcessEnvironment(env);
    tovira.start(QStringLiteral(TOVIRA_EXECUTABLE), {QStringLiteral("--program-folder"), program.path()});
    QVERIFY(tovira.waitForStarted());
    // Once this is logged the start-up has written its temporary files, so the server is not taken
    // away too early.
    QTRY_VERIFY_WITH_TIMEOUT(fileContains(program.file(QStringLiteral("ELLog.log")), "Load time"), 60000);
    // For user id 1000 the folder is "MorvelTV-1000".
    const QString emblem = QStringLiteral("%1/MorvelTV-%2/gerb.gif").arg(config.path()).arg(getuid());
    // Checked before the server goes; otherwise its absence at the end would prove nothing.
    QVERIFY(QFile::exists(emblem));

    server.kill();
    const bool ended = tovira.waitForFinished(10000);
    // A program that hangs is killed before the check below, which would return and leave it
    // running.
    if (!ended) {
        tovira.kill();
        tovira.waitForFinished(5000);
    }
    QVERIFY2(ended, "the program went on without its display");
    // The program must end by itself with code 1, not be ended by a signal.
    QCOMPARE(tovira.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tovira.exitCode(), 1);
    // The shutdown ran: its cleaning removed what the start-up wrote.
    QVERIFY(!QFile::exists(emblem));
}

QTEST_GUILESS_MAIN(TestDisplayLoss)
#include "tst_displayloss.moc"
