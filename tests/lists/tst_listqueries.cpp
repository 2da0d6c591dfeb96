// Each kind of list holds exactly the documents it should: the composed statement's result is
// compared with a plain query written independently for each case.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <app/interfacelanguage.h>
#include <core/tempfolder.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <demobase.h>
#include <edgebase.h>
#include <fb/fberror.h>
#include <lists/documentlist.h>
#include <lists/listcomposer.h>

#include <QSet>
#include <QtTest>

namespace {

// Runs one statement and returns its first column in row order, so the result serves both for
// exact list comparisons and, through asSet, for membership. The map keys are parameter names
// without the question mark: "S" fills ?S in the text. A statement that yields no rows gives an
// empty list, and a failing one throws through to the test.
QList<int> ids(Fb::Transaction &transaction, const QString &sql, const QVariantMap &values = {})
{
    Fb::Statement statement(transaction, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        statement.bind(it.key(), it.value());
    }
    statement.execute();
    QList<int> out;
    while (statement.next()) {
        out << statement.integer(0);
    }
    return out;
}

// First value of the query, or -1 when it yields no row. A caller that needs a real record has to
// test for that, as monthOfALeapYear does with month > 0; in sectionLists -1 can also be a genuine
// result, because the "last arrivals" row selects it on purpose.
int one(Fb::Transaction &transaction, const QString &sql)
{
    const QList<int> values = ids(transaction, sql);
    return values.isEmpty() ? -1 : values.first();
}

// Drops order and repetition, so comparisons through it speak about membership only. Where order
// or single occurrence matters, the tests compare the key lists themselves.
QSet<int> asSet(const QList<int> &list)
{
    return QSet<int>(list.cbegin(), list.cend());
}

// Tail added to the independent queries: it needs a where clause already begun and ARTICLES under
// the alias a. The null test is spelled out because in SQL null <> -2 is unknown rather than true,
// so without it documents with no SORTINDEX would drop out of the expected set. A row with
// SORTINDEX -2, or one whose ID differs from its DOC_ID, is not expected in a list.
const QString s_listed = QStringLiteral(" and a.ID = a.DOC_ID and (a.SORTINDEX <> -2 or a.SORTINDEX is null)");

} // namespace

// The slots share one demo base and one context, and Qt Test runs them in the order of
// declaration. A test that changes the context or a table's rows for its own purpose therefore
// puts them back, or clears what it depends on first, as the history test does. A slot ending in
// _data supplies the rows for the slot of the same name.
class TestListQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sectionLists_data();
    void sectionLists();
    void monthOfALeapYear();
    void yearOpensNothing();
    void historyListsEachDocumentOnceNewestFirst();
    void personalFoldersPerBaseAndNeverMixed();
    void smallListsByDateLargeKeepTheirOrder();
    void editionsOnceHiddenNeverOnTheEdgeBase();
    void sortingSortsTheWholeList();
    void searchListsInTheOrderOfTypes();
    void pagesReadOnlyWhenShown();
    void quotesInRequestsArePlainText();
    void failureIsAnError();
    void captionsOfTheProgramsOwnLists_data();
    void captionsOfTheProgramsOwnLists();

private:
    TListQuery compose(TListRequest request, int revised = -1, bool revisions = false);
    TListQuery everyNormativeDocument();
    QList<int> run(const TListQuery &query);

    TestFolder m_temp;
    // Declared before m_dm on purpose: members are destroyed in reverse order, so the data module
    // goes away before the folder in which its base was built.
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    // Input of each composer made by compose(). Tests switch adminMode and historyKey for a moment
    // and reset them, since later slots read the same object.
    TListContext m_context;
};

void TestListQueries::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 1500);
    // The arrival windows count back from the base's own modification date, not from today. The
    // expected queries read BASE_INFO.DATEMOD for the same purpose, so both sides move together if
    // the demo base is built with another date.
    m_context.dateMod = m_dm->ReadBaseInfo().DateMod;
    // A fixed day keeps the history periods independent of the clock of the machine. The history
    // test records its views relative to this value, so changing it needs no other edit there.
    m_context.today = QDate(2026, 12, 10);
    // Must equal the BASE_ID literal in the query of personalFoldersPerBaseAndNeverMixed, which
    // picks this base's rows out of RELATION_USERS.
    m_context.baseId = QStringLiteral("TOVIRA-DEMO");
}

// Makes a new composer for each call, so a change to m_context shows in the very next query. The
// result outlives the composer and holds the SQL fragments, the bound values, the caption and the
// flags that the tests inspect.
TListQuery TestListQueries::compose(TListRequest request, int revised, bool revisions)
{
    TListComposer composer(*m_dm, m_context);
    return composer.compose(request, -1, revised, revisions);
}

// The family's new arrivals in the administrator's mode: every normative document.
TListQuery TestListQueries::everyNormativeDocument()
{
    TListRequest request;
    request.Kind = 0;
    request.Id = 99998;
    // The mode is on only while the query is composed; the list is opened later with the mode off
    // again. Leaving it on would change what the following tests compose.
    m_context.adminMode = true;
    const TListQuery query = compose(request);
    m_context.adminMode = false;
    return query;
}

// Opens the list completely and copies its keys in list order. Errors of the database are not
// caught here; failureIsAnError relies on the exception reaching it.
QList<int> TestListQueries::run(const TListQuery &query)
{
    TDocumentList list(*m_dm, query);
    list.open();
    return QList<int>(list.keys().cbegin(), list.keys().cend());
}

// Each row gives a kind, a query that chooses the section, and an independent query for the
// documents expected there. Rows that work with stored sections choose one that exists in the demo
// base, while the fixed section numbers are selected as constants from RDB$DATABASE, Firebird's
// one-row table, so that both sorts go through the same code.
void TestListQueries::sectionLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("pickSection");
    QTest::addColumn<QString>("expected"); // ?S is the section
    // Ordering the groups by their size picks the section with the most documents, which makes an
    // empty comparison unlikely without tying the test to a particular number.
    QTest::newRow("catalog") << 0 << "select first 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"
                             << "select a.ID from ARTICLES a join RELATION r on r.ARTICLE_ID = a.ID where r.RAZDEL_ID = ?S";
    QTest::newRow("consultations") << 6 << "select first 1 RAZDEL_ID from RELATION_KONSUL group by RAZDEL_ID order by count(*) desc"
                                   << "select a.ID from ARTICLES a join RELATION_KONSUL r on r.ARTICLE_ID = a.ID where r.RAZDEL_ID = ?S";
    QTest::newRow("regions") << 16 << "select first 1 RAZDEL_ID from RELATION_REGIONLAW"
                             << "select a.ID from ARTICLES a join RELATION_REGIONLAW r on r.ARTICLE_ID = a.ID where r.RAZDEL_ID = ?S";
    QTest::newRow("document type") << 1 << "select first 1 DOCTYPE_ID from ARTICLES group by DOCTYPE_ID order by count(*) desc"
                                   << "select a.ID from ARTICLES a where a.DOCTYPE_ID = ?S";
    QTest::newRow("publisher") << 2 << "select first 1 AUTHOR_ID from ARTICLES where AUTHOR_ID <> 9999"
                               << "select a.ID from ARTICLES a where a.AUTHOR_ID = ?S";
    // The condition ?S = 99998 filters nothing, as the section is that very number. It is there
    // because sectionLists binds S for each row, so the text has to contain the parameter. The
    // window includes both ends: with DATEMOD on the 31st, a DATEIN from the 1st to the 31st of
    // that month counts.
    QTest::newRow("catalog new arrivals") << 0 << "select 99998 from RDB$DATABASE"
                                          << "select a.ID from ARTICLES a, BASE_INFO b where b.ID = 1 and a.ID > 4999999 and a.DATEIN between b.DATEMOD - 30 and b.DATEMOD and ?S = 99998";
    // The same 30 days as in the catalog's row, but over another range of document numbers,
    // 2000001 to 2999999 instead of those above 4999999. The pair shows that a family's arrivals
    // stay within the family.
    QTest::newRow("consultation new arrivals") << 6 << "select 99998 from RDB$DATABASE"
                                               << "select a.ID from ARTICLES a, BASE_INFO b where b.ID = 1 and a.ID between 2000001 and 2999999 and a.DATEIN between b.DATEMOD - 30 and b.DATEMOD and ?S = 99998";
    // This row and the next split the documents that have no RELATION row by their SPECIAL flag,
    // 'F' here and 'T' there, so a list that ignored the flag would fail both as long as both sets
    // have members.
    QTest::newRow("outside the catalog") << 0 << "select 90001 from RDB$DATABASE"
                                         << "select a.ID from ARTICLES a where a.SPECIAL = 'F' and ?S = 90001 and a.ID not in (select ARTICLE_ID from RELATION)";
    QTest::newRow("special outside the catalog") << 0 << "select 90002 from RDB$DATABASE"
                                                 << "select a.ID from ARTICLES a where a.SPECIAL = 'T' and ?S = 90002 and a.ID not in (select ARTICLE_ID from RELATION)";
    // For kind 15 the number selects a period rather than a section: -1 is the exact day of
    // DATEMOD, 0 reaches 7 days back and 2 reaches 90 days back.
    QTest::newRow("last arrivals") << 15 << "select -1 from RDB$DATABASE"
                                   << "select a.ID from ARTICLES a, BASE_INFO b where b.ID = 1 and a.DATEIN = b.DATEMOD and ?S = -1";
    QTest::newRow("arrivals of the week") << 15 << "select 0 from RDB$DATABASE"
                                          << "select a.ID from ARTICLES a, BASE_INFO b where b.ID = 1 and a.DATEIN between b.DATEMOD - 7 and b.DATEMOD and ?S = 0";
    QTest::newRow("arrivals of the quarter") << 15 << "select 2 from RDB$DATABASE"
                                             << "select a.ID from ARTICLES a, BASE_INFO b where b.ID = 1 and a.DATEIN between b.DATEMOD - 90 and b.DATEMOD and ?S = 2";
}

void TestListQueries::sectionLists()
{
    QFETCH(int, kind);
    QFETCH(QString, pickSection);
    QFETCH(QString, expected);
    const int section = one(m_dm->T_KVIR, pickSection);
    TListRequest request;
    request.Kind = quint8(kind);
    request.Id = section;
    request.DocCount = -1;
    const QSet<int> listed = asSet(run(compose(request)));
    // The expected text ends inside its where clause, so s_listed can be appended directly.
    const QSet<int> wanted = asSet(ids(m_dm->T_KVIR, expected + s_listed, {{QStringLiteral("S"), section}}));
    QCOMPARE(listed, wanted);
    // Two empty sets compare equal and would prove nothing, so the other kinds must have
    // documents. Kind 15 is exempt because its periods may hold no arrivals.
    if (kind != 15) {
        QVERIFY2(!wanted.isEmpty(), "the case must list something");
    }
}

void TestListQueries::monthOfALeapYear()
{
    // In TREEBYDATE a year is a row that is its own parent, and a month points to its year. The
    // query takes a month named '2' under a year divisible by 4, the latest by name. Divisibility
    // by 4 alone is enough for 1901 to 2099; a century year such as 1900 would pass it with a
    // February of 28 days.
    const int month = one(m_dm->T_KVIR, QStringLiteral(
        "select first 1 m.ID from TREEBYDATE m join TREEBYDATE y on y.ID = m.PARENT_ID and y.ID = y.PARENT_ID "
        "where m.ID <> m.PARENT_ID and m.NAME = '2' and mod(cast(y.NAME as integer), 4) = 0 order by y.NAME desc"));
    // one() gives -1 when the tree holds no such February, and the test stops here instead of
    // composing a list for a missing month.
    QVERIFY(month > 0);
    TListRequest request;
    request.Kind = 13;
    request.Id = month;
    request.Name = QStringLiteral("февраль");
    const TListQuery query = compose(request);
    // The composer's own upper bound shows whether it knows the length of the month. Its year also
    // supplies the start for the expected query: a bound of 29 February 2024 gives the range from
    // 1 to 29 February 2024.
    const QDate last = query.values.value(QStringLiteral("MONTH_TO")).toDate();
    QCOMPARE(last.day(), 29);
    const QSet<int> wanted = asSet(ids(m_dm->T_KVIR, QStringLiteral("select a.ID from ARTICLES a where a.DATE_VED between ?F and ?T") + s_listed,
                                       {{QStringLiteral("F"), QDate(last.year(), 2, 1)}, {QStringLiteral("T"), last}}));
    QVERIFY(!wanted.isEmpty());
    QCOMPARE(asSet(run(query)), wanted);
}

// A year row, recognised by being its own parent, only groups months. The composed query must say
// so through opensNothing, and no list is opened for it.
void TestListQueries::yearOpensNothing()
{
    const int year = one(m_dm->T_KVIR, QStringLiteral("select first 1 ID from TREEBYDATE where ID = PARENT_ID"));
    TListRequest request;
    request.Kind = 13;
    request.Id = year;
    QVERIFY(compose(request).opensNothing);
}

void TestListQueries::historyListsEachDocumentOnceNewestFirst()
{
    TDM &dm = *m_dm;
    dm.setDriveKind(DriveKind::Local);
    {
        // Starts from an empty history, so the exact lists below hold whatever earlier slots
        // recorded. The statement commits on execution, and the block ends its life before the
        // views are recorded.
        Fb::Statement clear(dm.T_MAIN_W, QStringLiteral("delete from LASTDOC"));
        clear.setCommitAfterExecute(true);
        clear.execute();
    }
    const QDate today = m_context.today;
    // The same document is viewed 20 days ago, 3 days ago and today. It has to come out once,
    // placed by its latest view; if its oldest view counted, it would stand behind 1000001, which
    // was viewed yesterday.
    TDocumentOps(dm).RecordView(28944, today.addDays(-20));
    TDocumentOps(dm).RecordView(28944, today.addDays(-3));
    TDocumentOps(dm).RecordView(28944, today);
    TDocumentOps(dm).RecordView(1000001, today.addDays(-1));
    TDocumentOps(dm).RecordView(2000001, today.addDays(-40));
    TListRequest request;
    request.Kind = 15;
    request.Id = 200104;
    // Compared as lists, so both a repeated document and a wrong order fail. The latest views are
    // 0, 1 and 40 days old, in that order.
    QCOMPARE(run(compose(request)), (QList<int> {28944, 1000001, 2000001}));
    request.Id = 200102; // the last week
    // The view 40 days back falls out of the week, the one from yesterday stays.
    QCOMPARE(run(compose(request)), (QList<int> {28944, 1000001}));
    request.Id = 200101; // today
    QCOMPARE(run(compose(request)), (QList<int> {28944}));
    // Another viewer's rows are not this user's history.
    m_context.historyKey = QStringLiteral("SOMEBODY");
    request.Id = 200104;
    QVERIFY(run(compose(request)).isEmpty());
    // An empty key stands for this user's own history again, as at the start of the test.
    m_context.historyKey.clear();
}

void TestListQueries::personalFoldersPerBaseAndNeverMixed()
{
    TListRequest folder;
    folder.Kind = 3;
    folder.Id = 2;
    const QList<int> first = run(compose(folder));
    // The expected rows come straight from the user's table with the base named in the condition,
    // so rows of another base in the same folder would show up as a difference.
    const QSet<int> wanted = asSet(ids(m_dm->T_USER_R, QStringLiteral("select ARTICLE_ID from RELATION_USERS where RAZDEL_ID = 2 and BASE_ID = 'TOVIRA-DEMO'")));
    QVERIFY(!wanted.isEmpty());
    QCOMPARE(asSet(first), wanted);
    // The folder of two bases shows only this base's documents; two folders one after the other never mix.
    folder.Id = 5;
    const QList<int> other = run(compose(folder));
    QVERIFY(other.isEmpty());
    folder.Id = 2;
    // Compared as a list with the first reading: after folder 5 came out empty, folder 2 must
    // return the same documents in the same order.
    QCOMPARE(run(compose(folder)), first);
}

void TestListQueries::smallListsByDateLargeKeepTheirOrder()
{
    TListRequest request;
    request.Kind = 3;
    request.Id = 2;
    // Only the composed text is checked in this test and no list is opened, so the document
    // numbers need not have anything behind them. trimmed() lets the fragment keep the blanks it
    // needs for joining.
    QCOMPARE(compose(request).orderText.trimmed(), QStringLiteral("order by a.date_ved desc"));
    TListRequest big;
    big.Kind = 9;
    big.Id = 5000001;
    // A list of revisions, here of document 5000001, brings a.ID into its ordering, unlike the
    // plain date order of the other two requests.
    QVERIFY(compose(big, 5000001, true).orderText.contains(QLatin1String("a.ID")));
    TListRequest large;
    large.Kind = 0;
    large.Id = 1295;
    // A section that announces 5000 documents is still ordered by date, newest first.
    large.DocCount = 5000;
    QCOMPARE(compose(large).orderText.trimmed(), QStringLiteral("order by a.date_ved desc"));
}

void TestListQueries::editionsOnceHiddenNeverOnTheEdgeBase()
{
    TestFolder edge;
    EdgeBase::build(edge.baseFiles());
    // Its own data module, so the demo base stays open for the slots that follow. DriveKind::CD
    // makes this the case where a list has to work without writing to the base.
    TDM dm;
    openTestBase(dm, edge.path(), EdgeBase::BaseId, DriveKind::CD);
    TListComposer composer(dm, m_context);
    TListRequest request;
    request.Kind = 0;
    request.Id = EdgeBase::QuotedSection;
    TDocumentList list(dm, composer.compose(request));
    list.open(); // on a read-only base too
    QCOMPARE(asSet(QList<int>(list.keys().cbegin(), list.keys().cend())),
             (QSet<int> {EdgeBase::ThreeEditions, EdgeBase::NullSortDocument}));
}

void TestListQueries::sortingSortsTheWholeList()
{
    TDocumentList list(*m_dm, everyNormativeDocument());
    list.open();
    // With more keys than one page, sorting just the loaded part could not pass the comparisons
    // below.
    QVERIFY(list.count() > TDocumentList::PageSize);
    list.sortBy(1, true);
    QList<int> ascending(list.keys().cbegin(), list.keys().cend());
    // Sorting a copy of the list's own keys gives the expected order. Equality proves that column
    // 1 orders by document number over the full length, and the last element is then the largest
    // key, which the descending sort has to put first.
    QList<int> sorted = ascending;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(ascending, sorted);
    list.sortBy(1, false);
    QCOMPARE(list.keys().first(), sorted.last());
    QCOMPARE(list.pageReads(), 0); // sorting read no row texts
}

void TestListQueries::searchListsInTheOrderOfTypes()
{
    // A search list is read one type place after another; it must come out as the one statement
    // of the whole list orders it, types without a place first, in whatever chunks it is read.
    const auto setPlace = [this](const QVariant &place, int type) {
        Fb::Transaction writer(m_dm->DataBase, Fb::TransactionKind::Writer);
        Fb::Statement update(writer, QStringLiteral("update DOCS set SORTINDEX = ?P where ID = ?T"));
        update.bind(QStringLiteral("P"), place);
        update.bind(QStringLiteral("T"), type);
        update.execute();
        writer.commit();
    };
    // The most frequent type loses its place, so the group without a place has as many documents
    // as possible and the null case is spread over many keys.
    const int type = one(m_dm->T_KVIR, QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES group by DOCTYPE_ID order by count(*) desc"));
    const int place = one(m_dm->T_KVIR, QStringLiteral("select SORTINDEX from DOCS where ID = %1").arg(type));
    setPlace(QVariant(), type);

    TListRequest everything;
    everything.Kind = 9;
    everything.Id = -1;
    TListRequest current = everything;
    current.Conditions.Status = 1;
    // The full search list and the one limited to Status 1 go through the same checks, so reading
    // by type places is tested with and without an extra condition.
    for (const TListRequest &request : {everything, current}) {
        const TListQuery query = compose(request);
        QCOMPARE(query.orderText, TListQuery::TypeOrder);
        // The sort keys of the whole list in one statement, and the documents it holds.
        QList<QPair<QVariant, QDate>> wanted;
        QSet<int> wantedIds;
        // Reuses the composed from, where and order fragments under another column list, so the
        // server orders the complete list in one go. It relies on the from part joining DOCS under
        // the alias d.
        Fb::Statement plain(m_dm->T_KVIR, QStringLiteral("SELECT a.ID, d.SORTINDEX, a.DATE_VED ") + query.fromText + query.whereText + query.orderText);
        for (auto it = query.values.cbegin(); it != query.values.cend(); ++it) {
            plain.bind(it.key(), it.value());
        }
        plain.execute();
        while (plain.next()) {
            wantedIds.insert(plain.integer(0));
            wanted.append({plain.isNull(1) ? QVariant() : QVariant(plain.integer(1)), plain.date(2)});
        }
        // The statement is closed before it receives new SQL further down, since the same object
        // serves for both readings.
        plain.close();
        QVERIFY(wanted.size() > TDocumentList::PageSize);
        // Confirms the setup: the type without a place really is in the list and comes first.
        // Without such a document the null case would go untested.
        QVERIFY(wanted.first().first.isNull());

        TDocumentList list(*m_dm, query);
        // The small uneven sizes 7 and 13 make chunk borders fall inside type places as well as
        // between them. takeMoreKeys fetches and appendKeys adds, so both calls are needed for the
        // list to grow until it is complete.
        list.openFirst(7);
        while (!list.complete()) {
            list.appendKeys(list.takeMoreKeys(13));
        }
        // Sort keys of the documents, read without the composed query. Looking up the list's keys
        // in their order turns them into a sequence comparable with wanted.
        QHash<int, QPair<QVariant, QDate>> keyOf;
        plain.setSql(QStringLiteral("select a.ID, d.SORTINDEX, a.DATE_VED from ARTICLES a join DOCS d on d.ID = a.DOCTYPE_ID"));
        plain.execute();
        while (plain.next()) {
            keyOf.insert(plain.integer(0), {plain.isNull(1) ? QVariant() : QVariant(plain.integer(1)), plain.date(2)});
        }
        plain.close();
        QList<QPair<QVariant, QDate>> listed;
        for (const int id : list.keys()) {
            listed.append(keyOf.value(id));
        }
        QCOMPARE(listed, wanted);
        // Equal sort keys could still belong to other documents, so the membership is compared
        // separately.
        QCOMPARE(asSet(QList<int>(list.keys().cbegin(), list.keys().cend())), wantedIds);
    }
    setPlace(place, type);
}

void TestListQueries::pagesReadOnlyWhenShown()
{
    TDocumentList list(*m_dm, everyNormativeDocument());
    list.open();
    // More than three pages guarantee that the first and the last row lie on different pages,
    // which the counts below depend on.
    QVERIFY(list.count() > 3 * TDocumentList::PageSize);
    QCOMPARE(list.pageReads(), 0);
    const int last = list.count() - 1;
    // The first access to a row reads its page; the second call for the same row, and the one for
    // its neighbour, are served from that page. Row 0 is far away and costs the second read.
    QCOMPARE(list.row(last).Id, list.keys().at(last));
    QVERIFY(!list.row(last).Name.isEmpty());
    QCOMPARE(list.pageReads(), 1);
    list.row(last - 1);
    QCOMPARE(list.pageReads(), 1);
    QVERIFY(!list.row(0).DocType.isEmpty());
    QCOMPARE(list.pageReads(), 2);
}

void TestListQueries::quotesInRequestsArePlainText()
{
    TListRequest request;
    request.Kind = 1;
    request.Id = one(m_dm->T_KVIR, QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES"));
    // The text would widen the condition if it were pasted into the statement. It must appear
    // unchanged in the caption, be absent from the SQL, and leave the result at exactly the
    // documents of the chosen type.
    request.Name = QStringLiteral("' or 1=1 --");
    const TListQuery query = compose(request);
    QCOMPARE(query.caption, request.Name);
    QVERIFY(!query.sql().contains(QLatin1String("1=1")));
    const QSet<int> wanted = asSet(ids(m_dm->T_KVIR, QStringLiteral("select a.ID from ARTICLES a where a.DOCTYPE_ID = ?S") + s_listed,
                                       {{QStringLiteral("S"), request.Id}}));
    QCOMPARE(asSet(run(query)), wanted);
}

void TestListQueries::failureIsAnError()
{
    TListRequest request;
    request.Kind = 9;
    TListQuery broken = compose(request);
    // The composer does not check fragments against the tables, so the unknown column surfaces
    // only when the list is opened, as an Fb::Error instead of an empty list.
    broken.whereText += QStringLiteral("and (a.no_such_column = 1)");
    QVERIFY_THROWS_EXCEPTION(Fb::Error, run(broken));
    // A data module that was not opened. Composing happens outside the exception check and
    // therefore has to succeed; only opening the list may throw.
    TDM closed;
    TListComposer composer(closed, m_context);
    TListRequest section;
    section.Kind = 0;
    section.Id = 1295;
    TDocumentList list(closed, composer.compose(section));
    QVERIFY_THROWS_EXCEPTION(Fb::Error, list.open());
}

// The request of each row carries the same name, so the expected captions show when the program's
// own wording replaces that name and when the name is kept. The language changes the former only:
// the last two rows expect the same text in both columns.
void TestListQueries::captionsOfTheProgramsOwnLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("revisions");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("ukrainian");
    QTest::newRow("new documents") << 15 << -1 << false << QStringLiteral("Новые документы") << QStringLiteral("Нові документи");
    QTest::newRow("new of a quarter") << 15 << 2 << false << QStringLiteral("Новые документы за квартал")
                                      << QStringLiteral("Нові документи за квартал");
    QTest::newRow("history of a week") << 15 << 200102 << false << QStringLiteral("История открытия документов за неделю")
                                       << QStringLiteral("Історія відкриття документів за тиждень");
    QTest::newRow("whole history") << 15 << 200104 << false << QStringLiteral("История открытия документов")
                                   << QStringLiteral("Історія відкриття документів");
    QTest::newRow("a family's arrivals") << 6 << 99998 << false << QStringLiteral("Консультации - Новые поступления")
                                         << QStringLiteral("Консультації - Нові надходження");
    QTest::newRow("revisions") << 9 << -1 << true << QStringLiteral("Изменения") << QStringLiteral("Зміни");
    // A search or a section that happens to be named "Изменения" is still no list of revisions.
    QTest::newRow("a search") << 9 << -1 << false << QStringLiteral("Изменения") << QStringLiteral("Изменения");
    QTest::newRow("a section") << 0 << 99998 << false << QStringLiteral("Изменения") << QStringLiteral("Изменения");
}

void TestListQueries::captionsOfTheProgramsOwnLists()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(bool, revisions);
    QFETCH(QString, russian);
    QFETCH(QString, ukrainian);
    TListRequest request;
    request.Kind = quint8(kind);
    request.Id = id;
    request.DocCount = -1;
    request.Name = QStringLiteral("Изменения");
    // Only a list of revisions needs a revised document, taken from DOCREVS; the other rows pass
    // -1, compose()'s default.
    const int revised = revisions ? one(m_dm->T_KVIR, QStringLiteral("select first 1 ID from DOCREVS")) : -1;
    const TListQuery composed = compose(request, revised, revisions);
    QCOMPARE(composed.caption, russian);
    // What the list is never depends on its caption.
    QCOMPARE(composed.revisionsOf != 0, revisions);
    // Captions follow the interface language of the time of composing; nothing else does.
    TInterfaceLanguage language;
    QVERIFY(language.setLanguage(1));
    const TListQuery translated = compose(request, revised, revisions);
    QCOMPARE(translated.caption, ukrainian);
    QCOMPARE(translated.revisionsOf, composed.revisionsOf);
    QCOMPARE(translated.whereText, composed.whereText);
    QCOMPARE(translated.values, composed.values);
}

// No windows are involved, so the application is created without GUI support and the test runs
// without a display. The moc include below is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestListQueries)
#include "tst_listqueries.moc"
