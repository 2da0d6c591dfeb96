/*
 * Wraps one engine transaction that begins when handle() or start() first needs it, and keeps its
 * statements' cursors in step with it. commit(), prepare() and rollback() close the cursors before
 * they touch the transaction. A successful prepare() sets m_prepared, which changes what a failure
 * means: from then on a failed commit() or an abandon() leaves the transaction in limbo, and only
 * an explicit rollback() undoes it. The statements are held as plain pointers, not owned.
 */
#include "transaction.h"

#include "attachment.h"
#include "environment.h"
#include "fberror.h"
#include "statement.h"
#include "status.h"

#include <core/errorlog.h>

#include <firebird/Interface.h>

#include <algorithm>

namespace Fb {

using namespace Firebird;

Transaction::Transaction(Attachment &attachment, TransactionKind kind)
    : m_attachment(&attachment)
    , m_kind(kind)
{
    m_attachment->attachTransaction(this);
}

Transaction::~Transaction()
{
    // The transaction ends first, while the statements and the attachment can still be reached.
    // The statements may outlive this object, so their pointers to it are cleared afterwards.
    abandon();
    for (Statement *statement : m_statements) {
        statement->m_transaction = nullptr;
    }
    if (m_attachment) {
        m_attachment->detachTransaction(this);
    }
}

Attachment &Transaction::attachment() const
{
    // The pointer can be null, as the destructor also allows for; callers then get an Fb::Error
    // instead of a crash.
    if (!m_attachment) {
        throw Error(QStringLiteral("the connection of this transaction no longer exists"));
    }
    return *m_attachment;
}

void Transaction::start()
{
    if (m_handle) {
        return;
    }
    Attachment &att = attachment();
    // check() passes a failure to this callback before it throws, so the attachment hears of it
    // too.
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    const detail::Handle<IXpbBuilder> tpb(Environment::master()->getUtilInterface()->getXpbBuilder(status.get(), IXpbBuilder::TPB, nullptr, 0));
    status.check(QStringLiteral("building transaction parameters"));
    if (m_kind == TransactionKind::Reader) {
        tpb->insertTag(status.get(), isc_tpb_read);
        tpb->insertTag(status.get(), isc_tpb_read_committed);
        tpb->insertTag(status.get(), isc_tpb_rec_version);
    } else {
        tpb->insertTag(status.get(), isc_tpb_write);
        tpb->insertTag(status.get(), isc_tpb_concurrency);
    }
    // Both kinds get this: a lock conflict comes back as an error at once instead of waiting for
    // the other transaction.
    tpb->insertTag(status.get(), isc_tpb_nowait);
    // The buffer belongs to the builder, so `tpb` has to live until startTransaction() has read
    // it.
    const unsigned length = tpb->getBufferLength(status.get());
    const unsigned char *buffer = tpb->getBuffer(status.get());
    // Held locally until the check has passed: after a failed start m_handle is still empty and
    // isActive() stays false.
    detail::Handle<ITransaction> transaction(att.handle()->startTransaction(status.get(), length, buffer));
    status.check(QStringLiteral("starting a transaction on %1").arg(att.location()));
    m_handle = std::move(transaction);
}

ITransaction *Transaction::handle()
{
    start();
    return m_handle.get();
}

void Transaction::closeCursors()
{
    for (Statement *statement : m_statements) {
        statement->closeCursor();
    }
}

void Transaction::commit()
{
    if (!m_handle) {
        return;
    }
    closeCursors();
    Attachment &att = attachment();
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    m_handle->commit(status.get());
    if (status.failed()) {
        // take() does not run the callback given to `status`, so the attachment is told by hand.
        Error error = status.take(QStringLiteral("committing on %1").arg(att.location()));
        att.reportError(error);
        if (m_prepared) {
            // Prepared, its outcome is no longer its own to choose: it stays in limbo for the
            // recovery that knows whether its companions committed.
            m_prepared = false;
            // Not reset(), which would roll the prepared transaction back.
            m_handle.drop();
        } else {
            rollback();
        }
        throw error;
    }
    m_prepared = false;
    // The successful commit has released the interface, so the pointer is only forgotten;
    // releasing it again would be one release too many.
    m_handle.ended();
}

void Transaction::prepare(const QByteArray &description)
{
    closeCursors();
    Attachment &att = attachment();
    // Starts the transaction when none is running, so one that has done no work is prepared as
    // well.
    ITransaction *transaction = handle();
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    transaction->prepare(status.get(), unsigned(description.size()),
                         description.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(description.constData()));
    if (status.failed()) {
        Error error = status.take(QStringLiteral("preparing the commit on %1").arg(att.location()));
        rollback();
        throw error;
    }
    m_prepared = true;
}

qint64 Transaction::id()
{
    ITransaction *transaction = handle();
    Attachment &att = attachment();
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    const unsigned char items[] = {isc_info_tra_id, isc_info_end};
    unsigned char buffer[32] = {};
    transaction->getInfo(status.get(), sizeof(items), items, sizeof(buffer), buffer);
    status.check(QStringLiteral("asking %1 for a transaction's number").arg(att.location()));
    // Tag, 2-byte length, the number in that many bytes, little-endian.
    const std::size_t length = std::size_t(buffer[1] | (buffer[2] << 8));
    // A zeroed buffer that was never filled fails here on its length, and more than 8 bytes would
    // not fit the qint64.
    if (buffer[0] != isc_info_tra_id || length == 0 || length > 8) {
        throw Error(QStringLiteral("%1 gave no transaction number").arg(att.location()));
    }
    qint64 id = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // Bytes 57, 5, 0, 0 give 57 + 5 * 256 = 1337.
        id |= qint64(buffer[3 + i]) << (8 * i);
    }
    return id;
}

void Transaction::commitRetaining()
{
    if (!m_handle) {
        return;
    }
    Attachment &att = attachment();
    detail::Status status([&att](const Error &e) { att.reportError(e); });
    // The transaction goes on under the same handle, so neither m_handle nor the cursors are
    // touched. After a failure it is still held, and the caller decides whether to roll back.
    m_handle->commitRetaining(status.get());
    status.check(QStringLiteral("committing on %1").arg(att.location()));
}

void Transaction::rollback()
{
    if (!m_handle) {
        return;
    }
    closeCursors();
    m_prepared = false;
    // A transaction that will not roll back (the connection is gone, it already ended) is dropped.
    m_handle.reset();
}

void Transaction::abandon()
{
    // Called from destructors and disconnect, which cannot pass a failure on: the transaction's work
    // is lost either way, and a handle the engine would not roll back is only dropped. A prepared
    // one is no longer its own to end: its companions may have committed, so it stays in limbo for
    // the recovery that knows (an explicit rollback still ends it).
    if (m_prepared) {
        m_prepared = false;
        m_handle.drop();
        // rollback() is bypassed on this path, so the cursors are closed here.
        for (Statement *statement : m_statements) {
            statement->closeCursor();
        }
        return;
    }
    try {
        rollback();
    } catch (const std::exception &e) {
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("Fb::Transaction abandoned"));
        m_handle.drop();
    }
    // rollback() returns early when nothing is running and may throw before it has closed every
    // cursor, so they are all gone through again.
    for (Statement *statement : m_statements) {
        statement->closeCursor();
    }
}

void Transaction::releaseStatements()
{
    for (Statement *statement : m_statements) {
        statement->freeHandle();
    }
}

void Transaction::attachStatement(Statement *statement)
{
    m_statements.push_back(statement);
}

void Transaction::detachStatement(Statement *statement)
{
    // Takes out every occurrence of the pointer and does nothing when it is not in the list.
    m_statements.erase(std::remove(m_statements.begin(), m_statements.end(), statement), m_statements.end());
}

} // namespace Fb
