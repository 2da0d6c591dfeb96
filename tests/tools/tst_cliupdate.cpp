/*
 * Runs the command-line tool as a child process against a server living in the test process, and
 * judges it by exit code, output and the files it leaves. initTestCase prepares the demo base, the
 * key pair, the signed block list and the listening server; the tests then start the tool through
 * run with their own arguments. The server answers from this process's event loop, so a test must
 * not block that loop while the tool runs. The served blocks are filler bytes with correct
 * digests, good for listing and downloading but not for applying.
 */
#include <support/testbase.h>
#include <support/testfolder.h>
#include <support/updateserver.h>

#include <core/tempfolder.h>
#include <update/signature.h>

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// tovira-cli update against the test server: what the server offers, the refusal of a list that
// the publisher's key does not sign, and the base that names no server.
class TestCliUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checkListsTheNewBlocks();
    void listSignedByAnotherKeyIsRefused();
    void runFetchesVerifiedBlocks();
    void withoutServerTheLineIsRefused();

private:
    int run(const QStringList &args, QByteArray *out = nullptr, QByteArray *err = nullptr);
    void serve(const QByteArray &secretKey);

    TestFolder m_temp;
    TestFolder m_base;
    TestFolder m_served;
    TestFolder m_config;
    // Declared after m_served, so it is destroyed first and the server is gone before the folder
    // it serves.
    std::unique_ptr<UpdateTestServer> m_server;
    UpdateSignature::KeyPair m_keys;
    QString m_keyFile;
};

void TestCliUpdate::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    buildTestDemoBase(m_base.path(), 40);
    m_keys = *UpdateSignature::generate();
    m_keyFile = m_temp.file(QStringLiteral("publisher.key.pub"));
    QVERIFY(UpdateSignature::writeKeyFile(m_keyFile, m_keys.publicKey, false));
    // The pair that signs the list also supplies m_keyFile. That match lets the check and run
    // tests get past the signature.
    serve(m_keys.secretKey);
    m_server = std::make_unique<UpdateTestServer>(m_served.path());
    QVERIFY(m_server->listen());
}

// Lays out two block files, the list naming them and the signature. The signature covers the exact
// bytes written to blocks.php, so a list changed later would have to be signed again.
void TestCliUpdate::serve(const QByteArray &secretKey)
{
    QDir().mkpath(m_served.file(QStringLiteral("tovira/updates")));
    QByteArray list;
    // Block numbers far above any the demo base has taken.
    for (int number : {900001, 900002}) {
        // Size and filler follow from the number: 900001 gives 2048 bytes of 'e' (900001 % 7 is
        // 4), 900002 gives 4096 bytes of 'f'. The two blocks therefore differ in length and in
        // digest.
        const QByteArray bytes(2048 * (number - 900000), char('a' + number % 7));
        const QString name = QString::number(number) + QStringLiteral(".blk");
        QFile f(m_served.file(QStringLiteral("tovira/updates/") + name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        // One entry reads name, date, size in units of 1024 bytes, MD5, then the document count
        // with the SHA-256 in its tag. For 900001 that is
        // "900001.blk,01.03.2024,2,...,7<sha256=...>". No line break parts the entries; the
        // closing '>' ends one.
        list += name.toLatin1() + ",01.03.2024," + QByteArray::number(bytes.size() / 1024) + ','
            + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()
            + ",7<sha256=" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '>';
    }
    QFile l(m_served.file(QStringLiteral("tovira/blocks.php")));
    QVERIFY(l.open(QIODevice::WriteOnly | QIODevice::Truncate) && l.write(list) == list.size());
    QFile s(m_served.file(QStringLiteral("tovira/blocks.sig")));
    QVERIFY(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
    s.write(UpdateSignature::toText(UpdateSignature::sign(list, secretKey)));
}

int TestCliUpdate::run(const QStringList &args, QByteArray *out, QByteArray *err)
{
    // The tool runs as its own process while this one serves: wait through the event loop.
    QProcess process;
    // setProcessEnvironment replaces the whole environment, so the system's is copied and one
    // entry overridden. Settings of the user who runs the tests then stay out of the result.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    process.setProcessEnvironment(env);
    // Connected before the start, so the signal cannot be missed.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(TOVIRA_CLI),
                  QStringList({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("update")}) + args);
    // Returns -1 on a timeout, and below on a crash, a value the tests that expect an exact code
    // cannot mistake for it. The wait after kill lets the child end before its QProcess is
    // destroyed.
    if (!finished.wait(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (out) {
        *out = process.readAllStandardOutput();
    }
    if (err) {
        *err = process.readAllStandardError();
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestCliUpdate::checkListsTheNewBlocks()
{
    QByteArray out;
    QByteArray err;
    const int code =
        run({QStringLiteral("--server"), m_server->hostPort(), QStringLiteral("--check"), QStringLiteral("--public-key"), m_keyFile}, &out,
            &err);
    QCOMPARE(code, 4);
    QVERIFY2(out.contains("900001.blk  01.03.2024  2048 bytes  7 documents"), out.constData());
    QVERIFY(out.contains("900002.blk"));
    // No request for the block was made, so the 2048 bytes printed above come from the list's 2
    // times 1024.
    QVERIFY(m_server->requestsFor(QStringLiteral("/tovira/updates/900001.blk")).isEmpty());
}

// Server, list and signature are those of the check test; the key file alone differs, so the
// change from exit code 4 to 3 is due to the key.
void TestCliUpdate::listSignedByAnotherKeyIsRefused()
{
    const QString otherKey = m_temp.file(QStringLiteral("other.key.pub"));
    QVERIFY(UpdateSignature::writeKeyFile(otherKey, UpdateSignature::generate()->publicKey, false));
    QByteArray err;
    const int code =
        run({QStringLiteral("--server"), m_server->hostPort(), QStringLiteral("--check"), QStringLiteral("--public-key"), otherKey},
            nullptr, &err);
    QCOMPARE(code, 3);
    QVERIFY2(err.contains("blocks.php"), err.constData());
}

void TestCliUpdate::runFetchesVerifiedBlocks()
{
    const QString folder = m_temp.file(QStringLiteral("blocks"));
    QByteArray out;
    QByteArray err;
    const int code = run(
        {QStringLiteral("--server"), m_server->hostPort(), QStringLiteral("--folder"), folder, QStringLiteral("--public-key"), m_keyFile},
        &out, &err);
    QVERIFY2(out.contains("Загружен блок: 900001.blk") && out.contains("Загружен блок: 900002.blk"), out.constData());
    QVERIFY(QFileInfo(folder + QStringLiteral("/900002.blk")).size() == 4096);
    // The blocks are the test's bytes, not blocks of the base: they are never "current" after it.
    QVERIFY2(code != 0, err.constData());
}

void TestCliUpdate::withoutServerTheLineIsRefused()
{
    QByteArray err;
    // No --server is given, and run points the configuration at the test's folder, so a server
    // from the user's own settings cannot fill the gap.
    QCOMPARE(run({QStringLiteral("--check")}, nullptr, &err), 2);
    QVERIFY(err.contains("--server"));
}

QTEST_GUILESS_MAIN(TestCliUpdate)
#include "tst_cliupdate.moc"
