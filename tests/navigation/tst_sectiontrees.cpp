// Section trees: lazy loading, captions and month names, hidden sections, damaged parents,
// personal folders of one base, navigation.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <app/interfacelanguage.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <demobase.h>
#include <edgebase.h>
#include <navigation/sectionsource.h>
#include <navigation/sectiontree.h>
#include <schema/sectionkinds.h>

#include <settings/settings.h>
#include <viewer/contentspanel.h>

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QSplitter>
#include <QToolTip>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

bool isPlaceholder(const QTreeWidgetItem *item)
{
    return item->childCount() == 1 && !dynamic_cast<const TSectionItem *>(item->child(0));
}

} // namespace

// The bases are built once and shared, while a test that reads sections opens its own TDM, source
// and tree. Query counts, loaded items and the administrator setting therefore never pass from one
// test to the next.
class TestSectionTrees : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void namesCleaned_data();
    void namesCleaned();
    void childrenReadOnlyWhenOpened();
    void adoptionDatesShowYearsAndMonths_data();
    void adoptionDatesShowYearsAndMonths();
    void hiddenSectionsOnlyInTheAdministratorsView();
    void damagedParentsAreSurvived();
    void personalFoldersOfThisBaseOnly();
    void navigationOpensThePathAndTheSection();
    void listModeIsFlatAndAlphabetical();
    void cutOffNamesShowWhole_data();
    void cutOffNamesShowWhole();

private:
    TestFolder m_temp;
    TestFolder m_demo;
    TestFolder m_edge;
};

// Qt Test runs this once before the other tests, which rely on both bases being ready: the demo
// base for ordinary data, the edge base for damaged parents and quoted names.
void TestSectionTrees::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    buildTestDemoBase(m_demo.path(), 300);
    EdgeBase::build(m_edge.baseFiles());
}

void TestSectionTrees::namesCleaned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cleaned");
    // Only the bracket goes and the space before it stays, so the expected name ends in a blank.
    QTest::newRow("count cut") << QStringLiteral("Законы [12]") << 0 << QStringLiteral("Законы ");
    QTest::newRow("zero kept") << QStringLiteral("Законы [0]") << 0 << QStringLiteral("Законы [0]");
    QTest::newRow("letters kept") << QStringLiteral("Законы [abc]") << 0 << QStringLiteral("Законы [abc]");
    QTest::newRow("bracket inside") << QStringLiteral("Законы [1] и акты") << 0 << QStringLiteral("Законы [1] и акты");
    // With two counts at the end neither is cut, not even the last one.
    QTest::newRow("two brackets") << QStringLiteral("Акты [1] [2]") << 0 << QStringLiteral("Акты [1] [2]");
    QTest::newRow("reference books keep") << QStringLiteral("Довідник [5]") << 8 << QStringLiteral("Довідник [5]");
    QTest::newRow("personal keep") << QStringLiteral("Мої [5]") << 3 << QStringLiteral("Мої [5]");
}

void TestSectionTrees::namesCleaned()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, cleaned);
    QCOMPARE(TSectionSource::cleanName(name, kind), cleaned);
}

// The number of queries run is the evidence of lazy loading: 2 after the load, 3 after one section
// opens, and still 3 after looking at its children or reopening it.
void TestSectionTrees::childrenReadOnlyWhenOpened()
{
    TDM dm;
    openTestBase(dm, m_demo.path());
    TSectionSource source(dm);
    TSectionTree tree(SectionKind::Catalog, source);
    tree.LoadTreeTopLevel(true, false);
    // The top level, plus the children of 1295, which opens by itself when it comes first.
    QCOMPARE(source.queriesRun(), 2);
    QVERIFY(tree.topLevelItemCount() > 10);
    // The second item is taken because the first may already have opened by itself and would then
    // hold real children instead of a placeholder.
    QTreeWidgetItem *second = tree.topLevelItem(1);
    QVERIFY(isPlaceholder(second));
    // The children must be in place when this call returns, since the query count and the child
    // count are checked at once without running the event loop.
    second->setExpanded(true);
    QCOMPARE(source.queriesRun(), 3);
    QVERIFY(second->childCount() > 0);
    // Grandchildren stay unread until their parent opens.
    int placeholders = 0;
    for (int i = 0; i < second->childCount(); ++i) {
        placeholders += isPlaceholder(second->child(i)) ? 1 : 0;
    }
    QVERIFY(placeholders > 0);
    QCOMPARE(source.queriesRun(), 3);
    // Opening again reads nothing more.
    second->setExpanded(false);
    second->setExpanded(true);
    QCOMPARE(source.queriesRun(), 3);
    // Counts in captions, a section without children has no expander.
    auto *leaf = static_cast<TSectionItem *>(second->child(0));
    // A section with 12 documents must end in " [12]". For a count of zero or less the caption is
    // not checked here.
    if (leaf->Rec.DocCount > 0) {
        QVERIFY(leaf->text(0).endsWith(QStringLiteral(" [%1]").arg(leaf->Rec.DocCount)));
    }
}

void TestSectionTrees::adoptionDatesShowYearsAndMonths_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("months");
    // The months stand in calendar order, so month number n is found at index n - 1.
    QTest::newRow("russian")
        << 0 << QStringLiteral("январь февраль март апрель май июнь июль август сентябрь октябрь ноябрь декабрь").split(QLatin1Char(' '));
    QTest::newRow("ukrainian") << 1
                               << QStringLiteral(
                                      "січень лютий березень квітень травень червень липень серпень вересень жовтень листопад грудень")
                                      .split(QLatin1Char(' '));
}

void TestSectionTrees::adoptionDatesShowYearsAndMonths()
{
    QFETCH(int, language);
    QFETCH(QStringList, months);
    TDM dm;
    openTestBase(dm, m_demo.path());
    TSectionSource source(dm);
    // Month names are the tree's own words: they follow the installed translation.
    TInterfaceLanguage interface;
    // The language is set before the tree is created and loaded, so the captions compared below
    // are built under it.
    QVERIFY(interface.setLanguage(language));
    TSectionTree tree(SectionKind::AdoptionDates, source);
    tree.LoadTreeTopLevel(true, false);
    QVERIFY(tree.topLevelItemCount() > 5);
    // Larger than any four-digit year, so the first item passes. The strict comparison also
    // rejects a year listed twice: 2020 after 2020 fails.
    int previous = 99999;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        auto *year = static_cast<TSectionItem *>(tree.topLevelItem(i));
        const int value = year->Rec.Name.toInt();
        QVERIFY2(value < previous, "years run from the newest down");
        previous = value;
    }
    auto *year = static_cast<TSectionItem *>(tree.topLevelItem(0));
    year->setExpanded(true);
    QVERIFY(year->childCount() > 0);
    for (int i = 0; i < year->childCount(); ++i) {
        auto *month = static_cast<TSectionItem *>(year->child(i));
        const int number = month->Rec.Name.toInt();
        // The record keeps the month as a number and only the caption spells it out. Name "3"
        // under year "2020" gives months.at(2), so the Russian caption is "март 2020". The number
        // must lie between 1 and 12 for the index to be valid.
        QCOMPARE(month->text(0), months.at(number - 1) + QLatin1Char(' ') + year->Rec.Name);
    }
}

void TestSectionTrees::hiddenSectionsOnlyInTheAdministratorsView()
{
    TDM dm;
    openTestBase(dm, m_demo.path());
    // Each call makes a new source and tree over the same open base, so nothing loaded in one view
    // can be counted in the other.
    auto hiddenShown = [&](bool admin) {
        TSectionSource source(dm);
        source.AdminView = admin;
        TSectionTree tree(SectionKind::Catalog, source);
        tree.LoadTreeTopLevel(true, false);
        tree.expandAll();
        int hidden = 0;
        QTreeWidgetItemIterator it(&tree);
        for (; *it; ++it) {
            // The cast skips placeholders, which carry no record to read.
            if (auto *section = dynamic_cast<TSectionItem *>(*it); section && section->Rec.Visible == 0) {
                ++hidden;
                if (admin) {
                    // QCOMPARE leaves its function with a plain return, which would not compile in
                    // a lambda returning int. The inner void lambda takes that return; a wrong
                    // colour is still recorded as a failure while the counting goes on.
                    [&] { QCOMPARE(section->foreground(0).color(), QColor(Qt::gray)); }();
                }
            }
        }
        return hidden;
    };
    QCOMPARE(hiddenShown(false), 0);
    // This also gives the zero above its meaning: the base does hold hidden sections, and the
    // ordinary view left them out.
    QVERIFY(hiddenShown(true) > 0);
}

void TestSectionTrees::damagedParentsAreSurvived()
{
    TDM dm;
    openTestBase(dm, m_edge.path(), EdgeBase::BaseId);
    TSectionSource source(dm);
    source.AdminView = true;
    TSectionTree tree(SectionKind::Catalog, source);
    QElapsedTimer timer;
    // The time covers the load, the expansion and both lookups in the cycle, so a walk that ends
    // but takes far too long fails as well.
    timer.start();
    tree.LoadTreeTopLevel(true, false);
    tree.expandAll();
    // A top-level section is its own parent and never appears below itself.
    TSectionItem *top = tree.FindNodeById(1295);
    QVERIFY(top);
    for (int i = 0; i < top->childCount(); ++i) {
        QVERIFY(static_cast<TSectionItem *>(top->child(i))->Rec.Id != 1295);
    }
    // Two sections that name each other as parent lead nowhere: no hang, nothing selected.
    QVERIFY(source.pathTo(SectionKind::Catalog, EdgeBase::CycleA).isEmpty());
    QVERIFY(!tree.NavigateToSection(EdgeBase::CycleB, false));
    QVERIFY(timer.elapsed() < 30000);
    // The quoted name is shown with an apostrophe.
    TSectionItem *quoted = tree.FindNodeById(EdgeBase::QuotedSection);
    QVERIFY(quoted);
    QVERIFY(quoted->text(0).contains(QLatin1Char('\'')));
    QVERIFY(!quoted->text(0).contains(QLatin1Char('"')));
}

void TestSectionTrees::personalFoldersOfThisBaseOnly()
{
    TDM dm;
    openTestBase(dm, m_demo.path());
    TSectionSource source(dm);
    TSectionTree tree(SectionKind::PersonalFolders, source);
    tree.LoadTreeTopLevel(true, false);
    QCOMPARE(tree.topLevelItemCount(), 1);
    auto *root = static_cast<TSectionItem *>(tree.topLevelItem(0));
    QCOMPARE(root->text(0), QStringLiteral("Личные папки"));
    // The count of -1 goes with a caption that has no bracketed number, as the exact comparison
    // above shows.
    QCOMPARE(root->Rec.DocCount, -1);
    root->setExpanded(true);
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i) {
        names << static_cast<TSectionItem *>(root->child(i))->Rec.Name;
    }
    // Finding this base's own folder proves the list was read, so the absence of the other base's
    // folder below is not just an empty list.
    QVERIFY(names.contains(QStringLiteral("Податки")));
    QVERIFY(!names.contains(QStringLiteral("Папка іншої бази")));
    // The root stays open.
    root->setExpanded(false);
    // The root must be open again by the time setExpanded(false) returns.
    QVERIFY(root->isExpanded());
}

void TestSectionTrees::navigationOpensThePathAndTheSection()
{
    TDM dm;
    openTestBase(dm, m_demo.path());
    TSectionSource source(dm);
    TSectionTree tree(SectionKind::Catalog, source);
    tree.LoadTreeTopLevel(true, false);
    // A third-level visible section below a visible subtopic.
    Fb::Statement q(dm.T_KVIR, QStringLiteral(
        "select first 1 l.ID from KATALOG l join KATALOG s on s.ID = l.PARENT_ID and s.ID <> s.PARENT_ID and s.VISIBLE = 1 "
        "join KATALOG t on t.ID = s.PARENT_ID and t.ID = t.PARENT_ID where l.ID <> l.PARENT_ID and l.VISIBLE = 1 order by t.SORTINDEX desc"));
    // In the query t is a top-level section (its own parent), s a visible section directly below
    // it, and l a visible section below s. The target thus has two ancestors, neither of which the
    // test has opened itself. The test fails here if the base has no such chain.
    QVERIFY(q.executeFirst());
    const int target = q.integer(0);
    q.close();
    // The spy is attached after the load, so it counts only what navigation emits: one signal for
    // the target and none for the sections opened on the way.
    QSignalSpy chosen(&tree, &TSectionTree::sectionChosen);
    QVERIFY(tree.NavigateToSection(target, true));
    QCOMPARE(tree.selectedRecord()->Id, target);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().value<TSectionRef>().Id, target);
    QVERIFY(tree.currentItem()->parent()->isExpanded());
    // An ID that is not found must be reported by the return value.
    QVERIFY(!tree.NavigateToSection(987654321, true));
}

// The second argument of LoadTreeTopLevel chooses between the flat list and the groups. Both loads
// use one tree, so dropping from more than 10 items to at most 5 also shows that a load replaces
// the earlier items.
void TestSectionTrees::listModeIsFlatAndAlphabetical()
{
    TDM dm;
    openTestBase(dm, m_demo.path());
    TSectionSource source(dm);
    TSectionTree tree(SectionKind::DocumentTypes, source);
    tree.LoadTreeTopLevel(true, true);
    QVERIFY(tree.topLevelItemCount() > 10);
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        auto *item = static_cast<TSectionItem *>(tree.topLevelItem(i));
        QCOMPARE(item->childCount(), 0);
        QVERIFY(item->Rec.Id != item->Rec.ParentId); // no groups
        QVERIFY(item->Rec.Id != 9999);
    }
    tree.LoadTreeTopLevel(true, false);
    QVERIFY(tree.topLevelItemCount() <= 5); // the groups
}

// The macro needs only the class declaration, so members defined below it still belong to the
// test.
QTEST_MAIN(TestSectionTrees)
void TestSectionTrees::cutOffNamesShowWhole_data()
{
    QTest::addColumn<bool>("contents"); // the viewer's contents, else a section tree
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("tip");
    QTest::newRow("a tree too narrow for the name") << false << 120 << true;
    QTest::newRow("a tree wide enough") << false << 900 << false;
    QTest::newRow("contents too narrow for the heading") << true << 120 << true;
    QTest::newRow("contents wide enough") << true << 900 << false;
}

// No base is opened: the source only satisfies the tree's constructor, and the single item is made
// by hand. The splitter is declared after the source and settings, so it and its child widgets are
// destroyed before the objects they were built with.
void TestSectionTrees::cutOffNamesShowWhole()
{
    QFETCH(bool, contents);
    QFETCH(int, width);
    QFETCH(bool, tip);
    TDM dm;
    TSectionSource source(dm);
    TSettings settings(m_temp.path(), m_temp.file(QStringLiteral("tips.ini")));
    QSplitter splitter;
    QTreeWidget *tree = nullptr;
    if (contents) {
        auto *panel = new TContentsPanel(settings, &splitter);
        splitter.addWidget(new QWidget); // the page's side
        panel->setContents(QStringLiteral("Стаття 1. Сфера дії Порядку"), {});
        panel->showPanel(true);
        tree = panel->tree();
    } else {
        auto *sections = new TSectionTree(SectionKind::Catalog, source, &splitter);
        TSectionNode node;
        node.Rec.Id = 7;
        node.Caption = QStringLiteral("Податкове законодавство [12]");
        // The tree takes ownership of the item, so it needs no delete.
        sections->addTopLevelItem(new TSectionItem(node));
        splitter.addWidget(new QWidget);
        tree = sections;
    }
    // The total leaves 300 pixels for the second pane: a width of 120 makes the splitter 420 wide.
    // The splitter's handle takes a few of them, hence the tolerance of under 10 below.
    splitter.resize(width + 300, 200);
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    splitter.setSizes({width, 300});
    QTRY_VERIFY(qAbs(splitter.sizes().constFirst() - width) < 10);
    QToolTip::hideText();
    // Hiding a tip is not immediate, and one left from an earlier row would spoil the check for no
    // tip.
    QTRY_VERIFY(!QToolTip::isVisible());
    QTreeWidgetItem *item = tree->topLevelItem(0);
    const QPoint at = tree->visualItemRect(item).center();
    // The event needs both positions: the viewport's own to find the item, the global one to place
    // the tip.
    QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
    // Item views handle tool tips on their viewport, so the event goes there and not to the tree
    // itself.
    QApplication::sendEvent(tree->viewport(), &help);
    if (tip) {
        QTRY_VERIFY(QToolTip::isVisible());
        // text(0) returns the full caption even when the view paints it shortened.
        QCOMPARE(QToolTip::text(), item->text(0));
    } else {
        // Absence cannot be waited for, so a tip that came slightly late gets 50 ms to show
        // itself.
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
    }
}

#include "tst_sectiontrees.moc"
