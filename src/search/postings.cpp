/*
 * Unpacks stored blobs through PackedBlob and writes title records in the layout that
 * forEachTitleRecord reads back.
 */
#include "postings.h"

#include <core/packedblob.h>

namespace Search::Postings {

std::optional<QByteArray> payload(const QByteArray &stored)
{
    return PackedBlob::unpack(stored);
}

void appendTitleRecord(QByteArray &out, std::int32_t id, const std::vector<std::int32_t> &positions)
{
    // Document 12 with positions 3 and 7 becomes -1, 12, 2, 3, 7.
    appendInt(out, RecordMarker);
    appendInt(out, id);
    appendInt(out, std::int32_t(positions.size()));
    for (const std::int32_t position : positions) {
        appendInt(out, position);
    }
}

} // namespace Search::Postings
