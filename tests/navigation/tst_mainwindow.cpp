// Closing the main window: the exit question when "AskExit" is on, and what its box changes.

#include <support/testfolder.h>

#include <app/dialogs.h>
#include <app/interfacelanguage.h>
#include <data/tdm.h>
#include <navigation/tf_main.h>
#include <navigation/windowbar.h>
#include <extras/tf_info.h>
#include <settings/settings.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

// Each test builds its own folder, settings file, data module and main window, so nothing one test
// stores reaches the next. A modal dialog blocks the call that opens it, so its answer is queued
// on a zero timer beforehand and runs inside the dialog's own event loop. Effects that arrive
// through later events, such as deleted subwindows or window activation, are polled with the QTRY
// macros; the rest is checked at once.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captionNamesTheBase();
    void noRefusesToClose();
    void yesWithTheBoxSwitchesTheQuestionOff();
    void closesWithoutAskingWhenSwitchedOff();
    void windowButtonsAndTheWindowsMenu();
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added.
    void closingActivatesTheNeighbour_data();
    void closingActivatesTheNeighbour();
    void languageSwitchesEveryText();
    void languageChosenInTheSettings_data();
    void languageChosenInTheSettings();
    void firstActivationFromACdWarnsAndButtonsShowTips();

private:
    // Answers the exit dialog once it is shown.
    void answerExitDialog(bool yes, bool dontAskAgain)
    {
        // Must be called before main.close(). The timer cannot fire until an event loop runs, and
        // the first one to run is that of the dialog opened inside close(), so the dialog is then
        // the active modal widget.
        QTimer::singleShot(0, this, [yes, dontAskAgain] {
            auto *dialog = qobject_cast<TF_Exit *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(dialog->btYes->isDefault());
            // The box is set before the click, because the click ends the dialog and its state
            // counts from that moment.
            dialog->chbAskExit->setChecked(dontAskAgain);
            (yes ? dialog->btYes : dialog->btNo)->click();
        });
    }
};

void TestMainWindow::captionNamesTheBase()
{
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    TDM dm;
    TF_Main main(settings, dm);
    main.setBaseCaption(QStringLiteral("Демонстраційна база"));
    QCOMPARE(main.windowTitle(), QStringLiteral("Tovira Нормативная база вер. 2.5.0 [Демонстраційна база]"));
    // The translation is installed before the second window is built, so this window takes its
    // texts in Ukrainian from the start and needs no languageChanged signal. The name in brackets
    // is data and stays as given.
    settings.Language = 1;
    TInterfaceLanguage interface;
    QVERIFY(interface.setLanguage(settings.Language));
    TF_Main ukrainian(settings, dm);
    ukrainian.setBaseCaption(QStringLiteral("База"));
    QCOMPARE(ukrainian.windowTitle(), QStringLiteral("Tovira Нормативна база вер. 2.5.0 [База]"));
}

void TestMainWindow::noRefusesToClose()
{
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    TDM dm;
    TF_Main main(settings, dm);
    QSignalSpy closing(&main, &TF_Main::closing);
    main.show();
    // Ticks the box but answers no. The box may count only together with yes, so AskExit has to be
    // still on at the end.
    answerExitDialog(false, true);
    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    // A refused close must not emit closing, or listeners would act on an exit that never
    // happened.
    QCOMPARE(closing.count(), 0);
    QVERIFY(settings.AskExit);
}

void TestMainWindow::yesWithTheBoxSwitchesTheQuestionOff()
{
    TestFolder folder;
    // The path is kept because a second TSettings opens the same file below.
    const QString file = folder.file(QStringLiteral("s.ini"));
    TSettings settings(folder.path(), file);
    settings.LoadSettings();
    TDM dm;
    TF_Main main(settings, dm);
    QSignalSpy closing(&main, &TF_Main::closing);
    main.show();
    answerExitDialog(true, true);
    QVERIFY(main.close());
    QCOMPARE(closing.count(), 1);
    QVERIFY(!settings.AskExit);
    // A fresh object reads the file again, which shows that the choice was written to disk and not
    // only changed in memory.
    TSettings reread(folder.path(), file);
    reread.LoadSettings();
    QVERIFY(!reread.AskExit);
}

void TestMainWindow::closesWithoutAskingWhenSwitchedOff()
{
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    // Changed in memory only; the window sees it through the settings object it was given. No
    // answer is queued here, so a dialog that appeared after all would hold close() and the test
    // with it.
    settings.AskExit = false;
    TDM dm;
    TF_Main main(settings, dm);
    QSignalSpy closing(&main, &TF_Main::closing);
    main.show();
    QVERIFY(main.close());
    QCOMPARE(closing.count(), 1);
}

void TestMainWindow::windowButtonsAndTheWindowsMenu()
{
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    settings.AskExit = false;
    TDM dm;
    TF_Main main(settings, dm);
    main.show();
    QMenu *windows = nullptr;
    for (QAction *menu : main.menuBar()->actions()) {
        // The menu is found by its full Russian title, ampersand included, so this relies on the
        // default language.
        if (menu->text() == QStringLiteral("&Окна")) {
            windows = menu->menu();
        }
    }
    QVERIFY(windows);
    // With no document window open the whole menu is hidden, not just empty.
    QVERIFY(!windows->menuAction()->isVisible());
    // Made first and put on the bar last to first, so that the bar's order is not the order the
    // windows lie in memory.
    QList<QMdiSubWindow *> made;
    // Eleven windows are one more than the menu lists. Since each is prepended, the one made in
    // the last pass becomes made[0] and gets the caption "Розділ 0".
    for (int i = 0; i < 11; ++i) {
        made.prepend(main.documentArea()->addSubWindow(new QLabel));
    }
    for (int i = 0; i < 11; ++i) {
        const QString caption = QStringLiteral("Розділ %1").arg(i);
        // Closing then deletes the subwindow through a later event, which is why the bar's count
        // is polled after closeAllWindows().
        made[i]->setAttribute(Qt::WA_DeleteOnClose);
        main.windowBar()->add(made[i], caption, 0);
        made[i]->show();
    }
    QCOMPARE(main.windowBar()->count(), 11);
    QVERIFY(windows->menuAction()->isVisible());
    QStringList listed;
    for (QAction *item : windows->actions()) {
        // Numbered for the keyboard: "&1 " to "1&0 ".
        const QString caption = item->text().section(QLatin1Char(' '), 1);
        // Cutting at the first space turns "&1 Розділ 0" into "Розділ 0". The prefix leaves out
        // the menu's other items, and the visibility check leaves out entries that exist but are
        // not shown.
        if (item->isVisible() && caption.startsWith(QStringLiteral("Розділ"))) {
            listed << caption;
        }
    }
    QStringList firstTen;
    for (int i = 0; i < 10; ++i) {
        firstTen << QStringLiteral("Розділ %1").arg(i);
    }
    // Compares order as well as content: the entries follow the bar from 0 to 9, and "Розділ 10"
    // is missing although its window is open.
    QCOMPARE(listed, firstTen);
    main.closeAllWindows();
    QTRY_COMPARE(main.windowBar()->count(), 0);
    QVERIFY(!windows->menuAction()->isVisible());
}

void TestMainWindow::closingActivatesTheNeighbour_data()
{
    // The last number in "activated" is always the window to be closed, and the one before it is
    // never the expected neighbour. A choice by history would therefore fail.
    QTest::addColumn<QList<int>>("activated"); // the order the user went through the windows
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("expected");
    // Window 0 was active before 2, so going back through history would give 0; the bar's order
    // gives 3.
    QTest::newRow("a middle one: its right neighbour") << QList<int> {4, 0, 2} << 2 << 3;
    // Nothing lies to the left of 0, and its right neighbour is 1; history would give 3.
    QTest::newRow("the first: the second") << QList<int> {3, 0} << 0 << 1;
    // Nothing lies to the right of 4, so the choice falls to the left, on 3; history would give 1.
    QTest::newRow("the last: its left neighbour") << QList<int> {1, 4} << 4 << 3;
}

void TestMainWindow::closingActivatesTheNeighbour()
{
    QFETCH(QList<int>, activated);
    QFETCH(int, closed);
    QFETCH(int, expected);
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    settings.AskExit = false;
    TDM dm;
    TF_Main main(settings, dm);
    main.show();
    // The area's own order (of making) runs against the bar's.
    QList<QMdiSubWindow *> windows;
    for (int i = 0; i < 5; ++i) {
        // Prepending makes windows[4] the first one made. In the area's order windows[2] is
        // followed by windows[1], on the bar by windows[3], so the two orders give different
        // answers.
        windows.prepend(main.documentArea()->addSubWindow(new QLabel));
    }
    for (int i = 0; i < 5; ++i) {
        windows[i]->setAttribute(Qt::WA_DeleteOnClose);
        main.windowBar()->add(windows[i], QStringLiteral("Розділ %1").arg(i), 0);
        windows[i]->show();
    }
    for (int i : activated) {
        main.windowBar()->activate(windows[i]);
    }
    // Checks the starting point: the neighbour rule is tested only if the window about to close is
    // the active one.
    QCOMPARE(main.documentArea()->activeSubWindow(), windows[closed]);
    windows[closed]->close();
    // Waits until the closed window has left the bar, and only then asks which one is active.
    QTRY_COMPARE(main.windowBar()->count(), 4);
    QCOMPARE(main.documentArea()->activeSubWindow(), windows[expected]);
    main.closeAllWindows();
}

void TestMainWindow::languageSwitchesEveryText()
{
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    TDM dm;
    TF_Main main(settings, dm);
    // The start-up's part: the chosen language's translation is installed.
    TInterfaceLanguage interface;
    // Sender and receiver live in one thread, so the lambda runs during the emit and the
    // translation is in place before main.setLanguage() returns.
    connect(&main, &TF_Main::languageChanged, this, [&interface](int language) { QVERIFY(interface.setLanguage(language)); });
    main.setBaseCaption(QStringLiteral("База"));
    // Reads the menu bar anew on each call, so the lists taken before and after a switch can be
    // compared.
    auto titles = [&] {
        QStringList out;
        for (QAction *menu : main.menuBar()->actions()) {
            out << menu->text();
        }
        return out;
    };
    const QStringList russian = titles();
    QVERIFY(russian.contains(QStringLiteral("&Каталог")));
    QVERIFY(russian.contains(QStringLiteral("&Сервис")));
    main.setLanguage(1);
    const QStringList ukrainian = titles();
    // Differs from the Russian title in a single letter, і for и, so the comparison has to be
    // exact.
    QVERIFY(ukrainian.contains(QStringLiteral("&Сервіс")));
    QVERIFY(ukrainian.contains(QStringLiteral("&Історія")));
    QCOMPARE(main.windowTitle(), QStringLiteral("Tovira Нормативна база вер. 2.5.0 [База]"));
    main.setLanguage(0);
    // The whole list must match the first one, so no title may stay Ukrainian after switching
    // back.
    QCOMPARE(titles(), russian);
}

void TestMainWindow::languageChosenInTheSettings_data()
{
    // "choice" is the text of the radio button to click; the other columns are what the window
    // must show afterwards: a menu title, the window caption, the tree panel's label and the start
    // of the status text.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("status");
    QTest::newRow("ukrainian") << QStringLiteral("Украинский") << QStringLiteral("&Сервіс")
                               << QStringLiteral("Tovira Нормативна база вер. 2.5.0 [База]") << QStringLiteral("Тематичний каталог")
                               << QStringLiteral("Документів у базі: ");
    // Partly translated: what it lacks stays Russian.
    QTest::newRow("english") << QStringLiteral("English") << QStringLiteral("&Service")
                             << QStringLiteral("Tovira Regulatory Base ver. 2.5.0 [База]") << QStringLiteral("Subject catalog")
                             << QStringLiteral("Documents in the base: ");
    // Russian is already in use when the dialog opens, so this row covers choosing the current
    // language again.
    QTest::newRow("russian") << QStringLiteral("Русский") << QStringLiteral("&Сервис")
                             << QStringLiteral("Tovira Нормативная база вер. 2.5.0 [База]") << QStringLiteral("Тематический каталог")
                             << QStringLiteral("Документов в базе: ");
}

void TestMainWindow::languageChosenInTheSettings()
{
    QFETCH(QString, choice);
    QFETCH(QString, service);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(QString, status);
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("s.ini"));
    TSettings settings(folder.path(), file);
    settings.LoadSettings();
    TDM dm;
    TF_Main main(settings, dm);
    TInterfaceLanguage interface;
    connect(&main, &TF_Main::languageChanged, this, [&interface](int language) { QVERIFY(interface.setLanguage(language)); });
    main.setBaseCaption(QStringLiteral("База"));
    main.setDocumentCount(1500);
    // The choice as the user makes it: "Параметры" under "Сервис", the language's button, "Принять".
    QAction *settingsItem = nullptr;
    for (QAction *menu : main.menuBar()->actions()) {
        for (QAction *item : menu->menu()->actions()) {
            // The ampersand is removed because it only marks the keyboard letter. The conditional
            // keeps an item already found while the loop goes on through the remaining menus.
            settingsItem = QString(item->text()).remove(u'&') == QStringLiteral("Параметры") ? item : settingsItem;
        }
    }
    QVERIFY(settingsItem);
    bool chosen = false;
    // Queued before trigger(), which returns only after the dialog is closed. The lambda may
    // capture locals by reference because it runs while this function is still waiting there.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        for (QRadioButton *language : dialog->findChildren<QRadioButton *>()) {
            if (language->text() == choice) {
                language->click();
                chosen = true;
            }
        }
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            // The dialog still has its Russian texts at this point in every row, since the new
            // language takes effect only after this button.
            if (button->text() == QStringLiteral("Принять")) {
                button->click();
            }
        }
    });
    settingsItem->trigger();
    // Fails when no radio button carried the expected text; otherwise the dialog would have been
    // accepted with its old language and the later checks would mislead.
    QVERIFY(chosen);
    QStringList titles;
    for (QAction *menu : main.menuBar()->actions()) {
        titles << menu->text();
    }
    QVERIFY2(titles.contains(service), qPrintable(titles.join(QLatin1Char(' '))));
    QCOMPARE(main.windowTitle(), caption);
    // The tree panel names the family shown in the new language, once the change has reached it.
    QCoreApplication::processEvents();
    QCOMPARE(main.findChild<QLabel *>(QStringLiteral("familyCaption"))->text(), family);
    // The words change with the language, but the number keeps Russian digit grouping in every
    // row.
    QCOMPARE(main.statusBar()->findChild<QLabel *>()->text(), status + QLocale(QLocale::Russian).toString(1500));
    // The choice is stored for the next start.
    TSettings reread(folder.path(), file);
    reread.LoadSettings();
    // The language read back from the file must be the one the languageChanged handler installed,
    // so the stored and the applied choice agree.
    QCOMPARE(TInterfaceLanguage::codes().value(reread.Language), TInterfaceLanguage::codes().value(interface.language()));
}

// The first activation from a CD shows the warning once; after it, a right click on a toolbar button
// shows the button's tip and leaves the family buttons as they were.
void TestMainWindow::firstActivationFromACdWarnsAndButtonsShowTips()
{
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    settings.WebPanel = false;
    TDM dm;
    TF_Main main(settings, dm);
    // Set before show(), because the warning belongs to the first activation and that follows the
    // showing.
    main.setLocalDrive(false);
    main.show();
    // The window system grants activation in its own time, so it is waited for.
    QTRY_VERIFY(main.isActiveWindow());
    TF_Info *note = nullptr;
    // The search is repeated on every poll because the note may not exist yet; the && keeps
    // isVisible() from being called on a null pointer.
    QTRY_VERIFY((note = main.findChild<TF_Info *>()) && note->isVisible());
    QCOMPARE(note->number(), 18);
    // Closing only hides the note. The same pointer is used again in the loop below, so it must
    // not be deleted here.
    note->close();

    auto *toolbar = main.findChild<QToolBar *>(QStringLiteral("MainToolBar"));
    QVERIFY(toolbar);
    const QList<QAction *> actions = toolbar->actions();
    const auto byTag = [&actions](int tag) {
        for (QAction *action : actions) {
            // An action without data would give 0 from toInt() and pass for tag 0, so validity is
            // checked first.
            if (action->data().isValid() && action->data().toInt() == tag) {
                return action;
            }
        }
        // The cast gives both return statements the same type, which the lambda's deduced return
        // type requires.
        return static_cast<QAction *>(nullptr);
    };
    QAction *catalog = byTag(0);
    QVERIFY(catalog && catalog->isChecked());
    for (int tag : {2, 9, 17}) {
        QAction *action = byTag(tag);
        QVERIFY(action);
        // The click goes to the button the toolbar made for the action, at a point just inside its
        // corner; the action itself receives no mouse events.
        QTest::mouseClick(toolbar->widgetForAction(action), Qt::RightButton, {}, QPoint(4, 4));
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(note->number(), tag);
        note->close();
    }
    QVERIFY(catalog->isChecked());
    // One note object served the warning and all three tips.
    QCOMPARE(main.findChildren<TF_Info *>().size(), 1);
}

// Creates a QApplication, which the windows and dialogs of these tests need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
