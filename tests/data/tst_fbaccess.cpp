// The Firebird access layer against real databases made by the base builder.

#include <support/testfolder.h>

#include <core/packedblob.h>
#include <fb/attachment.h>
#include <fb/environment.h>
#include <fb/fberror.h>
#include <fb/namedparams.h>
#include <fb/service.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

// Tests the Firebird access layer on three databases created for the run. m_main and m_texts stay
// connected across the slots, and most slots make their own Transaction and Statement objects on
// them: a Writer changes rows and commits, then a new Reader looks at the result. Committed rows
// stay for later slots, so tests use separate ranges of numbers or roll back. A slot that
// disconnects a shared attachment must connect it again before it ends, or the slots after it
// fail.
class TestFbAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void namedParamsParse_data();
    void namedParamsParse();
    void blobRoundTrip_data();
    void blobRoundTrip();
    void cyrillicRoundTrip_data();
    void cyrillicRoundTrip();
    void cyrillicOrdering();
    void parameterUsedTwice();
    void missingParameterIsAnError();
    void lockFolderIgnoresTmpdir();
    void refusedBindingLeavesTheStatementUsable_data();
    void refusedBindingLeavesTheStatementUsable();
    void failedInsertDiscardsItsBlob();
    void errorsCarryMessageAndCode();
    void newTopLevelRowIsItsOwnParent();
    void personalFolderLogIncreases();
    void recordCounts();
    void statementSurvivesReconnect();
    void failedDdlCommitIsReported();
    void exchangeTableIsPrivateToTransaction();
    void readOnlySwitchedThroughServices();

private:
    // Declared before the attachments, so the folder is destroyed after them and its database
    // files are closed by then.
    TestFolder m_folder;
    BaseFiles m_files;
    // Null until initTestCase. A pointer lets cleanupTestCase close the database at a chosen
    // moment, before this object is destroyed.
    std::unique_ptr<Fb::Attachment> m_main;
    std::unique_ptr<Fb::Attachment> m_texts;
};

void TestFbAccess::initTestCase()
{
    // When a check in initTestCase fails, Qt Test skips the remaining slots, so none of them meets
    // a null attachment.
    QVERIFY(m_folder.isValid());
    m_files = m_folder.baseFiles();
    BaseCreation::createDatabase(m_files.mainFile(), Schema::Database::Main);
    BaseCreation::createDatabase(m_files.textsFile(), Schema::Database::Texts);
    // The user database is only created here; personalFolderLogIncreases opens it with an
    // attachment of its own.
    BaseCreation::createDatabase(m_files.userFile(), Schema::Database::User);
    m_main = std::make_unique<Fb::Attachment>(m_files.mainFile());
    m_texts = std::make_unique<Fb::Attachment>(m_files.textsFile());
    // Making an Attachment does not open the file yet; connect does. errorsCarryMessageAndCode
    // relies on this with a file that does not exist.
    m_main->connect();
    m_texts->connect();
}

void TestFbAccess::cleanupTestCase()
{
    m_texts.reset();
    m_main.reset();
}

void TestFbAccess::namedParamsParse_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<QStringList>("names");
    // Names are folded to upper case, and there is one entry for each marker, not for each name:
    // ?ID and ?id give ID twice.
    QTest::newRow("twice") << "select * from A where ID = ?ID or DOC_ID = ?id"
                           << "select * from A where ID = ? or DOC_ID = ?" << QStringList {QStringLiteral("ID"), QStringLiteral("ID")};
    // A question mark inside a string, a quoted identifier or a line comment is not a parameter
    // and stays in the text, so ?NAME is the one marker found.
    QTest::newRow("literal kept") << "select '?X', \"?Y\" from A where N = ?NAME -- ?C\n"
                                  << "select '?X', \"?Y\" from A where N = ? -- ?C\n" << QStringList {QStringLiteral("NAME")};
    // The doubled quote does not end the string, so ?no still lies inside it. The second marker
    // shows that digits and underscores belong to a name.
    QTest::newRow("doubled quote") << "select 'it''s ?no' from A where B = ?B_1"
                                   << "select 'it''s ?no' from A where B = ?" << QStringList {QStringLiteral("B_1")};
    // A bare question mark is a parameter too. It takes its place in the list with an empty name.
    QTest::newRow("comment and bare") << "/* ?A */ select ? from A" << "/* ?A */ select ? from A"
                                      << QStringList {QString()};
}

void TestFbAccess::namedParamsParse()
{
    QFETCH(QString, sql);
    QFETCH(QString, rewritten);
    QFETCH(QStringList, names);
    const Fb::NamedParams parsed = Fb::NamedParams::parse(sql);
    QCOMPARE(parsed.sql, rewritten);
    QCOMPARE(QStringList(parsed.positions), names);
}

void TestFbAccess::blobRoundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    // The 17 bytes beyond 5 MB leave a partial last piece when a blob is moved in even blocks:
    // with 32768 bytes each, 160 full blocks and 17 bytes.
    QByteArray large(5 * 1024 * 1024 + 17, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator rng(42);
    for (char &c : large) {
        c = char(rng.bounded(256));
    }
    // An empty array, not a null one: it has to come back as an empty blob and not as NULL.
    QTest::newRow("0 bytes") << QByteArray("");
    // The length is given because a zero byte would otherwise end the string and leave an empty
    // array.
    QTest::newRow("1 byte") << QByteArray("\x00", 1);
    QTest::newRow("5 MB random") << large;
    QTest::newRow("5 MB packed text") << PackedBlob::pack(QByteArray("<p>Стаття 1. Текст статті.</p>\r\n").repeated(200000));
}

void TestFbAccess::blobRoundTrip()
{
    QFETCH(QByteArray, data);
    // The function runs once for each data row. The static counter gives each run a new key, 101
    // to 104, since the rows stay in the table.
    static int id = 100;
    ++id;
    Fb::Transaction writer(*m_texts, Fb::TransactionKind::Writer);
    Fb::Statement insert(writer, QStringLiteral("insert into TEXTS (ID, HTML) values (?ID, ?HTML)"));
    insert.setCommitAfterExecute(true);
    insert.bind(QStringLiteral("ID"), id);
    insert.bind(QStringLiteral("HTML"), data);
    insert.execute();
    // Committing after execute ends the transaction, so the new reader below can see the row
    // without a call to commit.
    QVERIFY(!writer.isActive());

    Fb::Transaction reader(*m_texts, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral("select HTML from TEXTS where ID = ?ID"));
    select.bind(QStringLiteral("ID"), id);
    QVERIFY(select.executeFirst());
    QVERIFY(!select.isNull(0));
    const QByteArray back = select.bytes(0);
    // Sizes are compared first, so a cut-off blob is reported by its length.
    QCOMPARE(back.size(), data.size());
    QVERIFY(back == data);
    // For the packed row this shows that the content can still be unpacked after its way through
    // the database.
    if (PackedBlob::isPacked(data)) {
        QCOMPARE(PackedBlob::unpack(back).value(), PackedBlob::unpack(data).value());
    }
}

void TestFbAccess::cyrillicRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    // Mixes letters that Russian lacks (Ґ, ї, Є, І) with guillemets, a dash and the № sign. A
    // connection character set without one of them would alter or refuse the text.
    QTest::newRow("ukrainian") << QStringLiteral("Ґрунтові води, їжак, Європа, ІНДЕКС і «лапки» — №5");
    QTest::newRow("russian") << QStringLiteral("Съёмка объёма: ЁЖИК ъ ы э");
    QTest::newRow("quotes") << QStringLiteral("Положення \"Про порядок\" і м'ясо");
    QTest::newRow("latin and digits") << QStringLiteral("ДБН В.2.2-15:2019 / DSTU EN 1991");
}

void TestFbAccess::cyrillicRoundTrip()
{
    QFETCH(QString, text);
    // Gives each data row its own key, 201 to 204, because the rows are committed and stay.
    static int id = 200;
    ++id;
    Fb::Transaction writer(*m_main, Fb::TransactionKind::Writer);
    // ?ID stands for both ID and DOC_ID and is bound once; the layer puts the value in both
    // places.
    Fb::Statement insert(writer, QStringLiteral("insert into ARTICLES (ID, DOC_ID, NAME) values (?ID, ?ID, ?NAME)"));
    insert.bind(QStringLiteral("ID"), id);
    insert.bind(QStringLiteral("NAME"), text);
    insert.execute();
    Fb::Statement info(writer, QStringLiteral("insert into ARTICLESINFO (ID, DOC_INFO) values (?ID, ?INFO)"));
    info.bind(QStringLiteral("ID"), id);
    info.bind(QStringLiteral("INFO"), text);
    info.execute();
    writer.commit();

    Fb::Transaction reader(*m_main, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral(
        "select a.NAME, i.DOC_INFO from ARTICLES a join ARTICLESINFO i on i.ID = a.ID where a.NAME = ?NAME"));
    // The text is also the search value, so it must reach the engine correctly as a parameter and
    // not just come back correctly as a result.
    select.bind(QStringLiteral("NAME"), text);
    QVERIFY(select.executeFirst());
    QCOMPARE(select.text(QStringLiteral("NAME")), text);
    QCOMPARE(select.text(QStringLiteral("DOC_INFO")), text);
    // Each data row has a different text, so a second match would mean that distinct letters were
    // treated as equal.
    QVERIFY(!select.next());
}

void TestFbAccess::cyrillicOrdering()
{
    const QStringList names = {QStringLiteral("Яблуко"), QStringLiteral("Ґанок"), QStringLiteral("абетка"),
                               QStringLiteral("Борщ"), QStringLiteral("Їжа")};
    Fb::Transaction writer(*m_main, Fb::TransactionKind::Writer);
    // PARENT_ID 7 marks the rows of this test, and the select below finds them by it.
    Fb::Statement insert(writer, QStringLiteral("insert into SPRAV (NAME, PARENT_ID) values (?NAME, 7)"));
    for (const QString &name : names) {
        insert.bind(QStringLiteral("NAME"), name);
        insert.execute();
    }
    writer.commit();
    Fb::Transaction reader(*m_main, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral("select NAME from SPRAV where PARENT_ID = 7 order by NAME collate PXW_CYRL"));
    select.execute();
    QStringList ordered;
    while (select.next()) {
        ordered << select.text(0);
    }
    // Russian letters in alphabet order regardless of case; the Ukrainian-only letters after Я.
    QCOMPARE(ordered.mid(0, 3), (QStringList {QStringLiteral("абетка"), QStringLiteral("Борщ"), QStringLiteral("Яблуко")}));
    // The order of the two names with Ґ and Ї is left open. The size shows that they were returned
    // at all.
    QCOMPARE(ordered.size(), names.size());
}

// Stores a family of three editions, 300 to 302, with DOC_ID 300, then reads it with one name
// standing in two places of the query.
void TestFbAccess::parameterUsedTwice()
{
    Fb::Transaction writer(*m_main, Fb::TransactionKind::Writer);
    Fb::Statement insert(writer, QStringLiteral("insert into ARTICLES (ID, DOC_ID, NAME) values (?ID, ?DOC, 'edition')"));
    for (int id : {300, 301, 302}) {
        insert.bind(QStringLiteral("ID"), id);
        insert.bind(QStringLiteral("DOC"), 300);
        insert.execute();
    }
    writer.commit();
    Fb::Transaction reader(*m_main, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral("select count(*) from ARTICLES where ID = ?DOC or DOC_ID = ?DOC"));
    // The name is listed once although the query has two markers, so a caller has one value to
    // give.
    QCOMPARE(select.parameterNames(), QStringList {QStringLiteral("DOC")});
    // Binding ignores the case of the name: doc fills ?DOC.
    select.bind(QStringLiteral("doc"), 300);
    QVERIFY(select.executeFirst());
    // Row 300 meets both conditions and the other two just the second; each is counted once, which
    // gives 3.
    QCOMPARE(select.integer(0), 3);
    // The three editions share DOC_ID; the list condition keeps one of them.
    Fb::Statement once(reader, QStringLiteral("select a.ID from ARTICLES a where a.DOC_ID = ?DOC and a.id = a.doc_id"));
    once.bind(QStringLiteral("DOC"), 300);
    once.execute();
    QVERIFY(once.next());
    QCOMPARE(once.integer(0), 300);
    QVERIFY(!once.next());
}

// ID has a value and DOC has none. The statement must refuse to run and name the missing
// parameter; if it sent NULL instead, the query would quietly count nothing.
void TestFbAccess::missingParameterIsAnError()
{
    Fb::Transaction reader(*m_main, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral("select count(*) from ARTICLES where ID = ?ID and DOC_ID = ?DOC"));
    select.bind(QStringLiteral("ID"), 1);
    try {
        select.execute();
        // QFAIL records the failure and returns, so the test cannot pass when no exception comes.
        QFAIL("a statement with an unbound parameter ran");
    } catch (const Fb::Error &e) {
        QVERIFY2(e.message().contains(QLatin1String("DOC")), qPrintable(e.message()));
    }
}

void TestFbAccess::refusedBindingLeavesTheStatementUsable_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("refused");
    QTest::addColumn<QString>("expected");
    // RDB$DATABASE holds exactly one row, so the count is 1 when both parameters match and 0
    // otherwise. No table of the tests is involved.
    const QString compare = QStringLiteral("select count(*) from RDB$DATABASE where cast(?T as varchar(10)) = 'x' and ?N = 1");
    // An invalid QVariant marks the case of a missing value: the test then binds T and leaves N
    // out.
    QTest::newRow("no value") << compare << QVariant() << QStringLiteral("N has no value");
    // 40000 characters are more than any varchar in Firebird can hold, and far more than the 10 of
    // the cast.
    QTest::newRow("text too long") << compare << QVariant(QString(40000, QLatin1Char('x'))) << QStringLiteral("too long");
    QTest::newRow("bytes too long") << compare << QVariant(QByteArray(40000, 'x')) << QStringLiteral("too long");
}

// The input message is built before the engine sees anything: a refused value must let go of what
// was made for it and leave the statement, its transaction and the connection as they were.
void TestFbAccess::refusedBindingLeavesTheStatementUsable()
{
    QFETCH(QString, sql);
    QFETCH(QVariant, refused);
    QFETCH(QString, expected);
    Fb::Transaction reader(*m_main, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, sql);
    // Going round three times shows that a refusal is also handled after a successful run on the
    // same statement.
    for (int round = 0; round < 3; ++round) {
        // The round before left good values in T and N. Without clearing them, N would not be
        // missing in the "no value" case.
        select.clearBindings();
        if (refused.isValid()) {
            select.bind(QStringLiteral("T"), refused);
            select.bind(QStringLiteral("N"), 1);
        } else {
            select.bind(QStringLiteral("T"), QStringLiteral("x"));
        }
        try {
            select.execute();
            QFAIL("a refused value was sent");
        } catch (const Fb::Error &e) {
            QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
        }
        QVERIFY(!select.isOpen());
        // The same statement is given good values and must give the right answer without being
        // made anew.
        select.bind(QStringLiteral("T"), QStringLiteral("x"));
        select.bind(QStringLiteral("N"), 1);
        QVERIFY(select.executeFirst());
        QCOMPARE(select.integer(0), 1);
        // Closes the cursor, so the next round starts from a statement that is not open.
        select.close();
    }
    QVERIFY(m_main->isConnected());
}

// A blob parameter is written before the row: when the row is refused the blob goes with the
// rolled-back work and the next insert on the same statement is whole.
void TestFbAccess::failedInsertDiscardsItsBlob()
{
    const int id = 900;
    // Six Cyrillic letters take 12 bytes in UTF-8, so this is 240000 bytes and the second blob
    // 360000. Their different content shows which of them a row received.
    const QByteArray first = QByteArray("первый").repeated(20000);
    const QByteArray second = QByteArray("второй").repeated(30000);
    Fb::Transaction writer(*m_texts, Fb::TransactionKind::Writer);
    Fb::Statement insert(writer, QStringLiteral("insert into TEXTS (ID, HTML) values (?ID, ?HTML)"));
    insert.setCommitAfterExecute(true);
    insert.bind(QStringLiteral("ID"), id);
    insert.bind(QStringLiteral("HTML"), first);
    insert.execute();
    // The binding of ID is kept from the first insert, so the second uses key 900 again and is
    // refused.
    insert.bind(QStringLiteral("HTML"), second);
    try {
        insert.execute();
        QFAIL("a second row with the same key went in");
    } catch (const Fb::Error &e) {
        // Firebird can report a duplicate as a broken constraint or as a duplicate in a unique
        // index; either code is accepted.
        QVERIFY(e.codes().contains(Fb::Code::UniqueKeyViolation) || e.codes().contains(Fb::Code::NoDuplicates));
    }
    // With commit after execute set, a failed execute must end the transaction as well. Otherwise
    // the next insert would join the failed work.
    QVERIFY(!writer.isActive());
    // HTML is not bound again. The blob written for the refused row went with the rollback, so the
    // statement has to write it once more from the value it kept.
    insert.bind(QStringLiteral("ID"), id + 1);
    insert.execute();

    Fb::Transaction reader(*m_texts, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral("select ID, HTML from TEXTS where ID in (?A, ?B) order by ID"));
    select.bind(QStringLiteral("A"), id);
    select.bind(QStringLiteral("B"), id + 1);
    select.execute();
    QVERIFY(select.next());
    // Row 900 still has its first blob: the refused insert did not touch it.
    QCOMPARE(select.bytes(1), first);
    QVERIFY(select.next());
    QCOMPARE(select.bytes(1), second);
    QVERIFY(!select.next());
}

void TestFbAccess::errorsCarryMessageAndCode()
{
    Fb::Transaction reader(*m_main, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral("select * from NO_SUCH_TABLE"));
    try {
        select.execute();
        QFAIL("a query on a missing table ran");
    } catch (const Fb::Error &e) {
        QCOMPARE(e.code(), Fb::Code::DsqlError);
        QVERIFY2(e.message().contains(QLatin1String("NO_SUCH_TABLE")), qPrintable(e.message()));
        // what() also carries the SQL that failed, while message() is checked for the engine's
        // part.
        QVERIFY(QString::fromUtf8(e.what()).contains(QLatin1String("select * from NO_SUCH_TABLE")));
        // An ordinary SQL error must not count as a lost connection; callers can use this to tell
        // the two apart.
        QVERIFY(!e.isLostConnection());
    }
    Fb::Attachment missing(m_folder.file(QStringLiteral("missing.dat")));
    try {
        missing.connect();
        QFAIL("a missing database opened");
    } catch (const Fb::Error &e) {
        QVERIFY(e.code() != 0);
        // A failed connect leaves the attachment plainly unconnected, not half open.
        QVERIFY(!missing.isConnected());
    }
}

// Inserts into three section tables without naming a PARENT_ID. The database fills in the new
// row's own ID, which is how a top-level section is recognised.
void TestFbAccess::newTopLevelRowIsItsOwnParent()
{
    Fb::Transaction writer(*m_main, Fb::TransactionKind::Writer);
    for (const QString &table : {QStringLiteral("KATALOG"), QStringLiteral("DOCS"), QStringLiteral("REGIONLAW")}) {
        // The table name is put in with arg, because SQL takes parameters for values and not for
        // tables.
        Fb::Statement insert(writer, QStringLiteral("insert into %1 (NAME, VISIBLE) values (?NAME, 1) returning ID, PARENT_ID").arg(table));
        insert.bind(QStringLiteral("NAME"), QStringLiteral("Новий розділ"));
        insert.execute();
        // The values of the returning clause are read like a result row, so next comes before the
        // columns.
        QVERIFY(insert.next());
        const int id = insert.integer(QStringLiteral("ID"));
        QVERIFY2(id > 99999, qPrintable(table)); // above the delivered sections: deletable
        QCOMPARE(insert.integer(QStringLiteral("PARENT_ID")), id);
    }
    // A child keeps the parent it is given.
    Fb::Statement child(writer, QStringLiteral("insert into KATALOG (NAME, PARENT_ID) values ('Дочірній', 1295) returning PARENT_ID"));
    child.execute();
    QVERIFY(child.next());
    QCOMPARE(child.integer(0), 1295);
    // Takes the new sections back, so other slots find these tables as they were.
    writer.rollback();
}

void TestFbAccess::personalFolderLogIncreases()
{
    // A second database needs its own attachment, and the transaction below runs on this one. It
    // is declared first, so it is destroyed after the transaction and its statements.
    Fb::Attachment user(m_files.userFile());
    user.connect();
    Fb::Transaction writer(user, Fb::TransactionKind::Writer);
    Fb::Statement folder(writer, QStringLiteral("insert into USERS (NAME, BASE_ID) values ('Мої документи', 'B1') returning ID, PARENT_ID"));
    folder.execute();
    QVERIFY(folder.next());
    QCOMPARE(folder.integer(1), folder.integer(0));
    const int folderId = folder.integer(0);
    // LOG is not among the inserted columns; the database assigns it and returns it here.
    Fb::Statement put(writer, QStringLiteral("insert into RELATION_USERS (RAZDEL_ID, ARTICLE_ID, BASE_ID) "
                                             "values (?RAZDEL_ID, ?ARTICLE_ID, ?BASE_ID) returning LOG"));
    int previous = -1;
    // The numbers are out of order on purpose for the check: a LOG that rises anyway follows the
    // order of insertion and not the document number.
    for (int doc : {5000001, 3000001, 7000001}) {
        put.bind(QStringLiteral("RAZDEL_ID"), folderId);
        put.bind(QStringLiteral("ARTICLE_ID"), doc);
        put.bind(QStringLiteral("BASE_ID"), QStringLiteral("B1"));
        put.execute();
        QVERIFY(put.next());
        QVERIFY(put.integer(0) > previous);
        previous = put.integer(0);
    }
    // The same document again in the same folder and base is refused; another base may hold it.
    put.bind(QStringLiteral("ARTICLE_ID"), 5000001);
    // Folder and base are still bound from the loop; ARTICLE_ID alone was changed, so this repeats
    // the first of the three rows.
    QVERIFY_THROWS_EXCEPTION(Fb::Error, put.execute());
    writer.rollback();
}

// The counts belong to the last execution. The insert reports 1 on each of its four runs and does
// not add them up.
void TestFbAccess::recordCounts()
{
    Fb::Transaction writer(*m_main, Fb::TransactionKind::Writer);
    Fb::Statement insert(writer, QStringLiteral("insert into NOTUSEID (ID) values (?ID)"));
    for (int id = 1; id <= 4; ++id) {
        insert.bind(QStringLiteral("ID"), id);
        insert.execute();
        QCOMPARE(insert.recordCounts().inserted, 1);
    }
    // Of the numbers 1 to 4, three are greater than 1 and become 12, 13 and 14. This gives 3
    // updated rows.
    Fb::Statement update(writer, QStringLiteral("update NOTUSEID set ID = ID + 10 where ID > ?FROM_ID"));
    update.bind(QStringLiteral("FROM_ID"), 1);
    update.execute();
    QCOMPARE(update.recordCounts().updated, 3);
    Fb::Statement select(writer, QStringLiteral("select ID from NOTUSEID"));
    select.execute();
    // The engine counts rows as they are fetched, so the result is read to its end before the
    // count is taken.
    while (select.next()) {
    }
    // Four rows are expected, so the table must be empty when this slot starts. The rollback keeps
    // it that way for others.
    QCOMPARE(select.recordCounts().selected, 4);
    writer.rollback();
}

void TestFbAccess::statementSurvivesReconnect()
{
    Fb::Transaction reader(*m_main, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral("select count(*) from RDB$DATABASE where 1 = ?ONE"));
    select.bind(QStringLiteral("ONE"), 1);
    QVERIFY(select.executeFirst());
    m_main->disconnect();
    // Losing the connection also ends the transactions on it, and the object must know that
    // instead of keeping a dead handle.
    QVERIFY(!reader.isActive());
    QVERIFY_THROWS_EXCEPTION(Fb::Error, select.execute());
    m_main->connect();
    // Neither the statement nor the transaction was made again and ONE was not bound again.
    // execute has to start the transaction and prepare the SQL anew on the new connection.
    QVERIFY(select.executeFirst());
    QCOMPARE(select.integer(0), 1);
}

void TestFbAccess::failedDdlCommitIsReported()
{
    Fb::Transaction writer(*m_main, Fb::TransactionKind::Writer);
    Fb::Statement create(writer, QStringLiteral("create table DDL_PROBE (ID integer not null)"));
    create.execute();
    // Firebird carries out DDL at commit, so the table cannot be used before this.
    writer.commit();
    Fb::Statement fill(writer, QStringLiteral("insert into DDL_PROBE (ID) values (1)"));
    fill.execute();
    // The second run adds another row with ID 1, the duplicate the key will stumble over.
    fill.execute();
    writer.commit();

    // The key is built at commit, where the duplicate rows make it fail.
    Fb::Statement key(writer, QStringLiteral("alter table DDL_PROBE add constraint PK_DDL_PROBE primary key (ID)"));
    // This succeeds although the key cannot be built. Code that looks at execute alone would take
    // the change as done.
    key.execute();
    QVERIFY_THROWS_EXCEPTION(Fb::Error, writer.commit());
    // After a failed commit the transaction must not stay open with the rejected change in it.
    QVERIFY(!writer.isActive());

    Fb::Transaction reader(*m_main, Fb::TransactionKind::Reader);
    // Asks the system table, since the absence of the constraint proves that nothing of the change
    // was kept.
    Fb::Statement check(reader, QStringLiteral("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = 'PK_DDL_PROBE'"));
    QVERIFY(check.executeFirst());
    QCOMPARE(check.integer(0), 0);
}

void TestFbAccess::exchangeTableIsPrivateToTransaction()
{
    // Both transactions are on the same attachment, so what separates their rows is the
    // transaction and not the connection. They are Readers, and filling TEMP works even so.
    Fb::Transaction first(*m_main, Fb::TransactionKind::Reader);
    Fb::Transaction second(*m_main, Fb::TransactionKind::Reader);
    Fb::Statement fill(first, QStringLiteral("insert into TEMP (ID) values (?ID)"));
    for (int id : {5000001, 5000002}) {
        fill.bind(QStringLiteral("ID"), id);
        fill.execute();
    }
    Fb::Statement countFirst(first, QStringLiteral("select count(*) from TEMP"));
    Fb::Statement countSecond(second, QStringLiteral("select count(*) from TEMP"));
    QVERIFY(countFirst.executeFirst());
    QCOMPARE(countFirst.integer(0), 2);
    QVERIFY(countSecond.executeFirst());
    QCOMPARE(countSecond.integer(0), 0);
    // The commit empties the table for its own transaction too. A caller has to use the numbers it
    // put in before it commits.
    first.commit();
    // Executing starts the first transaction again, which now finds no rows.
    QVERIFY(countFirst.executeFirst());
    QCOMPARE(countFirst.integer(0), 0);
}

void TestFbAccess::readOnlySwitchedThroughServices()
{
    Fb::Attachment texts(m_files.textsFile());
    m_texts->disconnect(); // the services manager needs the file to itself
    Fb::Service::setAccessMode(m_files.textsFile(), {}, Fb::Service::AccessMode::ReadOnly);
    // The connection is made after the switch, so isReadOnly reports the new mode.
    texts.connect();
    QVERIFY(texts.isReadOnly());
    {
        // The inner block destroys the statement and the transaction before the disconnect, so
        // nothing of the refused write is open when the mode is switched back.
        Fb::Transaction writer(texts, Fb::TransactionKind::Writer);
        Fb::Statement insert(writer, QStringLiteral("insert into TEXTS (ID, HTML) values (1, 'x')"));
        try {
            insert.execute();
            // The refusal may come from execute or from the commit, so both stand inside the try.
            writer.commit();
            QFAIL("a read-only database took a write");
        } catch (const Fb::Error &e) {
            QCOMPARE(e.code(), Fb::Code::ReadOnlyDatabase);
        }
    }
    // The mode is changed again below, and this attachment must let go of the file first.
    texts.disconnect();
    Fb::Service::setAccessMode(m_files.textsFile(), {}, Fb::Service::AccessMode::ReadWrite);
    texts.connect();
    QVERIFY(!texts.isReadOnly());
    Fb::Transaction writer(texts, Fb::TransactionKind::Writer);
    // The same insert now succeeds. Key 1 is free, because the refused row was not stored and
    // blobRoundTrip begins at 101.
    Fb::Statement insert(writer, QStringLiteral("insert into TEXTS (ID, HTML) values (1, 'x')"));
    insert.execute();
    writer.commit();
    // Gives the shared connection back to the rest of the run.
    m_texts->connect();
}

void TestFbAccess::lockFolderIgnoresTmpdir()
{
    // Two programs of one user started with different TMPDIR must meet in one lock folder, or two
    // engines would work on the same files unknowing of each other.
    const QString before = Fb::Environment::lockFolder();
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // Kept so that the process gets its TMPDIR back. The value is global, and later code that
    // makes temporary files would otherwise use a folder that is gone.
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(elsewhere.path()));
    const QString after = Fb::Environment::lockFolder();
    // A null value means that TMPDIR was not set. It is then removed again, since setting it to
    // empty text would not be the same state.
    if (saved.isNull()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", saved);
    }
    // Compared after TMPDIR is restored, because a failing QCOMPARE returns at once and would
    // leave the variable changed.
    QCOMPARE(after, before);
    QVERIFY(!after.startsWith(elsewhere.path()));
}

// The access layer needs no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestFbAccess)
#include "tst_fbaccess.moc"
