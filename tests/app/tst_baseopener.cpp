// Choosing and opening the base at start-up: a failure offers the choice again, a single base
// that fails ends the attempt instead of looping, and the stored choice follows what opened.

#include <support/answeringprompts.h>
#include <support/damagedbase.h>
#include <support/testfolder.h>

#include <app/baseopener.h>
#include <core/errorlog.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <edgebase.h>
#include <location/basedescription.h>
#include <location/baseselection.h>
#include <settings/settings.h>

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// A program folder's description naming a base elsewhere.
void writeDescription(const QString &inf, const QString &id, int level, const QString &mainPath)
{
    TXMLBASEINFOType d;
    d.identification.id = id;
    d.identification.level = level;
    d.description.name = QStringLiteral("База ") + id;
    // An absolute path makes a movable base ("#"); a relative one lies below the program folder.
    const QString mark = QDir::isAbsolutePath(mainPath) ? QStringLiteral("#") : QString();
    // Keeps the final slash: "nowhere/tv_main.dat" gives "nowhere/", and the second file becomes
    // "nowhere/tv_second.dat". A bare file name gives an empty folder, as lastIndexOf() returns
    // -1.
    const QString dir = mainPath.left(mainPath.lastIndexOf(QLatin1Char('/')) + 1);
    d.location.main = mark + mainPath;
    d.location.second = mark + dir + QStringLiteral("tv_second.dat");
    d.location.index = mark + dir + QStringLiteral("tv_index.dat");
    // A failed write marks the test as failed but returns only from this helper; the caller goes
    // on.
    QVERIFY(d.write(inf + QLatin1Char('/') + id + QStringLiteral(".xml")));
}

// Everything one start needs, pointed at a program folder.
struct Start
{
    // The settings file lies in the program folder itself, so a test with a fresh folder starts
    // without a stored choice.
    explicit Start(const TestFolder &folder)
        : settings(folder.path(), folder.file(QStringLiteral("settings.ini")))
        , selection(settings, dm, prompts, folder.path(), DriveKind::Local)
        , opener(dm, settings, selection, folder.path() + QStringLiteral("/Inf"))
    {
        settings.LoadSettings();
        dm.setProgramFolder(folder.path());
        // The folder of a movable base is confirmed silently in these tests.
        settings.DontShowSelectFolder = true;
        // Failures the opener reports are collected here instead of shown, so that a test can
        // count them.
        opener.reportFailure = [this](const QString &problem) { problems << problem; };
    }

    // Answers the choice of a base by the file name ending, or cancels with an empty answer.
    void answer(const QStringList &choices) { prompts.bases = choices; }

    // The order of these members matters: selection is constructed from settings, dm and prompts,
    // and opener from selection, so each must be declared after what it uses.
    TSettings settings;
    TDM dm;
    AnsweringPrompts prompts;
    TBaseSelection selection;
    BaseOpener opener;
    QStringList problems;
};

} // namespace

// Each test builds its own program folder and its own Start, so no choice or open base passes from
// one to the next. The outcome of open() is checked together with the number of questions asked,
// the failures reported and the stored ActiveDataBase, which between them show the path taken.
// EdgeBase::build() also leaves a description, Inf/edge.xml, so a test that calls
// writeDescription() has more than one base to choose from. m_other is the base that lies outside
// the program folder.
class TestBaseOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void singleBaseOpensWithoutAsking();
    void singleFailingBaseEndsWithoutLooping();
    void failureOffersTheChoiceAgain();
    void storedChoiceOpensWithoutAsking();
    void cancelledChoice();
    void noDescriptions();
    void missingUserDatabaseStopsTheProgram();
    void damagedOrStoppedBaseIsRefused_data();
    void damagedOrStoppedBaseIsRefused();

private:
    TestFolder m_temp;
    TestFolder m_other;
};

void TestBaseOpener::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_other.baseFiles());
}

void TestBaseOpener::singleBaseOpensWithoutAsking()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    Start start(folder);
    // No answer is prepared, as no question is expected.
    start.answer({});
    QCOMPARE(start.opener.open(), BaseOpener::Outcome::Opened);
    QCOMPARE(start.prompts.baseQuestions, 0);
    // With one description there is nothing to change to; the test with a stored choice has two
    // and expects the opposite.
    QVERIFY(!start.selection.changeBaseAvailable());
    QCOMPARE(start.settings.ActiveDataBase, folder.path() + QStringLiteral("/Inf/edge.xml"));
    QCOMPARE(start.selection.current().description.name, QStringLiteral("Крайові випадки"));
    QCOMPARE(start.dm.baseId(), EdgeBase::BaseId);
    QVERIFY(start.dm.isOpen());
}

void TestBaseOpener::singleFailingBaseEndsWithoutLooping()
{
    TestFolder broken;
    EdgeBase::build(broken.baseFiles());
    // Only the main file goes. The description stays, so the base is still offered but cannot be
    // opened.
    QVERIFY(QFile::remove(broken.baseFiles().mainFile()));
    Start start(broken);
    start.settings.ActiveDataBase = broken.path() + QStringLiteral("/Inf/edge.xml");
    // Two answers lie ready although none should be used: an opener that went round again would
    // take them, and the count of questions would rise above 0.
    start.answer({QStringLiteral("edge.xml"), QStringLiteral("edge.xml")});
    QCOMPARE(start.opener.open(), BaseOpener::Outcome::Failed);
    QCOMPARE(start.prompts.baseQuestions, 0);
    // With no other base to offer, the failure is not reported on the way but left in error() for
    // the caller.
    QVERIFY(start.problems.isEmpty());
    // The stored choice is emptied, so the next start does not begin with the base that failed.
    QVERIFY(start.settings.ActiveDataBase.isEmpty());
    QVERIFY(start.opener.error().contains(QLatin1String("tv_main.dat")));
}

void TestBaseOpener::failureOffersTheChoiceAgain()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    const QString inf = folder.path() + QStringLiteral("/Inf");
    // A relative path, so the base is looked for below the program folder, where "nowhere" does
    // not exist.
    writeDescription(inf, QStringLiteral("missing"), 1, QStringLiteral("nowhere/tv_main.dat"));
    writeDescription(inf, QStringLiteral("other"), 2, m_other.baseFiles().mainFile());
    Start start(folder);
    start.settings.ActiveDataBase = inf + QStringLiteral("/missing.xml");
    // The first answer picks the base that fails, which gives one problem and a second question;
    // the second answer picks the one that opens. Two questions against one problem also show that
    // the stored choice was not tried by itself before asking.
    start.answer({QStringLiteral("missing.xml"), QStringLiteral("other.xml")});
    QCOMPARE(start.opener.open(), BaseOpener::Outcome::Opened);
    QCOMPARE(start.prompts.baseQuestions, 2);
    QCOMPARE(start.problems.size(), 1);
    QVERIFY(start.problems.first().contains(QLatin1String("nowhere")));
    QCOMPARE(start.settings.ActiveDataBase, inf + QStringLiteral("/other.xml"));
    // The database reports the plain path, without the "#" that the description carries.
    QCOMPARE(start.dm.mainFile(), m_other.baseFiles().mainFile());
}

void TestBaseOpener::storedChoiceOpensWithoutAsking()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    const QString inf = folder.path() + QStringLiteral("/Inf");
    writeDescription(inf, QStringLiteral("other"), 2, m_other.baseFiles().mainFile());
    Start start(folder);
    start.settings.ActiveDataBase = inf + QStringLiteral("/other.xml");
    // Two bases are described, so the start would have to ask; this setting lets the stored choice
    // answer instead.
    start.settings.ActivateBaseOnRun = true;
    start.answer({});
    QCOMPARE(start.opener.open(), BaseOpener::Outcome::Opened);
    QCOMPARE(start.prompts.baseQuestions, 0);
    QVERIFY(start.selection.changeBaseAvailable());
    QCOMPARE(start.dm.mainFile(), m_other.baseFiles().mainFile());
}

void TestBaseOpener::cancelledChoice()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    writeDescription(folder.path() + QStringLiteral("/Inf"), QStringLiteral("other"), 2, m_other.baseFiles().mainFile());
    Start start(folder);
    // One empty answer means the question is asked and cancelled, unlike an empty list, which
    // prepares no answer at all.
    start.answer({QString()});
    QCOMPARE(start.opener.open(), BaseOpener::Outcome::Cancelled);
    QCOMPARE(start.prompts.baseQuestions, 1);
    QVERIFY(!start.dm.isOpen());
}

void TestBaseOpener::noDescriptions()
{
    TestFolder empty;
    QDir().mkpath(empty.path() + QStringLiteral("/Inf"));
    QFile junk(empty.path() + QStringLiteral("/Inf/broken.xml"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // Breaks off inside its second element, so it is not well-formed XML and yields no description
    // although the folder has a file.
    junk.write("<BASEINFO><IDENTIFICATION>");
    junk.close();
    Start start(empty);
    QCOMPARE(start.opener.open(), BaseOpener::Outcome::Failed);
    // Tells this failure apart from that of a base which is described but does not open.
    QVERIFY(start.opener.noDescriptions());
}

void TestBaseOpener::missingUserDatabaseStopsTheProgram()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    QVERIFY(QFile::remove(folder.baseFiles().userFile()));
    Start start(folder);
    // The one failure here that leaves open() as an exception and not as an Outcome.
    QVERIFY_THROWS_EXCEPTION(UserDatabaseError, start.opener.open());
}

void TestBaseOpener::damagedOrStoppedBaseIsRefused_data()
{
    // An empty damage leaves the main file whole, an empty marker writes no state file, and an
    // empty told means the base must open. The %1 in a message stands for the path of the main
    // file.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<QString>("told");
    QTest::newRow("main database cut in half") << QStringLiteral("cut in half") << QByteArray() << QStringLiteral("База повреждена: файл %1 не читается целиком.");
    QTest::newRow("main database cut to nine tenths") << QStringLiteral("cut to nine tenths") << QByteArray() << QStringLiteral("База повреждена: файл %1 не читается целиком.");
    QTest::newRow("its second half zeroed") << QStringLiteral("second half zeroed") << QByteArray() << QStringLiteral("База повреждена: файл %1 не читается целиком.");
    // The main file is whole in this row, so the marker alone must be enough to refuse the base.
    QTest::newRow("a build stopped halfway") << QString() << QByteArray("state=building\n") << QStringLiteral("База не достроена: её построение было прервано (%1).");
    QTest::newRow("a build that ended") << QString() << QByteArray("state=complete\n") << QString();
    // A base without a state file counts as finished.
    QTest::newRow("no marker") << QString() << QByteArray() << QString();
}

// The start-up says what is wrong with the base and with which file, and the error log keeps it.
void TestBaseOpener::damagedOrStoppedBaseIsRefused()
{
    QFETCH(QString, damage);
    QFETCH(QByteArray, marker);
    QFETCH(QString, told);
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    const QString main = folder.baseFiles().mainFile();
    for (const FileDamage &kind : fileDamages()) {
        // An empty name matches no kind. If a row's name matched none by mistake, the base would
        // open and the row would fail on its outcome.
        if (damage == QLatin1String(kind.name)) {
            QVERIFY(damageFile(main, kind));
        }
    }
    if (!marker.isEmpty()) {
        // The file closes at the end of this block, so the marker is on disk before the base is
        // opened.
        QFile file(folder.baseFiles().stateFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(marker);
    }
    ErrorLog::setFolder(folder.path());
    Start start(folder);
    const BaseOpener::Outcome outcome = start.opener.open();
    // The log folder is shared by the whole process. It is reset before the checks, since a failed
    // one returns at once and would leave the next row logging into a folder already removed.
    ErrorLog::setFolder(QString());
    if (told.isEmpty()) {
        QCOMPARE(outcome, BaseOpener::Outcome::Opened);
        return;
    }
    QCOMPARE(outcome, BaseOpener::Outcome::Failed);
    QVERIFY(!start.dm.isOpen());
    QVERIFY2(start.opener.error().contains(told.arg(main)), qPrintable(start.opener.error()));
    QFile log(folder.file(QStringLiteral("ELError.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(main.toUtf8()));
}

QTEST_MAIN(TestBaseOpener)
#include "tst_baseopener.moc"
