// The base builder: the demo base holds every kind of row the program treats differently, with
// consistent counts, and is the same for the same seed; the edge base holds its odd rows; a large
// base, bulk-loaded, holds the same rows as the demo base of its seed with longer bodies.

#include <support/testfolder.h>

#include <core/cp1251.h>
#include <core/packedblob.h>
#include <demobase.h>
#include <edgebase.h>
#include <largebase.h>
#include <loadprogress.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <schema/schema.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The demo base, the large base and the second build in sameSeedSameBase share this count and
// seed; the comparisons between them mean nothing if one of them differs.
constexpr int s_demoDocuments = 400;
constexpr quint32 s_demoSeed = 5;

// Runs a query that yields one integer.
int scalar(Fb::Attachment &db, const QString &sql, const QVariantMap &values = {})
{
    Fb::Transaction reader(db, Fb::TransactionKind::Reader);
    Fb::Statement statement(reader, sql);
    // Parameters are bound by name, so the key "NAME" fills ?NAME in the query.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        statement.bind(it.key(), it.value());
    }
    if (!statement.executeFirst()) {
        // No row at all gives -1, which a count(*) can't return. edgeBase relies on this to tell
        // that a presence query found nothing.
        return -1;
    }
    return statement.integer(0);
}

// Condenses the documents, their catalog links and the stored bodies into one hash. Each query
// orders its rows, so the result depends on the content and not on the order in which the database
// happens to return it.
QByteArray digest(Fb::Attachment &main, Fb::Attachment &texts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    Fb::Statement articles(reader, QStringLiteral(
        "select ID, DOC_ID, NAME, NAME_RU, NUMBER_VED, DATE_VED, DOCTYPE_ID, AUTHOR_ID, STATUS, BODYTYPE from ARTICLES order by ID"));
    articles.execute();
    while (articles.next()) {
        for (int c = 0; c < articles.columnCount(); ++c) {
            hash.addData(articles.value(c).toString().toUtf8());
        }
    }
    Fb::Statement links(reader, QStringLiteral("select RAZDEL_ID, ARTICLE_ID from RELATION order by 1, 2"));
    links.execute();
    while (links.next()) {
        hash.addData(QByteArray::number(links.integer(0)) + ':' + QByteArray::number(links.integer(1)));
    }
    Fb::Transaction textReader(texts, Fb::TransactionKind::Reader);
    Fb::Statement bodies(textReader, QStringLiteral("select ID, HTML from TEXTS order by ID"));
    bodies.execute();
    while (bodies.next()) {
        // The stored bytes go in without unpacking, so two bases match only if their bodies were
        // also packed alike.
        hash.addData(bodies.bytes(1));
    }
    return hash.result();
}

// Every value of every row a query returns, in its order.
QByteArray rowsDigest(Fb::Attachment &db, const QString &sql)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    Fb::Transaction reader(db, Fb::TransactionKind::Reader);
    Fb::Statement rows(reader, sql);
    rows.execute();
    while (rows.next()) {
        for (int c = 0; c < rows.columnCount(); ++c) {
            // A null is marked so that it differs from an empty string, and the tab ends each
            // value: "a", "b" gives "a\tb\t" while "ab", "" gives "ab\t\t". Without it both would
            // hash the same.
            hash.addData(rows.isNull(c) ? QByteArray("<null>") : rows.value(c).toString().toUtf8());
            hash.addData(QByteArray(1, '\t'));
        }
    }
    return hash.result();
}

} // namespace

// Checks three bases that initTestCase builds once, as building them for each test would repeat
// the same work. The tests only read them, so they don't depend on each other's order;
// sameSeedSameBase makes its one extra base in a folder of its own.
class TestBaseBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyDatabaseHasItsTables_data();
    void everyDatabaseHasItsTables();
    void documentsInEveryRange_data();
    void documentsInEveryRange();
    void editionsShareTheirFamily();
    void bodiesDecode();
    void textsAgreeWithTheirRows_data();
    void textsAgreeWithTheirRows();
    void treeCountsAgree_data();
    void treeCountsAgree();
    void specialSections();
    void baseInformation();
    void userDatabaseKeepsBasesApart();
    void sameSeedSameBase();
    void edgeBase();
    void largeBaseHoldsTheDemoRows_data();
    void largeBaseHoldsTheDemoRows();
    void largeBaseBodies();

private:
    // The folders are members so that the databases stay on disk for the whole run. The BaseFiles
    // below are filled from them in initTestCase, which Qt Test runs before the data functions
    // that already ask for file names.
    TestFolder m_demoFolder;
    TestFolder m_edgeFolder;
    TestFolder m_largeFolder;
    BaseFiles m_demo;
    BaseFiles m_edge;
    BaseFiles m_large;
    BuildReport m_report;
};

void TestBaseBuilder::initTestCase()
{
    m_demo = m_demoFolder.baseFiles();
    m_edge = m_edgeFolder.baseFiles();
    DemoOptions options;
    options.documents = s_demoDocuments;
    options.seed = s_demoSeed;
    // The report is kept to check the builder's own counts at the end of this function.
    m_report = buildDemoBase(m_demo, options, {});
    EdgeBase::build(m_edge);
    m_large = m_largeFolder.baseFiles();
    LoadProgress silent(nullptr);
    // Built from the same options as the demo base, which largeBaseHoldsTheDemoRows needs. The
    // folder is new, so a report of a reused base would mean that nothing had been built here.
    QVERIFY(!buildLargeBase(m_large, options, false, silent).reused);
    QCOMPARE(m_report.documents, s_demoDocuments);
    // Editions are counted as rows and documents as families, so the first number is larger only
    // when some document has more than one edition.
    QVERIFY(m_report.editions > m_report.documents);
}

void TestBaseBuilder::everyDatabaseHasItsTables_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("tables");
    // Each row pairs one database file with the tables it must hold. Further tables in the file
    // don't fail the test.
    QTest::newRow("main") << m_demo.mainFile()
                          << QStringLiteral("ARTICLES ARTICLESINFO DOC_REPLACING DOC_ADD DOCREVS DOCHANGE DOCVER REL_LINKS "
                                            "HTMLMACRO TERMIN TELEPHONES BANERS BASE_INFO NOTUSEDOCS NOTUSEID UPDATEFILES "
                                            "LASTDOC KATALOG DOCS AUTHORS BLANKTYPES KONSUL SYD SPRAV TREEBYDATE TEL_TREE "
                                            "REGIONLAW RELATION RELATION_BLANKS RELATION_KONSUL RELATION_SYD RELATION_SPRAV "
                                            "RELATION_REGIONLAW _KATALOG _DOC_ADD _DOC_REPLACING TEMP UBASE").split(u' ');
    QTest::newRow("texts") << m_demo.textsFile() << QStringLiteral("TEXTS IMAGES").split(u' ');
    QTest::newRow("index") << m_demo.indexFile() << QStringLiteral("TITLE_INDEX TITLE_INDEXRU DOC_INDEX").split(u' ');
    QTest::newRow("pictures template") << m_demo.pictureTemplate() << QStringLiteral("IMAGES").split(u' ');
    QTest::newRow("user") << m_demo.userFile() << QStringLiteral("USERS RELATION_USERS _USERS").split(u' ');
}

void TestBaseBuilder::everyDatabaseHasItsTables()
{
    QFETCH(QString, file);
    QFETCH(QStringList, tables);
    Fb::Attachment db(file);
    db.connect();
    for (const QString &table : tables) {
        // RDB$RELATIONS is Firebird's own list of tables, with one row for each name, so the count
        // is 1 for a table that exists and 0 for a missing one. The table name is the failure
        // message.
        QVERIFY2(scalar(db, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = ?NAME"),
                        {{QStringLiteral("NAME"), table}}) == 1,
                 qPrintable(table));
    }
}

void TestBaseBuilder::documentsInEveryRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // SQL's between includes both ends, so neighbouring ranges must not share a number: 6699999
    // falls under one row below and 6700000 under the next.
    QTest::newRow("templates") << 1000001 << 1999999;
    QTest::newRow("consultations") << 2000001 << 2999999;
    QTest::newRow("reference books") << 3000001 << 3999999;
    QTest::newRow("court decisions") << 4000001 << 4999999;
    QTest::newRow("stored pages 5M") << 5000000 << 6699999;
    QTest::newRow("emblem header 6.7M") << 6700000 << 7999999;
    QTest::newRow("stored pages 8M") << 8000001 << 12499999;
    QTest::newRow("composed 12.5M") << 12500000 << 2000000000;
    QTest::newRow("emblem header 500K") << 500000 << 699999;
    QTest::newRow("composed below 500K") << 1 << 499999;
}

void TestBaseBuilder::documentsInEveryRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    Fb::Attachment main(m_demo.mainFile());
    main.connect();
    // ID = DOC_ID keeps only the first edition of a family, so a later edition whose number falls
    // in the range can't stand in for a document.
    const int count = scalar(main, QStringLiteral("select count(*) from ARTICLES where ID = DOC_ID and ID between ?F and ?T"),
                             {{QStringLiteral("F"), from}, {QStringLiteral("T"), to}});
    QVERIFY2(count > 0, "no documents in the range");
}

// Rows with the same DOC_ID form a family, and the first edition is the row whose ID equals it.
// The checks go from the families to the tables that link documents with each other.
void TestBaseBuilder::editionsShareTheirFamily()
{
    Fb::Attachment main(m_demo.mainFile());
    main.connect();
    QVERIFY(scalar(main, QStringLiteral("select count(*) from (select DOC_ID from ARTICLES group by DOC_ID having count(*) > 1)")) > 0);
    // Every edition belongs to a family whose first edition exists, and the newest edition is known.
    QCOMPARE(scalar(main, QStringLiteral("select count(*) from ARTICLES a where not exists "
                                         "(select 1 from ARTICLES f where f.ID = a.DOC_ID)")), 0);
    // One family is checked by number: 28944 has three rows, and DOCVER must name 28946 as its
    // last edition.
    QCOMPARE(scalar(main, QStringLiteral("select count(*) from ARTICLES where DOC_ID = 28944")), 3);
    QCOMPARE(scalar(main, QStringLiteral("select ID_LAST from DOCVER where ID = 28944")), 28946);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from DOC_REPLACING")) > 0);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from DOC_ADD")) > 0);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from DOCHANGE")) > 0);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from REL_LINKS")) > 0);
    // Both special orders must occur, since lists treat them differently: -2 hides a document,
    // while null leaves it listed, as the list query in edgeBase shows.
    QVERIFY(scalar(main, QStringLiteral("select count(*) from ARTICLES where SORTINDEX = -2")) > 0);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from ARTICLES where SORTINDEX is null")) > 0);
    // Replaced documents lost force.
    QCOMPARE(scalar(main, QStringLiteral("select count(*) from DOC_REPLACING r join ARTICLES a on a.ID = r.REPL_ID where a.STATUS <> 2")), 0);
}

void TestBaseBuilder::bodiesDecode()
{
    Fb::Attachment main(m_demo.mainFile());
    Fb::Attachment texts(m_demo.textsFile());
    main.connect();
    texts.connect();
    // Types 0 to 6 are looked for here. Type 7, the pictures, is checked at the end because its
    // content lies in other databases.
    for (int type = 0; type <= 6; ++type) {
        QVERIFY2(scalar(main, QStringLiteral("select count(*) from ARTICLES where BODYTYPE = ?T"), {{QStringLiteral("T"), type}}) > 0,
                 qPrintable(QStringLiteral("no body of type %1").arg(type)));
    }
    Fb::Transaction reader(texts, Fb::TransactionKind::Reader);
    Fb::Statement bodies(reader, QStringLiteral("select ID, HTML from TEXTS"));
    bodies.execute();
    int packed = 0;
    int raw = 0;
    int withEmblem = 0;
    while (bodies.next()) {
        const QByteArray stored = bodies.bytes(1);
        // unpack takes raw bodies as well as packed ones, so an empty optional means a damaged
        // body and not merely an unpacked one.
        const std::optional<QByteArray> body = PackedBlob::unpack(stored);
        QVERIFY2(body.has_value(), qPrintable(bodies.text(0)));
        (PackedBlob::isPacked(stored) ? packed : raw)++;
        if (body->contains("/images/Gerb.gif")) {
            ++withEmblem;
        }
    }
    // Without these counts the loop would pass on an empty table, or on a base that never uses one
    // of the two storage forms.
    QVERIFY(packed > 0);
    QVERIFY(raw > 0);
    QVERIFY(withEmblem > 0);

    // Picture bodies live in the pictures database of their number.
    Fb::Transaction mainReader(main, Fb::TransactionKind::Reader);
    Fb::Statement pictures(mainReader, QStringLiteral("select ID from ARTICLES where BODYTYPE = 7"));
    pictures.execute();
    int checked = 0;
    while (pictures.next()) {
        const int id = pictures.integer(0);
        // The file is chosen by the document's number, so an attachment is opened for each
        // picture. The picture must be there exactly once, under the document's own ID and as a
        // .tif.
        Fb::Attachment pictureDb(m_demo.picturesFile(id));
        pictureDb.connect();
        QCOMPARE(scalar(pictureDb, QStringLiteral("select count(*) from IMAGES where ID = ?ID and EXT = '.tif'"),
                        {{QStringLiteral("ID"), id}}), 1);
        ++checked;
    }
    // Guards against a base without picture documents, for which the loop above would check
    // nothing.
    QVERIFY(checked > 0);
}

void TestBaseBuilder::textsAgreeWithTheirRows_data()
{
    // The large base has longer bodies, so its headings and links are checked in their own right
    // and not taken as proven by the demo base.
    QTest::addColumn<bool>("large");
    QTest::newRow("demo base") << false;
    QTest::newRow("large base") << true;
}

// Reads the article rows into memory first, then checks the editions among them, and last compares
// each stored page with its row: the heading with the document's own fields, the links with the
// fields of the documents and sections they point to.
void TestBaseBuilder::textsAgreeWithTheirRows()
{
    QFETCH(bool, large);
    const BaseFiles &files = large ? m_large : m_demo;
    Fb::Attachment main(files.mainFile());
    Fb::Attachment texts(files.textsFile());
    main.connect();
    texts.connect();
    static const QStringList months {QStringLiteral("січня"),  QStringLiteral("лютого"),    QStringLiteral("березня"),
                                     QStringLiteral("квітня"), QStringLiteral("травня"),    QStringLiteral("червня"),
                                     QStringLiteral("липня"),  QStringLiteral("серпня"),    QStringLiteral("вересня"),
                                     QStringLiteral("жовтня"), QStringLiteral("листопада"), QStringLiteral("грудня")};
    // Writes a date as the pages do: 5 March 2020 becomes "5 березня 2020 р.". QDate counts months
    // from 1 and the list from 0, hence the subtraction.
    const auto longDate = [](const QDate &date) {
        return QStringLiteral("%1 %2 %3 р.").arg(date.day()).arg(months.at(date.month() - 1)).arg(date.year());
    };
    // Filled by position from the query below, so the fields must keep the order of its columns,
    // from DOC_ID to BODYTYPE.
    struct Row
    {
        int family = 0;
        QString name;
        QString number;
        QDate adopted;
        QDate actual;
        QString type;
        QString publisher;
        int publisherId = 0;
        int bodyType = 0;
    };
    QMap<int, Row> rows;
    {
        Fb::Transaction reader(main, Fb::TransactionKind::Reader);
        Fb::Statement q(reader, QStringLiteral("select a.ID, a.DOC_ID, a.NAME, a.NUMBER_VED, a.DATE_VED, a.DATE_ACTUAL, d.NAME, s.NAME_FULL, "
                                               "a.AUTHOR_ID, a.BODYTYPE from ARTICLES a join DOCS d on d.ID = a.DOCTYPE_ID "
                                               "join AUTHORS s on s.ID = a.AUTHOR_ID where a.ID > 0"));
        q.execute();
        while (q.next()) {
            rows.insert(q.integer(0), {q.integer(1), q.text(2).trimmed(), q.text(3).trimmed(), q.date(4), q.date(5), q.text(6).trimmed(),
                                       q.text(7).trimmed(), q.integer(8), q.integer(9)});
        }
    }
    // Editions: dates of their own, in order, and the newest text dated as its tab.
    QMap<int, QList<int>> families;
    // QMap iterates by rising key, so each family's list comes out sorted by ID without a separate
    // sort. The two checks below depend on that.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        families[it->family] << it.key();
    }
    int editionFamilies = 0;
    for (auto it = families.cbegin(); it != families.cend(); ++it) {
        const QList<int> &ids = it.value();
        if (ids.size() < 2) {
            continue;
        }
        ++editionFamilies;
        for (int i = 1; i < ids.size(); ++i) {
            // The date must rise strictly with the ID; two editions of one family with the same
            // date fail.
            QVERIFY2(rows[ids[i]].actual > rows[ids[i - 1]].actual, qPrintable(QString::number(ids[i])));
        }
        // The highest ID is the newest edition. With a date of 5 March 2020 its name must end in
        // "(редакція від 05.03.2020)".
        const Row &newest = rows[ids.last()];
        QVERIFY2(newest.name.endsWith(QStringLiteral("(редакція від %1)").arg(newest.actual.toString(QStringLiteral("dd.MM.yyyy")))),
                 qPrintable(newest.name));
    }
    QVERIFY(editionFamilies > 0);

    QHash<int, QString> sections;
    {
        Fb::Transaction reader(main, Fb::TransactionKind::Reader);
        Fb::Statement q(reader, QStringLiteral("select ID, NAME from KATALOG"));
        q.execute();
        while (q.next()) {
            sections.insert(q.integer(0), q.text(1).trimmed());
        }
    }
    // Document links have only digits in href and section links have KVIR before them, so the two
    // patterns never match the same link.
    static const QRegularExpression link(QStringLiteral("<a href=\"(\\d+)\">([^<]*)</a>"));
    static const QRegularExpression sectionLink(QStringLiteral("<a href=\"KVIR(\\d+)\">«([^»]*)»</a>"));
    Fb::Transaction reader(texts, Fb::TransactionKind::Reader);
    Fb::Statement bodies(reader, QStringLiteral("select ID, HTML from TEXTS"));
    bodies.execute();
    int headings = 0;
    int links = 0;
    while (bodies.next()) {
        const int id = bodies.integer(0);
        const Row row = rows.value(id);
        // Only type 0 pages are compared with their rows; the other types are passed over here.
        if (row.bodyType != 0) {
            continue;
        }
        // A body that doesn't unpack turns into empty text and is skipped below. bodiesDecode and
        // largeBaseBodies are the tests that fail on it.
        const QString text = Cp1251::toUnicode(PackedBlob::unpack(bodies.bytes(1)).value_or(QByteArray()));
        const qsizetype headingEnd = text.indexOf(QStringLiteral("</div>"));
        if (headingEnd < 0) {
            continue; // a page with nothing in it, or one made by hand
        }
        // The heading is what stands before the first closing div. Searching only there keeps a
        // match further down the page from hiding a wrong heading.
        const QString heading = text.left(headingEnd);
        const QString where = QStringLiteral("document %1").arg(id);
        // Upper case comes before escaping, because the other order would also change the
        // entities: "&amp;" would become "&AMP;".
        QVERIFY2(heading.contains(QStringLiteral("<p><b>%1</b></p>").arg(row.type.toUpper().toHtmlEscaped())), qPrintable(where));
        QVERIFY2(heading.contains(QStringLiteral("від %1 № %2").arg(longDate(row.adopted), row.number.toHtmlEscaped())), qPrintable(where));
        // Works both ways: the publisher must appear in the heading, except for author 9999, where
        // it must not.
        QCOMPARE(heading.contains(row.publisher.toUpper().toHtmlEscaped()), row.publisherId != 9999);
        ++headings;
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const Row target = rows.value(m.captured(1).toInt());
            // The link text is compared with the target's row and not with the page's own, so a
            // link that names one document and leads to another fails.
            QVERIFY2(m.captured(2).endsWith(QStringLiteral(" від %1 № %2").arg(longDate(target.adopted), target.number.toHtmlEscaped())),
                     qPrintable(where + QStringLiteral(": ") + m.captured(0)));
            ++links;
        }
        for (auto it = sectionLink.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QCOMPARE(m.captured(2), sections.value(m.captured(1).toInt()));
        }
    }
    // Pages can be skipped and links can be absent, so these two counts prove that something was
    // really compared.
    QVERIFY(headings > 0);
    QVERIFY(links > 0);
}

void TestBaseBuilder::treeCountsAgree_data()
{
    QTest::addColumn<QString>("sql");
    // Each query counts the rows that break a rule, so the expected result is 0 for every one of
    // them. Sections 90001 and 90002 are left out of the comparison with the relation tables.
    for (const auto &[tree, relation] : {std::pair {"KATALOG", "RELATION"}, {"BLANKTYPES", "RELATION_BLANKS"}, {"KONSUL", "RELATION_KONSUL"},
                                         {"SYD", "RELATION_SYD"}, {"SPRAV", "RELATION_SPRAV"}, {"REGIONLAW", "RELATION_REGIONLAW"}}) {
        QTest::newRow(tree) << QStringLiteral("select count(*) from %1 t where t.ID not in (90001, 90002) and t.DOCCOUNT <> "
                                              "(select count(*) from %2 r where r.RAZDEL_ID = t.ID)")
                                   .arg(QLatin1String(tree), QLatin1String(relation));
    }
    // A top section is its own parent, so c.ID <> t.ID keeps it from counting itself: a top
    // section with two children has 2 items, not 3. The single arg call fills both places of %1.
    for (const char *tree : {"KATALOG", "DOCS", "AUTHORS", "BLANKTYPES", "KONSUL", "SYD", "SPRAV", "TREEBYDATE", "TEL_TREE", "REGIONLAW"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 items").arg(QLatin1String(tree))))
            << QStringLiteral("select count(*) from %1 t where t.ITEMSCOUNT <> (select count(*) from %1 c where c.PARENT_ID = t.ID and c.ID <> t.ID)")
                   .arg(QLatin1String(tree));
    }
    // Counts first editions only, so a document with three editions adds one to its type.
    QTest::newRow("DOCS documents") << QStringLiteral(
        "select count(*) from DOCS t where t.DOCCOUNT <> (select count(*) from ARTICLES a where a.DOC_ID = a.ID and a.DOCTYPE_ID = t.ID)");
    // Years are the top rows of TREEBYDATE and months their children, so the year itself is taken
    // out of the sum over its PARENT_ID.
    QTest::newRow("months add up to years") << QStringLiteral(
        "select count(*) from TREEBYDATE y where y.ID = y.PARENT_ID and y.DOCCOUNT <> "
        "(select sum(m.DOCCOUNT) from TREEBYDATE m where m.PARENT_ID = y.ID and m.ID <> y.ID)");
    // Subtracts the sum over the years from the number of dated documents. Anything but 0 means a
    // document missing from the tree or counted twice.
    QTest::newRow("every document in its year") << QStringLiteral(
        "select count(*) - (select sum(DOCCOUNT) from TREEBYDATE where ID = PARENT_ID) from ARTICLES where ID = DOC_ID and DATE_VED is not null");
}

void TestBaseBuilder::treeCountsAgree()
{
    QFETCH(QString, sql);
    Fb::Attachment main(m_demo.mainFile());
    main.connect();
    QCOMPARE(scalar(main, sql), 0);
}

void TestBaseBuilder::specialSections()
{
    Fb::Attachment main(m_demo.mainFile());
    main.connect();
    // The lowest SORTINDEX decides which top section comes first, and the ID settles a tie.
    QCOMPARE(scalar(main, QStringLiteral("select first 1 ID from KATALOG where ID = PARENT_ID order by SORTINDEX, ID")), 1295);
    // PARENT_ID = ID requires these sections to stand at the top of the catalog, not merely to
    // exist.
    for (int id : {90001, 90002, 99998, 13000000}) {
        QCOMPARE(scalar(main, QStringLiteral("select count(*) from KATALOG where ID = ?ID and PARENT_ID = ID"), {{QStringLiteral("ID"), id}}), 1);
    }
    QVERIFY(scalar(main, QStringLiteral("select count(*) from KATALOG where ID > 13000000 and PARENT_ID = 13000000")) > 0);
    for (const char *table : {"BLANKTYPES", "KONSUL", "SYD", "SPRAV", "REGIONLAW"}) {
        QCOMPARE(scalar(main, QStringLiteral("select count(*) from %1 where ID = 99998").arg(QLatin1String(table))), 1);
    }
    // The type and the author numbered 9999 must exist as rows; textsAgreeWithTheirRows expects
    // headings to leave this author out.
    QCOMPARE(scalar(main, QStringLiteral("select count(*) from DOCS where ID = 9999")), 1);
    QCOMPARE(scalar(main, QStringLiteral("select count(*) from AUTHORS where ID = 9999")), 1);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from KATALOG where VISIBLE = 0")) > 0);
    // Three levels below a catalog topic.
    QVERIFY(scalar(main, QStringLiteral("select count(*) from KATALOG l join KATALOG s on s.ID = l.PARENT_ID and s.ID <> s.PARENT_ID "
                                        "join KATALOG t on t.ID = s.PARENT_ID and t.ID = t.PARENT_ID where l.ID <> l.PARENT_ID")) > 0);
    // Adoption dates: years on top, months 1 to 12 below.
    QCOMPARE(scalar(main, QStringLiteral("select count(*) from TREEBYDATE where ID <> PARENT_ID and (cast(NAME as integer) < 1 or cast(NAME as integer) > 12)")), 0);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from KATALOG where DOCCOUNT > 0 and ID = 90001")) > 0);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from TERMIN")) > 0);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from TELEPHONES")) > 0);
    // Banners with an order of -1 or lower are not counted, so the table may hold more than five
    // rows.
    QCOMPARE(scalar(main, QStringLiteral("select count(*) from BANERS where SORT_INDEX > -1")), 5);
    QVERIFY(scalar(main, QStringLiteral("select count(*) from HTMLMACRO")) >= 5);
    // New arrivals: documents entered in the 30 days up to the base date.
    QVERIFY(scalar(main, QStringLiteral("select count(*) from ARTICLES a, BASE_INFO b where b.ID = 1 and a.DATEIN between b.DATEMOD - 30 and b.DATEMOD")) > 0);
}

void TestBaseBuilder::baseInformation()
{
    Fb::Attachment main(m_demo.mainFile());
    main.connect();
    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    Fb::Statement info(reader, QStringLiteral("select DOC_COUNT, DATEMOD, GERB, GERB_INFO from BASE_INFO where ID = 1"));
    QVERIFY(info.executeFirst());
    // DOC_COUNT holds the number of documents asked for, not the larger number of editions.
    QCOMPARE(info.integer(0), s_demoDocuments);
    QVERIFY(info.date(1).isValid());
    // Decoding with the format named proves that the stored emblem is a readable GIF and not just
    // a filled field.
    const QImage emblem = QImage::fromData(info.bytes(2), "GIF");
    QVERIFY(!emblem.isNull());
    // Empty parts are dropped, so a closing line break adds no third line: "A:x\r\nD:y\r\n" gives
    // two. The size is checked before the lines are indexed.
    const QStringList lines = info.text(3).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QLatin1String("A:")));
    QVERIFY(lines[1].startsWith(QLatin1String("D:")));
}

void TestBaseBuilder::userDatabaseKeepsBasesApart()
{
    Fb::Attachment user(m_demo.userFile());
    user.connect();
    QCOMPARE(scalar(user, QStringLiteral("select count(*) from USERS where ID = 1 and PARENT_ID = 1")), 1);
    // Row 1 is the root checked above and is left out, so its BASE_ID can't count as one of the
    // two bases.
    QVERIFY(scalar(user, QStringLiteral("select count(distinct BASE_ID) from USERS where ID <> 1")) >= 2);
    QVERIFY(scalar(user, QStringLiteral("select count(distinct BASE_ID) from RELATION_USERS")) >= 2);
}

void TestBaseBuilder::sameSeedSameBase()
{
    // Declared before the attachments and so destroyed after them; the folder is removed only when
    // nothing here is still attached to its databases.
    TestFolder again;
    DemoOptions options;
    options.documents = s_demoDocuments;
    options.seed = s_demoSeed;
    buildDemoBase(again.baseFiles(), options, {});
    Fb::Attachment mainA(m_demo.mainFile()), textsA(m_demo.textsFile());
    Fb::Attachment mainB(again.baseFiles().mainFile()), textsB(again.baseFiles().textsFile());
    mainA.connect();
    textsA.connect();
    mainB.connect();
    textsB.connect();
    // The first build is the one from initTestCase, so this compares two separate builds made in
    // one run.
    QCOMPARE(digest(mainA, textsA), digest(mainB, textsB));
}

void TestBaseBuilder::edgeBase()
{
    QVERIFY(QFileInfo::exists(m_edge.pictureTemplate()));
    // The template is there but the pictures database for this body is not, which gives the case
    // of a picture document without its file.
    QVERIFY(!QFileInfo::exists(m_edge.picturesFile(EdgeBase::PictureBody)));
    QVERIFY(QFileInfo::exists(m_edge.infFolder() + QStringLiteral("/edge.xml")));

    Fb::Attachment main(m_edge.mainFile());
    main.connect();
    QVERIFY(main.isReadOnly());
    // An older main database: the start-up additions are all missing.
    for (const Schema::Addition &addition : Schema::startupAdditions()) {
        // A presence query returns a row when its addition is there, so -1 from scalar means that
        // it is absent.
        QCOMPARE(scalar(main, addition.presenceQuery), -1);
    }
    QCOMPARE(scalar(main, QStringLiteral("select count(*) from ARTICLES a where a.DOC_ID = ?D and a.ID = a.DOC_ID"),
                    {{QStringLiteral("D"), EdgeBase::ThreeEditions}}), 1);
    // The list condition: a hidden document is in no list, a null order is listed.
    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    // In SQL a null compared with -2 is neither true nor false, so `<> -2` alone would drop
    // documents without an order. The second condition brings them back.
    Fb::Statement list(reader, QStringLiteral(
        "select a.ID from ARTICLES a join RELATION r on r.ARTICLE_ID = a.ID where r.RAZDEL_ID = ?S and a.ID = a.DOC_ID "
        "and ((a.sortindex <> -2) or (a.sortindex is Null)) order by a.ID"));
    list.bind(QStringLiteral("S"), EdgeBase::QuotedSection);
    list.execute();
    QList<int> ids;
    while (list.next()) {
        ids << list.integer(0);
    }
    // The order counts as well as the content: the query sorts by ID, so the expected list must
    // stand in rising order.
    QCOMPARE(ids, (QList<int> {EdgeBase::ThreeEditions, EdgeBase::NullSortDocument}));
    Fb::Statement name(reader, QStringLiteral("select NAME from KATALOG where ID = ?ID"));
    name.bind(QStringLiteral("ID"), EdgeBase::QuotedSection);
    QVERIFY(name.executeFirst());
    QVERIFY(name.text(0).contains(QLatin1Char('"')));
    QCOMPARE(scalar(main, QStringLiteral("select PARENT_ID from KATALOG where ID = ?ID"), {{QStringLiteral("ID"), EdgeBase::CycleA}}),
             EdgeBase::CycleB);
}

void TestBaseBuilder::largeBaseHoldsTheDemoRows_data()
{
    // Bodies aside, the bulk load must leave what the row-by-row build leaves: the same rows, the
    // replaced documents marked, every index and key back and active.
    QTest::addColumn<bool>("texts");
    QTest::addColumn<QString>("query");
    // select * compares every column, so a column that only one of the two builds fills shows up
    // as a difference.
    QTest::newRow("documents") << false << QStringLiteral("select * from ARTICLES order by ID");
    QTest::newRow("catalog links") << false << QStringLiteral("select * from RELATION order by RAZDEL_ID, ARTICLE_ID");
    QTest::newRow("court links") << false << QStringLiteral("select * from RELATION_SYD order by RAZDEL_ID, ARTICLE_ID");
    QTest::newRow("document links") << false << QStringLiteral("select * from REL_LINKS order by ART_FROM, ART_TO");
    QTest::newRow("replacements") << false << QStringLiteral("select * from DOC_REPLACING order by ID");
    QTest::newRow("amendments") << false << QStringLiteral("select * from DOC_ADD order by ID");
    QTest::newRow("editions") << false << QStringLiteral("select * from DOCVER order by ID");
    QTest::newRow("publication info") << false << QStringLiteral("select * from ARTICLESINFO order by ID");
    QTest::newRow("catalog counts") << false << QStringLiteral("select ID, DOCCOUNT, ITEMSCOUNT from KATALOG order by ID");
    QTest::newRow("date tree") << false << QStringLiteral("select * from TREEBYDATE order by ID");
    // Gives one row per index column. coalesce makes a null flag equal to 0, so an active index
    // compares alike in either form, and the left join keeps indices that belong to no constraint.
    const QString indices = QStringLiteral(
        "select i.RDB$INDEX_NAME, i.RDB$RELATION_NAME, i.RDB$UNIQUE_FLAG, coalesce(i.RDB$INDEX_INACTIVE, 0), s.RDB$FIELD_NAME, "
        "c.RDB$CONSTRAINT_TYPE from RDB$INDICES i join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "left join RDB$RELATION_CONSTRAINTS c on c.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0 order by 1, s.RDB$FIELD_POSITION");
    QTest::newRow("main indices") << false << indices;
    QTest::newRow("texts indices") << true << indices;
    // Only the IDs are compared, since the bodies differ in length by design; largeBaseBodies
    // looks at the bodies themselves.
    QTest::newRow("bodies") << true << QStringLiteral("select ID from TEXTS order by ID");
}

void TestBaseBuilder::largeBaseHoldsTheDemoRows()
{
    QFETCH(bool, texts);
    QFETCH(QString, query);
    Fb::Attachment demo(texts ? m_demo.textsFile() : m_demo.mainFile());
    Fb::Attachment large(texts ? m_large.textsFile() : m_large.mainFile());
    demo.connect();
    large.connect();
    // The digests only tell that something differs. To find the row, run the same query on both
    // databases.
    QCOMPARE(rowsDigest(large, query), rowsDigest(demo, query));
}

void TestBaseBuilder::largeBaseBodies()
{
    Fb::Attachment main(m_large.mainFile());
    Fb::Attachment texts(m_large.textsFile());
    main.connect();
    texts.connect();
    Fb::Transaction reader(texts, Fb::TransactionKind::Reader);
    Fb::Statement bodies(reader, QStringLiteral("select ID, HTML from TEXTS"));
    bodies.execute();
    int packed = 0;
    QList<qsizetype> sizes;
    while (bodies.next()) {
        const QByteArray stored = bodies.bytes(1);
        const std::optional<QByteArray> raw = PackedBlob::unpack(stored);
        QVERIFY2(raw.has_value(), qPrintable(QStringLiteral("body %1 does not unpack").arg(bodies.integer(0))));
        packed += PackedBlob::isPacked(stored) ? 1 : 0;
        sizes << raw->size();
    }
    // Also proves that there was at least one body, which the median below needs.
    QVERIFY(packed > 0);
    std::sort(sizes.begin(), sizes.end());
    // The middle element after sorting, or the upper of the two middle ones: with four sizes it is
    // the third.
    const qsizetype median = sizes.at(sizes.size() / 2);
    QVERIFY2(median >= 4096 && median <= 8192, qPrintable(QString::number(median)));
    // The longest body may have 5242880 + 65536 = 5308416 bytes after unpacking.
    QVERIFY(sizes.last() <= 5 * 1024 * 1024 + 64 * 1024);
    // The database is left as the program expects to find it.
    QVERIFY(!main.isReadOnly());
    QFile stateFile(m_large.stateFile());
    QVERIFY(stateFile.open(QIODevice::ReadOnly));
    // Only the start of the file is compared, so whatever follows the state doesn't matter here.
    QVERIFY(stateFile.readAll().startsWith("state=complete"));
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it;
// without that its meta-object would be missing at link time.
QTEST_MAIN(TestBaseBuilder)
#include "tst_basebuilder.moc"
