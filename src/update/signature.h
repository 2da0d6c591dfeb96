#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Ed25519 signatures of what the publisher serves (the block list), made with libsodium. The
// publisher keeps the secret key; the public key ships with the base (a setting may name another).
//
// Files, all text of one line (Base64 of the raw bytes, a trailing line break allowed):
//   public key   32 bytes      KEYFILE.pub, and the base's own copy
//   secret key   64 bytes      KEYFILE, mode 0600
//   signature    64 bytes      detached, over the exact bytes signed (the list as served)
namespace UpdateSignature {

constexpr int PublicKeySize = 32;
constexpr int SecretKeySize = 64;
constexpr int SignatureSize = 64;

struct KeyPair
{
    QByteArray publicKey; // raw bytes
    QByteArray secretKey;
};

// A new key pair; nothing when the library cannot be started.
std::optional<KeyPair> generate();

// The detached signature of `message` (raw bytes); empty for a secret key of the wrong size.
QByteArray sign(const QByteArray &message, const QByteArray &secretKey);

// True only when `signature` (raw bytes) is `publicKey`'s signature of exactly `message`.
bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey);

// The one-line text form of a key or a signature, and back: nothing unless the text is Base64 of
// exactly `size` bytes (blanks around it are allowed).
QByteArray toText(const QByteArray &raw);
std::optional<QByteArray> fromText(const QByteArray &text, int size);

// Key files. Reading refuses what is not a regular file of the text form; writing the secret key
// makes the file readable by its owner only. On failure `error` says what and where.
std::optional<QByteArray> readKeyFile(const QString &path, int size, QString *error = nullptr);
bool writeKeyFile(const QString &path, const QByteArray &raw, bool secret, QString *error = nullptr);

} // namespace UpdateSignature
