// Programs we start, with a base open: they receive standard input, output and error only, never
// the database engine's files.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <platform/shell.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <future>

namespace {

// The descriptors a process holds, by number, with what each leads to.
QMap<int, QString> descriptorsOf(qint64 pid)
{
    QMap<int, QString> found;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        found.insert(name.toInt(), QFileInfo(folder + QLatin1Char('/') + name).symLinkTarget());
    }
    return found;
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

void writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

class TestLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startedProgramHoldsNoBaseFile_data();
    void startedProgramHoldsNoBaseFile();

private:
    TestFolder m_temp;
    TestFolder m_base;
    TestFolder m_tools;
    std::unique_ptr<TDM> m_dm;
};

// A base open in this process, and in PATH the desktop's opener and query, which tell where they
// run and become a sleep that holds whatever passed through the exec.
void TestLaunch::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_base.path(), 40);
    const QMap<int, QString> own = descriptorsOf(QCoreApplication::applicationPid());
    QVERIFY2(std::any_of(own.cbegin(), own.cend(), [](const QString &target) { return target.endsWith(QLatin1String(".dat")); }),
             "the base's files should be open here");

    const QByteArray tellPid = "#!/bin/sh\necho $$ > \"$TOVIRA_TEST_OUT.part\"\nmv \"$TOVIRA_TEST_OUT.part\" \"$TOVIRA_TEST_OUT\"\n";
    writeScript(m_tools.file(QStringLiteral("xdg-open")), tellPid + "exec sleep 60\n");
    writeScript(m_tools.file(QStringLiteral("xdg-mime")), tellPid + "echo tovira-test.desktop\nexec sleep 2\n");
    qputenv("PATH", QFile::encodeName(m_tools.path()) + ':' + qgetenv("PATH"));
}

void TestLaunch::startedProgramHoldsNoBaseFile_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("a file document opened in its program") << true;
    QTest::newRow("the desktop asked for a file's program") << false;
}

void TestLaunch::startedProgramHoldsNoBaseFile()
{
    QFETCH(bool, open);
    const QString out = m_tools.file(QStringLiteral("started.pid"));
    QFile::remove(out);
    qputenv("TOVIRA_TEST_OUT", QFile::encodeName(out));
    const QString name = QStringLiteral("5000001.pdf");
    QVERIFY(TempFolder::WriteTempTextFile("%PDF-1.4", name, true));
    const QString document = TempFolder::filePath(name);

    // The query waits for its answer: it runs aside while the started program is looked at.
    std::future<bool> started = std::async(std::launch::async, [open, document] {
        return open ? Platform::openInShell(QUrl::fromLocalFile(document).toString(), TempFolder::path())
                    : Platform::hasAssociatedProgram(document);
    });
    // The opener returns once the program is on its way; the query only after it ended.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out) || (!open && started.wait_for(std::chrono::seconds(0)) == std::future_status::ready),
                             10000);
    QVERIFY(QFile::exists(out));
    const qint64 pid = readAll(out).toLongLong();
    QVERIFY(pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith(QLatin1String("/sleep")), 10000);
    const QMap<int, QString> held = descriptorsOf(pid);
    if (open) {
        ::kill(pid_t(pid), SIGKILL);
    }
    QVERIFY(started.get());

    QStringList beyondStandard;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (it.key() > 2) {
            beyondStandard << QStringLiteral("%1 -> %2").arg(it.key()).arg(it.value());
        }
    }
    QVERIFY2(beyondStandard.filter(QLatin1String(".dat")).isEmpty(), qPrintable(beyondStandard.join(QLatin1String(", "))));
    QVERIFY2(beyondStandard.isEmpty(), qPrintable(beyondStandard.join(QLatin1String(", "))));
}

QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
