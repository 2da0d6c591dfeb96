/*
 * Runs TUpdateDownloader against a small HTTP server in the same process and checks what it
 * reports and what it leaves on disk. init() lays out blocks, a list and its signature in a
 * temporary folder and starts the server on it; a test then sets a fault or alters a served file,
 * calls run(), and compares the result, the local folder and the requests the server recorded. The
 * list parser is also tested by itself on literal answers. Client and server both depend on the
 * event loop, which turns while a QSignalSpy waits.
 */
#include <support/updateserver.h>
#include <update/blocklist.h>
#include <update/signature.h>
#include <update/updatedownloader.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The bytes follow from number and position alone, so a block can be made again at will. The
// number shifts the start: block 1001 begins with (0 + 7007) % 251 = 230, block 1002 with 237. As
// 131 and 251 share no factor, the pattern repeats only after 251 bytes, and a piece put at a
// wrong offset shows up unless it is off by a multiple of that.
QByteArray blockBytes(int number, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        bytes[i] = char((i * 131 + number * 7) % 251);
    }
    return bytes;
}

// A short write counts as failure. What QFile still buffers reaches the disk when f is destroyed
// on return, so the file is complete once the caller goes on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Gives an empty array for a file that cannot be opened as well as for an empty one; comparing
// with a block's bytes fails in both cases.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One list entry: name, date, size in whole KiB, MD5 and document count, closed by a tag that
// carries the SHA-256. Block 1002 has 65536 bytes and is listed as 64. No separator follows the
// tag, because a line break there would become part of the next entry's name.
QByteArray entry(const QString &name, const QString &date, const QByteArray &bytes, int docs)
{
    const QByteArray md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return name.toLatin1() + ',' + date.toLatin1() + ',' + QByteArray::number(bytes.size() / 1024) + ',' + md5 + ','
        + QByteArray::number(docs) + "<sha256=" + sha + '>';
}

} // namespace

// A served folder as the publisher lays it out: blocks 1000 (already applied), 1001 and 1002 (new)
// and 1003 (dated in the future), the list signed with a key of the test's own.
class TestUpdateDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void parser_data();
    void parser();
    void checkFindsTheNewBlocks();
    void brokenDownloadResumesWhereItStopped();
    void serverIgnoringRangeStillGivesTheRightFile();
    void stalledTransferIsAbandonedByTheWatchdog();
    void cancelStopsTheRun();
    void proxyThatWantsAuthorization_data();
    void proxyThatWantsAuthorization();
    void failedListIsNotNothingNew_data();
    void failedListIsNotNothingNew();
    void refusedAndNamed_data();
    void refusedAndNamed();
    void blocksBroughtOnADisk();

private:
    TUCompleteResult run(TUpdateDownloader &client, bool listOnly = false);
    void writeList(const QByteArray &secretKey);
    // Path on disk of a block the server hands out; a test changes or removes this file to alter
    // what is served.
    QString served(const QString &name) const { return m_root->path() + QStringLiteral("/tovira/updates/") + name; }

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QTemporaryDir> m_local;
    std::unique_ptr<UpdateTestServer> m_server;
    // A new pair for each test and each data row; the client gets the public half through
    // m_options.
    UpdateSignature::KeyPair m_keys;
    TUpdateOptions m_options;
    // The intact contents by block name. Tests compare downloads with these and not with the
    // served files, which they may have altered.
    QHash<QString, QByteArray> m_blocks;
};

// Qt Test calls this before each test function and again for each data row, so faults, recorded
// requests and altered files do not carry over. The blocks must be written before the server is
// used, and the list is signed after m_keys is made.
void TestUpdateDownload::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_local = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid() && m_local->isValid());
    m_keys = *UpdateSignature::generate();
    m_blocks = {{QStringLiteral("1000.blk"), blockBytes(1000, 2048)},
                {QStringLiteral("1001.blk"), blockBytes(1001, 4096)},
                {QStringLiteral("1002.blk"), blockBytes(1002, 65536)},
                {QStringLiteral("1003.blk"), blockBytes(1003, 1024)}};
    for (auto it = m_blocks.cbegin(); it != m_blocks.cend(); ++it) {
        QVERIFY(writeFile(served(it.key()), it.value()));
    }
    writeList(m_keys.secretKey);
    m_server = std::make_unique<UpdateTestServer>(m_root->path());
    QVERIFY(m_server->listen());
    m_options = {};
    m_options.server = *TUpdateServer::fromText(m_server->hostPort());
    m_options.publicKey = m_keys.publicKey;
    // Short, so that a stalled transfer ends quickly. A test that needs the watchdog out of the
    // way raises it.
    m_options.watchdogMs = 300;
}

void TestUpdateDownload::cleanup()
{
    // Stops the server before the next init() replaces m_root, which deletes the folder being
    // served.
    m_server.reset();
}

// Writes the list and, beside it, a signature over exactly those bytes. The entries are computed
// from m_blocks, so calling it again with another key changes the signature but not the list. A
// QVERIFY that fails here returns only from this helper; the test is marked failed, yet its caller
// goes on.
void TestUpdateDownload::writeList(const QByteArray &secretKey)
{
    const QByteArray list = entry(QStringLiteral("1000.blk"), QStringLiteral("01.02.2024"), m_blocks.value(QStringLiteral("1000.blk")), 3)
        + entry(QStringLiteral("1001.blk"), QStringLiteral("01.03.2024"), m_blocks.value(QStringLiteral("1001.blk")), 10)
        + entry(QStringLiteral("1002.blk"), QStringLiteral("15.03.2024"), m_blocks.value(QStringLiteral("1002.blk")), 25)
        + entry(QStringLiteral("1003.blk"), QStringLiteral("01.01.2099"), m_blocks.value(QStringLiteral("1003.blk")), 5);
    QVERIFY(writeFile(m_root->path() + QStringLiteral("/tovira/blocks.php"), list));
    QVERIFY(
        writeFile(m_root->path() + QStringLiteral("/tovira/blocks.sig"), UpdateSignature::toText(UpdateSignature::sign(list, secretKey))));
}

// Starts the client with 1000 as the last block applied and waits up to 20 seconds for
// completed(). wait() counts only signals that arrive while it is waiting, so the client has to
// report after run() or checkList() has returned. A timeout gives code -1, which the callers'
// checks on the code then turn into a failure.
TUCompleteResult TestUpdateDownload::run(TUpdateDownloader &client, bool listOnly)
{
    QSignalSpy done(&client, &TUpdateDownloader::completed);
    if (listOnly) {
        client.checkList(m_options, 1000);
    } else {
        client.run(m_options, m_local->path(), 1000);
    }
    if (!done.wait(20000)) {
        return {-1, QStringLiteral("no completion"), {}};
    }
    // On failure QCOMPARE executes a bare return, which does not compile in a function that
    // returns a value; the lambda takes that return. A second completion thus fails the test,
    // though this function still returns the first result.
    [&] { QCOMPARE(done.size(), 1); }();
    return done.first().first().value<TUCompleteResult>();
}

void TestUpdateDownload::parser_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<quint32>("lastBlock");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("accepted"); // block numbers in list order
    QTest::addColumn<qint64>("totalSize");

    const QByteArray md5 = "0123456789abcdef0123456789abcdef";
    // The accepted entries are expected newest first, the reverse of the answer. The sizes 4 and
    // 64.7 KiB must add up to 68 KiB, so the fraction does not reach the total.
    QTest::newRow("back to back with <br>") << QByteArray("1001.blk,01.03.2024,4," + md5 + ",10<br>1002.blk,15.03.2024,64.7," + md5
                                                          + ",25<br>")
                                            << 0u << true << QStringLiteral("1002 1001") << qint64(68 * 1024);
    // The hash field holds 01<23 and is still accepted: the tag that closes an entry is looked for
    // only after the fourth comma, and the parser does not insist on a well-formed hash.
    QTest::newRow("< before the fourth comma is a character")
        << QByteArray("1001.blk,01.03.2024,4,01<23,10<br>") << 0u << true << QStringLiteral("1001") << qint64(4096);
    // The first entry is good by itself, yet the whole answer is refused: after its <br> the next
    // name would begin with the line break.
    QTest::newRow("a line break between entries breaks the next")
        << QByteArray("1001.blk,01.03.2024,4," + md5 + ",10<br>\r\n1002.blk,15.03.2024,4," + md5 + ",25<br>") << 0u << false << QString()
        << qint64(0);
    // With 232 as the last block, entry 232 is left out because it is not newer, and 233 because
    // its date lies after the test's today. Neither is an error, and neither adds to the total:
    // only the 1 KiB of block 234 counts.
    QTest::newRow("old and future entries passed over")
        << QByteArray("232.blk,01.03.2024,4," + md5 + ",10<br>233.blk,01.01.2099,4," + md5 + ",1<br>234.blk,02.03.2024,1," + md5 + ",2<br>")
        << 232u << true << QStringLiteral("234") << qint64(1024);
    QTest::newRow("a path for a name is refused")
        << QByteArray("1001/../../x.blk,01.03.2024,4," + md5 + ",10<br>") << 0u << false << QString() << qint64(0);
    // Found by fuzzing: a size that no whole number of bytes can hold was turned into one.
    QTest::newRow("a size past any block ends the list")
        << QByteArray("1001.blk,01.03.2024,43.6e76," + md5 + ",10<br>") << 0u << false << QString() << qint64(0);
    // Number parsers commonly accept nan as a floating-point value, and every ordered comparison
    // with it is false, so a plain upper limit would not catch it.
    QTest::newRow("a size that is not a number ends the list")
        << QByteArray("1001.blk,01.03.2024,nan," + md5 + ",10<br>") << 0u << false << QString() << qint64(0);
    QTest::newRow("a bad date ends the list") << QByteArray("1001.blk,2024-03-01,4," + md5 + ",10<br>") << 0u << false << QString()
                                              << qint64(0);
}

void TestUpdateDownload::parser()
{
    QFETCH(QByteArray, answer);
    QFETCH(quint32, lastBlock);
    QFETCH(bool, ok);
    QFETCH(QString, accepted);
    QFETCH(qint64, totalSize);
    // Today is passed in and fixed at 1 January 2025, which keeps the rows with future dates
    // independent of the clock.
    const BlockList::Parsed parsed = BlockList::parse(answer, QDate(2025, 1, 1), lastBlock);
    QCOMPARE(parsed.ok, ok);
    if (!ok) {
        QVERIFY(!parsed.error.isEmpty());
        // A refused answer only has to give a reason; the accepted and totalSize columns of such
        // rows are not looked at.
        return;
    }
    QStringList numbers;
    for (const auto &e : parsed.entries) {
        numbers.append(QString::number(e.blockNumber));
    }
    QCOMPARE(numbers.join(u' '), accepted);
    QCOMPARE(parsed.summary.totalSize, totalSize);
    // With the newest entry first, the oldest new block is the last one. Each row that expects ok
    // accepts at least one entry, so constLast() has something to return.
    QCOMPARE(parsed.summary.firstBlock, parsed.entries.constLast().blockNumber);
}

// Asking for the list alone ends with Nothing even though there are new blocks; what was found
// comes through listReceived() and entries(). Block 1000 is already applied and 1003 lies in the
// future, so the summary covers 1001 and 1002 only: 4096 + 65536 = 69632 bytes, and 25 as the
// larger of the document counts 10 and 25.
void TestUpdateDownload::checkFindsTheNewBlocks()
{
    TUpdateDownloader client;
    QSignalSpy lists(&client, &TUpdateDownloader::listReceived);
    const TUCompleteResult result = run(client, true);
    QCOMPARE(result.code, int(TUCompleteResult::Nothing));
    QCOMPARE(lists.size(), 1);
    const auto summary = lists.first().first().value<BlockList::TUListInfo>();
    QCOMPARE(summary.maxBlock, 1002);
    QCOMPARE(summary.firstBlock, 1001);
    QCOMPARE(summary.maxDocCount, 25);
    QCOMPARE(summary.totalSize, qint64(4096 + 65536));
    QCOMPARE(client.entries().size(), 2);
    QVERIFY(m_server->requestsFor(QStringLiteral("/tovira/updates/1001.blk")).isEmpty());
}

// Two runs of one client over the same local folder. In the first the server closes the connection
// after 20000 of the 65536 bytes of block 1002; the second has to fetch only the remaining 45536.
void TestUpdateDownload::brokenDownloadResumesWhereItStopped()
{
    const qint64 k = 20000;
    m_server->setFault(QStringLiteral("/tovira/updates/1002.blk"), {.dropAfter = k});
    TUpdateDownloader client;
    TUCompleteResult result = run(client);
    QCOMPARE(result.code, int(TUCompleteResult::Error));
    QVERIFY2(result.message.startsWith(QStringLiteral("Ошибка загрузки файла")), qPrintable(result.message));
    QCOMPARE(result.blockName, QStringLiteral("1002.blk"));
    QCOMPARE(readFile(m_local->filePath(QStringLiteral("1001.blk"))), m_blocks.value(QStringLiteral("1001.blk")));
    // The unfinished part stays under the .IU name, and the block's own name appears only once the
    // block is whole. The next run takes its starting offset from the size of this part.
    QCOMPARE(QFileInfo(m_local->filePath(QStringLiteral("1002.blk.IU"))).size(), k);
    QVERIFY(!QFile::exists(m_local->filePath(QStringLiteral("1002.blk"))));

    m_server->clearFaults();
    // Forgets the requests of the first run, so that the checks below see only what the second one
    // asks for.
    m_server->clearRequests();
    // Attached after the first run, so it records the messages of the second run alone.
    QSignalSpy messages(&client, &TUpdateDownloader::message);
    result = run(client);
    QCOMPARE(result.code, int(TUCompleteResult::AllFetched));
    // Block 1001 is complete in the local folder and is not asked for again, yet it still counts
    // among the downloaded blocks.
    QVERIFY(m_server->requestsFor(QStringLiteral("/tovira/updates/1001.blk")).isEmpty());
    const auto asked = m_server->requestsFor(QStringLiteral("/tovira/updates/1002.blk"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().range, QByteArray("bytes=20000-"));
    QCOMPARE(asked.first().status, 206);
    QCOMPARE(readFile(m_local->filePath(QStringLiteral("1002.blk"))), m_blocks.value(QStringLiteral("1002.blk")));
    QVERIFY(!QFile::exists(m_local->filePath(QStringLiteral("1002.blk.IU"))));
    QCOMPARE(client.downloaded().size(), 2);
    QCOMPARE(client.downloaded().first().number, 1001);
    QStringList kinds;
    for (const QList<QVariant> &m : std::as_const(messages)) {
        const auto message = m.first().value<TUMessage>();
        kinds.append(QString::number(message.kind) + u':' + message.text);
    }
    // Both blocks get the pair of messages 7 and 8, including 1001, which was not transferred this
    // time.
    QCOMPARE(kinds,
             QStringList({QStringLiteral("0:Начало обновления."), QStringLiteral("0:Проверка на наличие обновлений"),
                          QStringLiteral("7:1001.blk"), QStringLiteral("8:1001.blk"), QStringLiteral("7:1002.blk"),
                          QStringLiteral("8:1002.blk")}));
}

// A server may answer a range request with 200 and the whole file. The 30000 bytes already there
// must then be replaced: appending the answer to them would give 95536 bytes instead of 65536.
void TestUpdateDownload::serverIgnoringRangeStillGivesTheRightFile()
{
    QVERIFY(writeFile(m_local->filePath(QStringLiteral("1002.blk.IU")), m_blocks.value(QStringLiteral("1002.blk")).left(30000)));
    m_server->setFault(QStringLiteral("/tovira/updates/1002.blk"), {.ignoreRange = true});
    TUpdateDownloader client;
    const TUCompleteResult result = run(client);
    QCOMPARE(result.code, int(TUCompleteResult::AllFetched));
    const auto asked = m_server->requestsFor(QStringLiteral("/tovira/updates/1002.blk"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().range, QByteArray("bytes=30000-"));
    QCOMPARE(asked.first().status, 200);
    QCOMPARE(readFile(m_local->filePath(QStringLiteral("1002.blk"))), m_blocks.value(QStringLiteral("1002.blk")));
}

// The server sends 5000 bytes and then keeps the connection open in silence, so no network error
// ends the transfer. The 300 ms watchdog has to do it, well within the 20 seconds that run()
// waits. As after a broken connection, the part received is kept.
void TestUpdateDownload::stalledTransferIsAbandonedByTheWatchdog()
{
    m_server->setFault(QStringLiteral("/tovira/updates/1002.blk"), {.stallAfter = 5000});
    TUpdateDownloader client;
    QElapsedTimer clock;
    clock.start();
    const TUCompleteResult result = run(client);
    QCOMPARE(result.code, int(TUCompleteResult::Error));
    QCOMPARE(result.blockName, QStringLiteral("1002.blk"));
    QVERIFY2(result.message.contains(QStringLiteral("нет данных от сервера")), qPrintable(result.message));
    QCOMPARE(QFileInfo(m_local->filePath(QStringLiteral("1002.blk.IU"))).size(), qint64(5000));
}

void TestUpdateDownload::cancelStopsTheRun()
{
    m_server->setFault(QStringLiteral("/tovira/updates/1002.blk"), {.stallAfter = 100});
    // Longer than the 20 seconds run() waits, so the watchdog cannot be what ends this run; only
    // cancel() can.
    m_options.watchdogMs = 60000;
    TUpdateDownloader client;
    QSignalSpy messages(&client, &TUpdateDownloader::message);
    // The server falls silent after 100 bytes, so progress stands at 100 while the transfer is
    // still open. cancel() is thus called from inside the client's own signal, and the client must
    // cope with that.
    connect(&client, &TUpdateDownloader::fileProgress, &client, [&client](qint64 received, qint64) {
        if (received == 100) {
            client.cancel();
        }
    });
    const TUCompleteResult result = run(client);
    // Block 1001 was fetched before the cancel, hence StoppedAfterSome and not an error.
    QCOMPARE(result.code, int(TUCompleteResult::StoppedAfterSome));
    QCOMPARE(messages.last().first().value<TUMessage>().kind, int(TUMessage::Halt));
    QCOMPARE(messages.last().first().value<TUMessage>().text, QStringLiteral("Процесс обновления прерван!"));
}

void TestUpdateDownload::proxyThatWantsAuthorization_data()
{
    QTest::addColumn<bool>("credentials");
    QTest::addColumn<bool>("always407");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no name given") << false << false << QStringLiteral("Need Authorization");
    // The name and password are right, but the server answers 407 regardless; the client has to
    // stop trying and report it.
    QTest::newRow("407 to every send") << true << true << QStringLiteral("Wrong username/password");
    QTest::newRow("the right name") << true << false << QString();
}

void TestUpdateDownload::proxyThatWantsAuthorization()
{
    QFETCH(bool, credentials);
    QFETCH(bool, always407);
    QFETCH(QString, expected);
    // The same server plays the proxy; the origin named in the requests is where it serves from.
    m_server->requireProxyAuthorization(QStringLiteral("user"), QStringLiteral("secret"), always407);
    // The .test domain is reserved and does not resolve in public DNS, so the list can be had only
    // by way of the proxy.
    m_options.server = *TUpdateServer::fromText(QStringLiteral("updates.test:8080"));
    // Name and password are filled in for each row; only the credentials flag differs. With the
    // flag off the client must behave as if it had none and report Need Authorization.
    m_options.proxy = {true,        QStringLiteral("127.0.0.1"), QString::number(m_server->port()),
                       credentials, QStringLiteral("user"),      QStringLiteral("secret")};
    TUpdateDownloader client;
    const TUCompleteResult result = run(client, true);
    if (expected.isEmpty()) {
        QCOMPARE(result.code, int(TUCompleteResult::Nothing));
        QCOMPARE(client.entries().size(), 2);
        return;
    }
    QCOMPARE(result.code, int(TUCompleteResult::NetworkFailure));
    QVERIFY2(result.message.contains(expected), qPrintable(result.message));
    // A bound on the retries: a client that answered each 407 by sending again would go past it.
    QVERIFY(m_server->requests().size() <= 6);
}

// Here -1 leaves the connection whole and status 0 leaves the server's normal status. Forty bytes
// end inside the MD5 of the first entry, so what arrives is a cut list under a successful status.
void TestUpdateDownload::failedListIsNotNothingNew_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("dropAfter");
    QTest::newRow("500") << 500 << qint64(-1);
    QTest::newRow("404") << 404 << qint64(-1);
    QTest::newRow("connection closed mid-way") << 0 << qint64(40);
}

// A list that could not be fetched must not look like a list without new blocks, or the user would
// take an outdated base for a current one. The code has to be NetworkFailure, not Nothing, and the
// message has to name the list.
void TestUpdateDownload::failedListIsNotNothingNew()
{
    QFETCH(int, status);
    QFETCH(qint64, dropAfter);
    m_server->setFault(QStringLiteral("/tovira/blocks.php"), {.dropAfter = dropAfter, .status = status});
    TUpdateDownloader client;
    const TUCompleteResult result = run(client);
    QCOMPARE(result.code, int(TUCompleteResult::NetworkFailure));
    QVERIFY2(result.message.contains(QStringLiteral("blocks.php")), qPrintable(result.message));
    QVERIFY(client.downloaded().isEmpty());
}

void TestUpdateDownload::refusedAndNamed_data()
{
    QTest::addColumn<QString>("tamper");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("why");
    QTest::newRow("a tampered block") << QStringLiteral("block") << QStringLiteral("1002.blk")
                                      << QStringLiteral("Поврежден блок: 1002.blk");
    // The list and its signature are fetched before the blocks are trusted, so the rows that spoil
    // either of them name that file and not a block.
    QTest::newRow("a tampered list") << QStringLiteral("list") << QStringLiteral("blocks.php") << QStringLiteral("подпись");
    QTest::newRow("a list signed by another key") << QStringLiteral("key") << QStringLiteral("blocks.php") << QStringLiteral("подпись");
    QTest::newRow("a list without its signature")
        << QStringLiteral("nosig") << QStringLiteral("blocks.sig") << QStringLiteral("blocks.sig");
}

void TestUpdateDownload::refusedAndNamed()
{
    QFETCH(QString, tamper);
    QFETCH(QString, named);
    QFETCH(QString, why);
    const QString list = m_root->path() + QStringLiteral("/tovira/blocks.php");
    if (tamper == QLatin1String("block")) {
        QByteArray bytes = m_blocks.value(QStringLiteral("1002.blk"));
        // Flips one bit and leaves the size as it was, so only the hashes in the list can reveal
        // the change.
        bytes[1000] = char(bytes.at(1000) ^ 0x20);
        QVERIFY(writeFile(served(QStringLiteral("1002.blk")), bytes));
    } else if (tamper == QLatin1String("list")) {
        QByteArray bytes = readFile(list);
        // Changes the document count of block 1002 from 25 to 26. The list still parses and its
        // block hashes still match, which leaves the signature as the only thing to object.
        bytes.replace(",25<", ",26<");
        QVERIFY(writeFile(list, bytes));
    } else if (tamper == QLatin1String("key")) {
        // Same list bytes with a valid signature from a new pair, while m_options keeps the public
        // key of the old one.
        writeList(UpdateSignature::generate()->secretKey);
    } else {
        QVERIFY(QFile::remove(m_root->path() + QStringLiteral("/tovira/blocks.sig")));
    }
    TUpdateDownloader client;
    const TUCompleteResult result = run(client);
    // Either code will do here: the rows cover a file that arrives but fails its check as well as
    // one that cannot be fetched.
    QVERIFY2(result.code == TUCompleteResult::Error || result.code == TUCompleteResult::NetworkFailure, qPrintable(result.message));
    QCOMPARE(result.blockName, named);
    QVERIFY2(result.message.contains(why), qPrintable(result.message));
    // Nothing that failed a check keeps a block's name in the folder.
    QVERIFY(!QFile::exists(m_local->filePath(QStringLiteral("1002.blk"))));
    // Unlike a broken transfer, a block that failed its check must leave no part behind: the next
    // run would resume from it and end up with the same bad bytes.
    QVERIFY(!QFile::exists(m_local->filePath(QStringLiteral("1002.blk.IU"))));
    for (const TDownloadedBlock &block : client.downloaded()) {
        QVERIFY(block.name != QLatin1String("1002.blk"));
    }
}

// Runs twice over the same folder, first complete, then with a block missing that the signed list
// still names.
void TestUpdateDownload::blocksBroughtOnADisk()
{
    // The publisher's folder itself, copied to a disk: verified as if served, and no request made.
    TUpdateDownloader client;
    QSignalSpy done(&client, &TUpdateDownloader::completed);
    client.runLocal(m_options, m_root->path(), 1000);
    QVERIFY(done.wait(10000));
    QCOMPARE(done.first().first().value<TUCompleteResult>().code, int(TUCompleteResult::AllFetched));
    QCOMPARE(client.downloaded().size(), 2);
    // The path leads into the publisher's folder: the block is used where it lies and not copied
    // to m_local.
    QCOMPARE(client.downloaded().last().filePath, served(QStringLiteral("1002.blk")));
    QVERIFY(m_server->requests().isEmpty());

    QVERIFY(QFile::remove(served(QStringLiteral("1002.blk"))));
    // Without this, first() below would return the completion of the first run.
    done.clear();
    client.runLocal(m_options, m_root->path(), 1000);
    QVERIFY(done.wait(10000));
    const auto result = done.first().first().value<TUCompleteResult>();
    QCOMPARE(result.code, int(TUCompleteResult::Error));
    // A listed block that is absent ends the run with an error giving its number; it is not passed
    // over in silence.
    QCOMPARE(result.message, QStringLiteral("Нет блока с № 1002"));
}

QTEST_GUILESS_MAIN(TestUpdateDownload)
#include "tst_updatedownload.moc"
