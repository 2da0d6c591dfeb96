// Who may change a local base, and the editor's migration run once by someone allowed to.

#include <support/testbase.h>
#include <support/testfolder.h>

#include <basefiles.h>
#include <data/adminright.h>
#include <data/tdm.h>
#include <edgebase.h>
#include <fb/fberror.h>
#include <fb/service.h>
#include <location/basedescription.h>
#include <schema/schema.h>

#include <QtTest>

// Opens small bases through TDM and checks the right to write that TDM works out from the drive
// and the main file, together with the migrations that depend on that right. The database tests
// each build their own base in a TestFolder, open it with openTestBase and then read adminRight()
// or call RunMigrations(). The toolsShown test needs no database, since it fills in a TAdminRight
// by hand. Nothing is shared between the tests, so one can be run alone or moved. Both migration
// tests start from Schema::mainBeforeEditorMigration(), so the editor's columns are still absent
// when the base is opened.
class TestAdminRight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void localBaseOwnerHoldsTheRight();
    void noRightFromACdOrAReadOnlyBase();
    void toolsShownOnlyWithTheRightAndThePreference_data();
    void toolsShownOnlyWithTheRightAndThePreference();
    void editorMigrationRunsOnce();
    void migrationNotRunWithoutTheRight();
};

void TestAdminRight::localBaseOwnerHoldsTheRight()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    TDM dm;
    openTestBase(dm, folder.path());
    QVERIFY2(dm.adminRight().CanWrite, qPrintable(dm.adminRight().Reason));
    QCOMPARE(dm.adminRight().basis, TAdminRight::Basis::LocalFiles);
    AdminRight::require(dm); // does not throw
    dm.CloseDatabases();
    // The right lasts only as long as the databases are open, so code that keeps a TDM after
    // closing it is turned away by require().
    QVERIFY(!dm.adminRight().CanWrite);
    QVERIFY_THROWS_EXCEPTION(AdminRightError, AdminRight::require(dm));
}

void TestAdminRight::noRightFromACdOrAReadOnlyBase()
{
    TestFolder folder;
    EdgeBase::build(folder.baseFiles());
    {
        // The braces end this TDM before the access mode of the same main file is changed below;
        // Firebird wants the database to itself for that.
        TDM dm;
        openTestBase(dm, folder.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::CD);
        QVERIFY(!dm.adminRight().CanWrite);
        QVERIFY(!dm.adminRight().Reason.isEmpty());
        // The error is caught by hand so that its reason can be compared with the one adminRight()
        // gives.
        try {
            AdminRight::require(dm);
            QFAIL("a base on a CD granted the right");
        } catch (const AdminRightError &error) {
            QCOMPARE(error.reason(), dm.adminRight().Reason);
        }
    }
    // A main database set read-only, opened where the program does not switch it back.
    Fb::Service::setAccessMode(folder.baseFiles().mainFile(), {}, Fb::Service::AccessMode::ReadOnly);
    TDM dm;
    openTestBase(dm, folder.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::Other);
    QVERIFY(dm.DataBase.isReadOnly());
    QVERIFY(!dm.adminRight().CanWrite);
    // Without the right RunMigrations() returns an empty list and does not throw, so a caller may
    // run it on any base it opens.
    QVERIFY(dm.RunMigrations().isEmpty());
}

void TestAdminRight::toolsShownOnlyWithTheRightAndThePreference_data()
{
    QTest::addColumn<bool>("canWrite");
    QTest::addColumn<bool>("preference");
    QTest::addColumn<bool>("shown");
    QTest::newRow("right and preference") << true << true << true;
    QTest::newRow("right, preference off") << true << false << false;
    QTest::newRow("preference without the right") << false << true << false;
    QTest::newRow("neither") << false << false << false;
}

void TestAdminRight::toolsShownOnlyWithTheRightAndThePreference()
{
    QFETCH(bool, canWrite);
    QFETCH(bool, preference);
    QFETCH(bool, shown);
    TAdminRight right;
    right.CanWrite = canWrite;
    // The basis is kept in step with CanWrite, as None goes with no right in a real TAdminRight.
    right.basis = canWrite ? TAdminRight::Basis::LocalFiles : TAdminRight::Basis::None;
    QCOMPARE(AdminRight::toolsShown(right, preference), shown);
}

void TestAdminRight::editorMigrationRunsOnce()
{
    TestFolder folder;
    const BaseFiles files = folder.baseFiles();
    // Only the main database is made from the older schema; the other three take their present
    // one.
    BaseCreation::createDatabase(files.mainFile(), Schema::Database::Main, Schema::mainBeforeEditorMigration());
    BaseCreation::createDatabase(files.textsFile(), Schema::Database::Texts);
    BaseCreation::createDatabase(files.indexFile(), Schema::Database::Index);
    BaseCreation::createDatabase(files.userFile(), Schema::Database::User);
    TDM dm;
    openTestBase(dm, folder.path());
    QCOMPARE(TDM::SchemaVersion(dm.DataBase), 0);
    {
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$FIELD_NAME in ('DATE_INPUT', 'REPLACED_INFO')"));
        QVERIFY(q.executeFirst());
        QCOMPARE(q.integer(0), 0);
    }
    // The list holds the text of the statements that were run, which is why an exact SQL string
    // can be looked for in it.
    const QStringList first = dm.RunMigrations();
    QVERIFY(first.contains(QStringLiteral("ALTER TABLE ARTICLES ADD DATE_INPUT DATE")));
    // Each database keeps its own version number, so all three must move from 0 to 1.
    QCOMPARE(TDM::SchemaVersion(dm.DataBase), 1);
    QCOMPARE(TDM::SchemaVersion(dm.DatabaseHTML), 1);
    QCOMPARE(TDM::SchemaVersion(dm.DataBaseIndex), 1);
    {
        // Three rows with negative numbers are expected, and the descending order gives -2, -3,
        // -4.
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select ID, DOC_ID, DOCTYPE_ID, AUTHOR_ID, SORTINDEX, NAME, DATE_INPUT from ARTICLES where ID < 0 order by ID desc"));
        q.execute();
        QList<int> ids;
        while (q.next()) {
            ids << q.integer(0);
            QCOMPARE(q.integer(1), q.integer(0));
            QCOMPARE(q.integer(2), 9999);
            QCOMPARE(q.integer(3), 9999);
            QCOMPARE(q.integer(4), -2);
            QCOMPARE(q.text(5), QStringLiteral(" "));
            QVERIFY(q.isNull(6));
        }
        QCOMPARE(ids, (QList<int>{-2, -3, -4}));
        // No value is compared: preparing the statement already fails if the column was not added.
        Fb::Statement replaced(dm.T_KVIR, QStringLiteral("select REPLACED_INFO from DOC_REPLACING"));
        replaced.execute();
    }
    // Run again, and after reopening: nothing more is done.
    QVERIFY(dm.RunMigrations().isEmpty());
    // Reopening makes the second check rest on the version stored in the files and not on what
    // this TDM remembers.
    dm.CloseDatabases();
    dm.OpenDatabases();
    QVERIFY(dm.RunMigrations().isEmpty());
}

// Same base as in editorMigrationRunsOnce; only the drive kind differs, so the version staying at
// 0 is due to the missing right.
void TestAdminRight::migrationNotRunWithoutTheRight()
{
    TestFolder folder;
    const BaseFiles files = folder.baseFiles();
    BaseCreation::createDatabase(files.mainFile(), Schema::Database::Main, Schema::mainBeforeEditorMigration());
    BaseCreation::createDatabase(files.textsFile(), Schema::Database::Texts);
    BaseCreation::createDatabase(files.indexFile(), Schema::Database::Index);
    BaseCreation::createDatabase(files.userFile(), Schema::Database::User);
    TDM dm;
    openTestBase(dm, folder.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::Other);
    QVERIFY(!dm.adminRight().CanWrite);
    QVERIFY(dm.RunMigrations().isEmpty());
    QCOMPARE(TDM::SchemaVersion(dm.DataBase), 0);
}

QTEST_GUILESS_MAIN(TestAdminRight)
#include "tst_adminright.moc"
