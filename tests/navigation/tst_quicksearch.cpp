// The tree's quick search of section names and the terminology dictionary: the condition the typed
// words make, what it finds over a generated base, the dictionary's prefix search and the term card.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/cp1251.h>
#include <core/packedblob.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <edgebase.h>
#include <navigation/sectionquicksearch.h>
#include <navigation/termdictionary.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>
#include <viewer/termcard.h>

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Sections and terms the generated bases lack: capital and small Ukrainian letters, a hidden
// twin of a visible name.
constexpr int FoodSection = 5001;
// Written in capitals and with a percent sign, for searches in small letters and for a wildcard
// typed as plain text.
constexpr int RulesSection = 5002;
// Begins with the same word as FoodSection but is not visible, so a search for that word shows
// whether hidden rows are left out.
constexpr int HiddenFoodSection = 5003;
// Visible itself, but placed below a hidden parent.
constexpr int ChildOfHiddenSection = 5004;
// Its name holds a real apostrophe, so only the condition's second form, the one that keeps the
// apostrophe, can match it.
constexpr int RealApostropheSection = 5005;
// The only added term whose SOURCE is null instead of empty.
constexpr int SourcelessTerm = 9001;

// The map's keys are the placeholder names without the question mark. Each call commits its row,
// so the transactions that read later can see it.
void run(Fb::Transaction &writer, const QString &sql, const QVariantMap &values)
{
    Fb::Statement q(writer, sql);
    q.setCommitAfterExecute(true);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        q.bind(it.key(), it.value());
    }
    q.execute();
}

// Sorted, because the tests compare which sections were found and not in what order.
QList<qint32> idsOf(const QList<TFoundSection> &found)
{
    QList<qint32> ids;
    for (const TFoundSection &section : found) {
        ids << section.Id;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// Two generated bases are built once and shared: the edge base serves the section search, the demo
// base the dictionary and the term card. initTestCase adds the rows those bases lack, and nothing
// removes them, so added IDs must stay distinct and a new row may change what another test finds.
// The condition tests look only at the built SQL and its values; the search tests then run such
// conditions against real rows.
class TestQuickSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void conditionOfTheWords_data();
    void conditionOfTheWords();
    void findsVisibleSectionsByTheirWords_data();
    void findsVisibleSectionsByTheirWords();
    void personalFoldersOfThisBaseOnly();
    void dictionaryFindsATermByItsFirstLetters_data();
    void dictionaryFindsATermByItsFirstLetters();
    void dictionaryListsTheBasesOrder();
    void termCardShowsTheTermAndItsSource();

private:
    // The folders are declared before the data modules and so are destroyed after them; the files
    // outlive the objects that have them open.
    TestFolder m_temp;
    TestFolder m_edge;
    TestFolder m_demo;
    TDM m_edgeDm;
    std::unique_ptr<TDM> m_demoDm;
};

void TestQuickSearch::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_edge.baseFiles());
    openTestBase(m_edgeDm, m_edge.path(), EdgeBase::BaseId);
    // The new sections hang below 1295, a section the search itself finds for "лад", so no hidden
    // parent keeps them out.
    const QString section = QStringLiteral("insert into KATALOG (ID, NAME, PARENT_ID, VISIBLE) values (?ID, ?NAME, 1295, ?VISIBLE)");
    // Mixes capital Ї and Є with small ґ, so that each letter can be searched in the opposite
    // case.
    run(m_edgeDm.T_MAIN_W, section,
        {{QStringLiteral("ID"), FoodSection},
         {QStringLiteral("NAME"), QStringLiteral("Їжа, ґрунти та Європа")},
         {QStringLiteral("VISIBLE"), 1}});
    run(m_edgeDm.T_MAIN_W, section,
        {{QStringLiteral("ID"), RulesSection},
         {QStringLiteral("NAME"), QStringLiteral("ЄДИНІ ПРАВИЛА 100%")},
         {QStringLiteral("VISIBLE"), 1}});
    run(m_edgeDm.T_MAIN_W, section,
        {{QStringLiteral("ID"), HiddenFoodSection},
         {QStringLiteral("NAME"), QStringLiteral("Їжа прихована")},
         {QStringLiteral("VISIBLE"), 0}});

    // Uses parent 1301 in place of 1295 and VISIBLE 1, so only the parent can be the reason this
    // row is not found.
    run(m_edgeDm.T_MAIN_W, QStringLiteral("insert into KATALOG (ID, NAME, PARENT_ID, VISIBLE) values (?ID, ?NAME, 1301, 1)"),
        {{QStringLiteral("ID"), ChildOfHiddenSection}, {QStringLiteral("NAME"), QStringLiteral("Дочірній розділ")}});
    run(m_edgeDm.T_MAIN_W, section,
        {{QStringLiteral("ID"), RealApostropheSection},
         {QStringLiteral("NAME"), QStringLiteral("Охорона здоров'я")},
         {QStringLiteral("VISIBLE"), 1}});

    m_demoDm = buildAndOpenDemoBase(m_demo.path(), 60);
    const QString term = QStringLiteral("insert into TERMIN (ID, NAME, TEXT, SOURCE) values (?ID, ?NAME, ?TEXT, ?SOURCE)");
    // TEXT is stored packed, in the Windows-1251 code page. The name starts with a capital Ґ,
    // while the next term starts with a small є, so prefixes are tried against both.
    run(m_demoDm->T_MAIN_W, term,
        {{QStringLiteral("ID"), 9002},
         {QStringLiteral("NAME"), QStringLiteral("Ґрунтовий покрив")},
         {QStringLiteral("TEXT"), PackedBlob::pack(Cp1251::fromUnicode(QStringLiteral("верхній шар")))},
         {QStringLiteral("SOURCE"), QByteArray("")}});
    run(m_demoDm->T_MAIN_W, term,
        {{QStringLiteral("ID"), 9003},
         {QStringLiteral("NAME"), QStringLiteral("єдиний податок")},
         {QStringLiteral("TEXT"), QByteArray("")},
         {QStringLiteral("SOURCE"), QByteArray("")}});
    // TEXT is stored here as plain bytes, not packed, and the card must show it all the same. Name
    // and text contain markup characters to check escaping, and the invalid QVariant stands for a
    // null SOURCE.
    run(m_demoDm->T_MAIN_W, term,
        {{QStringLiteral("ID"), SourcelessTerm},
         {QStringLiteral("NAME"), QStringLiteral("Їстівна <b>сіль</b>")},
         {QStringLiteral("TEXT"), QByteArray("a < b & c")},
         {QStringLiteral("SOURCE"), QVariant()}});
}

void TestQuickSearch::cleanupTestCase()
{
    m_edgeDm.CloseDatabases();
    // cleanupTestCase also runs when initTestCase failed, and then the demo base may not have been
    // opened.
    if (m_demoDm) {
        m_demoDm->CloseDatabases();
    }
}

void TestQuickSearch::conditionOfTheWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("values");
    // Placeholders are numbered by the words that are kept, not by the words typed.
    const QString w1 = QStringLiteral("(upper(NAME) containing ?W1)");
    const QString w2 = QStringLiteral("(upper(NAME) containing ?W2)");
    const QString w3 = QStringLiteral("(upper(NAME) containing ?W3)");
    // A space gives AND and a plus gives OR. Without added brackets SQL binds AND first, so this
    // reads as (ab and cd) or ef.
    QTest::newRow("and, then or, no brackets") << u"ab cd+ef"_s << w1 + u" AND "_s + w2 + u" OR "_s + w3
                                               << QStringList {u"AB"_s, u"CD"_s, u"EF"_s};
    QTest::newRow("spaces around plus") << u"  ab  +  cd "_s << w1 + u" OR "_s + w2 << QStringList {u"AB"_s, u"CD"_s};
    // Words of one letter are dropped. When none remains the statement is empty, which the search
    // has to treat as finding nothing.
    QTest::newRow("one letter") << u"a"_s << QString() << QStringList {};
    QTest::newRow("every word one letter") << u"a b+c"_s << QString() << QStringList {};
    // The c disappears together with its AND, the plus still joins the rest with OR, and "de"
    // takes the number 2.
    QTest::newRow("one-letter word between") << u"ab c+de"_s << w1 + u" OR "_s + w2 << QStringList {u"AB"_s, u"DE"_s};
    const QString w1Either = u"((upper(NAME) containing ?W1) or (upper(NAME) containing ?W1A))"_s;
    // W1 has a double quote in place of the apostrophe and W1A keeps the apostrophe, so a name
    // stored either way is matched.
    QTest::newRow("apostrophe either way names keep it") << u"м'ясо"_s << w1Either << QStringList {u"М\"ЯСО"_s, u"М'ЯСО"_s};
    // The text splits into three words: ') with an apostrophe and so with two forms, then OR as an
    // ordinary word, then (1=1. That makes four bound values.
    QTest::newRow("fragment of a statement") << u"') or (1=1"_s << w1Either + u" AND "_s + w2 + u" AND "_s + w3
                                             << QStringList {u"\")"_s, u"')"_s, u"OR"_s, u"(1=1"_s};
    // A word the code page cannot hold can match no name, so it becomes a false condition without
    // a value. Joined by AND, it makes the whole search empty.
    QTest::newRow("outside the code page") << u"ab 😀😀"_s << w1 + u" AND (1 = 0)"_s << QStringList {u"AB"_s};
}

void TestQuickSearch::conditionOfTheWords()
{
    QFETCH(QString, typed);
    QFETCH(QString, sql);
    QFETCH(QStringList, values);
    const TQuickSearchCondition condition = TSectionQuickSearch::condition(TSectionQuickSearch::normalise(typed));
    QCOMPARE(condition.sql, sql);
    QStringList bound;
    for (const QVariant &value : condition.values) { // W1, W1A, W2, ...
        bound << value.toString();
    }
    QCOMPARE(bound, values);
    // Only placeholders in the statement's text: no typed character reaches it.
    QVERIFY(!condition.sql.contains(QLatin1Char('\'')));
}

void TestQuickSearch::findsVisibleSectionsByTheirWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<qint32>>("expected");
    using Ids = QList<qint32>;
    QTest::newRow("apostrophe") << u"м'ясо"_s << Ids {EdgeBase::QuotedSection};
    QTest::newRow("apostrophe kept as it is") << u"ЗДОРОВ'Я"_s << Ids {RealApostropheSection};
    QTest::newRow("apostrophe, capitals, both words") << u"М'ЯСО порядок"_s << Ids {EdgeBase::QuotedSection};
    // HiddenFoodSection contains the word too, so the single result also shows that hidden rows
    // are left out.
    QTest::newRow("small ї finds capital Ї") << u"їжа"_s << Ids {FoodSection};
    QTest::newRow("capital Ґ finds small ґ") << u"ҐРУНТИ"_s << Ids {FoodSection};
    QTest::newRow("small є finds capital Є") << u"єдині"_s << Ids {RulesSection};
    QTest::newRow("small і finds capital І") << u"правила"_s << Ids {RulesSection};
    QTest::newRow("either word") << u"європа+ЄДИНІ"_s << Ids {FoodSection, RulesSection};
    // Each word occurs, but in different sections; AND needs both in one name.
    QTest::newRow("both words") << u"європа єдині"_s << Ids {};
    QTest::newRow("one letter") << u"ї"_s << Ids {};
    QTest::newRow("one-letter words") << u"а б+в"_s << Ids {};
    QTest::newRow("one-letter word left out") << u"правила а"_s << Ids {RulesSection};
    QTest::newRow("below a hidden section") << u"дочірній"_s << Ids {};
    // Following the parents of such a section never reaches a root, so the search must stop by
    // itself and leave the section out.
    QTest::newRow("parents in a circle") << u"цикл"_s << Ids {};
    QTest::newRow("hidden never") << u"прихований"_s << Ids {};
    QTest::newRow("percent as a character") << u"100%"_s << Ids {RulesSection};
    // As a LIKE pattern this would match any name that is not empty; as plain characters it
    // matches none.
    QTest::newRow("like wildcards as characters") << u"%_%"_s << Ids {};
    QTest::newRow("a statement's fragment") << u"') or (1=1"_s << Ids {};
    // AND binds first, so the part after the plus needs both of its words and fails, and "лад"
    // alone decides the result.
    QTest::newRow("a word or a fragment") << u"лад+or ''=''"_s << Ids {1295};
    // Two dashes are long enough to count as a word, so AND asks for a name that also contains
    // them.
    QTest::newRow("a comment") << u"лад --"_s << Ids {};
    // The impossible word is false, but OR leaves the other word in force, unlike the AND case in
    // the condition test.
    QTest::newRow("outside the code page") << u"😀😀+лад"_s << Ids {1295};
}

void TestQuickSearch::findsVisibleSectionsByTheirWords()
{
    QFETCH(QString, typed);
    QFETCH(QList<qint32>, expected);
    // QFETCH makes a local copy, which is sorted the way idsOf() sorts the found IDs.
    std::sort(expected.begin(), expected.end());
    TSectionQuickSearch search(m_edgeDm);
    const QList<TFoundSection> found = search.find(SectionKind::Catalog, typed);
    QCOMPARE(idsOf(found), expected);
    for (const TFoundSection &section : found) {
        // Checks the name as it is handed out, with apostrophes; rows that do not find this
        // section pass the loop without a check.
        if (section.Id == EdgeBase::QuotedSection) {
            QCOMPARE(section.Name, QStringLiteral("Положення 'Про порядок' і м'ясо"));
        }
    }
}

void TestQuickSearch::personalFoldersOfThisBaseOnly()
{
    // Personal folders have their own write transaction, and it is checked because the helper
    // dereferences it.
    Fb::Transaction *writer = m_edgeDm.TreeWriteTransaction(SectionKind::PersonalFolders);
    QVERIFY(writer);
    const QString folder = QStringLiteral("insert into USERS (ID, NAME, PARENT_ID, VISIBLE, BASE_ID) values (?ID, ?NAME, 1, 1, ?BASE)");
    run(*writer, folder,
        {{QStringLiteral("ID"), 700},
         {QStringLiteral("NAME"), QStringLiteral("Мої договори")},
         {QStringLiteral("BASE"), EdgeBase::BaseId}});
    // Contains the searched word as well and differs from folder 700 in BASE_ID, so only the
    // filter by base can keep it out.
    run(*writer, folder,
        {{QStringLiteral("ID"), 701},
         {QStringLiteral("NAME"), QStringLiteral("Чужі договори")},
         {QStringLiteral("BASE"), QStringLiteral("OTHER")}});
    TSectionQuickSearch search(m_edgeDm);
    QCOMPARE(idsOf(search.find(SectionKind::PersonalFolders, QStringLiteral("договори"))), QList<qint32> {700});
}

void TestQuickSearch::dictionaryFindsATermByItsFirstLetters_data()
{
    QTest::addColumn<QString>("small");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QString>("name");
    QTest::newRow("Cyrillic") << u"подат"_s << u"ПОДАТ"_s << u"податкова знижка"_s;
    QTest::newRow("apostrophe") << u"суб'є"_s << u"СУБ'Є"_s << u"суб'єкт звернення"_s;
    QTest::newRow("Ґ stored capital") << u"ґрунт"_s << u"ҐРУНТ"_s << u"Ґрунтовий покрив"_s;
    QTest::newRow("Є stored small") << u"єдин"_s << u"ЄДИН"_s << u"єдиний податок"_s;
    // Both spellings mix small and capital letters, so lowering or raising only the first letter
    // would not be enough.
    QTest::newRow("Ї, mixed case") << u"їСТ"_s << u"ЇсТ"_s << u"Їстівна <b>сіль</b>"_s;
}

void TestQuickSearch::dictionaryFindsATermByItsFirstLetters()
{
    QFETCH(QString, small);
    QFETCH(QString, capital);
    QFETCH(QString, name);
    TTermDictionary dictionary;
    dictionary.load(*m_demoDm);
    // findPrefix() returns a row of the loaded list, or -1 when no term begins with the text.
    const int row = dictionary.findPrefix(small);
    QVERIFY(row >= 0);
    QCOMPARE(dictionary.findPrefix(capital), row);
    QCOMPARE(dictionary.term(row).Name, name);
    // The first term of the list that begins so.
    for (int before = 0; before < row; ++before) {
        // No earlier row may begin with the prefix, which proves that the row found is the first
        // match and not just one of them.
        QVERIFY(!dictionary.term(before).Name.startsWith(small, Qt::CaseInsensitive));
    }
    for (const TTerm &term : dictionary.withPrefix(capital)) {
        QVERIFY(term.Name.startsWith(small, Qt::CaseInsensitive));
    }
}

void TestQuickSearch::dictionaryListsTheBasesOrder()
{
    TTermDictionary dictionary;
    dictionary.load(*m_demoDm);
    QList<qint32> expected;
    // The expected order comes straight from the base, with its Cyrillic collation; ID settles the
    // order of equal names, so the comparison is repeatable.
    Fb::Statement q(m_demoDm->T_KVIR, QStringLiteral("select ID from TERMIN order by NAME collate PXW_CYRL, ID"));
    q.execute();
    while (q.next()) {
        expected << q.integer(0);
    }
    // Guards against an almost empty base, where matching order would prove little.
    QVERIFY(expected.size() > 30);
    QCOMPARE(dictionary.count(), expected.size());
    for (int row = 0; row < dictionary.count(); ++row) {
        QCOMPARE(dictionary.term(row).Id, expected.at(row));
    }
    // An empty prefix fits every name, so the answer is the first row.
    QCOMPARE(dictionary.findPrefix(QString()), 0);
    QCOMPARE(dictionary.findPrefix(QStringLiteral("шоколадка")), -1);
    // A character outside the code page must give the ordinary answer for no match.
    QCOMPARE(dictionary.findPrefix(QStringLiteral("😀")), -1);
}

void TestQuickSearch::termCardShowsTheTermAndItsSource()
{
    TTermDictionary dictionary;
    dictionary.load(*m_demoDm);
    // The row goes straight into term(), so this relies on the demo base holding a term with this
    // beginning.
    const TTerm withSource = dictionary.term(dictionary.findPrefix(QStringLiteral("суб'є")));
    const TermCard::TTermCardText card = TermCard::BuildCard(*m_demoDm, withSource.Id);
    QVERIFY(card.Found);
    QVERIFY(card.Html.contains(QStringLiteral("Термин: суб'єкт звернення</FONT>")));
    QVERIFY(card.Html.contains(QStringLiteral("<PRE>фізична особа")));
    QVERIFY(card.Html.contains(QStringLiteral("Источник:Закон України")));

    // No source: the title and the definition only; what the base holds is text, not markup.
    const TermCard::TTermCardText plain = TermCard::BuildCard(*m_demoDm, SourcelessTerm);
    QVERIFY(!plain.Html.contains(QStringLiteral("Источник:")));
    // In the HTML the name's angle brackets are escaped, so the tags show as text.
    QVERIFY(plain.Html.contains(QStringLiteral("Термин: Їстівна &lt;b&gt;сіль&lt;/b&gt;")));
    QVERIFY(plain.Html.contains(QStringLiteral("<PRE>a &lt; b &amp; c</PRE>")));
    // The caption is plain text and not HTML, so the same name appears there unescaped.
    QCOMPARE(TermCard::caption(plain.Name), QStringLiteral("Термин: Їстівна <b>сіль</b>"));

    // A number without a row: the card of an empty name.
    const TermCard::TTermCardText missing = TermCard::BuildCard(*m_demoDm, 4999999);
    QVERIFY(!missing.Found);
    QVERIFY(missing.Html.contains(QStringLiteral("Термин: </FONT>")));

    // The page the card window shows, written where the viewer loads it from.
    TSettings settings(m_demo.path(), m_temp.file(QStringLiteral("none.ini")));
    TDocumentLoader loader(*m_demoDm, settings);
    const TLoadedDocument page = loader.loadTermCard(withSource.Id);
    // The outcome is checked before PageFile is used.
    QCOMPARE(page.Result, TLoadedDocument::Outcome::Shown);
    QVERIFY(page.PageFile.endsWith(QStringLiteral("/termin.htm")));
    QFile file(page.PageFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The page is written in Windows-1251, so its bytes are decoded before the search.
    QVERIFY(Cp1251::toUnicode(file.readAll()).contains(QStringLiteral("class=\"trmTitle\"")));
}

// A QCoreApplication is enough, since these tests create no widgets.
QTEST_GUILESS_MAIN(TestQuickSearch)
#include "tst_quicksearch.moc"
