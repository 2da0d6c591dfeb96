#pragma once

#include <QByteArray>

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

// The postings of one word form as the index stores them in DOCS (raw, or packed: see
// core/packedblob.h). All integers are 32-bit little-endian.
//   texts:  document identifiers, ascending
//   titles: records -1, document identifier, count n, then n word positions (1-based) of the
//           form in that document's title; integers before a -1 that do not begin a record are
//           skipped
namespace Search::Postings {

constexpr std::int32_t RecordMarker = -1;

// The payload of a stored blob; nothing when a packed blob is damaged.
std::optional<QByteArray> payload(const QByteArray &stored);

inline std::int32_t readInt(const char *at)
{
    std::uint32_t v;
    std::memcpy(&v, at, 4);
    if constexpr (std::endian::native == std::endian::big) {
        v = __builtin_bswap32(v);
    }
    return std::int32_t(v);
}

inline void appendInt(QByteArray &out, std::int32_t value)
{
    std::uint32_t v = std::uint32_t(value);
    if constexpr (std::endian::native == std::endian::big) {
        v = __builtin_bswap32(v);
    }
    out.append(reinterpret_cast<const char *>(&v), 4);
}

// Calls visit(id) for every document of a text payload. False when the payload is not whole
// integers (damaged).
template<typename Visit>
bool forEachDocument(const QByteArray &payload, Visit &&visit)
{
    if (payload.size() % 4 != 0) {
        return false;
    }
    const char *p = payload.constData();
    for (qsizetype i = 0; i < payload.size(); i += 4) {
        visit(readInt(p + i));
    }
    return true;
}

// Calls visit(id, positions, count) for every record of a title payload. False when a record's
// count does not fit in what is left of the payload (damaged): the caller must not trust what was
// visited before.
template<typename Visit>
bool forEachTitleRecord(const QByteArray &payload, Visit &&visit)
{
    const char *p = payload.constData();
    const qsizetype ints = payload.size() / 4;
    qsizetype i = 0;
    while (i < ints) {
        if (readInt(p + 4 * i) != RecordMarker) {
            ++i;
            continue;
        }
        if (i + 2 >= ints) {
            return false;
        }
        const std::int32_t id = readInt(p + 4 * (i + 1));
        const std::int32_t count = readInt(p + 4 * (i + 2));
        if (count < 0 || count > ints - (i + 3)) {
            return false;
        }
        visit(id, p + 4 * (i + 3), int(count));
        i += 3 + count;
    }
    return payload.size() % 4 == 0;
}

void appendTitleRecord(QByteArray &out, std::int32_t id, const std::vector<std::int32_t> &positions);

} // namespace Search::Postings
