// The list opener: lists without words open before the call returns, word searches on a worker
// thread with the same documents as the search run in place, a stop reported as such, and a
// failed list reported as a failure, never as an empty list.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <lists/documentlist.h>
#include <lists/listcomposer.h>
#include <lists/listopener.h>
#include <lists/listwords.h>
#include <schema/sectionkinds.h>

#include <QSignalSpy>
#include <QtTest>

#include <optional>

class TestListOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listsWithoutWordsOpenAtOnce();
    void wordSearchesMatchTheSearchInPlace_data();
    void wordSearchesMatchTheSearchInPlace();
    void stoppedSearchIsCancelled();
    void failedListIsAFailure();

private:
    TListRequest titleSearch(const QString &words) const;
    QList<int> inPlace(const TListQuery &query);

    TestFolder m_temp;
    TestFolder m_demo;
    std::unique_ptr<TDM> m_dm;
    TListContext m_context;
};

void TestListOpener::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_dm = buildAndOpenDemoBase(m_demo.path(), 800);
    m_context.dateMod = m_dm->ReadBaseInfo().DateMod;
    m_context.today = QDate::currentDate();
    m_context.baseId = QStringLiteral("TOVIRA-DEMO");
}

TListRequest TestListOpener::titleSearch(const QString &words) const
{
    TListRequest request;
    request.Kind = SectionKind::SearchResults;
    request.Language = 4;
    request.TitleWords = words;
    request.TitleMode = 1;
    return request;
}

QList<int> TestListOpener::inPlace(const TListQuery &composed)
{
    TListQuery query = composed;
    if (query.hasWordsToFind()) {
        Fb::Transaction reader(m_dm->DataBase, Fb::TransactionKind::Reader);
        Fb::Statement index(m_dm->T_INDEX_READ);
        query.takeFound(ListWords::find(query, index, reader).ids);
    }
    TDocumentList list(*m_dm, query);
    list.open();
    return list.keys();
}

void TestListOpener::listsWithoutWordsOpenAtOnce()
{
    Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"));
    QVERIFY(q.executeFirst());
    TListRequest section;
    section.Kind = SectionKind::Catalog;
    section.Id = q.integer(0);
    q.close();

    TListOpener opener(*m_dm);
    opener.setFirstChunk(0);
    std::optional<TOpenedList> opened;
    opener.open(section, m_context, [&opened](TOpenedList result) { opened = std::move(result); });
    QVERIFY(opened.has_value()); // no event loop needed
    QCOMPARE(opened->outcome, TOpenedList::Outcome::Opened);
    QCOMPARE(opened->list->keys(), inPlace(TListComposer(*m_dm, m_context).compose(section)));
    QVERIFY(opened->list->count() > 0);

    // A year of the adoption-date tree opens nothing, and says so.
    Fb::Statement year(m_dm->T_KVIR, QStringLiteral("select first 1 ID from TREEBYDATE where ID = PARENT_ID"));
    QVERIFY(year.executeFirst());
    TListRequest yearNode;
    yearNode.Kind = SectionKind::AdoptionDates;
    yearNode.Id = year.integer(0);
    year.close();
    opened.reset();
    opener.open(yearNode, m_context, [&opened](TOpenedList result) { opened = std::move(result); });
    QVERIFY(opened.has_value());
    QCOMPARE(opened->outcome, TOpenedList::Outcome::Nothing);
}

void TestListOpener::wordSearchesMatchTheSearchInPlace_data()
{
    QTest::addColumn<QString>("titleWords");
    QTest::addColumn<QString>("textWords");
    QTest::newRow("one title word") << QStringLiteral("затвердження") << QString();
    QTest::newRow("title words, one absent") << QStringLiteral("затвердження жнивоприбиральний") << QString();
    QTest::newRow("text words") << QString() << QStringLiteral("рішення набирає");
}

void TestListOpener::wordSearchesMatchTheSearchInPlace()
{
    QFETCH(QString, titleWords);
    QFETCH(QString, textWords);
    TListRequest request = titleSearch(titleWords);
    request.TextWords = textWords;
    request.TextMode = 1;

    TListOpener opener(*m_dm);
    opener.setFirstChunk(0);
    QSignalSpy searching(&opener, &TListOpener::searchingChanged);
    std::optional<TOpenedList> opened;
    opener.open(request, m_context, [&opened](TOpenedList result) { opened = std::move(result); });
    QVERIFY(!opened.has_value()); // the words are looked up off this thread
    QVERIFY(opener.isSearching());
    QTRY_VERIFY_WITH_TIMEOUT(opened.has_value(), 30000);
    QCOMPARE(searching.size(), 2);
    QCOMPARE(searching.at(0).at(0).toBool(), true);
    QCOMPARE(searching.at(1).at(0).toBool(), false);
    if (opened->outcome == TOpenedList::Outcome::Failed) {
        QFAIL(qPrintable(opened->error));
    }
    QCOMPARE(opened->outcome, TOpenedList::Outcome::Opened);
    QCOMPARE(opened->list->keys(), inPlace(TListComposer(*m_dm, m_context).compose(request)));
}

void TestListOpener::stoppedSearchIsCancelled()
{
    TListOpener opener(*m_dm);
    std::optional<TOpenedList> opened;
    opener.open(titleSearch(QStringLiteral("затвердження")), m_context, [&opened](TOpenedList result) { opened = std::move(result); });
    opener.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(opened.has_value(), 30000);
    QCOMPARE(opened->outcome, TOpenedList::Outcome::Cancelled);
    QVERIFY(!opened->list);
    QVERIFY(!opener.isSearching());

    // The stop of an earlier search does not stop the next one.
    opened.reset();
    opener.open(titleSearch(QStringLiteral("затвердження")), m_context, [&opened](TOpenedList result) { opened = std::move(result); });
    QTRY_VERIFY_WITH_TIMEOUT(opened.has_value(), 30000);
    QCOMPARE(opened->outcome, TOpenedList::Outcome::Opened);
}

void TestListOpener::failedListIsAFailure()
{
    // The list's statement fails (in the title pass of the search, or when the list is read): a
    // failure, not an empty list.
    TListQuery broken = TListComposer(*m_dm, m_context).compose(titleSearch(QStringLiteral("затвердження")));
    broken.whereText += QStringLiteral("and (a.no_such_column = 1) ");
    TListOpener opener(*m_dm);
    std::optional<TOpenedList> opened;
    opener.open(broken, [&opened](TOpenedList result) { opened = std::move(result); });
    QTRY_VERIFY_WITH_TIMEOUT(opened.has_value(), 30000);
    QCOMPARE(opened->outcome, TOpenedList::Outcome::Failed);
    QVERIFY(opened->error.contains(QLatin1String("NO_SUCH_COLUMN"), Qt::CaseInsensitive));
    QVERIFY(!opened->list);
}

QTEST_GUILESS_MAIN(TestListOpener)
#include "tst_listopener.moc"
