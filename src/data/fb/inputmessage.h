#pragma once

#include "handle.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace Firebird {
class IMessageMetadata;
class IStatement;
}

namespace Fb {

class Transaction;

namespace detail {

// A statement's input message: the layout of its parameters and their bytes. Each parameter takes
// the type of the value bound to it, and the engine converts it to the column's type.
struct InputMessage
{
    Handle<Firebird::IMessageMetadata> metadata; // none for a statement without parameters
    std::vector<unsigned char> buffer;

    void *data() { return buffer.empty() ? nullptr : buffer.data(); }
};

// Fills the parameters in the statement's order (`positions` names each one) from the values
// bound by name; blob parameters are written into `transaction` first. Throws Fb::Error when a
// parameter has no value or a value does not fit. `sql` is the statement's text, named in errors.
InputMessage buildInputMessage(Firebird::IStatement *statement, const QList<QString> &positions,
                               const QHash<QString, QVariant> &values, Transaction &transaction, const QString &sql);

} // namespace detail
} // namespace Fb
