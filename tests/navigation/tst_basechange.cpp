// Changing the base while the program runs: a base that fails to open leaves the old one open.

#include <support/answeringprompts.h>
#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <demobase.h>
#include <edgebase.h>
#include <location/basedescription.h>
#include <location/baseselection.h>
#include <navigation/basechange.h>
#include <settings/settings.h>

#include <QtTest>

class TestBaseChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void failedChangeKeepsTheOldBase();
    void stoppedBuildIsSaidSoOnChange();
    void changeToAnotherBase();

private:
    TestFolder m_temp;
    TestFolder m_program;
    TestFolder m_other;
    // Folder of the description files inside m_program. It is set in initTestCase(), and the tests
    // build the paths they open and compare from it.
    QString m_inf;
};

void TestBaseChange::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    buildTestDemoBase(m_program.path(), 60);
    EdgeBase::build(m_other.baseFiles());
    m_inf = m_program.path() + QStringLiteral("/Inf");
    TXMLBASEINFOType broken;
    broken.identification.id = QStringLiteral("BROKEN");
    broken.identification.level = 2;
    broken.description.name = QStringLiteral("Зламана база");
    // The word "nowhere" is looked for in the reported problem, so it has to stay in these paths.
    broken.location.main = QStringLiteral("nowhere/tv_main.dat");
    broken.location.second = QStringLiteral("nowhere/tv_second.dat");
    broken.location.index = QStringLiteral("nowhere/tv_index.dat");
    QVERIFY(broken.write(m_inf + QStringLiteral("/broken.xml")));
    TXMLBASEINFOType other;
    other.identification.id = QStringLiteral("OTHER");
    other.identification.level = 3;
    other.description.name = QStringLiteral("Інша база");
    // The leading # belongs to the description, not to the path: changeToAnotherBase() expects
    // dm.mainFile() to equal the path without it.
    other.location.main = QLatin1Char('#') + m_other.baseFiles().mainFile();
    other.location.second = QLatin1Char('#') + m_other.baseFiles().textsFile();
    other.location.index = QLatin1Char('#') + m_other.baseFiles().indexFile();
    QVERIFY(other.write(m_inf + QStringLiteral("/other.xml")));
}

void TestBaseChange::failedChangeKeepsTheOldBase()
{
    TSettings settings(m_program.path(), m_program.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    settings.DontShowSelectFolder = true;
    TDM dm;
    dm.setProgramFolder(m_program.path());
    AnsweringPrompts prompts;
    TBaseSelection selection(settings, dm, prompts, m_program.path(), DriveKind::Local);
    const QString demo = m_inf + QStringLiteral("/tovira-demo.xml");
    QCOMPARE(selection.OpenBaseDescription(demo), TBaseSelection::OpenResult::Ready);
    dm.OpenDatabases();
    // Stored by hand, so that the comparison after the failed change has a known value to hold on
    // to.
    settings.ActiveDataBase = demo;
    const QString mainBefore = dm.mainFile();

    TBaseChange change(dm, settings, selection, m_inf);
    QStringList problems;
    change.reportFailure = [&](const QString &problem) { problems << problem; };
    // Picks the broken base, then cancels the choice offered again.
    prompts.bases = {QStringLiteral("broken.xml"), QString()};
    QCOMPARE(change.changeBase(), TBaseChange::Result::Unchanged);
    QCOMPARE(prompts.baseQuestions, 2);
    // Only the failed opening is reported. Cancelling the second question adds nothing, so two
    // questions give one problem.
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().contains(QLatin1String("nowhere")));
    // The old base is open and answers; it is still the current and the stored one.
    QVERIFY(dm.isOpen());
    QCOMPARE(dm.mainFile(), mainBefore);
    QCOMPARE(dm.baseId(), QStringLiteral("TOVIRA-DEMO"));
    QCOMPARE(selection.current().identification.id, QStringLiteral("TOVIRA-DEMO"));
    QCOMPARE(settings.ActiveDataBase, demo);
    {
        // The open state alone would not show that the connection still works, so rows are read
        // through it.
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select count(*) from ARTICLES"));
        QVERIFY(q.executeFirst());
        QVERIFY(q.integer(0) > 0);
    }
}

// The user learns in the interface's words why the chosen base is not opened.
void TestBaseChange::stoppedBuildIsSaidSoOnChange()
{
    TSettings settings(m_program.path(), m_program.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    settings.DontShowSelectFolder = true;
    TDM dm;
    dm.setProgramFolder(m_program.path());
    AnsweringPrompts prompts;
    TBaseSelection selection(settings, dm, prompts, m_program.path(), DriveKind::Local);
    const QString demo = m_inf + QStringLiteral("/tovira-demo.xml");
    QCOMPARE(selection.OpenBaseDescription(demo), TBaseSelection::OpenResult::Ready);
    dm.OpenDatabases();
    settings.ActiveDataBase = demo;
    const QString marker = m_other.baseFiles().stateFile();
    {
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("state=building\n");
    }
    const auto removeMarker = qScopeGuard([&marker] { QFile::remove(marker); });

    TBaseChange change(dm, settings, selection, m_inf);
    QStringList problems;
    change.reportFailure = [&](const QString &problem) { problems << problem; };
    prompts.bases = {QStringLiteral("other.xml"), QString()};
    QCOMPARE(change.changeBase(), TBaseChange::Result::Unchanged);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains(QStringLiteral("База не достроена: её построение было прервано (%1).")
                                           .arg(m_other.baseFiles().mainFile())),
             qPrintable(problems.first()));
    QVERIFY(dm.isOpen());
    QCOMPARE(dm.baseId(), QStringLiteral("TOVIRA-DEMO"));
}

void TestBaseChange::changeToAnotherBase()
{
    // A settings file of its own, since m_program is shared with the other test and a base stored
    // there could carry over.
    TSettings settings(m_program.path(), m_program.file(QStringLiteral("s2.ini")));
    settings.LoadSettings();
    settings.DontShowSelectFolder = true;
    TDM dm;
    dm.setProgramFolder(m_program.path());
    AnsweringPrompts prompts;
    TBaseSelection selection(settings, dm, prompts, m_program.path(), DriveKind::Local);
    QCOMPARE(selection.OpenBaseDescription(m_inf + QStringLiteral("/tovira-demo.xml")), TBaseSelection::OpenResult::Ready);
    dm.OpenDatabases();
    TBaseChange change(dm, settings, selection, m_inf);
    // One answer is enough: a base that opens ends the choice.
    prompts.bases = {QStringLiteral("other.xml")};
    QCOMPARE(change.changeBase(), TBaseChange::Result::Changed);
    QCOMPARE(dm.mainFile(), m_other.baseFiles().mainFile());
    QCOMPARE(dm.baseId(), QStringLiteral("OTHER"));
    // This test does not set ActiveDataBase itself, so the new path has to come from the change.
    QCOMPARE(settings.ActiveDataBase, m_inf + QStringLiteral("/other.xml"));
    QVERIFY(dm.isOpen());
}

QTEST_MAIN(TestBaseChange)
#include "tst_basechange.moc"
