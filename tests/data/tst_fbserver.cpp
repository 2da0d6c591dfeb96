// Server mode: the same access layer against a Firebird server on loopback, started for this test
// by tests/server/firebird-server.sh (which sets TOVIRA_TEST_SERVER, its PID and a data folder).

#include <support/testfolder.h>

#include <fb/attachment.h>
#include <fb/fberror.h>
#include <fb/service.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <core/tempfolder.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <location/basefolder.h>
#include <platform/system.h>

#include <QtTest>

#include <signal.h>

// Runs the database layer, the service calls and the data module against a live Firebird server
// whose address, password, data folder and process id come from environment variables.
// initTestCase creates the main, texts and index bases on the server and the user base in a local
// folder, and the later tests share them through the location and credentials kept in the members.
// Qt Test runs the private slots in the order of their declaration. lostConnectionIsReported has
// to stay last, because it kills the server that the other connecting tests need.
class TestFbServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void locationForms_data();
    void locationForms();
    void readAndWriteOnTheServer();
    void wrongPasswordIsRefused();
    void accessModeThroughServerServices();
    void connectionTestOfAServerFolder();
    void historyKeysOnAServerBase();
    void lostConnectionIsReported();

private:
    // Main base in plain "host/port:/path" form; a '#' is put in front only where BaseFolder and
    // TDM take it.
    QString m_location;
    QString m_folder; // "host/port:/data/"
    // Only the password is filled in here; the user name stays as ConnectParams sets it by
    // default.
    Fb::ConnectParams m_params;
    TestFolder m_program;
};

void TestFbServer::initTestCase()
{
    const QString server = qEnvironmentVariable("TOVIRA_TEST_SERVER");
    if (server.isEmpty()) {
        // A skip inside initTestCase makes Qt Test skip the whole class, so locationForms does not
        // run either, although it needs no server.
        QSKIP("no test server: run through tests/server/firebird-server.sh");
    }
    m_params.password = qEnvironmentVariable("TOVIRA_TEST_PASSWORD");
    m_folder = server + QLatin1Char(':') + qEnvironmentVariable("TOVIRA_TEST_SERVER_DATA") + QLatin1Char('/');
    m_location = m_folder + QStringLiteral("tv_main.dat");
    BaseCreation::createDatabase(m_location, Schema::Database::Main, {}, m_params);
    BaseCreation::createDatabase(m_folder + QStringLiteral("tv_second.dat"), Schema::Database::Texts, {}, m_params);
    BaseCreation::createDatabase(m_folder + QStringLiteral("tv_index.dat"), Schema::Database::Index, {}, m_params);
    // The user base is a local file even in server mode, so it gets no connection parameters.
    BaseCreation::createDatabase(m_program.baseFiles().userFile(), Schema::Database::User);
    TempFolder::setBaseForTests(m_program.path());
}

void TestFbServer::locationForms_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::newRow("host") << "db1:/srv/tv_main.dat" << "db1" << "/srv/tv_main.dat";
    QTest::newRow("host and port") << "127.0.0.1/3051:/srv/tv_main.dat" << "127.0.0.1/3051" << "/srv/tv_main.dat";
    QTest::newRow("local path") << "/home/u/tovira/tv_main.dat" << "" << "/home/u/tovira/tv_main.dat";
    // The colon after a drive letter must not be read as the end of a host name, while "db1:" in
    // the first row must.
    QTest::newRow("drive letter") << "C:\\Tovira\\tv_main.dat" << "" << "C:\\Tovira\\tv_main.dat";
}

void TestFbServer::locationForms()
{
    QFETCH(QString, location);
    QFETCH(QString, host);
    QFETCH(QString, path);
    const Fb::Location parsed = Fb::Location::parse(location);
    QCOMPARE(parsed.host, host);
    QCOMPARE(parsed.path, path);
    QCOMPARE(parsed.isServer(), !host.isEmpty());
}

void TestFbServer::readAndWriteOnTheServer()
{
    Fb::Attachment main(m_location, m_params);
    main.connect();
    QVERIFY(Fb::Location::parse(main.location()).isServer());
    Fb::Transaction writer(main, Fb::TransactionKind::Writer);
    // Only NAME is supplied, so both returned keys come from the base; a row inserted without a
    // parent is expected to point to itself.
    Fb::Statement insert(writer, QStringLiteral("insert into KATALOG (NAME) values (?NAME) returning ID, PARENT_ID"));
    insert.bind(QStringLiteral("NAME"), QStringLiteral("Розділ на сервері — ґ є і ї"));
    insert.execute();
    QVERIFY(insert.next());
    const int id = insert.integer(0);
    QCOMPARE(insert.integer(1), id);
    Fb::Statement info(writer, QStringLiteral("insert into BASE_INFO (ID, GERB) values (1, ?GERB)"));
    // 6 + 300000 = 300006 bytes. A Firebird blob segment holds at most 65535 bytes, so the value
    // has to cross in several pieces and be joined again on reading.
    const QByteArray gif = QByteArray("GIF89a").append(300000, '\x7f');
    info.bind(QStringLiteral("GERB"), gif);
    info.execute();
    // The reader below is a separate transaction and sees the rows only once they are committed.
    writer.commit();

    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral("select k.NAME, b.GERB from KATALOG k, BASE_INFO b where k.ID = ?ID and b.ID = 1"));
    select.bind(QStringLiteral("ID"), id);
    QVERIFY(select.executeFirst());
    QCOMPARE(select.text(0), QStringLiteral("Розділ на сервері — ґ є і ї"));
    QCOMPARE(select.bytes(1), gif);
}

void TestFbServer::wrongPasswordIsRefused()
{
    // Works on a copy, so the shared parameters keep the right password for the later tests.
    Fb::ConnectParams wrong = m_params;
    wrong.password = QStringLiteral("not-the-password");
    Fb::Attachment main(m_location, wrong);
    QVERIFY_THROWS_EXCEPTION(Fb::Error, main.connect());
    QVERIFY(!main.isConnected());
}

void TestFbServer::accessModeThroughServerServices()
{
    Fb::Service::setAccessMode(m_location, m_params, Fb::Service::AccessMode::ReadOnly);
    Fb::Attachment main(m_location, m_params);
    main.connect();
    QVERIFY(main.isReadOnly());
    // Firebird changes the access mode only with exclusive access to the base, so this connection
    // must be closed before the next service call.
    main.disconnect();
    // Later tests use the same base, so it must not be left read-only.
    Fb::Service::setAccessMode(m_location, m_params, Fb::Service::AccessMode::ReadWrite);
    main.connect();
    QVERIFY(!main.isReadOnly());
}

void TestFbServer::connectionTestOfAServerFolder()
{
    QString error;
    QVERIFY2(BaseFolder::TestConnection(m_program.path(), QLatin1Char('#') + m_location, QLatin1Char('#') + m_folder + QStringLiteral("tv_second.dat"),
                                        QLatin1Char('#') + m_folder + QStringLiteral("tv_index.dat"), m_params, &error),
             qPrintable(error));
    // No base named nothing.dat was created, so the main location cannot be opened and the call
    // must return false with a message.
    QVERIFY(!BaseFolder::TestConnection(m_program.path(), QLatin1Char('#') + m_folder + QStringLiteral("nothing.dat"),
                                        QLatin1Char('#') + m_location, QLatin1Char('#') + m_location, m_params, &error));
    QVERIFY(!error.isEmpty());
}

void TestFbServer::historyKeysOnAServerBase()
{
    TDM dm;
    dm.setProgramFolder(m_program.path());
    dm.setDriveKind(DriveKind::Local);
    dm.setCredentials(m_params.user, m_params.password);
    dm.setBaseLocations(QLatin1Char('#') + m_location, QLatin1Char('#') + m_folder + QStringLiteral("tv_second.dat"),
                        QLatin1Char('#') + m_folder + QStringLiteral("tv_index.dat"));
    dm.OpenDatabases();
    QVERIFY(dm.IsServerConnection());
    const QString user = dm.HistoryUserKey();
    QVERIFY(!user.isEmpty());
    TDocumentOps(dm).RecordView(5000001, QDate(2026, 12, 1));
    // The repeated call for the same document and day must add nothing: two rows are expected
    // below, not four.
    TDocumentOps(dm).RecordView(5000001, QDate(2026, 12, 1));
    // One row for the user and one for the workstation, per document and day.
    Fb::Statement q(dm.T_KVIR, QStringLiteral("select USERID from LASTDOC where ID = 5000001 order by USERID"));
    q.execute();
    QStringList keys;
    while (q.next()) {
        keys << q.text(0);
    }
    QCOMPARE(keys.size(), 2);
    QVERIFY(keys.contains(user));
    // There are exactly two keys, so the workstation's is the one at the other index from the
    // user's.
    const QString computer = keys.at(keys.indexOf(user) == 0 ? 1 : 0);
    QVERIFY(computer.startsWith(QChar(0x00B7)) && computer.endsWith(QChar(0x00B7)));
    // Drops the first and last character, the middle dots: "·PC1·" has 5 characters and mid(1, 3)
    // leaves "PC1", which must already be upper case.
    QCOMPARE(computer.mid(1, computer.size() - 2), computer.mid(1, computer.size() - 2).toUpper());
}

void TestFbServer::lostConnectionIsReported()
{
    const qint64 pid = qEnvironmentVariable("TOVIRA_TEST_SERVER_PID").toLongLong();
    // A missing or malformed variable converts to 0, and kill with 0 would signal the test's own
    // process group; negative values also address groups.
    QVERIFY(pid > 0);
    Fb::Attachment main(m_location, m_params);
    int lost = 0;
    main.setLostConnectionHandler([&lost](const Fb::Error &) { ++lost; });
    main.connect();
    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    Fb::Statement select(reader, QStringLiteral("select count(*) from KATALOG"));
    QVERIFY(select.executeFirst());
    select.close();
    reader.commit();

    // The server goes away under an open connection.
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    // kill returns once the signal is sent, not when the process is gone; the pause gives the
    // connection time to break before the next query.
    QTest::qWait(300);
    try {
        select.executeFirst();
        QFAIL("a query ran on a dead server");
    } catch (const Fb::Error &e) {
        QVERIFY2(e.isLostConnection(), qPrintable(QStringLiteral("%1 (%2)").arg(e.message()).arg(e.code())));
    }
    // The handler may be called more than once for one loss, so only a minimum is checked.
    QVERIFY(lost >= 1);
    main.disconnect(); // a lost connection closes without another error
    QVERIFY(!main.isConnected());
}

QTEST_GUILESS_MAIN(TestFbServer)
#include "tst_fbserver.moc"
