#pragma once

#include "handle.h"

#include <QString>

#include <vector>

namespace Firebird {
class ITransaction;
}

namespace Fb {

class Attachment;
class Statement;

// Readers see every committed change and never wait for locks; writers work on a snapshot and
// fail at once on a conflicting change.
enum class TransactionKind {
    Reader, // read, read_committed, rec_version, nowait
    Writer, // write, concurrency, nowait
};

// A transaction of an attachment, started on demand by the statements that use it.
// Destroying or abandoning an active transaction rolls it back.
class Transaction
{
public:
    Transaction(Attachment &attachment, TransactionKind kind);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    TransactionKind kind() const { return m_kind; }
    Attachment &attachment() const;

    void start();
    bool isActive() const { return bool(m_handle); }
    // A failed commit (a DDL change the engine refuses at commit, a conflict) rolls the
    // transaction back and throws: its work is lost either way and the caller must know.
    void commit();
    void commitRetaining();
    void rollback();
    // The first phase of a commit across databases: after it the transaction survives the death of
    // its process "in limbo" (see twophase.h); a non-empty `description` is kept in the database's
    // RDB$TRANSACTIONS. A failure rolls back and throws.
    void prepare(const QByteArray &description);
    // The engine's number of the running transaction (started when it is not), as the database's
    // list of transactions in limbo gives it. Throws Error.
    qint64 id();

    // The running transaction, started when it is not.
    Firebird::ITransaction *handle();

private:
    friend class Attachment;
    friend class Statement;
    void abandon();
    void releaseStatements();
    void closeCursors();
    void attachStatement(Statement *statement);
    void detachStatement(Statement *statement);

    Attachment *m_attachment;
    TransactionKind m_kind;
    detail::Handle<Firebird::ITransaction> m_handle;
    bool m_prepared = false;
    std::vector<Statement *> m_statements;
};

} // namespace Fb
