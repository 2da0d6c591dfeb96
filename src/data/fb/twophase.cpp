#include "twophase.h"

#include "attachment.h"
#include "fberror.h"
#include "handle.h"
#include "statement.h"
#include "status.h"
#include "transaction.h"

#include <firebird/Interface.h>

#include <algorithm>

namespace Fb {

using namespace Firebird;

TwoPhaseCommit::TwoPhaseCommit(std::vector<Transaction *> transactions, Transaction *decider)
    : m_transactions(std::move(transactions))
    , m_decider(decider)
{
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), decider), m_transactions.end());
}

TwoPhaseCommit::~TwoPhaseCommit()
{
    if (m_done) {
        return;
    }
    for (Transaction *transaction : m_transactions) {
        transaction->rollback();
    }
    m_decider->rollback();
}

void TwoPhaseCommit::commit(const QByteArray &description)
{
    if (m_transactions.empty()) {
        // One database: its own commit is atomic.
        m_decider->commit();
        m_done = true;
        return;
    }
    for (Transaction *transaction : m_transactions) {
        transaction->prepare(description);
    }
    m_decider->prepare(description);
    m_decider->commit();
    m_done = true;
    for (Transaction *transaction : m_transactions) {
        transaction->commit();
    }
}

QList<LimboTransaction> limboTransactions(Attachment &attachment)
{
    // State 1 is "limbo"; the row is written by the prepare itself.
    Transaction reader(attachment, TransactionKind::Reader);
    Statement rows(reader, QStringLiteral("select RDB$TRANSACTION_ID, RDB$TRANSACTION_DESCRIPTION from RDB$TRANSACTIONS "
                                          "where RDB$TRANSACTION_STATE = 1 order by RDB$TRANSACTION_ID"));
    rows.execute();
    QList<LimboTransaction> out;
    while (rows.next()) {
        out.append({rows.value(0).toLongLong(), rows.bytes(1)});
    }
    rows.close();
    reader.commit();
    return out;
}

void settleLimbo(Attachment &attachment, qint64 id, bool commit)
{
    // The id as the engine takes it: its 32 or 64 bits, little-endian.
    unsigned char bytes[8];
    const unsigned length = id > 0x7fffffff ? 8 : 4;
    for (unsigned i = 0; i < length; ++i) {
        bytes[i] = static_cast<unsigned char>((quint64(id) >> (8 * i)) & 0xff);
    }
    detail::Status status([&attachment](const Error &e) { attachment.reportError(e); });
    detail::Handle<ITransaction> transaction(attachment.handle()->reconnectTransaction(status.get(), length, bytes));
    status.check(QStringLiteral("reconnecting to transaction %1 in limbo on %2").arg(id).arg(attachment.location()));
    if (commit) {
        transaction->commit(status.get());
    } else {
        transaction->rollback(status.get());
    }
    status.check(QStringLiteral("ending transaction %1 in limbo on %2").arg(id).arg(attachment.location()));
    transaction.ended();
}

} // namespace Fb
