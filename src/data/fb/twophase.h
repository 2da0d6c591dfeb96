#pragma once

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Fb {

class Attachment;
class CommitJournal;
struct ConnectParams;
class Transaction;

// Where a commit across databases stands, for tests that kill it there.
enum class TwoPhaseStage {
    Prepared,        // every transaction prepared, nothing decided
    Decided,         // the outcome recorded (the journal says commit), nothing committed yet
    PartlyCommitted, // the first transaction committed, the others not yet
};

// A commit of several transactions, one per database, that either all take effect or none does,
// over Firebird's two-phase commit. Every transaction is prepared first (the "decider" last); then
// the decider commits, and with that commit the outcome is decided; then the others commit. A
// process killed between the phases leaves prepared transactions in limbo, which settleLimbo()
// ends the way the decider's committed state says. The caller keeps what it needs to tell that
// state (a marker of its own): a description given to the prepare lands in RDB$TRANSACTIONS
// through the engine's system transaction, whose index entry a kill can lose.
// With a journal (CommitJournal), the journal decides instead: it names every transaction before
// the first prepare and says "commit" once all are prepared, and settleJournal() ends what a kill
// left in limbo the way it says, without the caller keeping a marker of its own.
// Destroying it before commit() rolls every transaction back.
class TwoPhaseCommit
{
public:
    // `decider` is one of `transactions`, or the only one.
    TwoPhaseCommit(std::vector<Transaction *> transactions, Transaction *decider, CommitJournal *journal = nullptr);
    ~TwoPhaseCommit();
    TwoPhaseCommit(const TwoPhaseCommit &) = delete;
    TwoPhaseCommit &operator=(const TwoPhaseCommit &) = delete;

    // Told of each stage of the commit as it is reached (a kill test stops the process there).
    void setObserver(std::function<void(TwoPhaseStage)> observer) { m_observer = std::move(observer); }

    // Throws Fb::Error; a failure before the decision (the decider's commit, or the journal's
    // "commit") rolls all back. A failure after it (a lost connection) leaves the rest in limbo,
    // to be committed by settleLimbo() or settleJournal().
    void commit();

private:
    void reached(TwoPhaseStage stage);

    std::vector<Transaction *> m_transactions;
    Transaction *m_decider;
    CommitJournal *m_journal;
    std::function<void(TwoPhaseStage)> m_observer;
    bool m_done = false;
    bool m_decided = false; // the journal says COMMIT
};

// The record a commit across databases keeps of itself in a small file beside the base, so that
// its outcome rests on no database: the transactions (database and number) are written before the
// first prepare, "commit" once all are prepared. A process killed at any moment leaves no file
// (nothing prepared yet, or everything committed) or one that tells settleJournal() which of its
// transactions may be in limbo and how they end. While its commit runs, the process holds the
// journal's lock, so that a recovery never ends the transactions of a live commit.
class CommitJournal
{
public:
    explicit CommitJournal(const QString &file);
    ~CommitJournal();
    CommitJournal(const CommitJournal &) = delete;
    CommitJournal &operator=(const CommitJournal &) = delete;

    QString file() const { return m_file; }

    // The commit's transactions, before any is prepared. A journal an earlier commit left is
    // settled first. Throws Error (the lock is held elsewhere, the file cannot be written).
    void begin(const std::vector<Transaction *> &transactions);
    // Every transaction is prepared: from here on they all commit. Throws Error.
    void decide();
    // The commit ended, every transaction committed: the journal goes. A commit that failed
    // leaves it (and its lock goes with this object), for the next commit or start to settle.
    void end();

private:
    void lock();
    void write(const QByteArray &text);

    QString m_file;
    std::unique_ptr<QLockFile> m_lock;
    QByteArray m_text;
};

// What settleJournal() did.
struct JournalSettlement
{
    int committed = 0;  // transactions in limbo committed
    int rolledBack = 0; // ... rolled back
    bool live = false;  // a running commit holds the journal: nothing was done
    QString report;     // for the log; empty when there was no journal
};

// Ends the transactions a killed commit left in limbo, as its journal says, and removes the
// journal. No journal, nothing to do. Throws Error (the journal stays for the next try).
JournalSettlement settleJournal(const QString &file, const ConnectParams &params);

// A transaction of a database left prepared but neither committed nor rolled back.
struct LimboTransaction
{
    qint64 id = 0;
    QByteArray description; // what it was prepared with, when it was given one
};

// The database's transactions in limbo. Throws Fb::Error.
QList<LimboTransaction> limboTransactions(Attachment &attachment);

// Ends one of them. Throws Fb::Error.
void settleLimbo(Attachment &attachment, qint64 id, bool commit);

} // namespace Fb
