// The preview pane of the three-window mode over a list: it follows the row the user stops at, its
// history holds only what was followed from the list's last document, and its buttons are those of
// the list's kind and of the link setting.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <lists/rowsettler.h>
#include <lists/tf_gridform.h>
#include <navigation/listwindows.h>
#include <navigation/tf_main.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>
#include <viewer/tf_htmlviewer.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

// Drives a real main window over a generated demo base and checks the preview pane that goes with
// a document list. The base and the settings are made once and shared, while each test gets its
// window from previewed(), which turns the view mode on, opens a section, presses Return on a
// plain text row and hands back the list once its document shows. The tests then compare the
// pane's current document, history and buttons with the rows and kind of that list. A null list
// means some step of that setup failed, so callers check it first.
class TestListPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void historyStartsAnewWithEachListEntry();
    void buttonsOfTheListsKind_data();
    void buttonsOfTheListsKind();

private:
    int one(const QString &sql);
    // The section list of the kind, in the three-window mode, focused at a row whose document is a
    // text; its preview shown.
    TF_GridForm *previewed(int kind, int section);
    int plainRow(TF_GridForm *list, int from);
    TF_HTMLViewer *pane(TF_GridForm *list) const { return qobject_cast<TF_HTMLViewer *>(list->preview()); }

    // Members are destroyed in reverse order: the window goes first, then the settings and the
    // data module it was built from, and last the folders that hold their files.
    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TF_Main> m_main;
};

void TestListPreview::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 600);
    m_dm->ReadBaseInfo();
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    // Set after LoadSettings(), so that a stored value cannot replace it.
    m_settings->AskExit = false;
}

void TestListPreview::cleanup()
{
    m_main.reset();
}

int TestListPreview::one(const QString &sql)
{
    Fb::Statement q(m_dm->T_KVIR, sql);
    // A query without rows gives 0, the same as a count of 0, so callers that need an ID check for
    // more than 0.
    return q.executeFirst() ? q.integer(0) : 0;
}

int TestListPreview::plainRow(TF_GridForm *list, int from)
{
    const QVector<int> keys = list->model()->list().keys();
    for (int row = from; row < keys.size(); ++row) {
        // Only a text that is neither excluded nor on either side of a revision will do: Return on
        // a revised document opens its revisions list, and on an excluded one gives a notice.
        if (one(QStringLiteral("select count(*) from ARTICLES where ID = %1 and BODYTYPE = 0").arg(keys.at(row))) == 1
            && one(QStringLiteral("select count(*) from NOTUSEID where ID = %1").arg(keys.at(row))) == 0
            && one(QStringLiteral("select count(*) from DOCREVS where ID = %1 or REV_ID = %1").arg(keys.at(row))) == 0) {
            return row;
        }
    }
    return -1;
}

TF_GridForm *TestListPreview::previewed(int kind, int section)
{
    // Set before the window is built, so that it starts in this mode.
    m_settings->ViewMode = true;
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    m_main->resize(1400, 900);
    m_main->show();
    m_main->activateWindow();
    // Keys and focus need an active window; where none is granted, the null result fails the
    // caller's check.
    if (!QTest::qWaitForWindowActive(m_main.get())) {
        return nullptr;
    }
    TListRequest request;
    request.Kind = quint8(kind);
    request.Id = section;
    request.DocCount = -1;
    request.Name = QStringLiteral("Розділ");
    m_main->OpenDocumentList(request);
    TF_GridForm *list = nullptr;
    if (!QTest::qWaitFor([&] { return (list = m_main->lists()->activeList()) != nullptr; }, 10000)) {
        return nullptr;
    }
    const int row = plainRow(list, 0);
    if (row < 0) {
        return nullptr;
    }
    list->grid()->setCurrentIndex(list->model()->index(row, TDocumentListModel::Name));
    QTest::keyClick(list->grid(), Qt::Key_Return);
    if (!pane(list)) {
        return nullptr;
    }
    QSignalSpy shown(pane(list), &TF_HTMLViewer::pageShown);
    // The page may have been shown before the spy existed, and then no signal would follow; the
    // current document is therefore compared first, and the wait happens only if it differs.
    if (pane(list)->currentId() != list->currentDocument() && !shown.wait(30000)) {
        return nullptr;
    }
    return list;
}

void TestListPreview::historyStartsAnewWithEachListEntry()
{
    const int section =
        one(QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES where ID = DOC_ID group by DOCTYPE_ID order by count(*) desc"));
    TF_GridForm *list = previewed(SectionKind::DocumentTypes, section);
    QVERIFY(list);
    TF_HTMLViewer *viewer = pane(list);
    QCOMPARE(viewer->currentId(), list->currentDocument());
    QCOMPARE(viewer->history().entries().size(), 1);
    // A document followed from it joins the pane's history...
    const int linked = list->model()->list().keys().last();
    // The viewer is asked directly, so the list's current row stays where it was.
    QVERIFY(viewer->LoadDocument(TDocumentRequest::fromLink(linked)));
    QCOMPARE(viewer->history().entries().size(), 2);
    // ...until the list shows another of its entries: the row the user stops at.
    const int next = plainRow(list, list->grid()->currentIndex().row() + 1);
    // plainRow() gives -1 when no later row fits; the loop below would then not run and -1 would
    // be used as an index.
    QVERIFY(next > 0);
    list->grid()->setFocus();
    // Unsuitable rows may lie between: from row 0 to row 2 takes two presses, and the row passed
    // must not add to the history.
    while (list->grid()->currentIndex().row() < next) {
        QTest::keyClick(list->grid(), Qt::Key_Down);
    }
    QTRY_VERIFY_WITH_TIMEOUT(viewer->currentId() == list->model()->list().keys().at(next), 10 * TRowSettler::Pause);
    QCOMPARE(viewer->history().entries().size(), 1);
    QCOMPARE(viewer->history().entries().first().Id, list->model()->list().keys().at(next));
    // The keys stay with the list: the next row is one key press away.
    QTest::qWait(300);
    QCOMPARE(m_main->focusWidget(), list->grid());
    QVERIFY(!viewer->action(QStringLiteral("btSmallPrevPage"))->isEnabled());
}

void TestListPreview::buttonsOfTheListsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("linksInNewWindows");
    QTest::addColumn<bool>("history"); // previous, next and the history list
    QTest::addColumn<bool>("sizeAndCard");

    // The second row changes only the link setting and loses the history buttons; the third
    // changes only the kind and loses the size and card buttons.
    QTest::newRow("section, links in the pane") << int(SectionKind::DocumentTypes) << false << true << true;
    QTest::newRow("section, links in new windows") << int(SectionKind::DocumentTypes) << true << false << true;
    QTest::newRow("templates") << int(SectionKind::Templates) << false << true << false;
}

void TestListPreview::buttonsOfTheListsKind()
{
    QFETCH(int, kind);
    QFETCH(bool, linksInNewWindows);
    QFETCH(bool, history);
    QFETCH(bool, sizeAndCard);
    m_settings->OpenLinkInNewWin = linksInNewWindows;
    // Templates are linked to their sections through RELATION_BLANKS, other lists through the
    // document's type. The template query counts texts only, because previewed() needs a plain
    // row.
    const int section = kind == SectionKind::Templates
        ? one(QStringLiteral("select first 1 r.RAZDEL_ID from RELATION_BLANKS r join ARTICLES a on a.ID = r.ARTICLE_ID where "
                             "a.ID = a.DOC_ID and a.BODYTYPE = 0 group by 1 order by count(*) desc"))
        : one(QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES where ID = DOC_ID group by DOCTYPE_ID order by count(*) desc"));
    TF_GridForm *list = previewed(kind, section);
    // Put back before the first check: a failing QVERIFY leaves the function and would carry the
    // setting into the next row.
    m_settings->OpenLinkInNewWin = false;
    QVERIFY(list);
    TF_HTMLViewer *viewer = pane(list);
    for (const char *name : {"btSmallPrevPage", "btSmallNextPage", "btSHist"}) {
        QVERIFY2(viewer->action(QString::fromLatin1(name))->isVisible() == history, name);
    }
    for (const char *name : {"btSFontUp", "btSFontDown", "btSInfo"}) {
        QVERIFY2(viewer->action(QString::fromLatin1(name))->isVisible() == sizeAndCard, name);
    }
    QVERIFY(viewer->action(QStringLiteral("btSFind"))->isVisible());
}

QTEST_MAIN(TestListPreview)
#include "tst_listpreview.moc"
