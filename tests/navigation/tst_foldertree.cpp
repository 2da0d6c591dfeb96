// The personal folders in the main window: folders made, renamed and deleted from the tree's
// commands, documents dropped from a list, rows deleted from a folder's list; a change the database
// refuses is reported and the tree then shows what the database holds; the administrator's
// editing of the catalog and its protections.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/service.h>
#include <fb/statement.h>
#include <lists/documentlistmodel.h>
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
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTableView>
#include <QtTest>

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

private:
    void openWindow();
    TSectionTree *personal() const { return m_main->TreeOfKind(SectionKind::PersonalFolders); }
    // What the tree shows below a section, and what the database holds there, as "name" lines.
    QStringList shown(TSectionTree *tree, qint32 parent);
    QStringList stored(int kind, qint32 parent);
    void select(TSectionTree *tree, qint32 id);
    TF_GridForm *sectionList() const;
    int one(Fb::Transaction &t, const QString &sql);

    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TF_Main> m_main;
    QStringList m_notices;
    QStringList m_questions;
    QStringList m_names;
};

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
    m_settings->BaseAdmin = false;
    openWindow();
}

void TestFolderTree::openWindow()
{
    m_main = std::make_unique<TF_Main>(*m_settings, *m_dm);
    connect(m_main.get(), &TF_Main::notified, this, [this](const QString &message) { m_notices << message; });
    QVERIFY(disconnect(m_main->lists(), &TListWindows::documentRequested, m_main->viewers(), &TViewerWindows::openFromList));
    TTreeEditCommands *edits = m_main->treeEdits();
    edits->askName = [this](const QString &caption) -> std::optional<QString> {
        m_questions << caption;
        if (m_names.isEmpty()) {
            return std::nullopt;
        }
        return m_names.takeFirst();
    };
    edits->confirm = [this](const QString &caption, const QString &question) {
        m_questions << caption + QLatin1Char('|') + question;
        return true;
    };
    m_main->lists()->confirm = edits->confirm;
    m_main->LoadAllTrees();
    m_main->show();
    m_notices.clear();
    m_questions.clear();
}

void TestFolderTree::cleanup()
{
    m_main.reset();
}

int TestFolderTree::one(Fb::Transaction &t, const QString &sql)
{
    t.commit();
    Fb::Statement q(t, sql);
    return q.executeFirst() ? q.integer(0) : -1;
}

QStringList TestFolderTree::shown(TSectionTree *tree, qint32 parent)
{
    QStringList out;
    TSectionItem *item = tree->FindNodeById(parent);
    if (!item) {
        return {QStringLiteral("no section %1").arg(parent)};
    }
    tree->LoadTreeChildren(item, true);
    for (int i = 0; i < item->childCount(); ++i) {
        if (auto *child = dynamic_cast<TSectionItem *>(item->child(i))) {
            out << child->Rec.Name;
        }
    }
    return out;
}

QStringList TestFolderTree::stored(int kind, qint32 parent)
{
    Fb::Transaction &t = kind == SectionKind::PersonalFolders ? m_dm->T_USER_R : m_dm->T_KVIR;
    t.commit();
    QString sql = QStringLiteral("select NAME from %1 where PARENT_ID = ?P and ID <> PARENT_ID").arg(SectionKind::treeTable(kind));
    if (kind == SectionKind::PersonalFolders) {
        sql += QStringLiteral(" and BASE_ID = 'TOVIRA-DEMO'");
    }
    Fb::Statement q(t, sql + QStringLiteral(" order by SORTINDEX, ID"));
    q.bind(QStringLiteral("P"), parent);
    q.execute();
    QStringList out;
    while (q.next()) {
        out << q.text(0).replace(QLatin1Char('"'), QLatin1Char('\''));
    }
    return out;
}

void TestFolderTree::select(TSectionTree *tree, qint32 id)
{
    TSectionItem *item = tree->FindNodeById(id);
    QVERIFY(item);
    tree->setCurrentItem(item);
}

TF_GridForm *TestFolderTree::sectionList() const
{
    QMdiSubWindow *active = m_main->documentArea()->activeSubWindow();
    return active ? qobject_cast<TF_GridForm *>(active->widget()) : nullptr;
}

void TestFolderTree::foldersMadeRenamedAndDeleted()
{
    m_main->familyClick(SectionKind::PersonalFolders);
    TTreeEditCommands *edits = m_main->treeEdits();
    QVERIFY(edits->mayEdit(personal()));
    // With nothing chosen "Добавить подуровень" asks nothing.
    personal()->setCurrentItem(nullptr);
    edits->addSubsection();
    QVERIFY(m_questions.isEmpty());
    m_names = QStringList {QStringLiteral("Проекты"), QStringLiteral("Д'Артаньян")};
    edits->addSection();
    QCOMPARE(m_questions.value(0), QStringLiteral("Добавление раздела"));
    const TSectionItem *made = dynamic_cast<TSectionItem *>(personal()->currentItem());
    QVERIFY(made && made->Rec.Name == QStringLiteral("Проекты"));
    const qint32 folder = made->Rec.Id;
    edits->addSubsection();
    QCOMPARE(m_questions.value(1), QStringLiteral("Добавление подраздела к разделу:\"Проекты\""));
    QCOMPARE(shown(personal(), folder), QStringList {QStringLiteral("Д'Артаньян")});
    QCOMPARE(stored(SectionKind::PersonalFolders, folder), QStringList {QStringLiteral("Д'Артаньян")});
    // An empty name asks again; cancelling adds nothing.
    edits->addSubsection();
    QCOMPARE(stored(SectionKind::PersonalFolders, folder).size(), 1);

    select(personal(), folder);
    edits->renameTo(personal(), folder, QStringLiteral("Проекты 2027"));
    QCOMPARE(stored(SectionKind::PersonalFolders, 1), shown(personal(), 1));
    QVERIFY(shown(personal(), 1).contains(QStringLiteral("Проекты 2027")));
    // The label editor hands its text over.
    select(personal(), folder);
    edits->renameSection();
    QTRY_VERIFY(personal()->findChild<QLineEdit *>());
    auto *editor = personal()->findChild<QLineEdit *>();
    editor->setText(QStringLiteral("Проекты 2028"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(stored(SectionKind::PersonalFolders, 1).contains(QStringLiteral("Проекты 2028")));
    QCOMPARE(stored(SectionKind::PersonalFolders, 1), shown(personal(), 1));

    select(personal(), folder);
    m_questions.clear();
    edits->deleteSection();
    QCOMPARE(m_questions, QStringList {QStringLiteral("Личные папки|Удалить раздел?\nБудут удалены разделов: 2, ссылок на документы: 0.")});
    QVERIFY(!stored(SectionKind::PersonalFolders, 1).contains(QStringLiteral("Проекты 2028")));
    QCOMPARE(stored(SectionKind::PersonalFolders, 1), shown(personal(), 1));
    // The root stays.
    select(personal(), 1);
    edits->deleteSection();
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
    QTRY_VERIFY(sectionList());
    TF_GridForm *list = sectionList();
    QTRY_VERIFY(list->model()->rowCount() > 0);
    const int document = list->model()->list().keys().at(0);
    std::unique_ptr<QMimeData> mime(list->model()->mimeData({list->model()->index(0, 0)}));

    m_main->familyClick(SectionKind::PersonalFolders);
    TSectionTree *tree = personal();
    TSectionItem *target = tree->FindNodeById(2);
    QVERIFY(target);
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QTRY_VERIFY(!tree->visualItemRect(target).isEmpty());
    const QPoint at = tree->visualItemRect(target).center();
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
    QTRY_VERIFY(sectionList() && sectionList()->query().kind == SectionKind::PersonalFolders);
    QTRY_VERIFY(sectionList()->model()->list().complete());
    QVERIFY(sectionList()->model()->list().keys().contains(document));
    // A section dragged onto its own subsection is refused while dragging.
    QMimeData folderMime;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << int(SectionKind::PersonalFolders) << 3;
    folderMime.setData(TSectionTree::SectionMimeType, bytes);
    tree->setCurrentItem(tree->FindNodeById(3));
    tree->FindNodeById(3)->setExpanded(true);
    TSectionItem *below = tree->FindNodeById(4);
    QVERIFY(below);
    QDragEnterEvent enterInside(tree->visualItemRect(below).center(), Qt::MoveAction, &folderMime, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &enterInside);
    QVERIFY(enterInside.isAccepted());
    QDragMoveEvent inside(tree->visualItemRect(below).center(), Qt::MoveAction, &folderMime, Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &inside);
    QVERIFY(!inside.isAccepted());
    QVERIFY(tree->acceptsSection(4, tree->FindNodeById(2)));
    QVERIFY(!tree->acceptsSection(1, tree->FindNodeById(2)));
}

void TestFolderTree::rowsDeletedFromAFolderList()
{
    TSectionEditor editor(*m_dm);
    const qint32 folder = editor.add(SectionKind::PersonalFolders, QStringLiteral("Два документа"), 0).id;
    QList<qint32> documents;
    {
        Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 2 ID from ARTICLES where ID = DOC_ID and ID > 6000000 order by ID"));
        q.execute();
        while (q.next()) {
            documents << q.integer(0);
        }
    }
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, folder, documents, SectionKind::SearchResults, -1, false).done());
    m_main->treeEdits()->reload(personal(), folder);
    m_main->familyClick(SectionKind::PersonalFolders);
    select(personal(), folder);
    personal()->OpenSelectedSection();
    QTRY_VERIFY(sectionList() && sectionList()->query().sectionId == folder);
    TF_GridForm *list = sectionList();
    QTRY_COMPARE(list->model()->rowCount(), 2);
    QPointer<QMdiSubWindow> window = m_main->documentArea()->activeSubWindow();
    list->grid()->setFocus();
    list->grid()->setCurrentIndex(list->model()->index(0, 1));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(m_questions, QStringList {QStringLiteral("Удаление ссылки на документ|     Удалить документы ?     ")});
    QTRY_COMPARE(list->model()->rowCount(), 1);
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
    const qint32 folder = editor.add(SectionKind::PersonalFolders, QStringLiteral("Исчезающая"), 0).id;
    edits->reload(personal(), folder);
    QVERIFY(personal()->FindNodeById(folder));
    {
        TDM other;
        openTestBase(other, m_demo.path());
        QVERIFY(TSectionEditor(other).remove(SectionKind::PersonalFolders, folder).done());
    }
    select(personal(), folder);
    edits->renameTo(personal(), folder, QStringLiteral("Уже нет"));
    QCOMPARE(m_notices.size(), 1);
    QVERIFY(m_notices.first().startsWith(QStringLiteral("Изменение не сохранено.")));
    QVERIFY(!personal()->FindNodeById(folder));
    QCOMPARE(shown(personal(), 1), stored(SectionKind::PersonalFolders, 1));

    // A read-only user database: every command is reported, nothing changes.
    m_main.reset();
    m_dm->CloseDatabases();
    const QString user = m_demo.path() + QStringLiteral("/Data/user.dat");
    Fb::Service::setAccessMode(user, {}, Fb::Service::AccessMode::ReadOnly);
    openTestBase(*m_dm, m_demo.path());
    openWindow();
    edits = m_main->treeEdits();
    m_main->familyClick(SectionKind::PersonalFolders);
    const QStringList before = stored(SectionKind::PersonalFolders, 1);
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
    QCOMPARE(m_notices.size(), 9);
    for (const QString &notice : std::as_const(m_notices)) {
        QVERIFY2(notice.startsWith(QStringLiteral("Изменение не сохранено.")), qPrintable(notice));
    }
    QCOMPARE(stored(SectionKind::PersonalFolders, 1), before);
    QCOMPARE(shown(personal(), 1), before);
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
    m_settings->ShowHidden = true;
    openWindow();
    edits = m_main->treeEdits();
    m_main->familyClick(SectionKind::Catalog);
    TSectionTree *catalog = m_main->TreeOfKind(SectionKind::Catalog);
    QVERIFY(edits->mayEdit(catalog));
    QVERIFY(!edits->mayEdit(m_main->TreeOfKind(SectionKind::Telephones)));
    m_names = QStringList {QStringLiteral("Тема администратора")};
    edits->addSection();
    const TSectionItem *made = dynamic_cast<TSectionItem *>(catalog->currentItem());
    QVERIFY(made && made->Rec.Name == QStringLiteral("Тема администратора") && made->Rec.Id > 99999);
    const qint32 id = made->Rec.Id;
    edits->toggleVisible();
    QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select VISIBLE from KATALOG where ID = %1").arg(id)), 0);
    // A delivered section cannot be deleted; the fixed ones offer no editing at all.
    select(catalog, 1295);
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

QTEST_MAIN(TestFolderTree)
#include "tst_foldertree.moc"
