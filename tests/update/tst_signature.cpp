/*
 * Makes Ed25519-style key pairs and checks what may be done with them: signing and verifying a
 * list, turning a key into Base64 text and back, and keeping keys in files. Each case sets
 * something that must work beside near misses that must be refused. The tests share no state, so
 * they can run in any order; keyFiles() works in a temporary folder that goes when it returns.
 */
#include <update/signature.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace UpdateSignature;

class TestSignature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheExactBytesOfTheKeyHolderPass();
    void textForms_data();
    void textForms();
    void keyFiles();
};

// The second pair is needed to tell a wrong key from a damaged one: its keys are well formed, so
// only the signature arithmetic can refuse them.
void TestSignature::onlyTheExactBytesOfTheKeyHolderPass()
{
    const std::optional<KeyPair> pair = generate();
    const std::optional<KeyPair> other = generate();
    QVERIFY(pair && other);
    QCOMPARE(pair->publicKey.size(), PublicKeySize);
    QCOMPARE(pair->secretKey.size(), SecretKeySize);
    const QByteArray list = "00000012.upd,01.12.2026,120,0123456789abcdef0123456789abcdef,40<br>";
    const QByteArray signature = sign(list, pair->secretKey);
    QCOMPARE(signature.size(), SignatureSize);
    QVERIFY(verify(list, signature, pair->publicKey));

    QByteArray tampered = list;
    // Turns 00000012.upd into 00000312.upd, the length unchanged.
    tampered[5] = '3';
    QByteArray flipped = signature;
    flipped[0] = char(flipped[0] ^ 1);
    QVERIFY(!verify(tampered, signature, pair->publicKey));
    QVERIFY(!verify(list + '\n', signature, pair->publicKey));
    QVERIFY(!verify(list, flipped, pair->publicKey));
    QVERIFY(!verify(list, signature, other->publicKey));
    QVERIFY(!verify(list, sign(list, other->secretKey), pair->publicKey));
    // Input of the wrong length must give a plain refusal: false from verify(), an empty array
    // from sign().
    QVERIFY(!verify(list, signature.left(63), pair->publicKey));
    QVERIFY(!verify(list, signature, pair->publicKey.left(31)));
    QVERIFY(sign(list, pair->secretKey.left(32)).isEmpty());
}

void TestSignature::textForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("read");
    const QByteArray key(32, '\x5a');
    QTest::newRow("one line") << key.toBase64() << 32 << true;
    QTest::newRow("with a line break and blanks") << QByteArray(" " + key.toBase64() + "\r\n") << 32 << true;
    // 31, 32 and 33 bytes all become 44 characters of Base64, so the length of the text cannot
    // tell them apart; the size has to be checked after decoding.
    QTest::newRow("a byte short") << key.left(31).toBase64() << 32 << false;
    QTest::newRow("a byte over") << QByteArray(key + 'x').toBase64() << 32 << false;
    QTest::newRow("not Base64") << QByteArray("not a key at all, not base64!") << 32 << false;
    QTest::newRow("empty") << QByteArray() << 32 << false;
}

void TestSignature::textForms()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    QFETCH(bool, read);
    const std::optional<QByteArray> raw = fromText(text, size);
    QCOMPARE(raw.has_value(), read);
    // Bytes are compared, not text, since the blanks and line break of the input do not come back
    // from toText().
    if (raw) {
        QCOMPARE(fromText(toText(*raw), size), raw);
    }
}

void TestSignature::keyFiles()
{
    QTemporaryDir folder;
    const std::optional<KeyPair> pair = generate();
    QVERIFY(pair);
    const QString secret = folder.filePath(QStringLiteral("publisher.key"));
    const QString shared = secret + QStringLiteral(".pub");
    QString error;
    QVERIFY2(writeKeyFile(secret, pair->secretKey, true, &error), qPrintable(error));
    QVERIFY2(writeKeyFile(shared, pair->publicKey, false, &error), qPrintable(error));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(secret).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also holds, leaving the permissions: read and
    // write for the owner alone.
    QCOMPARE(info.st_mode & 0777, mode_t(0600));

    QCOMPARE(readKeyFile(secret, SecretKeySize, &error), std::optional<QByteArray>(pair->secretKey));
    QCOMPARE(readKeyFile(shared, PublicKeySize, &error), std::optional<QByteArray>(pair->publicKey));
    // The secret key where the public one is wanted, and what is not a key file at all.
    QVERIFY(!readKeyFile(secret, PublicKeySize, &error));
    QVERIFY2(error.contains(secret), qPrintable(error));
    QVERIFY(!readKeyFile(folder.path(), PublicKeySize, &error));
    // The device has no end, so a read up to the end of the file would never return.
    QVERIFY(!readKeyFile(QStringLiteral("/dev/zero"), PublicKeySize, &error));
    QVERIFY(!readKeyFile(folder.filePath(QStringLiteral("missing.pub")), PublicKeySize, &error));
    QVERIFY(!writeKeyFile(folder.filePath(QStringLiteral("no/such/folder/key")), pair->secretKey, true, &error));
}

QTEST_GUILESS_MAIN(TestSignature)
#include "tst_signature.moc"
