// The program's writes meet a full disk, a read-only base and a vanished temporary folder: each
// answers with a failure that says why, loses nothing written before, and works again once the
// fault is gone. Never a crash, never a success that did not happen.

#include "basecheck.h"
#include "crashwrites.h"
#include "testmount.h"

#include <support/testbase.h>
#include <support/testfolder.h>

#include <basefiles.h>
#include <core/errorlog.h>
#include <core/tempfolder.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/service.h>
#include <location/basedescription.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>
#include <viewer/documentstore.h>
#include <viewer/filebody.h>

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

namespace {

constexpr qint32 HtmlDocument = 28944;
constexpr qint32 OtherHtmlDocument = 100001;
constexpr qint32 FileDocument = 8000001;

QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files a write left half-done in the temporary folder.
QStringList leftovers(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, {QStringLiteral(".write-*")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        out << it.next();
    }
    return out;
}

} // namespace

class TestIoFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fullDiskUnderTheBase_data();
    void fullDiskUnderTheBase();
    void fullDiskUnderTheTemporaryFolder();
    void fullDiskUnderTheSettings();
    void readOnlyBase_data();
    void readOnlyBase();
    void vanishedTemporaryFolder_data();
    void vanishedTemporaryFolder();

private:
    void needMounts() const;

    TestFolder m_demo;
    TestFolder m_logs;
    std::unique_ptr<TestFolder> m_temp;
    QString m_cannotMount;
};

void TestIoFaults::initTestCase()
{
    // Before any thread starts: the namespace is the calling thread's alone.
    TestMount::enterPrivateNamespace(&m_cannotMount);
    buildTestDemoBase(m_demo.path(), 150);
}

void TestIoFaults::init()
{
    m_temp = std::make_unique<TestFolder>();
    TempFolder::setBaseForTests(m_temp->path());
    QFile::remove(m_logs.file(QStringLiteral("ELError.log")));
    ErrorLog::setFolder(m_logs.path());
}

void TestIoFaults::cleanup()
{
    ErrorLog::setFolder(QString());
}

void TestIoFaults::needMounts() const
{
    if (!m_cannotMount.isEmpty()) {
        QSKIP(qPrintable(m_cannotMount));
    }
}

void TestIoFaults::fullDiskUnderTheBase_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : CrashWrites::kinds()) {
        QTest::newRow(qPrintable(kind)) << kind;
    }
}

// The base lies on a small file system that fills up while the program writes.
void TestIoFaults::fullDiskUnderTheBase()
{
    QFETCH(QString, kind);
    needMounts();
    TestFolder holder;
    QString why;
    const std::unique_ptr<TestMount::TMount> disk = TestMount::tmpfs(holder.file(QStringLiteral("disk")), 40 << 20, &why);
    QVERIFY2(disk, qPrintable(why));
    buildTestDemoBase(disk->folder(), 150);
    // The editor's files lie beside the full disk, not on it.
    std::unique_ptr<TCrashWriteKind> writes = CrashWrites::make(kind, holder.file(QStringLiteral("written")));
    QList<TCrashWriteKind::TStep> steps;
    qint64 step = 0;
    {
        TDM dm;
        openTestBase(dm, disk->folder());
        writes->prepare(dm);
        for (; step < 20; ++step) {
            steps.append({writes->describe(step), writes->write(dm, step)});
            QVERIFY2(steps.last().Committed, qPrintable(steps.last().What));
        }

        const QString filler = TestMount::fillUp(disk->folder());
        int failed = 0;
        for (const qint64 last = step + 8000; step < last && failed < 3; ++step) {
            steps.append({writes->describe(step), writes->write(dm, step)});
            failed += steps.last().Committed ? 0 : 1;
        }
        QVERIFY2(failed > 0, "every write succeeded on a full disk");
        // The reason reaches the error log, so the failure the user is told of can be explained.
        const QByteArray log = readAll(m_logs.file(QStringLiteral("ELError.log")));
        QVERIFY2(log.contains("No space left on device"), log.right(2000).constData());

        // Room again: the same connections write again, without a restart.
        QVERIFY(QFile::remove(filler));
        steps.append({writes->describe(step), writes->write(dm, step)});
        QVERIFY2(steps.last().Committed, qPrintable(steps.last().What + QStringLiteral(" after the disk had room again")));
        ++step;
    }
    const TBaseValidation validation = BaseCheck::validate(disk->folder());
    QVERIFY2(validation.passed(), qPrintable(validation.Failures.join(QLatin1Char('\n'))));
    TDM dm;
    openTestBase(dm, disk->folder());
    writes->prepare(dm);
    const QStringList lost = writes->lost(dm, steps);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
}

// The temporary folder lies on a full file system: a page that cannot be written is an error with
// its reason, not a blank window, and nothing half-written stays behind.
void TestIoFaults::fullDiskUnderTheTemporaryFolder()
{
    needMounts();
    TestFolder holder;
    QString why;
    const std::unique_ptr<TestMount::TMount> disk = TestMount::tmpfs(holder.file(QStringLiteral("temp")), 4 << 20, &why);
    QVERIFY2(disk, qPrintable(why));
    TempFolder::setBaseForTests(disk->folder());
    TDM dm;
    openTestBase(dm, m_demo.path());
    TSettings settings(m_demo.path(), m_demo.file(QStringLiteral("settings.ini")));
    TDocumentLoader loader(dm, settings);
    TDocumentStore store(dm);
    const TLoadedDocument before = loader.load(HtmlDocument, 0, true);
    QCOMPARE(int(before.Result), int(TLoadedDocument::Outcome::Shown));
    const QByteArray shownPage = readAll(before.PageFile);

    const QString filler = TestMount::fillUp(disk->folder());
    const TLoadedDocument page = loader.load(OtherHtmlDocument, 0, true);
    QCOMPARE(int(page.Result), int(TLoadedDocument::Outcome::ReadError));
    QVERIFY2(page.Error.contains(TempFolder::path()), qPrintable(page.Error));
    const TLoadedDocument card = loader.loadCard(OtherHtmlDocument, DataLanguage::Russian);
    QCOMPARE(int(card.Result), int(TLoadedDocument::Outcome::ReadError));
    const FileBody::TWritten file = FileBody::WriteBody(store, FileDocument, settings);
    QCOMPARE(int(file.Outcome), int(FileBody::TWritten::Result::ReadError));
    QVERIFY(!file.Error.isEmpty());
    QVERIFY(!QFileInfo::exists(file.Path));
    QCOMPARE(leftovers(TempFolder::path()), QStringList());
    // What was shown before is as it was.
    QCOMPARE(readAll(before.PageFile), shownPage);

    QVERIFY(QFile::remove(filler));
    QCOMPARE(int(loader.load(OtherHtmlDocument, 0, true).Result), int(TLoadedDocument::Outcome::Shown));
    QCOMPARE(int(FileBody::WriteBody(store, FileDocument, settings).Outcome), int(FileBody::TWritten::Result::Written));
}

// The settings file lies on a full file system: the stored options stay as they were, whole, and
// the failure to save the new ones is not taken for a success.
void TestIoFaults::fullDiskUnderTheSettings()
{
    needMounts();
    TestFolder holder;
    QString why;
    const std::unique_ptr<TestMount::TMount> disk = TestMount::tmpfs(holder.file(QStringLiteral("config")), 1 << 20, &why);
    QVERIFY2(disk, qPrintable(why));
    const QString file = disk->folder() + QStringLiteral("/settings.ini");
    {
        TSettings settings(m_demo.path(), file);
        settings.LoadSettings();
        settings.FontColor = QStringLiteral("112233");
        QVERIFY(settings.SaveSettings());
    }
    const QByteArray stored = readAll(file);
    const QString filler = TestMount::fillUp(disk->folder());
    {
        TSettings settings(m_demo.path(), file);
        settings.LoadSettings();
        settings.FontColor = QStringLiteral("445566");
        settings.LastUpdateDir = QString(200000, QLatin1Char('x'));
        QVERIFY2(!settings.SaveSettings(), "the options were saved on a full disk");
    }
    QCOMPARE(readAll(file), stored);
    const QByteArray log = readAll(m_logs.file(QStringLiteral("ELError.log")));
    QVERIFY2(log.contains(QFile::encodeName(file)), log.constData());
    // Room again: the options are saved.
    QVERIFY(QFile::remove(filler));
    TSettings settings(m_demo.path(), file);
    settings.LoadSettings();
    QVERIFY(settings.SaveSettings());
}

void TestIoFaults::readOnlyBase_data()
{
    QTest::addColumn<bool>("programFolderToo");
    QTest::addColumn<bool>("markedReadOnly");
    // A base on a CD: the program folder itself cannot be written.
    QTest::newRow("program folder on read-only media") << true << true;
    // The description points at a base on read-only media; the program folder is local.
    QTest::newRow("base elsewhere on read-only media") << false << true;
    // Files that are read-write by their header but lie where nothing can be written.
    QTest::newRow("read-write base on read-only media") << true << false;
    QTest::newRow("read-write base elsewhere on read-only media") << false << false;
}

void TestIoFaults::readOnlyBase()
{
    QFETCH(bool, programFolderToo);
    QFETCH(bool, markedReadOnly);
    needMounts();
    TestFolder source;
    TestFolder program;
    buildTestDemoBase(source.path(), 150);
    const BaseFiles files {source.path()};
    if (!programFolderToo) {
        // The personal folders stay in the writable program folder.
        QVERIFY(QDir().mkpath(program.file(QStringLiteral("Data"))));
        QVERIFY(QFile::rename(source.file(QStringLiteral("Data/user.dat")), program.file(QStringLiteral("Data/user.dat"))));
    }
    if (markedReadOnly) {
        QDirIterator it(source.path(), {QStringLiteral("*.dat")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            Fb::Service::setAccessMode(it.next(), {}, Fb::Service::AccessMode::ReadOnly);
        }
    }
    QString why;
    TestFolder holder;
    const std::unique_ptr<TestMount::TMount> media = TestMount::readOnlyView(source.path(), holder.file(QStringLiteral("media")), &why);
    QVERIFY2(media, qPrintable(why));

    if (programFolderToo) {
        // The command-line tool reads such a base, or says which file it cannot open and why.
        QProcess cli;
        cli.start(QStringLiteral(TOVIRA_CLI), {QStringLiteral("--program-folder"), media->folder(), QStringLiteral("info")});
        QVERIFY(cli.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
        QCOMPARE(cli.exitCode(), markedReadOnly ? 0 : 1);
        QVERIFY2(markedReadOnly || (err.contains(media->folder()) && err.contains(QLatin1String("read-write"))), qPrintable(err));
    }
    TDM dm;
    dm.setProgramFolder(programFolderToo ? media->folder() : program.path());
    dm.setDriveKind(Platform::driveKindOf(dm.programFolder()));
    QCOMPARE(dm.driveKind(), programFolderToo ? DriveKind::CD : DriveKind::Local);
    const QString at = QLatin1Char('#') + media->folder() + QLatin1Char('/');
    dm.setBaseLocations(at + QStringLiteral("tv_main.dat"), at + QStringLiteral("tv_second.dat"), at + QStringLiteral("tv_index.dat"));
    dm.setBaseId(QStringLiteral("TOVIRA-DEMO"));
    if (!markedReadOnly) {
        // The engine cannot open such a file at all: the error names it and says why.
        try {
            dm.OpenDatabases();
            QFAIL("a read-write base opened from read-only media");
        } catch (const Fb::Error &error) {
            QVERIFY2(error.message().contains(media->folder()) && error.message().contains(QLatin1String("read-write")),
                     qPrintable(error.message()));
        }
        return;
    }
    dm.OpenDatabases();
    QVERIFY(dm.ReadBaseInfo().DocumentCount > 0);
    TDocumentOps ops(dm);
    QVERIFY2(!ops.RecordView(HtmlDocument, QDate(2026, 3, 1)), "a view was recorded in a read-only base");
    QVERIFY2(!ops.LinkDocument(2, HtmlDocument, SectionKind::Catalog), "a document was put into a section of a read-only base");
    if (programFolderToo) {
        QVERIFY(!ops.LinkDocument(2, HtmlDocument, SectionKind::PersonalFolders));
    } else {
        // The base being read-only does not stop the personal folders beside the program.
        QVERIFY(ops.LinkDocument(2, HtmlDocument, SectionKind::PersonalFolders));
        const QByteArray log = readAll(m_logs.file(QStringLiteral("ELError.log")));
        QVERIFY2(log.contains("read-only"), log.constData());
    }
}

void TestIoFaults::vanishedTemporaryFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("the folder removed") << QStringLiteral("folder") << true;
    QTest::newRow("the system's temporary folder removed") << QStringLiteral("parent") << false;
    QTest::newRow("a link planted where it was") << QStringLiteral("link") << false;
}

// The private temporary folder disappears under a running program (a cleaner of old files, the
// user): it is made again where it can be, and where it cannot, a page is an error that says so.
void TestIoFaults::vanishedTemporaryFolder()
{
    QFETCH(QString, how);
    QFETCH(bool, comesBack);
    TestFolder base;
    const QString parent = base.file(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(parent));
    TempFolder::setBaseForTests(parent);
    TDM dm;
    openTestBase(dm, m_demo.path());
    TSettings settings(m_demo.path(), m_demo.file(QStringLiteral("settings.ini")));
    TDocumentLoader loader(dm, settings);
    TDocumentStore store(dm);
    const TLoadedDocument before = loader.load(HtmlDocument, 0, true);
    QCOMPARE(int(before.Result), int(TLoadedDocument::Outcome::Shown));
    const QString folder = TempFolder::path();

    TestFolder elsewhere;
    QVERIFY(TempFolder::DeleteFolderTree(how == QLatin1String("parent") ? parent : folder));
    if (how == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere.path(), folder));
    }

    const TLoadedDocument page = loader.load(OtherHtmlDocument, 0, true);
    const TLoadedDocument again = loader.load(HtmlDocument, 0, true);
    const FileBody::TWritten file = FileBody::WriteBody(store, FileDocument, settings);
    const TLoadedDocument card = loader.loadCard(OtherHtmlDocument, DataLanguage::Russian);
    if (comesBack) {
        QCOMPARE(int(page.Result), int(TLoadedDocument::Outcome::Shown));
        QCOMPARE(int(again.Result), int(TLoadedDocument::Outcome::Shown));
        QCOMPARE(int(file.Outcome), int(FileBody::TWritten::Result::Written));
        QCOMPARE(int(card.Result), int(TLoadedDocument::Outcome::Shown));
        QVERIFY(QFileInfo::exists(page.PageFile));
        QVERIFY(QFileInfo::exists(again.PageFile));
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
        return;
    }
    for (const TLoadedDocument &failed : {page, again, card}) {
        QCOMPARE(int(failed.Result), int(TLoadedDocument::Outcome::ReadError));
        QVERIFY2(failed.Error.contains(folder), qPrintable(failed.Error));
    }
    QCOMPARE(int(file.Outcome), int(FileBody::TWritten::Result::ReadError));
    QVERIFY2(file.Error.contains(folder), qPrintable(file.Error));
    // Nothing went through the planted link.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TestIoFaults)
#include "tst_iofaults.moc"
