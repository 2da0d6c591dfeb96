// The list opener: lists without words open before the call returns, word searches on a worker
// thread with the same documents in the same order as the search run in place (the opener orders
// them in memory, also after the base was changed behind its back), a stop reported as such, and
// a failed list reported as a failure, never as an empty list.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <admin/docpropstore.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <lists/articlekeys.h>
#include <lists/documentlist.h>
#include <lists/listcomposer.h>
#include <lists/listopener.h>
#include <lists/searchwarmup.h>
#include <lists/titleranks.h>
#include <lists/titletexts.h>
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
    void conditionsAndSearchesWithinListsMatch();
    void inMemoryOrderFollowsChangesMadeOutside();
    void headerSortsMatchTheDatabase();
    void baseThatCannotCountChangesIsOrderedByTheDatabase();
    void warmUpKeepsTheKeysOfTheBase();
    void keptTitlesFindWhatTheFullPassFinds();

private:
    TListRequest titleSearch(const QString &words) const;
    QList<int> inPlace(const TListQuery &query);
    QList<int> byTheList(const TListQuery &query);
    std::unique_ptr<TDocumentList> opened(const TListRequest &request);
    void changeOutside(const QStringList &statements);
    void compareBothWays();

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

// The list as a document list reads it from the database, its words looked up in place.
QList<int> TestListOpener::byTheList(const TListQuery &composed)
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

// The list as the database gives it: the words looked up in place, the found documents joined
// through the exchange table, the list's own statement and order with equal keys by number.
QList<int> TestListOpener::inPlace(const TListQuery &composed)
{
    TListQuery query = composed;
    Fb::Transaction reader(m_dm->DataBase, Fb::TransactionKind::Reader);
    if (query.hasWordsToFind()) {
        Fb::Statement index(m_dm->T_INDEX_READ);
        query.takeFound(ListWords::find(query, index, reader).ids);
    }
    query.fillExchangeTables(reader);
    Fb::Statement keys(reader, QStringLiteral("SELECT a.ID ") + query.fromText + query.whereText + query.orderText + QStringLiteral(", a.ID"));
    for (auto it = query.values.cbegin(); it != query.values.cend(); ++it) {
        keys.bind(it.key(), it.value());
    }
    keys.execute();
    QList<int> ids;
    while (keys.next()) {
        ids.append(keys.integer(0));
    }
    keys.close();
    reader.commit();
    return ids;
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
    QCOMPARE(opened->list->keys(), byTheList(TListComposer(*m_dm, m_context).compose(section)));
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
    // Put in order in memory, and in the order the database gives the same statement.
    QVERIFY(opened->list->query().foundInOrder);
    QCOMPARE(opened->list->keys(), inPlace(TListComposer(*m_dm, m_context).compose(request)));
}

void TestListOpener::conditionsAndSearchesWithinListsMatch()
{
    Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES group by DOCTYPE_ID order by count(*) desc"));
    QVERIFY(q.executeFirst());
    const int type = q.integer(0);
    q.close();
    // Words with a condition of the search window.
    TListRequest request = titleSearch(QString());
    request.TextWords = QStringLiteral("рішення");
    request.TextMode = 1;
    request.Conditions.DocTypeIds = {type};
    std::unique_ptr<TDocumentList> list = opened(request);
    QVERIFY(list);
    QVERIFY(list->query().foundInOrder);
    QVERIFY(list->count() > 5);
    QCOMPARE(list->keys(), inPlace(TListComposer(*m_dm, m_context).compose(request)));

    // The same condition without words: a search by attributes, put in order the same way.
    request.TextWords.clear();
    list = opened(request);
    QVERIFY(list);
    QVERIFY(list->query().foundInOrder);
    QVERIFY(list->count() > 20);
    QCOMPARE(list->keys(), inPlace(TListComposer(*m_dm, m_context).compose(request)));

    // Words within the list of that type, and within a publisher's list: both answered from the
    // kept keys without reading their records.
    Fb::Statement p(m_dm->T_KVIR, QStringLiteral("select first 1 AUTHOR_ID from ARTICLES group by AUTHOR_ID order by count(*) desc"));
    QVERIFY(p.executeFirst());
    const int publisher = p.integer(0);
    p.close();
    for (const auto &[kind, id] : {std::pair(int(SectionKind::DocumentTypes), type), std::pair(int(SectionKind::Publishers), publisher)}) {
        TListRequest sectionList;
        sectionList.Kind = quint8(kind);
        sectionList.Id = id;
        const TListQuery within = TListComposer(*m_dm, m_context).compose(sectionList);
        TListRequest words = titleSearch(QString());
        words.TextWords = QStringLiteral("рішення");
        words.TextMode = 1;
        TListOpener opener(*m_dm);
        opener.setFirstChunk(0);
        std::optional<TOpenedList> result;
        opener.openWithin(words, within, m_context, [&result](TOpenedList opened) { result = std::move(opened); });
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 30000);
        QCOMPARE(result->outcome, TOpenedList::Outcome::Opened);
        QVERIFY(result->list->query().foundInOrder);
        QVERIFY(result->list->count() > 5);
        QCOMPARE(result->list->keys(), inPlace(TListComposer(*m_dm, m_context).composeWithin(words, within)));
    }
}

std::unique_ptr<TDocumentList> TestListOpener::opened(const TListRequest &request)
{
    TListOpener opener(*m_dm);
    opener.setFirstChunk(0);
    std::optional<TOpenedList> result;
    opener.open(request, m_context, [&result](TOpenedList list) { result = std::move(list); });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 30000) || result->outcome != TOpenedList::Outcome::Opened) {
        return {};
    }
    return std::move(result->list);
}

// As another program would: its own connection, committed.
void TestListOpener::changeOutside(const QStringList &statements)
{
    Fb::Attachment other(m_dm->DataBase.location(), m_dm->connectParams());
    other.connect();
    Fb::Transaction writer(other, Fb::TransactionKind::Writer);
    for (const QString &sql : statements) {
        Fb::Statement change(writer, sql);
        change.execute();
    }
    writer.commit();
}

void TestListOpener::compareBothWays()
{
    TListRequest text = titleSearch(QString());
    text.TextWords = QStringLiteral("рішення");
    text.TextMode = 1;
    for (const TListRequest &request : {titleSearch(QStringLiteral("затвердження")), text}) {
        const std::unique_ptr<TDocumentList> list = opened(request);
        QVERIFY(list);
        QVERIFY(list->count() > 20);
        QCOMPARE(list->keys(), inPlace(TListComposer(*m_dm, m_context).compose(request)));
    }
}

void TestListOpener::inMemoryOrderFollowsChangesMadeOutside()
{
    compareBothWays();
    Fb::Transaction reader(m_dm->DataBase, Fb::TransactionKind::Reader);
    const qint64 before = TArticleKeys::changeCount(reader);
    reader.commit();
    QVERIFY(before >= 0);
    // Dates gone and shared (the order falls to the numbers), documents leaving the lists, and a
    // type that loses its place: all the keys of the order change.
    changeOutside({QStringLiteral("update ARTICLES set DATE_VED = null where mod(ID, 7) = 0"),
                   QStringLiteral("update ARTICLES set DATE_VED = '2001-02-03', DATEIN = null where mod(ID, 7) = 1"),
                   QStringLiteral("update ARTICLES set SORTINDEX = -2 where mod(ID, 11) = 0"),
                   QStringLiteral("update DOCS set SORTINDEX = null where ID = (select first 1 DOCTYPE_ID from ARTICLES "
                                  "group by DOCTYPE_ID order by count(*) desc)")});
    Fb::Transaction after(m_dm->DataBase, Fb::TransactionKind::Reader);
    QVERIFY(TArticleKeys::changeCount(after) > before);
    after.commit();
    compareBothWays();
}

void TestListOpener::headerSortsMatchTheDatabase()
{
    // After the changes above, undated documents and shared dates are many; numbers are made to
    // differ only in trailing spaces, to be missing, or to end below the space; titles to differ
    // only in case, in "ё", in trailing spaces, or to be empty or missing.
    TListRequest text = titleSearch(QString());
    text.TextWords = QStringLiteral("рішення");
    text.TextMode = 1;
    TListRequest every;
    every.Kind = SectionKind::SearchResults;
    every.Id = -1;
    changeOutside({QStringLiteral("update ARTICLES set NUMBER_VED = '12/3 ' where mod(ID, 13) = 0"),
                   QStringLiteral("update ARTICLES set NUMBER_VED = '12/3' where mod(ID, 13) = 1"),
                   QStringLiteral("update ARTICLES set NUMBER_VED = null where mod(ID, 13) = 2"),
                   QStringLiteral("update ARTICLES set NUMBER_VED = '12/3' || ascii_char(9) where mod(ID, 13) = 3"),
                   QStringLiteral("update ARTICLES set NAME = 'Про все', NAME_RU = '' where mod(ID, 11) = 1"),
                   QStringLiteral("update ARTICLES set NAME = 'ПРО ВСЕ', NAME_RU = null where mod(ID, 11) = 2"),
                   QStringLiteral("update ARTICLES set NAME = 'Про все  ', NAME_RU = 'Об всём' where mod(ID, 11) = 3"),
                   QStringLiteral("update ARTICLES set NAME = null, NAME_RU = 'Об всем' where mod(ID, 11) = 4"),
                   QStringLiteral("update ARTICLES set NAME = '', NAME_RU = 'Об всем ' where mod(ID, 11) = 5")});
    {
        // The title places are read in the background when a base opens; here at once.
        Fb::Transaction reader(m_dm->DataBase, Fb::TransactionKind::Reader);
        const std::shared_ptr<const TTitleRanks> ranks = TTitleRanks::current(m_dm->DataBase.location(), reader);
        QVERIFY(ranks);
        QCOMPARE(ranks->readAtCount(), TArticleKeys::changeCount(reader));
        reader.commit();
    }
    const QPair<int, QString> columns[] = {{TDocumentList::AdoptionDateColumn, QStringLiteral("a.DATE_VED")},
                                           {TDocumentList::NumberColumn, QStringLiteral("a.NUMBER_VED")},
                                           {TDocumentList::TitleColumn, QStringLiteral("a.NAME collate PXW_CYRL")},
                                           {TDocumentList::RussianTitleColumn, QStringLiteral("a.NAME_RU collate PXW_CYRL")}};
    for (const auto &[column, expression] : columns) {
        for (const bool ascending : {true, false}) {
            // A search list, whole; and the list of every document, its first rows only.
            std::unique_ptr<TDocumentList> found = opened(text);
            QVERIFY(found);
            found->sortBy(column, ascending);
            TListQuery sorted = TListComposer(*m_dm, m_context).compose(text);
            sorted.orderText = QStringLiteral(" order by %1 %2").arg(expression, ascending ? QStringLiteral("asc") : QStringLiteral("desc"));
            QCOMPARE(found->keys(), inPlace(sorted));

            TListQuery everything = TListComposer(*m_dm, m_context).compose(every);
            TDocumentList all(*m_dm, everything);
            all.openFirst(50);
            all.sortBy(column, ascending, 50);
            everything.orderText = sorted.orderText;
            const QList<int> expected = inPlace(everything);
            QVERIFY(expected.size() > 500);
            QCOMPARE(QList<int>(all.keys().cbegin(), all.keys().cbegin() + 50), expected.mid(0, 50));
            all.row(int(expected.size()) - 1);
            QCOMPARE(all.keys(), expected);
        }
    }
}

void TestListOpener::baseThatCannotCountChangesIsOrderedByTheDatabase()
{
    // A writable base without its counter: what memory keeps cannot be trusted, the database orders.
    changeOutside({QStringLiteral("alter trigger ARTICLES_CHANGED inactive")});
    TListRequest request = titleSearch(QStringLiteral("затвердження"));
    const std::unique_ptr<TDocumentList> list = opened(request);
    QVERIFY(list);
    QVERIFY(!list->query().foundInOrder);
    QCOMPARE(list->keys(), byTheList(TListComposer(*m_dm, m_context).compose(request)));
    changeOutside({QStringLiteral("alter trigger ARTICLES_CHANGED active")});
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

void TestListOpener::warmUpKeepsTheKeysOfTheBase()
{
    // Read in the background when a base opens, so the first search finds them kept; a stop
    // before the end leaves nothing half read behind.
    const QString main = m_dm->DataBase.location();
    TArticleKeys::forget(main);
    TTitleTexts::forget(main);
    std::atomic_bool ended {false};
    TSearchWarmUp warmUp(*m_dm);
    warmUp.start([&ended] { ended = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ended.load(), 30000);
    const std::shared_ptr<const TArticleKeys> kept = TArticleKeys::kept(main);
    QVERIFY(kept);
    Fb::Transaction reader(m_dm->DataBase, Fb::TransactionKind::Reader);
    QCOMPARE(kept->readAtCount(), TArticleKeys::changeCount(reader));
    const std::shared_ptr<const TTitleTexts> titles = TTitleTexts::kept(main);
    QVERIFY(titles);
    QCOMPARE(titles->readAtCount(), kept->readAtCount());
    reader.commit();
    QVERIFY(kept->listable(opened(titleSearch(QStringLiteral("затвердження")))->keys().first()));
}

void TestListOpener::keptTitlesFindWhatTheFullPassFinds()
{
    // Case, Ukrainian letters, a text across words, numbers, and what no title holds; then the
    // same after titles and numbers were changed by another program, so that the kept texts must
    // be read again to stay right.
    const QStringList typed {QStringLiteral("затвердження"), QStringLiteral("ЗАТВЕРДЖЕННЯ"), QStringLiteral("ЇЗ"),
                             QStringLiteral("про затвердження"), QStringLiteral("ння"), QStringLiteral("1"),
                             QStringLiteral("-"), QStringLiteral("жнивоприбиральний"), QStringLiteral("Zz-Мітка/7"),
                             QStringLiteral("мітка редактора")};
    const QString main = m_dm->DataBase.location();
    const TListQuery everything = TListComposer(*m_dm, m_context).compose(titleSearch(QStringLiteral("x")));
    const auto compare = [&] {
        Fb::Transaction reader(m_dm->DataBase, Fb::TransactionKind::Reader);
        const std::shared_ptr<const TTitleTexts> texts = TTitleTexts::current(main, reader);
        QVERIFY(texts);
        QCOMPARE(texts->readAtCount(), TArticleKeys::changeCount(reader));
        for (const QString &text : typed) {
            const QVector<int> full = ListWords::holdingText(reader, everything, text);
            QCOMPARE(texts->holding(ListWords::foldedText(text)), full);
        }
        reader.commit();
    };
    compare();
    changeOutside({QStringLiteral("update ARTICLES set NAME_RU = 'ZZ-мітка/7 ' || ID where mod(ID, 13) = 5"),
                   QStringLiteral("update ARTICLES set NAME = null, NUMBER_VED = 'zz-МІТКА/70' where mod(ID, 17) = 2"),
                   QStringLiteral("update ARTICLES set NAME = NAME || ascii_char(1) || 'Їзд' where mod(ID, 19) = 4")});
    compare();
    // And a title search through the opener lists the changed documents as the database does.
    const TListRequest marked = titleSearch(QStringLiteral("zz-мітка/7"));
    const std::unique_ptr<TDocumentList> list = opened(marked);
    QVERIFY(list);
    QVERIFY(list->count() > 20);
    QCOMPARE(list->keys(), inPlace(TListComposer(*m_dm, m_context).compose(marked)));

    // Then the program's own editor changes a title and a number: the kept texts follow it too,
    // and the edited document is found by its new title and no longer by its old one.
    const qint32 edited = list->keys().first();
    TDocPropStore editor(*m_dm);
    std::optional<TDocProps> props = editor.read(edited);
    QVERIFY(props);
    props->Name = QStringLiteral("Мітка редактора");
    props->NameRu = QStringLiteral("Метка редактора");
    props->NumberVed = QStringLiteral("р-1");
    const TEditOutcome saved = editor.save(*props);
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    compare();
    const TListRequest byEditor = titleSearch(QStringLiteral("мітка редактора"));
    const std::unique_ptr<TDocumentList> found = opened(byEditor);
    QVERIFY(found);
    QCOMPARE(found->keys(), inPlace(TListComposer(*m_dm, m_context).compose(byEditor)));
    QVERIFY(found->keys().contains(edited));
    const std::unique_ptr<TDocumentList> before = opened(marked);
    QVERIFY(before);
    QVERIFY(!before->keys().contains(edited));
    QCOMPARE(before->keys(), inPlace(TListComposer(*m_dm, m_context).compose(marked)));
}

QTEST_GUILESS_MAIN(TestListOpener)
#include "tst_listopener.moc"
