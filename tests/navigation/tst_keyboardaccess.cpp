// The keyboard reaches every command: each menu item by a key of its own or by the mnemonics of its
// menu's path, with no two items of a menu on one letter, in either language; and the main
// controls of the windows tell a screen reader their names.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <app/interfacelanguage.h>
#include <app/mnemonics.h>
#include <core/tempfolder.h>
#include <admin/tf_docprop.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <lists/tf_gridform.h>
#include <navigation/searchcommands.h>
#include <navigation/tf_main.h>
#include <navigation/viewerwindows.h>
#include <search/tf_search.h>
#include <settings/settings.h>
#include <settings/tf_settings.h>
#include <viewer/htmlview.h>
#include <viewer/tf_htmlviewer.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

// Builds a real main window over a demo base and walks its menus, popups, widgets and focus order
// as Qt holds them, without sending key presses. The base and the settings are made once and
// shared, while the window and the language object are made anew for each test, so windows left
// open by one test do not reach the next. Two helpers open a document list and a document and wait
// until they have content. The menu checks gather their faults as lines of text, so that one
// failing run names them together.
class TestKeyboardAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls initTestCase() once, then init() and cleanup() around each test function and
    // around each row of its data. A slot ending in _data feeds the test of the same name, so the
    // two names must change together.
    void initTestCase();
    void init();
    void cleanup();
    void mnemonicsAreGiven_data();
    void mnemonicsAreGiven();
    void everyMenuCommandIsReachable_data();
    void everyMenuCommandIsReachable();
    void documentMenuShowsTheViewerKeys();
    void popupMenusOfTheWindowsAreReachable();
    void mainControlsAreNamed();
    void tabGoesAsTheEyeDoes();

private:
    // Every fault of one menu and of its submenus; `path` says how it was reached.
    QStringList faultsOf(const QList<QAction *> &items, const QString &path) const;
    // Returns null when the base has no suitable row or when no filled list appears in time, so
    // callers check it before use.
    TF_GridForm *openList();
    TF_HTMLViewer *openDocument(qint32 id);
    // The texts of the popup menu that `show` opens, read as it stands open.
    QStringList faultsOfPopup(const QString &name, const std::function<void()> &show);

    TestFolder m_temp;
    TestFolder m_demo;
    // Members are destroyed from the last to the first: the window goes before the language,
    // settings and data module, and those go before the folders holding the files.
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TInterfaceLanguage> m_language;
    std::unique_ptr<TF_Main> m_main;
};

void TestKeyboardAccess::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 60);
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    m_settings->AskExit = false;
    m_settings->WebPanel = false;
}

void TestKeyboardAccess::init()
{
    m_language = std::make_unique<TInterfaceLanguage>();
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    m_main->LoadAllTrees();
    m_main->resize(1400, 900);
    m_main->show();
}

void TestKeyboardAccess::cleanup()
{
    // The window goes first, the reverse of init(), so the language object exists for the window's
    // whole life.
    m_main.reset();
    m_language.reset();
}

// Walks one menu and calls itself for submenus. The letter map is local to the call, so a letter
// may be used again in another menu but not twice in the same one. The path keeps the item texts
// with their ampersands, which shows in the failure message where each mark stands.
QStringList TestKeyboardAccess::faultsOf(const QList<QAction *> &items, const QString &path) const
{
    QStringList faults;
    QMap<QChar, QString> letters;
    for (QAction *item : items) {
        if (item->isSeparator() || item->text().isEmpty()) {
            continue;
        }
        const QString where = path + QStringLiteral(" > ") + item->text();
        const QChar letter = Mnemonics::of(item->text());
        if (!letter.isNull()) {
            if (letters.contains(letter)) {
                faults << where + QStringLiteral(": the letter of ") + letters.value(letter);
            }
            // The newest holder replaces the earlier one. With "&Open", "&Options" and "&Order"
            // the second is reported against the first and the third against the second, so each
            // later item of a clash gets a line.
            letters.insert(letter, item->text());
        }
        // A submenu needs a letter even if its action has a shortcut. It is searched even when its
        // own letter is missing, so faults deeper down are reported in the same run.
        if (QMenu *sub = item->menu()) {
            if (letter.isNull()) {
                faults << where + QStringLiteral(": a menu without a letter");
            }
            faults << faultsOf(sub->actions(), where);
        } else if (letter.isNull() && item->shortcut().isEmpty()) {
            faults << where + QStringLiteral(": neither a key nor a letter");
        }
    }
    return faults;
}

void TestKeyboardAccess::mnemonicsAreGiven_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    // Here "а" is already taken by the mark, so "С" is free and goes to the second item, although
    // the first item also begins with it.
    QTest::newRow("a translator's letter stays") << QStringList{u"Спр&авка"_s, u"Сервис"_s} << QStringList{u"Спр&авка"_s, u"&Сервис"_s};
    // "П" goes to the first item; the second finds it taken and moves to the start of its next
    // word, "в".
    QTest::newRow("a word's first free letter") << QStringList{u"Поиск"_s, u"Поиск в тексте"_s}
                                                << QStringList{u"&Поиск"_s, u"Поиск &в тексте"_s};
    // "Вперед" has one word and its "В" is taken, so the search goes on inside the word and stops
    // at "п".
    QTest::newRow("then any free letter") << QStringList{u"Все"_s, u"Вперед"_s} << QStringList{u"&Все"_s, u"В&перед"_s};
    // The first item to claim "Н" keeps it. The second loses its mark and gets the next free
    // letter, "е".
    QTest::newRow("a clashing mark gives way") << QStringList{u"&Назад"_s, u"&Неделя"_s} << QStringList{u"&Назад"_s, u"Н&еделя"_s};
    QTest::newRow("a shown ampersand is no mark") << QStringList{u"R&&D"_s} << QStringList{u"&R&&D"_s};
    // Letters are compared without regard to case, so "a" clashes with "A". With no other letter
    // to try, the item stays unmarked and does not share one.
    QTest::newRow("no letter left") << QStringList{u"A"_s, u"a"_s} << QStringList{u"&A"_s, u"a"_s};
}

void TestKeyboardAccess::mnemonicsAreGiven()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QMenu menu;
    for (const QString &text : texts) {
        menu.addAction(text);
    }
    // The separator makes assign() meet an action that has no text to mark. It is left out of the
    // collected texts below, so the expected lists do not mention it.
    menu.addSeparator();
    Mnemonics::assign(&menu);
    QStringList shown;
    for (QAction *item : menu.actions()) {
        if (!item->isSeparator()) {
            shown << item->text();
        }
    }
    QCOMPARE(shown, expected);
}

void TestKeyboardAccess::everyMenuCommandIsReachable_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Russian") << 0;
    QTest::newRow("Ukrainian") << 1;
}

void TestKeyboardAccess::everyMenuCommandIsReachable()
{
    QFETCH(int, language);
    QVERIFY(m_language->setLanguage(language));
    // Lets events posted by the language switch be handled before the menus are read.
    QCoreApplication::processEvents();
    // With windows open, so that "Окна" lists them too.
    TF_GridForm *list = openList();
    QVERIFY(list);
    // first() may not be called on an empty list; openList() returns only a form whose
    // documentCount() is above zero.
    QVERIFY(openDocument(list->model()->list().keys().first()));
    const QStringList faults = faultsOf(m_main->menuBar()->actions(), QStringLiteral("menu bar"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The toolbar's buttons are the menu's items but one, the view mode, which has a key of its own.
    auto *mode = m_main->findChild<QAction *>(u"btGridMode"_s);
    QVERIFY(mode && !mode->shortcut().isEmpty());
    QVERIFY2(mode->toolTip().endsWith(u"(Ctrl+M)"_s), qPrintable(mode->toolTip()));
    // A failed QVERIFY returns from the function at once, so this line is reached only when the
    // checks above have passed.
    QVERIFY(m_language->setLanguage(0));
}

void TestKeyboardAccess::documentMenuShowsTheViewerKeys()
{
    QMenu *document = nullptr;
    for (QAction *menu : m_main->menuBar()->actions()) {
        // The menu is found by its exact Russian text, mark included, so a new wording or another
        // letter for it fails the test at the check below.
        if (menu->text() == QStringLiteral("&Документ")) {
            document = menu->menu();
        }
    }
    QVERIFY(document);
    QMap<QString, QKeySequence> keys;
    for (QAction *item : document->actions()) {
        // The ampersand is removed so that the lookups below do not depend on which letter an item
        // was given.
        keys.insert(QString(item->text()).remove(u'&'), item->shortcut());
        // Shown, not bound: the document window's own key does the work.
        QVERIFY(item->shortcut().isEmpty() || item->shortcutContext() == Qt::WidgetShortcut);
    }
    // value() gives an empty key sequence for a text that is not in the map, so a missing or
    // renamed item fails here just as a wrong key does.
    QCOMPARE(keys.value(QStringLiteral("История")), QKeySequence(Qt::CTRL | Qt::Key_H));
    QCOMPARE(keys.value(QStringLiteral("Поиск в тексте")), QKeySequence(Qt::CTRL | Qt::Key_F));
    QCOMPARE(keys.value(QStringLiteral("Печать")), QKeySequence(Qt::CTRL | Qt::Key_P));
}

QStringList TestKeyboardAccess::faultsOfPopup(const QString &name, const std::function<void()> &show)
{
    QStringList faults;
    bool seen = false;
    // The timer is queued before show() is called and fires in the event loop that runs while the
    // menu is open. The result counts only if this happens before show() returns, because `seen`
    // is read straight after it.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu) {
            seen = true;
            faults = faultsOf(menu->actions(), name);
            // Closing the menu ends its wait and lets show() return.
            menu->close();
        }
    });
    show();
    // Without this line a popup that never opened would give an empty list, the same as a menu
    // with no faults.
    if (!seen) {
        faults << name + QStringLiteral(": no menu opened");
    }
    return faults;
}

void TestKeyboardAccess::popupMenusOfTheWindowsAreReachable()
{
    TF_GridForm *list = openList();
    QVERIFY(list);
    // The signal is emitted directly, so no mouse event is needed. The point is the middle of a
    // cell in the first row, in the viewport coordinates that visualRect() returns.
    QStringList faults = faultsOfPopup(QStringLiteral("list"), [list] {
        const QRect row = list->grid()->visualRect(list->grid()->model()->index(0, 1));
        Q_EMIT list->grid()->customContextMenuRequested(row.center());
    });
    TF_HTMLViewer *viewer = openDocument(list->model()->list().keys().first());
    QVERIFY(viewer);
    // The viewer's own menus; a toolbar's overflow menu holds buttons, whose keys are the viewer's.
    for (QMenu *menu : viewer->findChildren<QMenu *>()) {
        // findChildren() searches the whole tree below the viewer, so the parent test keeps only
        // the menus that belong to the viewer directly.
        if (menu->parentWidget() == viewer) {
            faults << faultsOf(menu->actions(), QStringLiteral("viewer"));
        }
    }
    QTreeWidget *catalog = m_main->TreeOfKind(0);
    // The popup below is asked for at the first top-level item, so the tree must have one.
    QVERIFY(catalog && catalog->topLevelItemCount() > 0);
    faults << faultsOfPopup(QStringLiteral("catalog tree"), [catalog] {
        Q_EMIT catalog->customContextMenuRequested(catalog->visualItemRect(catalog->topLevelItem(0)).center());
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestKeyboardAccess::mainControlsAreNamed()
{
    TF_GridForm *list = openList();
    QVERIFY(list);
    TF_HTMLViewer *viewer = openDocument(list->model()->list().keys().first());
    QVERIFY(viewer);
    TF_Search *search = m_main->searches()->searchWindow();
    QVERIFY(search);
    // Both dialogs live on the stack with the main window as parent. They are destroyed when the
    // function ends, before cleanup() deletes the window, and so take themselves off its child
    // list in time.
    TF_Settings settings(*m_settings, QString(), m_main.get());
    TF_DocProp properties(*m_dm, DataLanguage::Russian, m_main.get());
    // The text beside each widget is only a label for the failure message. A findChild() that
    // finds nothing puts a null here, which the loop below reports under that label.
    QList<QPair<QString, QWidget *>> controls = {
        {u"document area"_s, m_main->documentArea()},
        {u"window bar"_s, m_main->findChild<QToolBar *>(u"TaskBar"_s)},
        {u"tree quick search"_s, m_main->findChild<QComboBox *>(u"cbSearch"_s)},
        {u"list grid"_s, list->grid()},
        {u"list quick search"_s, list->findChild<QComboBox *>(u"cbText"_s)},
        {u"document page"_s, viewer->browser()},
        {u"search: title"_s, search->findChild<QWidget *>(u"cbName"_s)},
        {u"search: text"_s, search->findChild<QWidget *>(u"cbText"_s)},
        {u"search: area"_s, search->findChild<QWidget *>(u"cbSearchArea"_s)},
        {u"search: types"_s, search->findChild<QWidget *>(u"DocTypeTree"_s)},
        {u"search: publishers"_s, search->findChild<QWidget *>(u"AuthorsTree"_s)},
        {u"search: type filter"_s, search->findChild<QWidget *>(u"eDocTypeSearch"_s)},
        {u"settings: theme"_s, settings.findChild<QWidget *>(u"cbThemes"_s)},
        {u"settings: size"_s, settings.findChild<QWidget *>(u"EdFontSize"_s)},
        {u"settings: colour"_s, settings.findChild<QWidget *>(u"CmbFontColor"_s)},
        {u"properties: name"_s, properties.findChild<QWidget *>(u"eName"_s)},
        {u"properties: number"_s, properties.findChild<QWidget *>(u"eNumber"_s)},
        {u"properties: adoption date"_s, properties.findChild<QWidget *>(u"eDateVed"_s)},
    };
    for (int kind : {0, 1, 2, 3, 13, 14}) {
        controls.append({QStringLiteral("tree %1").arg(kind), m_main->TreeOfKind(kind)});
    }
    QStringList names;
    for (const auto &[what, widget] : std::as_const(controls)) {
        QVERIFY2(widget, qPrintable(what));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible, qPrintable(what));
        // The name is read as a screen reader gets it, so one taken from a buddy label counts as
        // well as one set on the widget itself.
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(what));
        names << name;
    }
    QVERIFY2(names.contains(QStringLiteral("Тематический каталог")), qPrintable(names.join(u", ")));
    // The names follow the language.
    QVERIFY(m_language->setLanguage(1));
    QCoreApplication::processEvents();
    // The name is asked for again after the switch, since the texts gathered in `names` are copies
    // in the first language.
    QCOMPARE(QAccessible::queryAccessibleInterface(list->grid())->text(QAccessible::Name), QStringLiteral("Перелік документів"));
    QVERIFY(m_language->setLanguage(0));
}

// The widgets the Tab key reaches from `top`, in their order.
static QList<QWidget *> tabChain(QWidget *top)
{
    QList<QWidget *> chain;
    // The focus chain is a ring, so the walk ends when it comes back to `top`.
    for (QWidget *w = top->nextInFocusChain(); w != top; w = w->nextInFocusChain()) {
        // The Qt::TabFocus bit is also part of StrongFocus and WheelFocus, so those widgets are
        // kept and click-only ones dropped. isVisibleTo() tells whether a widget would be visible
        // if `top` were shown, which lets the properties editor be checked without showing it.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(top) && w->isEnabled() && !chain.contains(w)) {
            chain.append(w);
        }
    }
    return chain;
}

void TestKeyboardAccess::tabGoesAsTheEyeDoes()
{
    TF_GridForm *list = openList();
    QVERIFY(list);
    // The tree panel from the top: the quick search row, then the tree under it, then the documents.
    QList<QWidget *> chain = tabChain(m_main.get());
    auto *quick = m_main->findChild<QComboBox *>(u"cbSearch"_s);
    QVERIFY(quick);
    const qsizetype atQuick = chain.indexOf(quick);
    const qsizetype atTree = chain.indexOf(m_main->TreeOfKind(0));
    const qsizetype atList = chain.indexOf(list->grid());
    // indexOf() gives -1 for a widget that Tab does not reach. The first test catches that for the
    // quick search, and the strict order catches it for the tree and the list.
    QVERIFY2(atQuick >= 0 && atQuick < atTree && atTree < atList, qPrintable(QStringLiteral("%1 %2 %3").arg(atQuick).arg(atTree).arg(atList)));

    // The search window's lists: each one's search row and buttons, then its tree, then the next.
    TF_Search *search = m_main->searches()->searchWindow();
    search->show();
    chain = tabChain(search);
    QStringList names;
    for (QWidget *w : std::as_const(chain)) {
        names << w->objectName();
    }
    const QString order = names.join(u' ');
    // The names must stand next to each other, not merely in this order. Even an unnamed widget
    // between two of them would leave a double space in the joined text and fail the match.
    QVERIFY2(order.contains(u"eDocTypeSearch btSelect btUnselect btClearAll DocTypeTree eAuthorSearch btSelect btUnselect btClearAll AuthorsTree"_s),
             qPrintable(order));
    search->hide();

    // The properties editor's page goes from top to bottom.
    TF_DocProp properties(*m_dm, DataLanguage::Russian, m_main.get());
    names.clear();
    for (QWidget *w : tabChain(&properties)) {
        // Only names beginning with "e" are kept, and other such fields may stand between the
        // expected ones, since only the relative order is checked.
        if (w->objectName().startsWith(u'e')) {
            names << w->objectName();
        }
    }
    const QStringList fields = {u"eName"_s, u"eNameRu"_s, u"eNumber"_s, u"eNumberMu"_s, u"eDateVed"_s, u"eNote"_s};
    // Starting at -1 also catches a missing field: indexOf() then gives -1, which is never greater
    // than `at`, even for the first field.
    qsizetype at = -1;
    for (const QString &field : fields) {
        const qsizetype next = names.indexOf(field);
        QVERIFY2(next > at, qPrintable(names.join(u' ')));
        at = next;
    }
}

TF_GridForm *TestKeyboardAccess::openList()
{
    // Takes the document type from a row that is in the base, so the list asked for has something
    // to show.
    Fb::Statement q(m_dm->T_KVIR, u"select first 1 DOCTYPE_ID from ARTICLES where ID = DOC_ID"_s);
    if (!q.executeFirst()) {
        return nullptr;
    }
    TListRequest request;
    request.Kind = 1;
    request.Id = q.integer(0);
    request.Name = u"Угоди"_s;
    m_main->OpenDocumentList(request);
    // The list may be filled after OpenDocumentList() returns, so it is polled up to 100 times
    // with 50 ms between, about five seconds. qWait() keeps events running meanwhile. Each test
    // has a new main window, so a list found here is not left from an earlier one.
    for (int wait = 0; wait < 100; ++wait) {
        for (QMdiSubWindow *window : m_main->documentArea()->subWindowList()) {
            if (auto *grid = qobject_cast<TF_GridForm *>(window->widget()); grid && grid->documentCount() > 0) {
                return grid;
            }
        }
        QTest::qWait(50);
    }
    return nullptr;
}

TF_HTMLViewer *TestKeyboardAccess::openDocument(qint32 id)
{
    TF_HTMLViewer *viewer = m_main->viewers()->open(TDocumentRequest::fromList(id, 0));
    if (!viewer) {
        return nullptr;
    }
    // The spy is connected after open() has returned, so it relies on pageShown coming later, from
    // the event loop. A signal sent inside open() would be missed and the wait would run its full
    // 30 seconds.
    QSignalSpy shown(viewer, &TF_HTMLViewer::pageShown);
    return shown.wait(30000) ? viewer : nullptr;
}

// The class with Q_OBJECT is declared in a .cpp, so the code moc makes for it has to be included
// here at the end, after the declaration.
QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
