/*
 * Creates, makes and checks detached Ed25519 signatures through libsodium, and stores keys as one
 * line of Base64. The signing functions work on raw bytes and first pass through started(), which
 * initialises the library once. A key file is written through toText() and read back through
 * fromText(), which demands the exact length the caller names.
 */
#include "signature.h"

#include <core/regularfile.h>

#include <QFile>
#include <QSaveFile>

#include <sodium.h>

namespace UpdateSignature {

namespace {

bool started()
{
    // Safe to call again and from several threads; below 0 the library cannot be used.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

} // namespace

std::optional<KeyPair> generate()
{
    if (!started()) {
        return std::nullopt;
    }
    KeyPair pair;
    // Both buffers get their full size first, because libsodium writes through the raw pointers
    // and cannot enlarge a QByteArray.
    pair.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    pair.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(pair.publicKey.data()), reinterpret_cast<unsigned char *>(pair.secretKey.data()));
    return pair;
}

QByteArray sign(const QByteArray &message, const QByteArray &secretKey)
{
    // libsodium takes the key as a bare pointer and reads a fixed number of bytes, so a shorter
    // array would be read past its end.
    if (!started() || secretKey.size() != crypto_sign_SECRETKEYBYTES) {
        return {};
    }
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    // The null argument is where the signature's length would go. It is not needed: a detached
    // signature has the fixed size crypto_sign_BYTES, which the buffer already has.
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
                         reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return signature;
}

bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey)
{
    if (!started() || signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES) {
        return false;
    }
    // The library returns 0 for a match and -1 otherwise, hence the comparison.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
                                       reinterpret_cast<const unsigned char *>(publicKey.constData()))
        == 0;
}

QByteArray toText(const QByteArray &raw)
{
    return raw.toBase64();
}

std::optional<QByteArray> fromText(const QByteArray &text, int size)
{
    // Trimming removes the line break that writeKeyFile() adds. The abort option turns a stray
    // character into a failure, where the default would skip it. The length is checked after
    // decoding: 32 bytes are 44 characters of Base64, and only the 32 count here.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size) {
        return std::nullopt;
    }
    return decoded.decoded;
}

std::optional<QByteArray> readKeyFile(const QString &path, int size, QString *error)
{
    // Far more than one line of Base64 of a key.
    constexpr qint64 MaxKeyFileSize = 4096;
    const std::optional<QByteArray> text = RegularFile::read(path, MaxKeyFileSize, error);
    if (!text) {
        return std::nullopt;
    }
    std::optional<QByteArray> key = fromText(*text, size);
    if (!key && error) {
        *error = QStringLiteral("%1 does not hold a key of %2 bytes in Base64").arg(path).arg(size);
    }
    return key;
}

bool writeKeyFile(const QString &path, const QByteArray &raw, bool secret, QString *error)
{
    // QSaveFile writes to a temporary file and renames it on commit(), so an existing key file
    // stays as it was if a step below fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) {
            *error = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        }
        return false;
    }
    // Restricted before the first byte of the key is written.
    if (secret && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        if (error) {
            *error = QStringLiteral("%1: the secret key's file cannot be made private").arg(path);
        }
        return false;
    }
    // The result of write() needs no check here: QSaveFile remembers a write error and commit()
    // then returns false.
    file.write(toText(raw) + '\n');
    if (!file.commit()) {
        if (error) {
            *error = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        }
        return false;
    }
    return true;
}

} // namespace UpdateSignature
