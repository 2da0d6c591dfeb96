#include "twophase.h"

#include "attachment.h"
#include "fberror.h"
#include "handle.h"
#include "statement.h"
#include "status.h"
#include "transaction.h"

#include <firebird/Interface.h>

#include <algorithm>
#include <vector>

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

void TwoPhaseCommit::commit()
{
    if (m_transactions.empty()) {
        // One database: its own commit is atomic.
        m_decider->commit();
        m_done = true;
        return;
    }
    for (Transaction *transaction : m_transactions) {
        transaction->prepare({});
    }
    m_decider->prepare({});
    m_decider->commit();
    m_done = true;
    for (Transaction *transaction : m_transactions) {
        transaction->commit();
    }
}

QList<LimboTransaction> limboTransactions(Attachment &attachment)
{
    // The engine's own list: a description row is written early in the prepare, so a process
    // killed within it leaves a row whose transaction is dead, not in limbo.
    QList<qint64> ids;
    {
        detail::Status status([&attachment](const Error &e) { attachment.reportError(e); });
        const unsigned char items[] = {isc_info_limbo, isc_info_end};
        std::vector<unsigned char> buffer(65536);
        attachment.handle()->getInfo(status.get(), sizeof(items), items, unsigned(buffer.size()), buffer.data());
        status.check(QStringLiteral("asking %1 for its transactions in limbo").arg(attachment.location()));
        // Items: tag, 2-byte length, the id in that many bytes, little-endian.
        std::size_t at = 0;
        while (at + 3 <= buffer.size() && buffer[at] == isc_info_limbo) {
            const std::size_t length = std::size_t(buffer[at + 1] | (buffer[at + 2] << 8));
            if (length == 0 || length > 8 || at + 3 + length > buffer.size()) {
                break;
            }
            qint64 id = 0;
            for (std::size_t i = 0; i < length; ++i) {
                id |= qint64(buffer[at + 3 + i]) << (8 * i);
            }
            ids.append(id);
            at += 3 + length;
        }
        if (at < buffer.size() && buffer[at] == isc_info_truncated) {
            throw Error(QStringLiteral("too many transactions in limbo on %1").arg(attachment.location()));
        }
    }
    QList<LimboTransaction> out;
    if (ids.isEmpty()) {
        return out;
    }
    Transaction reader(attachment, TransactionKind::Reader);
    Statement description(reader, QStringLiteral("select RDB$TRANSACTION_DESCRIPTION from RDB$TRANSACTIONS where RDB$TRANSACTION_ID = ?ID"));
    for (const qint64 id : ids) {
        description.bind(QStringLiteral("ID"), id);
        out.append({id, description.executeFirst() ? description.bytes(0) : QByteArray()});
        description.close();
    }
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
