#pragma once

#include <QByteArray>
#include <QList>

#include <vector>

namespace Fb {

class Attachment;
class Transaction;

// A commit of several transactions, one per database, that either all take effect or none does,
// over Firebird's two-phase commit. Every transaction is prepared first (the "decider" last); then
// the decider commits, and with that commit the outcome is decided; then the others commit. A
// process killed between the phases leaves prepared transactions in limbo, which settleLimbo()
// ends the way the decider's committed state says. The caller keeps what it needs to tell that
// state (a marker of its own): a description given to the prepare lands in RDB$TRANSACTIONS
// through the engine's system transaction, whose index entry a kill can lose.
// Destroying it before commit() rolls every transaction back.
class TwoPhaseCommit
{
public:
    // `decider` is one of `transactions`, or the only one.
    TwoPhaseCommit(std::vector<Transaction *> transactions, Transaction *decider);
    ~TwoPhaseCommit();
    TwoPhaseCommit(const TwoPhaseCommit &) = delete;
    TwoPhaseCommit &operator=(const TwoPhaseCommit &) = delete;

    // Throws Fb::Error; a failure before the decider's commit rolls all back. A failure after it
    // (a lost connection) leaves the rest in limbo, to be committed by settleLimbo().
    void commit();

private:
    std::vector<Transaction *> m_transactions;
    Transaction *m_decider;
    bool m_done = false;
};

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
