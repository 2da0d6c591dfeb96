// The personal folders in the main window: folders made, renamed and deleted from the tree's
// commands, documents dropped from a list, rows deleted from a folder's list; a change the database
// refuses is reported and the tree then shows what the database holds; the administrator's
// editing of the catalog and its protections; drags begun with the right button, which ask
// whether to move or to copy; the administrator's Ctrl+Delete in lists.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/service.h>
#include <fb/statement.h>
#include <lists/documentlistmodel.h>
#include <lists/rightbuttondrag.h>
#include <lists/tf_gridform.h>
#include <navigation/listwindows.h>
#include <navigation/sectioneditor.h>
#include <navigation/sectiontree.h>
#include <navigation/tf_main.h>
#include <navigation/treeeditcommands.h>
#include <navigation/viewerwindows.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>

#include <QAction>
#include <QDrag>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QtTest>

// Drives the real main window over one demo base and checks each change on two sides: what the
// tree displays and what SQL finds in the tables. The base and the settings are built once for the
// run, while every test gets a new window, so whatever a test leaves in the base is there for the
// next one. Dialogs are replaced by hooks that log their captions and answer from a queue, and
// messages to the user are collected in a list. Tests act through the edit commands, direct
// signals or synthesised mouse and drop events, wait for lists to open and fill, then compare.
// Changes made past the window, through a section editor, need a reload of the tree before it can
// display them.
class TestFolderTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void foldersMadeRenamedAndDeleted();
    void documentDroppedFromAList();
    void rowsDeletedFromAFolderList();
    void documentsMovedOutOfAFolderList();
    void refusedChangesShowTheDatabase();
    void catalogEditedByTheAdministrator();
    void rightButtonDrops_data();
    void rightButtonDrops();
    void rightButtonStartsADrag();
    void ctrlDeleteInLists_data();
    void ctrlDeleteInLists();

private:
    void openWindow();
    // Looked up through m_main on each call, so it follows a reopened window. A tree pointer kept
    // in a local variable dies with the window it came from.
    TSectionTree *personal() const { return m_main->TreeOfKind(SectionKind::PersonalFolders); }
    // What the tree shows below a section, and what the database holds there, as "name" lines.
    QStringList shown(TSectionTree *tree, qint32 parent);
    QStringList stored(int kind, qint32 parent);
    void select(TSectionTree *tree, qint32 id);
    TF_GridForm *sectionList() const;
    int one(Fb::Transaction &t, const QString &sql);
    // The default condition takes documents numbered above 6000000; ctrlDeleteInLists passes its
    // own range to get a supplier's document, which the catalog treats differently.
    QList<qint32> firstDocuments(int count, const QString &condition = QStringLiteral("ID > 6000000"));
    // Answers the popup menu that is open, if any: "move", "copy" or "close"; what it offered
    // goes to `offered` (a ticked item marked "*", the default one "!").
    void answerMenu(const QString &answer, QStringList &offered);
    void openAsAdministrator();

    // Members are destroyed from the last to the first: the window goes before the settings and
    // the database object it was built on, and those go before the folders that hold their files.
    // Keep this order when adding fields.
    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TF_Main> m_main;
    // Messages from TF_Main::notified since the window was opened. Tests compare the whole list,
    // so an unexpected message fails them too.
    QStringList m_notices;
    // The caption of each name request, and "caption|question" for each confirmation, in the order
    // they were asked.
    QStringList m_questions;
    // Answers waiting for the name hook, taken from the front. An empty queue means the user
    // cancels. openWindow does not empty it, unlike the two logs.
    QStringList m_names;
};

// Runs once. The base opened here stays open between tests; refusedChangesShowTheDatabase closes
// it for a while and opens it again.
void TestFolderTree::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 300);
    m_dm->ReadBaseInfo();
    m_settings = std::make_unique<TSettings>(m_demo.path(), m_temp.file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    m_settings->AskExit = false;
}

void TestFolderTree::init()
{
    // The settings outlive the windows, and a test that fails halfway returns before it puts these
    // flags back. They are reset before the window is built, as a window opened under the old
    // values would carry them into the next test.
    m_settings->BaseAdmin = false;
    m_settings->ShowHidden = false;
    openWindow();
}

// Opens a window with its dialogs replaced. A caller that already has one resets m_main first:
// make_unique builds the new window before the assignment destroys the old one, so otherwise two
// would exist at once on the same base.
void TestFolderTree::openWindow()
{
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    // Opening a document from a list must not bring up a viewer here. disconnect returns false
    // when there was no such connection, so the check also notices if the window stops wiring the
    // two together this way.
    QVERIFY(disconnect(m_main->lists(), &TListWindows::documentRequested, m_main->viewers(), &TViewerWindows::openFromList));
    TTreeEditCommands *edits = m_main->treeEdits();
    // The caption is logged even when the queue is empty and the answer is a cancel, so a test can
    // tell "asked and cancelled" from "not asked".
    edits->askName = [this](const QString &caption) -> std::optional<QString> {
        m_questions << caption;
        if (m_names.isEmpty()) {
            return std::nullopt;
        }
        return m_names.takeFirst();
    };
    // Agrees to everything. Tests that expect a question compare m_questions afterwards, and a
    // deletion that asks nothing leaves the list empty.
    edits->confirm = [this](const QString &caption, const QString &question) {
        m_questions << caption + QLatin1Char('|') + question;
        return true;
    };
    // Lists share the hook of the tree commands, so questions about deleted rows land in the same
    // log.
    m_main->lists()->confirm = edits->confirm;
    m_main->LoadAllTrees();
    m_main->show();
    // Emptied last, after the trees are loaded and the window is up: anything reported while
    // starting does not count against the test.
    m_notices.clear();
    m_questions.clear();
}

// Called after a failed test as well, so the next init does not meet a window left over from it.
void TestFolderTree::cleanup()
{
    m_main.reset();
}

// Returns the first column of the first row as a number, or -1 when there is no row. An expected 0
// therefore fails on a missing record: reading VISIBLE of a deleted section gives -1, not 0.
int TestFolderTree::one(Fb::Transaction &t, const QString &sql)
{
    // Ends the transaction in progress, so that the query reads in a new one. A transaction left
    // open could go on seeing the base as it was when it began, without what the window has
    // committed since.
    t.commit();
    Fb::Statement q(t, sql);
    return q.executeFirst() ? q.integer(0) : -1;
}

// Reads the names from the tree's items in their display order, the counterpart of `stored`.
QStringList TestFolderTree::shown(TSectionTree *tree, qint32 parent)
{
    QStringList out;
    TSectionItem *item = tree->FindNodeById(parent);
    if (!item) {
        // A line of text instead of an empty list: an absent section would otherwise equal a
        // section without children, and the comparison would pass.
        return {QStringLiteral("no section %1").arg(parent)};
    }
    // An item may not hold its children until they are loaded, so they are asked for before being
    // counted.
    tree->LoadTreeChildren(item, true);
    for (int i = 0; i < item->childCount(); ++i) {
        // Children of another item class are not sections and are passed over.
        if (auto *child = dynamic_cast<TSectionItem *>(item->child(i))) {
            out << child->Rec.Name;
        }
    }
    return out;
}

// Reads the same names from the tables. Personal folders lie in the user database and the other
// trees in the main one, hence the two transactions.
QStringList TestFolderTree::stored(int kind, qint32 parent)
{
    Fb::Transaction &t = kind == SectionKind::PersonalFolders ? m_dm->T_USER_R : m_dm->T_KVIR;
    t.commit();
    // The root is its own parent; without the second condition it would appear among its own
    // children.
    QString sql = QStringLiteral("select NAME from %1 where PARENT_ID = ?P and ID <> PARENT_ID").arg(SectionKind::treeTable(kind));
    if (kind == SectionKind::PersonalFolders) {
        // The user database can hold folders of several bases in one table, told apart by BASE_ID.
        sql += QStringLiteral(" and BASE_ID = 'TOVIRA-DEMO'");
    }
    // Lists are compared position by position, so this must be the order in which the tree places
    // its sections.
    Fb::Statement q(t, sql + QStringLiteral(" order by SORTINDEX, ID"));
    q.bind(QStringLiteral("P"), parent);
    q.execute();
    QStringList out;
    while (q.next()) {
        // Double quotes become apostrophes before the comparison with `shown`, which takes the
        // names from the tree as they are.
        out << q.text(0).replace(QLatin1Char('"'), QLatin1Char('\''));
    }
    return out;
}

// The check leaves this helper and not the test: if the section is missing the failure is
// recorded, but the caller goes on with the previous current item.
void TestFolderTree::select(TSectionTree *tree, qint32 id)
{
    TSectionItem *item = tree->FindNodeById(id);
    QVERIFY(item);
    tree->setCurrentItem(item);
}

// Null when no window is active or the active one holds something other than a list. Lists open
// with a delay, so callers wait for it with QTRY_VERIFY.
TF_GridForm *TestFolderTree::sectionList() const
{
    QMdiSubWindow *active = m_main->documentArea()->activeSubWindow();
    return active ? qobject_cast<TF_GridForm *>(active->widget()) : nullptr;
}

// Takes one folder through its life: made, given a subfolder, renamed directly and through the
// label editor, then deleted with what is below it. After each change the tree is compared with
// the table.
void TestFolderTree::foldersMadeRenamedAndDeleted()
{
    m_main->familyClick(SectionKind::PersonalFolders);
    TTreeEditCommands *edits = m_main->treeEdits();
    QVERIFY(edits->mayEdit(personal()));
    // With nothing chosen "Добавить подуровень" asks nothing.
    personal()->setCurrentItem(nullptr);
    edits->addSubsection();
    QVERIFY(m_questions.isEmpty());
    // One name for each of the next two additions. The apostrophe in the second would end an SQL
    // string literal if the name were pasted into the statement's text.
    m_names = QStringList {QStringLiteral("Проекты"), QStringLiteral("Д'Артаньян")};
    edits->addSection();
    QCOMPARE(m_questions.value(0), QStringLiteral("Добавление раздела"));
    // The added section becomes the current one, which is why the following addSubsection goes
    // below it without any selection here.
    const TSectionItem *made = dynamic_cast<TSectionItem *>(personal()->currentItem());
    QVERIFY(made && made->Rec.Name == QStringLiteral("Проекты"));
    // The number is kept rather than the item, and later steps find the section by it again,
    // whichever item then stands for it.
    const qint32 folder = made->Rec.Id;
    edits->addSubsection();
    QCOMPARE(m_questions.value(1), QStringLiteral("Добавление подраздела к разделу:\"Проекты\""));
    QCOMPARE(shown(personal(), folder), QStringList {QStringLiteral("Д'Артаньян")});
    QCOMPARE(stored(SectionKind::PersonalFolders, folder), QStringList {QStringLiteral("Д'Артаньян")});
    // An empty name asks again; cancelling adds nothing.
    edits->addSubsection();
    // Both queued names are used up, so the hook answered with a cancel and the folder still has
    // its single child.
    QCOMPARE(stored(SectionKind::PersonalFolders, folder).size(), 1);

    select(personal(), folder);
    // renameTo receives the new text directly, with no editor involved; the editor's own path is
    // tested right after.
    edits->renameTo(personal(), folder, QStringLiteral("Проекты 2027"));
    QCOMPARE(stored(SectionKind::PersonalFolders, 1), shown(personal(), 1));
    QVERIFY(shown(personal(), 1).contains(QStringLiteral("Проекты 2027")));
    // The label editor hands its text over.
    select(personal(), folder);
    edits->renameSection();
    // The editor may appear only once events are processed, so it is waited for before being
    // looked up and filled in.
    QTRY_VERIFY(personal()->findChild<QLineEdit *>());
    auto *editor = personal()->findChild<QLineEdit *>();
    editor->setText(QStringLiteral("Проекты 2028"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(stored(SectionKind::PersonalFolders, 1).contains(QStringLiteral("Проекты 2028")));
    QCOMPARE(stored(SectionKind::PersonalFolders, 1), shown(personal(), 1));

    select(personal(), folder);
    m_questions.clear();
    edits->deleteSection();
    // The question counts what goes: the folder and its one subfolder make 2 sections, and neither
    // was given a document, so 0 links.
    QCOMPARE(m_questions, QStringList {QStringLiteral("Личные папки|Удалить раздел?\nБудут удалены разделов: 2, ссылок на документы: 0.")});
    QVERIFY(!stored(SectionKind::PersonalFolders, 1).contains(QStringLiteral("Проекты 2028")));
    QCOMPARE(stored(SectionKind::PersonalFolders, 1), shown(personal(), 1));
    // The root stays.
    select(personal(), 1);
    edits->deleteSection();
    // The refusal is the only message of the whole test, so this also shows that none of the
    // earlier steps reported anything.
    QCOMPARE(m_notices, QStringList {QStringLiteral("Даную ветку удалить невозможно")});
    QVERIFY(m_notices.size() == 1);
}

void TestFolderTree::documentDroppedFromAList()
{
    // A type's list, its first row dragged onto the folder "Податки" (2) of the tree.
    const int type = one(m_dm->T_KVIR,
                         QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES where ID = DOC_ID and ID > 6000000 "
                                        "group by DOCTYPE_ID order by count(*) desc"));
    TSectionRef section;
    section.Kind = SectionKind::DocumentTypes;
    section.Id = type;
    section.DocCount = -1;
    m_main->OpenDocumentList(TListRequest::ofSection(section));
    // Two waits: first for the window to become active, then for its rows to arrive, since row 0
    // is read next.
    QTRY_VERIFY(sectionList());
    TF_GridForm *list = sectionList();
    QTRY_VERIFY(list->model()->rowCount() > 0);
    const int document = list->model()->list().keys().at(0);
    // The same data a drag from the list would carry. The model hands over ownership, and the
    // object has to outlive all three events below.
    std::unique_ptr<QMimeData> mime(list->model()->mimeData({list->model()->index(0, 0)}));

    m_main->familyClick(SectionKind::PersonalFolders);
    TSectionTree *tree = personal();
    TSectionItem *target = tree->FindNodeById(2);
    QVERIFY(target);
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // The rectangle is empty until the item has been laid out on screen, and its centre would then
    // point at nothing.
    QTRY_VERIFY(!tree->visualItemRect(target).isEmpty());
    const QPoint at = tree->visualItemRect(target).center();
    // A real drag runs its own event loop and would block the test, so its events are made by
    // hand: enter, move, drop, in the order a view expects. They go to the viewport, where an item
    // view receives them. Ctrl asks for a copy.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(tree->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent over(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(tree->viewport(), &over);
    QVERIFY(over.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(tree->viewport(), &drop);
    QVERIFY(m_notices.isEmpty());
    QCOMPARE(
        one(m_dm->T_USER_R, QStringLiteral("select count(*) from RELATION_USERS where RAZDEL_ID = 2 and ARTICLE_ID = %1").arg(document)),
        1);
    // The type's list keeps it (a copy between trees), the folder's list shows it.
    QCOMPARE(list->model()->list().keys().at(0), document);
    select(tree, 2);
    tree->OpenSelectedSection();
    // The type's list may still be the active one, so the kind is checked as well as the presence
    // of a list.
    QTRY_VERIFY(sectionList() && sectionList()->query().kind == SectionKind::PersonalFolders);
    // A list still being filled might not have reached the document yet.
    QTRY_VERIFY(sectionList()->model()->list().complete());
    QVERIFY(sectionList()->model()->list().keys().contains(document));
    // A section dragged onto its own subsection is refused while dragging.
    QMimeData folderMime;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A dragged section travels as two integers, its kind and its number. The second is a plain
    // literal, which is written as an int too; another width would shift what the tree reads.
    stream << int(SectionKind::PersonalFolders) << 3;
    folderMime.setData(TSectionTree::SectionMimeType, bytes);
    tree->setCurrentItem(tree->FindNodeById(3));
    // Section 4 lies below 3 and has no rectangle on screen while 3 is folded.
    tree->FindNodeById(3)->setExpanded(true);
    TSectionItem *below = tree->FindNodeById(4);
    QVERIFY(below);
    QDragEnterEvent enterInside(tree->visualItemRect(below).center(), Qt::MoveAction, &folderMime, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &enterInside);
    // Entering the tree is accepted, and the refusal comes with the move, as it depends on the
    // section under the pointer.
    QVERIFY(enterInside.isAccepted());
    QDragMoveEvent inside(tree->visualItemRect(below).center(), Qt::MoveAction, &folderMime, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &inside);
    QVERIFY(!inside.isAccepted());
    // The same rule asked directly: 4 may move under 2, while the root, 1, may not move anywhere
    // below itself.
    QVERIFY(tree->acceptsSection(4, tree->FindNodeById(2)));
    QVERIFY(!tree->acceptsSection(1, tree->FindNodeById(2)));
}

void TestFolderTree::rowsDeletedFromAFolderList()
{
    TSectionEditor editor(*m_dm);
    // A parent of 0 puts the folder directly below the root; rightButtonDrops reads PARENT_ID 1
    // for folders made like this.
    const qint32 folder = editor.add(SectionKind::PersonalFolders, QStringLiteral("Два документа"), 0).id;
    QList<qint32> documents;
    {
        Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 2 ID from ARTICLES where ID = DOC_ID and ID > 6000000 order by ID"));
        q.execute();
        while (q.next()) {
            documents << q.integer(0);
        }
    }
    // Search results with section -1 are named as the source, so the documents get linked here
    // with no folder for them to leave.
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, folder, documents, SectionKind::SearchResults, -1, false).done());
    // The editor wrote to the database without the window knowing; until the reload the tree has
    // no item for this folder.
    m_main->treeEdits()->reload(personal(), folder);
    m_main->familyClick(SectionKind::PersonalFolders);
    select(personal(), folder);
    personal()->OpenSelectedSection();
    QTRY_VERIFY(sectionList() && sectionList()->query().sectionId == folder);
    TF_GridForm *list = sectionList();
    QTRY_COMPARE(list->model()->rowCount(), 2);
    // The window may be deleted when its list becomes empty. QPointer then turns null, where a raw
    // pointer would dangle in the check below.
    QPointer<QMdiSubWindow> window = m_main->documentArea()->activeSubWindow();
    list->grid()->setFocus();
    list->grid()->setCurrentIndex(list->model()->index(0, 1));
    // The key goes to the form rather than to its grid; the row it acts on is the grid's current
    // one, set just before.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(m_questions, QStringList {QStringLiteral("Удаление ссылки на документ|     Удалить документы ?     ")});
    QTRY_COMPARE(list->model()->rowCount(), 1);
    // The current row is set again, because the row that was current has just left the list.
    list->grid()->setCurrentIndex(list->model()->index(0, 1));
    QTest::keyClick(list, Qt::Key_Delete);
    // The emptied list closes.
    QTRY_VERIFY(!window || !window->isVisible());
    QCOMPARE(one(m_dm->T_USER_R, QStringLiteral("select count(*) from RELATION_USERS where RAZDEL_ID = %1").arg(folder)), 0);
    QVERIFY(editor.remove(SectionKind::PersonalFolders, folder).done());
}

void TestFolderTree::documentsMovedOutOfAFolderList()
{
    TSectionEditor editor(*m_dm);
    const qint32 from = editor.add(SectionKind::PersonalFolders, QStringLiteral("Откуда"), 0).id;
    const qint32 to = editor.add(SectionKind::PersonalFolders, QStringLiteral("Куда"), 0).id;
    QList<qint32> documents;
    {
        Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 2 ID from ARTICLES where ID = DOC_ID and ID > 6000000 order by ID"));
        q.execute();
        while (q.next()) {
            documents << q.integer(0);
        }
    }
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, from, documents, SectionKind::SearchResults, -1, false).done());
    m_main->familyClick(SectionKind::PersonalFolders);
    // The reload also makes the folder the current section, so the next line opens its list
    // without a separate selection.
    m_main->treeEdits()->reload(personal(), from);
    personal()->OpenSelectedSection();
    QTRY_VERIFY(sectionList() && sectionList()->query().sectionId == from);
    TF_GridForm *list = sectionList();
    QTRY_COMPARE(list->model()->rowCount(), 2);
    QPointer<QMdiSubWindow> window = m_main->documentArea()->activeSubWindow();
    // Moved, one after the other, onto the other folder: the list shows what is left, then closes.
    TSectionTree::TDroppedDocuments dropped;
    dropped.sourceKind = SectionKind::PersonalFolders;
    dropped.sourceSection = from;
    dropped.valid = true;
    dropped.ids = {documents.first()};
    // The signal is emitted as the tree would after a drop; the final false asks for a move and
    // not a copy. Of two rows the first leaves, the second stays, and the second move empties the
    // list.
    Q_EMIT personal()->documentsDropped(to, dropped, false);
    QTRY_COMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->list().keys().value(0), documents.last());
    dropped.ids = {documents.last()};
    Q_EMIT personal()->documentsDropped(to, dropped, false);
    QTRY_VERIFY(!window || !window->isVisible());
    QVERIFY(m_notices.isEmpty());
    QVERIFY(editor.remove(SectionKind::PersonalFolders, from).done());
    QVERIFY(editor.remove(SectionKind::PersonalFolders, to).done());
}

void TestFolderTree::refusedChangesShowTheDatabase()
{
    TTreeEditCommands *edits = m_main->treeEdits();
    m_main->familyClick(SectionKind::PersonalFolders);
    // Deleted meanwhile by another copy of the program: the rename is reported, the folder leaves the tree.
    TSectionEditor editor(*m_dm);
    // Made and loaded into the tree first, so that the tree still displays the folder after it has
    // gone from the database.
    const qint32 folder = editor.add(SectionKind::PersonalFolders, QStringLiteral("Исчезающая"), 0).id;
    edits->reload(personal(), folder);
    QVERIFY(personal()->FindNodeById(folder));
    {
        // A second set of connections plays the other copy of the program. The block closes them
        // before the window goes on.
        TDM other;
        openTestBase(other, m_demo.path());
        QVERIFY(TSectionEditor(other).remove(SectionKind::PersonalFolders, folder).done());
    }
    select(personal(), folder);
    edits->renameTo(personal(), folder, QStringLiteral("Уже нет"));
    QCOMPARE(m_notices.size(), 1);
    // Only the opening words are compared; the reason that follows them is left open.
    QVERIFY(m_notices.first().startsWith(QStringLiteral("Изменение не сохранено.")));
    QVERIFY(!personal()->FindNodeById(folder));
    QCOMPARE(shown(personal(), 1), stored(SectionKind::PersonalFolders, 1));

    // A read-only user database: every command is reported, nothing changes.
    m_main.reset();
    // The engine changes a database's access mode only with exclusive use of it. The window goes
    // first because it works through these connections.
    m_dm->CloseDatabases();
    const QString user = m_demo.path() + QStringLiteral("/Data/user.dat");
    Fb::Service::setAccessMode(user, {}, Fb::Service::AccessMode::ReadOnly);
    openTestBase(*m_dm, m_demo.path());
    openWindow();
    // The earlier pointer belonged to the destroyed window.
    edits = m_main->treeEdits();
    m_main->familyClick(SectionKind::PersonalFolders);
    const QStringList before = stored(SectionKind::PersonalFolders, 1);
    // Both additions need a name: with an empty queue they would be cancelled before any write was
    // tried, and two of the expected messages would be missing.
    m_names = QStringList {QStringLiteral("Новая"), QStringLiteral("Ниже")};
    edits->addSection();
    select(personal(), 2);
    edits->addSubsection();
    personal()->FindNodeById(3)->setExpanded(true);
    const std::pair<const char *, qint32> commands[] = {
        {"btUpLevel", 3}, {"btDownLevel", 2}, {"btToTopLevel", 4}, {"btDelLevel", 4}, {"smClear", 2},
    };
    for (const auto &[name, id] : commands) {
        select(personal(), id);
        edits->action(QString::fromLatin1(name))->trigger();
    }
    edits->renameTo(personal(), 2, QStringLiteral("Другое имя"));
    edits->moveSection(SectionKind::PersonalFolders, 2, 3);
    // Two additions, five commands from the table, one rename and one move: 2 + 5 + 1 + 1 = 9. The
    // message from the first half is not among them, as openWindow emptied the list.
    QCOMPARE(m_notices.size(), 9);
    for (const QString &notice : std::as_const(m_notices)) {
        QVERIFY2(notice.startsWith(QStringLiteral("Изменение не сохранено.")), qPrintable(notice));
    }
    QCOMPARE(stored(SectionKind::PersonalFolders, 1), before);
    // The tree must agree too: a refused change may not stay on display as though it had been
    // made.
    QCOMPARE(shown(personal(), 1), before);
    // The same order on the way back. Later tests write to this base and need it writable and open
    // again.
    m_main.reset();
    m_dm->CloseDatabases();
    Fb::Service::setAccessMode(user, {}, Fb::Service::AccessMode::ReadWrite);
    openTestBase(*m_dm, m_demo.path());
}

void TestFolderTree::catalogEditedByTheAdministrator()
{
    // Not an administrator: the catalog offers no editing.
    TTreeEditCommands *edits = m_main->treeEdits();
    QVERIFY(!edits->mayEdit(m_main->TreeOfKind(SectionKind::Catalog)));
    QVERIFY(!edits->mayEdit(m_main->TreeOfKind(SectionKind::AdoptionDates)));
    m_main.reset();
    m_settings->BaseAdmin = true;
    // The test hides its section with toggleVisible and afterwards looks it up in the tree to
    // delete it, so hidden sections have to be displayed.
    m_settings->ShowHidden = true;
    openWindow();
    edits = m_main->treeEdits();
    m_main->familyClick(SectionKind::Catalog);
    TSectionTree *catalog = m_main->TreeOfKind(SectionKind::Catalog);
    QVERIFY(edits->mayEdit(catalog));
    // Administrator rights do not open every tree: the telephones stay closed to editing.
    QVERIFY(!edits->mayEdit(m_main->TreeOfKind(SectionKind::Telephones)));
    m_names = QStringList {QStringLiteral("Тема администратора")};
    edits->addSection();
    const TSectionItem *made = dynamic_cast<TSectionItem *>(catalog->currentItem());
    // A section added here must get a number above 99999; the delivered one tried below, 1295,
    // lies under that bound.
    QVERIFY(made && made->Rec.Name == QStringLiteral("Тема администратора") && made->Rec.Id > 99999);
    const qint32 id = made->Rec.Id;
    edits->toggleVisible();
    // A new section starts visible, so one toggle leaves 0. A missing row would give -1 and fail.
    QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select VISIBLE from KATALOG where ID = %1").arg(id)), 0);
    // A delivered section cannot be deleted; the fixed ones offer no editing at all.
    select(catalog, 1295);
    // Here the command runs and answers with a message, whereas for the section after it the
    // actions are already disabled.
    edits->deleteSection();
    QCOMPARE(m_notices, QStringList {QStringLiteral("Даную ветку удалить невозможно")});
    select(catalog, 13000000);
    QVERIFY(!edits->action(QStringLiteral("btDelLevel"))->isEnabled());
    QVERIFY(!edits->action(QStringLiteral("btRenLevel"))->isEnabled());
    catalog->setCurrentItem(catalog->FindNodeById(id));
    edits->deleteSection();
    QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select count(*) from KATALOG where ID = %1").arg(id)), 0);
    QVERIFY(!catalog->FindNodeById(id));
    m_settings->BaseAdmin = false;
    m_settings->ShowHidden = false;
}

// Ascending order makes the result comparable with a list's rows and with the numbers carried by a
// drag. Fewer numbers than asked for come back if the base has too few. The condition goes into
// the SQL text as it is.
QList<qint32> TestFolderTree::firstDocuments(int count, const QString &condition)
{
    QList<qint32> ids;
    m_dm->T_KVIR.commit();
    Fb::Statement q(m_dm->T_KVIR,
                    QStringLiteral("select first %1 ID from ARTICLES where ID = DOC_ID and %2 order by ID").arg(count).arg(condition));
    q.execute();
    while (q.next()) {
        ids << q.integer(0);
    }
    return ids;
}

// Has to be called from a timer: an open menu runs its own event loop, and the test's code does
// not continue until it closes.
void TestFolderTree::answerMenu(const QString &answer, QStringList &offered)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // With no menu open `offered` stays untouched, so an empty list afterwards means that nothing
    // was asked.
    if (!menu) {
        return;
    }
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        // A ticked default item thus reads "Переместить*!", a plain one "Копировать".
        offered << action->text() + (action->isChecked() ? QStringLiteral("*") : QString())
                + (menu->defaultAction() == action ? QStringLiteral("!") : QString());
        if ((answer == QLatin1String("move") && action->text() == QStringLiteral("Переместить"))
            || (answer == QLatin1String("copy") && action->text() == QStringLiteral("Копировать"))) {
            chosen = action;
        }
    }
    // "close" matches no item and ends here, as would an answer whose item the menu does not
    // offer.
    if (!chosen) {
        menu->close();
        return;
    }
    // Return triggers the active item, so it has to be set first.
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
}

// Replaces the window that init opened; the flags are set before the new one is built. Pointers
// into the old window are invalid after this call, so a test makes it before fetching any.
void TestFolderTree::openAsAdministrator()
{
    m_main.reset();
    m_settings->BaseAdmin = true;
    m_settings->ShowHidden = true;
    openWindow();
}

void TestFolderTree::rightButtonDrops_data()
{
    QTest::addColumn<bool>("rows"); // list rows dropped on a folder, else a folder on a folder
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("offered");
    const QStringList menu {QStringLiteral("Переместить*!"), QStringLiteral("Копировать")};
    QTest::newRow("rows, move") << true << false << QStringLiteral("move") << menu;
    QTest::newRow("rows, copy") << true << false << QStringLiteral("copy") << menu;
    QTest::newRow("rows, menu closed") << true << false << QStringLiteral("close") << menu;
    // The answer "move" has no effect in this row: with Ctrl no menu may open, so the expected
    // offer is empty and the result is a copy.
    QTest::newRow("rows, Ctrl copies unasked") << true << true << QStringLiteral("move") << QStringList {};
    QTest::newRow("folder, move") << false << false << QStringLiteral("move") << menu;
    QTest::newRow("folder, copy") << false << false << QStringLiteral("copy") << menu;
    QTest::newRow("folder, menu closed") << false << false << QStringLiteral("close") << menu;
}

void TestFolderTree::rightButtonDrops()
{
    QFETCH(bool, rows);
    QFETCH(bool, ctrl);
    QFETCH(QString, answer);
    QFETCH(QStringList, offered);
    const int k = SectionKind::PersonalFolders;
    TSectionEditor editor(*m_dm);
    // Source and target are made anew for each data row, as a move empties or relocates the
    // source.
    const qint32 from = editor.add(k, QStringLiteral("Откуда"), 0).id;
    const qint32 to = editor.add(k, QStringLiteral("Куда"), 0).id;
    QVERIFY(editor.dropDocuments(k, from, firstDocuments(2), SectionKind::SearchResults, -1, true).done());
    m_main->familyClick(k);
    m_main->treeEdits()->reload(personal(), from);
    std::unique_ptr<QMimeData> mime;
    if (rows) {
        personal()->OpenSelectedSection();
        QTRY_VERIFY(sectionList() && sectionList()->query().sectionId == from);
        QTRY_COMPARE(sectionList()->model()->rowCount(), 2);
        sectionList()->grid()->selectAll();
        mime.reset(TRightButtonDrag::mimeData(sectionList()->grid()));
    } else {
        select(personal(), from);
        mime.reset(TRightButtonDrag::mimeData(personal()));
    }
    // The drag data itself carries the mark of the right button. The drop depends on it, because
    // by then the button is up and the event reports none.
    QVERIFY(mime && TRightButtonDrag::rightButton(mime.get()));
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    TSectionItem *target = personal()->FindNodeById(to);
    QVERIFY(target);
    QTRY_VERIFY(!personal()->visualItemRect(target).isEmpty());
    // Makes sure the point really hits the target; a drop on a neighbouring folder would open the
    // same menu and change the wrong one.
    QCOMPARE(personal()->itemAt(personal()->visualItemRect(target).center()), target);
    QStringList shownMenu;
    QTimer answering;
    answering.setSingleShot(true);
    // The lambda holds references to locals declared before the timer, so they outlive it.
    connect(&answering, &QTimer::timeout, this, [&] { answerMenu(answer, shownMenu); });
    const QPoint at = personal()->visualItemRect(target).center();
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::RightButton, modifiers);
    QApplication::sendEvent(personal()->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent over(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::RightButton, modifiers);
    QApplication::sendEvent(personal()->viewport(), &over);
    QVERIFY(over.isAccepted());
    // Started right before the drop, since the waits above process events and would have used up
    // the single shot. It fires inside the menu's event loop, while sendEvent below is still
    // waiting.
    answering.start(0);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::NoButton, modifiers);
    QApplication::sendEvent(personal()->viewport(), &drop);
    // With Ctrl no menu opened and the shot may still be pending; stopped here, it cannot go off
    // in a later wait.
    answering.stop();
    QCOMPARE(shownMenu, offered);
    // A closed menu means the drop was declined, and the event has to say so.
    QCOMPARE(drop.isAccepted(), answer != QLatin1String("close"));
    // Ctrl outweighs the answer: Ctrl with "move" gives copied true and moved false. With the menu
    // closed both are false and nothing may change.
    const bool copied = ctrl || answer == QLatin1String("copy");
    const bool moved = !ctrl && answer == QLatin1String("move");
    auto links = [this](qint32 folder) {
        return one(m_dm->T_USER_R, QStringLiteral("select count(*) from RELATION_USERS where RAZDEL_ID = %1").arg(folder));
    };
    if (rows) {
        // Links in source and target: 0 and 2 after a move, 2 and 2 after a copy, 2 and 0 when the
        // menu was closed.
        QCOMPARE(links(from), moved ? 0 : 2);
        QCOMPARE(links(to), copied || moved ? 2 : 0);
    } else {
        // An unmoved folder still has the root, 1, as its parent.
        QCOMPARE(one(m_dm->T_USER_R, QStringLiteral("select PARENT_ID from USERS where ID = %1").arg(from)), moved ? to : 1);
        QCOMPARE(stored(k, to), copied || moved ? QStringList {QStringLiteral("Откуда")} : QStringList {});
        // The source folder keeps its two documents in all three cases, as they belong to it
        // wherever it lies.
        QCOMPARE(links(from), 2);
        if (copied) {
            // The line above has shown a single child under the target, so this query finds just
            // the copy. It must have a number and links of its own.
            const int copy = one(m_dm->T_USER_R, QStringLiteral("select ID from USERS where PARENT_ID = %1").arg(to));
            QVERIFY(copy != from);
            QCOMPARE(links(copy), 2);
        }
        QCOMPARE(shown(personal(), to), stored(k, to));
    }
    QVERIFY(m_notices.isEmpty());
    QVERIFY(editor.remove(k, to).done());
    // A moved folder lies inside the target and went with it; moved rows leave their folder in
    // place, so that one still has to be removed.
    if (!moved || rows) {
        QVERIFY(editor.remove(k, from).done());
    }
}

void TestFolderTree::rightButtonStartsADrag()
{
    const int k = SectionKind::PersonalFolders;
    TSectionEditor editor(*m_dm);
    const qint32 folder = editor.add(k, QStringLiteral("Тянется"), 0).id;
    const QList<qint32> documents = firstDocuments(2);
    QVERIFY(editor.dropDocuments(k, folder, documents, SectionKind::SearchResults, -1, true).done());
    m_main->familyClick(k);
    m_main->treeEdits()->reload(personal(), folder);
    personal()->OpenSelectedSection();
    QTRY_VERIFY(sectionList() && sectionList()->query().sectionId == folder);
    TF_GridForm *list = sectionList();
    QTRY_COMPARE(list->model()->rowCount(), 2);
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    list->grid()->selectAll();
    QWidget *viewport = list->grid()->viewport();
    // The first column on screen: a cell in a hidden one has no rectangle to press in.
    int column = 0;
    while (list->grid()->isColumnHidden(column)) {
        ++column;
    }
    QPoint at;
    // The context menu that X11 asks for on the press waits for the release, and goes when a
    // drag begins meanwhile.
    QStringList menus;
    QTimer answering;
    // A repeating timer, unlike the one in rightButtonDrops: it closes any menu that turns up at
    // any moment and records its items, so `menus` tells whether one appeared.
    answering.setInterval(50);
    connect(&answering, &QTimer::timeout, this, [&] { answerMenu(QStringLiteral("close"), menus); });
    answering.start();
    // Imitates X11, where the request for a context menu arrives together with the press. The
    // check inside leaves just the lambda, not the test.
    auto pressWithMenu = [&] {
        at = list->grid()->visualRect(list->model()->index(0, column)).center();
        QVERIFY(list->grid()->indexAt(at).isValid());
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &menu);
    };
    pressWithMenu();
    // Twice the start distance, well past the threshold at which a press becomes a drag.
    QTest::mouseMove(viewport, at + QPoint(0, 2 * QApplication::startDragDistance()));
    // A drag object is a child of the widget it starts from, which makes it possible to find it
    // here.
    auto *drag = list->grid()->findChild<QDrag *>();
    QVERIFY(drag);
    QVERIFY(TRightButtonDrag::rightButton(drag->mimeData()));
    // Both selected rows travel, in row order, which matches the ascending order of
    // firstDocuments.
    QCOMPARE(TSectionTree::decodeDrag(drag->mimeData()).ids, documents);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
    // Two periods of the timer, enough for a menu wrongly opened at the release to be noticed.
    QTest::qWait(100);
    QVERIFY(menus.isEmpty());
    // Without a drag the menu opens at the release, the rows still selected.
    pressWithMenu();
    QVERIFY(menus.isEmpty());
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
    QTRY_VERIFY(!menus.isEmpty());
    // A right press on one of several selected rows must not reduce the selection to that row.
    QCOMPARE(list->selectedDocuments(), documents);
    answering.stop();
    QVERIFY(editor.remove(k, folder).done());
}

void TestFolderTree::ctrlDeleteInLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("administrator");
    QTest::newRow("publisher") << QStringLiteral("publisher") << true;
    QTest::newRow("catalog") << QStringLiteral("catalog") << true;
    QTest::newRow("search results") << QStringLiteral("search") << true;
    // The same list as in the first row, so the missing right is the sole difference.
    QTest::newRow("not an administrator") << QStringLiteral("publisher") << false;
}

// One key, three outcomes for an administrator: a publisher's documents pass to publisher 9999, a
// catalog section loses its links except the supplier's, and search results merely hide the
// focused row. Without the right nothing happens, not even a question.
void TestFolderTree::ctrlDeleteInLists()
{
    QFETCH(QString, list);
    QFETCH(bool, administrator);
    if (administrator) {
        openAsAdministrator();
    }
    TSectionEditor editor(*m_dm);
    int kind = SectionKind::Publishers;
    qint32 section = 0;
    QList<qint32> documents;
    if (list == QLatin1String("publisher")) {
        // The publisher with the most documents, so that there are two rows to choose. 9999 is
        // left out because the deleted documents end up there.
        section = one(m_dm->T_KVIR,
                      QStringLiteral("select first 1 AUTHOR_ID from ARTICLES where ID = DOC_ID and ID > 6000000 "
                                     "and AUTHOR_ID <> 9999 group by AUTHOR_ID order by count(*) desc"));
    } else if (list == QLatin1String("catalog")) {
        // The supplier's document stays; the other leaves.
        kind = SectionKind::Catalog;
        section = editor.add(kind, QStringLiteral("Удаляемые"), 0).id;
        // The order matters below: index 0 is the supplier's document, index 1 the other.
        documents = firstDocuments(1, QStringLiteral("ID <= 6000000 and ID > 5000000")) + firstDocuments(1);
        QCOMPARE(documents.size(), 2);
        // The supplier's by hand (a drop never links it to the catalog), then the other by a drop.
        Fb::Statement link(m_dm->T_MAIN_W, QStringLiteral("insert into RELATION (RAZDEL_ID, ARTICLE_ID) values (?S, ?A)"));
        // Committed at once, so that the other transactions see the link when the section is
        // counted and listed.
        link.setCommitAfterExecute(true);
        link.bind(QStringLiteral("S"), section);
        link.bind(QStringLiteral("A"), documents.at(0));
        link.execute();
        QVERIFY(editor.dropDocuments(kind, section, documents.mid(1), SectionKind::SearchResults, -1, true).done());
        QCOMPARE(editor.documentCount(kind, section), 2);
        // Both links were made past the window, and the tree has to learn of the new section
        // before it can be navigated to.
        m_main->treeEdits()->reload(m_main->TreeOfKind(kind), section);
    }
    if (list == QLatin1String("search")) {
        kind = SectionKind::SearchResults;
        // The documents of the largest publisher, found by that attribute.
        TListRequest search;
        search.Kind = SectionKind::SearchResults;
        search.Id = -1;
        search.DocCount = -1;
        search.Name = QStringLiteral("Поиск");
        search.Conditions.AuthorIds = {one(m_dm->T_KVIR,
                                           QStringLiteral("select first 1 AUTHOR_ID from ARTICLES where ID = DOC_ID "
                                                          "group by AUTHOR_ID order by count(*) desc"))};
        m_main->OpenDocumentList(search);
        QTRY_VERIFY(sectionList() && sectionList()->query().kind == SectionKind::SearchResults);
    } else {
        m_main->familyClick(kind);
        QVERIFY(m_main->TreeOfKind(kind)->NavigateToSection(section, true));
        // The kind is compared too: each tree has its own table, so equal numbers in two trees can
        // mean different sections.
        QTRY_VERIFY(sectionList() && sectionList()->query().sectionId == section && sectionList()->query().kind == kind);
    }
    TF_GridForm *form = sectionList();
    // The count taken next is the base for all later comparisons, so the list must have finished
    // loading.
    QTRY_VERIFY(form->model()->rowCount() >= 2 && form->model()->list().complete());
    const int before = form->model()->rowCount();
    // The first two rows chosen, the second focused.
    form->grid()->setCurrentIndex(form->model()->index(1, TDocumentListModel::Name));
    // Added to the selection after the current cell is set; the other way round, setting the cell
    // would drop the selection. The second row stays current.
    form->grid()->selectionModel()->select(QItemSelection(form->model()->index(0, 0), form->model()->index(1, 0)),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // In row order: index 0 is the first row, index 1 the focused one. The checks on search
    // results rely on this.
    const QList<qint32> chosen = form->selectedDocuments();
    QCOMPARE(chosen.size(), 2);
    QTest::keyClick(form, Qt::Key_Delete, Qt::ControlModifier);
    if (!administrator) {
        QVERIFY(m_questions.isEmpty());
        QCOMPARE(form->model()->rowCount(), before);
        return;
    }
    QCOMPARE(m_questions, QStringList {QStringLiteral("Удаление ссылки на документ|     Удалить документы ?     ")});
    QVERIFY(m_notices.isEmpty());
    // A reference to the model's own list, read after the deletion. After a reload the keys are
    // fetched again instead of going through it.
    const QVector<int> &left = form->model()->list().keys();
    if (kind == SectionKind::SearchResults) {
        // Only the focused row, and only from the display: it stays out when the list is read again.
        QCOMPARE(form->model()->rowCount(), before - 1);
        QVERIFY(!left.contains(chosen.at(1)) && left.contains(chosen.at(0)));
        form->model()->reload();
        QVERIFY(!form->model()->list().keys().contains(chosen.at(1)));
        // The document itself stays in the database; the row was taken out of the display alone.
        QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select count(*) from ARTICLES where ID = %1").arg(chosen.at(1))), 1);
        m_settings->BaseAdmin = false;
        return;
    }
    TSectionTree *tree = m_main->TreeOfKind(kind);
    const QString table = SectionKind::treeTable(kind);
    // True when the item's count and its label both agree with the table: with DOCCOUNT 1 the
    // catalog section has to read "Удаляемые [1]". A section absent from the tree gives false.
    auto shownCount = [&](qint32 id) {
        const TSectionItem *node = tree->FindNodeById(id);
        const int stored = one(m_dm->T_KVIR, QStringLiteral("select DOCCOUNT from %1 where ID = %2").arg(table).arg(id));
        return node && node->Rec.DocCount == stored && node->text(0) == node->Rec.Name + QStringLiteral(" [%1]").arg(stored);
    };
    // The message copes with a missing item, which is one of the ways this check can fail.
    QVERIFY2(shownCount(section), qPrintable(tree->FindNodeById(section) ? tree->FindNodeById(section)->text(0) : QStringLiteral("none")));
    if (kind == SectionKind::Catalog) {
        // Of the two chosen documents the supplier's remains, so 2 - 1 = 1 in the list and in
        // DOCCOUNT.
        QCOMPARE(QList<int>(left.cbegin(), left.cend()), QList<int> {documents.at(0)});
        QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select DOCCOUNT from KATALOG where ID = %1").arg(section)), 1);
        QVERIFY(editor.remove(kind, section).done());
    } else {
        QCOMPARE(form->model()->rowCount(), before - 2);
        for (const qint32 id : chosen) {
            QVERIFY(!left.contains(id));
            // The documents are not deleted, they change their publisher.
            QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select AUTHOR_ID from ARTICLES where ID = %1").arg(id)), 9999);
        }
        // The receiving section must be refreshed in the tree as well, not just the one whose list
        // was open.
        QVERIFY2(shownCount(9999), qPrintable(tree->FindNodeById(9999) ? tree->FindNodeById(9999)->text(0) : QStringLiteral("none")));
        // Moves the two back from 9999, so that the following data rows, which choose the largest
        // publisher again, find the base as it was.
        QVERIFY(editor.dropDocuments(kind, section, chosen, kind, 9999, false).done());
    }
    m_settings->BaseAdmin = false;
}

QTEST_MAIN(TestFolderTree)
#include "tst_foldertree.moc"
