// Administration on a server base: the database grants it. Run through
// tests/server/firebird-server.sh, which starts a Firebird server on loopback for this test alone.

#include <support/testfolder.h>

#include <admin/docpropstore.h>
#include <basefiles.h>
#include <core/tempfolder.h>
#include <data/adminright.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <schema/schema.h>

#include <QtTest>

// Opens one set of databases on a Firebird server as the owner, as a user without the role and as
// a user with it, and checks that the right shown by TDM agrees with what the server lets each of
// them write. initTestCase makes the three base databases on the server and the user database in a
// local folder, then adds two users and one article. Order matters, and Qt Test runs the slots as
// declared: ownerMigratesOnce grants the role that userWithTheRoleWrites relies on. The clerk's
// test leaves the article as it found it, so the editor's test starts from a known row.
class TestAdminServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ownerMigratesOnce();
    void userWithoutTheRoleCannotWrite();
    void userWithTheRoleWrites();

private:
    void open(TDM &dm, const QString &user, const QString &password);
    // Host, colon and folder with a slash at the end, so that a file name can be appended
    // directly: "localhost" and "/data" give "localhost:/data/".
    QString m_folder;
    // Only the password is filled in; it is also what ownerMigratesOnce logs in with.
    Fb::ConnectParams m_sysdba;
    // Local folder for the program's own files, the user database among them; it must outlive each
    // TDM opened on it.
    TestFolder m_program;
};

void TestAdminServer::initTestCase()
{
    const QString server = qEnvironmentVariable("TOVIRA_TEST_SERVER");
    // A skip in initTestCase skips the whole class, so a plain test run without a server does not
    // fail.
    if (server.isEmpty()) {
        QSKIP("no test server: run through tests/server/firebird-server.sh");
    }
    m_sysdba.password = qEnvironmentVariable("TOVIRA_TEST_PASSWORD");
    m_folder = server + QLatin1Char(':') + qEnvironmentVariable("TOVIRA_TEST_SERVER_DATA") + QLatin1Char('/');
    BaseCreation::createDatabase(m_folder + QStringLiteral("tv_main.dat"), Schema::Database::Main, Schema::mainBeforeEditorMigration(), m_sysdba);
    BaseCreation::createDatabase(m_folder + QStringLiteral("tv_second.dat"), Schema::Database::Texts, {}, m_sysdba);
    BaseCreation::createDatabase(m_folder + QStringLiteral("tv_index.dat"), Schema::Database::Index, {}, m_sysdba);
    // No connection parameters here: the user database is a local file even when the base is on a
    // server.
    BaseCreation::createDatabase(m_program.baseFiles().userFile(), Schema::Database::User);
    TempFolder::setBaseForTests(m_program.path());

    // Two users of the server: a clerk, and an editor the role is granted to in every database.
    Fb::Attachment main(m_folder + QStringLiteral("tv_main.dat"), m_sysdba);
    main.connect();
    // Each user is made and committed in a transaction of its own. One creation serves all three
    // databases, because the users belong to the server.
    for (const char *sql : {"create user CLERK password 'clerk1'", "create user EDITOR password 'editor1'"}) {
        Fb::Transaction writer(main, Fb::TransactionKind::Writer);
        Fb::Statement create(writer, QLatin1String(sql));
        create.execute();
        writer.commit();
    }
    main.disconnect();
    {
        Fb::Attachment db(m_folder + QStringLiteral("tv_main.dat"), m_sysdba);
        db.connect();
        Fb::Transaction writer(db, Fb::TransactionKind::Writer);
        // ?N stands twice in the statement, and the single bind below fills both NAME and NAME_RU.
        // Number 5000001 is the article the later tests read and change.
        Fb::Statement insert(writer, QStringLiteral("insert into ARTICLES (ID, DOC_ID, NAME, NAME_RU, SORTINDEX) values (5000001, 5000001, ?N, ?N, 0)"));
        insert.bind(QStringLiteral("N"), QStringLiteral("Документ на сервері"));
        insert.execute();
        writer.commit();
    }
}

// Everything is set before OpenDatabases(), which connects with it. Each location is a '#'
// followed by host and path, such as "#localhost:/data/tv_main.dat". The drive kind is Local for
// all users, so the differences between the tests come from the credentials alone.
void TestAdminServer::open(TDM &dm, const QString &user, const QString &password)
{
    dm.setProgramFolder(m_program.path());
    dm.setDriveKind(DriveKind::Local);
    dm.setCredentials(user, password);
    dm.setBaseLocations(QLatin1Char('#') + m_folder + QStringLiteral("tv_main.dat"), QLatin1Char('#') + m_folder + QStringLiteral("tv_second.dat"),
                        QLatin1Char('#') + m_folder + QStringLiteral("tv_index.dat"));
    dm.setBaseId(QStringLiteral("TOVIRA-DEMO"));
    dm.OpenDatabases();
}

void TestAdminServer::ownerMigratesOnce()
{
    TDM dm;
    open(dm, QStringLiteral("SYSDBA"), m_sysdba.password);
    // SYSDBA created the databases in initTestCase and so owns them; the basis is ServerOwner
    // although the drive kind is Local.
    QCOMPARE(dm.adminRight().basis, TAdminRight::Basis::ServerOwner);
    QVERIFY(!dm.RunMigrations().isEmpty());
    QCOMPARE(TDM::SchemaVersion(dm.DataBase), 1);
    QVERIFY(dm.RunMigrations().isEmpty());
    // The role is granted to the editor in each database, as the server's administrator would.
    for (Fb::Attachment *db : {&dm.DataBase, &dm.DatabaseHTML, &dm.DataBaseIndex}) {
        // A role and its grants live inside one database, so the grant is repeated, with its own
        // commit, on each of the three connections.
        Fb::Transaction writer(*db, Fb::TransactionKind::Writer);
        Fb::Statement grant(writer, QStringLiteral("grant TOVIRA_ADMIN to EDITOR"));
        grant.execute();
        writer.commit();
    }
}

void TestAdminServer::userWithoutTheRoleCannotWrite()
{
    TDM dm;
    open(dm, QStringLiteral("CLERK"), QStringLiteral("clerk1"));
    // A copy is kept because the reason is compared again further down with the one the editor's
    // save reports.
    const TAdminRight right = dm.adminRight();
    QVERIFY(!right.CanWrite);
    QCOMPARE(right.User, QStringLiteral("CLERK"));
    QVERIFY2(right.Reason.contains(QStringLiteral("TOVIRA_ADMIN")), qPrintable(right.Reason));
    // The preference is passed as true, so only the missing right can hide the tools.
    QVERIFY(!AdminRight::toolsShown(right, true));
    QVERIFY_THROWS_EXCEPTION(AdminRightError, AdminRight::require(dm));
    QVERIFY(dm.RunMigrations().isEmpty());
    // The clerk reads the base and keeps a viewing history.
    {
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select NAME from ARTICLES where ID = 5000001"));
        QVERIFY(q.executeFirst());
        // This insert goes through the same T_MAIN_W as the refused writes below, which shows that
        // the transaction can write and that the refusals come from the table rights.
        Fb::Statement history(dm.T_MAIN_W, QStringLiteral("insert into LASTDOC (ID, OPDATE, USERID) values (5000001, CURRENT_DATE, 'CLERK')"));
        history.execute();
        dm.T_MAIN_W.commit();
    }
    // A crafted write that goes round every check of the program is refused by the server.
    const char *crafted[] = {
        "update ARTICLES set NAME = 'x' where ID = 5000001",
        "insert into DOC_REPLACING (DOC_ID, REPL_ID) values (5000001, 5000002)",
        "delete from KATALOG",
        "insert into ARTICLESINFO (ID, DOC_INFO) values (5000001, 'x')",
    };
    for (const char *sql : crafted) {
        try {
            // The statement is built inside the try, so a refusal counts whether it comes at
            // preparing or at executing. The text is checked for "no permission" to tell it from
            // other errors, such as a broken constraint, and the rollback leaves T_MAIN_W ready
            // for the next statement.
            Fb::Statement write(dm.T_MAIN_W, QLatin1String(sql));
            write.execute();
            dm.T_MAIN_W.commit();
            QFAIL(qPrintable(QStringLiteral("the server let a clerk run: %1").arg(QLatin1String(sql))));
        } catch (const Fb::Error &error) {
            QVERIFY2(error.message().contains(QStringLiteral("no permission"), Qt::CaseInsensitive), qPrintable(error.message()));
            dm.T_MAIN_W.rollback();
        }
    }
    // The editor's own save says why and changes nothing.
    TDocPropStore store(dm);
    std::optional<TDocProps> props = store.read(5000001);
    QVERIFY(props);
    TDocProps edited = *props;
    edited.Name = QStringLiteral("Змінено діловодом");
    const TEditOutcome outcome = store.save(edited);
    QVERIFY(!outcome.ok());
    QCOMPARE(outcome.error, right.Reason);
    // The whole record is read again and compared with the one taken before the save, so a partial
    // write would show too.
    QCOMPARE(*store.read(5000001), *props);
    QVERIFY(!store.link(RelationPage::Replaces, 5000001, -2).ok());
    try {
        // Bodies are kept in the second database, which has its own grants; the refusals in the
        // main one prove nothing about it.
        Fb::Transaction texts(dm.DatabaseHTML, Fb::TransactionKind::Writer);
        Fb::Statement write(texts, QStringLiteral("insert into TEXTS (ID, HTML) values (5000001, ?B)"));
        write.bind(QStringLiteral("B"), QByteArray("<p>x</p>"));
        write.execute();
        texts.commit();
        QFAIL("the server let a clerk write a body");
    } catch (const Fb::Error &) {
    }
}

// The editor's right comes from the role alone, so the basis must be ServerRole and not
// ServerOwner. Writes are tried in the main and in the second database, first by plain SQL and
// then through TDocPropStore.
void TestAdminServer::userWithTheRoleWrites()
{
    TDM dm;
    open(dm, QStringLiteral("EDITOR"), QStringLiteral("editor1"));
    const TAdminRight right = dm.adminRight();
    QVERIFY2(right.CanWrite, qPrintable(right.Reason));
    QCOMPARE(right.basis, TAdminRight::Basis::ServerRole);
    QCOMPARE(right.Role, QStringLiteral("TOVIRA_ADMIN"));
    QVERIFY(AdminRight::toolsShown(right, true));
    // A role holder may write the tables, not change the metadata.
    QVERIFY(dm.RunMigrations().isEmpty());
    Fb::Statement write(dm.T_MAIN_W, QStringLiteral("update ARTICLES set NAME = ?N where ID = 5000001"));
    write.bind(QStringLiteral("N"), QStringLiteral("Змінено редактором"));
    write.execute();
    Fb::Statement relation(dm.T_MAIN_W, QStringLiteral("insert into DOC_REPLACING (DOC_ID, REPL_ID) values (5000001, -2)"));
    relation.execute();
    dm.T_MAIN_W.commit();
    Fb::Transaction texts(dm.DatabaseHTML, Fb::TransactionKind::Writer);
    // The same role must also cover the second database, where the pictures are kept.
    Fb::Statement body(texts, QStringLiteral("insert into IMAGES (IMAGE, EXT, HASH) values (?B, 'gif', 'H')"));
    body.bind(QStringLiteral("B"), QByteArray("GIF89a"));
    body.execute();
    texts.commit();
    Fb::Statement q(dm.T_KVIR, QStringLiteral("select NAME from ARTICLES where ID = 5000001"));
    // Ending T_KVIR here makes the read below start after the writer's commit, not in a
    // transaction begun before it.
    dm.T_KVIR.commit();
    QVERIFY(q.executeFirst());
    QCOMPARE(q.text(0), QStringLiteral("Змінено редактором"));
    // Closes the cursor on the article before the store reads and writes the same row.
    q.close();
    // And through the editor: the attributes, a relation and the word index.
    TDocPropStore store(dm);
    std::optional<TDocProps> props = store.read(5000001);
    QVERIFY(props);
    props->Name = QStringLiteral("Положення про пасічників");
    props->DocInfo = QStringLiteral("Примітка");
    const TEditOutcome saved = store.save(*props);
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    // Equality with a fresh read shows that both changed fields were stored and that no other one
    // was altered on the way.
    QCOMPARE(*store.read(5000001), *props);
    QVERIFY(store.addFreeText(RelationPage::Amendments, 5000001).ok());
}

QTEST_GUILESS_MAIN(TestAdminServer)
#include "tst_adminserver.moc"
