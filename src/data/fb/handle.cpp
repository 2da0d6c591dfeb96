#include "handle.h"

#include "status.h"

#include <firebird/Interface.h>

namespace Fb::detail {

namespace {

// Runs the call that ends a server-side object; when it fails the object cannot be reached any
// more and only our reference is left to drop.
template<typename T, typename End>
void endOrRelease(T *handle, End end)
{
    Status status;
    end(handle, status.get());
    if (status.failed()) {
        handle->release();
    }
}

} // namespace

void endHandle(Firebird::IStatement *statement)
{
    endOrRelease(statement, [](Firebird::IStatement *h, Firebird::CheckStatusWrapper *s) { h->free(s); });
}

void endHandle(Firebird::IResultSet *cursor)
{
    endOrRelease(cursor, [](Firebird::IResultSet *h, Firebird::CheckStatusWrapper *s) { h->close(s); });
}

void endHandle(Firebird::IBlob *blob)
{
    // A blob let go before its close is unfinished: a new one is discarded, a read one just closed.
    endOrRelease(blob, [](Firebird::IBlob *h, Firebird::CheckStatusWrapper *s) { h->cancel(s); });
}

void endHandle(Firebird::ITransaction *transaction)
{
    endOrRelease(transaction, [](Firebird::ITransaction *h, Firebird::CheckStatusWrapper *s) { h->rollback(s); });
}

void endHandle(Firebird::IAttachment *attachment)
{
    endOrRelease(attachment, [](Firebird::IAttachment *h, Firebird::CheckStatusWrapper *s) { h->detach(s); });
}

void endHandle(Firebird::IService *service)
{
    endOrRelease(service, [](Firebird::IService *h, Firebird::CheckStatusWrapper *s) { h->detach(s); });
}

void endHandle(Firebird::IDisposable *disposable)
{
    disposable->dispose();
}

void endHandle(Firebird::IReferenceCounted *counted)
{
    counted->release();
}

void releaseHandle(Firebird::IReferenceCounted *counted)
{
    counted->release();
}

} // namespace Fb::detail
