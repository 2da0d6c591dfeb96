// The document properties editor's data over generated bases: a full edit round trip, the
// relation rules, bodies and their pictures, and failed saves that change nothing.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <admin/docpropstore.h>
#include <core/cp1251.h>
#include <core/packedblob.h>
#include <core/tempfolder.h>
#include <data/adminright.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/service.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <fb/twophase.h>
#include <search/tindex.h>
#include <update/blockapplier.h>
#include <viewer/doccard.h>
#include <viewer/documentstore.h>

#include <QtTest>

namespace {

// Reads the generator behind the lists' snapshots. A step of 0 returns its value without moving
// it, so the check does not itself count as a change.
qint64 changes(TDM &dm)
{
    Fb::Transaction reader(dm.DataBase, Fb::TransactionKind::Reader);
    Fb::Statement q(reader, QStringLiteral("select GEN_ID(ARTICLES_CHANGES, 0) from RDB$DATABASE"));
    return q.executeFirst() ? q.value(0).toLongLong() : -1;
}

// Language 0 searches the index of the titles in Name; the titles in NameRu are searched with 1.
// The search gets the index file and the connection parameters, not one of the transactions held
// by dm.
QVector<int> titleSearch(TDM &dm, const QString &words)
{
    Search::TWordSearch search;
    search.titleWords = words;
    search.language = 0;
    const Search::TSearchResult result = Search::FindDocuments(dm.indexFile(), dm.connectParams(), search);
    return result.ids;
}

// The counterpart of titleSearch() for words in the bodies of documents. The language is left at
// its default.
QVector<int> textSearch(TDM &dm, const QString &words)
{
    Search::TWordSearch search;
    search.textWords = words;
    const Search::TSearchResult result = Search::FindDocuments(dm.indexFile(), dm.connectParams(), search);
    return result.ids;
}

// Runs a query for one number, with the document or row bound as ?ID, which the SQL must therefore
// contain. Each call opens a new reader, so it sees what was committed before it. No row gives -1,
// a value no count can have.
int scalar(TDM &dm, const QString &sql, qint32 id)
{
    Fb::Transaction reader(dm.DataBase, Fb::TransactionKind::Reader);
    Fb::Statement q(reader, sql);
    q.bind(QStringLiteral("ID"), id);
    return q.executeFirst() ? q.integer(0, -1) : -1;
}

// The same for the texts database, where the pictures are counted as well. The SQL takes no
// parameter.
int texts(TDM &dm, const QString &sql)
{
    Fb::Transaction reader(dm.DatabaseHTML, Fb::TransactionKind::Reader);
    Fb::Statement q(reader, sql);
    return q.executeFirst() ? q.integer(0, -1) : -1;
}

// Creates the missing folders first. The file is closed on return, so the store reads it whole. A
// failed QVERIFY here leaves this helper only: the test is marked as failed but goes on to its
// next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// The slots run in the order they are declared and share one base, so each works on its own
// entries of m_docs: 0 for the full edit, 1 for the nulls, 2 to 4 for the relations, 5 for the
// refused save and 6 for the interrupted one. Entry 4 serves again for the two body tests, which
// depend on each other's order. The read-only test builds a base of its own.
class TestDocProps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fullEditRoundTrips();
    void nullsStayNull();
    void relationRules();
    void htmlPicturesStoredOnceAndReferencesConfined();
    // After the HTML body above: the same document's body becomes a file.
    void bodyReplacedByPdfOpensAsAFile();
    void failedSaveOnAReadOnlyBaseChangesNothing();
    void saveRefusedByTheWordIndexChangesNothing();
    void failureAfterTheDecisionIsCommittedForward();

private:
    // Declared before m_dm, so it is destroyed after it: the databases are closed before their
    // folder goes.
    TestFolder m_folder;
    std::unique_ptr<TDM> m_dm;
    // The documents the tests may change, in order of ID. Their positions are shared out among the
    // tests.
    QList<qint32> m_docs;
};

void TestDocProps::initTestCase()
{
    TempFolder::setBaseForTests(m_folder.path());
    m_dm = buildAndOpenDemoBase(m_folder.path(), 60);
    m_dm->RunMigrations();
    // Takes documents that are their own text (ID = DOC_ID), have a body of kind 0 and stand in no
    // replacement on either side. The relation test can then expect exact row counts, and the body
    // tests a known kind to start from.
    Fb::Statement q(m_dm->T_KVIR, QStringLiteral("select first 7 ID from ARTICLES where ID = DOC_ID and ID > 4999999 and BODYTYPE = 0 "
                                                 "and not exists (select 1 from DOC_REPLACING R where R.DOC_ID = ARTICLES.ID or R.REPL_ID = ARTICLES.ID) "
                                                 "order by ID"));
    q.execute();
    while (q.next()) {
        m_docs << q.integer(0);
    }
    q.close();
    m_dm->T_KVIR.commit();
    // The tests index up to m_docs.at(6). A shorter list fails here, and Qt Test then skips the
    // tests instead of letting them run past the end.
    QCOMPARE(m_docs.size(), 7);
}

// Changes nearly every field of one document, saves it, and reads it back through the same store.
// Then it follows the change to the places that show it: the change counter, the card and the
// title index in both languages.
void TestDocProps::fullEditRoundTrips()
{
    TDocPropStore store(*m_dm);
    const qint32 id = m_docs.at(0);
    std::optional<TDocProps> props = store.read(id);
    QVERIFY(props);
    // Taken before the save, since the check further down is that the counter has grown, not by
    // how much.
    const qint64 before = changes(*m_dm);
    TDocProps edited = *props;
    // The words are unusual ones, so that a search hit can be put down to this edit. The letters і
    // and ґ also have to survive the code page and the index.
    edited.Name = QStringLiteral("Наказ про квітникарство і ґрунтознавство");
    edited.NameRu = QStringLiteral("Приказ о цветоводстве");
    edited.NumberVed = QStringLiteral("77/1-К");
    edited.NumberMu = QStringLiteral("М-5");
    edited.DateVed = QDate(2020, 2, 3);
    edited.DateMu = QDate(2020, 2, 10);
    edited.DateActual = QDate(2024, 1, 1);
    edited.DateInput = QDate(2020, 3, 1);
    edited.Status = 2;
    edited.Actual = false;
    edited.Special = true;
    edited.FondNum = QStringLiteral("Ф-12");
    edited.FondExists = true;
    edited.SortIndex = 7;
    // The apostrophe would end a string literal if the text were pasted into the SQL, and the
    // angle quotes test the code page.
    edited.DocInfo = QStringLiteral("Примітка адміністратора з апострофом ' і «лапками»");
    const TEditOutcome outcome = store.save(edited);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));

    std::optional<TDocProps> again = store.read(id);
    QVERIFY(again);
    // Compares the whole structure, so a field that was not edited must come back unchanged too.
    QCOMPARE(*again, edited);
    // The lists' snapshots see the change, the card shows it and a title search finds the new words.
    QVERIFY(changes(*m_dm) > before);
    const QString card = DocCard::BuildCard(*m_dm, id, DataLanguage::Ukrainian);
    QVERIFY(card.contains(QStringLiteral("квітникарство")));
    QVERIFY(card.contains(QStringLiteral("Примітка адміністратора")));
    QVERIFY(titleSearch(*m_dm, QStringLiteral("квітникарство")).contains(id));
    QVERIFY(titleSearch(*m_dm, QStringLiteral("ґрунтознавство")).contains(id));
    // The last word of the old title stands for the words that should have left the index.
    const QString oldWord = props->Name->section(QLatin1Char(' '), -1).toLower();
    // The absence can be expected only of a word that the new title does not contain. Words of up
    // to three letters are passed over as well.
    if (oldWord.size() > 3 && !edited.Name->toLower().contains(oldWord)) {
        QVERIFY(!titleSearch(*m_dm, oldWord).contains(id));
    }
    // The Russian title is looked up with language 1, which titleSearch() does not offer.
    Search::TWordSearch russian;
    russian.titleWords = QStringLiteral("цветоводстве");
    russian.language = 1;
    QVERIFY(Search::FindDocuments(m_dm->indexFile(), m_dm->connectParams(), russian).ids.contains(id));
}

// Saves a document exactly as it was read, with seven columns null, and checks that none of them
// turns into a zero, a false or an empty string on the way.
void TestDocProps::nullsStayNull()
{
    TDocPropStore store(*m_dm);
    const qint32 id = m_docs.at(1);
    {
        // The inner block ends the writer before the store reads the row.
        Fb::Transaction writer(m_dm->DataBase, Fb::TransactionKind::Writer);
        Fb::Statement clear(writer, QStringLiteral("update ARTICLES set NUMBER_MU = null, DATE_MU = null, STATUS = null, SORTINDEX = null, "
                                                   "ACTUAL = null, FOND_NUM = null, FOND_EXISTS = null where ID = ?ID"));
        clear.bind(QStringLiteral("ID"), id);
        clear.execute();
        writer.commit();
    }
    std::optional<TDocProps> props = store.read(id);
    QVERIFY(props);
    // A null shows as an empty optional, or as an invalid date for the date fields. Were it read
    // as 0 or false, the save below would write that value into the base.
    QVERIFY(!props->NumberMu && !props->DateMu.isValid() && !props->Status && !props->SortIndex && !props->Actual && !props->FondExists);
    QVERIFY(store.save(*props).ok());
    // The count is 1 only if all seven columns are still null. A single one filled in makes it 0.
    QCOMPARE(scalar(*m_dm, QStringLiteral("select count(*) from ARTICLES where ID = ?ID and NUMBER_MU is null and DATE_MU is null and "
                                          "STATUS is null and SORTINDEX is null and ACTUAL is null and FOND_NUM is null and FOND_EXISTS is null"),
                    id),
             1);
    // No note given: no ARTICLESINFO row is made for one.
    QCOMPARE(scalar(*m_dm, QStringLiteral("select count(*) from ARTICLESINFO where ID = ?ID and DOC_INFO is not null"), id),
             props->DocInfo ? 1 : 0);
}

// Follows three documents through one story: d replaces a, b replaces a as well, and then both
// links are removed one after the other. Each step checks the rows and the status they bring.
// Free-text rows and companion tables come after that.
void TestDocProps::relationRules()
{
    TDocPropStore store(*m_dm);
    const qint32 d = m_docs.at(2);
    const qint32 a = m_docs.at(3);
    const qint32 b = m_docs.at(4);
    const QString statusOf = QStringLiteral("select STATUS from ARTICLES where ID = ?ID");
    // Puts all three at status 1, so that each later change of status can be traced to a link.
    for (const qint32 id : {d, a, b}) {
        Fb::Statement set(m_dm->T_MAIN_W, QStringLiteral("update ARTICLES set STATUS = 1 where ID = ?ID"));
        set.bind(QStringLiteral("ID"), id);
        set.execute();
    }
    // Committed before the store is used, because the store's edits and the readers in scalar()
    // run in other transactions.
    m_dm->T_MAIN_W.commit();

    // A document dropped on itself changes nothing, its status included.
    QCOMPARE(store.link(RelationPage::Replaces, d, d).kind, TEditOutcome::Kind::Unchanged);
    QCOMPARE(scalar(*m_dm, statusOf, d), 1);
    // d replaces a: one row however often it is dropped, and a is no longer in force.
    QCOMPARE(store.link(RelationPage::Replaces, d, a).kind, TEditOutcome::Kind::Done);
    QCOMPARE(store.link(RelationPage::Replaces, d, a).kind, TEditOutcome::Kind::Unchanged);
    QCOMPARE(store.relations(RelationPage::Replaces, d, DataLanguage::Ukrainian).size(), 1);
    QCOMPARE(scalar(*m_dm, statusOf, a), 2);
    // The reverse relation is the same pair: nothing is inserted and d keeps its status.
    QCOMPARE(store.link(RelationPage::Replaces, a, d).kind, TEditOutcome::Kind::Unchanged);
    QCOMPARE(store.link(RelationPage::ReplacedBy, d, a).kind, TEditOutcome::Kind::Unchanged);
    QCOMPARE(scalar(*m_dm, statusOf, d), 1);
    // b replaces a too; a stays repealed until its last replacement goes.
    QCOMPARE(store.link(RelationPage::ReplacedBy, a, b).kind, TEditOutcome::Kind::Done);
    // Fetched for the RowId of the pair of d and a, which the removal below needs.
    const QList<TRelationRow> byD = store.relations(RelationPage::Replaces, d, DataLanguage::Ukrainian);
    QCOMPARE(byD.size(), 1);
    {
        // The companion row is put in by hand, so that the removal has something to take along.
        Fb::Statement companion(m_dm->T_MAIN_W, QStringLiteral("insert into \"_DOC_REPLACING\" (ID) values (?ID)"));
        companion.bind(QStringLiteral("ID"), byD.first().RowId);
        companion.execute();
        m_dm->T_MAIN_W.commit();
    }
    QVERIFY(store.removeRelation(RelationPage::Replaces, d, byD.first().RowId).ok());
    QCOMPARE(scalar(*m_dm, QStringLiteral("select count(*) from \"_DOC_REPLACING\" where ID = ?ID"), byD.first().RowId), 0);
    // b still replaces a, so losing d's row alone must leave a at status 2.
    QCOMPARE(scalar(*m_dm, statusOf, a), 2);
    const QList<TRelationRow> byA = store.relations(RelationPage::ReplacedBy, a, DataLanguage::Ukrainian);
    QCOMPARE(byA.size(), 1);
    // OtherId is the far side as seen from the document asked about: on the page of a it is b,
    // though b is the one that replaces.
    QCOMPARE(byA.first().OtherId, b);
    const TEditOutcome last = store.removeRelation(RelationPage::ReplacedBy, a, byA.first().RowId);
    QVERIFY(last.ok());
    // With the last replacement gone, the outcome reports that the document returns to force.
    QVERIFY(last.statusToInForce);

    // Free-text rows: a new one on every press, on each page; the cancelling row shows.
    QVERIFY(store.addFreeText(RelationPage::Amendments, d).ok());
    QVERIFY(store.addFreeText(RelationPage::Amendments, d).ok());
    QCOMPARE(store.relations(RelationPage::Amendments, d, DataLanguage::Ukrainian).size(), 2);
    // The third argument makes it a cancelling row: the document is repealed without another
    // document to replace it, and the outcome reports the new status.
    QVERIFY(store.addFreeText(RelationPage::ReplacedBy, d, true).statusToRepealed);
    const QList<TRelationRow> cancelled = store.relations(RelationPage::ReplacedBy, d, DataLanguage::Ukrainian);
    QCOMPARE(cancelled.size(), 1);
    // Zero says that no document stands on the other side of the row.
    QCOMPARE(cancelled.first().OtherId, 0);
    // The note of the replaced document's page is the one its card shows (REPLACED_INFO).
    QVERIFY(store.updateRelation(RelationPage::ReplacedBy, cancelled.first().RowId, QStringLiteral("Скасовано"), QDate(2021, 5, 6)).ok());
    QCOMPARE(scalar(*m_dm, QStringLiteral("select count(*) from DOC_REPLACING where ID = ?ID and REPLACED_INFO = 'Скасовано' and REPL_INFO is null"),
                    cancelled.first().RowId),
             1);
    // Amendment companions go with their rows.
    const QList<TRelationRow> amendments = store.relations(RelationPage::Amendments, d, DataLanguage::Ukrainian);
    {
        Fb::Statement companion(m_dm->T_MAIN_W, QStringLiteral("insert into \"_DOC_ADD\" (ID) values (?ID)"));
        companion.bind(QStringLiteral("ID"), amendments.first().RowId);
        companion.execute();
        m_dm->T_MAIN_W.commit();
    }
    QVERIFY(store.removeRelation(RelationPage::Amendments, d, amendments.first().RowId).ok());
    QCOMPARE(scalar(*m_dm, QStringLiteral("select count(*) from \"_DOC_ADD\" where ID = ?ID"), amendments.first().RowId), 0);
    // Two free-text rows were added and one was removed, so one is left.
    QCOMPARE(store.relations(RelationPage::Amendments, d, DataLanguage::Ukrainian).size(), 1);
}

// Loads a PDF over the HTML body left by the previous test, then a TIFF over the PDF. Each time it
// checks the kind, and that the bytes come back from the place where that kind is kept.
void TestDocProps::bodyReplacedByPdfOpensAsAFile()
{
    TDocPropStore store(*m_dm);
    const qint32 id = m_docs.at(4);
    TDocumentStore documents(*m_dm);
    // Proves that the old word is in the index to begin with. Without this, its absence after the
    // load would show nothing.
    QVERIFY(textSearch(*m_dm, QStringLiteral("газономайстром")).contains(id));
    // The long run of bytes above 0x7F would not survive being treated as UTF-8 text, so the
    // comparison below shows that the file is kept as raw bytes.
    const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(4000, '\x9c') + QByteArray("\n%%EOF\n");
    const QString file = m_folder.path() + QStringLiteral("/in/body.pdf");
    writeFile(file, pdf);
    // The argument is a choice in the editor, not a stored kind: choice 4 leads to body type 5,
    // while choice 7 leads to type 7.
    const TBodyOutcome outcome = store.loadBody(id, TDocPropStore::bodyTypeOfChoice(4), file);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    QCOMPARE(TDocumentOps(*m_dm).DocumentBodyType(id), 5);
    QCOMPARE(documents.fileBody(id).value_or(QByteArray()), pdf);
    // The old HTML text left the word index with its body.
    QVERIFY(!textSearch(*m_dm, QStringLiteral("газономайстром")).contains(id));

    // A TIFF body is the document's picture in its pictures database.
    const QByteArray tiff = QByteArray("II*\0") + QByteArray(2000, '\x11');
    const QString tiffFile = m_folder.path() + QStringLiteral("/in/scan.tif");
    writeFile(tiffFile, tiff);
    QVERIFY(store.loadBody(id, TDocPropStore::bodyTypeOfChoice(7), tiffFile).ok());
    QCOMPARE(TDocumentOps(*m_dm).DocumentBodyType(id), 7);
    // Read with pictureDocument() and not with fileBody(), since this kind of body is kept as a
    // picture.
    QCOMPARE(documents.pictureDocument(id).value_or(QByteArray()), tiff);
}

// Loads a page with eight picture references, three of them good and five to be refused. It checks
// how many pictures are stored, how the references are rewritten and that the text keeps its code
// page.
void TestDocProps::htmlPicturesStoredOnceAndReferencesConfined()
{
    TDocPropStore store(*m_dm);
    const qint32 id = m_docs.at(4);
    const QString folder = m_folder.path() + QStringLiteral("/page");
    const QByteArray gif = QByteArray("GIF89a") + QByteArray(300, '\x01');
    // Two files with the same bytes under different names: what counts as the same picture is the
    // content, not the path.
    writeFile(folder + QStringLiteral("/pic/one.gif"), gif);
    writeFile(folder + QStringLiteral("/pic/same.gif"), gif);
    // Lies inside the page's folder but is no picture, so its place alone must not get it in.
    writeFile(folder + QStringLiteral("/notes.txt"), "secret");
    writeFile(m_folder.path() + QStringLiteral("/outside.gif"), QByteArray("GIF89a") + QByteArray(10, '\x02'));
    // A link inside the folder to a picture outside it.
    QVERIFY(QFile::link(m_folder.path() + QStringLiteral("/outside.gif"), folder + QStringLiteral("/pic/link.gif")));
    // Windows-1251 text that is not UTF-8: it must come back byte for byte.
    const QByteArray html = "<html><body><p>\xcf\xf0\xe8\xea\xe0\xe7 \xb3\xe7 \xe3\xe0\xe7\xee\xed\xee\xec\xe0\xe9\xf1\xf2\xf0\xee\xec</p>"
                            "<img src=\"pic\\one.gif\"><img src=pic/same.gif alt=x><table background=\"pic/one.gif\"></table>"
                            "<img src=\"../outside.gif\"><img src=\"pic/link.gif\"><img src=\"notes.txt\"><img src=\"/etc/passwd\"><img src=\"missing.gif\">"
                            "</body></html>";
    writeFile(folder + QStringLiteral("/page.html"), html);
    // The base may already hold pictures, so the later checks count from this number.
    const int imagesBefore = texts(*m_dm, QStringLiteral("select count(*) from IMAGES"));
    TBodyOutcome outcome = store.loadBody(id, 0, folder + QStringLiteral("/page.html"));
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    // The first reference, pic\one.gif, stores the picture. The file same.gif has the same bytes
    // and the table's background names one.gif again, which makes the two reused.
    QCOMPARE(outcome.picturesStored, 1);
    QCOMPARE(outcome.picturesReused, 2);
    // The five are the parent folder, the link that leads outside, the text file, the absolute
    // path and the missing file. None of them stops the load.
    QCOMPARE(outcome.refused.size(), 5);
    QVERIFY(outcome.refused.filter(QStringLiteral("pic/link.gif")).size() == 1);
    QCOMPARE(texts(*m_dm, QStringLiteral("select count(*) from IMAGES")), imagesBefore + 1);
    const std::optional<QByteArray> stored = TDocumentStore(*m_dm).text(id);
    QVERIFY(stored);
    QVERIFY(stored->startsWith("<html><body><p>\xcf\xf0\xe8\xea\xe0\xe7 \xb3\xe7"));
    // One for each accepted reference, whether it was written with a slash, with a backslash or
    // without quotes.
    QCOMPARE(stored->count("img\\"), 3);
    // Refused references stay in the page as they were written.
    QVERIFY(stored->contains("src=\"../outside.gif\"") && stored->contains("src=\"/etc/passwd\""));
    QCOMPARE(TDocumentOps(*m_dm).DocumentBodyType(id), 0);
    QVERIFY(textSearch(*m_dm, QStringLiteral("газономайстром")).contains(id));
    // A second load stores nothing new.
    outcome = store.loadBody(id, 0, folder + QStringLiteral("/page.html"));
    QVERIFY(outcome.ok());
    QCOMPARE(outcome.picturesStored, 0);
    // The pictures of the first load are found again, so the table does not grow when a page is
    // loaded repeatedly.
    QCOMPARE(texts(*m_dm, QStringLiteral("select count(*) from IMAGES")), imagesBefore + 1);
}

// Tries each kind of edit on a read-only base: a save, a link, a free-text row and a new body.
// Each must report failure in its outcome, and the title, the properties, the text and the kind
// must read as before.
void TestDocProps::failedSaveOnAReadOnlyBaseChangesNothing()
{
    // A base of its own, because the other tests need the shared one to stay writable.
    TestFolder folder;
    buildTestDemoBase(folder.path(), 30);
    qint32 id = 0;
    {
        // This block closes the connections before the access mode is changed, and keeps the ID
        // for later.
        TDM dm;
        openTestBase(dm, folder.path());
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select first 1 ID from ARTICLES where ID = DOC_ID and ID > 4999999 order by ID"));
        QVERIFY(q.executeFirst());
        id = q.integer(0);
    }
    Fb::Service::setAccessMode(folder.baseFiles().mainFile(), {}, Fb::Service::AccessMode::ReadOnly);
    TDM dm;
    openTestBase(dm, folder.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::Other);
    TDocPropStore store(dm);
    const std::optional<TDocProps> props = store.read(id);
    QVERIFY(props);
    TDocProps edited = *props;
    edited.Name = QStringLiteral("Не збережеться");
    TEditOutcome outcome = store.save(edited);
    QVERIFY(!outcome.ok());
    QVERIFY(!outcome.error.isEmpty());
    // Read again from the base, so it compares what is stored and not the edited copy in memory.
    QCOMPARE(*store.read(id), *props);
    QVERIFY(!store.link(RelationPage::Replaces, id, id + 1).ok());
    QVERIFY(!store.addFreeText(RelationPage::Amendments, id).ok());
    const QString file = folder.file(QStringLiteral("body.pdf"));
    writeFile(file, "%PDF-1.4 nothing");
    // Taken before the attempt, to compare with the text after it.
    const std::optional<QByteArray> before = TDocumentStore(dm).text(id);
    const TBodyOutcome body = store.loadBody(id, 5, file);
    QVERIFY(!body.ok() && !body.error.isEmpty());
    QCOMPARE(TDocumentStore(dm).text(id), before);
    QCOMPARE(TDocumentOps(dm).DocumentBodyType(id), props->BodyType);
}

// The word index is one of the databases of a save: when it refuses (here another writer holds its
// rows), the body, its kind, the titles and the other databases stay as they were.
void TestDocProps::saveRefusedByTheWordIndexChangesNothing()
{
    TDocPropStore store(*m_dm);
    const qint32 id = m_docs.at(5);
    const std::optional<TDocProps> props = store.read(id);
    QVERIFY(props);
    const std::optional<QByteArray> body = TDocumentStore(*m_dm).text(id);
    QVERIFY(body);
    const QString file = m_folder.path() + QStringLiteral("/in/refused.pdf");
    writeFile(file, QByteArray("%PDF-1.4\n") + QByteArray(500, '\x7f'));
    {
        // A second writer on the index database alone. The main and the texts databases stay free,
        // so a refusal can come from the index only.
        Fb::Transaction blocker(m_dm->DataBaseIndex, Fb::TransactionKind::Writer);
        for (const QString &table : {QStringLiteral("DOC_INDEX"), QStringLiteral("TITLE_INDEX"), QStringLiteral("TITLE_INDEXRU")}) {
            // Setting NAME to itself changes no data but makes a new version of each row, which
            // this transaction holds until it ends. Another writer that needs such a row runs into
            // a conflict.
            Fb::Statement hold(blocker, QStringLiteral("update %1 set NAME = NAME").arg(table));
            hold.execute();
        }
        const TBodyOutcome loaded = store.loadBody(id, TDocPropStore::bodyTypeOfChoice(4), file);
        QVERIFY(!loaded.ok());
        QVERIFY(!loaded.error.isEmpty());
        QCOMPARE(TDocumentStore(*m_dm).text(id), body);
        // The kind is still 0: the main database did not keep its part of a save that the index
        // refused.
        QCOMPARE(TDocumentOps(*m_dm).DocumentBodyType(id), 0);
        // A change of title goes through the title index, so the same blocker has to stop this
        // save too.
        TDocProps edited = *props;
        edited.Name = QStringLiteral("Наказ про сироваріння");
        const TEditOutcome saved = store.save(edited);
        QVERIFY(!saved.ok());
        QCOMPARE(*store.read(id), *props);
        blocker.rollback();
    }
    // No journal is left behind, so the next start has nothing to finish for a save that was never
    // decided.
    QVERIFY(!QFileInfo::exists(m_dm->commitJournalFile()));
    // The same call with the same file now succeeds, which shows that the held rows were the cause
    // of the refusal.
    const TBodyOutcome loaded = store.loadBody(id, TDocPropStore::bodyTypeOfChoice(4), file);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(TDocumentOps(*m_dm).DocumentBodyType(id), 5);
    QVERIFY(!QFileInfo::exists(m_dm->commitJournalFile()));
}

void TestDocProps::failureAfterTheDecisionIsCommittedForward()
{
    // The main database has committed the new kind, and the save fails before the texts database
    // commits the new body (a lost connection, a full disk): the body must follow, not be lost.
    TDocPropStore store(*m_dm);
    const qint32 id = m_docs.at(6);
    const std::optional<QByteArray> before = TDocumentStore(*m_dm).text(id);
    QVERIFY(before);
    QCOMPARE(TDocumentOps(*m_dm).DocumentBodyType(id), 0);
    const QString file = m_folder.path() + QStringLiteral("/in/forward.pdf");
    writeFile(file, QByteArray("%PDF-1.4\n") + QByteArray(700, '\x41'));
    // The observer is called at the stages of the commit. Throwing at PartlyCommitted stops the
    // save when one database has committed and another has not.
    store.setCommitObserver([](Fb::TwoPhaseStage stage) {
        if (stage == Fb::TwoPhaseStage::PartlyCommitted) {
            throw Fb::Error(QStringLiteral("the connection to the texts database was lost"));
        }
    });
    const TBodyOutcome failed = store.loadBody(id, TDocPropStore::bodyTypeOfChoice(4), file);
    // Taken off at once, so that the store does not throw at that stage again.
    store.setCommitObserver({});
    QVERIFY(!failed.ok());
    // Unlike after a refused save, the journal must remain: it is the record that the rest is
    // still to be committed.
    QVERIFY(QFileInfo::exists(m_dm->commitJournalFile()));

    // What a start does: the journal says the save was decided, so the rest is committed.
    Update::settleInterruptedWrites(*m_dm);
    // The journal goes once the save is complete, so a later start does not settle it again.
    QVERIFY(!QFileInfo::exists(m_dm->commitJournalFile()));
    QCOMPARE(TDocumentOps(*m_dm).DocumentBodyType(id), 5);
    const std::optional<QByteArray> after = TDocumentStore(*m_dm).text(id);
    QVERIFY(after);
    // The kind alone would be 5 even if the text had been lost, so the body itself must be shown
    // to have changed.
    QVERIFY2(*after != *before, "the new kind stands over the old body");
}

// Starts a QCoreApplication without the GUI part, so the tests run on a machine with no display.
QTEST_GUILESS_MAIN(TestDocProps)
#include "tst_docprops.moc"
