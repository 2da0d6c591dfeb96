// Choosing among descriptions and confirming the folder of a movable base.

#include <support/answeringprompts.h>
#include <support/testfolder.h>

#include <app/interfacelanguage.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <edgebase.h>
#include <location/baselist.h>
#include <location/baseselection.h>
#include <location/baseselectiondialogs.h>
#include <location/busywindow.h>
#include <location/tf_selectbase.h>
#include <location/tf_setnetfolder.h>
#include <settings/settings.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Writes a description that the tests then find by scanning the folder or open by path. A failed
// QVERIFY in here marks the running test as failed but returns only from this helper, not from its
// caller.
void describe(const QString &inf, const QString &file, const QString &id, int level, const QString &main, const QString &info = {})
{
    TXMLBASEINFOType d;
    d.identification.id = id;
    d.identification.level = level;
    d.description.name = QStringLiteral("База ") + id;
    d.description.info = info;
    d.location.main = main;
    // Keeps everything up to the last slash, the leading # included: "#/srv/bases/tv_main.dat"
    // gives "#/srv/bases/". For a bare "tv_main.dat" lastIndexOf returns -1, so left(0) gives an
    // empty folder and the other two locations stay bare names as well.
    const QString folder = main.left(main.lastIndexOf(QLatin1Char('/')) + 1);
    d.location.second = folder + QStringLiteral("tv_second.dat");
    d.location.index = folder + QStringLiteral("tv_index.dat");
    QDir().mkpath(inf);
    QVERIFY(d.write(inf + QLatin1Char('/') + file));
}

// A file that can't be opened gives the same empty array as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The base in m_base is built once and serves several tests as the folder that can be reached.
// Descriptions and settings are made anew in a TestFolder of each test that needs them, so one
// test's rewritten description is not seen by the next.
class TestBaseSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listSortedByLevelAndPreselected();
    void choiceWindowShowsTheBases();
    void storedBaseIsPreselected_data();
    void storedBaseIsPreselected();
    void movableBaseConfirmedSilently();
    void unreachableFolderLeavesThePreviousBase();
    void folderChangedInTheDialog();
    void folderWindowClosesOnlyOnAPassingFolder();
    void dialogsShowEveryControlWhole_data();
    void dialogsShowEveryControlWhole();
    void folderParts_data();
    void folderParts();

private:
    // A member rather than a local of initTestCase, because TempFolder is pointed at this path for
    // the whole run.
    TestFolder m_temp;
    TestFolder m_base;
};

// Qt Test runs this slot once, before the first test function, so the base files exist by the time
// a test opens them.
void TestBaseSelection::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_base.baseFiles());
}

// The files are named against their order by level: a.xml has level 2 and b.xml level 1, so a list
// sorted by file name would fail. The upper-case extension of Net-c.XML must still be recognised.
void TestBaseSelection::listSortedByLevelAndPreselected()
{
    TestFolder folder;
    const QString inf = folder.path() + QStringLiteral("/Inf");
    describe(inf, QStringLiteral("a.xml"), QStringLiteral("A"), 2, QStringLiteral("tv_main.dat"));
    describe(inf, QStringLiteral("b.xml"), QStringLiteral("B"), 1, QStringLiteral("tv_main.dat"));
    describe(inf, QStringLiteral("Net-c.XML"), QStringLiteral("C"), 3, QStringLiteral("tv_main.dat"));
    describe(inf, QStringLiteral("d.xml"), QString(), 0, QStringLiteral("tv_main.dat")); // no ID: not offered
    const QList<BaseListItem> items = BaseList::load(inf, false);
    // Had d.xml been kept, its level 0 would have put it in front of B and moved every index
    // checked below.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].description.identification.id, QStringLiteral("B"));
    QCOMPARE(items[1].description.identification.id, QStringLiteral("A"));
    QCOMPARE(BaseList::preselected(items, QStringLiteral("A")), 1);
    // An ID that is not in the list falls back to the first item instead of giving an invalid
    // index.
    QCOMPARE(BaseList::preselected(items, QStringLiteral("Z")), 0);
    // From a CD, descriptions with "net" in their name are left out.
    QCOMPARE(BaseList::load(inf, true).size(), 2);
}

void TestBaseSelection::choiceWindowShowsTheBases()
{
    TestFolder folder;
    const QString inf = folder.path() + QStringLiteral("/Inf");
    describe(inf, QStringLiteral("a.xml"), QStringLiteral("A"), 2, QStringLiteral("tv_main.dat"), QStringLiteral("Рядок 1\nРядок 2"));
    describe(inf, QStringLiteral("b.xml"), QStringLiteral("B"), 1, QStringLiteral("tv_main.dat"));
    const QList<BaseListItem> items = BaseList::load(inf, false);
    // Index 1 refers to the list sorted by level, so it means A, not B. The info text and the
    // selected file checked below must both belong to A.
    TF_SelectBase window(items, 1);
    QCOMPARE(window.lvBaseInfo->count(), 2);
    QCOMPARE(window.lvBaseInfo->item(0)->text(), QStringLiteral("База B"));
    QCOMPARE(window.memoBaseInfo->toPlainText(), QStringLiteral("Рядок 1\nРядок 2"));
    QVERIFY(window.btOk->isEnabled());
    QVERIFY(window.selectedFile().endsWith(QLatin1String("a.xml")));
}

// The stored base A has level 2 and so is second in the list. That tells a real match, a.xml, from
// the fallback to the first item, b.xml.
void TestBaseSelection::storedBaseIsPreselected_data()
{
    QTest::addColumn<QString>("stored"); // "ActiveDataBase", below the program folder
    QTest::addColumn<QString>("selected");
    QTest::newRow("the stored one, not the first") << "Inf/a.xml" << "a.xml";
    // This file lies outside the scanned folder, so its path matches no item. The match has to
    // come from reading ID A out of the copy and finding the item with the same ID.
    QTest::newRow("a copy of it elsewhere: by its ID") << "old/a-copy.xml" << "a.xml";
    QTest::newRow("none stored: the first") << "" << "b.xml";
    QTest::newRow("a stored file that is gone: the first") << "Inf/gone.xml" << "b.xml";
}

void TestBaseSelection::storedBaseIsPreselected()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);
    TestFolder program;
    const QString inf = program.path() + QStringLiteral("/Inf");
    describe(inf, QStringLiteral("a.xml"), QStringLiteral("A"), 2, QStringLiteral("tv_main.dat"));
    describe(inf, QStringLiteral("b.xml"), QStringLiteral("B"), 1, QStringLiteral("tv_main.dat"));
    describe(program.path() + QStringLiteral("/old"), QStringLiteral("a-copy.xml"), QStringLiteral("A"), 2, QStringLiteral("tv_main.dat"));
    TSettings settings(program.path(), program.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    // The stored value is set after loading, so that the loaded one does not replace it. An empty
    // value is kept empty, since adding the prefix would turn "none stored" into the path of the
    // program folder.
    settings.ActiveDataBase = stored.isEmpty() ? QString() : program.path() + QLatin1Char('/') + stored;
    TDM dm;
    AnsweringPrompts prompts;
    TBaseSelection selection(settings, dm, prompts, program.path(), DriveKind::Local);
    QString path;
    // The prompts are given no answer, so the selection ends as cancelled, but they still record
    // which file was offered as preselected. That record is what the test is after.
    QVERIFY(!selection.SelectBase(inf, false, path)); // no answer: cancelled
    QCOMPARE(prompts.baseQuestions, 1);
    QCOMPARE(QFileInfo(prompts.preselectedFile).fileName(), selected);
}

// The # before the main file makes the base movable, which would normally bring up the folder
// question. With the setting below and a folder that passes, the base must open without it.
void TestBaseSelection::movableBaseConfirmedSilently()
{
    TestFolder program;
    const QString inf = program.path() + QStringLiteral("/Inf");
    describe(inf, QStringLiteral("net.xml"), QStringLiteral("NET"), 1, QLatin1Char('#') + m_base.baseFiles().mainFile());
    TSettings settings(program.path(), program.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    settings.DontShowSelectFolder = true;
    TDM dm;
    dm.setProgramFolder(program.path());
    AnsweringPrompts prompts;
    TBaseSelection selection(settings, dm, prompts, program.path(), DriveKind::Local);
    QCOMPARE(selection.OpenBaseDescription(inf + QStringLiteral("/net.xml")), TBaseSelection::OpenResult::Ready);
    QCOMPARE(prompts.folderQuestions, 0);
    QVERIFY(selection.movableBase());
    // The data module gets the plain path: the # belongs to the description only.
    QCOMPARE(dm.mainFile(), m_base.baseFiles().mainFile());
    QCOMPARE(dm.baseId(), QStringLiteral("NET"));
    // The description is written back in its exact layout.
    QCOMPARE(bytesOf(inf + QStringLiteral("/net.xml")), TXMLBASEINFOType::load(inf + QStringLiteral("/net.xml")).serialize());
}

// Opens a good base first, then one whose folder does not exist, to show that a failed opening
// changes neither the current base nor the description on disk.
void TestBaseSelection::unreachableFolderLeavesThePreviousBase()
{
    TestFolder program;
    const QString inf = program.path() + QStringLiteral("/Inf");
    describe(inf, QStringLiteral("good.xml"), QStringLiteral("GOOD"), 1, QLatin1Char('#') + m_base.baseFiles().mainFile());
    describe(inf, QStringLiteral("gone.xml"), QStringLiteral("GONE"), 2, QLatin1Char('#') + program.path() + QStringLiteral("/gone/tv_main.dat"));
    // Taken before any opening, so that the comparison at the end shows whether the cancelled
    // attempt rewrote the file.
    const QByteArray goneBefore = bytesOf(inf + QStringLiteral("/gone.xml"));
    TSettings settings(program.path(), program.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    settings.DontShowSelectFolder = true;
    settings.ActivateBaseOnRun = true;
    TDM dm;
    dm.setProgramFolder(program.path());
    AnsweringPrompts prompts; // no folder to offer: the user cancels the folder question
    TBaseSelection selection(settings, dm, prompts, program.path(), DriveKind::Local);
    QCOMPARE(selection.OpenBaseDescription(inf + QStringLiteral("/good.xml")), TBaseSelection::OpenResult::Ready);
    QCOMPARE(selection.OpenBaseDescription(inf + QStringLiteral("/gone.xml")), TBaseSelection::OpenResult::Cancelled);
    // The prompts offer no folder to try, so the single problem comes from the silent attempt with
    // the stored folder. That failure brings up the folder question even though
    // DontShowSelectFolder is set.
    QCOMPARE(prompts.problems.size(), 1);
    QVERIFY(prompts.problems.first().startsWith(TBaseSelection::baseNotFoundText()));
    QCOMPARE(prompts.folderQuestions, 1);
    // After a failed opening the base must no longer be activated automatically at start.
    QVERIFY(!settings.ActivateBaseOnRun);
    // The previous base stays current, with its own identification.
    QCOMPARE(selection.current().identification.id, QStringLiteral("GOOD"));
    QCOMPARE(dm.baseId(), QStringLiteral("GOOD"));
    QCOMPARE(dm.mainFile(), m_base.baseFiles().mainFile());
    QCOMPARE(bytesOf(inf + QStringLiteral("/gone.xml")), goneBefore);
}

// The description points to a folder that does not exist, and the right one is given while the
// question is open. Success must also store the new folder in the description.
void TestBaseSelection::folderChangedInTheDialog()
{
    TestFolder program;
    const QString inf = program.path() + QStringLiteral("/Inf");
    describe(inf, QStringLiteral("moved.xml"), QStringLiteral("MOVED"), 1, QLatin1Char('#') + program.path() + QStringLiteral("/old/tv_main.dat"));
    TSettings settings(program.path(), program.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    TDM dm;
    dm.setProgramFolder(program.path());
    AnsweringPrompts prompts;
    // First the old folder, which fails and keeps the question open; then the right one.
    prompts.folders = {QString(), QLatin1Char('#') + m_base.path()};
    TBaseSelection selection(settings, dm, prompts, program.path(), DriveKind::Local);
    QCOMPARE(selection.OpenBaseDescription(inf + QStringLiteral("/moved.xml")), TBaseSelection::OpenResult::Ready);
    // One question but two attempts: the failed folder is reported as a problem and the same
    // question stays open for the next. The emptied list shows that both prepared answers were
    // used.
    QCOMPARE(prompts.folderQuestions, 1);
    QCOMPARE(prompts.problems.size(), 1);
    QVERIFY(prompts.folders.isEmpty());
    QCOMPARE(dm.mainFile(), m_base.baseFiles().mainFile());
    const TXMLBASEINFOType written = TXMLBASEINFOType::load(inf + QStringLiteral("/moved.xml"));
    // The prepared answer names only the folder, without a closing separator. The separator and
    // the file names are added when the locations are rebuilt, and the index location moves along
    // with the main one.
    QCOMPARE(written.location.main, QLatin1Char('#') + m_base.baseFiles().mainFile());
    QCOMPARE(written.location.index, QLatin1Char('#') + m_base.baseFiles().indexFile());
}

// Drives the real modal window through a refused folder, an accepted one and a cancel, with a test
// function that records each call.
void TestBaseSelection::folderWindowClosesOnlyOnAPassingFolder()
{
    TXMLBASEINFOType description;
    description.description.name = QStringLiteral("Перенесена база");
    description.location.main = QStringLiteral("#/old/tv_main.dat");
    // The field is later filled with the bare path, yet the tested folder is expected with the #
    // in front and the slash at the end. Both must have been added by the time the test function
    // is called.
    const QString wanted = QLatin1Char('#') + m_base.path() + QLatin1Char('/');
    QStringList tried;
    QList<bool> dontAskFlags;
    QList<bool> busyShown;
    // Accepts only the wanted folder. The busy window is sampled here, during the call, because it
    // should be gone by the time chooseFolder returns.
    const TBaseSelectionPrompts::FolderTest test = [&](const BaseFolder &folder, bool dontAskAgain) {
        tried << folder.folder();
        dontAskFlags << dontAskAgain;
        busyShown << (TBusyWindow::shown() != nullptr);
        return folder.folder() == wanted;
    };
    // The modal window is answered from the event loop it runs; whatever happens it is closed
    // there, so a fault cannot hang the test.
    QString proposed;
    bool openAfterFailure = false;
    // chooseFolder blocks until its window closes, so the answers must be queued before the call.
    // The zero timer fires once the window's own event loop is running, and by then the window is
    // the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<TF_SetNetFolder *>(QApplication::activeModalWidget());
        if (!window) {
            return;
        }
        proposed = window->edtFolder->text();
        // The first click submits the proposed old folder, which the test function refuses, so the
        // window must still be visible on the next line.
        window->btOk->click();
        openAfterFailure = window->isVisible();
        window->edtFolder->setText(m_base.path());
        window->setDontShowNextTime(true);
        window->btOk->click();
        if (window->isVisible()) {
            window->reject();
        }
    });
    TBaseSelectionDialogs dialogs;
    BaseFolder chosen;
    bool dontAskAgain = false;
    QVERIFY(dialogs.chooseFolder(description, QStringLiteral("/cwd"), test, chosen, dontAskAgain));
    QCOMPARE(proposed, QStringLiteral("#/old/"));
    QVERIFY(openAfterFailure);
    // Exactly two calls, in this order. The flag goes from false to true between them, so the test
    // function gets the state of the check box at each click, not the one at opening.
    QCOMPARE(tried, QStringList({QStringLiteral("#/old/"), wanted}));
    QCOMPARE(dontAskFlags, QList<bool>({false, true}));
    // Every connection test runs under the busy window, which is gone once it has run.
    QCOMPARE(busyShown, QList<bool>({true, true}));
    QVERIFY(!TBusyWindow::shown());
    QCOMPARE(chosen.mainLocation(), wanted + QStringLiteral("tv_main.dat"));
    QVERIFY(dontAskAgain);

    // Cancelling the window gives the question up without trying a folder.
    QTimer::singleShot(0, [&] {
        if (QWidget *window = QApplication::activeModalWidget()) {
            window->close();
        }
    });
    // Cleared so that an entry found afterwards can only come from the cancelled call.
    tried.clear();
    QVERIFY(!dialogs.chooseFolder(description, QStringLiteral("/cwd"), test, chosen, dontAskAgain));
    QVERIFY(tried.isEmpty());
}

void TestBaseSelection::dialogsShowEveryControlWhole_data()
{
    QTest::addColumn<bool>("folderDialog");
    QTest::addColumn<int>("language");
    QTest::newRow("choice of a base, Russian") << false << 0;
    QTest::newRow("choice of a base, Ukrainian") << false << 1;
    QTest::newRow("folder of a base, Russian") << true << 0;
    QTest::newRow("folder of a base, Ukrainian") << true << 1;
}

// Shows each dialog in each language and checks that no control is cut off, either by the edge of
// the dialog or by being smaller than its own minimum.
void TestBaseSelection::dialogsShowEveryControlWhole()
{
    QFETCH(bool, folderDialog);
    QFETCH(int, language);
    TInterfaceLanguage texts;
    // Set before the dialog is built, so that the sizes measured below belong to the texts of this
    // language.
    QVERIFY(texts.setLanguage(language));
    TestFolder folder;
    const QString inf = folder.path() + QStringLiteral("/Inf");
    describe(inf, QStringLiteral("a.xml"), QStringLiteral("A"), 1, QStringLiteral("#/srv/bases/tv_main.dat"),
             QStringLiteral("Рядок 1\nРядок 2\nРядок 3\nРядок 4\nРядок 5"));
    const QList<BaseListItem> items = BaseList::load(inf, false);
    std::unique_ptr<QDialog> dialog;
    if (folderDialog) {
        dialog = std::make_unique<TF_SetNetFolder>(items.first().description, QStringLiteral("/cwd"));
    } else {
        dialog = std::make_unique<TF_SelectBase>(items, 0);
    }
    dialog->show();
    // Geometry is reliable only after the window is really shown and its layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    for (QWidget *control : dialog->findChildren<QWidget *>()) {
        // geometry() is relative to the parent, so it can be compared with the dialog's rectangle
        // only for direct children. Nested widgets, such as the viewport of a list, are passed
        // over.
        if (!control->isVisible() || control->parentWidget() != dialog.get()) {
            continue;
        }
        QVERIFY2(dialog->rect().contains(control->geometry()), control->metaObject()->className());
        // A widget without a minimum of its own reports -1 for both hints, so it passes these two
        // checks. The class name in the message tells which control failed.
        QVERIFY2(control->height() >= control->minimumSizeHint().height(), control->metaObject()->className());
        QVERIFY2(control->width() >= control->minimumSizeHint().width(), control->metaObject()->className());
    }
}

// The folder keeps the # and any server name, and the separator follows the style of the path:
// backslashes on the Windows server, slashes elsewhere.
void TestBaseSelection::folderParts_data()
{
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("separator");
    QTest::newRow("local") << "#/srv/bases/TV_MAIN.DAT" << "#/srv/bases/" << "/";
    QTest::newRow("server") << "#db1:/srv/bases/tv_main.dat" << "#db1:/srv/bases/" << "/";
    QTest::newRow("windows server") << "#db1:D:\\bases\\tv_main.dat" << "#db1:D:\\bases\\" << "\\";
    // With no separator in the location there is no folder to take, so the Data folder below the
    // given working folder is used.
    QTest::newRow("no file name") << "#somewhere" << "#/cwd/Data/" << "/";
}

void TestBaseSelection::folderParts()
{
    QFETCH(QString, main);
    QFETCH(QString, folder);
    QFETCH(QString, separator);
    TXMLBASEINFOType d;
    d.location.main = main;
    BaseFolder parts;
    parts.initFrom(d, QStringLiteral("/cwd"));
    QCOMPARE(parts.folder(), folder);
    QCOMPARE(QString(parts.separator()), separator);
    // The file name does not come from the description: the first row has TV_MAIN.DAT, yet the
    // location must end in lower case.
    QVERIFY(parts.mainLocation().endsWith(QLatin1String("tv_main.dat")));
    // A new folder without a closing separator gets the one found by initFrom, whatever style the
    // new path has. In the Windows row "#db2:/new" therefore becomes "#db2:/new\tv_main.dat".
    parts.setFolder(QStringLiteral("#db2:/new"));
    QCOMPARE(parts.mainLocation(), QStringLiteral("#db2:/new") + separator + QStringLiteral("tv_main.dat"));
}

// The dialogs are widgets and need a QApplication, which the GUI-less main of the description
// tests would not create.
QTEST_MAIN(TestBaseSelection)
#include "tst_baseselection.moc"
