// The data module against bases made by the base builder.

#include <support/testfolder.h>

#include <core/packedblob.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <demobase.h>
#include <edgebase.h>
#include <fb/fberror.h>
#include <location/basedescription.h>
#include <schema/schema.h>

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

void pointAt(TDM &dm, const TestFolder &folder, DriveKind kind)
{
    dm.setProgramFolder(folder.path());
    dm.setDriveKind(kind);
    dm.setBaseLocations(BaseLocation::MainFile, BaseLocation::TextsFile, BaseLocation::IndexFile);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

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
    DemoOptions options;
    options.documents = 200;
    buildDemoBase(m_demo.baseFiles(), options, {});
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

    dm.QMain.setSql(QStringLiteral("select count(*) from ARTICLES where ID = DOC_ID"));
    QVERIFY(dm.QMain.executeFirst());
    QCOMPARE(dm.QMain.integer(0), 200);
    dm.SelectPicturesDatabase(5000001);
    QVERIFY(dm.DataBasePic.isConnected());

    dm.CloseDatabases();
    for (const Fb::Attachment *a : {&dm.DataBase, &dm.DatabaseHTML, &dm.DataBaseIndex, &dm.DataBaseUser, &dm.DataBasePic}) {
        QVERIFY(!a->isConnected());
    }
    // Opening again after closing works: the shared statements prepare anew.
    dm.OpenDatabases();
    dm.QMain.setSql(QStringLiteral("select count(*) from ARTICLES where ID = DOC_ID"));
    QVERIFY(dm.QMain.executeFirst());
    QCOMPARE(dm.QMain.integer(0), 200);
}

void TestTdm::bodiesPackedAndRawReadAlike()
{
    TDM dm;
    pointAt(dm, m_demo, DriveKind::Local);
    dm.OpenDatabases();
    dm.QHTML.setSql(QStringLiteral("select ID, HTML from TEXTS"));
    dm.QHTML.execute();
    int packed = 0;
    int raw = 0;
    while (dm.QHTML.next()) {
        const QByteArray stored = dm.QHTML.bytes(1);
        const std::optional<QByteArray> body = PackedBlob::unpack(stored);
        QVERIFY(body.has_value());
        (PackedBlob::isPacked(stored) ? packed : raw)++;
    }
    QVERIFY(packed > 0 && raw > 0);
}

void TestTdm::readOnlyMainSwitchedFromLocalDrive()
{
    TestFolder edge;
    EdgeBase::build(edge.baseFiles());
    TDM dm;
    pointAt(dm, edge, DriveKind::Local);
    dm.OpenDatabases();
    QVERIFY(!dm.DataBase.isReadOnly());

    // An older base gains the additions once; the second time nothing is done and nothing said.
    const QStringList first = dm.MakeStartupAdditions();
    QCOMPARE(first.size(), 6);
    QVERIFY(first.first().contains(QLatin1String("NAME_RU")));
    QVERIFY(dm.MakeStartupAdditions().isEmpty());
    dm.CloseDatabases();
    dm.OpenDatabases();
    QVERIFY(dm.MakeStartupAdditions().isEmpty());
    for (const Schema::Addition &addition : Schema::startupAdditions()) {
        dm.QMainTemp.setSql(addition.presenceQuery);
        QVERIFY2(dm.QMainTemp.executeFirst(), qPrintable(addition.presenceQuery));
        dm.QMainTemp.close();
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
    QVERIFY(dm.MakeStartupAdditions().isEmpty());
    // The exchange tables still take rows on a read-only base.
    dm.QMainTemp.setSql(QStringLiteral("insert into TEMP (ID) values (?ID)"));
    dm.QMainTemp.bind(QStringLiteral("ID"), 5);
    dm.QMainTemp.execute();
    dm.QMainTemp1.setSql(QStringLiteral("select count(*) from TEMP"));
    QVERIFY(dm.QMainTemp1.executeFirst());
    QCOMPARE(dm.QMainTemp1.integer(0), 1);
    dm.T_KVIR.commit();
}

void TestTdm::picturesFileNames_data()
{
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first million") << "/b/tv_second.dat" << 999999 << "/b/tv_PIC_0.dat";
    QTest::newRow("fourth million") << "/b/tv_second.dat" << 3456789 << "/b/tv_PIC_3.dat";
    QTest::newRow("above ten million") << "/b/tv_second.dat" << 12000000 << "/b/tv_PIC_10_0.dat";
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
    QVERIFY(!QFile::exists(target));
    dm.SelectPicturesDatabase(3456789);
    QVERIFY(QFile::exists(target));
    QVERIFY(dm.DataBasePic.isConnected());
    QCOMPARE(dm.DataBasePic.location(), target);
    dm.QPICS.setSql(QStringLiteral("select count(*) from IMAGES"));
    QVERIFY(dm.QPICS.executeFirst());
    QCOMPARE(dm.QPICS.integer(0), 0);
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
    dm.SelectPicturesDatabase(4000001);
    QVERIFY(!dm.DataBasePic.isConnected());
    QCOMPARE(fileBytes(damaged), before);

    // A real pictures file keeps its pictures.
    dm.QMain.setSql(QStringLiteral("select first 1 ID from ARTICLES where BODYTYPE = 7"));
    QVERIFY(dm.QMain.executeFirst());
    const int pictureBody = dm.QMain.integer(0);
    dm.QMain.close();
    QVERIFY(QFile::exists(dm.picturesFileFor(pictureBody)));
    dm.SelectPicturesDatabase(pictureBody);
    QVERIFY(dm.DataBasePic.isConnected());
    dm.QPICS.setSql(QStringLiteral("select count(*) from IMAGES"));
    QVERIFY(dm.QPICS.executeFirst());
    QVERIFY(dm.QPICS.integer(0) > 0);
}

void TestTdm::missingMainDatabaseFails()
{
    TestFolder broken;
    EdgeBase::build(broken.baseFiles());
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
    QVERIFY(dm.HistoryUserKey().isEmpty());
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
    QCOMPARE(TDM::TreeTable(0), QStringLiteral("KATALOG"));
    QCOMPARE(TDM::RelationTable(16), QStringLiteral("RELATION_REGIONLAW"));
    QCOMPARE(TDM::RelationTable(1), QString());
    QCOMPARE(dm.TreeReadStatement(3), &dm.QUser);
    QCOMPARE(dm.TreeWriteStatement(3), &dm.QUser_W);
    QCOMPARE(dm.TreeWriteStatement(5), &dm.QTEMPTABLE);
    QCOMPARE(dm.TreeWriteStatement(13), nullptr);
    QCOMPARE(dm.TreeReadStatement(13), &dm.QMain);
    QCOMPARE(dm.TreeReadStatement(4), nullptr);
}

QTEST_GUILESS_MAIN(TestTdm)
#include "tst_tdm.moc"
