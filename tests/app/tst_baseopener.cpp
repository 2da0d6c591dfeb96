// Choosing and opening the base at start-up: a failure offers the choice again, a single base
// that fails ends the attempt instead of looping, and the stored choice follows what opened.

#include <support/testfolder.h>

#include <app/baseopener.h>
#include <app/tempfolder.h>
#include <data/tdm.h>
#include <demobase.h>
#include <edgebase.h>
#include <location/basedescription.h>
#include <settings/settings.h>

#include <QDir>
#include <QFile>
#include <QtTest>

class TestBaseOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void storedBaseOpens();
    void singleFailingBaseEndsWithoutLooping();
    void failureOffersTheChoiceAgain();
    void cancelledChoice();
    void noDescriptions();
    void missingUserDatabaseStopsTheProgram();

private:
    // A program folder with the edge base and a second description naming a base elsewhere.
    void writeSecondDescription(const TestFolder &folder, const QString &id, const QString &mainPath);

    TestFolder m_temp;
    TestFolder m_program;
    TestFolder m_other;
};

void TestBaseOpener::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_program.baseFiles());
    EdgeBase::build(m_other.baseFiles());
}

void TestBaseOpener::writeSecondDescription(const TestFolder &folder, const QString &id, const QString &mainPath)
{
    TXMLBASEINFOType d;
    d.identification.id = id;
    d.identification.level = 2;
    d.description.name = QStringLiteral("База ") + id;
    const QString dir = QFileInfo(mainPath).absolutePath();
    d.location.main = QLatin1Char('#') + mainPath;
    d.location.second = QLatin1Char('#') + dir + QStringLiteral("/tv_second.dat");
    d.location.index = QLatin1Char('#') + dir + QStringLiteral("/tv_index.dat");
    QVERIFY(d.write(folder.path() + QStringLiteral("/Inf/") + id + QStringLiteral(".xml")));
}

void TestBaseOpener::storedBaseOpens()
{
    TSettings settings(m_program.path(), m_program.file(QStringLiteral("settings.ini")));
    settings.LoadSettings();
    TDM dm;
    dm.setProgramFolder(m_program.path());
    BaseOpener opener(dm, settings, m_program.path() + QStringLiteral("/Inf"), false);
    int asked = 0;
    opener.chooser = [&](const QStringList &, const QString &) {
        ++asked;
        return QString();
    };
    QCOMPARE(opener.open(), BaseOpener::Outcome::Opened);
    QCOMPARE(asked, 0); // a single description needs no choice
    QCOMPARE(settings.ActiveDataBase, QStringLiteral("edge.xml"));
    QCOMPARE(opener.baseName(), QStringLiteral("Крайові випадки"));
    QVERIFY(dm.isOpen());
}

void TestBaseOpener::singleFailingBaseEndsWithoutLooping()
{
    TestFolder broken;
    EdgeBase::build(broken.baseFiles());
    QVERIFY(QFile::remove(broken.baseFiles().mainFile()));
    TSettings settings(broken.path(), broken.file(QStringLiteral("settings.ini")));
    settings.LoadSettings();
    settings.ActiveDataBase = QStringLiteral("edge.xml");
    TDM dm;
    dm.setProgramFolder(broken.path());
    BaseOpener opener(dm, settings, broken.path() + QStringLiteral("/Inf"), false);
    int asked = 0;
    opener.chooser = [&](const QStringList &descriptions, const QString &) {
        ++asked;
        return descriptions.first();
    };
    QCOMPARE(opener.open(), BaseOpener::Outcome::Failed);
    QCOMPARE(asked, 0);
    QVERIFY(settings.ActiveDataBase.isEmpty());
    QVERIFY(opener.error().contains(QLatin1String("tv_main.dat")));
}

void TestBaseOpener::failureOffersTheChoiceAgain()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    writeSecondDescription(folder, QStringLiteral("missing"), folder.path() + QStringLiteral("/nowhere/tv_main.dat"));
    writeSecondDescription(folder, QStringLiteral("other"), m_other.baseFiles().mainFile());
    TSettings settings(folder.path(), folder.file(QStringLiteral("settings.ini")));
    settings.LoadSettings();
    settings.ActiveDataBase = QStringLiteral("missing.xml");
    TDM dm;
    dm.setProgramFolder(folder.path());
    BaseOpener opener(dm, settings, folder.path() + QStringLiteral("/Inf"), false);
    QStringList problems;
    opener.chooser = [&](const QStringList &descriptions, const QString &problem) {
        problems << problem;
        for (const QString &d : descriptions) {
            if (d.endsWith(QLatin1String("other.xml"))) {
                return d;
            }
        }
        return QString();
    };
    QCOMPARE(opener.open(), BaseOpener::Outcome::Opened);
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().contains(QLatin1String("nowhere")));
    QCOMPARE(settings.ActiveDataBase, QStringLiteral("other.xml"));
    QCOMPARE(dm.mainFile(), m_other.baseFiles().mainFile());
}

void TestBaseOpener::cancelledChoice()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    writeSecondDescription(folder, QStringLiteral("other"), m_other.baseFiles().mainFile());
    TSettings settings(folder.path(), folder.file(QStringLiteral("settings.ini")));
    settings.LoadSettings();
    TDM dm;
    dm.setProgramFolder(folder.path());
    BaseOpener opener(dm, settings, folder.path() + QStringLiteral("/Inf"), false);
    opener.chooser = [](const QStringList &, const QString &) { return QString(); };
    QCOMPARE(opener.open(), BaseOpener::Outcome::Cancelled);
    QVERIFY(!dm.isOpen());
}

void TestBaseOpener::noDescriptions()
{
    TestFolder empty;
    QDir().mkpath(empty.path() + QStringLiteral("/Inf"));
    QFile junk(empty.path() + QStringLiteral("/Inf/broken.xml"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("<BASEINFO><IDENTIFICATION>");
    junk.close();
    TSettings settings(empty.path(), empty.file(QStringLiteral("settings.ini")));
    settings.LoadSettings();
    TDM dm;
    BaseOpener opener(dm, settings, empty.path() + QStringLiteral("/Inf"), false);
    QCOMPARE(opener.open(), BaseOpener::Outcome::Failed);
}

void TestBaseOpener::missingUserDatabaseStopsTheProgram()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    QVERIFY(QFile::remove(folder.baseFiles().userFile()));
    TSettings settings(folder.path(), folder.file(QStringLiteral("settings.ini")));
    settings.LoadSettings();
    TDM dm;
    dm.setProgramFolder(folder.path());
    dm.setDriveKind(DriveKind::Local);
    BaseOpener opener(dm, settings, folder.path() + QStringLiteral("/Inf"), false);
    QVERIFY_THROWS_EXCEPTION(UserDatabaseError, opener.open());
}

QTEST_GUILESS_MAIN(TestBaseOpener)
#include "tst_baseopener.moc"
