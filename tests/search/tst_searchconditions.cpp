// The conditions of a search become a list statement that the database accepts and that lists
// exactly the documents meeting them: each condition alone and all of them together, compared with
// the rows of the base read plainly and filtered here. The description of a search, and searches
// within a list that must never list more than the list.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <app/interfacelanguage.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <lists/documentlist.h>
#include <lists/listcomposer.h>
#include <lists/listwords.h>
#include <search/searchoptions.h>
#include <search/tindex.h>

#include <QSet>
#include <QtTest>

#include <functional>

namespace {

// A listed document as the base holds it.
struct Row
{
    // The fields stand in the order of the select list in initTestCase, which fills a Row by
    // position. Moving one here without moving its column there puts values in the wrong fields.
    int id = 0;
    QDate dateVed;
    QString numberVed;
    // Invalid for a document without a ministry registration, so the period case tests isValid()
    // before it compares.
    QDate dateMu;
    QString numberMu;
    int author = 0;
    int docType = 0;
    int status = 0;
    QString special;
    QString name;
    QString nameRu;
};

} // namespace

// All tests share one demo base, opened once, and m_rows, a copy of its listable documents held in
// memory. A TListRequest goes through compose() to a TListQuery, through withWords() when it has
// words to find, and through run() to a set of ids. The expected set comes from rowsWhere() over
// m_rows or from idsOf() with plain SQL, so the two sides are worked out independently. The base
// has to stay as it was when m_rows was read; the test that adds rows removes them at its end.
class TestSearchConditions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void eachConditionAloneAndAllTogether();
    void numbersAreNormalisedAsTheBaseWritesThem_data();
    void numbersAreNormalisedAsTheBaseWritesThem();
    void descriptions_data();
    void descriptions();
    void publisherNodesStandForOtherPublishers();
    void searchWithinAListNeverWidensIt();
    void quotesInConditionsAreData();
    void titleWordsAlsoFindTitlesTheIndexLacks();

private:
    QSet<int> run(const TListQuery &query);
    QSet<int> rowsWhere(const std::function<bool(const Row &)> &keep) const;
    QSet<int> idsOf(const QString &sql);
    TListQuery compose(const TListRequest &request);
    TListQuery withWords(TListQuery query);

    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    TListContext m_context;
    QList<Row> m_rows;
    Row m_sample; // a registered document whose number holds Latin letters
};

void TestSearchConditions::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 1500);
    m_context.dateMod = m_dm->ReadBaseInfo().DateMod;
    // A fixed day, so that nothing the composer derives from it changes with the clock.
    m_context.today = QDate(2026, 12, 10);
    m_context.baseId = QStringLiteral("TOVIRA-DEMO");

    // This filter has to admit the same documents as the composer's base condition, because the
    // two sides are compared for equality. A document is the row whose ID equals its DOC_ID. The
    // null test is needed because null <> -2 is not true in SQL, so a row without SORTINDEX would
    // drop out. Using exists checks publisher and type without a join that could repeat a row.
    Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select a.ID, a.DATE_VED, a.NUMBER_VED, a.DATE_MU, a.NUMBER_MU, a.AUTHOR_ID, a.DOCTYPE_ID, a.STATUS, a.SPECIAL, "
                            "a.NAME, a.NAME_RU from ARTICLES a where a.ID = a.DOC_ID and (a.SORTINDEX <> -2 or a.SORTINDEX is null) "
                            "and exists (select 1 from AUTHORS s where s.ID = a.AUTHOR_ID) "
                            "and exists (select 1 from DOCS d where d.ID = a.DOCTYPE_ID)"));
    q.execute();
    while (q.next()) {
        Row r {q.integer(0), q.date(1), q.text(2).trimmed(), q.date(3), q.text(4).trimmed(), q.integer(5), q.integer(6),
               q.integer(7), q.text(8).trimmed(), q.text(9), q.text(10)};
        m_rows << r;
        if (m_sample.id == 0 && r.dateMu.isValid() && r.numberVed.contains(QLatin1Char('-')) && r.numberVed.contains(QLatin1Char('I'))) {
            m_sample = r;
        }
    }
    q.close();
    QVERIFY(m_rows.size() > 1000);
    QVERIFY2(m_sample.id != 0, "the demo base has a registered document with a number such as 12-VII");
}

// Opens the list and collects its keys in a set, which loses order and repeats. Checks on those
// read keys() directly, as titleWordsAlsoFindTitlesTheIndexLacks does.
QSet<int> TestSearchConditions::run(const TListQuery &query)
{
    TDocumentList list(*m_dm, query);
    list.open();
    return QSet<int>(list.keys().cbegin(), list.keys().cend());
}

QSet<int> TestSearchConditions::rowsWhere(const std::function<bool(const Row &)> &keep) const
{
    QSet<int> ids;
    for (const Row &r : m_rows) {
        if (keep(r)) {
            ids.insert(r.id);
        }
    }
    return ids;
}

QSet<int> TestSearchConditions::idsOf(const QString &sql)
{
    QSet<int> ids;
    Fb::Statement q(m_dm->T_KVIR, sql);
    q.execute();
    while (q.next()) {
        ids.insert(q.integer(0));
    }
    return ids;
}

TListQuery TestSearchConditions::compose(const TListRequest &request)
{
    TListComposer composer(*m_dm, m_context);
    return composer.compose(request);
}

// What the main window does with a list that has words: the word index first.
TListQuery TestSearchConditions::withWords(TListQuery query)
{
    if (query.hasWordsToFind()) {
        Fb::Transaction reader(m_dm->DataBase, Fb::TransactionKind::Reader);
        Fb::Statement index(m_dm->T_INDEX_READ);
        const Search::TSearchResult found = ListWords::find(query, index, reader);
        // A failed index search is logged and does not stop the test; the ids it returned are
        // still taken, and the comparison in the calling test has to show the difference.
        if (!found.ok()) {
            qWarning() << found.error;
        }
        query.takeFound(found.ids);
    }
    return query;
}

// Each case is checked for the text of its where clause and for the ids it lists alone. The
// conditions that the sample meets are then gathered in one request and checked together.
void TestSearchConditions::eachConditionAloneAndAllTogether()
{
    const Row &s = m_sample;
    // The first type found that differs from the sample's, so that the condition on two types has
    // to accept more than one value; 0 if there is no other type.
    const int otherType = [&] {
        for (const Row &r : m_rows) {
            if (r.docType != s.docType) {
                return r.docType;
            }
        }
        return 0;
    }();
    const QSet<int> amending = idsOf(QStringLiteral("select ID from DOCHANGE"));
    const auto inRelation = [this](const char *table) { return idsOf(QStringLiteral("select ARTICLE_ID from %1").arg(QLatin1String(table))); };
    const QSet<int> consultations = inRelation("RELATION_KONSUL");
    const QSet<int> court = inRelation("RELATION_SYD");
    const QSet<int> references = inRelation("RELATION_SPRAV");
    const QSet<int> templates = inRelation("RELATION_BLANKS");
    const QSet<int> regions = inRelation("RELATION_REGIONLAW");

    // set and keep state one condition twice, for the composer and for m_rows, and must change
    // together. The lambdas hold references to this function's locals, so a case must not outlive
    // the call.
    struct Case
    {
        const char *name;
        std::function<void(TListRequest &)> set;
        QString where; // after the base's own condition
        std::function<bool(const Row &)> keep;
    };
    const QDate from = s.dateVed.addDays(-200);
    // With a start alone the date is matched by equality; with an end alone the statement still
    // uses between, and the composer has to supply the start itself. Order matters for the
    // combined request, where a later case overwrites the same field: the first sets AdoptedFrom
    // to the sample's day, the second moves it 200 days back and adds AdoptedTo, and the third is
    // skipped because the sample was adopted after its limit.
    const QList<Case> cases = {
        {"adopted on a day", [&](TListRequest &r) { r.Conditions.AdoptedFrom = s.dateVed; },
         QStringLiteral("and(a.DATE_VED = ?ADOPTED_FROM) "), [&](const Row &r) { return r.dateVed == s.dateVed; }},
        {"adopted within a period", [&](TListRequest &r) { r.Conditions.AdoptedFrom = from; r.Conditions.AdoptedTo = s.dateVed; },
         QStringLiteral("and(a.DATE_VED between ?ADOPTED_FROM and ?ADOPTED_TO) "),
         [&](const Row &r) { return r.dateVed >= from && r.dateVed <= s.dateVed; }},
        {"adopted up to a day", [&](TListRequest &r) { r.Conditions.AdoptedTo = from; },
         QStringLiteral("and(a.DATE_VED between ?ADOPTED_FROM and ?ADOPTED_TO) "), [&](const Row &r) { return r.dateVed <= from; }},
        {"registration number", [&](TListRequest &r) { r.Conditions.RegNumber = s.numberVed; },
         QStringLiteral("and((a.NUMBER_VED containing ?REG_NUMBER)) "), [&](const Row &r) { return r.numberVed.contains(s.numberVed, Qt::CaseInsensitive); }},
        {"ministry number", [&](TListRequest &r) { r.Conditions.MuNumber = s.numberMu; },
         QStringLiteral("and((a.NUMBER_MU containing ?MU_NUMBER)) "), [&](const Row &r) { return r.numberMu.contains(s.numberMu, Qt::CaseInsensitive); }},
        {"ministry registration on a day", [&](TListRequest &r) { r.Conditions.MuFrom = s.dateMu; },
         QStringLiteral("and(a.DATE_MU = ?MU_FROM) "), [&](const Row &r) { return r.dateMu == s.dateMu; }},
        {"ministry registration within a period", [&](TListRequest &r) { r.Conditions.MuFrom = from; r.Conditions.MuTo = s.dateMu; },
         QStringLiteral("and(a.DATE_MU between ?MU_FROM and ?MU_TO) "),
         [&](const Row &r) { return r.dateMu.isValid() && r.dateMu >= from && r.dateMu <= s.dateMu; }},
        {"publishers", [&](TListRequest &r) { r.Conditions.AuthorIds = {s.author, 9999}; },
         QStringLiteral("and(a.AUTHOR_ID in (?AUTHOR0, ?AUTHOR1)) "), [&](const Row &r) { return r.author == s.author || r.author == 9999; }},
        {"document types", [&](TListRequest &r) { r.Conditions.DocTypeIds = {s.docType, otherType}; },
         QStringLiteral("and(a.DOCTYPE_ID in (?DOCTYPE0, ?DOCTYPE1)) "), [&](const Row &r) { return r.docType == s.docType || r.docType == otherType; }},
        {"status", [&](TListRequest &r) { r.Conditions.Status = 2; }, QStringLiteral("and(a.STATUS = ?STATUS) "),
         [&](const Row &r) { return r.status == 2; }},
        {"normative", [&](TListRequest &r) { r.Conditions.Special = 1; }, QStringLiteral("and(a.SPECIAL = ?SPECIAL) "),
         [&](const Row &r) { return r.special == QLatin1String("F"); }},
        {"special", [&](TListRequest &r) { r.Conditions.Special = 2; }, QStringLiteral("and(a.SPECIAL = ?SPECIAL) "),
         [&](const Row &r) { return r.special == QLatin1String("T"); }},
        {"amending documents left out", [&](TListRequest &r) { r.ExcludeAmending = 1; },
         QStringLiteral("and (a.id not in (select id from DOCHANGE)) "), [&](const Row &r) { return !amending.contains(r.id); }},
        {"normative area", [&](TListRequest &r) { r.Conditions.Area = 1; },
         QStringLiteral("and((a.DOCTYPE_ID not in (103, 104, 105, 106)) and (a.AUTHOR_ID not in (101, 729))) "),
         [&](const Row &r) { return !QList<int> {103, 104, 105, 106}.contains(r.docType) && r.author != 101 && r.author != 729; }},
        {"consultations", [&](TListRequest &r) { r.Conditions.Area = 2; }, QStringLiteral("and(a.ID in (select ARTICLE_ID from RELATION_KONSUL)) "),
         [&](const Row &r) { return consultations.contains(r.id); }},
        {"court decisions", [&](TListRequest &r) { r.Conditions.Area = 3; }, QStringLiteral("and(a.ID in (select ARTICLE_ID from RELATION_SYD)) "),
         [&](const Row &r) { return court.contains(r.id); }},
        {"reference books", [&](TListRequest &r) { r.Conditions.Area = 4; }, QStringLiteral("and(a.ID in (select ARTICLE_ID from RELATION_SPRAV)) "),
         [&](const Row &r) { return references.contains(r.id); }},
        {"templates", [&](TListRequest &r) { r.Conditions.Area = 5; }, QStringLiteral("and(a.ID in (select ARTICLE_ID from RELATION_BLANKS)) "),
         [&](const Row &r) { return templates.contains(r.id); }},
        {"regions", [&](TListRequest &r) { r.Conditions.Area = 6; }, QStringLiteral("and(a.ID in (select ARTICLE_ID from RELATION_REGIONLAW)) "),
         [&](const Row &r) { return regions.contains(r.id); }},
    };

    TListRequest all;
    all.Kind = 9;
    all.Id = -1;
    QString allWhere;
    for (const Case &c : cases) {
        // The areas and the opposite kinds of document exclude each other: the sample's own are kept together.
        const QByteArray name(c.name);
        const bool sampleFits = rowsWhere(c.keep).contains(s.id);
        TListRequest request;
        request.Kind = 9;
        request.Id = -1;
        c.set(request);
        const TListQuery query = compose(request);
        // An exact match shows that a condition adds its own fragment and nothing else; running
        // the query then shows that the database accepts it with the values bound.
        QCOMPARE(query.whereText, TListQuery::BaseWhere + c.where);
        const QSet<int> found = run(query);
        const QSet<int> expected = rowsWhere(c.keep);
        // Two empty sets would be equal whatever the condition does, so a case has to expect
        // something; only templates may be without documents.
        QVERIFY2(!expected.isEmpty() || name == "templates", c.name);
        QVERIFY2(found == expected, qPrintable(QStringLiteral("%1: %2 listed, %3 expected").arg(QLatin1String(c.name)).arg(found.size()).arg(expected.size())));
        if (sampleFits) {
            c.set(all);
        }
    }
    const QSet<int> together = run(compose(all));
    QSet<int> expected = rowsWhere([](const Row &) { return true; });
    for (const Case &c : cases) {
        if (rowsWhere(c.keep).contains(s.id)) {
            expected &= rowsWhere(c.keep);
        }
    }
    // The conditions gathered in the combined request all hold for the sample, so it must be
    // listed. This also rules out two empty sets passing as equal.
    QVERIFY(together.contains(s.id));
    QCOMPARE(together, expected);
}

void TestSearchConditions::numbersAreNormalisedAsTheBaseWritesThem_data()
{
    QTest::addColumn<bool>("inTitles");
    QTest::newRow("number only") << false;
    QTest::newRow("number or title") << true;
}

void TestSearchConditions::numbersAreNormalisedAsTheBaseWritesThem()
{
    QFETCH(bool, inTitles);
    // "12-VII" typed in lower case with the Cyrillic і and х and a space, as a Ukrainian keyboard gives it.
    QString typed = m_sample.numberVed.toLower();
    // Worked through on 12-VII: lower case gives 12-vii, the swap makes both letters i Cyrillic,
    // and a blank goes in before the hyphen. NormalizeNumber has to undo all three. The sample was
    // chosen with a hyphen, so indexOf finds one.
    typed.replace(QLatin1Char('i'), QChar(0x0456)).replace(QLatin1Char('x'), QChar(0x0445));
    typed.insert(typed.indexOf(QLatin1Char('-')), QLatin1Char(' '));
    QCOMPARE(TListComposer::NormalizeNumber(typed), m_sample.numberVed.toUpper());

    TListRequest request;
    request.Kind = 9;
    request.Conditions.RegNumber = typed;
    request.Conditions.RegNumberInTitles = inTitles;
    const TListQuery query = compose(request);
    // Further parameters for the same condition are numbered from _2. With titles asked for, four
    // tests on the two title columns take _2 to _5, which moves the second test of the number from
    // _2 to _6.
    const QString titles = inTitles ? QStringLiteral(" or (UPPER(a.NAME) containing ?REG_NUMBER_2) or (UPPER(a.NAME_RU) containing ?REG_NUMBER_3)"
                                                     " or (UPPER(a.NAME) containing ?REG_NUMBER_4) or (UPPER(a.NAME_RU) containing ?REG_NUMBER_5)")
                                    : QString();
    const QString last = inTitles ? QStringLiteral("?REG_NUMBER_6") : QStringLiteral("?REG_NUMBER_2");
    QCOMPARE(query.whereText,
             TListQuery::BaseWhere + QStringLiteral("and((a.NUMBER_VED containing ?REG_NUMBER)%1 or (a.NUMBER_VED containing %2)) ").arg(titles, last));
    const QString normal = m_sample.numberVed.toUpper();
    // Numbers are tried with the normal form, titles with both the typed and the normal form. Case
    // is levelled on both sides because containing ignores it.
    QCOMPARE(run(query), rowsWhere([&](const Row &r) {
                 return r.numberVed.toUpper().contains(normal)
                     || (inTitles && (r.name.toUpper().contains(typed.toUpper()) || r.nameRu.toUpper().contains(typed.toUpper())
                                      || r.name.toUpper().contains(normal) || r.nameRu.toUpper().contains(normal)));
             }));

    // A word of titles given as a number finds titles only when titles are asked for.
    TListRequest word;
    word.Kind = 9;
    word.Conditions.RegNumber = QStringLiteral("затвердження");
    word.Conditions.RegNumberInTitles = inTitles;
    const QSet<int> byWord = run(compose(word));
    QCOMPARE(byWord.isEmpty(), !inTitles);
}

void TestSearchConditions::descriptions_data()
{
    QTest::addColumn<TExSearchOptions>("options");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("description");
    TExSearchOptions title;
    title.TitleWords = QStringLiteral("  про захист ");
    QTest::newRow("title words") << title << 0 << QStringLiteral("Название: \"про захист\"");
    QTest::newRow("title words, Ukrainian") << title << 1 << QStringLiteral("Назва: \"про захист\"");
    TExSearchOptions text;
    text.TextWords = QStringLiteral("пожеж");
    text.Conditions.AdoptedFrom = QDate(2008, 1, 5);
    QTest::newRow("text and a day") << text << 0 << QStringLiteral("Текст: \"пожеж\" Дата принятия: 05/01/2008");
    TExSearchOptions period;
    // An end without a start is described by that single date, while the ministry dates, with both
    // ends set, come out as a range in quotes.
    period.Conditions.AdoptedTo = QDate(2010, 12, 31);
    period.Conditions.RegNumber = QStringLiteral("12-VII");
    period.Conditions.MuNumber = QStringLiteral("34/5");
    period.Conditions.MuFrom = QDate(2008, 1, 5);
    period.Conditions.MuTo = QDate(2008, 2, 1);
    QTest::newRow("dates and numbers") << period << 0
                                       << QStringLiteral("Дата принятия: 31/12/2010 Номер:\"12-VII\" Номер МЮ:\"34/5\" Дата МЮ:\"05/01/2008 - 01/02/2008\"");
    TExSearchOptions sections;
    sections.TitleWords = QStringLiteral("закон");
    // Publisher and type names are joined with a comma and put in lower case; the ids set below do
    // not appear in the text.
    sections.AuthorNames = {QStringLiteral("Верховна Рада України"), QStringLiteral("Кабінет Міністрів")};
    sections.DocTypeNames = {QStringLiteral("Закон")};
    sections.Conditions.AuthorIds = {100, 101};
    sections.Conditions.DocTypeIds = {10};
    sections.Conditions.Status = 2;
    sections.Conditions.Special = 1;
    QTest::newRow("checked sections, status, kind")
        << sections << 0
        << QStringLiteral("Название: \"закон\" Издатель:\"верховна рада україни, кабінет міністрів\" Тип:\"закон\" Статус:\"Утратил действие\" "
                          "Вид:\"Нормативные\"");
    // Only the labels and the words for status and kind follow the language; the section names
    // come out the same.
    QTest::newRow("checked sections, status, kind, Ukrainian")
        << sections << 1
        << QStringLiteral("Назва: \"закон\" Видавець:\"верховна рада україни, кабінет міністрів\" Тип:\"закон\" Статус:\"Втратив чинність\" "
                          "Вид:\"Нормативні\"");
}

void TestSearchConditions::descriptions()
{
    QFETCH(TExSearchOptions, options);
    QFETCH(int, language);
    QFETCH(QString, description);
    // The labels come in the interface language installed when the description is built.
    TInterfaceLanguage interface;
    QVERIFY(interface.setLanguage(language));
    QCOMPARE(SearchOptions::BuildSearchDescription(options), description);
    // The request of the search carries the description as its caption and the words trimmed.
    const TListRequest request = SearchOptions::searchRequest(options, description);
    QCOMPARE(request.Kind, quint8(9));
    QCOMPARE(request.Name, description);
    QCOMPARE(request.TitleWords, options.TitleWords.trimmed());
}

void TestSearchConditions::publisherNodesStandForOtherPublishers()
{
    // A node may stand for other publishers and then leaves itself out: 721 gives 18 and 465, 666
    // gives 53, while 120 gives itself. The way back differs: 465 leads to 721 alone, but 53 leads
    // to itself and to 666. The lists are compared in order.
    QCOMPARE(SearchOptions::publishersOfNode(721), (QList<qint32> {18, 465}));
    QCOMPARE(SearchOptions::publishersOfNode(666), (QList<qint32> {53}));
    QCOMPARE(SearchOptions::publishersOfNode(120), (QList<qint32> {120}));
    QCOMPARE(SearchOptions::nodesOfPublisher(465), (QList<qint32> {721}));
    QCOMPARE(SearchOptions::nodesOfPublisher(53), (QList<qint32> {53, 666}));
}

void TestSearchConditions::searchWithinAListNeverWidensIt()
{
    TListComposer composer(*m_dm, m_context);

    // A word-search list: titles holding "затвердження".
    TListRequest words;
    words.Kind = 9;
    words.Language = 4;
    words.TitleWords = QStringLiteral("затвердження");
    words.TitleMode = 1;
    const TListQuery wordList = withWords(compose(words));
    const QSet<int> shown = run(wordList);
    QVERIFY(shown.size() > 5);

    // Within it, "any of these words" in titles: on its own it finds far more than the list.
    TListRequest any;
    any.Kind = 9;
    any.Language = 4;
    any.TitleWords = QStringLiteral("порядку правил");
    any.TitleMode = 2;
    const QSet<int> anyAlone = run(withWords(compose(any)));
    // Unless this search finds documents outside the list, the comparison below could not tell a
    // restricted search from an unrestricted one.
    QVERIFY(!(anyAlone - shown).isEmpty());
    // The words of the outer list were looked up by its own withWords(); the new words need an
    // index search of their own, hence the second call.
    const TListQuery within = withWords(composer.composeWithin(any, wordList));
    const QSet<int> narrowed = run(within);
    QCOMPARE(narrowed, shown & anyAlone);
    QVERIFY(!narrowed.isEmpty());

    // Within a catalog section with a status: the section's join and values stay, a second status
    // is a second condition, not a replacement of the first.
    const int section = *idsOf(QStringLiteral("select first 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc")).cbegin();
    TListRequest catalog;
    catalog.Kind = 0;
    catalog.Id = section;
    catalog.DocCount = -1;
    const TListQuery sectionList = compose(catalog);
    const QSet<int> inSection = run(sectionList);
    TListRequest status;
    status.Kind = 9;
    status.Conditions.Status = 1;
    const TListQuery current = composer.composeWithin(status, sectionList);
    QVERIFY(current.whereText.startsWith(sectionList.whereText));
    QCOMPARE(current.fromText, sectionList.fromText);
    const QSet<int> currentIds = run(current);
    QCOMPARE(currentIds, inSection & rowsWhere([](const Row &r) { return r.status == 1; }));
    TListRequest lost;
    lost.Kind = 9;
    lost.Conditions.Status = 2;
    const TListQuery both = composer.composeWithin(lost, current);
    // STATUS still holds 1 and the new value 2 goes to STATUS_2. No document has both, so nothing
    // may be listed; if the second value had replaced the first, the section's documents with
    // status 2 could appear.
    QVERIFY(both.whereText.contains(QStringLiteral("?STATUS_2")));
    QVERIFY(run(both).isEmpty());

    // Words within a list found by no words: the words' documents inside the section only.
    const TListQuery sectionWords = withWords(composer.composeWithin(words, sectionList));
    QVERIFY((run(sectionWords) - inSection).isEmpty());
}

void TestSearchConditions::quotesInConditionsAreData()
{
    TListRequest request;
    request.Kind = 9;
    // Typed text travels as bound values, so its apostrophes must not show in the where clause. No
    // number or title holds such text, so nothing may be listed.
    request.Conditions.RegNumber = QStringLiteral("1' or '1' = '1");
    request.Conditions.MuNumber = QStringLiteral("'); delete from ARTICLES; --");
    request.Conditions.RegNumberInTitles = true;
    const TListQuery query = compose(request);
    QVERIFY(!query.whereText.contains(QLatin1Char('\'')));
    QVERIFY(run(query).isEmpty());
    // m_rows is a filtered part of ARTICLES, so the whole table holds at least as many rows; fewer
    // would mean that some had been deleted.
    QCOMPARE(idsOf(QStringLiteral("select ID from ARTICLES")).size() >= m_rows.size(), true);
}

void TestSearchConditions::titleWordsAlsoFindTitlesTheIndexLacks()
{
    // A document that came into the base after its word index was made.
    const int added = 9000777;
    // Each call is a writer transaction of its own, committed before it returns, so that the
    // searches after it can see the change. Values are bound by name, once each, even where the
    // statement uses a name twice, as with ID and DATE.
    const auto write = [this](const QString &sql, const QVariantMap &values) {
        Fb::Transaction writer(m_dm->DataBase, Fb::TransactionKind::Writer);
        Fb::Statement statement(writer, sql);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            statement.bind(it.key(), it.value());
        }
        statement.execute();
        writer.commit();
    };
    // ID doubles as DOC_ID, and publisher and type come from the sample, so the row meets the
    // conditions a listed document needs. Its status is 1, which the last two cases below rely on.
    write(QStringLiteral("insert into ARTICLES (ID, DOC_ID, NAME, NAME_RU, NUMBER_VED, DATE_VED, DATEIN, AUTHOR_ID, DOCTYPE_ID, STATUS) "
                         "values (?ID, ?ID, ?NAME, ?NAME_RU, ?NUMBER, ?DATE, ?DATE, ?AUTHOR, ?DOCTYPE, 1)"),
          {{QStringLiteral("ID"), added},
           {QStringLiteral("NAME"), QStringLiteral("ПРО П'ЯТИДЕННИЙ робочий тиждень")},
           {QStringLiteral("NAME_RU"), QStringLiteral("О пятидневной рабочей неделе")},
           {QStringLiteral("NUMBER"), QStringLiteral("77/Q-2026")},
           {QStringLiteral("DATE"), QDate(2026, 12, 1)},
           {QStringLiteral("AUTHOR"), m_sample.author},
           {QStringLiteral("DOCTYPE"), m_sample.docType}});
    // Returns the keys in list order with repeats kept, unlike run(), because later checks look at
    // both. Status 0 is the default and stands for no condition on it.
    const auto titleSearch = [this](const QString &typed, int mode, int status = 0) {
        TListRequest request;
        request.Kind = 9;
        request.Language = 4;
        request.TitleWords = typed;
        request.TitleMode = mode;
        request.Conditions.Status = status;
        TDocumentList list(*m_dm, withWords(compose(request)));
        list.open();
        return list.keys();
    };
    struct Case
    {
        QString typed;
        int mode;
        bool findsAdded;
        int status = 0; // a condition besides the words
    };
    // The added title begins with "ПРО П'ЯТИДЕННИЙ робочий". Mode 0 finds "п'ятиденний робочий" in
    // it despite the case. The same words turned round do not match even in mode 2: the index
    // lacks this document, and its title is searched for the typed text as a whole.
    const QList<Case> cases = {
        {QStringLiteral("п'ятиденний робочий"), 0, true}, // a phrase, as typed, in another case
        {QStringLiteral("пятидневной"), 1, true},         // the Russian title
        {QStringLiteral("77/q"), 1, true},                // the registration number
        {QStringLiteral("робочий п'ятиденний"), 2, false}, // any of the words, but not as typed
        {QStringLiteral("' or 1=1 --"), 1, false},
        {QStringLiteral("77/Q-2026"), 1, true, 1},        // with the list's conditions
        {QStringLiteral("77/Q-2026"), 1, false, 2},
    };
    for (const Case &c : cases) {
        const QList<int> found = titleSearch(c.typed, c.mode, c.status);
        QCOMPARE(found.contains(added), c.findsAdded);
        // Picks the case that starts with an apostrophe. It must list nothing at all, whereas for
        // the other misses only the absence of the added document matters.
        if (c.typed.startsWith(QLatin1Char('\''))) {
            QVERIFY(found.isEmpty());
        }
    }
    // What the index finds and what the titles hold are listed once each, in the order they
    // entered the base, the latest adopted first among those that entered together.
    const QList<int> approval = titleSearch(QStringLiteral("затвердження"), 1);
    QVERIFY(approval.size() > 5);
    QCOMPARE(QSet<int>(approval.cbegin(), approval.cend()).size(), approval.size());
    QHash<int, QPair<QDate, QDate>> dates; // entered, adopted
    {
        Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select ID, DATEIN, DATE_VED from ARTICLES"));
        q.execute();
        while (q.next()) {
            dates.insert(q.integer(0), {q.date(1), q.date(2)});
        }
    }
    for (qsizetype i = 1; i < approval.size(); ++i) {
        const auto before = dates.value(approval[i - 1]);
        const auto after = dates.value(approval[i]);
        // Neighbours rise by entry date, and within one entry date the adoption date falls. Two
        // documents entered on 1 March and adopted on 5 and 10 February must come as the 10th,
        // then the 5th. Negating the less-than lets equal adoption dates pass.
        QVERIFY(before.first < after.first || (before.first == after.first && !(before.second < after.second)));
    }

    // Within a personal folder: its entries are what the pass reads the titles of.
    const int folder = 777001;
    // Personal folder entries are written to DataBaseUser, so write(), which works on DataBase,
    // does not serve here. FOLDER is in both statements below; ID and BASE are bound only when the
    // statement names them, which the delete does not.
    const auto writeUser = [this, folder, added](const QString &sql) {
        Fb::Transaction writer(m_dm->DataBaseUser, Fb::TransactionKind::Writer);
        Fb::Statement statement(writer, sql);
        statement.bind(QStringLiteral("FOLDER"), folder);
        if (statement.parameterNames().contains(QStringLiteral("ID"))) {
            statement.bind(QStringLiteral("ID"), added);
            statement.bind(QStringLiteral("BASE"), m_context.baseId);
        }
        statement.execute();
        writer.commit();
    };
    writeUser(QStringLiteral("insert into RELATION_USERS (RAZDEL_ID, ARTICLE_ID, BASE_ID, LOG) values (?FOLDER, ?ID, ?BASE, 1)"));
    TListRequest folderRequest;
    folderRequest.Kind = 3;
    folderRequest.Id = folder;
    folderRequest.DocCount = -1;
    TListRequest number;
    number.Kind = 9;
    number.Language = 4;
    number.TitleWords = QStringLiteral("77/q");
    number.TitleMode = 1;
    // The folder's list is composed first and the number search placed inside it; withWords()
    // comes last, so that the words are looked up for the combined query.
    const TListQuery inFolder = withWords(TListComposer(*m_dm, m_context).composeWithin(number, compose(folderRequest)));
    TDocumentList folderList(*m_dm, inFolder);
    folderList.open();
    QCOMPARE(folderList.keys(), QVector<int>({added}));
    // The folder entry and then the document are removed again, because the base is shared by the
    // class and m_rows knows nothing of them.
    writeUser(QStringLiteral("delete from RELATION_USERS where RAZDEL_ID = ?FOLDER"));

    write(QStringLiteral("delete from ARTICLES where ID = ?ID"), {{QStringLiteral("ID"), added}});
}

QTEST_GUILESS_MAIN(TestSearchConditions)
#include "tst_searchconditions.moc"
