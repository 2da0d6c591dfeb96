// The program started on a base whose main database is damaged says so and keeps the error in its
// log, instead of showing a catalog that only looks empty.

#include <support/damagedbase.h>
#include <support/testfolder.h>

#include <demobase.h>

#include <QFile>
#include <QProcess>
#include <QtTest>

Q_DECLARE_METATYPE(FileDamage)

namespace {

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDamagedBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startUpSaysTheBaseIsDamaged_data();
    void startUpSaysTheBaseIsDamaged();
    void startUpSaysATreeIsDamaged();

private:
    // Starts the program on the folder and checks it refuses the base as damaged, then ends it.
    void expectRefusal(const TestFolder &program);

    TestFolder m_base;
};

void TestDamagedBase::initTestCase()
{
    DemoOptions options;
    options.documents = 40;
    buildDemoBase(m_base.baseFiles(), options, {});
}

void TestDamagedBase::startUpSaysTheBaseIsDamaged_data()
{
    QTest::addColumn<FileDamage>("damage");
    // Before, the last two opened with an empty catalog and no word of the damage.
    for (const FileDamage &damage : fileDamages()) {
        if (damage.keptPercent >= 50 && !damage.zeroedTail && damage.extraBytes == 0) {
            QTest::newRow(damage.name) << damage;
        }
    }
}

void TestDamagedBase::startUpSaysTheBaseIsDamaged()
{
    QFETCH(FileDamage, damage);
    TestFolder program;
    QVERIFY(copyProgramFolder(m_base.path(), program.path()));
    QVERIFY(damageFile(program.baseFiles().mainFile(), damage));
    expectRefusal(program);
}

// The base opens and reads its information; the catalog tree alone cannot be read. Before, the
// catalog showed empty.
void TestDamagedBase::startUpSaysATreeIsDamaged()
{
    TestFolder program;
    QVERIFY(copyProgramFolder(m_base.path(), program.path()));
    QVERIFY(zeroTablePages(program.baseFiles().mainFile(), QStringLiteral("KATALOG")));
    expectRefusal(program);
}

void TestDamagedBase::expectRefusal(const TestFolder &program)
{
    TestFolder config;
    const QString main = program.baseFiles().mainFile();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
    env.insert(QStringLiteral("TMPDIR"), config.path());
    QProcess tovira;
    tovira.setProcessEnvironment(env);
    tovira.start(QStringLiteral(TOVIRA_EXECUTABLE), {QStringLiteral("--program-folder"), program.path()});
    QVERIFY(tovira.waitForStarted());
    auto stop = qScopeGuard([&tovira] {
        tovira.kill();
        tovira.waitForFinished(5000);
    });
    const QString errors = program.file(QStringLiteral("ELError.log"));
    const QString startLog = program.file(QStringLiteral("ELLog.log"));
    // Either the refusal is logged, or the start-up goes on to its last step before the main window.
    const QByteArray lastStep = "Open DataBase";
    QTRY_VERIFY_WITH_TIMEOUT(fileText(errors).contains("the base is damaged") || fileText(startLog).contains(lastStep), 30000);
    const QByteArray logged = fileText(errors);
    QVERIFY2(logged.contains("the base is damaged: " + main.toUtf8() + " cannot be read whole"), logged.constData());
    // The message waits for an answer; the main window never came.
    QCOMPARE(tovira.state(), QProcess::Running);
    QVERIFY(!fileText(startLog).contains(lastStep));

    tovira.terminate();
    QVERIFY2(tovira.waitForFinished(10000), "the program went on after SIGTERM");
    stop.dismiss();
    QCOMPARE(tovira.exitCode(), 1);
}

QTEST_GUILESS_MAIN(TestDamagedBase)
#include "tst_damagedbase.moc"
