// The data module against bases made by the base builder.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/packedblob.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <demobase.h>
#include <edgebase.h>
#include <fb/fberror.h>
#include <location/basedescription.h>
#include <schema/schema.h>
#include <schema/sectionkinds.h>

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Sets the folder, the drive kind and the three standard file names, but opens nothing; each
// caller goes on to OpenDatabases itself.
void pointAt(TDM &dm, const TestFolder &folder, DriveKind kind)
{
    dm.setProgramFolder(folder.path());
    dm.setDriveKind(kind);
    dm.setBaseLocations(BaseLocation::MainFile, BaseLocation::TextsFile, BaseLocation::IndexFile);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Tests TDM on two sorts of base. The demo base is built once and shared, and the pictures tests
// add files to it; tests that change the schema or delete a base file build their own edge base in
// a fresh folder. The tests for file names, the history key and tree tables open no database and
// check only what TDM works out from its settings.
class TestTdm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void openAndClose();
    void bodiesPackedAndRawReadAlike();
    void readOnlyMainSwitchedFromLocalDrive();
    void readOnlyMainKeptOnCd();
    void picturesFileNames_data();
    void picturesFileNames();
    void missingPicturesFileMadeFromTemplate();
    void existingPicturesFileNeverReplaced();
    void missingMainDatabaseFails();
    void userDatabaseMissing();
    void serverConnectionAndHistoryKey();
    void treeTablesByKind();

private:
    TestFolder m_temp;
    TestFolder m_demo;
};

void TestTdm::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    // The 200 documents asked for here are the number openAndClose counts.
    buildTestDemoBase(m_demo.path(), 200);
}

void TestTdm::openAndClose()
{
    TDM dm;
    pointAt(dm, m_demo, DriveKind::Local);
    dm.OpenDatabases();
    QVERIFY(dm.DataBase.isConnected());
    QVERIFY(dm.DatabaseHTML.isConnected());
    QVERIFY(dm.DataBaseIndex.isConnected());
    QVERIFY(dm.userDatabaseAvailable());
    QCOMPARE(dm.GerbInfo.Lines.size(), 2);
    QVERIFY(QFile::exists(m_demo.file(TempFolder::EmblemFile)));
    QVERIFY(QFile::exists(TempFolder::filePath(TempFolder::EmblemFile)));

    {
        // Rows whose ID equals DOC_ID are counted because there is one per document. The inner
        // block destroys the statement before CloseDatabases ends the connection it belongs to.
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select count(*) from ARTICLES where ID = DOC_ID"));
        QVERIFY(q.executeFirst());
        QCOMPARE(q.integer(0), 200);
    }
    // 5000001 falls in the sixth million, so this picks the pictures file numbered 5.
    dm.SelectPicturesDatabase(5000001);
    QVERIFY(dm.DataBasePic.isConnected());

    dm.CloseDatabases();
    for (const Fb::Attachment *a : {&dm.DataBase, &dm.DatabaseHTML, &dm.DataBaseIndex, &dm.DataBaseUser, &dm.DataBasePic}) {
        QVERIFY(!a->isConnected());
    }
    // Opening again after closing works: the transactions start anew on the new connections.
    dm.OpenDatabases();
    Fb::Statement q(dm.T_KVIR, QStringLiteral("select count(*) from ARTICLES where ID = DOC_ID"));
    QVERIFY(q.executeFirst());
    QCOMPARE(q.integer(0), 200);
}

void TestTdm::bodiesPackedAndRawReadAlike()
{
    TDM dm;
    pointAt(dm, m_demo, DriveKind::Local);
    dm.OpenDatabases();
    Fb::Statement texts(dm.T_HTML_READ, QStringLiteral("select ID, HTML from TEXTS"));
    texts.execute();
    int packed = 0;
    int raw = 0;
    while (texts.next()) {
        const QByteArray stored = texts.bytes(1);
        // Raw bodies go through unpack as well: it must hand back a value for both forms, so
        // readers need not check which one is stored.
        const std::optional<QByteArray> body = PackedBlob::unpack(stored);
        QVERIFY(body.has_value());
        (PackedBlob::isPacked(stored) ? packed : raw)++;
    }
    // Without this the loop would also pass on an empty table, or with only one of the two forms
    // present.
    QVERIFY(packed > 0 && raw > 0);
}

void TestTdm::readOnlyMainSwitchedFromLocalDrive()
{
    TestFolder edge;
    EdgeBase::build(edge.baseFiles());
    TDM dm;
    pointAt(dm, edge, DriveKind::Local);
    dm.OpenDatabases();
    // The same edge base stays read-only when opened as DriveKind::CD, so it is the local drive
    // kind that makes OpenDatabases switch it to writable.
    QVERIFY(!dm.DataBase.isReadOnly());

    // An older base gains the additions once, its word index too; the second time nothing is done
    // and nothing said.
    {
        Fb::Transaction writer(dm.DataBaseIndex, Fb::TransactionKind::Writer);
        // Removing these objects makes the word index look like an older one. The triggers go
        // first, since Firebird refuses to drop a sequence that a trigger still uses.
        for (const char *sql : {"drop trigger TITLE_INDEX_CHANGED", "drop trigger TITLE_INDEXRU_CHANGED", "drop sequence INDEX_CHANGES"}) {
            Fb::Statement drop(writer, QLatin1String(sql));
            drop.execute();
        }
        // Firebird carries out schema changes at commit, so until then the additions would still
        // be found in place.
        writer.commit();
    }
    const QStringList first = dm.MakeStartupAdditions();
    // One entry is returned for each addition made, so the total shows that none of either list
    // was skipped; the main base's entries come first.
    QCOMPARE(first.size(), Schema::startupAdditions().size() + Schema::indexStartupAdditions().size());
    QVERIFY(first.first().contains(QLatin1String("NAME_RU")));
    QVERIFY(dm.MakeStartupAdditions().isEmpty());
    dm.CloseDatabases();
    dm.OpenDatabases();
    // After reopening, the answer must come from what is stored in the bases, not from something
    // remembered since the first call.
    QVERIFY(dm.MakeStartupAdditions().isEmpty());
    for (const Schema::Addition &addition : Schema::startupAdditions()) {
        Fb::Statement q(dm.T_KVIR, addition.presenceQuery);
        QVERIFY2(q.executeFirst(), qPrintable(addition.presenceQuery));
    }
    // The index additions live in another base file, so their presence queries need the index
    // transaction instead of T_KVIR.
    for (const Schema::Addition &addition : Schema::indexStartupAdditions()) {
        Fb::Statement q(dm.T_INDEX_READ, addition.presenceQuery);
        QVERIFY2(q.executeFirst(), qPrintable(addition.presenceQuery));
    }
}

void TestTdm::readOnlyMainKeptOnCd()
{
    TestFolder edge;
    EdgeBase::build(edge.baseFiles());
    TDM dm;
    pointAt(dm, edge, DriveKind::CD);
    dm.OpenDatabases();
    QVERIFY(dm.DataBase.isReadOnly());
    // Nothing can be added to a read-only base, so the call must return an empty list rather than
    // fail.
    QVERIFY(dm.MakeStartupAdditions().isEmpty());
    // The exchange tables still take rows on a read-only base.
    Fb::Statement insert(dm.T_KVIR, QStringLiteral("insert into TEMP (ID) values (?ID)"));
    insert.bind(QStringLiteral("ID"), 5);
    insert.execute();
    // Counts in the transaction that inserted the row, before its commit, so the check does not
    // depend on whether the row outlives the commit.
    Fb::Statement count(dm.T_KVIR, QStringLiteral("select count(*) from TEMP"));
    QVERIFY(count.executeFirst());
    QCOMPARE(count.integer(0), 1);
    dm.T_KVIR.commit();
}

void TestTdm::picturesFileNames_data()
{
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    // The file number counts whole millions of the ID: 999999 gives 0 and 3456789 gives 3. From
    // the row above ten million on, the name has two parts, so 12000000 gives 10_0 and not 12.
    QTest::newRow("first million") << "/b/tv_second.dat" << 999999 << "/b/tv_PIC_0.dat";
    QTest::newRow("fourth million") << "/b/tv_second.dat" << 3456789 << "/b/tv_PIC_3.dat";
    QTest::newRow("above ten million") << "/b/tv_second.dat" << 12000000 << "/b/tv_PIC_10_0.dat";
    // Only the file name may change: the folder "second" stays as it is, and the upper case of the
    // name and extension is kept.
    QTest::newRow("folder named second") << "/srv/second/TV_SECOND.DAT" << 5000001 << "/srv/second/TV_PIC_5.DAT";
    QTest::newRow("server") << "#db1:/srv/tv_second.dat" << 8000001 << "db1:/srv/tv_PIC_8.dat";
}

void TestTdm::picturesFileNames()
{
    QFETCH(QString, texts);
    QFETCH(int, id);
    QFETCH(QString, expected);
    TDM dm;
    dm.setProgramFolder(QStringLiteral("/p"));
    // The '#' makes TDM take the location as it stands instead of placing it under "/p"; it does
    // not appear in the expected result.
    dm.setBaseLocations(QStringLiteral("tv_main.dat"), texts.startsWith(QLatin1Char('#')) ? texts : QLatin1Char('#') + texts,
                        QStringLiteral("tv_index.dat"));
    QCOMPARE(dm.picturesFileFor(id), expected);
}

void TestTdm::missingPicturesFileMadeFromTemplate()
{
    TDM dm;
    pointAt(dm, m_demo, DriveKind::Local);
    dm.OpenDatabases();
    const QString target = m_demo.file(QStringLiteral("tv_PIC_3.dat"));
    // The file must be absent first, or its presence afterwards would not show that
    // SelectPicturesDatabase made it.
    QVERIFY(!QFile::exists(target));
    dm.SelectPicturesDatabase(3456789);
    QVERIFY(QFile::exists(target));
    QVERIFY(dm.DataBasePic.isConnected());
    QCOMPARE(dm.DataBasePic.location(), target);
    Fb::Statement pictures(dm.T_PIC_READ, QStringLiteral("select count(*) from IMAGES"));
    QVERIFY(pictures.executeFirst());
    // A file made from the template has the IMAGES table but no rows.
    QCOMPARE(pictures.integer(0), 0);
}

void TestTdm::existingPicturesFileNeverReplaced()
{
    TDM dm;
    pointAt(dm, m_demo, DriveKind::Local);
    dm.OpenDatabases();
    // A pictures file that exists but cannot be opened (damaged, or in use) stays as it is.
    const QString damaged = m_demo.file(QStringLiteral("tv_PIC_4.dat"));
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("not a database, but somebody's file").repeated(100));
    }
    const QByteArray before = fileBytes(damaged);
    // A pictures file that will not open is no error for the caller: the call returns normally and
    // leaves DataBasePic disconnected, so callers have to check the connection.
    dm.SelectPicturesDatabase(4000001);
    QVERIFY(!dm.DataBasePic.isConnected());
    QCOMPARE(fileBytes(damaged), before);

    // A real pictures file keeps its pictures.
    Fb::Statement body(dm.T_KVIR, QStringLiteral("select first 1 ID from ARTICLES where BODYTYPE = 7"));
    QVERIFY(body.executeFirst());
    const int pictureBody = body.integer(0);
    body.close();
    // Checked before selecting, because a missing file would be made from the template and the
    // test would then look at an empty new one.
    QVERIFY(QFile::exists(dm.picturesFileFor(pictureBody)));
    dm.SelectPicturesDatabase(pictureBody);
    QVERIFY(dm.DataBasePic.isConnected());
    Fb::Statement pictures(dm.T_PIC_READ, QStringLiteral("select count(*) from IMAGES"));
    QVERIFY(pictures.executeFirst());
    QVERIFY(pictures.integer(0) > 0);
}

void TestTdm::missingMainDatabaseFails()
{
    TestFolder broken;
    EdgeBase::build(broken.baseFiles());
    // Only the main base is removed; the texts base could still be opened, which gives the check
    // on DatabaseHTML below its meaning.
    QVERIFY(QFile::remove(broken.baseFiles().mainFile()));
    TDM dm;
    pointAt(dm, broken, DriveKind::Local);
    QVERIFY_THROWS_EXCEPTION(Fb::Error, dm.OpenDatabases());
    QVERIFY(!dm.isOpen());
    QVERIFY(!dm.DatabaseHTML.isConnected()); // nothing is left half open
}

void TestTdm::userDatabaseMissing()
{
    TestFolder noUser;
    EdgeBase::build(noUser.baseFiles());
    QVERIFY(QFile::remove(noUser.baseFiles().userFile()));
    TDM local;
    pointAt(local, noUser, DriveKind::Local);
    // On a local drive a missing user base stops the whole opening with its own error type; from a
    // CD, as below, the bases open without it and userDatabaseAvailable tells the difference.
    QVERIFY_THROWS_EXCEPTION(UserDatabaseError, local.OpenDatabases());
    QVERIFY(!local.isOpen());

    TDM cd;
    pointAt(cd, noUser, DriveKind::CD);
    cd.OpenDatabases();
    QVERIFY(cd.isOpen());
    QVERIFY(!cd.userDatabaseAvailable());
}

void TestTdm::serverConnectionAndHistoryKey()
{
    TDM dm;
    dm.setProgramFolder(QStringLiteral("/home/user/tovira"));
    dm.setBaseLocations(QStringLiteral("tv_main.dat"), QStringLiteral("tv_second.dat"), QStringLiteral("tv_index.dat"));
    QVERIFY(!dm.IsServerConnection());
    // Local bases have no history key; one is made only for a server connection.
    QVERIFY(dm.HistoryUserKey().isEmpty());
    // The same object is given new locations, so both answers must follow the current settings and
    // not the earlier ones.
    dm.setBaseLocations(QStringLiteral("#db1:/srv/tv_main.dat"), QStringLiteral("#db1:/srv/tv_second.dat"),
                        QStringLiteral("#db1:/srv/tv_index.dat"));
    QVERIFY(dm.IsServerConnection());
    const QString key = dm.HistoryUserKey();
    QVERIFY(!key.isEmpty());
    QCOMPARE(key, key.toUpper());
}

void TestTdm::treeTablesByKind()
{
    TDM dm;
    QCOMPARE(SectionKind::treeTable(0), QStringLiteral("KATALOG"));
    QCOMPARE(SectionKind::relationTable(16), QStringLiteral("RELATION_REGIONLAW"));
    // A kind without a relation table gives an empty name, so callers must test for that before
    // building a query.
    QCOMPARE(SectionKind::relationTable(1), QString());
    QCOMPARE(dm.TreeReadTransaction(3), &dm.T_USER_R);
    QCOMPARE(dm.TreeWriteTransaction(3), &dm.T_USER_W);
    QCOMPARE(dm.TreeWriteTransaction(5), &dm.T_MAIN_W);
    // A null pointer means the kind has no such transaction: 13 can be read through T_KVIR but not
    // written, and 4 has no read transaction. Callers must check before use.
    QCOMPARE(dm.TreeWriteTransaction(13), nullptr);
    QCOMPARE(dm.TreeReadTransaction(13), &dm.T_KVIR);
    QCOMPARE(dm.TreeReadTransaction(4), nullptr);
}

QTEST_GUILESS_MAIN(TestTdm)
#include "tst_tdm.moc"
