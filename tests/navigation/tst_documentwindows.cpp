// Document windows in the main window: the titles their captions make, their buttons on the window
// bar, and the keys that close them or stay in them.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <app/interfacelanguage.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <lists/tf_gridform.h>
#include <navigation/tf_main.h>
#include <navigation/viewerwindows.h>
#include <settings/session.h>
#include <settings/settings.h>
#include <settings/themes.h>
#include <viewer/documentnumbers.h>
#include <viewer/htmlview.h>
#include <viewer/pagecomposer.h>
#include <viewer/tf_htmlviewer.h>
#include <viewer/viewerkeys.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

class TestDocumentWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void titlesAndButtons();
    void keysOfDocumentWindows();
    void languageFromTheSettingsReachesOpenWindows();
    void darkThemeFromTheSettingsReachesOpenPages();
    void sessionComesBackWhenAsked_data();
    void sessionComesBackWhenAsked();
    void sessionSkipsDocumentsGoneFromTheBase();

private:
    TF_GridForm *openList();
    TF_HTMLViewer *openDocument(qint32 id);
    // The main window closed as the user closes it, and a new one started over the same options.
    void restart();
    QList<TF_HTMLViewer *> viewersShown() const;
    QToolButton *buttonOf(const QString &caption) const;

    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TInterfaceLanguage> m_language;
    std::unique_ptr<TF_Main> m_main;
    QStringList m_notices;
};

void TestDocumentWindows::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 300);
    m_dm->ReadBaseInfo();
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    m_settings->AskExit = false;
}

void TestDocumentWindows::init()
{
    m_language = std::make_unique<TInterfaceLanguage>();
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    m_main->setBaseCaption(QStringLiteral("Демо"));
    m_main->resize(1600, 1000);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    m_main->show();
    m_notices.clear();
}

void TestDocumentWindows::cleanup()
{
    m_main.reset();
    m_language.reset();
}

TF_GridForm *TestDocumentWindows::openList()
{
    // The documents of a type that has families of several editions.
    Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES a where a.ID = a.DOC_ID and "
                                                 "exists (select 1 from ARTICLES b where b.DOC_ID = a.DOC_ID and b.ID <> a.ID)"));
    if (!q.executeFirst()) {
        return nullptr;
    }
    TListRequest request;
    request.Kind = 1;
    request.Id = q.integer(0);
    request.Name = QStringLiteral("Угоди");
    m_main->OpenDocumentList(request);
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

TF_HTMLViewer *TestDocumentWindows::openDocument(qint32 id)
{
    TF_HTMLViewer *viewer = m_main->viewers()->open(TDocumentRequest::fromList(id, 0));
    if (!viewer) {
        return nullptr;
    }
    QSignalSpy shown(viewer, &TF_HTMLViewer::pageShown);
    return shown.wait(30000) ? viewer : nullptr;
}

QToolButton *TestDocumentWindows::buttonOf(const QString &caption) const
{
    for (QToolButton *button : m_main->findChildren<QToolButton *>()) {
        if (button->property("caption").toString() == caption) {
            return button;
        }
    }
    return nullptr;
}

void TestDocumentWindows::titlesAndButtons()
{
    TF_GridForm *list = openList();
    QVERIFY(list);
    const QString product = QStringLiteral("Tovira Нормативная база вер. 2.5.0 [Демо]");
    // A maximised window's caption follows the main window's own title once, without a second
    // pair of brackets around a list's "[1 из N]".
    QTRY_COMPARE(m_main->windowTitle(), product + QStringLiteral(" - [1 из %1] Угоди").arg(list->documentCount()));

    TF_HTMLViewer *viewer = openDocument(list->model()->list().keys().first());
    QVERIFY(viewer);
    const QString caption = viewer->caption();
    const QString type = caption.section(QStringLiteral(" - "), 0, 0);
    const QString name = caption.section(QStringLiteral(" - "), 1);
    QVERIFY2(!type.isEmpty() && !name.isEmpty(), qPrintable(caption));
    QTRY_COMPARE(m_main->windowTitle(), product + QStringLiteral(" - ") + caption);

    // The button names the document by its own name first; its hint is the whole caption.
    QToolButton *button = buttonOf(caption);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), caption);
    const QString text = button->text();
    const QString shown = text.endsWith(QStringLiteral(" ...")) ? text.chopped(4) : text;
    QVERIFY2(shown.size() >= 8 && (name + QStringLiteral(" - ") + type).startsWith(shown), qPrintable(text));

    // The same in the other language.
    QVERIFY(m_language->setLanguage(1));
    m_main->documentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(list->parentWidget()));
    QTRY_VERIFY(m_main->windowTitle().endsWith(QStringLiteral(" - [1 з %1] Угоди").arg(list->documentCount())));
    QVERIFY2(!m_main->windowTitle().contains(QStringLiteral("[[")), qPrintable(m_main->windowTitle()));
}

void TestDocumentWindows::keysOfDocumentWindows()
{
    TF_GridForm *list = openList();
    QVERIFY(list);
    TF_HTMLViewer *viewer = openDocument(list->model()->list().keys().first());
    QVERIFY(viewer);
    QSignalSpy closing(m_main.get(), &TF_Main::closing);
    const auto windows = [this] { return m_main->documentArea()->subWindowList().size(); };
    QCOMPARE(windows(), 2);
    viewer->browser()->focusPage();
    QWidget *page = viewer->browser()->focusProxy();
    QVERIFY(page);

    // No key of the main window's menus is a document's key too, but the search and the closing
    // of a document window, which mean the same there.
    for (QAction *action : m_main->findChildren<QAction *>()) {
        // A key bound to a panel of its own (the trees' editing keys) never reaches a document.
        if (action->shortcutContext() == Qt::WidgetShortcut || action->shortcutContext() == Qt::WidgetWithChildrenShortcut) {
            continue;
        }
        for (const QKeySequence &shortcut : action->shortcuts()) {
            const QKeyEvent press(QEvent::KeyPress, shortcut[0].key(), shortcut[0].keyboardModifiers());
            const ViewerKeys::TKeyCommand command = ViewerKeys::commandFor(&press, m_settings->HotKeys, PageComposer::Document);
            const bool shared = command.Command == ViewerKeys::TKeyCommand::Kind::SearchMain
                || command.Command == ViewerKeys::TKeyCommand::Kind::Close;
            QVERIFY2(command.Command == ViewerKeys::TKeyCommand::Kind::None || shared,
                     qPrintable(action->text() + QStringLiteral(": ") + shortcut.toString()));
        }
    }
    // Ctrl+Q in a document is its star's key, also where the desktop makes it the key to quit.
    int quits = 0;
    auto *quit = new QAction(m_main.get());
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, [&quits] { ++quits; });
    m_main->addAction(quit);
    QTest::keyClick(page, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(quits, 0);
    QCOMPARE(closing.count(), 0);
    QTRY_COMPARE(m_notices.size(), 1);
    QVERIFY2(m_notices.first().contains(QStringLiteral("Личное")), qPrintable(m_notices.first()));
    delete quit;

    // Ctrl+W closes the document window, Ctrl+F4 the list's.
    QTest::keyClick(page, Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE(windows(), 1);
    list->grid()->setFocus();
    // The list as a page ("Перечень") is a viewer's page, to print, and closes with Esc.
    Q_EMIT list->showPage(QStringLiteral("Перечень документов: Угоди"), QStringLiteral("<p>1. Угода</p>"));
    QCOMPARE(windows(), 2);
    auto *listPage = qobject_cast<TF_HTMLViewer *>(m_main->documentArea()->activeSubWindow()->widget());
    QVERIFY(listPage);
    QVERIFY(listPage->browser()->hasDocument());
    QTRY_VERIFY(listPage->browser()->readyState() == HtmlView::ReadyState::Complete);
    QVERIFY(listPage->action(QStringLiteral("ButtPrint"))->isEnabled());
    // It is no document: the "Документ" menu stays hidden over it.
    for (QAction *menu : m_main->menuBar()->actions()) {
        QVERIFY2(menu->text() != QStringLiteral("&Документ") || !menu->isVisible(), "the document menu over a list's page");
    }
    listPage->browser()->focusPage();
    QTest::keyClick(listPage->browser()->focusProxy(), Qt::Key_Escape);
    QTRY_COMPARE(windows(), 1);
    list->grid()->setFocus();
    QTest::keyClick(list->grid(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_COMPARE(windows(), 0);
    QCOMPARE(closing.count(), 0);
}

void TestDocumentWindows::languageFromTheSettingsReachesOpenWindows()
{
    connect(m_main.get(), &TF_Main::languageChanged, this, [this](int language) { QVERIFY(m_language->setLanguage(language)); });
    TF_GridForm *list = openList();
    QVERIFY(list);
    TF_HTMLViewer *viewer = openDocument(list->model()->list().keys().first());
    QVERIFY(viewer);
    QCOMPARE(viewer->action(QStringLiteral("ButtPrint"))->toolTip(), QStringLiteral("Печать (Ctrl+P)"));
    QVERIFY(list->windowCaption().startsWith(QStringLiteral("[1 из ")));

    // The user's way: the language's button in "Параметры", then "Принять".
    bool chosen = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *ukrainian = dialog->findChild<QRadioButton *>(QStringLiteral("rbLangUkr"));
        QVERIFY(ukrainian);
        ukrainian->click();
        chosen = true;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Принять")) {
                button->click();
            }
        }
    });
    m_main->openSettings();
    QVERIFY(chosen);
    QCOMPARE(m_settings->Language, 1);
    // Both open windows speak the new language, and the main window's bar names them so.
    QCOMPARE(viewer->action(QStringLiteral("ButtPrint"))->toolTip(), QStringLiteral("Друк (Ctrl+P)"));
    QTRY_VERIFY2(list->windowCaption().startsWith(QStringLiteral("[1 з ")), qPrintable(list->windowCaption()));
    QVERIFY(buttonOf(list->windowCaption()));
    m_settings->Language = 0;
    m_settings->SaveSettings();
}

void TestDocumentWindows::darkThemeFromTheSettingsReachesOpenPages()
{
    m_settings->DarkTheme = TThemes::apply(0);
    TF_GridForm *list = openList();
    QVERIFY(list);
    qint32 composed = 0;
    for (const qint32 id : list->model()->list().keys()) {
        if (!DocumentNumbers::isStoredPage(id)) {
            composed = id;
            break;
        }
    }
    QVERIFY(composed > 0);
    TF_HTMLViewer *viewer = openDocument(composed);
    QVERIFY(viewer);
    const auto pageShown = [viewer] {
        QFile file(viewer->browser()->currentFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(pageShown().contains("<BODY bgColor=#FFFFFF"));

    // The dark theme chosen in "Параметры" and accepted: the open page is composed again, dark.
    bool chosen = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QComboBox *>(QStringLiteral("cbThemes"))->setCurrentIndex(TThemes::Dark);
        chosen = true;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Принять")) {
                button->click();
            }
        }
    });
    m_main->openSettings();
    QVERIFY(chosen);
    QCOMPARE(m_settings->Theme, int(TThemes::Dark));
    QTRY_VERIFY_WITH_TIMEOUT(pageShown().contains("<BODY bgColor=#1E2228"), 30000);
    QTRY_VERIFY(viewer->browser()->darkPages());
    m_settings->Theme = 0;
    m_settings->DarkTheme = TThemes::apply(0);
    m_settings->SaveSettings();
}

void TestDocumentWindows::restart()
{
    m_main->close();
    QVERIFY(!m_main->isVisible());
    m_main.reset();
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    m_main->resize(1600, 1000);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    m_main->show();
}

QList<TF_HTMLViewer *> TestDocumentWindows::viewersShown() const
{
    QList<TF_HTMLViewer *> viewers;
    for (QMdiSubWindow *window : m_main->documentArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *viewer = qobject_cast<TF_HTMLViewer *>(window->widget())) {
            viewers.append(viewer);
        }
    }
    return viewers;
}

void TestDocumentWindows::sessionComesBackWhenAsked_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("on") << true;
    QTest::newRow("off, as by default") << false;
}

void TestDocumentWindows::sessionComesBackWhenAsked()
{
    QFETCH(bool, restore);
    m_settings->RestoreSession = restore;
    TF_GridForm *list = openList();
    QVERIFY(list);
    const QList<qint32> ids = list->model()->list().keys().mid(0, 3);
    QVERIFY(ids.size() == 3);
    TF_HTMLViewer *first = openDocument(ids.at(0));
    TF_HTMLViewer *second = openDocument(ids.at(1));
    QVERIFY(first && second);
    // The first one a document's card: the user's windows come back as the same kind of window.
    QVERIFY(first->ShowDocumentCard(ids.at(2)));
    QMdiArea *area = m_main->documentArea();
    auto *firstWindow = qobject_cast<QMdiSubWindow *>(first->parentWidget());
    auto *secondWindow = qobject_cast<QMdiSubWindow *>(second->parentWidget());
    const QRect firstPlace(10, 20, 600, 400);
    const QRect secondPlace(230, 140, 700, 500);
    for (auto [window, place] : {std::pair{firstWindow, firstPlace}, std::pair{secondWindow, secondPlace}}) {
        window->showNormal();
        window->setGeometry(place);
    }
    area->setActiveSubWindow(firstWindow);
    QCOMPARE(area->activeSubWindow(), firstWindow);

    restart();
    const QList<TF_HTMLViewer *> shown = viewersShown();
    if (!restore) {
        QVERIFY(shown.isEmpty());
        QVERIFY(Session::load(*m_settings, m_settings->ActiveDataBase).isEmpty());
        return;
    }
    // The lists are not kept: a list is asked for again, a document stays what it was.
    QCOMPARE(shown.size(), 2);
    area = m_main->documentArea();
    QVERIFY(shown.at(0)->showsCard());
    QCOMPARE(shown.at(0)->currentId(), ids.at(2));
    QVERIFY(!shown.at(1)->showsCard());
    QCOMPARE(shown.at(1)->currentId(), ids.at(1));
    QCOMPARE(shown.at(0)->parentWidget()->geometry(), firstPlace);
    QCOMPARE(shown.at(1)->parentWidget()->geometry(), secondPlace);
    QCOMPARE(area->activeSubWindow(), shown.at(0)->parentWidget());
    QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.join(u'\n')));

    // Switched off, the next start opens nothing and nothing is kept for a later one.
    m_settings->RestoreSession = false;
    restart();
    QVERIFY(viewersShown().isEmpty());
    m_settings->RestoreSession = true;
    restart();
    QVERIFY(viewersShown().isEmpty());
    m_settings->RestoreSession = false;
}

void TestDocumentWindows::sessionSkipsDocumentsGoneFromTheBase()
{
    Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select max(ID) from ARTICLES"));
    QVERIFY(q.executeFirst());
    const qint32 gone = q.integer(0) + 1000;
    TF_GridForm *list = openList();
    QVERIFY(list);
    const qint32 present = list->model()->list().keys().first();
    TSessionWindow missing;
    missing.Id = gone;
    missing.Active = true;
    TSessionWindow kept;
    kept.Id = present;
    m_settings->RestoreSession = true;
    m_main->close();
    m_main.reset();
    Session::save(*m_settings, m_settings->ActiveDataBase, {missing, kept});
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    m_main->show();
    const QList<TF_HTMLViewer *> shown = viewersShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->currentId(), present);
    QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.join(u'\n')));
    // A session of another base names other documents: it opens nothing here.
    m_main->close();
    m_main.reset();
    Session::save(*m_settings, QStringLiteral("ANOTHER-BASE"), {kept});
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    m_main->show();
    QVERIFY(viewersShown().isEmpty());
    m_settings->RestoreSession = false;
}

QTEST_MAIN(TestDocumentWindows)
#include "tst_documentwindows.moc"
