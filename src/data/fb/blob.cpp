#include "blob.h"

#include "attachment.h"
#include "fberror.h"
#include "handle.h"
#include "status.h"
#include "transaction.h"

#include <firebird/Interface.h>

#include <cstring>

namespace Fb::detail {

using namespace Firebird;

namespace {

constexpr unsigned s_blobChunk = 32768;

// The blob's length as it reports it; 0 when it does not say.
qsizetype totalLength(IBlob *blob, Status &status)
{
    const unsigned char items[] = {isc_info_blob_total_length, isc_info_end};
    unsigned char info[32] = {};
    blob->getInfo(status.get(), sizeof(items), items, sizeof(info), info);
    if (status.failed() || info[0] != isc_info_blob_total_length) {
        return 0;
    }
    qsizetype total = 0;
    const int length = info[1] | (info[2] << 8);
    for (int i = 0; i < length && i < 8; ++i) {
        total |= qsizetype(info[3 + i]) << (8 * i);
    }
    return total;
}

} // namespace

QByteArray readBlob(Transaction &transaction, const unsigned char *blobId, const QString &sql)
{
    Attachment &att = transaction.attachment();
    // Made only on a failure: a search reads thousands of blobs.
    const auto context = [&sql] { return QStringLiteral("reading a blob of «%1»").arg(sql.simplified().left(200)); };
    Status status([&att](const Error &e) { att.reportError(e); });
    ISC_QUAD id;
    std::memcpy(&id, blobId, sizeof(id));
    Handle<IBlob> blob(att.handle()->openBlob(status.get(), transaction.handle(), &id, 0, nullptr));
    status.check(context());
    // The blob's length, so that its segments land in place instead of growing a buffer.
    const qsizetype total = totalLength(blob.get(), status);
    status.check(context());
    QByteArray result;
    result.resize(qMax<qsizetype>(total, 0));
    qsizetype filled = 0;
    for (;;) {
        if (filled == result.size()) {
            // Only a blob longer than it said it was gets here with more to come.
            result.resize(qMax<qsizetype>(2 * filled, 65536));
        }
        const unsigned room = unsigned(qMin<qsizetype>(result.size() - filled, 65535));
        unsigned length = 0;
        const int code = blob->getSegment(status.get(), room, result.data() + filled, &length);
        status.check(context());
        if (code == IStatus::RESULT_OK || code == IStatus::RESULT_SEGMENT) {
            filled += length;
        } else {
            break;
        }
    }
    result.truncate(filled);
    // The bytes are all read: a blob that will not close is only let go.
    blob->close(status.get());
    if (status.failed()) {
        blob.drop();
    } else {
        blob.ended();
    }
    return result;
}

void writeBlob(Transaction &transaction, const QByteArray &data, unsigned char *blobId, const QString &sql)
{
    Attachment &att = transaction.attachment();
    const QString context = QStringLiteral("writing a blob of «%1»").arg(sql.simplified().left(200));
    Status status([&att](const Error &e) { att.reportError(e); });
    ISC_QUAD id;
    Handle<IBlob> blob(att.handle()->createBlob(status.get(), transaction.handle(), &id, 0, nullptr));
    status.check(context);
    for (qsizetype pos = 0; pos < data.size(); pos += s_blobChunk) {
        const unsigned length = unsigned(qMin<qsizetype>(s_blobChunk, data.size() - pos));
        blob->putSegment(status.get(), length, data.constData() + pos);
        if (status.failed()) {
            // The holder cancels the unfinished blob.
            throw status.take(context);
        }
    }
    blob->close(status.get());
    if (status.failed()) {
        Error error = status.take(context);
        blob.drop();
        throw error;
    }
    blob.ended();
    std::memcpy(blobId, &id, sizeof(id));
}

} // namespace Fb::detail
