// Applying update blocks made by the publisher's diff: new, changed and deleted documents reach
// the lists, the card and the word search; the word index ends as one built from scratch would
// be; applying again changes nothing; a damaged or hostile block is refused whole, named, and
// changes nothing; carried program files stay inside the program folder.

#include "blockfixture.h"

#include <support/testbase.h>
#include <support/testfolder.h>

#include <basefiles.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/changestamp.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <lists/documentlist.h>
#include <lists/listopener.h>
#include <schema/schema.h>
#include <search/postings.h>
#include <update/blockapplier.h>
#include <update/blockfile.h>
#include <update/signature.h>
#include <update/updatefiles.h>
#include <viewer/documentstore.h>
#include <wordindex.h>

#include <QCryptographicHash>
#include <QtTest>

#include <optional>

// The fixture is built once in initTestCase and shared. Tests that apply blocks work on a copy of
// the old base from freshClient, so they do not disturb one another and do not depend on their
// order. Crafted and damaged blocks go to m_root beside the fixture's folders, not into the server
// folder that serverBlocks lists.
class TestBlockApply : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void blocksBringNewChangedAndDeletedDocuments();
    void wordIndexEndsAsIfBuiltFromScratch();
    void applyingAgainChangesNothing();
    void damagedBlockIsRefusedWhole_data();
    void damagedBlockIsRefusedWhole();
    void carriedFilesStayInsideTheProgramFolder_data();
    void carriedFilesStayInsideTheProgramFolder();
    void blockCarriesProgramFiles();

private:
    QString freshClient();
    QList<int> found(TDM &dm, const QString &titleWords, const QString &textWords);
    QString craftedBlock(quint32 number, const QList<Update::BlockFile::Record> &records);

    TestFolder m_temp;
    TestFolder m_root;
    BlockFixture m_fixture;
    // Keeps the client folders for as long as the test object lives, because the tests hold
    // nothing but the path string.
    std::vector<std::unique_ptr<TestFolder>> m_clients;
};

void TestBlockApply::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    m_fixture.build(m_root.path(), 300, 340, 25);
    // More than one block is a precondition of later tests: the "renumbered" case takes the second
    // block, and applyingAgainChangesNothing applies half of the list first, which for a single
    // block would be none.
    QVERIFY(serverBlocks(m_fixture.server).size() > 1);

    // The list is signed, and names each block with its MD5 and SHA-256.
    QFile list(m_fixture.server + QStringLiteral("/tovira/blocks.php"));
    QFile signature(m_fixture.server + QStringLiteral("/tovira/blocks.sig"));
    QVERIFY(list.open(QIODevice::ReadOnly) && signature.open(QIODevice::ReadOnly));
    const QByteArray listed = list.readAll();
    const auto sig = UpdateSignature::fromText(signature.readAll(), UpdateSignature::SignatureSize);
    // The signature is checked over the raw bytes of the list as read, before anything in it is
    // relied on.
    QVERIFY(sig && UpdateSignature::verify(listed, *sig, m_fixture.publicKey));
    for (const Update::VerifiedBlock &block : serverBlocks(m_fixture.server)) {
        QFile file(block.filePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(listed.contains(block.name.toLatin1() + ','));
        QVERIFY(listed.contains(',' + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + ','));
        QVERIFY(listed.contains("<sha256=" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '>'));
    }
}

// Gives a new folder holding a copy of the old base, the state a client is in before any of the
// fixture's blocks.
QString TestBlockApply::freshClient()
{
    m_clients.push_back(std::make_unique<TestFolder>());
    copyBase(m_fixture.oldBase, m_clients.back()->path());
    return m_clients.back()->path();
}

// Searches through the same list opener a reader's request takes and returns the ids found. A
// search that fails or times out gives {-1}, which is not a document id and differs from the empty
// list of a search without hits. The module must be open and its BaseInfo read.
QList<int> TestBlockApply::found(TDM &dm, const QString &titleWords, const QString &textWords)
{
    TListRequest request;
    request.Kind = 9;
    request.Language = 4;
    request.TitleWords = titleWords;
    // A mode of 0 goes with an empty word list, so a call with one argument empty tests the title
    // search or the text search alone.
    request.TitleMode = titleWords.isEmpty() ? 0 : 1;
    request.TextWords = textWords;
    request.TextMode = textWords.isEmpty() ? 0 : 1;
    TListContext context;
    context.dateMod = dm.BaseInfo.DateMod;
    context.today = QDate::currentDate();
    context.baseId = QStringLiteral("TOVIRA-DEMO");
    TListOpener opener(dm);
    opener.setFirstChunk(0);
    std::optional<TOpenedList> opened;
    opener.open(request, context, [&opened](TOpenedList result) { opened = std::move(result); });
    // On failure QTRY_VERIFY_WITH_TIMEOUT executes a bare return, which would not compile in a
    // function that returns a list. The lambda takes that return, and the check below then deals
    // with the missing result. The wait runs the event loop, so a result delivered later can still
    // arrive.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(opened.has_value(), 20000); }();
    if (!opened || opened->outcome != TOpenedList::Outcome::Opened) {
        return {-1};
    }
    return opened->list->keys();
}

// Records what the client holds, closes it, applies the blocks, opens it again and compares it
// with the new base. The state before matters as much as the state after: the deleted document has
// to be findable first, or its absence later would prove nothing.
void TestBlockApply::blocksBringNewChangedAndDeletedDocuments()
{
    const QString client = freshClient();
    TDM dm;
    openTestBase(dm, client);
    // Stamps are kept to be compared for inequality after the update. Ruling out -1 here makes
    // sure that the comparison starts from usable values.
    const qint64 changesBefore = Fb::changeStamp(dm.T_KVIR, QStringLiteral("ARTICLES_CHANGES"), {QStringLiteral("ARTICLES_CHANGED")});
    const qint64 indexBefore = Fb::changeStamp(dm.T_INDEX_READ, QStringLiteral("INDEX_CHANGES"), {QStringLiteral("TITLE_INDEX_CHANGED")});
    QVERIFY(changesBefore != -1 && indexBefore != -1);
    TDocumentStore before(dm);
    const std::optional<TArticle> deletedBefore = before.article(m_fixture.deleted);
    QVERIFY(deletedBefore);
    // Read now, since the title can no longer be looked up once the document is deleted.
    const QString deletedWord = deletedBefore->Name.section(QLatin1Char(' '), 0, 0);
    QVERIFY(found(dm, deletedWord, {}).contains(m_fixture.deleted));
    // The blocks are applied with the module closed; the other tests likewise hand over a module
    // that has been pointed at a folder but not opened.
    dm.CloseDatabases();

    QStringList messages;
    Update::ApplyCallbacks callbacks;
    callbacks.message = [&messages](const QString &line) { messages << line; };
    const auto blocks = serverBlocks(m_fixture.server);
    const Update::ApplyResult result = Update::applyDownloadedBlocks(dm, blocks, callbacks);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.code, Update::ApplyCode::Applied);
    QCOMPARE(result.applied, blocks.size());
    QCOMPARE(result.lastBlock, blocks.last().number);
    QVERIFY(messages.contains(QStringLiteral("Обработка блока: ") + blocks.first().name));
    QVERIFY(messages.contains(QStringLiteral("Отработан блок: ") + blocks.last().name));

    dm.OpenDatabases();
    const TBaseInfo info = dm.ReadBaseInfo();
    QCOMPARE(info.LastBlock, blocks.last().number);
    // A second module on the new base supplies the expected values, so the test names no counts or
    // dates of its own.
    TDM newer;
    openTestBase(newer, m_fixture.newBase);
    QCOMPARE(info.DocumentCount, newer.ReadBaseInfo().DocumentCount);
    QCOMPARE(info.DateActual, newer.BaseInfo.DateActual);

    // What the lists keep in memory is known to be stale.
    QVERIFY(Fb::changeStamp(dm.T_KVIR, QStringLiteral("ARTICLES_CHANGES"), {QStringLiteral("ARTICLES_CHANGED")}) != changesBefore);
    QVERIFY(Fb::changeStamp(dm.T_INDEX_READ, QStringLiteral("INDEX_CHANGES"), {QStringLiteral("TITLE_INDEX_CHANGED")}) != indexBefore);

    TDocumentStore store(dm);
    TDocumentStore newStore(newer);
    const std::optional<TArticle> added = store.article(m_fixture.added);
    QVERIFY(added);
    QCOMPARE(added->Name, newStore.article(m_fixture.added)->Name);
    QCOMPARE(store.text(m_fixture.added), newStore.text(m_fixture.added));
    QVERIFY(!store.article(m_fixture.deleted));
    QVERIFY(store.article(m_fixture.changed)->Name.contains(QString::fromUtf8(BlockFixture::ChangedTitleWord)));

    const QString addedWord = added->Name.section(QLatin1Char(' '), 0, 0);
    QVERIFY(found(dm, addedWord, {}).contains(m_fixture.added));
    // The whole result is compared, not just its membership: the word was put into one title by
    // the fixture, so one document must come back. The text search below uses a different word, so
    // a hit in the title cannot pass for a hit in the text.
    QCOMPARE(found(dm, QString::fromUtf8(BlockFixture::ChangedTitleWord), {}), QList<int> {m_fixture.changed});
    QCOMPARE(found(dm, {}, QString::fromUtf8(BlockFixture::ChangedTextWord)), QList<int> {m_fixture.changed});
    QVERIFY(!found(dm, deletedWord, {}).contains(m_fixture.deleted));
}

namespace {

// Every form of the three tables with its decoded postings.
QMap<QByteArray, QByteArray> indexRows(const QString &indexFile)
{
    QMap<QByteArray, QByteArray> out;
    Fb::Attachment index(indexFile);
    index.connect();
    Fb::Transaction reader(index, Fb::TransactionKind::Reader);
    for (const char *table : {"TITLE_INDEX", "TITLE_INDEXRU", "DOC_INDEX"}) {
        Fb::Statement q(reader, QStringLiteral("select NAME, DOCS from %1").arg(QString::fromLatin1(table)));
        q.execute();
        while (q.next()) {
            const std::optional<QByteArray> payload = Search::Postings::payload(q.bytes(1));
            // The table name in the key keeps the same word in two tables apart, as in
            // "TITLE_INDEX:word" and "DOC_INDEX:word". Appending means that a second row for a
            // word would show up as a difference instead of replacing the first.
            out[QByteArray(table) + ':' + q.bytes(0)] += payload ? *payload : QByteArrayLiteral("damaged");
        }
    }
    return out;
}

} // namespace

// Applies the blocks, which update the client's index in place, then indexes the same client again
// into a separate file and compares the two. The source of the rebuild is the updated client, not
// the new base, whose index does not follow the fixture's edits.
void TestBlockApply::wordIndexEndsAsIfBuiltFromScratch()
{
    const QString client = freshClient();
    TDM dm;
    pointAt(dm, client);
    const Update::ApplyResult result = Update::applyDownloadedBlocks(dm, serverBlocks(m_fixture.server));
    QVERIFY2(result.ok(), qPrintable(result.message));

    const QString rebuilt = client + QStringLiteral("/rebuilt-index.dat");
    // The rebuild gets an empty database with the index schema under another name. Writing to the
    // client's own index would destroy the side to be compared.
    BaseCreation::createDatabase(rebuilt, Schema::Database::Index);
    WordIndexOptions options;
    options.indexFile = rebuilt;
    buildWordIndex(BaseFiles {client}, options);
    const QMap<QByteArray, QByteArray> applied = indexRows(BaseFiles {client}.indexFile());
    const QMap<QByteArray, QByteArray> scratch = indexRows(rebuilt);
    // Equal sizes together with the loop below prove the maps equal. A word left over from a
    // deleted document would show in the size, and a word that is missing reads as an empty value
    // in the loop.
    QCOMPARE(applied.size(), scratch.size());
    for (auto it = scratch.cbegin(); it != scratch.cend(); ++it) {
        QVERIFY2(applied.value(it.key()) == it.value(), it.key().constData());
    }
}

// Blocks at or below the stored last block must be passed over without harm. With five blocks the
// first call applies two, the second is given all five and applies three, and the third finds
// nothing to do.
void TestBlockApply::applyingAgainChangesNothing()
{
    const QString client = freshClient();
    TDM dm;
    pointAt(dm, client);
    const auto blocks = serverBlocks(m_fixture.server);
    // Half first, then all: the applied half is passed over.
    QVERIFY(Update::applyDownloadedBlocks(dm, blocks.mid(0, blocks.size() / 2)).ok());
    const Update::ApplyResult rest = Update::applyDownloadedBlocks(dm, blocks);
    QCOMPARE(rest.code, Update::ApplyCode::Applied);
    QCOMPARE(rest.applied, blocks.size() - blocks.size() / 2);
    // Taken when the base is already up to date, so the comparison after the third call covers
    // that call alone.
    const QByteArray digest = baseDigest(client);
    const Update::ApplyResult again = Update::applyDownloadedBlocks(dm, blocks);
    QCOMPARE(again.code, Update::ApplyCode::NothingToDo);
    QCOMPARE(again.applied, 0);
    QCOMPARE(baseDigest(client), digest);
}

// Writes the records through the library's own Writer, so the file's framing is right and a
// refusal has to come from the records. Returns an empty string if the file cannot be opened or
// finished, which callers have to check. The records go in as given, so a caller puts the base
// information last itself.
QString TestBlockApply::craftedBlock(quint32 number, const QList<Update::BlockFile::Record> &records)
{
    const QString path = m_root.file(QStringLiteral("crafted-%1.blk").arg(QDateTime::currentMSecsSinceEpoch()));
    Update::BlockFile::Writer writer(path, number);
    QString error;
    if (!writer.open(&error)) {
        return {};
    }
    for (const auto &record : records) {
        writer.add(record);
    }
    return writer.finish(&error) ? path : QString();
}

// The first five rows spoil or swap the bytes of a real block. The last four produce a well-framed
// file whose records are wrong, to get past the checks on the file and reach those on its content.
void TestBlockApply::damagedBlockIsRefusedWhole_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut short") << "cut";
    QTest::newRow("a byte changed") << "flip";
    QTest::newRow("bytes after the end") << "append";
    QTest::newRow("another block's file") << "renumbered";
    QTest::newRow("not a block") << "garbage";
    QTest::newRow("a table blocks may not change") << "table";
    QTest::newRow("a column the table lacks") << "column";
    QTest::newRow("a count beyond the record") << "count";
    QTest::newRow("no base information") << "noinfo";
}

// However the file is damaged, the outcome has to be the same: the code Damaged, a message naming
// the block, nothing counted as applied and an unchanged digest. The block keeps its real name and
// number, and just its path is turned to the damaged copy.
void TestBlockApply::damagedBlockIsRefusedWhole()
{
    QFETCH(QString, damage);
    const QString client = freshClient();
    const QByteArray before = baseDigest(client);
    const auto blocks = serverBlocks(m_fixture.server);
    Update::VerifiedBlock block = blocks.first();
    const QString copy = m_root.file(QStringLiteral("damaged-") + damage + QStringLiteral(".blk"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(block.filePath, copy));
    block.filePath = copy;
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();

    using namespace Update::BlockFile;
    // A good row first: it must not stay when the record after it is refused.
    Record good;
    good.kind = Record::Kind::Upsert;
    // ARTICLES is part of baseDigest, so this row would change the digest if it were left behind.
    good.upsert = {Database::Main, QStringLiteral("ARTICLES"), 1, {QStringLiteral("ID"), QStringLiteral("NAME")}, {QVariant(qint64(99000001)), QStringLiteral("x")}};
    Record info;
    info.kind = Record::Kind::BaseInfo;
    // Carries the number of the block it stands in for, so that a crafted file is not refused for
    // its number before the intended fault is reached.
    info.baseInfo = {block.number, 1, QDate(2030, 1, 1)};
    if (damage == QStringLiteral("cut")) {
        // Forty bytes are the 8-byte count and the 32-byte SHA-256 that close the layout written
        // out by hand below.
        bytes.chop(40);
    } else if (damage == QStringLiteral("flip")) {
        // Exclusive or with a non-zero value guarantees that the byte really changes, whatever it
        // was.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
    } else if (damage == QStringLiteral("append")) {
        bytes.append("\n");
    } else if (damage == QStringLiteral("renumbered")) {
        // A whole, undamaged block, but of another number than the one it is handed over as. Its
        // own digest is right, so the number has to give it away.
        QFile second(blocks.at(1).filePath);
        QVERIFY(second.open(QIODevice::ReadOnly));
        bytes = second.readAll();
    } else if (damage == QStringLiteral("garbage")) {
        bytes = QByteArray(5000, 'x');
    } else {
        Record bad;
        if (damage == QStringLiteral("table")) {
            bad.kind = Record::Kind::Upsert;
            // If this were let through, the base would claim to be at block 999999. baseDigest
            // includes LAST_BLOCK and would show it.
            bad.upsert = {Database::Main, QStringLiteral("BASE_INFO"), 1, {QStringLiteral("ID"), QStringLiteral("LAST_BLOCK")}, {QVariant(qint64(1)), QVariant(qint64(999999))}};
        } else if (damage == QStringLiteral("column")) {
            bad.kind = Record::Kind::Upsert;
            bad.upsert = {Database::Main, QStringLiteral("ARTICLES"), 1, {QStringLiteral("ID"), QStringLiteral("NO_SUCH")}, {QVariant(qint64(99000002)), QVariant(qint64(1))}};
        }
        QList<Record> records {good};
        // "table" and "column" give good, bad, info; "noinfo" gives the good row alone; "count"
        // gives good and info, but that file's bytes are replaced as a whole further down.
        if (damage != QStringLiteral("noinfo") && damage != QStringLiteral("count")) {
            records << bad;
        }
        if (damage != QStringLiteral("noinfo")) {
            records << info;
        }
        const QString crafted = craftedBlock(block.number, records);
        QVERIFY(!crafted.isEmpty());
        QFile craftedFile(crafted);
        QVERIFY(craftedFile.open(QIODevice::ReadOnly));
        bytes = craftedFile.readAll();
        if (damage == QStringLiteral("count")) {
            // An index record whose count of documents claims far more than it holds, with the
            // trailer made good again so that only the reader's bounds can catch it.
            QByteArray payload;
            // Appends four bytes in the machine's byte order. It adds to payload instead of
            // replacing it, hence the clear before each number.
            const auto u32 = [&payload](quint32 v) { payload.append(reinterpret_cast<const char *>(&v), 4); };
            QByteArray body;
            body.append(char(2));
            {
                payload.clear();
                u32(4);
                body += payload + QByteArrayLiteral("abcd");
                payload.clear();
                // Claims 2147483647 documents and then ends. The body is 13 bytes: the leading
                // byte, the length 4, the four letters and this count.
                u32(0x7fffffff);
                body += payload;
            }
            QByteArray chunk;
            // Kind byte, body length and body: 1 + 4 + 13 makes a chunk of 18 bytes, the length
            // written in front of it below.
            chunk.append(char(Record::Kind::Index));
            payload.clear();
            u32(quint32(body.size()));
            chunk += payload + body;
            // This byte array hides the QFile of the same name up to the closing brace; the
            // resize, seek and write after it act on the QFile again.
            QByteArray file(Magic, sizeof Magic);
            file += QByteArray("\x01\x00\x00\x00", 4);
            payload.clear();
            u32(block.number);
            file += payload;
            payload.clear();
            u32(quint32(chunk.size()));
            file += payload + chunk;
            payload.clear();
            // A length of zero stands where the next chunk's length would be and ends the chunks.
            u32(0);
            file += payload + QByteArray(8, '\0');
            payload.clear();
            const quint64 one = 1;
            file.replace(file.size() - 8, 8, QByteArray(reinterpret_cast<const char *>(&one), 8));
            // Has to come last, since the digest covers everything before it, the count just
            // filled in included. The right side is computed before the append, so the digest does
            // not include itself.
            file += QCryptographicHash::hash(file, QCryptographicHash::Sha256);
            bytes = file;
        }
    }
    // Emptied before writing, because a shorter version such as the cut one would otherwise keep
    // old bytes at its end.
    QVERIFY(file.resize(0));
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing flushes the written bytes, so the applier, which opens the file by its path, sees
    // the whole of it.
    file.close();

    TDM dm;
    pointAt(dm, client);
    const Update::ApplyResult result = Update::applyDownloadedBlocks(dm, {block});
    QCOMPARE(result.code, Update::ApplyCode::Damaged);
    QVERIFY2(result.message.startsWith(QStringLiteral("Поврежден блок: ") + block.name), qPrintable(result.message));
    QCOMPARE(result.applied, 0);
    QCOMPARE(baseDigest(client), before);
}

// The paths are written as blocks carry them, with backslashes and from the program folder as
// root. An accepted row is expected with forward slashes.
void TestBlockApply::carriedFilesStayInsideTheProgramFolder_data()
{
    QTest::addColumn<QString>("fpath");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target"); // relative to the program folder; empty: refused
    QTest::newRow("the folder itself") << "\\" << "readme.txt" << "readme.txt";
    QTest::newRow("a folder below") << " \\help\\ " << " page.htm " << "help/page.htm";
    QTest::newRow("up and out") << "\\..\\" << "evil.sh" << "";
    // One step down and two up ends above the program folder, although the path begins with a
    // folder inside it.
    QTest::newRow("up in the middle") << "\\help\\..\\..\\" << "evil.sh" << "";
    QTest::newRow("a drive") << "C:\\" << "evil.sh" << "";
    QTest::newRow("a name with a folder") << "\\" << "../evil.sh" << "";
    QTest::newRow("a name that climbs") << "\\help\\" << ".." << "";
    // Nothing in this text looks wrong; "linked" is a symbolic link to another folder, made by the
    // test itself, so the path has to be judged against the disk.
    QTest::newRow("through a link") << "\\linked\\" << "page.htm" << "";
}

// Checks where a carried file may go and, separately, whether its date lets it replace the file
// there. The date checks do not use the row's data and simply run again for each row.
void TestBlockApply::carriedFilesStayInsideTheProgramFolder()
{
    QFETCH(QString, fpath);
    QFETCH(QString, name);
    QFETCH(QString, target);
    TestFolder folder;
    // The link must exist before the target is worked out. It leads to m_temp, which lies outside
    // the program folder of this test.
    QVERIFY(QFile::link(m_temp.path(), folder.file(QStringLiteral("linked"))));
    const QString got = Update::updateFileTarget(folder.path(), fpath, name);
    QCOMPARE(got, target.isEmpty() ? QString() : folder.path() + QLatin1Char('/') + target);

    // The dates: absent always, equal or newer again, older never, no date never over a file.
    const QString existing = folder.file(QStringLiteral("existing"));
    QFile f(existing);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Read back from the file instead of taken from the clock, so the case of equal times is
    // exact. The steps of 60 seconds are well above the resolution of file times.
    const QDateTime time = QFileInfo(existing).lastModified();
    QVERIFY(Update::carriedFileWins({}, QFileInfo(folder.file(QStringLiteral("absent")))));
    QVERIFY(Update::carriedFileWins(time, QFileInfo(existing)));
    QVERIFY(Update::carriedFileWins(time.addSecs(60), QFileInfo(existing)));
    QVERIFY(!Update::carriedFileWins(time.addSecs(-60), QFileInfo(existing)));
    QVERIFY(!Update::carriedFileWins({}, QFileInfo(existing)));
}

// One block carries three files: one that belongs, one that climbs out, and one named like the
// program. A refused file does not make the block fail; the block is applied and the file is left
// out. The rows stay in the base, so the extraction can afterwards be called directly with other
// conditions.
void TestBlockApply::blockCarriesProgramFiles()
{
    const QString client = freshClient();
    using namespace Update::BlockFile;
    const auto fileRow = [](const QString &path, const QString &name, const QByteArray &content) {
        Record r;
        r.kind = Record::Kind::Upsert;
        r.upsert = {Database::Main, QStringLiteral("UPDATEFILES"), 2,
                    {QStringLiteral("FPATH"), QStringLiteral("FILENAME"), QStringLiteral("DATEMOD"), QStringLiteral("CONTENT")},
                    {path, name, QDateTime::currentDateTime().addDays(1), content}};
        return r;
    };
    Record info;
    info.kind = Record::Kind::BaseInfo;
    // The next block after the client's last one. The same number goes into the base information,
    // the file and the block handed to the applier, since a mismatch would be refused.
    const quint32 number = quint32(storedLastBlock(client)) + 1;
    info.baseInfo = {number, 300, QDate(2030, 1, 1)};
    const QString block = craftedBlock(number, {fileRow(QStringLiteral("\\help\\"), QStringLiteral("new.htm"), "<p>new</p>"),
                                                fileRow(QStringLiteral("\\..\\"), QStringLiteral("outside.txt"), "no"),
                                                fileRow(QStringLiteral("\\"), QStringLiteral("tst_blockapply"), "not the program"),
                                                info});
    TDM dm;
    pointAt(dm, client);
    const Update::ApplyResult result = Update::applyDownloadedBlocks(dm, {{block, QStringLiteral("crafted"), number, 0}});
    QVERIFY2(result.ok(), qPrintable(result.message));
    QFile written(client + QStringLiteral("/help/new.htm"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("<p>new</p>"));
    // Looks in the parent of the client folder, where "\..\" would have put the file.
    QVERIFY(!QFileInfo::exists(QFileInfo(client).absolutePath() + QStringLiteral("/outside.txt")));

    // The program's own file is left to the package manager (here the row names the file
    // that stands for it).
    dm.OpenDatabases();
    const QString own = client + QStringLiteral("/tst_blockapply");
    // That the removal succeeds shows that the applier had written the file, because there this
    // name was not the running program's. The extraction is then repeated with the name declared
    // as the program's own, and the file must not come back.
    QVERIFY(QFile::remove(own));
    const Update::ExtractReport report = Update::extractUpdateFiles(dm.DataBase, client, DriveKind::Local, own);
    QVERIFY(!QFileInfo::exists(own));
    // The two are outside.txt, which climbs out, and tst_blockapply, now the program's own file.
    QCOMPARE(report.refused, 2);
    // From a CD nothing is written.
    QVERIFY(QFile::remove(client + QStringLiteral("/help/new.htm")));
    QCOMPARE(Update::extractUpdateFiles(dm.DataBase, client, DriveKind::CD, own).written, 0);
    QVERIFY(!QFileInfo::exists(client + QStringLiteral("/help/new.htm")));
}

// Provides an event loop without needing a display; the wait in found depends on that loop.
QTEST_GUILESS_MAIN(TestBlockApply)
#include "tst_blockapply.moc"
