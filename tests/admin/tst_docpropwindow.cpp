// The properties editor as the administrator meets it: opened from the main window behind the
// right, its questions where only "Да" goes on, edits shown at once in the open list, and a
// picture of each of its pages (TOVIRA_SHOTS names the folder; /work/shots by default).

#include <support/testbase.h>
#include <support/testfolder.h>

#include <admin/relationgrid.h>
#include <admin/tf_docprop.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <lists/documentlistmodel.h>
#include <lists/tf_gridform.h>
#include <navigation/tf_main.h>
#include <navigation/viewerwindows.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>
#include <viewer/htmlview.h>
#include <viewer/tf_htmlviewer.h>

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

// Runs the properties editor inside a real main window over one demo base, which is built once and
// shared by the tests. Each test sets BaseAdmin first, then makes its own TF_Main, and cleanup()
// destroys that window before the next test starts. What a test saves through the editor stays in
// the base for the tests after it. Where a list or a viewer has to catch up, the checks poll with
// a time limit instead of reading at once.
class TestDocPropWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void notOpenedWithoutThePreference();
    void editShownInTheListAndQuestionsCancel();
    void openViewerFollowsTheSave();

private:
    TF_GridForm *openSection();
    int one(const QString &sql);
    void shoot(QWidget *widget, const QString &name);

    // The folders are declared ahead of the database, settings and window, so they are destroyed
    // last and the files outlive whatever has them open.
    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    // Built from *m_settings and *m_dm, so it must go before them; being declared after both gives
    // that order on destruction.
    std::unique_ptr<TF_Main> m_main;
    QStringList m_notices;
};

void TestDocPropWindow::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 200);
    m_dm->RunMigrations();
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    // Set after LoadSettings(), so that loading cannot put another value over it.
    m_settings->AskExit = false;
}

void TestDocPropWindow::cleanup()
{
    // The window goes first: its notified signal appends to m_notices, and clearing afterwards
    // leaves nothing over for the next test.
    m_main.reset();
    m_notices.clear();
}

// Returns the first column of the first row, or 0 when the query finds nothing, which is why
// callers check that an id is above 0. The commit ends the transaction, so a later call reads what
// the editor has saved meanwhile and not an older snapshot.
int TestDocPropWindow::one(const QString &sql)
{
    Fb::Statement q(m_dm->T_KVIR, sql);
    const int value = q.executeFirst() ? q.integer(0) : 0;
    q.close();
    m_dm->T_KVIR.commit();
    return value;
}

// Opens the section with the most rows in RELATION, so that the list is likely to have the two
// documents the caller needs. With sections of 3, 17 and 5 rows the query returns the one with 17.
TF_GridForm *TestDocPropWindow::openSection()
{
    TListRequest request;
    request.Kind = SectionKind::Catalog;
    request.Id = one(QStringLiteral("select first 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"));
    request.DocCount = -1;
    request.Name = QStringLiteral("Розділ");
    m_main->OpenDocumentList(request);
    TF_GridForm *found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // The window and its rows may come later than the request, so each pass looks through
            // the subwindows again. The result of the wait is dropped: after 20 seconds the caller
            // gets null or a list that is too short, and its own checks on the window and on both
            // ids fail then.
            for (QMdiSubWindow *window : m_main->documentArea()->subWindowList()) {
                if (auto *grid = qobject_cast<TF_GridForm *>(window->widget())) {
                    found = grid;
                }
            }
            return found != nullptr && found->documentCount() > 1;
        },
        20000);
    return found;
}

// Saves the picture as "editor-<name>.png". A folder that cannot be made means no picture, not a
// failed test.
void TestDocPropWindow::shoot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TOVIRA_SHOTS", QStringLiteral("/work/shots"));
    if (QDir().mkpath(folder)) {
        widget->grab().save(folder + QStringLiteral("/editor-") + name + QStringLiteral(".png"));
    }
}

void TestDocPropWindow::notOpenedWithoutThePreference()
{
    m_settings->BaseAdmin = false;
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    // Connected before showProperties(), because the refusal is announced through this signal and
    // the test counts exactly one.
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    m_main->show();
    m_main->showProperties(one(QStringLiteral("select first 1 ID from ARTICLES where ID = DOC_ID and ID > 0 order by ID")));
    QVERIFY(!m_main->propertiesEditor());
    QCOMPARE(m_notices.size(), 1);
}

// One long scenario whose steps lean on each other: the title typed at the start must survive a
// refused switch, Escape and reopening, so that the final save has it to write.
void TestDocPropWindow::editShownInTheListAndQuestionsCancel()
{
    m_settings->BaseAdmin = true;
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    m_main->resize(1200, 800);
    m_main->show();
    TF_GridForm *list = openSection();
    QVERIFY(list);
    const int first = list->model()->index(0, TDocumentListModel::Id).data().toInt();
    const int second = list->model()->index(1, TDocumentListModel::Id).data().toInt();
    QVERIFY(first > 0 && second > 0 && first != second);

    m_main->showProperties(first);
    TF_DocProp *editor = m_main->propertiesEditor();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->documentId(), first);
    QStringList asked;
    // Stays false throughout, so every question in this test is refused.
    bool answer = false;
    editor->setAsk([&](const QString &question) {
        asked << question;
        return answer;
    });

    // Unsaved input: another document is opened only after an explicit "Да".
    editor->setTitle(QStringLiteral("Положення про бджільництво"));
    QVERIFY(editor->hasUnsavedInput());
    m_main->showProperties(second);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(editor->documentId(), first);
    QVERIFY(editor->hasUnsavedInput());
    // Escape closes; the input stays until it is saved or given up.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    m_main->showProperties(first);
    QVERIFY(editor->hasUnsavedInput());

    // A relation: dropped from the list, kept when deleting is not confirmed.
    editor->dropDocuments(RelationPage::Amendments, {second, first});
    QCOMPARE(editor->grid(RelationPage::Amendments)->rowCount(), 1);
    editor->grid(RelationPage::Amendments)->selectRow(0);
    editor->removeCurrent(RelationPage::Amendments);
    // One question more than before. The count also shows that reopening the same document with
    // unsaved input asked nothing.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(editor->grid(RelationPage::Amendments)->rowCount(), 1);
    editor->addFreeText(RelationPage::Replaces);
    // A document on this page moves the status choice to 1; after the save the STATUS column is
    // expected to hold 2.
    editor->dropDocuments(RelationPage::ReplacedBy, {second});
    QCOMPARE(editor->statusChoice(), 1);

    // A body whose references the administrator must hear about: one taken, one refused.
    const QString page = m_temp.path() + QStringLiteral("/page");
    QVERIFY(QDir().mkpath(page));
    {
        // The block closes both files, so their bytes are on disk before loadBody() reads them.
        QFile picture(page + QStringLiteral("/p.gif"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(QByteArray("GIF89a") + QByteArray(64, '\x05'));
        QFile html(page + QStringLiteral("/page.htm"));
        QVERIFY(html.open(QIODevice::WriteOnly));
        html.write("<p>text</p><img src=\"p.gif\"><img src=\"../../etc/hostname\">");
    }
    editor->setFilePicker([&](const QString &) { return page + QStringLiteral("/page.htm"); });
    editor->loadBody();
    QVERIFY(editor->messageLabel()->isVisible());
    QVERIFY2(editor->messageLabel()->text().contains(QStringLiteral("../../etc/hostname: вне папки HTML-файла")),
             qPrintable(editor->messageLabel()->text()));
    editor->pages()->setCurrentIndex(0);
    QTest::qWait(50);
    shoot(editor, QStringLiteral("body"));

    // The names follow the order of the tabs, and .at(page) needs one for each: a new page needs a
    // new name here.
    for (int page = 0; page < editor->pages()->count(); ++page) {
        editor->pages()->setCurrentIndex(page);
        QTest::qWait(50);
        shoot(editor, QStringList{QStringLiteral("general"), QStringLiteral("replaces"), QStringLiteral("amendments"),
                                  QStringLiteral("replacedby")}
                          .at(page));
    }
    editor->pages()->setCurrentIndex(0);

    // "&Ок" saves and closes; the list shows the new title at once.
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    QVERIFY(!editor->isVisible());
    QVERIFY(!editor->hasUnsavedInput());
    // Either of the first two rows is accepted, since the new title may change the document's
    // place in the list.
    QTRY_VERIFY_WITH_TIMEOUT(list->model()->index(0, TDocumentListModel::Name).data().toString().contains(QStringLiteral("бджільництво"))
                                 || list->model()->index(1, TDocumentListModel::Name).data().toString().contains(QStringLiteral("бджільництво")),
                             10000);
    QCOMPARE(one(QStringLiteral("select STATUS from ARTICLES where ID = %1").arg(first)), 2);
}

// The editor opened from the "Документ" menu over a viewer edits that viewer's document, and the
// viewer shows the saved text and title without being opened again.
void TestDocPropWindow::openViewerFollowsTheSave()
{
    // Titles in Ukrainian, the one the editor's first title box edits.
    const int language = m_settings->Language;
    // A failed check returns from the test at once; the guard puts the shared setting back even
    // then.
    const auto restore = qScopeGuard([&] { m_settings->Language = language; });
    m_settings->Language = 1;
    m_settings->BaseAdmin = true;
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    m_main->resize(1200, 800);
    m_main->show();
    const qint32 id =
        one(QStringLiteral("select first 1 ID from ARTICLES where ID = DOC_ID and ID > 4999999 and BODYTYPE = 0 order by ID desc"));
    QVERIFY(id > 0);
    TF_HTMLViewer *viewer = m_main->viewers()->open(TDocumentRequest::fromList(id, 0));
    QVERIFY(viewer);
    // The spy is attached before the event loop runs again, so a page shown from the loop is not
    // missed.
    QSignalSpy shown(viewer, &TF_HTMLViewer::pageShown);
    QVERIFY(shown.wait(30000));
    // The viewer sits inside its subwindow; making that one active is what lets the menu action
    // find this document.
    m_main->documentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(viewer->parentWidget()));

    auto *properties = m_main->findChild<QAction *>(QStringLiteral("mDocProperties"));
    QVERIFY(properties);
    auto *menu = qobject_cast<QMenu *>(properties->associatedObjects().value(0));
    QVERIFY(menu);
    // The menu is never really popped up, so the signal is sent by hand to let its handlers bring
    // the action up to date before its visibility is checked.
    Q_EMIT menu->aboutToShow();
    QVERIFY(properties->isVisible());
    properties->trigger();
    TF_DocProp *editor = m_main->propertiesEditor();
    QVERIFY(editor);
    QCOMPARE(editor->documentId(), id);

    const QString page = m_temp.path() + QStringLiteral("/viewed");
    QVERIFY(QDir().mkpath(page));
    {
        QFile html(page + QStringLiteral("/page.htm"));
        QVERIFY(html.open(QIODevice::WriteOnly));
        // The page names no charset, so the Ukrainian words appear in the viewer only if the
        // loader reads these bytes as Windows-1251.
        html.write("<p>\xc2\xe8\xf0\xee\xf9\xf3\xe2\xe0\xed\xed\xff \xe3\xf0\xf3\xf8</p>"); // "Вирощування груш", Windows-1251
    }
    editor->setFilePicker([&](const QString &) { return page + QStringLiteral("/page.htm"); });
    editor->loadBody();
    editor->setTitle(QStringLiteral("Положення про садівництво"));
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    QVERIFY(!editor->hasUnsavedInput());

    QString body;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The text arrives through a callback, possibly after this pass has made its check.
            // Because body lives outside the lambda, the next pass can still see it.
            viewer->browser()->bodyInnerHtml(this, [&body](const QString &html) { body = html; });
            return body.contains(QStringLiteral("Вирощування груш"));
        }(),
        10000);
    QVERIFY2(viewer->caption().contains(QStringLiteral("садівництво")), qPrintable(viewer->caption()));
}

QTEST_MAIN(TestDocPropWindow)
#include "tst_docpropwindow.moc"
