#pragma once

#include <QByteArray>
#include <QString>

namespace Fb {

class Transaction;

namespace detail {

// Blob columns and parameters, read whole and written from bytes within a transaction. `sql` is
// the statement's text, named in errors.
QByteArray readBlob(Transaction &transaction, const unsigned char *blobId, const QString &sql);
// Creates a blob holding the bytes and puts its id where `blobId` points.
void writeBlob(Transaction &transaction, const QByteArray &data, unsigned char *blobId, const QString &sql);

} // namespace detail
} // namespace Fb
