// Pages are drawn without OpenGL unless "--gpu" asks for it: the program then loads no OpenGL
// driver, which under a software rasteriser is tens of megabytes of its memory.

#include <support/testfolder.h>
#include <support/xserver.h>

#include <demobase.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// The driver an OpenGL context brings into a process: a vendor library of the dispatcher (Mesa's
// or another's) and Mesa's drivers. The dispatcher itself is linked in either way, and small.
bool mapsOpenGl(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = maps.readAll();
    return text.contains("libGLX_") || text.contains("libEGL_") || text.contains("_dri.so");
}

// Whether the web engine has started a process for a page: the page's view exists by then.
bool hasPageProcess(qint64 pid)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        entry.toLongLong(&number);
        if (!number) {
            continue;
        }
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold spaces, the parent follows the ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest.at(1).toLongLong() == pid && cmdline.readAll().contains("QtWebEngineProcess")) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestPageRendering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openGlOnlyWhenAskedFor_data();
    void openGlOnlyWhenAskedFor();
};

void TestPageRendering::openGlOnlyWhenAskedFor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("openGl");
    QTest::newRow("default") << QStringList() << false;
    QTest::newRow("--gpu") << QStringList {QStringLiteral("--gpu")} << true;
}

void TestPageRendering::openGlOnlyWhenAskedFor()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, openGl);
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
    QProcessEnvironment env = server.programEnvironment(config.path());
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    env.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    QProcess tovira;
    tovira.setProcessEnvironment(env);
    tovira.start(QStringLiteral(TOVIRA_EXECUTABLE), QStringList {QStringLiteral("--program-folder"), program.path()} + arguments);
    QVERIFY(tovira.waitForStarted());
    const qint64 pid = tovira.processId();
    // The first activation shows the express panel: a page, so the engine is up.
    QTRY_VERIFY_WITH_TIMEOUT(hasPageProcess(pid), 60000);
    if (openGl) {
        QTRY_VERIFY_WITH_TIMEOUT(mapsOpenGl(pid), 20000);
    } else {
        QTest::qWait(2000); // the engine's start-up is over by then
        QVERIFY(!mapsOpenGl(pid));
    }
    tovira.terminate();
    if (!tovira.waitForFinished(15000)) {
        tovira.kill();
        tovira.waitForFinished(5000);
    }
}

QTEST_GUILESS_MAIN(TestPageRendering)
#include "tst_pagerendering.moc"
