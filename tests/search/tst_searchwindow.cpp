// The search window over a demo base: a search of nothing is refused, templates and the last search
// come back as they were saved (names with "/" and "\" included, an empty name refused, deleting
// only after a yes), areas of words only switch the attribute controls off, publisher nodes stand
// for other publishers, an open window follows a change of the interface language; and the main
// window running a search with words, within a list and with nothing found.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <app/interfacelanguage.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <basefiles.h>
#include <lists/tf_gridform.h>
#include <navigation/searchsections.h>
#include <navigation/sectionsource.h>
#include <navigation/searchcommands.h>
#include <navigation/tf_main.h>
#include <search/checktree.h>
#include <search/searchstore.h>
#include <search/tf_search.h>
#include <search/tindex.h>
#include <settings/settings.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

namespace {

// What a saved search must give back.
QString snapshot(const TExSearchOptions &o)
{
    // The fields are joined in a fixed order, so two searches can be compared as one string and a
    // failed comparison prints both in full. Section names such as AuthorNames are left out: a
    // difference in them alone does not show here.
    const TSearchConditions &c = o.Conditions;
    // The list is taken by value, so sorting leaves the search itself untouched. Sorting makes the
    // order of checking irrelevant: {465, 18, 53} and {53, 18, 465} both give "18,53,465".
    const auto ids = [](QList<qint32> list) {
        std::sort(list.begin(), list.end());
        QStringList parts;
        for (const qint32 id : list) {
            parts << QString::number(id);
        }
        return parts.join(QLatin1Char(','));
    };
    // An unset date is invalid and gives an empty string, so "no date" differs from any chosen
    // date. The "|" between fields keeps empty ones in their places.
    return QStringList {o.TitleWords, QString::number(o.TitleMode), o.TextWords, QString::number(o.TextMode), QString::number(o.Language),
                        QString::number(c.Area), QString::number(o.SubSearch), QString::number(o.ExcludeAmending), c.RegNumber,
                        QString::number(c.RegNumberInTitles), c.AdoptedFrom.toString(Qt::ISODate), c.AdoptedTo.toString(Qt::ISODate),
                        c.MuFrom.toString(Qt::ISODate), c.MuTo.toString(Qt::ISODate), c.MuNumber, ids(c.DocTypeIds), ids(c.AuthorIds),
                        QString::number(c.Status), QString::number(c.Special)}
        .join(QLatin1Char('|'));
}

} // namespace

// Qt Test calls initTestCase() once and init() and cleanup() around each test, and around each row
// of a test with data. The demo base is therefore shared by the tests, while the window and its
// settings are made afresh; a test that changed the base would affect those after it.
class TestSearchWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void aSearchOfNothingIsRefused();
    void templatesComeBackAsSaved();
    void emptyTemplateNamesAndDeletion();
    // Qt Test pairs this slot with the test by its name: the same name plus "_data". Renaming one
    // without the other leaves the test without its rows.
    void areasOfWordsOnlySwitchAttributesOff_data();
    void areasOfWordsOnlySwitchAttributesOff();
    void publisherNodesAndStaleSections();
    void treeSearchBoxPositionsTheTree();
    void openWindowFollowsTheLanguage();
    void labelsFitALargerFont();
    void mainWindowRunsWordSearchesWithinAndNothingFound();

private:
    // Uses m_docType, so it gives a usable search only after initTestCase() has found one.
    TExSearchOptions fullOptions() const;

    // Members are destroyed in reverse order, so the folders declared first outlive the base
    // opened in them, and the base outlives the source and sections built on it. Keep this order
    // when adding members.
    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TSectionSource> m_source;
    std::unique_ptr<TSearchSections> m_sections;
    std::unique_ptr<QSettings> m_store;
    std::unique_ptr<TF_Search> m_window;
    QStringList m_notices;
    QStringList m_questions;
    // What the window's confirm callback returns. init() does not reset it, so a test that reaches
    // a question must set it first.
    bool m_answer = false;
    // A document type that the tree can show as a check box; 0 means none was found, and
    // initTestCase() then fails.
    int m_docType = 0;
};

// Builds the demo base, adds publishers to it through a connection of its own, then opens it again
// and makes the section objects over it. The sections come last so that they are made when the
// added rows are already in the base.
void TestSearchWindow::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 600);
    m_dm->CloseDatabases();
    {
        // Publishers that the tree shows under other numbers.
        Fb::Attachment main(BaseFiles {m_demo.path()}.mainFile());
        main.connect();
        Fb::Transaction t(main, Fb::TransactionKind::Writer);
        // These rows set up the substitutions checked in publisherNodesAndStaleSections(): node
        // 721 stands for the hidden publishers 18 and 465, and node 666 stands for 53, which also
        // has a node of its own.
        for (const auto &[id, name] : std::initializer_list<std::pair<int, const char16_t *>> {
                 {53, u"Фонд державного майна"}, {666, u"Фонд державного майна (до 2000 року)"}, {721, u"Об'єднана рада"},
                 {18, u"Рада А"}, {465, u"Рада Б"}}) {
            // ?ID occurs twice but is bound once, so each row becomes its own parent.
            Fb::Statement insert(t, QStringLiteral("insert into AUTHORS (ID, NAME, PARENT_ID, VISIBLE) values (?ID, ?NAME, ?ID, ?VISIBLE)"));
            insert.bind(QStringLiteral("ID"), id);
            insert.bind(QStringLiteral("NAME"), QString::fromUtf16(name));
            insert.bind(QStringLiteral("VISIBLE"), id == 18 || id == 465 ? 0 : 1);
            insert.execute();
        }
        // The rows must be committed before the connection is closed; otherwise they would be
        // rolled back and the reopened base would not have them.
        t.commit();
        main.disconnect();
    }
    openTestBase(*m_dm, m_demo.path());
    m_dm->BaseInfo = m_dm->ReadBaseInfo();
    m_source = std::make_unique<TSectionSource>(*m_dm);
    m_sections = std::make_unique<TSearchSections>(*m_source, *m_dm);
    {
        // Takes the lowest visible ID that is not its own parent. The ordering makes the choice
        // the same on each run over the same base.
        Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 1 d.ID from DOCS d where d.ID <> d.PARENT_ID and d.VISIBLE = 1 order by d.ID"));
        m_docType = q.executeFirst() ? q.integer(0) : 0;
    }
    QVERIFY(m_docType > 0);
}

void TestSearchWindow::init()
{
    // The same file serves each test, so it is cleared here; otherwise templates and the last
    // search of one test would turn up in the next.
    m_store = std::make_unique<QSettings>(m_temp.file(QStringLiteral("search.ini")), QSettings::IniFormat);
    m_store->clear();
    m_window = std::make_unique<TF_Search>(*m_store, *m_sections, DataLanguage::Russian);
    // Notices and questions go to lists instead of to a user, so a test can check their text and
    // number and give the answer itself.
    m_window->showNotice = [this](const QString &message) { m_notices << message; };
    m_window->confirm = [this](const QString &question) {
        m_questions << question;
        return m_answer;
    };
    m_notices.clear();
    m_questions.clear();
}

void TestSearchWindow::cleanup()
{
    // The window was given a reference to the store, so it goes first.
    m_window.reset();
    m_store.reset();
}

// Fills words and attributes together. The area is 1, one of those that leave the attribute
// controls on; in areas 2 to 5 the window would give back the words without the attributes.
TExSearchOptions TestSearchWindow::fullOptions() const
{
    TExSearchOptions o;
    o.TitleWords = QStringLiteral("про затвердження");
    o.TitleMode = 2;
    o.TextWords = QStringLiteral("пожеж");
    o.TextMode = 2;
    o.Language = 4;
    o.ExcludeAmending = true;
    TSearchConditions &c = o.Conditions;
    c.Area = 1;
    c.RegNumber = QStringLiteral("12-VII");
    c.RegNumberInTitles = false;
    c.AdoptedFrom = QDate(2008, 1, 5); // no "по:": one day
    c.MuFrom = QDate(2009, 2, 1);
    c.MuTo = QDate(2009, 3, 1);
    c.MuNumber = QStringLiteral("34/5");
    c.DocTypeIds = {m_docType};
    // Stored publisher IDs, not tree nodes: 18 and 465 are shown by node 721, and 53 by nodes 53
    // and 666.
    c.AuthorIds = {18, 465, 53};
    c.Status = 2;
    c.Special = 1;
    return o;
}

void TestSearchWindow::aSearchOfNothingIsRefused()
{
    // Area 3 is chosen in advance, yet the search is still refused below: an area by itself does
    // not count as a condition.
    m_window->prepare(false, 3);
    QVERIFY(!m_window->findChild<QPushButton *>(QStringLiteral("btRestor"))->isEnabled());
    QVERIFY(!m_window->find());
    QCOMPARE(m_notices, QStringList {QStringLiteral("    Условия поиска не заданы    ")});
    QVERIFY(!m_window->result().Accepted);

    // The blanks at both ends are there on purpose: the description, the restored words and the
    // history entry below must all come without them.
    m_window->findChild<QComboBox *>(QStringLiteral("cbName"))->setEditText(QStringLiteral(" пожежної безпеки "));
    QVERIFY(m_window->find());
    QVERIFY(m_window->result().Accepted);
    QCOMPARE(m_window->result().Description, QStringLiteral("Название: \"пожежної безпеки\""));
    QCOMPARE(m_window->result().Options.Conditions.Area, 3);

    // Opened again: cleared, "Предыдущий" now on, and it brings the last search back.
    m_window->prepare(false, 0);
    QVERIFY(m_window->options().isEmpty());
    QVERIFY(m_window->findChild<QPushButton *>(QStringLiteral("btRestor"))->isEnabled());
    // Restoring also brings back the area: prepare() had just set 0, and the box returns to 3.
    QVERIFY(m_window->restorePrevious());
    QCOMPARE(m_window->options().TitleWords, QStringLiteral("пожежної безпеки"));
    QCOMPARE(m_window->findChild<QComboBox *>(QStringLiteral("cbSearchArea"))->currentIndex(), 3);
    QCOMPARE(m_window->findChild<QComboBox *>(QStringLiteral("cbName"))->itemText(0), QStringLiteral("пожежної безпеки"));
}

void TestSearchWindow::templatesComeBackAsSaved()
{
    const QStringList names = {QStringLiteral("Закони/2024"), QStringLiteral("a\\b"), QStringLiteral("Template"), QStringLiteral("звичайний")};
    auto *box = m_window->findChild<QComboBox *>(QStringLiteral("cbTemplate"));
    for (int i = 0; i < names.size(); ++i) {
        TExSearchOptions o = fullOptions();
        // Gives statuses 1, 2, 3, 1, so templates saved one after another differ, and loading a
        // neighbour's conditions would show in the snapshot.
        o.Conditions.Status = i % 3 + 1;
        if (i == 1) {
            o.Conditions.AdoptedTo = QDate(2010, 1, 1); // "по:" checked
        }
        m_window->setOptions(o);
        // Taken from the window and not from o, so the comparison is between what the window held
        // when saving and what it holds after loading.
        const QString saved = snapshot(m_window->options());
        box->setEditText(names[i]);
        QVERIFY(m_window->saveTemplate());
        // Without clearing, a loadTemplate() that did nothing would still pass, because the old
        // values would be in the controls.
        m_window->clearConditions();
        QVERIFY(m_window->options().isEmpty());
        QVERIFY(m_window->loadTemplate(names[i]));
        QCOMPARE(snapshot(m_window->options()), saved);
        QCOMPARE(m_window->findChild<QCheckBox *>(QStringLiteral("chbDate"))->isChecked(), i == 1);
    }
    // A second store over the same settings sees what the window wrote, independently of the
    // window's own list.
    TSearchStore store(*m_store);
    const QStringList stored = store.templateNames();
    QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()), QSet<QString>(names.cbegin(), names.cend()));
    // QSettings takes "/" in a key as a step into a subgroup, so "Закони/2024" written as it
    // stands would become a group within a group. Four direct children for four names show that
    // this did not happen.
    m_store->beginGroup(QStringLiteral("Template"));
    QCOMPARE(m_store->childGroups().size(), names.size()); // one group each, none nested
    // childGroups() is relative to the current group, so the group must be left before the top
    // level is checked. The template that is itself called "Template" must not have disturbed the
    // group of that name.
    m_store->endGroup();
    QVERIFY(m_store->childGroups().contains(QStringLiteral("Template")));
    QCOMPARE(box->count(), names.size());
}

void TestSearchWindow::emptyTemplateNamesAndDeletion()
{
    auto *box = m_window->findChild<QComboBox *>(QStringLiteral("cbTemplate"));
    TSearchStore store(*m_store);
    QVERIFY(!m_window->saveTemplate()); // no name and nothing to describe
    QVERIFY(store.templateNames().isEmpty());

    m_window->findChild<QComboBox *>(QStringLiteral("cbName"))->setEditText(QStringLiteral("закон"));
    // With the name left empty, the description of the conditions becomes the name; that is why
    // the same call failed above, when there was nothing to describe.
    QVERIFY(m_window->saveTemplate());
    QCOMPARE(store.templateNames(), QStringList {QStringLiteral("Название: \"закон\"")});
    box->setEditText(QStringLiteral("другий"));
    QVERIFY(m_window->saveTemplate());
    QCOMPARE(store.templateNames().size(), 2);

    // An empty name deletes nothing and asks nothing; nor does a name no template has.
    box->setEditText(QStringLiteral("   "));
    // A name of blanks counts as empty.
    QVERIFY(!m_window->deleteTemplate());
    box->setEditText(QStringLiteral("третій"));
    QVERIFY(!m_window->deleteTemplate());
    QVERIFY(m_questions.isEmpty());
    // The store must refuse an empty name by itself too: QSettings::remove() with an empty key
    // removes everything in the current group, which here could mean all the templates.
    QVERIFY(!store.removeTemplate(QString()));
    QCOMPARE(store.templateNames().size(), 2);

    // Deleting asks first; "no" keeps the template, "yes" removes that one only.
    box->setEditText(QStringLiteral("другий"));
    m_answer = false;
    QVERIFY(!m_window->deleteTemplate());
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(store.templateNames().size(), 2);
    // The name is typed again so that this attempt does not depend on what the box holds after a
    // "no".
    box->setEditText(QStringLiteral("другий"));
    m_answer = true;
    QVERIFY(m_window->deleteTemplate());
    QCOMPARE(store.templateNames(), QStringList {QStringLiteral("Название: \"закон\"")});
    // Deleting a template also leaves the window without conditions, including the title words
    // typed above.
    QVERIFY(m_window->options().isEmpty());
}

void TestSearchWindow::areasOfWordsOnlySwitchAttributesOff_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("attributes");
    // The position is the area's number: areas 2 to 5 search words alone, while 0, 1, 6 and 7
    // leave the attributes on.
    const bool expected[] = {true, true, false, false, false, false, true, true};
    for (int area = 0; area < 8; ++area) {
        QTest::addRow("area %d", area) << area << expected[area];
    }
}

void TestSearchWindow::areasOfWordsOnlySwitchAttributesOff()
{
    QFETCH(int, area);
    QFETCH(bool, attributes);
    m_window->prepare(true, area);
    // Controls are found by object name, and findChild() gives null for a name that no widget has,
    // so renaming one in the form must be followed here.
    for (const char *name : {"DocTypeTree", "AuthorsTree", "cbNum", "PickerFrom", "rgStatus", "rgType", "chbChanged", "cbMUNum", "MUPickerFrom"}) {
        QVERIFY2(m_window->findChild<QWidget *>(QLatin1String(name))->isEnabled() == attributes, name);
    }
    QVERIFY(m_window->findChild<QComboBox *>(QStringLiteral("cbName"))->isEnabled());
    // What the disabled controls hold is no part of the search.
    TExSearchOptions o = fullOptions();
    // Entry 7 of the area box is the current list of documents. It is not stored as area 7 but as
    // SubSearch with area 0, and must come back the same way.
    o.SubSearch = area == 7;
    o.Conditions.Area = area == 7 ? 0 : area;
    m_window->setOptions(o);
    // In area 3, for example, the number, dates, types and publishers set above must all be
    // missing from the result, although the area itself is set.
    QCOMPARE(m_window->options().Conditions.isEmpty(), !attributes);
    QCOMPARE(m_window->options().TitleWords, o.TitleWords);
    QCOMPARE(m_window->options().SubSearch, area == 7);
}

void TestSearchWindow::publisherNodesAndStaleSections()
{
    auto *authors = m_window->findChild<TCheckTree *>(QStringLiteral("AuthorsTree"));
    auto *types = m_window->findChild<TCheckTree *>(QStringLiteral("DocTypeTree"));
    // Only leaves carry check boxes, also after everything was unchecked.
    m_window->clearConditions();
    for (TCheckTree *tree : {types, authors}) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // A node may announce children before it has any, through its indicator policy, so
            // both signs are checked. An item without check state data shows no check box; the
            // test wants exactly one of the two, a box or children.
            const bool inner = (*it)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator || (*it)->childCount() > 0;
            QVERIFY2((*it)->data(0, Qt::CheckStateRole).isValid() != inner, qPrintable((*it)->text(0)));
        }
    }
    // Checks a top-level node from code, where its missing check box is no obstacle. Its ID, kept
    // in the user role, must still not be reported as chosen.
    types->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QVERIFY(types->checkedIds().isEmpty() || !types->checkedIds().contains(types->topLevelItem(0)->data(0, Qt::UserRole).toInt()));
    types->uncheckAll();
    // One node can stand for several publishers: 721 is checked, but the search gets 18 and 465
    // and not 721 itself.
    QVERIFY(authors->checkId(721));
    QCOMPARE(m_window->options().Conditions.AuthorIds, (QList<qint32> {18, 465}));
    authors->uncheckAll();
    QVERIFY(authors->checkId(666));
    QCOMPARE(m_window->options().Conditions.AuthorIds, (QList<qint32> {53}));
    // The search uses 53, but the name kept is that of the node the user checked, 666.
    QVERIFY(m_window->options().AuthorNames.contains(QStringLiteral("Фонд державного майна (до 2000 року)")));

    // Stored publishers check the nodes that show them; sections gone from the base check nothing.
    TExSearchOptions o;
    o.Conditions.AuthorIds = {53, 465, 99999};
    o.Conditions.DocTypeIds = {m_docType, 88888};
    m_window->setOptions(o);
    // The way back from publishers to nodes: 53 checks both nodes that show it, 53 and 666; 465
    // alone is enough to check 721, without 18; 99999 checks nothing. Sorting makes the comparison
    // independent of the tree's order.
    QList<qint32> nodes = authors->checkedIds();
    std::sort(nodes.begin(), nodes.end());
    QCOMPARE(nodes, (QList<qint32> {53, 666, 721}));
    QCOMPARE(m_window->findChild<TCheckTree *>(QStringLiteral("DocTypeTree"))->checkedIds(), QList<qint32> {m_docType});
}

void TestSearchWindow::treeSearchBoxPositionsTheTree()
{
    m_window->show();
    auto *box = m_window->findChild<QLineEdit *>(QStringLiteral("eAuthorSearch"));
    auto *authors = m_window->findChild<TCheckTree *>(QStringLiteral("AuthorsTree"));
    box->setFocus();
    // Qt Test's key clicks cannot send Cyrillic text here: one character at a time.
    for (const QChar ch : QStringLiteral("об'єд")) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), {});
    }
    QCOMPARE(box->text(), QStringLiteral("об'єд"));
    // The match ignores case: "об'єд" finds "Об'єднана рада".
    QCOMPARE(m_sections->firstStartingWith(2, box->text()), 721);
    QVERIFY(authors->currentItem());
    QCOMPARE(authors->currentItem()->text(0), QStringLiteral("Об'єднана рада"));
    box->clear();
    // The tree must end on its first node for this letter, not stay at an earlier match.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("щ"), {});
    QCOMPARE(authors->currentItem(), authors->topLevelItem(0));
}

void TestSearchWindow::openWindowFollowsTheLanguage()
{
    m_window->prepare(true, 0);
    m_window->setOptions(fullOptions());
    m_window->setExtended(true);
    // This is the state in which the text box shows its "not available from CD" placeholder, one
    // of the texts compared below.
    m_window->setLocalDrive(false);
    m_window->show();
    const QString before = snapshot(m_window->options());
    const auto combo = [this](const char *name) { return m_window->findChild<QComboBox *>(QString::fromLatin1(name)); };
    const auto button = [this](const char *name) { return m_window->findChild<QAbstractButton *>(QString::fromLatin1(name)); };
    // Reads the texts from the controls on each call, so the same list can be compared before,
    // during and after the change of language.
    const auto shown = [&] {
        auto *status = m_window->findChild<QGroupBox *>(QStringLiteral("rgStatus"));
        return QStringList {m_window->windowTitle(),
                            button("btClear")->text(),
                            button("btRestor")->text(),
                            button("btExtSearch")->toolTip(),
                            button("btSelect")->toolTip(),
                            button("chbChanged")->text(),
                            combo("cbNameType")->itemText(0),
                            combo("cbTextType")->itemText(1),
                            combo("cbSearchArea")->itemText(0),
                            combo("cbSearchArea")->itemText(7),
                            combo("cbText")->lineEdit()->placeholderText(),
                            m_window->findChild<QLineEdit *>(QStringLiteral("eDocTypeSearch"))->placeholderText(),
                            status->title(),
                            status->findChildren<QRadioButton *>().at(2)->text(),
                            m_window->findChild<QGroupBox *>(QStringLiteral("rgType"))->toolTip()};
    };
    const QStringList russian = {QStringLiteral("Поиск"), QStringLiteral("&Очистить"), QStringLiteral("&Предыдущий"),
                                 QStringLiteral("Стандартная форма поиска"), QStringLiteral("Выделить"),
                                 QStringLiteral("Исключить документы, вносящие изменения"), QStringLiteral("Словосочетание"),
                                 QStringLiteral("Одно со слов"), QStringLiteral("Вся база"), QStringLiteral("Текущий перечень документов"),
                                 QStringLiteral("При запуске с CD недоступно"), QStringLiteral("Поиск в списке"), QStringLiteral("Статус"),
                                 QStringLiteral("Утратил действие"), QStringLiteral("Тип документа (нормативный/специальный)")};
    QCOMPARE(shown(), russian);
    {
        // Lives only within this block; once it is gone, the window must be back to its Russian
        // texts, as the comparison after the block checks.
        TInterfaceLanguage language;
        QVERIFY(language.setLanguage(1));
        QCOMPARE(shown(), (QStringList {QStringLiteral("Пошук"), QStringLiteral("&Очистити"), QStringLiteral("&Попередній"),
                                        QStringLiteral("Стандартна форма пошуку"), QStringLiteral("Виділити"),
                                        QStringLiteral("Виключити документи, що вносять зміни"), QStringLiteral("Словосполучення"),
                                        QStringLiteral("Одне зі слів"), QStringLiteral("Уся база"), QStringLiteral("Поточний перелік документів"),
                                        QStringLiteral("Під час запуску з CD недоступно"), QStringLiteral("Пошук у списку"),
                                        QStringLiteral("Статус"), QStringLiteral("Втратив чинність"),
                                        QStringLiteral("Тип документа (нормативний/спеціальний)")}));
        // The window stayed open with what was chosen in it; only its texts changed.
        QVERIFY(m_window->isVisible());
        QCOMPARE(snapshot(m_window->options()), before);
        // The description is made from the conditions in the current language, so it changes
        // although the conditions do not.
        QVERIFY(m_window->currentDescription().startsWith(QStringLiteral("Назва: ")));
        // The buttons keep their keys, which the texts' own mnemonics would replace.
        QCOMPARE(button("btClear")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        QCOMPARE(button("btRestor")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        // The button's hint names the form it would switch to: "standard" while the extended form
        // is open, "extended" after this call. The extended form is restored below because the
        // Russian list expects its hint.
        m_window->setExtended(false);
        QCOMPARE(button("btExtSearch")->toolTip(), QStringLiteral("Розширена форма пошуку"));
        m_window->setExtended(true);
    }
    QCOMPARE(shown(), russian);
    QCOMPARE(snapshot(m_window->options()), before);
}

void TestSearchWindow::mainWindowRunsWordSearchesWithinAndNothingFound()
{
    TSettings settings(m_demo.path(), m_temp.file(QStringLiteral("main.ini")));
    settings.LoadSettings();
    settings.AskExit = false;
    TF_Main main(settings, *m_dm);
    QStringList notices;
    connect(&main, &TF_Main::notified, &main, [&notices](const QString &message) { notices << message; });
    main.show();
    // Counts search results only, by their query kind, and looks them up anew on each call because
    // a search may open or replace windows.
    const auto searchGrids = [&main] {
        QList<TF_GridForm *> grids;
        for (QMdiSubWindow *window : main.documentArea()->subWindowList()) {
            if (auto *grid = qobject_cast<TF_GridForm *>(window->widget()); grid && grid->query().kind == 9) {
                grids << grid;
            }
        }
        return grids;
    };
    // The rows are fetched to the end first; otherwise the keys could cover only a part of the
    // list.
    const auto keysOf = [](TF_GridForm *grid) {
        grid->model()->fetchAll();
        const QVector<int> &keys = grid->model()->list().keys();
        return QSet<int>(keys.cbegin(), keys.cend());
    };

    // Words of titles: the word index runs on its own connection off this thread.
    TExSearchResult result;
    result.Accepted = true;
    result.Options.TitleWords = QStringLiteral("затвердження");
    result.Options.TitleMode = 1;
    result.Options.Language = 4;
    result.Description = QStringLiteral("Название: \"затвердження\"");
    // The same words are looked up directly in the index, to give a set that the window's list can
    // be checked against.
    Search::TWordSearch words;
    words.titleWords = result.Options.TitleWords;
    words.language = 4;
    Fb::Statement index(m_dm->T_INDEX_READ);
    const QVector<int> indexed = Search::FindDocuments(index, words).ids;
    main.searches()->run(result, nullptr);
    // The result arrives through the event loop after run() has returned, so this check keeps
    // processing events until the window appears or time runs out.
    QTRY_COMPARE(searchGrids().size(), 1);
    TF_GridForm *found = searchGrids().first();
    const QSet<int> first = keysOf(found);
    QVERIFY(!first.isEmpty());
    // A subset is required, not equality: the list may hold fewer documents than the index
    // returns, but none that the index did not find.
    QVERIFY((first - QSet<int>(indexed.cbegin(), indexed.cend())).isEmpty());
    QCOMPARE(found->caption(), result.Description);

    // Within that list, any of two words: never more than the list.
    TExSearchResult within;
    within.Accepted = true;
    within.Options.TitleWords = QStringLiteral("порядку правил");
    within.Options.TitleMode = 2;
    within.Options.Language = 4;
    within.Options.SubSearch = true;
    within.Description = QStringLiteral("Название: \"порядку правил\"");
    main.searches()->run(within, found);
    // Waits for the caption and not for a number of windows: the first search's window already
    // makes the count 1, so a count could pass before the second search has finished.
    QTRY_VERIFY(!searchGrids().isEmpty() && searchGrids().first()->caption() == within.Description);
    const QSet<int> narrowed = keysOf(searchGrids().first());
    QVERIFY(!narrowed.isEmpty());
    // The keys of the first list were copied into a set, so they can be compared even if its
    // window has since been replaced.
    QVERIFY((narrowed - first).isEmpty());

    // Nothing found: the description is shown, no list window opens.
    TExSearchResult nothing;
    nothing.Accepted = true;
    nothing.Options.Conditions.RegNumber = QStringLiteral("немає-такого-номера");
    nothing.Description = QStringLiteral("Номер:\"немає-такого-номера\"");
    // Cleared so that the single notice awaited below can come only from this search.
    notices.clear();
    main.searches()->run(nothing, nullptr);
    QTRY_COMPARE(notices.size(), 1);
    QCOMPARE(notices.first(), QStringLiteral("На Ваш запрос ничего не найдено:\n\n") + nothing.Description);
}

// A desktop with larger fonts (without a scale of its pixels) widens the fixed-width form.
void TestSearchWindow::labelsFitALargerFont()
{
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 1.5);
    QApplication::setFont(large);
    QStringList cut;
    {
        // The test makes its own window because the one from init() was built before the font was
        // enlarged.
        TF_Search window(*m_store, *m_sections, DataLanguage::Russian);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(widget);
            const bool text = (label && !label->wordWrap() && !label->text().isEmpty()) || qobject_cast<QCheckBox *>(widget)
                || qobject_cast<QRadioButton *>(widget);
            // Narrower than the minimum size hint means that the text is cut off. Labels that wrap
            // are left out above, since they can use more lines, and so are hidden controls, whose
            // width says nothing.
            if (text && widget->isVisible() && widget->width() < widget->minimumSizeHint().width()) {
                // Collects all cut texts instead of stopping at the first, so that one failure
                // names each control to widen.
                cut << widget->objectName() + QLatin1Char(' ') + widget->property("text").toString();
            }
        }
    }
    // The font belongs to the whole application, so it is put back before the check below, which
    // leaves the function when it fails and would pass the large font on to later tests.
    QApplication::setFont(before);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
