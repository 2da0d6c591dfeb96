// The word search against a word index that the base builder made from known titles and texts:
// query words, the three modes, both blob forms, damaged postings and identifiers of any size.

#include <support/searchfixture.h>
#include <support/testfolder.h>

#include <core/cp1251.h>
#include <core/packedblob.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <search/postings.h>
#include <search/querytext.h>
#include <search/tindex.h>

#include <search/titleforms.h>
#include <search/wordforms.h>

#include <QtTest>

#include <limits>
#include <memory>

using namespace Search;

// Builds one small word index from seven known documents, then checks what the search reports for
// queries whose answers can be worked out from their titles and texts. The start-up step opens one
// connection, one reader transaction and one statement on that index, and the later tests share
// them; a helper wraps the statement in a fresh search object for each query. Other tests go below
// that level, to query normalizing, phrase checking and the raw postings, or above it, to searches
// that open their own connection. Tests that add rows delete them again, because the tests after
// them count on the index as it was built.
Q_DECLARE_METATYPE(Search::MatchMode)
Q_DECLARE_METATYPE(Search::IndexKind)
Q_DECLARE_METATYPE(Search::TSearchResult::Outcome)

namespace {

// Identifiers rise in the order the documents are listed. Expected results are compared element by
// element, so a list such as Education, Amendment, Reversed, Adults also demands ascending order
// from the search.
constexpr int Education = 100001;      // a law on education
constexpr int Amendment = 100002;      // amends the law: "закону україни"
constexpr int Reversed = 100003;       // "україна" and "закон" apart and in the other order
constexpr int FileBody = 100005;       // a file body: its text is not indexed
constexpr int Meat = 8000001;          // above the table of eight million the search once had
constexpr int Soil = 12500001;         // Ґ in the title, words inside tags and references in the text
constexpr int Adults = 1999999999;     // near the largest identifier a document can have

// Each entry holds the identifier, the Ukrainian title, the Russian title and the text; the extra
// 1 on the last field of FileBody marks its text as a file body. Changing a word here can alter
// the expected lists in several tests, since most queries are prefixes or inner parts of these
// words.
const QList<SearchFixture::Document> s_documents = {
    {Education, QStringLiteral("Закон України про освіту"), QStringLiteral("Закон Украины об образовании"),
     QStringLiteral("<html><head><style>p.osvita{margin:0}</style></head><body><p>Стаття 1. Освіта є основою розвитку.</p></body></html>")},
    {Amendment, QStringLiteral("Про внесення змін до Закону України \"Про освіту\""), QStringLiteral("О внесении изменений в Закон Украины"),
     QStringLiteral("<p>Зміни до закону набирають чинності.</p><!-- прихована примітка -->")},
    {Reversed, QStringLiteral("Україна і закон: освіта дорослих"), QStringLiteral("Украина и закон"),
     QStringLiteral("<p>Навчання впродовж життя</p>")},
    {FileBody, QStringLiteral("Форма звіту"), QStringLiteral("Форма отчета"), QStringLiteral("секретне слово"), 1},
    {Meat, QStringLiteral("Постанова про м'ясо та молоко"), QStringLiteral("Постановление о мясе и молоке"),
     QStringLiteral("<p>Ціни на м&rsquo;ясо і молоко.</p>")},
    {Soil, QStringLiteral("Наказ про ҐРУНТИ і землю"), QStringLiteral("Приказ о почвах"),
     QStringLiteral("<p>Ґрунти<b>родючі</b>&nbsp;землі</p>")},
    {Adults, QStringLiteral("Лист про освіту дорослих"), QStringLiteral("Письмо об образовании взрослых"),
     QStringLiteral("<p>Навчання дорослих і м’ясо.</p>")},
};

// Gives a braced list a type, which the stream operator of a data row needs; an empty list stands
// for a search that succeeds and finds no document.
QVector<int> ids(std::initializer_list<int> list)
{
    return QVector<int>(list);
}

} // namespace

// Qt Test calls initTestCase before the other slots and runs the rest in the order declared here,
// calling each _data slot ahead of its namesake to fill the rows.
class TestWordSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void normalizeQuery_data();
    void normalizeQuery();
    void operatorsOfTheModes();
    void indexFormsMeetTheQuery_data();
    void indexFormsMeetTheQuery();
    void phraseAtTheLargestPositions();
    void search_data();
    void search();
    void nothingToLookUp_data();
    void nothingToLookUp();
    void storedFormats();
    void bothBlobFormsAreRead();
    void damagedPostingsFailTheSearch_data();
    void damagedPostingsFailTheSearch();
    void ownConnectionAndCancel();
    void titleAndTextWordsTogether();
    void titleFormsFollowTheIndex();

private:
    // Language 4 selects the Ukrainian titles and 5 the Russian ones, as the rows for
    // "образовании" show: it is found under 5 and not under 4.
    TSearchResult run(IndexKind kind, const QString &text, MatchMode mode, int language = 4);
    QByteArray storedDocs(const QString &table, const QString &form);

    // Declaration order matters: members are destroyed from last to first, so the statement goes
    // before its transaction, the transaction before its connection, and the connection before the
    // folder that holds the index file.
    TestFolder m_folder;
    std::unique_ptr<Fb::Attachment> m_index;
    std::unique_ptr<Fb::Transaction> m_reader;
    std::unique_ptr<Fb::Statement> m_query;
};

// A failed comparison or an exception here stops the whole run, as no later test has an index to
// work on.
void TestWordSearch::initTestCase()
{
    const WordIndexReport report = SearchFixture::build(m_folder.baseFiles(), s_documents);
    // Titles are counted per document, not per language: seven documents with two titles each give
    // 7. Texts give 6, because the file body is left out.
    QCOMPARE(report.titles, qint64(s_documents.size()));
    QCOMPARE(report.texts, qint64(s_documents.size() - 1));
    m_index = std::make_unique<Fb::Attachment>(m_folder.baseFiles().indexFile());
    m_index->connect();
    // This transaction stays open through the run, yet later tests commit rows through separate
    // writers and expect searches on it to find them. It must therefore see what others commit
    // after it began.
    m_reader = std::make_unique<Fb::Transaction>(*m_index, Fb::TransactionKind::Reader);
    m_query = std::make_unique<Fb::Statement>(*m_reader);
}

// A new TIndex for each call keeps one query's state out of the next; what the calls share is the
// statement, which each search uses afresh.
TSearchResult TestWordSearch::run(IndexKind kind, const QString &text, MatchMode mode, int language)
{
    TIndex index(kind, *m_query);
    return index.SearchWords(text, mode, language);
}

// Returns the blob as stored, possibly packed, so callers unpack it before comparing. A form
// without a row gives an empty array, which then fails the comparison with the expected bytes.
QByteArray TestWordSearch::storedDocs(const QString &table, const QString &form)
{
    // The table name comes from the test's own list of tables.
    Fb::Statement read(*m_reader, QStringLiteral("select DOCS from %1 where NAME = ?NAME").arg(table));
    read.bind(QStringLiteral("NAME"), form);
    return read.executeFirst() ? read.bytes(0) : QByteArray();
}

void TestWordSearch::normalizeQuery_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("lower case") << QStringLiteral("Закон УКРАЇНИ") << QStringLiteral("закон україни");
    QTest::newRow("Ukrainian capitals") << QStringLiteral("ҐРУНТ Їжа Євро Ірпінь Ёлка") << QStringLiteral("ґрунт їжа євро ірпінь ёлка");
    // All three one-letter words go, and the spaces beside them too, so no blank is left at either
    // end of "закон".
    QTest::newRow("one-letter words go with their separator") << QStringLiteral("а закон у б") << QStringLiteral("закон");
    QTest::newRow("a word followed by ! or ? is dropped") << QStringLiteral("закон! освіта? наука") << QStringLiteral("наука");
    QTest::newRow("brackets drop the word they touch") << QStringLiteral("(закон) освіта") << QStringLiteral("освіта");
    // Both the typewriter and the typeset apostrophe become a double quote, the sign the index
    // keeps inside a word. The next two rows show the other side: a double quote at the edge of a
    // word is dropped, one between letters stays.
    QTest::newRow("apostrophes as double quotes") << QStringLiteral("м'ясо м’ясо пір'я") << QStringLiteral("м\"ясо м\"ясо пір\"я");
    QTest::newRow("double quotes around words") << QStringLiteral("\"Про освіту\"") << QStringLiteral("про освіту");
    QTest::newRow("double quote inside a word") << QStringLiteral("м\"ясо") << QStringLiteral("м\"ясо");
    // Dots and dashes survive between other characters and are cut from the end of a word:
    // "В.1.1-7." loses its last dot and "2001-" its dash.
    QTest::newRow("numbers keep their dots and dashes") << QStringLiteral("ДБН В.1.1-7. 2001-") << QStringLiteral("дбн в.1.1-7 2001");
    QTest::newRow("separators kept") << QStringLiteral("закон,освіта+наука=право") << QStringLiteral("закон,освіта+наука=право");
    // Spaces around an operator vanish, so the operator sits directly between its two words, just
    // as if it had been typed without spaces.
    QTest::newRow("an operator typed apart from the words") << QStringLiteral("освіта = закон , наука")
                                                            << QStringLiteral("освіта=закон,наука");
    QTest::newRow("tabs and newlines are spaces") << QStringLiteral("закон\tосвіта\nнаука") << QStringLiteral("закон освіта наука");
    // The lone comma goes as well: with no word on either side there is nothing for an operator to
    // join.
    QTest::newRow("punctuation only") << QStringLiteral("!!! ?? ... -- ,") << QString();
    QTest::newRow("digits one character long") << QStringLiteral("1 2 12") << QStringLiteral("12");
}

void TestWordSearch::normalizeQuery()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizeQuery(typed), normalized);
}

// The query normalizes to "освіта=закон,наука". The first word is loaded in both modes; the signs
// after it decide the operators in the any-word mode and count for nothing in the all-words mode.
void TestWordSearch::operatorsOfTheModes()
{
    const QString query = NormalizeQuery(QStringLiteral("освіта = закон, наука"));
    using W = QueryWord;
    // Here "=" turns "закон" into an exclusion and the comma turns "наука" into an alternative.
    // The parentheses around the list keep its commas from being taken as separators of macro
    // arguments.
    QCOMPARE(SplitQuery(query, MatchMode::AnyWord),
             (QList<W> {{QStringLiteral("освіта"), WordOperator::Load}, {QStringLiteral("закон"), WordOperator::Not},
                        {QStringLiteral("наука"), WordOperator::Or}}));
    QCOMPARE(SplitQuery(query, MatchMode::AllWords),
             (QList<W> {{QStringLiteral("освіта"), WordOperator::Load}, {QStringLiteral("закон"), WordOperator::And},
                        {QStringLiteral("наука"), WordOperator::And}}));
}

void TestWordSearch::indexFormsMeetTheQuery_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("forms");

    // 120 characters is more than the 100 of the longest form below, so a run of dots or dashes
    // counted as part of a word would push that word over the limit and lose it.
    const QString dots(120, QLatin1Char('.'));
    const QString dashes(120, QLatin1Char('-'));
    QTest::newRow("plain words") << QStringLiteral("Закон України 12") << QStringList {QStringLiteral("закон"), QStringLiteral("україни"), QStringLiteral("12")};
    // The "3" after the dots is missing from the forms because it is one character long; "12" in
    // the row above is kept.
    QTest::newRow("leader dots after a word") << QStringLiteral("Вступ") + dots + QStringLiteral(" 3")
                                              << QStringList {QStringLiteral("вступ")};
    QTest::newRow("dashes before a word") << dashes + QStringLiteral("Розділ") << QStringList {QStringLiteral("розділ")};
    // The dots stand between letters, so they belong to the word and cannot be trimmed. That makes
    // 122 characters, too long for a form, and nothing is indexed.
    QTest::newRow("dots inside a long form") << QStringLiteral("а") + dots + QStringLiteral("б") << QStringList();
    // The 100 letters fit exactly once the trailing dots are gone, so trimming has to come before
    // the length is checked.
    QTest::newRow("a form of the longest length") << QString(100, QChar(u'ж')) + dots << QStringList {QString(100, QChar(u'ж'))};
}

// A word of a title typed in a query is looked up as the form the index keeps of it.
void TestWordSearch::indexFormsMeetTheQuery()
{
    QFETCH(QString, title);
    QFETCH(QStringList, forms);
    QStringList indexed;
    // The index side works on Windows-1251 bytes, one per character, so the title is encoded first
    // and each form decoded again for the comparison.
    for (const QByteArray &form : WordForms::formsOf(Cp1251::fromUnicode(title))) {
        indexed << Cp1251::toUnicode(form);
    }
    QCOMPARE(indexed, forms);
    QStringList typed;
    // Splitting on spaces is enough because these titles contain no comma, plus or equals sign,
    // the separators that normalizing would keep between words.
    for (const QString &word : NormalizeQuery(title).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The index holds no form above this length, so an overlong typed word is left out here
        // too; otherwise the row with dots between two letters could not match its empty list.
        if (word.size() <= WordForms::MaxFormLength) {
            typed << word;
        }
    }
    QCOMPARE(typed, forms);
}

// Positions come from the index's bytes: the largest one has no next position.
void TestWordSearch::phraseAtTheLargestPositions()
{
    constexpr int largest = std::numeric_limits<int>::max();
    std::vector<TWordPostings> words(2);
    // Document 5 has the first word at the largest int. Adding one to that would overflow, and a
    // wrapped result would be the smallest int, which the second word holds as bait. Neither that
    // nor position 1 follows the largest position, so the phrase check must remove document 5 from
    // the candidates.
    words[0].positions = {{5, largest}};
    words[1].positions = {{5, std::numeric_limits<int>::min()}, {5, 1}};
    TDocSet candidates;
    candidates.insert(5);
    TIndex::CheckPhrase(candidates, words);
    QVERIFY(candidates.isEmpty());
}

void TestWordSearch::search_data()
{
    QTest::addColumn<IndexKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MatchMode>("mode");
    QTest::addColumn<int>("language");
    QTest::addColumn<QVector<int>>("found");

    const auto title = IndexKind::Title;
    const auto text = IndexKind::Text;
    const auto all = MatchMode::AllWords;
    const auto any = MatchMode::AnyWord;
    const auto phrase = MatchMode::Phrase;

    // Every form beginning with the word; in titles also every form containing it.
    QTest::newRow("title prefix") << title << QStringLiteral("освіт") << all << 4 << ids({Education, Amendment, Reversed, Adults});
    // "світу" begins no title word but lies inside "освіту", which three titles have. Reversed has
    // "освіта" and stays out.
    QTest::newRow("title containing") << title << QStringLiteral("світу") << all << 4 << ids({Education, Amendment, Adults});
    QTest::newRow("text prefix only") << text << QStringLiteral("світа") << all << 4 << ids({});
    // Amendment matches through "закону", which begins with "закон". Reversed has "україна", which
    // does not begin with "україни".
    QTest::newRow("two words, all") << title << QStringLiteral("закон україни") << all << 4 << ids({Education, Amendment});
    QTest::newRow("the other title language") << title << QStringLiteral("образовании") << all << 5 << ids({Education, Adults});
    QTest::newRow("Russian words are not in Ukrainian titles") << title << QStringLiteral("образовании") << all << 4 << ids({});

    QTest::newRow("phrase: adjacent, in order") << title << QStringLiteral("закон україни") << phrase << 4 << ids({Education, Amendment});
    // In Education "україни" is word 2 and "освіту" word 4, with "про" between them, so both words
    // occur but are not neighbours.
    QTest::newRow("phrase: words apart") << title << QStringLiteral("україни освіту") << phrase << 4 << ids({});
    QTest::newRow("phrase: words reversed") << title << QStringLiteral("україни закон") << phrase << 4 << ids({});
    QTest::newRow("phrase: one word checks no positions") << title << QStringLiteral("дорослих") << phrase << 4 << ids({Reversed, Adults});
    QTest::newRow("phrase: three words") << title << QStringLiteral("україни про освіту") << phrase << 4 << ids({Education, Amendment});
    QTest::newRow("phrase: a short common word first") << title << QStringLiteral("про освіту") << phrase << 4 << ids({Education, Amendment, Adults});
    QTest::newRow("phrase: a short word last, not next") << title << QStringLiteral("освіту про") << phrase << 4 << ids({});
    // Normalizing drops "і" from the query, leaving "україна закон". Reversed still has to match,
    // so these two words must count as neighbours although its title has "і" between them.
    QTest::newRow("phrase: a one-letter word between") << title << QStringLiteral("україна і закон") << phrase << 4 << ids({Reversed});
    // The text has these words apart and in the other order. Text postings hold identifiers
    // without positions, so a phrase cannot be checked there and asks just for all the words.
    QTest::newRow("phrase in texts is all words") << text << QStringLiteral("закону зміни") << phrase << 4 << ids({Amendment});

    QTest::newRow("any: or") << title << QStringLiteral("ґрунти молоко") << any << 4 << ids({Meat, Soil});
    // "освіт" loads Education, Amendment, Reversed and Adults; "=закон" then removes the first
    // three, whose titles have a word beginning with "закон".
    QTest::newRow("any: = is not") << title << QStringLiteral("освіт =закон") << any << 4 << ids({Adults});
    QTest::newRow("any: = typed apart") << title << QStringLiteral("освіт = закон") << any << 4 << ids({Adults});
    QTest::newRow("any: an unknown word adds nothing") << title << QStringLiteral("шоколад молоко") << any << 4 << ids({Meat});

    // An unknown word must empty the result wherever it stands: first, where there is nothing to
    // load, or last, where a filled set has to be cut down to nothing.
    QTest::newRow("all: unknown first word") << title << QStringLiteral("шоколад освіту") << all << 4 << ids({});
    QTest::newRow("all: unknown last word") << title << QStringLiteral("освіту шоколад") << all << 4 << ids({});
    QTest::newRow("phrase: unknown last word") << title << QStringLiteral("про шоколад") << phrase << 4 << ids({});
    QTest::newRow("one-letter words are not looked up") << title << QStringLiteral("а я освіту") << all << 4 << ids({Education, Amendment, Adults});
    // Adults has no "закон" in its title, so its presence shows that "закон!" was dropped and not
    // required.
    QTest::newRow("a word with ! is dropped") << title << QStringLiteral("освіту закон!") << all << 4 << ids({Education, Amendment, Adults});

    QTest::newRow("title apostrophe") << title << QStringLiteral("м'ясо") << all << 4 << ids({Meat});
    // One text spells the apostrophe as a character reference and the other as the typeset
    // character; both have to end as the same form as the typed word.
    QTest::newRow("text typeset apostrophe and reference") << text << QStringLiteral("м’ясо") << all << 4 << ids({Meat, Adults});
    QTest::newRow("Ґ in a title typed small") << title << QStringLiteral("ґрунти") << all << 4 << ids({Soil});
    // No space separates "Ґрунти" from "родючі" in the text, just a tag. Joined together they
    // would be one form, and "родючі" would not be found as its beginning.
    QTest::newRow("text words beside tags and &nbsp;") << text << QStringLiteral("ґрунти родючі землі") << all << 4 << ids({Soil});
    QTest::newRow("style and comments are not text") << text << QStringLiteral("osvita прихована") << any << 4 << ids({});
    QTest::newRow("file bodies are not indexed") << text << QStringLiteral("секретне") << all << 4 << ids({});
    QTest::newRow("identifiers above eight million") << text << QStringLiteral("молоко навчання") << any << 4 << ids({Reversed, Meat, Adults});
}

// A search that matches nothing still reports Found with an empty list; the outcome tells that it
// ran, the list what it found.
void TestWordSearch::search()
{
    QFETCH(IndexKind, kind);
    QFETCH(QString, text);
    QFETCH(MatchMode, mode);
    QFETCH(int, language);
    QFETCH(QVector<int>, found);
    const TSearchResult result = run(kind, text, mode, language);
    QCOMPARE(result.outcome, TSearchResult::Outcome::Found);
    QCOMPARE(result.ids, found);
}

void TestWordSearch::nothingToLookUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("punctuation") << QStringLiteral("?! ... , =");
    QTest::newRow("one-letter words") << QStringLiteral("а і я");
    QTest::newRow("every word touched by punctuation") << QStringLiteral("закон! освіта?");
}

// The query is empty after normalizing. The caller can tell this from a search without matches by
// the outcome, since the list is empty in both cases.
void TestWordSearch::nothingToLookUp()
{
    QFETCH(QString, text);
    const TSearchResult result = run(IndexKind::Title, text, MatchMode::AnyWord);
    QCOMPARE(result.outcome, TSearchResult::Outcome::NothingToLook);
    QVERIFY(result.ids.isEmpty());
}

void TestWordSearch::storedFormats()
{
    // Titles: -1, the document, the count and the positions among the title's words.
    QByteArray title;
    // Positions count from 1 and cover every title word of two letters or more: "україни" is
    // second in "Закон України про освіту" and sixth in "Про внесення змін до Закону України".
    Postings::appendTitleRecord(title, Education, {2});
    Postings::appendTitleRecord(title, Amendment, {6});
    QCOMPARE(PackedBlob::unpack(storedDocs(QStringLiteral("TITLE_INDEX"), QStringLiteral("україни"))).value_or(QByteArray()), title);
    // Texts: the documents, ascending, each once however often the word occurs.
    QByteArray texts;
    for (int id : {Meat, Adults}) {
        Postings::appendInt(texts, id);
    }
    QCOMPARE(PackedBlob::unpack(storedDocs(QStringLiteral("DOC_INDEX"), QStringLiteral("м\"ясо"))).value_or(QByteArray()), texts);
}

// First makes sure the built index has blobs of both kinds, as otherwise the searches below could
// pass with one of the two reading paths unused.
void TestWordSearch::bothBlobFormsAreRead()
{
    Fb::Statement read(*m_reader, QStringLiteral("select DOCS from DOC_INDEX"));
    read.execute();
    int packed = 0;
    int raw = 0;
    while (read.next()) {
        (PackedBlob::isPacked(read.bytes(0)) ? packed : raw) += 1;
    }
    QVERIFY(packed > 0);
    QVERIFY(raw > 0);
    // Every word of every text is found through its own row, whichever form the row has.
    for (const QString &word : {QStringLiteral("стаття"), QStringLiteral("основою"), QStringLiteral("набирають"),
                                QStringLiteral("впродовж"), QStringLiteral("ціни")}) {
        // Each of these words begins a word in exactly one text, so any other count means that a
        // row was misread or lost.
        QCOMPARE(run(IndexKind::Text, word, MatchMode::AllWords).ids.size(), 1);
    }
}

void TestWordSearch::damagedPostingsFailTheSearch_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<IndexKind>("kind");
    QTest::addColumn<QByteArray>("docs");

    // The first record is sound and the second is not, so the reader has already collected a
    // document when it meets the damage and must still give up the whole result.
    QByteArray countTooLarge;
    Postings::appendTitleRecord(countTooLarge, Education, {1});
    for (int v : {-1, Meat, 1000, 1}) { // a record that claims 1000 positions and has one
        Postings::appendInt(countTooLarge, v);
    }
    QTest::newRow("title count past the end") << QStringLiteral("TITLE_INDEX") << IndexKind::Title << countTooLarge;
    QByteArray negative;
    for (int v : {-1, Meat, -5}) {
        Postings::appendInt(negative, v);
    }
    QTest::newRow("title negative count") << QStringLiteral("TITLE_INDEX") << IndexKind::Title << negative;
    // The length is given because the bytes contain zeros, at which a plain string would end. Six
    // bytes hold one whole identifier and half of the next.
    QTest::newRow("text torn identifier") << QStringLiteral("DOC_INDEX") << IndexKind::Text << QByteArray("\x01\x00\x00\x00\x02\x00", 6);
    QTest::newRow("packed stream cut") << QStringLiteral("DOC_INDEX") << IndexKind::Text
                                       << PackedBlob::pack(QByteArray(4000, '\x07')).left(20);
}

void TestWordSearch::damagedPostingsFailTheSearch()
{
    QFETCH(QString, table);
    QFETCH(IndexKind, kind);
    QFETCH(QByteArray, docs);
    const QString form = QStringLiteral("пошкоджене");
    {
        Fb::Transaction writer(*m_index, Fb::TransactionKind::Writer);
        Fb::Statement insert(writer, QStringLiteral("insert into %1 (NAME, DOCS) values (?NAME, ?DOCS)").arg(table));
        insert.bind(QStringLiteral("NAME"), form);
        insert.bind(QStringLiteral("DOCS"), docs);
        insert.execute();
        writer.commit();
    }
    // "освіт" alone would find documents in titles and in texts. In the any-word mode the damaged
    // word must still fail the search, not be passed over as a word that adds nothing.
    const TSearchResult result = run(kind, QStringLiteral("пошкоджене освіт"), MatchMode::AnyWord);
    {
        // The row is deleted before the checks, because a failed check returns from the function
        // at once and would leave the damaged row for the tests that follow.
        Fb::Transaction writer(*m_index, Fb::TransactionKind::Writer);
        Fb::Statement remove(writer, QStringLiteral("delete from %1 where NAME = ?NAME").arg(table));
        remove.bind(QStringLiteral("NAME"), form);
        remove.execute();
        writer.commit();
    }
    QCOMPARE(result.outcome, TSearchResult::Outcome::Damaged);
    QVERIFY(result.ids.isEmpty());
    QVERIFY2(result.error.contains(form), qPrintable(result.error));
}

void TestWordSearch::ownConnectionAndCancel()
{
    TWordSearch search;
    search.titleWords = QStringLiteral("освіт");
    const TSearchResult found = FindDocuments(m_folder.baseFiles().indexFile(), Fb::ConnectParams(), search);
    QCOMPARE(found.outcome, TSearchResult::Outcome::Found);
    QCOMPARE(found.ids, ids({Education, Amendment, Reversed, Adults}));

    // The flag is set before the call, so the outcome does not depend on how fast the search runs.
    std::atomic_bool cancel {true};
    const TSearchResult cancelled = FindDocuments(m_folder.baseFiles().indexFile(), Fb::ConnectParams(), search, &cancel);
    QCOMPARE(cancelled.outcome, TSearchResult::Outcome::Cancelled);

    const TSearchResult missing = FindDocuments(m_folder.file(QStringLiteral("none.dat")), Fb::ConnectParams(), search);
    QCOMPARE(missing.outcome, TSearchResult::Outcome::Failed);
    QVERIFY(!missing.error.isEmpty());
}

// Titles give Education, Amendment, Reversed and Adults, texts give Reversed and Adults; a
// document has to be in both sets.
void TestWordSearch::titleAndTextWordsTogether()
{
    TWordSearch search;
    search.titleWords = QStringLiteral("освіт");
    search.textWords = QStringLiteral("навчання");
    QCOMPARE(FindDocuments(*m_query, search).ids, ids({Reversed, Adults}));
    // Title words that leave nothing to look up do not empty what the text words found.
    search.titleWords = QStringLiteral("!!");
    QCOMPARE(FindDocuments(*m_query, search).ids, ids({Reversed, Adults}));
}

void TestWordSearch::titleFormsFollowTheIndex()
{
    // The forms holding a title word inside are kept once read: a form the index gains or loses
    // afterwards must count all the same.
    const auto change = [this](const QString &sql) {
        QTest::qSleep(30); // the file's time must differ from the one the forms were read at
        Fb::Transaction writer(*m_index, Fb::TransactionKind::Writer);
        Fb::Statement statement(writer, sql);
        statement.bind(QStringLiteral("NAME"), QStringLiteral("теплопостачання"));
        // The insert and the delete share this helper. The delete has no DOCS parameter, so the
        // postings are bound just when the statement names it.
        if (statement.parameterNames().contains(QStringLiteral("DOCS"))) {
            QByteArray docs;
            Postings::appendTitleRecord(docs, Meat, {3});
            statement.bind(QStringLiteral("DOCS"), docs);
        }
        statement.execute();
        writer.commit();
    };
    // Besides checking that the word is unknown, this search reads the list of title forms before
    // the insert, so a stale list would show up below.
    QVERIFY(run(IndexKind::Title, QStringLiteral("постачання"), MatchMode::AllWords).ids.isEmpty());
    // While the index stays the same the list is read once, whatever the engine writes to the
    // file when another search attaches to it.
    const std::shared_ptr<const TitleForms> kept = TitleForms::of(*m_reader, "TITLE_INDEX");
    for (int i = 0; i < 2; ++i) {
        Fb::Attachment other(m_folder.baseFiles().indexFile());
        other.connect();
        Fb::Transaction reader(other, Fb::TransactionKind::Reader);
        QTest::qSleep(30);
        // Comparing addresses shows that the list was not read again. The pointer held in "kept"
        // keeps the first list alive, so a new one could not take the same address.
        QCOMPARE(TitleForms::of(reader, "TITLE_INDEX").get(), kept.get());
    }
    change(QStringLiteral("insert into TITLE_INDEX (NAME, DOCS) values (?NAME, ?DOCS)"));
    // "постачання" stands inside "теплопостачання" and not at its start, so the row is reachable
    // only through the refreshed list of forms.
    QCOMPARE(run(IndexKind::Title, QStringLiteral("постачання"), MatchMode::AllWords).ids, ids({Meat}));
    change(QStringLiteral("delete from TITLE_INDEX where NAME = ?NAME"));
    QVERIFY(run(IndexKind::Title, QStringLiteral("постачання"), MatchMode::AllWords).ids.isEmpty());
}

// Runs the tests under a core application, without a display. The include after it brings in the
// meta-object code, needed because the class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
