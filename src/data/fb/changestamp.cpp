#include "changestamp.h"

#include "statement.h"
#include "transaction.h"

#include <QRegularExpression>

namespace Fb {

qint64 changeStamp(Transaction &transaction, const QString &sequence, const QStringList &triggers)
{
    // The sequence's name goes into the statement (an identifier cannot be bound): only a plain
    // schema name is taken.
    static const QRegularExpression plainName(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (!plainName.match(sequence).hasMatch()) {
        return -1;
    }
    // One statement: this runs before every search that uses what is kept of a base.
    QString names;
    for (int i = 0; i < triggers.size(); ++i) {
        names += (i ? QStringLiteral(", ?T") : QStringLiteral("?T")) + QString::number(i);
    }
    Statement present(transaction, QStringLiteral("select (select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = ?SEQUENCE), "
                                                  "(select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME in (%1) "
                                                  "and coalesce(RDB$TRIGGER_INACTIVE, 0) = 0) from RDB$DATABASE")
                                       .arg(names.isEmpty() ? QStringLiteral("''") : names));
    present.bind(QStringLiteral("SEQUENCE"), sequence);
    for (int i = 0; i < triggers.size(); ++i) {
        present.bind(QStringLiteral("T%1").arg(i), triggers.at(i));
    }
    if (!present.executeFirst() || present.integer(0) != 1 || present.integer(1) != triggers.size()) {
        return -1;
    }
    present.close();
    Statement count(transaction, QStringLiteral("select gen_id(%1, 0), datediff(second from timestamp '2000-01-01' to "
                                                "(select MON$CREATION_DATE from MON$DATABASE)) from RDB$DATABASE")
                                     .arg(sequence));
    if (!count.executeFirst()) {
        return -1;
    }
    return (count.value(1).toLongLong() & 0x7fffffff) << 32 | (count.value(0).toLongLong() & 0xffffffff);
}

} // namespace Fb
