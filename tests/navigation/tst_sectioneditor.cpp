// Editing the section trees in their databases: personal folders of two bases in one user
// database, edits that survive a restart, whole subtrees deleted without orphans, the protected
// sections, and edits the database refuses (a read-only user database, a folder deleted by
// another copy of the program) reported and leaving the database as it was.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/service.h>
#include <fb/statement.h>
#include <lists/documentlist.h>
#include <lists/listcomposer.h>
#include <navigation/sectioneditor.h>
#include <navigation/sectionsource.h>
#include <schema/sectionkinds.h>

#include <QtTest>

namespace {

// The base id open() uses by default. copiedWithItsBranch() repeats this text inside an SQL query,
// so the two must change together.
const QString s_base = QStringLiteral("TOVIRA-DEMO");
// A second base id for the same demo folder: two TDMs opened with different ids share one user
// database and differ only in whose folders they may see.
const QString s_other = QStringLiteral("OTHER-BASE");

} // namespace

// The demo base is built once and every test edits that same copy; init() only reopens the
// connection, before each test and each data row. Each test therefore removes the sections it
// made, or later ones would see them. Results are checked two ways: through the section source and
// the list composer, as the program reads them, and through plain SQL for counters, parents and
// links. Outcomes matter as much as data: Refused stands for an edit the rules forbid, Failed for
// one the database could not carry out.
class TestSectionEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void foldersOfTwoBasesNeverMix();
    void editsSurviveARestart();
    void orderAmongSiblings();
    void deletingASubtreeLeavesNoOrphans();
    void catalogSubtreeWithItsLinks();
    void protectedSections_data();
    void protectedSections();
    void noSectionInsideItself();
    void copiedWithItsBranch();
    void unlinkedFromAList_data();
    void unlinkedFromAList();
    void documentsDropped();
    void readOnlyUserDatabase();
    void folderDeletedMeanwhile();

private:
    void open(std::unique_ptr<TDM> &dm, const QString &baseId = s_base);
    // Gives -1 when the query has no row, so a missing row cannot pass for a count or a flag of 0.
    int one(Fb::Transaction &t, const QString &sql);
    // The folders below a parent as the tree reads them: "name" or "name(id)".
    QStringList children(TDM &dm, qint32 parent);
    QString dump(TDM &dm);
    QList<int> folderList(TDM &dm, qint32 folder);
    QList<int> documents(int count);

    TestFolder m_temp;
    TestFolder m_demo;
    // Declared after the folders, so it is destroyed before them and the databases are closed
    // first.
    std::unique_ptr<TDM> m_dm;
};

void TestSectionEditor::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    buildTestDemoBase(m_demo.path(), 300);
}

void TestSectionEditor::init()
{
    open(m_dm);
}

// Also serves as the restart of the program in the tests: what is read afterwards can only come
// from the database files. An editor made from the old TDM is not used past this call; the tests
// make another.
void TestSectionEditor::open(std::unique_ptr<TDM> &dm, const QString &baseId)
{
    // The old TDM is gone before the new one is constructed, so the two never overlap.
    dm.reset();
    dm = std::make_unique<TDM>();
    openTestBase(*dm, m_demo.path(), baseId);
}

int TestSectionEditor::one(Fb::Transaction &t, const QString &sql)
{
    t.commit(); // a reader of its own time
    Fb::Statement q(t, sql);
    return q.executeFirst() ? q.integer(0) : -1;
}

// Returns the bare names in the order the source gives them, which is what the sibling order tests
// compare.
QStringList TestSectionEditor::children(TDM &dm, qint32 parent)
{
    // Ends the read transaction, so the folders are read as they stand now, including edits
    // committed meanwhile through another transaction or connection.
    dm.T_USER_R.commit();
    TSectionSource source(dm);
    source.AdminView = true;
    QStringList out;
    for (const TSectionNode &node : source.children(SectionKind::PersonalFolders, parent, QString(), false)) {
        out << node.Rec.Name;
    }
    return out;
}

// The whole of both user tables as one text, for comparing before and after an edit that must
// change nothing. It is not limited to one base, so damage to the other base's rows shows too, and
// it holds the sort index and child count, so a half-done edit that touched only those is also
// noticed. Both queries are ordered, so equal contents give equal text.
QString TestSectionEditor::dump(TDM &dm)
{
    dm.T_USER_R.commit();
    QStringList rows;
    Fb::Statement q(dm.T_USER_R,
                    QStringLiteral("select ID, NAME, PARENT_ID, SORTINDEX, VISIBLE, ITEMSCOUNT, BASE_ID from USERS order by ID"));
    q.execute();
    while (q.next()) {
        QStringList row;
        // Seven is the number of columns in the query above; a column added there must be counted
        // here.
        for (int i = 0; i < 7; ++i) {
            row << q.text(i);
        }
        rows << row.join(QLatin1Char('|'));
    }
    q.close();
    Fb::Statement links(dm.T_USER_R, QStringLiteral("select RAZDEL_ID, ARTICLE_ID, BASE_ID, LOG from RELATION_USERS order by 1, 2, 3"));
    links.execute();
    while (links.next()) {
        rows << QStringLiteral("link %1 %2 %3 %4").arg(links.text(0), links.text(1), links.text(2), links.text(3));
    }
    return rows.join(QLatin1Char('\n'));
}

// Composes and opens the folder's list instead of reading the link table, so a link that exists
// but would not be listed counts as missing. The order is the list's own, not that of documents();
// checks of several documents compare sets, sizes or two such lists.
QList<int> TestSectionEditor::folderList(TDM &dm, qint32 folder)
{
    TListContext context;
    context.dateMod = dm.ReadBaseInfo().DateMod;
    context.today = QDate::currentDate();
    context.baseId = dm.baseId();
    TListRequest request;
    request.Kind = SectionKind::PersonalFolders;
    request.Id = folder;
    TDocumentList list(dm, TListComposer(dm, context).compose(request, -1, -1, false));
    list.open();
    return QList<int>(list.keys().cbegin(), list.keys().cend());
}

// The highest ids first, so the answer is the same on each call and documents(1) is the first of
// documents(2). Only ids above 6000000 qualify, because documents below that are not linked to
// catalog sections by hand. Fewer ids come back if the base holds fewer.
QList<int> TestSectionEditor::documents(int count)
{
    QList<int> ids;
    Fb::Statement q(m_dm->T_KVIR,
                    QStringLiteral("select first %1 ID from ARTICLES where ID = DOC_ID and ID > 6000000 order by ID desc").arg(count));
    q.execute();
    while (q.next()) {
        ids << q.integer(0);
    }
    return ids;
}

void TestSectionEditor::foldersOfTwoBasesNeverMix()
{
    std::unique_ptr<TDM> other;
    open(other, s_other);
    TSectionEditor mine(*m_dm);
    TSectionEditor theirs(*other);
    // Parent 0 asks for the top level, which for personal folders means below the root folder,
    // number 1.
    const TSectionEdit a = mine.add(SectionKind::PersonalFolders, QStringLiteral("Моя"), 0);
    const TSectionEdit b = theirs.add(SectionKind::PersonalFolders, QStringLiteral("Чужая"), 0);
    // Both folders are rows of one table, so their ids must differ. It also makes the checks below
    // meaningful: b.id names a real row, and only its base keeps it from this editor.
    QVERIFY(a.done() && b.done() && a.id != b.id);
    QVERIFY(children(*m_dm, 1).contains(QStringLiteral("Моя")));
    QVERIFY(!children(*m_dm, 1).contains(QStringLiteral("Чужая")));
    QVERIFY(children(*other, 1).contains(QStringLiteral("Чужая")));
    QVERIFY(!children(*other, 1).contains(QStringLiteral("Моя")));
    // A folder of the other base is not there for this one, whatever is asked of it.
    const QString before = dump(*m_dm);
    // Failed, not Refused: no rule forbids renaming such a folder, the editor just finds no such
    // row in its own base.
    QCOMPARE(mine.rename(SectionKind::PersonalFolders, b.id, QStringLiteral("Взята")).outcome, TSectionEdit::Outcome::Failed);
    QCOMPARE(mine.remove(SectionKind::PersonalFolders, b.id).outcome, TSectionEdit::Outcome::Failed);
    QCOMPARE(mine.add(SectionKind::PersonalFolders, QStringLiteral("Внутри"), b.id).outcome, TSectionEdit::Outcome::Failed);
    QCOMPARE(mine.moveInto(SectionKind::PersonalFolders, a.id, b.id).outcome, TSectionEdit::Outcome::Failed);
    // Search results with section -1 are a source that is no folder, so the drop has nothing to
    // take the documents away from.
    QCOMPARE(mine.dropDocuments(SectionKind::PersonalFolders, b.id, documents(1), SectionKind::SearchResults, -1, false).outcome,
             TSectionEdit::Outcome::Failed);
    QCOMPARE(dump(*m_dm), before);
    // Each base's links stay its own: the same document in both, cleared from one.
    const QList<int> doc = documents(1);
    QVERIFY(mine.dropDocuments(SectionKind::PersonalFolders, a.id, doc, SectionKind::SearchResults, -1, false).done());
    QVERIFY(theirs.dropDocuments(SectionKind::PersonalFolders, b.id, doc, SectionKind::SearchResults, -1, false).done());
    // The folder still holds its document after this, which the next line checks: a failed clear
    // must not have dropped the links first.
    QVERIFY(theirs.clear(SectionKind::PersonalFolders, a.id).outcome == TSectionEdit::Outcome::Failed);
    QCOMPARE(folderList(*m_dm, a.id), doc);
    // Removing this folder deletes its links. The other base's link to the same document has to
    // outlive it.
    QVERIFY(mine.remove(SectionKind::PersonalFolders, a.id).done());
    QCOMPARE(folderList(*other, b.id), doc);
    QVERIFY(theirs.remove(SectionKind::PersonalFolders, b.id).done());
}

void TestSectionEditor::editsSurviveARestart()
{
    TSectionEditor editor(*m_dm);
    const TSectionEdit top = editor.add(SectionKind::PersonalFolders, QStringLiteral("Договоры"), 0);
    QVERIFY(top.done());
    const TSectionEdit sub = editor.add(SectionKind::PersonalFolders, QStringLiteral("Аренда"), top.id);
    QVERIFY(sub.done());
    QVERIFY(editor.rename(SectionKind::PersonalFolders, sub.id, QStringLiteral("Аренда Д'Артаньяна")).done());
    const QList<int> dropped = documents(3);
    // The last argument chooses between copying (true) and moving (false). Coming from another
    // tree than the personal folders, even a move only adds links.
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, sub.id, dropped, SectionKind::DocumentTypes, 5, false).done());
    const QList<int> shown = folderList(*m_dm, sub.id);
    // Compared as sets, since the list may order the documents differently from documents().
    QCOMPARE(QSet<int>(shown.cbegin(), shown.cend()), QSet<int>(dropped.cbegin(), dropped.cend()));

    open(m_dm);
    // The loader shows the stored double quote as the apostrophe; the parent can be opened.
    TSectionSource source(*m_dm);
    bool expandable = false;
    for (const TSectionNode &node : source.children(SectionKind::PersonalFolders, 1, QString(), false)) {
        if (node.Rec.Id == top.id) {
            // The count comes from the parent's stored row, so this fails if adding the subfolder
            // did not save the new number of children.
            expandable = node.ItemsCount > 0;
        }
    }
    QVERIFY(expandable);
    QCOMPARE(children(*m_dm, top.id), QStringList {QStringLiteral("Аренда Д'Артаньяна")});
    const QList<int> listed = folderList(*m_dm, sub.id);
    QCOMPARE(QSet<int>(listed.cbegin(), listed.cend()), QSet<int>(dropped.cbegin(), dropped.cend()));
    TSectionEditor again(*m_dm);
    QVERIFY(again.remove(SectionKind::PersonalFolders, top.id).done());
}

void TestSectionEditor::orderAmongSiblings()
{
    TSectionEditor editor(*m_dm);
    const TSectionEdit parent = editor.add(SectionKind::PersonalFolders, QStringLiteral("Порядок"), 0);
    QList<qint32> ids;
    // Each new folder goes after its siblings, so the ids follow the letters: ids[0] is "a" and
    // ids[3] is "d".
    for (const char *name : {"a", "b", "c", "d"}) {
        ids << editor.add(SectionKind::PersonalFolders, QString::fromLatin1(name), parent.id).id;
    }
    QCOMPARE(children(*m_dm, parent.id).join(QString()), QStringLiteral("abcd"));
    QVERIFY(editor.moveDown(SectionKind::PersonalFolders, ids[1]).done()); // acbd
    QVERIFY(editor.moveUp(SectionKind::PersonalFolders, ids[3]).done());   // acdb
    // The order is now a, c, d, b: "a" has nothing above it and "b", which is ids[1], nothing
    // below. A move past either end is refused rather than passed over as done.
    QCOMPARE(editor.moveUp(SectionKind::PersonalFolders, ids[0]).outcome, TSectionEdit::Outcome::Refused);
    QCOMPARE(editor.moveDown(SectionKind::PersonalFolders, ids[1]).outcome, TSectionEdit::Outcome::Refused);
    QVERIFY(editor.moveToTopLevel(SectionKind::PersonalFolders, ids[2]).done()); // a folder of the root, last
    // Read through a new connection, so the order must come from the stored sort indexes. Taking
    // "c" out of a, c, d, b leaves a, d, b.
    open(m_dm);
    QCOMPARE(children(*m_dm, parent.id).join(QString()), QStringLiteral("adb"));
    QCOMPARE(children(*m_dm, 1).last(), QStringLiteral("c"));
    TSectionEditor again(*m_dm);
    QVERIFY(again.remove(SectionKind::PersonalFolders, parent.id).done());
    // This one left the parent's branch above, so removing the parent did not take it along.
    QVERIFY(again.remove(SectionKind::PersonalFolders, ids[2]).done());
}

void TestSectionEditor::deletingASubtreeLeavesNoOrphans()
{
    TSectionEditor editor(*m_dm);
    const TSectionEdit top = editor.add(SectionKind::PersonalFolders, QStringLiteral("Ветка"), 0);
    const TSectionEdit keep = editor.add(SectionKind::PersonalFolders, QStringLiteral("Остаётся"), 0);
    // The branch is top with the children mid and side, and leaf below mid. Documents: one in top,
    // two in leaf, one in side; keep, outside the branch, holds all four.
    const qint32 mid = editor.add(SectionKind::PersonalFolders, QStringLiteral("Средняя"), top.id).id;
    const qint32 leaf = editor.add(SectionKind::PersonalFolders, QStringLiteral("Лист"), mid).id;
    const qint32 side = editor.add(SectionKind::PersonalFolders, QStringLiteral("Сбоку"), top.id).id;
    const QList<int> docs = documents(4);
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, top.id, docs.mid(0, 1), SectionKind::SearchResults, -1, true).done());
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, leaf, docs.mid(1, 2), SectionKind::SearchResults, -1, true).done());
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, side, docs.mid(3, 1), SectionKind::SearchResults, -1, true).done());
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, keep.id, docs, SectionKind::SearchResults, -1, true).done());

    // The branch's own section is counted: top, mid, leaf and side make 4, with 1 + 2 + 1
    // documents. For mid it is mid and leaf, and the two documents that lie in leaf.
    const TSubtreeSize size = editor.subtreeSize(SectionKind::PersonalFolders, top.id);
    QCOMPARE(size.sections, 4);
    QCOMPARE(size.documents, 4);
    const TSubtreeSize midSize = editor.subtreeSize(SectionKind::PersonalFolders, mid);
    QCOMPARE(midSize.sections, 2);
    QCOMPARE(midSize.documents, 2);
    // The middle first: its parent counts one child less.
    QVERIFY(editor.remove(SectionKind::PersonalFolders, mid).done());
    // The parent had mid and side; only side is left, so its count goes from 2 to 1.
    QCOMPARE(one(m_dm->T_USER_R, QStringLiteral("select ITEMSCOUNT from USERS where ID = %1").arg(top.id)), 1);
    const TSectionEdit removed = editor.remove(SectionKind::PersonalFolders, top.id);
    QVERIFY(removed.done());
    // What the removal reports is what was still there: the sections top and side, with one
    // document each.
    QCOMPARE(removed.removed.size(), 2);
    QCOMPARE(removed.documents, 2);
    // Neither query is limited to a base or a branch: no folder may point to a missing parent, and
    // no link to a missing folder.
    QCOMPARE(one(m_dm->T_USER_R,
                 QStringLiteral("select count(*) from USERS u where u.PARENT_ID <> u.ID and not exists "
                                "(select 1 from USERS p where p.ID = u.PARENT_ID)")),
             0);
    QCOMPARE(one(m_dm->T_USER_R,
                 QStringLiteral("select count(*) from RELATION_USERS r where not exists "
                                "(select 1 from USERS u where u.ID = r.RAZDEL_ID)")),
             0);
    // The same documents were linked in the deleted branch. Links go by section, so this folder
    // must keep all four.
    QCOMPARE(folderList(*m_dm, keep.id).size(), docs.size());
    QVERIFY(editor.remove(SectionKind::PersonalFolders, keep.id).done());
}

void TestSectionEditor::catalogSubtreeWithItsLinks()
{
    TSectionEditor editor(*m_dm);
    const TSectionEdit top = editor.add(SectionKind::Catalog, QStringLiteral("Новая тема"), 0);
    // A section added by hand is numbered above 99999, the range in which mayDelete() lets a
    // catalog section go; otherwise it could not be removed at the end.
    QVERIFY(top.done() && top.id > 99999);
    // A top-level catalog section is its own parent, unlike a personal folder, which hangs below
    // folder 1. Code that walks up the parents must stop at such a row.
    QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select PARENT_ID from KATALOG where ID = %1").arg(top.id)), top.id);
    const qint32 sub = editor.add(SectionKind::Catalog, QStringLiteral("Подтема"), top.id).id;
    const QList<int> docs = documents(3);
    QVERIFY(editor.dropDocuments(SectionKind::Catalog, sub, docs, SectionKind::SearchResults, -1, false).done());
    QCOMPARE(editor.documentCount(SectionKind::Catalog, sub), 3);
    // The supplier's own documents (below 6000000) are never linked by hand.
    QVERIFY(editor.dropDocuments(SectionKind::Catalog, top.id, {5000001}, SectionKind::SearchResults, -1, false).done());
    QCOMPARE(editor.documentCount(SectionKind::Catalog, top.id), 0);
    // The section has no documents of its own; the 3 are those of its subsection.
    QCOMPARE(editor.subtreeSize(SectionKind::Catalog, top.id).documents, 3);
    QVERIFY(editor.setVisible(SectionKind::Catalog, sub, false).done());
    QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select VISIBLE from KATALOG where ID = %1").arg(sub)), 0);
    // The subsection is hidden by now and must be deleted with the branch all the same, along with
    // its links.
    QVERIFY(editor.remove(SectionKind::Catalog, top.id).done());
    QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select count(*) from RELATION where RAZDEL_ID in (%1, %2)").arg(top.id).arg(sub)), 0);
    QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select count(*) from KATALOG where ID in (%1, %2)").arg(top.id).arg(sub)), 0);
}

void TestSectionEditor::protectedSections_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("deletable");
    QTest::newRow("personal root") << 3 << 1 << false;
    QTest::newRow("none type") << 1 << 9999 << false;
    QTest::newRow("none publisher") << 2 << 9999 << false;
    // Far above the 99999 limit and still protected: the fixed sections are kept by a rule of
    // their own, apart from the number range.
    QTest::newRow("fixed catalog") << 0 << 13000000 << false;
    // This row and the next pin the limit from both sides: 99999 is the last protected number,
    // 100000 the first that may be deleted.
    QTest::newRow("catalog 99999") << 0 << 99999 << false;
    QTest::newRow("catalog 100000") << 0 << 100000 << true;
    QTest::newRow("templates 1295") << 5 << 1295 << false;
    QTest::newRow("personal folder 2") << 3 << 2 << true;
}

void TestSectionEditor::protectedSections()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(bool, deletable);
    QCOMPARE(TSectionEditor::mayDelete(kind, id), deletable);
    // For these rows the rule alone is checked; nothing is deleted from the base the other tests
    // share.
    if (deletable) {
        return;
    }
    TSectionEditor editor(*m_dm);
    const TSectionEdit edit = editor.remove(kind, id);
    QCOMPARE(edit.outcome, TSectionEdit::Outcome::Refused);
    // The text shown to the user is compared whole, so changing its wording means changing it here
    // as well.
    QCOMPARE(edit.message, QStringLiteral("Даную ветку удалить невозможно"));
    // The personal root and the fixed catalog sections are closed to renaming and moving too, not
    // just to deletion. The other protected rows are not held to that here.
    if (TSectionEditor::isPersonalRoot(kind, id) || TSectionEditor::isFixedCatalogSection(kind, id)) {
        QCOMPARE(editor.rename(kind, id, QStringLiteral("x")).outcome, TSectionEdit::Outcome::Refused);
        QCOMPARE(editor.moveDown(kind, id).outcome, TSectionEdit::Outcome::Refused);
        QCOMPARE(editor.moveToTopLevel(kind, id).outcome, TSectionEdit::Outcome::Refused);
    }
    // The "none" sections also keep their place among their siblings.
    if (id == 9999) {
        QCOMPARE(editor.moveDown(kind, id).outcome, TSectionEdit::Outcome::Refused);
    }
    // A deletable branch holding a protected section is kept whole.
    if (kind == SectionKind::Catalog && id == 13000000) {
        const TSectionEdit top = editor.add(kind, QStringLiteral("Обёртка"), 0);
        // Writes the parent straight to the table, since the editor refuses to move a fixed
        // section. The statement commits at once, so the editor sees the new parent.
        auto setParent = [this](int parent) {
            Fb::Statement move(m_dm->T_MAIN_W, QStringLiteral("update KATALOG set PARENT_ID = ?P where ID = 13000000"));
            move.setCommitAfterExecute(true);
            move.bind(QStringLiteral("P"), parent);
            move.execute();
        };
        setParent(top.id);
        // The wrapper's own number may be deleted, so this passes only if remove() looks at the
        // whole branch before it deletes anything.
        QCOMPARE(editor.remove(kind, top.id).outcome, TSectionEdit::Outcome::Refused);
        // Makes the fixed section its own parent again, that is, top level. It has to come before
        // the removal, which would otherwise be refused once more.
        setParent(13000000);
        QVERIFY(editor.remove(kind, top.id).done());
        QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select count(*) from KATALOG where ID = 13000000")), 1);
    }
}

void TestSectionEditor::noSectionInsideItself()
{
    TSectionEditor editor(*m_dm);
    const qint32 top = editor.add(SectionKind::PersonalFolders, QStringLiteral("Внешняя"), 0).id;
    const qint32 inner = editor.add(SectionKind::PersonalFolders, QStringLiteral("Внутренняя"), top).id;
    const qint32 deepest = editor.add(SectionKind::PersonalFolders, QStringLiteral("Глубже"), inner).id;
    const QString before = dump(*m_dm);
    QCOMPARE(editor.moveInto(SectionKind::PersonalFolders, top, top).outcome, TSectionEdit::Outcome::Refused);
    // The target lies two levels down, so comparing it with the direct children is not enough.
    // Carried out, the move would make a ring of three folders that the root no longer reaches.
    QCOMPARE(editor.moveInto(SectionKind::PersonalFolders, top, deepest).outcome, TSectionEdit::Outcome::Refused);
    QCOMPARE(editor.moveInto(SectionKind::PersonalFolders, 1, top).outcome, TSectionEdit::Outcome::Refused);
    QCOMPARE(dump(*m_dm), before);
    // Moving up within the same branch makes no ring and is allowed; the folder goes after its new
    // sibling, and its old parent's count falls from 1 to 0.
    QVERIFY(editor.moveInto(SectionKind::PersonalFolders, deepest, top).done());
    QCOMPARE(children(*m_dm, top), (QStringList {QStringLiteral("Внутренняя"), QStringLiteral("Глубже")}));
    QCOMPARE(one(m_dm->T_USER_R, QStringLiteral("select ITEMSCOUNT from USERS where ID = %1").arg(inner)), 0);
    QVERIFY(editor.remove(SectionKind::PersonalFolders, top).done());
}

void TestSectionEditor::copiedWithItsBranch()
{
    TSectionEditor editor(*m_dm);
    const int k = SectionKind::PersonalFolders;
    const qint32 a = editor.add(k, QStringLiteral("Образец"), 0).id;
    const qint32 inner = editor.add(k, QStringLiteral("Вложенная"), a).id;
    const qint32 b = editor.add(k, QStringLiteral("Приёмник"), 0).id;
    const QList<int> docs = documents(3);
    QVERIFY(editor.dropDocuments(k, a, docs.mid(0, 2), SectionKind::SearchResults, -1, true).done());
    QVERIFY(editor.dropDocuments(k, inner, docs.mid(2, 1), SectionKind::SearchResults, -1, true).done());
    // A branch copied into itself would have its own copy among the things to copy, so it is
    // refused as a move is.
    QCOMPARE(editor.copyInto(k, a, inner).outcome, TSectionEdit::Outcome::Refused);
    QCOMPARE(editor.copyInto(k, a, a).outcome, TSectionEdit::Outcome::Refused);
    QCOMPARE(editor.copyInto(k, 1, b).outcome, TSectionEdit::Outcome::Refused);
    const TSectionEdit copy = editor.copyInto(k, a, b);
    QVERIFY(copy.done() && copy.id != a);
    // Counted over the branch: two documents in the folder and one in the nested folder.
    QCOMPARE(copy.documents, 3);
    QCOMPARE(children(*m_dm, b), QStringList {QStringLiteral("Образец")});
    QCOMPARE(children(*m_dm, copy.id), QStringList {QStringLiteral("Вложенная")});
    QCOMPARE(folderList(*m_dm, copy.id), folderList(*m_dm, a));
    // The copy has exactly one child, checked above, so the single value is that child's id.
    const qint32 innerCopy = one(m_dm->T_USER_R, QStringLiteral("select ID from USERS where PARENT_ID = %1").arg(copy.id));
    QCOMPARE(folderList(*m_dm, innerCopy), docs.mid(2, 1));
    QCOMPARE(one(m_dm->T_USER_R, QStringLiteral("select ITEMSCOUNT from USERS where ID = %1").arg(copy.id)), 1);
    // The comparison is made in SQL and read as 1 when it holds. A nested copy without the base id
    // would belong to no base the program opens here.
    QCOMPARE(one(m_dm->T_USER_R, QStringLiteral("select BASE_ID = 'TOVIRA-DEMO' from USERS where ID = %1").arg(innerCopy)), 1);
    // The original stays where it was, whole.
    QVERIFY(children(*m_dm, 1).contains(QStringLiteral("Образец")));
    QCOMPARE(folderList(*m_dm, a).size(), 2);
    QVERIFY(editor.remove(k, a).done());
    QVERIFY(editor.remove(k, b).done());
}

void TestSectionEditor::unlinkedFromAList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<qint32>>("ids");
    QTest::addColumn<QList<qint32>>("unlinked");
    QTest::addColumn<bool>("refused");
    // Kind 0: a catalog section of its own holds the documents.
    QTest::newRow("catalog keeps 6000000") << 0 << QList<qint32> {6000000, 6000001, 5999999, 6000002} << QList<qint32> {6000001, 6000002}
                                           << false;
    // Having nothing to unlink is not a refusal: the edit is done, with an empty list.
    QTest::newRow("catalog, all the supplier's") << 0 << QList<qint32> {6000000, 100} << QList<qint32> {} << false;
    QTest::newRow("dates") << 13 << QList<qint32> {6000001} << QList<qint32> {} << true;
    QTest::newRow("telephones") << 14 << QList<qint32> {6000001} << QList<qint32> {} << true;
    QTest::newRow("search results") << 9 << QList<qint32> {6000001} << QList<qint32> {} << true;
}

void TestSectionEditor::unlinkedFromAList()
{
    QFETCH(int, kind);
    QFETCH(QList<qint32>, ids);
    QFETCH(QList<qint32>, unlinked);
    QFETCH(bool, refused);
    TSectionEditor editor(*m_dm);
    qint32 section = kind == SectionKind::SearchResults ? -1 : 1;
    if (kind == SectionKind::Catalog) {
        section = editor.add(kind, QStringLiteral("Связи"), 0).id;
        // The links are inserted directly, because dropDocuments() leaves out the supplier's
        // documents that these rows need in the section.
        Fb::Statement link(m_dm->T_MAIN_W, QStringLiteral("insert into RELATION (RAZDEL_ID, ARTICLE_ID) values (?S, ?A)"));
        link.setCommitAfterExecute(true);
        for (const qint32 id : ids) {
            link.bind(QStringLiteral("S"), section);
            link.bind(QStringLiteral("A"), id);
            link.execute();
        }
    }
    const TSectionEdit edit = editor.unlinkFromList(kind, section, ids);
    QCOMPARE(edit.outcome, refused ? TSectionEdit::Outcome::Refused : TSectionEdit::Outcome::Done);
    QCOMPARE(edit.unlinked, unlinked);
    if (kind == SectionKind::Catalog) {
        // For the first row 4 - 2 = 2 links remain, for the second 2 - 0 = 2.
        QCOMPARE(one(m_dm->T_KVIR, QStringLiteral("select count(*) from RELATION where RAZDEL_ID = %1").arg(section)),
                 int(ids.size() - unlinked.size()));
        // The direct inserts did not pass through the editor, so its count is compared only after
        // an unlink has really taken place.
        if (!unlinked.isEmpty()) {
            QCOMPARE(editor.documentCount(kind, section), int(ids.size() - unlinked.size()));
        }
        QVERIFY(editor.remove(kind, section).done());
    }
}

void TestSectionEditor::documentsDropped()
{
    TSectionEditor editor(*m_dm);
    const qint32 from = editor.add(SectionKind::PersonalFolders, QStringLiteral("Откуда"), 0).id;
    const qint32 to = editor.add(SectionKind::PersonalFolders, QStringLiteral("Куда"), 0).id;
    const QList<int> docs = documents(2);
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, from, docs, SectionKind::SearchResults, -1, false).done());
    // On its own folder: nothing. Copy: in both. Move: only in the target. Twice: once.
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, from, docs, SectionKind::PersonalFolders, from, false).done());
    QCOMPARE(folderList(*m_dm, from).size(), 2);
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, to, docs.mid(0, 1), SectionKind::PersonalFolders, from, true).done());
    QCOMPARE(folderList(*m_dm, from).size(), 2);
    QCOMPARE(folderList(*m_dm, to), docs.mid(0, 1));
    // The first document is in the target already and must not be linked twice, so the target ends
    // with 2 documents, not 3, while the source loses both.
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, to, docs, SectionKind::PersonalFolders, from, false).done());
    QVERIFY(folderList(*m_dm, from).isEmpty());
    QCOMPARE(folderList(*m_dm, to).size(), 2);
    // From a section of another tree with the same number: a copy, the folder keeps its documents.
    QVERIFY(editor.dropDocuments(SectionKind::PersonalFolders, from, docs.mid(0, 1), SectionKind::Catalog, to, false).done());
    QCOMPARE(folderList(*m_dm, to).size(), 2);
    QCOMPARE(folderList(*m_dm, from), docs.mid(0, 1));
    QVERIFY(editor.unlinkDocuments(SectionKind::PersonalFolders, to, docs.mid(1, 1)).done());
    QCOMPARE(folderList(*m_dm, to), docs.mid(0, 1));
    QVERIFY(editor.remove(SectionKind::PersonalFolders, from).done());
    QVERIFY(editor.remove(SectionKind::PersonalFolders, to).done());
}

void TestSectionEditor::readOnlyUserDatabase()
{
    TSectionEditor setup(*m_dm);
    const qint32 folder = setup.add(SectionKind::PersonalFolders, QStringLiteral("Неизменная"), 0).id;
    // The second folder gives the moves below somewhere to go. With no neighbour, moving up or
    // down would be refused by the rules and never reach the read-only database.
    const qint32 other = setup.add(SectionKind::PersonalFolders, QStringLiteral("Вторая"), 0).id;
    QVERIFY(setup.dropDocuments(SectionKind::PersonalFolders, folder, documents(1), SectionKind::SearchResults, -1, false).done());
    // Firebird changes a database's access mode only while nothing else is connected to it, so the
    // connection is closed here and again before the mode is set back.
    m_dm.reset();
    Fb::Service::setAccessMode(m_demo.path() + QStringLiteral("/Data/user.dat"), {}, Fb::Service::AccessMode::ReadOnly);
    open(m_dm);
    const QString before = dump(*m_dm);
    TSectionEditor editor(*m_dm);
    const int k = SectionKind::PersonalFolders;
    // All the edits are made before the first check, and the single dump afterwards covers them
    // together.
    const QList<TSectionEdit> edits {
        editor.add(k, QStringLiteral("Новая"), 0),
        editor.add(k, QStringLiteral("Новая"), folder),
        editor.rename(k, folder, QStringLiteral("Другая")),
        editor.moveDown(k, folder),
        editor.moveUp(k, other),
        editor.moveInto(k, other, folder),
        editor.setVisible(k, folder, false),
        editor.remove(k, folder),
        editor.clear(k, folder),
        editor.dropDocuments(k, other, documents(2), SectionKind::SearchResults, -1, false),
        editor.unlinkDocuments(k, folder, documents(1)),
    };
    for (const TSectionEdit &edit : edits) {
        QCOMPARE(edit.outcome, TSectionEdit::Outcome::Failed);
        // The database's own reason has to reach the user, not just a general notice of failure.
        QVERIFY2(edit.message.contains(QLatin1String("read-only")), qPrintable(edit.message));
    }
    QCOMPARE(dump(*m_dm), before);
    m_dm.reset();
    Fb::Service::setAccessMode(m_demo.path() + QStringLiteral("/Data/user.dat"), {}, Fb::Service::AccessMode::ReadWrite);
    open(m_dm);
    TSectionEditor cleanup(*m_dm);
    QVERIFY(cleanup.remove(k, folder).done());
    QVERIFY(cleanup.remove(k, other).done());
}

void TestSectionEditor::folderDeletedMeanwhile()
{
    std::unique_ptr<TDM> second;
    // Opened with the same base id, so the second connection owns the same folders, as another
    // running copy of the program would.
    open(second);
    TSectionEditor mine(*m_dm);
    TSectionEditor theirs(*second);
    const qint32 folder = mine.add(SectionKind::PersonalFolders, QStringLiteral("Исчезнет"), 0).id;
    const qint32 stays = mine.add(SectionKind::PersonalFolders, QStringLiteral("Останется"), 0).id;
    QVERIFY(theirs.remove(SectionKind::PersonalFolders, folder).done());
    // Taken after the deletion: it records what the failed edits must leave alone, the remaining
    // folder's place included.
    const QString before = dump(*m_dm);
    const int k = SectionKind::PersonalFolders;
    // The deleted folder appears both as the section edited and, in add, moveInto and
    // dropDocuments, as the target. An edit that touches no row must be reported as Failed, not as
    // done.
    const QList<TSectionEdit> edits {
        mine.add(k, QStringLiteral("Внутри"), folder),
        mine.rename(k, folder, QStringLiteral("Другая")),
        mine.moveUp(k, folder),
        mine.moveToTopLevel(k, folder),
        mine.moveInto(k, stays, folder),
        mine.setVisible(k, folder, false),
        mine.remove(k, folder),
        mine.clear(k, folder),
        mine.dropDocuments(k, folder, documents(1), SectionKind::SearchResults, -1, false),
    };
    for (const TSectionEdit &edit : edits) {
        QCOMPARE(edit.outcome, TSectionEdit::Outcome::Failed);
        QVERIFY(!edit.message.isEmpty());
    }
    QCOMPARE(dump(*m_dm), before);
    QVERIFY(mine.remove(k, stays).done());
}

// These tests show no window, so they run on a core application without the GUI.
QTEST_GUILESS_MAIN(TestSectionEditor)
#include "tst_sectioneditor.moc"
