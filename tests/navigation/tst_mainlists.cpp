// Lists in the main window: one window per class replaced in place, errors reach the user and leave
// the previous list, documents with revisions open their revisions, excluded documents a notice.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <demobase.h>
#include <fb/statement.h>
#include <lists/listcomposer.h>
#include <lists/tf_gridform.h>
#include <location/basedescription.h>
#include <navigation/listwindows.h>
#include <navigation/searchcommands.h>
#include <navigation/sectiontree.h>
#include <navigation/tf_main.h>
#include <navigation/viewerwindows.h>
#include <navigation/windowbar.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QtTest>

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

private:
    QList<TF_GridForm *> grids() const;
    int one(const QString &sql);
    TF_GridForm *openSection(int kind, int id, quint8 showWhenEmpty = 0);

    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TF_Main> m_main;
    QStringList m_notices;
    QList<TDocumentRequest> m_opened;
};

void TestMainLists::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 600);
    m_dm->ReadBaseInfo();
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    m_settings->AskExit = false;
}

void TestMainLists::init()
{
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    // Documents chosen in lists are kept here instead of opening viewers.
    QVERIFY(disconnect(m_main->lists(), &TListWindows::documentRequested, m_main->viewers(), &TViewerWindows::openFromList));
    connect(m_main->lists(), &TListWindows::documentRequested, this,
            [this](TF_GridForm *, const TDocumentRequest &request) { m_opened << request; });
    m_main->show();
    m_notices.clear();
    m_opened.clear();
}

void TestMainLists::cleanup()
{
    m_main.reset();
}

void TestMainLists::documentsDroppedOnPersonalFolders()
{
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
    const QList<int> inTwo = folder(2);
    QVERIFY(!inTwo.isEmpty());
    QList<int> fresh;
    for (int id : documents) {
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
    dropped.ids = {inTwo.first()};
    dropped.sourceKind = SectionKind::PersonalFolders;
    dropped.sourceSection = 2;
    dropped.valid = true;
    Q_EMIT personal->documentsDropped(3, dropped, true);
    QVERIFY(folder(3).contains(inTwo.first()));
    QVERIFY(folder(2).contains(inTwo.first()));
    // Move into folder 4: it leaves folder 2.
    Q_EMIT personal->documentsDropped(4, dropped, false);
    QVERIFY(folder(4).contains(inTwo.first()));
    QVERIFY(!folder(2).contains(inTwo.first()));
    // Moved from a catalog section numbered like folder 2: the folder keeps its documents.
    const QList<int> stay = folder(2);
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
    QTRY_VERIFY(list->model()->list().complete());
    const QVector<int> inSection = list->model()->list().keys();
    // A word of the first title, looked for in the titles of this list only (Russian titles, as
    // the search language of a Russian interface is).
    QString word;
    for (const QString &candidate : list->model()->rowAt(0).NameRu.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (candidate.size() >= 5 && candidate.at(0).isLetter()) {
            word = candidate;
            break;
        }
    }
    QVERIFY(!word.isEmpty());
    m_main->searches()->quickSearch(list, word, 0);
    TF_GridForm *found = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
        for (TF_GridForm *grid : grids()) {
            if (grid->query().kind == SectionKind::SearchResults) {
                found = grid;
            }
        }
        return found != nullptr;
    })(), 20000);
    QTRY_VERIFY(found->model()->list().complete());
    QVERIFY(found->documentCount() > 0);
    for (int id : found->model()->list().keys()) {
        QVERIFY(inSection.contains(id));
    }
    QVERIFY(found->windowCaption().contains(word));
}

QList<TF_GridForm *> TestMainLists::grids() const
{
    QList<TF_GridForm *> out;
    for (QMdiSubWindow *window : m_main->documentArea()->subWindowList()) {
        if (auto *grid = qobject_cast<TF_GridForm *>(window->widget())) {
            out << grid;
        }
    }
    return out;
}

int TestMainLists::one(const QString &sql)
{
    Fb::Statement q(m_dm->T_KVIR, sql);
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
        if (grid->query().sectionId == id && grid->query().kind == kind) {
            return grid;
        }
    }
    return nullptr;
}

void TestMainLists::sectionListReplacedInPlace()
{
    const int first = one(QStringLiteral("select first 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"));
    const int second = one(QStringLiteral("select first 1 skip 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"));
    QVERIFY(openSection(0, first));
    QVERIFY(openSection(0, second));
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
    TListQuery broken = TListComposer(*m_dm, m_main->lists()->context()).compose(request);
    broken.whereText += QStringLiteral("and (a.no_such_column = 1)");
    m_main->lists()->open(broken);
    // A search by attributes is put in order off the interface thread: the failure comes after.
    QTRY_COMPARE(m_notices.size(), 1);
    QVERIFY(m_notices.first().contains(QLatin1String("NO_SUCH_COLUMN"), Qt::CaseInsensitive));
    QCOMPARE(grids().size(), 1);
    QCOMPARE(grids().first()->query().sectionId, section);
}

void TestMainLists::emptySections()
{
    // A section without documents: shown with the empty panel when the tree says so, else not at all.
    const int empty = one(QStringLiteral("select first 1 k.ID from KATALOG k where k.ID <> k.PARENT_ID and k.VISIBLE = 1 and "
                                         "not exists (select 1 from RELATION r where r.RAZDEL_ID = k.ID)"));
    QVERIFY(empty > 0);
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
    QVERIFY(row >= 0);
    list->grid()->setCurrentIndex(list->model()->index(row, TDocumentListModel::Name));
    QTest::keyClick(list->grid(), Qt::Key_Return);
    QVERIFY(m_opened.isEmpty());
    bool revisions = false;
    for (TF_GridForm *grid : grids()) {
        revisions = revisions || (grid->query().kind == 9 && grid->documentCount() > 0);
    }
    QVERIFY(revisions);

    // An excluded document gives the notice; any other goes to the viewer with its caption.
    const int excluded = one(QStringLiteral(
        "select first 1 n.ID from NOTUSEID n join ARTICLES a on a.ID = n.ID where a.ID = a.DOC_ID and "
        "(a.SORTINDEX <> -2 or a.SORTINDEX is null) and not exists (select 1 from DOCREVS r where r.ID = n.ID or r.REV_ID = n.ID)"));
    QVERIFY(excluded > 0);
    TF_GridForm *withExcluded = openSection(1, one(QStringLiteral("select DOCTYPE_ID from ARTICLES where ID = %1").arg(excluded)));
    QVERIFY(withExcluded);
    withExcluded->grid()->setCurrentIndex(withExcluded->model()->index(withExcluded->model()->list().keys().indexOf(excluded), 0));
    QTest::keyClick(withExcluded->grid(), Qt::Key_Return);
    QCOMPARE(m_notices.size(), 1);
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
        if (grid->query().revisionsOf == revised) {
            revisions = grid;
        }
    }
    QVERIFY(revisions);
    QVERIFY(revisions->documentCount() > 0);
    for (const int language : {1, 0}) {
        m_main->setLanguage(language);
        m_opened.clear();
        revisions->grid()->setCurrentIndex(revisions->model()->index(0, TDocumentListModel::Name));
        QTest::keyClick(revisions->grid(), Qt::Key_Return);
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().id, revisions->model()->list().keys().at(0));
        QCOMPARE(grids().size(), 1);
    }
}

void TestMainLists::emptySectionChosenInItsTree_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("added");   // a section the built base lacks, made for the case
    QTest::addColumn<QString>("section"); // the section clicked
    QTest::addColumn<bool>("panel");

    QTest::newRow("catalog leaf") << 0 << QString()
                                  << QStringLiteral("select first 1 k.ID from KATALOG k where k.ID <> k.PARENT_ID and k.VISIBLE = 1 and "
                                                    "coalesce(k.ITEMSCOUNT, 0) = 0 and not exists (select 1 from RELATION r "
                                                    "where r.RAZDEL_ID = k.ID) order by k.ID")
                                  << true;
    QTest::newRow("catalog section with subsections") << 0 << QString()
                                                      << QStringLiteral("select first 1 k.ID from KATALOG k where k.ID <> k.PARENT_ID and "
                                                                        "k.VISIBLE = 1 and k.ITEMSCOUNT > 0 and not exists (select 1 from "
                                                                        "RELATION r where r.RAZDEL_ID = k.ID) order by k.ID")
                                                      << false;
    QTest::newRow("document type in a group")
        << 1
        << QStringLiteral("insert into DOCS (ID, NAME, PARENT_ID, SORTINDEX, VISIBLE, ITEMSCOUNT, DOCCOUNT) select 99901, 'Порожній тип', "
                          "(select first 1 ID from DOCS where ID = PARENT_ID and ITEMSCOUNT > 0 and VISIBLE = 1 and ID <> 9999 "
                          "order by SORTINDEX), 999, 1, 0, 0 from RDB$DATABASE")
        << QStringLiteral("select 99901 from RDB$DATABASE") << true;
    QTest::newRow("group of document types")
        << 1
        << QStringLiteral("insert into DOCS (ID, NAME, PARENT_ID, SORTINDEX, VISIBLE, ITEMSCOUNT, DOCCOUNT) "
                          "values (99902, 'Порожня група', 99902, 999, 1, 0, 0)")
        << QStringLiteral("select 99902 from RDB$DATABASE") << false;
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
    tree->LoadTreeTopLevel(true, false);
    QVERIFY(tree->NavigateToSection(id, false));
    QTreeWidgetItem *item = tree->currentItem();
    QVERIFY(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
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
        QVERIFY(!shown->grid()->isVisibleTo(shown));
        QCOMPARE(shown->windowTitle(), item->text(0));
    }
    QVERIFY(m_notices.isEmpty());
}

QTEST_MAIN(TestMainLists)
#include "tst_mainlists.moc"
