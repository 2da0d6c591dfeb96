// Lists in the main window: one window per class replaced in place, errors reach the user and leave
// the previous list, documents with revisions open their revisions, excluded documents a notice;
// empty sections chosen in their trees, the preview following the row, the context menu's
// document commands and the catalog sections of the focused document.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <demobase.h>
#include <fb/statement.h>
#include <lists/documentsectionsbox.h>
#include <lists/listcomposer.h>
#include <lists/rowsettler.h>
#include <lists/tf_gridform.h>
#include <location/basedescription.h>
#include <navigation/cataloglookup.h>
#include <viewer/documentstore.h>
#include <viewer/filebody.h>
#include <navigation/listwindows.h>
#include <navigation/searchcommands.h>
#include <navigation/sectiontree.h>
#include <navigation/tf_main.h>
#include <navigation/viewerwindows.h>
#include <navigation/windowbar.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QtTest>

// The title column a list shows: the data language's (a cursor in a hidden column goes nowhere).
int titleColumn(const TF_GridForm *form)
{
    return form->grid()->isColumnHidden(TDocumentListModel::Name) ? int(TDocumentListModel::NameRu) : int(TDocumentListModel::Name);
}

// Each test gets a fresh main window, but all share one base and one settings object. Some tests
// write to the base (personal folders, added sections) and nothing undoes that, so a test must
// look up documents that fit its case instead of counting on the base as first built. Qt Test runs
// the slots in the order they are declared here.
class TestMainLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sectionListReplacedInPlace();
    void failureIsShownAndThePreviousListStays();
    void emptySections();
    void openingDocuments();
    void revisionsListOpensDocumentsAfterLanguageSwitch();
    void documentsDroppedOnPersonalFolders();
    void quickSearchWithinTheList();
    void emptySectionChosenInItsTree_data();
    void emptySectionChosenInItsTree();
    void previewFollowsTheRowItStopsAt_data();
    void previewFollowsTheRowItStopsAt();
    void contextMenuCommands();
    void personalFolderOfTheCommand_data();
    void personalFolderOfTheCommand();
    void catalogSectionsOfTheFocusedDocument();
    void sectionDocCount();
    void pictureOfADocument();

private:
    QList<TF_GridForm *> grids() const;
    int one(const QString &sql);
    // Returns the window that shows exactly this section of this kind, or null when there is none,
    // even if an earlier list is still open.
    TF_GridForm *openSection(int kind, int id, quint8 showWhenEmpty = 0);
    // Opens the list's context menu over the focused row and hands it to `inspect` while it shows.
    void withContextMenu(TF_GridForm *list, const std::function<void(QMenu *)> &inspect);
    // A list of the document type with the most documents, focused at its first row.
    TF_GridForm *largeList();
    // True for a text that is not excluded. Revisions are not looked at, unlike in the preview
    // tests' plainRow().
    bool plainDocument(int id);

    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TF_Main> m_main;
    // Messages the main window gave since init(); many tests end by checking that there were none,
    // or exactly one.
    QStringList m_notices;
    // Requests for documents chosen in lists, in the order they came. Tests clear it midway when
    // they want to count only what follows.
    QList<TDocumentRequest> m_opened;
};

void TestMainLists::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    // Building the base is the slow part, so it is done once for the whole class.
    m_dm = buildAndOpenDemoBase(m_demo.path(), 600);
    m_dm->ReadBaseInfo();
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    // Has to follow LoadSettings(), which could otherwise bring back a stored value.
    m_settings->AskExit = false;
}

void TestMainLists::init()
{
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    // Documents chosen in lists are kept here instead of opening viewers.
    QVERIFY(disconnect(m_main->lists(), &TListWindows::documentRequested, m_main->viewers(), &TViewerWindows::openFromList));
    // The test stands in for the viewers here. The disconnect above is checked because it returns
    // false when there was no such connection, so a change in how TF_Main wires its lists fails
    // here and not by viewers opening in the middle of a test.
    connect(m_main->lists(), &TListWindows::documentRequested, this,
            [this](TF_GridForm *, const TDocumentRequest &request) { m_opened << request; });
    // Cards and pictures are only asked for: no viewer, no program of the desktop starts.
    QVERIFY(disconnect(m_main->lists(), &TListWindows::cardRequested, m_main->viewers(), &TViewerWindows::openCard));
    QVERIFY(disconnect(m_main->lists(), &TListWindows::pictureRequested, m_main->viewers(), &TViewerWindows::openPicture));
    m_main->show();
    // Cleared after show(), so that anything reported while the window starts does not enter the
    // counts of the test.
    m_notices.clear();
    m_opened.clear();
}

void TestMainLists::cleanup()
{
    // Runs after each test and each data row, also when one failed. The window goes first, while
    // the settings and the data module it uses still exist.
    m_main.reset();
    // previewFollowsTheRowItStopsAt() turns this mode on; put back here, it is restored even when
    // that test stops at a failed check.
    m_settings->ViewMode = false;
}

void TestMainLists::withContextMenu(TF_GridForm *list, const std::function<void(QMenu *)> &inspect)
{
    bool seen = false;
    // Queued before the signal is emitted, because the menu runs its own event loop inside it: the
    // timer fires there, finds the popup, and close() lets the emit return. The captured locals
    // are still alive for that reason.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu) {
            seen = true;
            inspect(menu);
            menu->close();
        }
    });
    // The position is in viewport coordinates, which is what both visualRect() gives and the
    // signal of a scroll area carries.
    const QRect row = list->grid()->visualRect(list->grid()->currentIndex());
    Q_EMIT list->grid()->customContextMenuRequested(row.center());
    // False when no menu was open as the timer fired, so a check inside inspect can't be skipped
    // unnoticed.
    QVERIFY(seen);
}

TF_GridForm *TestMainLists::largeList()
{
    // The type with the most documents leaves room below the first row for several Down or
    // PageDown presses.
    const int type =
        one(QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES where ID = DOC_ID group by DOCTYPE_ID order by count(*) desc"));
    TF_GridForm *list = openSection(SectionKind::DocumentTypes, type);
    if (list) {
        list->grid()->setFocus();
    }
    return list;
}

bool TestMainLists::plainDocument(int id)
{
    return one(QStringLiteral("select count(*) from ARTICLES where ID = %1 and BODYTYPE = 0").arg(id)) == 1
        && one(QStringLiteral("select count(*) from NOTUSEID where ID = %1").arg(id)) == 0;
}

void TestMainLists::documentsDroppedOnPersonalFolders()
{
    // Queries the user base anew at each call, since every drop changes it. Only links made for
    // the demo base count: other bases could use the same document numbers.
    auto folder = [this](int section) {
        QList<int> ids;
        Fb::Statement q(m_dm->T_USER_R, QStringLiteral("select ARTICLE_ID from RELATION_USERS where RAZDEL_ID = ?R and BASE_ID = ?B order by 1"));
        q.bind(QStringLiteral("R"), section);
        q.bind(QStringLiteral("B"), QStringLiteral("TOVIRA-DEMO"));
        q.execute();
        while (q.next()) {
            ids << q.integer(0);
        }
        q.close();
        return ids;
    };
    QList<int> documents;
    {
        Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 40 ID from ARTICLES where ID = DOC_ID order by ID"));
        q.execute();
        while (q.next()) {
            documents << q.integer(0);
        }
        q.close();
    }
    // The copy and the move below take their document from folder 2, so it has to hold one from
    // the start.
    const QList<int> inTwo = folder(2);
    QVERIFY(!inTwo.isEmpty());
    QList<int> fresh;
    for (int id : documents) {
        // Two documents that are in none of the folders 2, 3 and 4: when they turn up in folder 4
        // later, the last move must have put them there.
        if (!inTwo.contains(id) && !folder(3).contains(id) && !folder(4).contains(id) && fresh.size() < 2) {
            fresh << id;
        }
    }
    QCOMPARE(fresh.size(), 2);
    TSectionTree *personal = m_main->TreeOfKind(SectionKind::PersonalFolders);
    QVERIFY(personal && personal->acceptsDocuments());
    QVERIFY(!m_main->TreeOfKind(SectionKind::Catalog)->acceptsDocuments()); // not an administrator

    // Copy from folder 2's list into folder 3: in both.
    TSectionTree::TDroppedDocuments dropped;
    // The source kind and section travel with the ids, since a move has to know where to take the
    // documents out of. The signal is emitted by hand in place of a mouse drag.
    dropped.ids = {inTwo.first()};
    dropped.sourceKind = SectionKind::PersonalFolders;
    dropped.sourceSection = 2;
    dropped.valid = true;
    // The last argument tells a copy (true) from a move (false).
    Q_EMIT personal->documentsDropped(3, dropped, true);
    QVERIFY(folder(3).contains(inTwo.first()));
    QVERIFY(folder(2).contains(inTwo.first()));
    // Move into folder 4: it leaves folder 2.
    Q_EMIT personal->documentsDropped(4, dropped, false);
    // The document was in 2 and 3 after the copy; the move adds it to 4 and takes it out of 2, the
    // section named as its source.
    QVERIFY(folder(4).contains(inTwo.first()));
    QVERIFY(!folder(2).contains(inTwo.first()));
    // Moved from a catalog section numbered like folder 2: the folder keeps its documents.
    const QList<int> stay = folder(2);
    // sourceSection still holds 2 from above, so only the kind now tells the catalog section from
    // the personal folder of that number.
    dropped.ids = fresh;
    dropped.sourceKind = SectionKind::Catalog;
    Q_EMIT personal->documentsDropped(4, dropped, false);
    QVERIFY(folder(4).contains(fresh.first()) && folder(4).contains(fresh.last()));
    QCOMPARE(folder(2), stay);
    QVERIFY(m_notices.isEmpty());
}

void TestMainLists::quickSearchWithinTheList()
{
    const int section = one(QStringLiteral("select first 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"));
    QVERIFY(openSection(0, section));
    TF_GridForm *list = grids().first();
    // Rows arrive in parts. Keys taken too early would lack some of the section, and a right
    // result could then look like a document from outside it.
    QTRY_VERIFY(list->model()->list().complete());
    const QVector<int> inSection = list->model()->list().keys();
    // A word of the first title, looked for in the titles of this list only (Russian titles, as
    // the search language of a Russian interface is).
    QString word;
    for (const QString &candidate : list->model()->rowAt(0).NameRu.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Takes the first word of at least five characters that starts with a letter: "Закон"
        // would do, "Про" is too short, and "«Порядок" starts with a quotation mark. A short or
        // common word would say little about the search.
        if (candidate.size() >= 5 && candidate.at(0).isLetter()) {
            word = candidate;
            break;
        }
    }
    QVERIFY(!word.isEmpty());
    m_main->searches()->quickSearch(list, word, 0);
    TF_GridForm *found = nullptr;
    // The result comes in a window of its own while the section list stays, so the windows are
    // gone through again on each try until one of the search kind is there.
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
        for (TF_GridForm *grid : grids()) {
            if (grid->query().kind == SectionKind::SearchResults) {
                found = grid;
            }
        }
        return found != nullptr;
    })(), 20000);
    QTRY_VERIFY(found->model()->list().complete());
    // The word comes from a title in this list, so something must be found; without this check an
    // empty result would pass the loop below.
    QVERIFY(found->documentCount() > 0);
    for (int id : found->model()->list().keys()) {
        QVERIFY(inSection.contains(id));
    }
    // The caption quotes what was looked for, so the user can tell the result from the section's
    // own list.
    QVERIFY(found->windowCaption().contains(word));
}

QList<TF_GridForm *> TestMainLists::grids() const
{
    QList<TF_GridForm *> out;
    for (QMdiSubWindow *window : m_main->documentArea()->subWindowList()) {
        // The document area can hold windows of other classes too; the cast gives null for them
        // and they are passed over.
        if (auto *grid = qobject_cast<TF_GridForm *>(window->widget())) {
            out << grid;
        }
    }
    return out;
}

int TestMainLists::one(const QString &sql)
{
    Fb::Statement q(m_dm->T_KVIR, sql);
    // No row reads as 0, so a query that should give an ID is followed by a check for more than 0
    // where the test depends on it.
    const int value = q.executeFirst() ? q.integer(0) : 0;
    return value;
}

TF_GridForm *TestMainLists::openSection(int kind, int id, quint8 showWhenEmpty)
{
    TListRequest request;
    request.Kind = quint8(kind);
    request.Id = id;
    request.DocCount = -1;
    request.ShowWhenEmpty = showWhenEmpty;
    request.Name = QStringLiteral("Розділ %1").arg(id);
    m_main->OpenDocumentList(request);
    QCoreApplication::processEvents();
    const QList<TF_GridForm *> open = grids();
    for (TF_GridForm *grid : open) {
        // Both number and kind are compared: sections of different trees can share a number, and a
        // list opened before may still be there when this one was refused.
        if (grid->query().sectionId == id && grid->query().kind == kind) {
            return grid;
        }
    }
    return nullptr;
}

void TestMainLists::sectionListReplacedInPlace()
{
    const int first = one(QStringLiteral("select first 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"));
    // The same order with one row skipped; since rows are grouped by section, this is a different
    // section from the first.
    const int second = one(QStringLiteral("select first 1 skip 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"));
    QVERIFY(openSection(0, first));
    QVERIFY(openSection(0, second));
    // Two sections of one kind were opened, yet one window remains and shows the second. The count
    // is waited for, since the replaced window may go only once events have run.
    QTRY_COMPARE(grids().size(), 1);
    QCOMPARE(grids().first()->query().sectionId, second);
    QTRY_COMPARE(m_main->windowBar()->count(), 1);
}

void TestMainLists::failureIsShownAndThePreviousListStays()
{
    const int section = one(QStringLiteral("select first 1 RAZDEL_ID from RELATION"));
    QVERIFY(openSection(0, section));
    TListRequest request;
    request.Kind = 9;
    // Composed as a valid query and spoiled afterwards, so the error arises in the database when
    // the query runs and not while it is composed.
    TListQuery broken = TListComposer(*m_dm, m_main->lists()->context()).compose(request);
    broken.whereText += QStringLiteral("and (a.no_such_column = 1)");
    m_main->lists()->open(broken);
    // A search by attributes is put in order off the interface thread: the failure comes after.
    QTRY_COMPARE(m_notices.size(), 1);
    // Firebird turns unquoted names into capitals, which is why its message names the column in
    // capitals although the query has it in small letters.
    QVERIFY(m_notices.first().contains(QLatin1String("NO_SUCH_COLUMN"), Qt::CaseInsensitive));
    // The failed search must leave no empty window behind, and the section opened before has to be
    // untouched.
    QCOMPARE(grids().size(), 1);
    QCOMPARE(grids().first()->query().sectionId, section);
}

void TestMainLists::emptySections()
{
    // A section without documents: shown with the empty panel when the tree says so, else not at all.
    const int empty = one(QStringLiteral("select first 1 k.ID from KATALOG k where k.ID <> k.PARENT_ID and k.VISIBLE = 1 and "
                                         "not exists (select 1 from RELATION r where r.RAZDEL_ID = k.ID)"));
    QVERIFY(empty > 0);
    // The same section is opened twice with only the flag changed: 0 gives no window, 1 gives a
    // window with zero documents.
    QVERIFY(!openSection(0, empty, 0));
    TF_GridForm *shown = openSection(0, empty, 1);
    QVERIFY(shown);
    QCOMPARE(shown->documentCount(), 0);
}

void TestMainLists::openingDocuments()
{
    // A document with revisions opens the list of its revisions.
    const int revised = one(QStringLiteral("select first 1 ID from DOCREVS"));
    QVERIFY(revised > 0);
    TF_GridForm *list = openSection(1, one(QStringLiteral("select DOCTYPE_ID from ARTICLES where ID = %1").arg(revised)));
    QVERIFY(list);
    const int row = list->model()->list().keys().indexOf(revised);
    // The row is found by the document's number, since its place depends on how the list is
    // sorted; -1 would give an invalid index and Return would act on nothing.
    QVERIFY(row >= 0);
    list->grid()->setCurrentIndex(list->model()->index(row, titleColumn(list)));
    QTest::keyClick(list->grid(), Qt::Key_Return);
    // The document itself must not have been asked for: the revisions list takes its place.
    QVERIFY(m_opened.isEmpty());
    bool revisions = false;
    for (TF_GridForm *grid : grids()) {
        // Revisions come as a search list of kind 9, beside the list of the type, so all windows
        // are looked through.
        revisions = revisions || (grid->query().kind == 9 && grid->documentCount() > 0);
    }
    QVERIFY(revisions);

    // An excluded document gives the notice; any other goes to the viewer with its caption.
    const int excluded = one(QStringLiteral(
        "select first 1 n.ID from NOTUSEID n join ARTICLES a on a.ID = n.ID where a.ID = a.DOC_ID and "
        "(a.SORTINDEX <> -2 or a.SORTINDEX is null) and not exists (select 1 from DOCREVS r where r.ID = n.ID or r.REV_ID = n.ID)"));
    // The query leaves out documents with revisions, because Return on those opens the revisions
    // list and would hide what this part checks.
    QVERIFY(excluded > 0);
    TF_GridForm *withExcluded = openSection(1, one(QStringLiteral("select DOCTYPE_ID from ARTICLES where ID = %1").arg(excluded)));
    QVERIFY(withExcluded);
    withExcluded->grid()->setCurrentIndex(withExcluded->model()->index(withExcluded->model()->list().keys().indexOf(excluded), 0));
    QTest::keyClick(withExcluded->grid(), Qt::Key_Return);
    // Exactly one notice so far also shows that opening the revisions list above gave none.
    QCOMPARE(m_notices.size(), 1);
    // A row number, not a document number; -1 until a row is found that has no revisions and is
    // not excluded.
    int plain = -1;
    for (int i = 0; i < withExcluded->documentCount(); ++i) {
        const int id = withExcluded->model()->list().keys().at(i);
        if (id != excluded && one(QStringLiteral("select count(*) from DOCREVS where ID = %1 or REV_ID = %1").arg(id)) == 0
            && one(QStringLiteral("select count(*) from NOTUSEID where ID = %1").arg(id)) == 0) {
            plain = i;
            break;
        }
    }
    QVERIFY(plain >= 0);
    withExcluded->grid()->setCurrentIndex(withExcluded->model()->index(plain, 0));
    QTest::keyClick(withExcluded->grid(), Qt::Key_Return);
    // One request in the whole test: neither the revised nor the excluded document got this far.
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().id, withExcluded->model()->list().keys().at(plain));
    QVERIFY(m_opened.first().caption.contains(QLatin1String(" - ")));
}

void TestMainLists::revisionsListOpensDocumentsAfterLanguageSwitch()
{
    // A revisions list knows what it is by its query, not by its caption: after the interface
    // language changes, a document chosen in it opens instead of the revisions list once more.
    const int revised = one(QStringLiteral("select first 1 ID from DOCREVS"));
    QVERIFY(revised > 0);
    m_main->lists()->openRevisions(revised);
    QCoreApplication::processEvents();
    TF_GridForm *revisions = nullptr;
    for (TF_GridForm *grid : grids()) {
        // Found by the query's own field, the same one that has to keep its value when the
        // captions change language.
        if (grid->query().revisionsOf == revised) {
            revisions = grid;
        }
    }
    QVERIFY(revisions);
    QVERIFY(revisions->documentCount() > 0);
    // The check is made after each of two switches. m_opened is emptied every time, so a size of 1
    // means this press and not the one before.
    for (const int language : {1, 0}) {
        m_main->setLanguage(language);
        m_opened.clear();
        // The column is asked for on each pass and not kept from before the loop, in case the
        // switch changes which title column shows.
        revisions->grid()->setCurrentIndex(revisions->model()->index(0, titleColumn(revisions)));
        QTest::keyClick(revisions->grid(), Qt::Key_Return);
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().id, revisions->model()->list().keys().at(0));
        // Had the list forgotten what it is, Return would have asked for the revisions again
        // instead of the document.
        QCOMPARE(grids().size(), 1);
    }
}

void TestMainLists::emptySectionChosenInItsTree_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("added");   // a section the built base lacks, made for the case
    QTest::addColumn<QString>("section"); // the section clicked
    QTest::addColumn<bool>("panel");

    // A section that is its own parent is a top-level one; the query skips those and takes a
    // visible section with neither subsections nor documents.
    QTest::newRow("catalog leaf") << 0 << QString()
                                  << QStringLiteral("select first 1 k.ID from KATALOG k where k.ID <> k.PARENT_ID and k.VISIBLE = 1 and "
                                                    "coalesce(k.ITEMSCOUNT, 0) = 0 and not exists (select 1 from RELATION r "
                                                    "where r.RAZDEL_ID = k.ID) order by k.ID")
                                  << true;
    // The same query except that the section has subsections. It has no documents either, yet a
    // click on it must open no window.
    QTest::newRow("catalog section with subsections") << 0 << QString()
                                                      << QStringLiteral("select first 1 k.ID from KATALOG k where k.ID <> k.PARENT_ID and "
                                                                        "k.VISIBLE = 1 and k.ITEMSCOUNT > 0 and not exists (select 1 from "
                                                                        "RELATION r where r.RAZDEL_ID = k.ID) order by k.ID")
                                                      << false;
    // The new type goes under the first visible group, so its parent differs from its own number.
    // RDB$DATABASE is Firebird's table of one row, used here to select constants.
    QTest::newRow("document type in a group")
        << 1
        << QStringLiteral("insert into DOCS (ID, NAME, PARENT_ID, SORTINDEX, VISIBLE, ITEMSCOUNT, DOCCOUNT) select 99901, 'Порожній тип', "
                          "(select first 1 ID from DOCS where ID = PARENT_ID and ITEMSCOUNT > 0 and VISIBLE = 1 and ID <> 9999 "
                          "order by SORTINDEX), 999, 1, 0, 0 from RDB$DATABASE")
        << QStringLiteral("select 99901 from RDB$DATABASE") << true;
    // Its own parent, so it stands at the top level, where a document type is a group; compare the
    // publisher below.
    QTest::newRow("group of document types") << 1
                                             << QStringLiteral(
                                                    "insert into DOCS (ID, NAME, PARENT_ID, SORTINDEX, VISIBLE, ITEMSCOUNT, DOCCOUNT) "
                                                    "values (99902, 'Порожня група', 99902, 999, 1, 0, 0)")
                                             << QStringLiteral("select 99902 from RDB$DATABASE") << false;
    // Built just like the group above, its own parent with no subsections, but in the other tree
    // the panel is expected: the outcome depends on the kind as well as on the place.
    QTest::newRow("publisher without subsections")
        << 2
        << QStringLiteral("insert into AUTHORS (ID, NAME, PARENT_ID, SORTINDEX, VISIBLE, ITEMSCOUNT, DOCCOUNT) "
                          "values (99903, 'Порожній видавець', 99903, 999, 1, 0, 0)")
        << QStringLiteral("select 99903 from RDB$DATABASE") << true;
}

void TestMainLists::emptySectionChosenInItsTree()
{
    // A section without documents clicked in its tree: the window with the empty-section panel
    // where the node's place says so, else no window at all.
    QFETCH(int, kind);
    QFETCH(QString, added);
    QFETCH(QString, section);
    QFETCH(bool, panel);
    // Committed at once so that the reading transaction and the tree can see the new section. It
    // stays in the base afterwards, and its fixed number lets it be inserted only once.
    if (!added.isEmpty()) {
        Fb::Statement write(m_dm->T_MAIN_W, added);
        write.setCommitAfterExecute(true);
        write.execute();
    }
    const int id = one(section);
    QVERIFY(id > 0);
    m_main->familyClick(kind);
    TSectionTree *tree = m_main->TreeOfKind(kind);
    QVERIFY(tree);
    // init() built the window before the section was inserted, so the tree is loaded again before
    // it is searched.
    tree->LoadTreeTopLevel(true, false);
    QVERIFY(tree->NavigateToSection(id, false));
    QTreeWidgetItem *item = tree->currentItem();
    QVERIFY(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    // A fixed wait, because some rows expect no window: its absence can be judged only after there
    // was time for it to open.
    QTest::qWait(200);
    TF_GridForm *shown = nullptr;
    for (TF_GridForm *grid : grids()) {
        if (grid->query().kind == kind && grid->query().sectionId == id) {
            shown = grid;
        }
    }
    QCOMPARE(shown != nullptr, panel);
    if (shown) {
        QCOMPARE(shown->documentCount(), 0);
        // isVisibleTo() asks whether the grid itself is hidden within its window, whatever the
        // state of the window; the panel takes its place.
        QVERIFY(!shown->grid()->isVisibleTo(shown));
        QCOMPARE(shown->windowTitle(), item->text(0));
    }
    // An empty section is no error, so the user gets no message in either case.
    QVERIFY(m_notices.isEmpty());
}

void TestMainLists::previewFollowsTheRowItStopsAt_data()
{
    QTest::addColumn<bool>("threeWindows");
    QTest::addColumn<int>("key"); // 0: a click
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("previewed"); // how many documents go to the preview

    // Six presses in quick succession still give one preview, the same as a single step.
    QTest::newRow("key held down") << true << int(Qt::Key_Down) << 6 << 1;
    QTest::newRow("one step") << true << int(Qt::Key_Down) << 1 << 1;
    QTest::newRow("pages") << true << int(Qt::Key_PageDown) << 2 << 1;
    QTest::newRow("click") << true << 0 << 1 << 1;
    // The same keys without the third window: the rows move but nothing is sent to a preview.
    QTest::newRow("two-window mode") << false << int(Qt::Key_Down) << 3 << 0;
}

void TestMainLists::previewFollowsTheRowItStopsAt()
{
    // In the three-window mode the row the user stops at goes to the preview, once: the rows a
    // held key passes on the way do not.
    QFETCH(bool, threeWindows);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, previewed);
    // Shared with the tests that follow; cleanup() puts it back.
    m_settings->ViewMode = threeWindows;
    TF_GridForm *list = largeList();
    QVERIFY(list);
    // Opening the list may itself settle on the first row. Waiting two pauses lets that finish,
    // and clearing m_opened then leaves only what the keys or the click below cause.
    QTest::qWait(2 * TRowSettler::Pause);
    m_opened.clear();
    QTableView *grid = list->grid();
    if (key == 0) {
        // Rows count from 0, so this is the fourth one and surely not the row the list starts at.
        const QModelIndex third = list->model()->index(3, titleColumn(list));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(third).center());
    } else {
        for (int i = 0; i < presses; ++i) {
            // Sent one right after another, so that the gaps between them stay well under the
            // settling pause.
            QTest::keyClick(grid, Qt::Key(key));
        }
    }
    const int row = grid->currentIndex().row();
    // Makes sure the input did move the row; a preview of the first row would prove nothing.
    QVERIFY(row > 0);
    const int document = list->model()->list().keys().at(row);
    QVERIFY2(plainDocument(document), "the fixture's row must be a text the preview shows");
    QCOMPARE(m_opened.size(), 0); // nothing while the keys still come
    QTest::qWait(2 * TRowSettler::Pause);
    QCOMPARE(m_opened.size(), previewed);
    if (previewed > 0) {
        // The one request must name the row where the movement ended, not one it passed.
        QCOMPARE(m_opened.last().id, document);
    }
    // The box of catalog sections follows in either mode.
    QCOMPARE(list->sectionsBox()->sections().size(), TCatalogLookup(*m_dm).DocumentSections(document).size());
}

void TestMainLists::contextMenuCommands()
{
    // A document kept as a picture offers "Изображение"; a text does not. Word export does not
    // exist yet: its item is there, disabled.
    const int pictured = one(QStringLiteral("select first 1 ID from ARTICLES where ID = DOC_ID and BODYTYPE = 7 order by ID"));
    QVERIFY(pictured > 0);
    TF_GridForm *list =
        openSection(SectionKind::DocumentTypes, one(QStringLiteral("select DOCTYPE_ID from ARTICLES where ID = %1").arg(pictured)));
    QVERIFY(list);
    const QVector<int> keys = list->model()->list().keys();
    // The first text of the same list, or 0 when there is none. Taking both documents from one
    // list means that only the document differs between the two menus.
    const int text = [&] {
        for (int id : keys) {
            if (plainDocument(id)) {
                return id;
            }
        }
        return 0;
    }();
    QVERIFY(text > 0);
    // init() cut the viewers off from these signals, so the spies see the requests and nothing is
    // opened.
    QSignalSpy cards(m_main->lists(), &TListWindows::cardRequested);
    QSignalSpy pictures(m_main->lists(), &TListWindows::pictureRequested);
    for (const int id : {pictured, text}) {
        list->grid()->setCurrentIndex(list->model()->index(keys.indexOf(id), titleColumn(list)));
        withContextMenu(list, [&](QMenu *menu) {
            // Items are looked up by object name, which does not depend on the language of the
            // captions; the result is null when the menu has no such item.
            auto item = [menu](const char *name) { return menu->findChild<QAction *>(QString::fromLatin1(name)); };
            QVERIFY(item("N2_old") && item("N2_old")->isEnabled());
            QVERIFY(item("mExport") && item("mExport")->isEnabled());
            QVERIFY(item("mUser") && item("mUser")->isEnabled());
            // For a text the picture item is missing altogether, not just disabled.
            QCOMPARE(item("mDocImage") != nullptr, id == pictured);
            item("N2_old")->trigger();
            if (QAction *picture = item("mDocImage")) {
                picture->trigger();
            }
        });
        // The card must be asked for with the number of the row the menu was opened over, so the
        // newest signal is compared on each pass.
        QCOMPARE(cards.last().first().toInt(), id);
    }
    // Two menus were opened but only the pictured document's had the item to trigger, hence one
    // request.
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().first().toInt(), pictured);
}

void TestMainLists::personalFolderOfTheCommand_data()
{
    QTest::addColumn<bool>("foldersShown");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("folder");

    QTest::newRow("folder selected") << true << 3 << 3;
    // Folder 3 stays selected in its tree, but as the catalog is showing, the document goes to
    // folder 1, the root.
    QTest::newRow("root while another tree shows") << false << 3 << 1;
}

void TestMainLists::personalFolderOfTheCommand()
{
    // "Поместить в "Личное"" puts the focused document into the personal folder selected while
    // the folders show, else into their root.
    QFETCH(bool, foldersShown);
    QFETCH(int, selected);
    QFETCH(int, folder);
    // The folder can be selected only once its tree is loaded, and a window fresh from init() may
    // not have done that yet.
    m_main->LoadAllTrees();
    TSectionTree *personal = m_main->TreeOfKind(SectionKind::PersonalFolders);
    m_main->familyClick(SectionKind::PersonalFolders);
    QVERIFY(personal->NavigateToSection(selected, false));
    if (!foldersShown) {
        // Only the tree on show changes; the selection made in the personal folders is left as it
        // is, and that is what the command must not use here.
        m_main->familyClick(SectionKind::Catalog);
    }
    TF_GridForm *list = largeList();
    QVERIFY(list);
    int document = 0;
    for (int id : list->model()->list().keys()) {
        if (one(QStringLiteral("select count(*) from ARTICLES where ID = %1").arg(id)) == 1) {
            Fb::Statement q(m_dm->T_USER_R, QStringLiteral("select count(*) from RELATION_USERS where ARTICLE_ID = ?A"));
            q.bind(QStringLiteral("A"), id);
            // The document must be in no personal folder yet. Earlier tests and the row before
            // this one leave links behind, and an old link could be read below in place of the new
            // one.
            if (q.executeFirst() && q.integer(0) == 0) {
                document = id;
                break;
            }
        }
    }
    QVERIFY(document > 0);
    list->grid()->setCurrentIndex(list->model()->index(list->model()->list().keys().indexOf(document), titleColumn(list)));
    withContextMenu(list, [](QMenu *menu) { menu->findChild<QAction *>(QStringLiteral("mUser"))->trigger(); });
    Fb::Statement q(m_dm->T_USER_R, QStringLiteral("select RAZDEL_ID from RELATION_USERS where ARTICLE_ID = ?A and BASE_ID = ?B"));
    q.bind(QStringLiteral("A"), document);
    q.bind(QStringLiteral("B"), QStringLiteral("TOVIRA-DEMO"));
    // The document had no links before the command, so the first row found is the one just made.
    QVERIFY(q.executeFirst());
    QCOMPARE(q.integer(0), folder);
    // The command tells the user once that the document was put there.
    QCOMPARE(m_notices.size(), 1);
}

void TestMainLists::catalogSectionsOfTheFocusedDocument()
{
    // The box under the grid names the visible catalog sections of the focused document, marks
    // the one the catalog tree has selected, says when there are none, and opens a chosen one.
    const int linked = one(QStringLiteral("select first 1 r.ARTICLE_ID from RELATION r join KATALOG k on k.ID = r.RAZDEL_ID "
                                          "where k.VISIBLE = 1 group by r.ARTICLE_ID having count(*) > 1 order by 1"));
    const int unlinked = one(QStringLiteral("select first 1 a.ID from ARTICLES a where a.ID = a.DOC_ID and (a.SORTINDEX <> -2 or "
                                            "a.SORTINDEX is null) and not exists (select 1 from RELATION r where r.ARTICLE_ID = a.ID)"));
    QVERIFY(linked > 0 && unlinked > 0);
    // The same lookup class is used directly to get the expected names and their order.
    const QList<TListRec> sections = TCatalogLookup(*m_dm).DocumentSections(linked);
    QVERIFY(sections.size() > 1);
    m_main->LoadAllTrees();
    // The last section is chosen on purpose: with three sections the box must mark row 2, whereas
    // marking the first would look the same as a default selection.
    QVERIFY(m_main->TreeOfKind(SectionKind::Catalog)->NavigateToSection(sections.last().Id, false));
    TF_GridForm *list = openSection(SectionKind::Catalog, sections.last().Id);
    QVERIFY(list);
    const int row = list->model()->list().keys().indexOf(linked);
    QVERIFY(row >= 0);
    list->grid()->setCurrentIndex(list->model()->index(row, titleColumn(list)));
    TDocumentSectionsBox *box = list->sectionsBox();
    // The box is filled after the row has settled, so its size is waited for before the contents
    // are compared.
    QTRY_COMPARE(box->sections().size(), sections.size());
    QListWidget *shown = box->list();
    QVERIFY(shown->isEnabled());
    QCOMPARE(shown->count(), sections.size());
    QCOMPARE(shown->currentRow(), int(sections.size()) - 1);
    for (int i = 0; i < sections.size(); ++i) {
        QCOMPARE(shown->item(i)->text(), sections.at(i).Name);
        QVERIFY(!sections.at(i).Name.contains(QLatin1Char('"')));
    }
    // A section chosen in the box opens in its tree and its list.
    Q_EMIT shown->itemActivated(shown->item(0));
    // The windows are fetched again on each try, since the list may be replaced meanwhile; the
    // check for an empty list keeps first() from being called on nothing.
    QTRY_VERIFY(!grids().isEmpty() && grids().first()->query().sectionId == sections.first().Id);
    // The tree has to follow as well, or it would mark a section other than the one listed.
    QCOMPARE(m_main->TreeOfKind(SectionKind::Catalog)->selectedRecord()->Id, sections.first().Id);

    TF_GridForm *other =
        openSection(SectionKind::DocumentTypes, one(QStringLiteral("select DOCTYPE_ID from ARTICLES where ID = %1").arg(unlinked)));
    QVERIFY(other);
    other->grid()->setCurrentIndex(other->model()->index(other->model()->list().keys().indexOf(unlinked), titleColumn(other)));
    // The list box is disabled but not empty: its first item carries the message, and being
    // disabled it can't be opened like a section.
    QTRY_VERIFY(!other->sectionsBox()->list()->isEnabled());
    QCOMPARE(other->sectionsBox()->list()->item(0)->text(), QStringLiteral("Нет ссылок на тематический каталог"));
}

void TestMainLists::sectionDocCount()
{
    // A section with a count above 0 is taken, so that the expected value cannot be confused with
    // the 0 that one() gives for no row.
    const int section = one(QStringLiteral("select first 1 ID from KATALOG where DOCCOUNT > 0 order by ID"));
    QVERIFY(section > 0);
    TCatalogLookup lookup(*m_dm);
    QCOMPARE(lookup.SectionDocCount(SectionKind::Catalog, section),
             std::optional<int>(one(QStringLiteral("select DOCCOUNT from KATALOG where ID = %1").arg(section))));
    // A number that is not in the catalog gives no value at all, which keeps "no such section"
    // apart from a section with 0 documents.
    QCOMPARE(lookup.SectionDocCount(SectionKind::Catalog, 987654321), std::nullopt);
    QCOMPARE(lookup.SectionDocCount(SectionKind::SearchResults, section), std::nullopt); // a kind without a tree
}

void TestMainLists::pictureOfADocument()
{
    // "Изображение" hands the picture kept under the document's number to the desktop's program,
    // else to the program's own picture window; a document without one is said to have none.
    const int pictured = one(QStringLiteral("select first 1 ID from ARTICLES where ID = DOC_ID and BODYTYPE = 7 order by ID"));
    // Both documents are checked first, so that a failure further on points at the opener and not
    // at the base.
    QVERIFY(pictured > 0 && TDocumentOps(*m_dm).PictureExists(pictured));
    const int plain = one(QStringLiteral("select first 1 ID from ARTICLES where BODYTYPE = 0 order by ID"));
    QVERIFY(plain > 0 && !TDocumentOps(*m_dm).PictureExists(plain));
    TDocumentStore store(*m_dm);
    QStringList shown;
    QStringList notices;
    using R = TFileBodyOpener::Result;
    for (const bool program : {true, false}) {
        TFileBodyOpener opener(store, *m_settings);
        // All four hooks are replaced before the first call, so the outcome does not depend on
        // which programs this desktop has, and none is started.
        opener.hasProgram = [program](const QString &) { return program; };
        opener.openFile = [&shown](const QString &file) {
            shown << file;
            return true;
        };
        opener.showPicture = [&shown](const QString &file, const QString &) { shown << file; };
        opener.notice = [&notices](const QString &message) { notices << message; };
        // With a program the file goes through openFile, without one through showPicture. Both add
        // to the same list, so it ends with one entry per pass.
        QCOMPARE(opener.OpenPictureDocument(pictured), program ? R::Opened : R::Pictured);
        // Having a program makes no difference to a document without a picture: it gives a notice
        // on each pass, two in all.
        QCOMPARE(opener.OpenPictureDocument(plain), R::NotAvailable);
    }
    // The file is named after the document's number: document 12 would be 12.tiff in the temporary
    // folder. Both passes must hand over this same path.
    const QString file = TempFolder::filePath(QString::number(pictured) + QStringLiteral(".tiff"));
    QCOMPARE(shown, QStringList({file, file}));
    QVERIFY(QFileInfo(file).size() > 26);
    QCOMPARE(notices.size(), 2);
}

QTEST_MAIN(TestMainLists)
#include "tst_mainlists.moc"
