#include "twophase.h"

#include "attachment.h"
#include "fberror.h"
#include "handle.h"
#include "statement.h"
#include "status.h"
#include "transaction.h"

#include <firebird/Interface.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace Fb {

using namespace Firebird;

TwoPhaseCommit::TwoPhaseCommit(std::vector<Transaction *> transactions, Transaction *decider, CommitJournal *journal)
    : m_transactions(std::move(transactions))
    , m_decider(decider)
    , m_journal(journal)
{
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), decider), m_transactions.end());
}

TwoPhaseCommit::~TwoPhaseCommit()
{
    if (m_done || m_decided) {
        // Decided, the save is to be committed whatever failed after: what is not committed yet
        // stays in limbo, and the journal's settling commits it (the transactions' own ends leave
        // a prepared transaction in limbo).
        return;
    }
    for (Transaction *transaction : m_transactions) {
        transaction->rollback();
    }
    m_decider->rollback();
    // The journal stays: a transaction the engine would not roll back (a lost connection) is still
    // in limbo, and the next commit or start settles it.
}

void TwoPhaseCommit::reached(TwoPhaseStage stage)
{
    if (m_observer) {
        m_observer(stage);
    }
}

void TwoPhaseCommit::commit()
{
    if (m_transactions.empty()) {
        // One database: its own commit is atomic.
        m_decider->commit();
        m_done = true;
        return;
    }
    if (m_journal) {
        std::vector<Transaction *> all = m_transactions;
        all.push_back(m_decider);
        m_journal->begin(all);
    }
    for (Transaction *transaction : m_transactions) {
        transaction->prepare({});
    }
    m_decider->prepare({});
    reached(TwoPhaseStage::Prepared);
    if (m_journal) {
        m_journal->decide();
        m_decided = true;
        reached(TwoPhaseStage::Decided);
    }
    m_decider->commit();
    m_done = true;
    reached(TwoPhaseStage::PartlyCommitted);
    for (Transaction *transaction : m_transactions) {
        transaction->commit();
    }
    if (m_journal) {
        m_journal->end();
    }
}

namespace {

const QByteArray s_journalHeader = QByteArrayLiteral("TOVIRA-COMMIT-JOURNAL 1");
const QByteArray s_journalDecision = QByteArrayLiteral("COMMIT");

struct JournalEntry
{
    qint64 id = 0;
    QString location;
};

QString lockFileOf(const QString &journal)
{
    return journal + QStringLiteral(".lock");
}

} // namespace

CommitJournal::CommitJournal(const QString &file)
    : m_file(file)
{
}

CommitJournal::~CommitJournal() = default;

void CommitJournal::write(const QByteArray &text)
{
    // Written whole or not at all, and on the disk before the commit goes on.
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        throw Error(QStringLiteral("cannot write the commit journal %1: %2").arg(m_file, out.errorString()));
    }
}

void CommitJournal::lock()
{
    if (m_lock->tryLock(0)) {
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        throw Error(QStringLiteral("another process is committing over %1").arg(m_file));
    }
    // The system's reason (a full disk, a folder not ours to write) is what the failed write left.
    throw Error(QStringLiteral("cannot write the lock file of %1: %2").arg(m_file, qt_error_string(errno)));
}

void CommitJournal::begin(const std::vector<Transaction *> &transactions)
{
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(lockFileOf(m_file));
        m_lock->setStaleLockTime(0); // a lock a killed process left is taken over by its PID check
    }
    if (!m_lock->isLocked()) {
        lock();
    }
    if (QFileInfo::exists(m_file)) {
        // An earlier commit that did not end (a failure, or a kill the start has not settled yet):
        // its transactions are settled before a new journal takes the file's place.
        m_lock->unlock();
        settleJournal(m_file, transactions.front()->attachment().params());
        lock();
    }
    m_text = s_journalHeader + '\n';
    for (Transaction *transaction : transactions) {
        m_text += "T " + QByteArray::number(transaction->id()) + ' ' + transaction->attachment().location().toUtf8() + '\n';
    }
    write(m_text);
}

void CommitJournal::decide()
{
    write(m_text + s_journalDecision + '\n');
}

void CommitJournal::end()
{
    QFile::remove(m_file);
    if (m_lock) {
        m_lock->unlock();
    }
}

JournalSettlement settleJournal(const QString &file, const ConnectParams &params)
{
    JournalSettlement out;
    QFile journal(file);
    if (!journal.exists()) {
        return out;
    }
    QLockFile lock(lockFileOf(file));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        out.live = true;
        out.report = QStringLiteral("%1 belongs to a commit under way").arg(file);
        return out;
    }
    if (!journal.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("cannot read the commit journal %1: %2").arg(file, journal.errorString()));
    }
    const QList<QByteArray> lines = journal.readAll().split('\n');
    journal.close();
    if (lines.value(0) != s_journalHeader) {
        throw Error(QStringLiteral("%1 is not a commit journal").arg(file));
    }
    bool commit = false;
    QList<JournalEntry> entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line == s_journalDecision) {
            commit = true;
        } else if (line.startsWith("T ")) {
            const qsizetype space = line.indexOf(' ', 2);
            bool ok = false;
            const qint64 id = space > 2 ? line.mid(2, space - 2).toLongLong(&ok) : 0;
            if (!ok || space + 1 >= line.size()) {
                throw Error(QStringLiteral("the commit journal %1 is damaged").arg(file));
            }
            entries.append({id, QString::fromUtf8(line.mid(space + 1))});
        } else if (!line.isEmpty()) {
            throw Error(QStringLiteral("the commit journal %1 is damaged").arg(file));
        }
    }
    QStringList done;
    bool missing = false;
    for (const JournalEntry &entry : std::as_const(entries)) {
        if (!QFileInfo::exists(entry.location) && !Location::parse(entry.location).isServer()) {
            // Not there now (a drive not mounted yet, a base moved): the journal stays, so that
            // what it holds in limbo is settled once it is back.
            missing = true;
            continue;
        }
        Attachment attachment(entry.location, params);
        attachment.connect();
        bool inLimbo = false;
        for (const LimboTransaction &limbo : limboTransactions(attachment)) {
            inLimbo = inLimbo || limbo.id == entry.id;
        }
        if (inLimbo) {
            settleLimbo(attachment, entry.id, commit);
            ++(commit ? out.committed : out.rolledBack);
            done << QStringLiteral("%1 %2 in %3")
                        .arg(commit ? QStringLiteral("committed") : QStringLiteral("rolled back"))
                        .arg(entry.id)
                        .arg(entry.location);
        }
        attachment.disconnect();
    }
    if (missing) {
        done << QStringLiteral("%1 kept: a database it names is not there").arg(file);
    } else {
        QFile::remove(file);
    }
    out.report = done.isEmpty() ? QStringLiteral("%1: nothing was left in limbo").arg(file) : done.join(QStringLiteral("; "));
    return out;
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
