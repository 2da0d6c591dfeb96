#pragma once

#include <QStringList>

namespace Fb {

class Transaction;

// What a database says of its changes through a sequence that triggers bump: the sequence's value
// with the database's creation time, so that a database built again in the same place never
// passes for an earlier one. -1 when the sequence or one of its triggers is missing or inactive:
// the database then changes without counting it. `sequence` is one of the schema's own names.
qint64 changeStamp(Transaction &transaction, const QString &sequence, const QStringList &triggers);

} // namespace Fb
