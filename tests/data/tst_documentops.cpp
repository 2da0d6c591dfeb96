// The shared document operations of the data module, on a demo base.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/packedblob.h>
#include <core/tempfolder.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <demobase.h>
#include <demofiles.h>
#include <edgebase.h>
#include <fb/fberror.h>

#include <QFile>
#include <QtTest>

namespace {

// Runs the document operations on a generated demo base and checks them by reading the tables with
// plain SQL. scalar returns the first column of the first row, or -1 when there is no row, so a
// missing row differs from a count of 0. write changes rows directly to set up a case. The base is
// built once in initTestCase, while init and cleanup open and drop a new TDM around each test.
int scalar(Fb::Transaction &transaction, const QString &sql, const QVariantMap &values = {})
{
    Fb::Statement statement(transaction, sql);
    // Keys are parameter names without the question mark: {"T", 7} fills ?T.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        statement.bind(it.key(), it.value());
    }
    return statement.executeFirst() ? statement.integer(0) : -1;
}

// Changes rows behind the program's back, committed at once.
void write(TDM &dm, const QString &sql, const QVariantMap &values = {})
{
    Fb::Statement statement(dm.T_MAIN_W, sql);
    // Uncommitted rows are invisible to other transactions, and the tests read through T_KVIR, not
    // through T_MAIN_W.
    statement.setCommitAfterExecute(true);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        statement.bind(it.key(), it.value());
    }
    statement.execute();
}

} // namespace

class TestDocumentOps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void bodyTypeAndClass();
    void baseInformation();
    void lastBlockCorrections_data();
    void lastBlockCorrections();
    void relationKindLinkAndUnlink();
    void fieldKindLinkAndUnlink();
    void personalFolderLinkAndUnlink();
    void nothingWrittenFromACd();
    void excludedDocuments();
    void recordViewOneRowPerDay();
    void pictureStoredAndReadBack();

private:
    // Serves as the base of TempFolder and also holds the picture file that
    // pictureStoredAndReadBack writes.
    TestFolder m_temp;
    TestFolder m_demo;
    // Declared after the folders, so it is destroyed before them and the base is closed before its
    // files go.
    std::unique_ptr<TDM> m_dm;
};

void TestDocumentOps::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    // Builds 150 documents; baseInformation expects the same number.
    buildTestDemoBase(m_demo.path(), 150);
}

// Runs before each slot and each data row. A setting made on the module, such as the CD drive
// kind, therefore ends with its test.
void TestDocumentOps::init()
{
    m_dm = std::make_unique<TDM>();
    openTestBase(*m_dm, m_demo.path());
}

// Qt Test calls this after a failed test too, so a module does not outlive the test it was opened
// for.
void TestDocumentOps::cleanup()
{
    m_dm.reset();
}

void TestDocumentOps::bodyTypeAndClass()
{
    TDM &dm = *m_dm;
    // A body type outside 0..7 reads as HTML text but belongs to the file class.
    write(dm, QStringLiteral("update ARTICLES set BODYTYPE = 9 where ID = 28945"));
    // Each entry is the stored BODYTYPE, the expected type and the expected class. The class is
    // not the type: {2, 2, 6} and {3, 3, 7} have classes of their own, while 1, 4, 5, 6 and 7
    // share class 5.
    const QList<std::tuple<int, int, int>> expected = {{0, 0, 0}, {1, 1, 5}, {2, 2, 6}, {3, 3, 7}, {4, 4, 5}, {5, 5, 5}, {6, 6, 5}, {7, 7, 5}};
    for (const auto &[stored, type, cls] : expected) {
        // Takes some document of that type. If the base has none, scalar gives -1 and the check
        // below fails with the type's number as its message.
        const int id = scalar(dm.T_KVIR, QStringLiteral("select first 1 ID from ARTICLES where BODYTYPE = ?T"), {{QStringLiteral("T"), stored}});
        QVERIFY2(id > 0, qPrintable(QString::number(stored)));
        QCOMPARE(TDocumentOps(dm).DocumentBodyType(id), type);
        QCOMPARE(TDocumentOps(dm).DocumentBodyClass(id), cls);
        QCOMPARE(TDocumentOps(dm).IsPictureBody(id), stored == 7);
    }
    // The stored 9 reads as type 0 but has class 5, whereas a stored 0 has class 0. The class
    // therefore cannot be worked out from the type that DocumentBodyType returns.
    QCOMPARE(TDocumentOps(dm).DocumentBodyType(28945), 0);
    QCOMPARE(TDocumentOps(dm).DocumentBodyClass(28945), 5);
    QCOMPARE(TDocumentOps(dm).DocumentBodyClass(999), 0); // no row
}

void TestDocumentOps::baseInformation()
{
    // The checks on info use the record returned by this read; DbVersion is taken from the
    // BaseInfo the module itself keeps.
    const TBaseInfo info = m_dm->ReadBaseInfo();
    QCOMPARE(info.DocumentCount, 150);
    QCOMPARE(info.DateActual, QDate(2026, 11, 30));
    QCOMPARE(info.DateMod, QDate(2026, 11, 30));
    QCOMPARE(info.LastBlock, 120u);
    QCOMPARE(m_dm->BaseInfo.DbVersion, 3);
}

// Three numbers are read one higher than stored, such as 231 as 232. The rows 230 and 232 on
// either side of it come back unchanged, so a correction that reaches too far is noticed.
void TestDocumentOps::lastBlockCorrections_data()
{
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<uint>("read");
    QTest::newRow("67") << qint64(67) << 68u;
    QTest::newRow("230") << qint64(230) << 230u;
    QTest::newRow("231") << qint64(231) << 232u;
    QTest::newRow("232") << qint64(232) << 232u;
    QTest::newRow("567") << qint64(567) << 568u;
}

void TestDocumentOps::lastBlockCorrections()
{
    QFETCH(qint64, stored);
    QFETCH(uint, read);
    // The function is static and needs no base, though init still opens one for each row.
    QCOMPARE(TDM::correctedLastBlock(stored), read);
}

// For kind 6 the link is a row in RELATION_KONSUL that pairs the section with the document. The
// test links, links again, unlinks one and then clears the section, counting rows after each step.
void TestDocumentOps::relationKindLinkAndUnlink()
{
    TDM &dm = *m_dm;
    const QVariantMap link {{QStringLiteral("S"), 99998}, {QStringLiteral("D"), 28944}};
    const QString count = QStringLiteral("select count(*) from RELATION_KONSUL where RAZDEL_ID = ?S and ARTICLE_ID = ?D");
    QVERIFY(TDocumentOps(dm).LinkDocument(99998, 28944, 6));
    QCOMPARE(scalar(dm.T_KVIR, count, link), 1);
    QVERIFY(TDocumentOps(dm).LinkDocument(99998, 28944, 6)); // already there: still linked, once
    QCOMPARE(scalar(dm.T_KVIR, count, link), 1);
    // Puts in a second document, so that after 28944 is taken out the section still holds a row
    // for the clearing with -1 to delete.
    QVERIFY(TDocumentOps(dm).LinkDocument(99998, 2000001, 6));
    QVERIFY(TDocumentOps(dm).UnlinkDocument(99998, 28944, 6));
    QCOMPARE(scalar(dm.T_KVIR, count, link), 0);
    QVERIFY(TDocumentOps(dm).UnlinkDocument(99998, -1, 6)); // all documents of the section
    QCOMPARE(scalar(dm.T_KVIR, QStringLiteral("select count(*) from RELATION_KONSUL where RAZDEL_ID = 99998")), 0);
}

// For kinds 1 and 2 there is no relation table: the link is a column of ARTICLES, DOCTYPE_ID or
// AUTHOR_ID, and is set on the three rows that share DOC_ID 28944.
void TestDocumentOps::fieldKindLinkAndUnlink()
{
    TDM &dm = *m_dm;
    // Picks a section that is not its own parent and is not 9999, the type that stands for "none".
    // With 9999 the unlinking below would change nothing.
    const int type = scalar(dm.T_KVIR, QStringLiteral("select first 1 ID from DOCS where ID <> PARENT_ID and ID <> 9999 order by ID desc"));
    QVERIFY(TDocumentOps(dm).LinkDocument(type, 28944, 1));
    QCOMPARE(scalar(dm.T_KVIR, QStringLiteral("select count(*) from ARTICLES where DOC_ID = 28944 and DOCTYPE_ID = ?T"),
                    {{QStringLiteral("T"), type}}), 3);
    // Clearing the section recounts it and moves no document.
    write(dm, QStringLiteral("update DOCS set DOCCOUNT = -5 where ID = ?T"), {{QStringLiteral("T"), type}});
    QVERIFY(TDocumentOps(dm).UnlinkDocument(type, -1, 1));
    // The stored count is one per family, not one per edition: the query counts the rows where ID
    // equals DOC_ID.
    const int stored = scalar(dm.T_KVIR, QStringLiteral("select DOCCOUNT from DOCS where ID = ?T"), {{QStringLiteral("T"), type}});
    QCOMPARE(stored, scalar(dm.T_KVIR, QStringLiteral("select count(*) from ARTICLES where ID = DOC_ID and DOCTYPE_ID = ?T"),
                            {{QStringLiteral("T"), type}}));
    // Removing one document sends its whole family to the "none" type.
    QVERIFY(TDocumentOps(dm).UnlinkDocument(type, 28944, 1));
    QCOMPARE(scalar(dm.T_KVIR, QStringLiteral("select count(*) from ARTICLES where DOC_ID = 28944 and DOCTYPE_ID = 9999")), 3);
    // The same for publishers.
    QVERIFY(TDocumentOps(dm).LinkDocument(100, 28944, 2));
    QCOMPARE(scalar(dm.T_KVIR, QStringLiteral("select count(*) from ARTICLES where DOC_ID = 28944 and AUTHOR_ID = 100")), 3);
}

void TestDocumentOps::personalFolderLinkAndUnlink()
{
    TDM &dm = *m_dm;
    // An edition is put in as its family.
    QVERIFY(TDocumentOps(dm).LinkDocument(3, 28946, 3));
    const QString count = QStringLiteral("select count(*) from RELATION_USERS where RAZDEL_ID = 3 and ARTICLE_ID = ?D and BASE_ID = ?B");
    // The link was made with edition 28946 but is found under 28944. The unlinking below uses that
    // number as well.
    QCOMPARE(scalar(dm.T_USER_R, count, {{QStringLiteral("D"), 28944}, {QStringLiteral("B"), QStringLiteral("TOVIRA-DEMO")}}), 1);
    QVERIFY(TDocumentOps(dm).UnlinkDocument(3, 28944, 3));
    QCOMPARE(scalar(dm.T_USER_R, count, {{QStringLiteral("D"), 28944}, {QStringLiteral("B"), QStringLiteral("TOVIRA-DEMO")}}), 0);
    // Clearing folder 5 for this base leaves the other base's entries there.
    const int other = scalar(dm.T_USER_R, QStringLiteral("select count(*) from RELATION_USERS where RAZDEL_ID = 5 and BASE_ID = 'OTHER-BASE'"));
    // Without entries of another base the last comparison would hold for an empty folder and prove
    // nothing.
    QVERIFY(other > 0);
    QVERIFY(TDocumentOps(dm).UnlinkDocument(5, -1, 3));
    QCOMPARE(scalar(dm.T_USER_R, QStringLiteral("select count(*) from RELATION_USERS where RAZDEL_ID = 5 and BASE_ID = 'OTHER-BASE'")), other);
}

void TestDocumentOps::nothingWrittenFromACd()
{
    TDM &dm = *m_dm;
    // Linking and unlinking must now refuse with false. RecordView returns nothing, so its case
    // can be seen only in LASTDOC.
    dm.setDriveKind(DriveKind::CD);
    QVERIFY(!TDocumentOps(dm).LinkDocument(99998, 28944, 7));
    QVERIFY(!TDocumentOps(dm).UnlinkDocument(99998, -1, 7));
    TDocumentOps(dm).RecordView(28944, QDate(2026, 1, 1));
    QCOMPARE(scalar(dm.T_KVIR, QStringLiteral("select count(*) from RELATION_SYD where RAZDEL_ID = 99998 and ARTICLE_ID = 28944")), 0);
    // The other slots record views for December 2026, so their rows cannot disturb this count.
    QCOMPARE(scalar(dm.T_KVIR, QStringLiteral("select count(*) from LASTDOC where OPDATE = '2026-01-01'")), 0);
}

// A document is excluded in two ways: its own number is in NOTUSEID, or its type is in NOTUSEDOCS.
// Both are tried, the second by giving 28945 an excluded type.
void TestDocumentOps::excludedDocuments()
{
    TDM &dm = *m_dm;
    const int excludedType = scalar(dm.T_KVIR, QStringLiteral("select first 1 ID from NOTUSEDOCS"));
    const int single = scalar(dm.T_KVIR, QStringLiteral("select first 1 ID from NOTUSEID"));
    // scalar gives -1 for an empty table, which would make the next check meaningless.
    QVERIFY(single > 0);
    QVERIFY(TDocumentOps(dm).IsExcludedDocument(single));
    write(dm, QStringLiteral("update ARTICLES set DOCTYPE_ID = ?T where ID = 28945"), {{QStringLiteral("T"), excludedType}});
    QVERIFY(TDocumentOps(dm).IsExcludedDocument(28945));
    // This row was not given the excluded type and must stay visible.
    QVERIFY(!TDocumentOps(dm).IsExcludedDocument(28946));
}

// Five calls leave three rows: 28944 and 28945 on the first day, and 28944 on the next. The
// repeated call adds none.
void TestDocumentOps::recordViewOneRowPerDay()
{
    TDM &dm = *m_dm;
    const QDate day(2026, 12, 1);
    TDocumentOps(dm).RecordView(28944, day);
    TDocumentOps(dm).RecordView(28944, day);
    TDocumentOps(dm).RecordView(28945, day);
    TDocumentOps(dm).RecordView(28944, day.addDays(1));
    TDocumentOps(dm).RecordView(0, day); // no document: nothing recorded
    QCOMPARE(scalar(dm.T_KVIR, QStringLiteral("select count(*) from LASTDOC where ID = 28944 and OPDATE = ?D and USERID = ''"),
                    {{QStringLiteral("D"), day}}), 1);
    // Counts from this day on with no upper limit, so the demo base must hold no later views of
    // these two documents.
    QCOMPARE(scalar(dm.T_KVIR, QStringLiteral("select count(*) from LASTDOC where ID in (28944, 28945) and OPDATE >= ?D"),
                    {{QStringLiteral("D"), day}}), 3);
}

void TestDocumentOps::pictureStoredAndReadBack()
{
    TDM &dm = *m_dm;
    const QString file = m_temp.file(QStringLiteral("scan.tif"));
    QByteArray first = DemoFiles::tiff(QStringLiteral("Скан 1"), 300, 200, 1);
    // An empty result means no TIFF could be made, and PNG bytes are used instead. The file keeps
    // its .tif name, which is what the EXT check below relies on.
    if (first.isEmpty()) {
        first = DemoFiles::png(QStringLiteral("Скан 1"), 300, 200, 1);
    }
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(first);
    out.close();
    const int id = 9876543; // the ninth million: its pictures file is made from the template
    QString error;
    QVERIFY2(TDocumentOps(dm).StorePicture(id, file, &error), qPrintable(error));
    QVERIFY(QFile::exists(dm.picturesFileFor(id)));
    QVERIFY(TDocumentOps(dm).PictureExists(id));
    {
        Fb::Statement picture(dm.T_PIC_READ, QStringLiteral("select IMAGE, EXT, HASH from IMAGES where ID = ?ID"));
        picture.bind(QStringLiteral("ID"), id);
        QVERIFY(picture.executeFirst());
        // The column holds the picture in packed form, so it is unpacked before it is compared
        // with the file's bytes.
        QCOMPARE(PackedBlob::unpack(picture.bytes(0)).value(), first);
        QCOMPARE(picture.text(1), QStringLiteral(".tif"));
        QCOMPARE(picture.text(2), QStringLiteral("1"));
    }

    // Stored again under the same number, the new picture replaces the first.
    QVERIFY(out.open(QIODevice::WriteOnly));
    // WriteOnly truncates the file, so nothing of the longer first picture stays behind these
    // bytes.
    out.write("second picture");
    out.close();
    QVERIFY(TDocumentOps(dm).StorePicture(id, file));
    // One row shows that the second store replaced the first; a second row under the number would
    // make the reading below ambiguous.
    QCOMPARE(scalar(dm.T_PIC_READ, QStringLiteral("select count(*) from IMAGES where ID = ?ID"), {{QStringLiteral("ID"), id}}), 1);
    {
        Fb::Statement picture(dm.T_PIC_READ, QStringLiteral("select IMAGE from IMAGES where ID = ?ID"));
        picture.bind(QStringLiteral("ID"), id);
        QVERIFY(picture.executeFirst());
        QCOMPARE(PackedBlob::unpack(picture.bytes(0)).value(), QByteArray("second picture"));
    }

    // A file that cannot be read gives false and a message in error, not an exception.
    QVERIFY(!TDocumentOps(dm).StorePicture(id, m_temp.file(QStringLiteral("missing.tif")), &error));
    QVERIFY(!error.isEmpty());
}

// Unlike QTEST_GUILESS_MAIN, this starts a GUI application when Qt Gui is linked in.
QTEST_MAIN(TestDocumentOps)
#include "tst_documentops.moc"
