/*
 * Packs byte arrays with bzip2 behind a four-byte marker and unpacks them again. The marker alone
 * decides how unpack treats a blob: without it the bytes come back as they are. The stream
 * functions read the rest of their source into memory, pass it through pack or unpack and write
 * the result in one go.
 */
#include "packedblob.h"

#include <bzlib.h>

#include <algorithm>
#include <cstring>

namespace PackedBlob {

namespace {

constexpr unsigned char s_marker[4] = {0xFE, 0xFF, 0xFF, 0xFF};
constexpr int s_blockSize100k = 2;

} // namespace

bool isPacked(const QByteArray &stored)
{
    return stored.size() >= 4 && std::memcmp(stored.constData(), s_marker, 4) == 0;
}

QByteArray pack(const QByteArray &raw)
{
    if (raw.isEmpty()) {
        return raw;
    }
    // bzip2's documented worst case: 1% larger plus 600 bytes.
    unsigned int capacity = static_cast<unsigned int>(raw.size() + raw.size() / 100 + 600);
    QByteArray packed(int(capacity) + 4, Qt::Uninitialized);
    std::memcpy(packed.data(), s_marker, 4);
    const int rc = BZ2_bzBuffToBuffCompress(packed.data() + 4, &capacity, const_cast<char *>(raw.constData()),
                                            static_cast<unsigned int>(raw.size()), s_blockSize100k, 0, 0);
    // The call has set capacity to the compressed size. The marker counts too: for 1000 raw bytes
    // the bzip2 stream may take at most 995.
    if (rc != BZ_OK || qsizetype(capacity) + 4 >= raw.size()) {
        return raw;
    }
    packed.resize(qsizetype(capacity) + 4);
    return packed;
}

std::optional<QByteArray> unpack(const QByteArray &stored)
{
    if (!isPacked(stored)) {
        return stored;
    }
    bz_stream stream {};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) {
        return std::nullopt;
    }
    QByteArray result;
    const qsizetype packedSize = stored.size() - 4;
    // Compressed text usually expands four to eight times; grow as needed. One byte beyond the
    // bound is room enough to tell that a blob goes over it.
    const qsizetype room = MaxUnpackedSize + 1;
    // A 1000-byte stream would give 6000, so the first step is raised to 65536.
    qsizetype chunk = std::clamp<qsizetype>(packedSize * 6, 65536, room);
    stream.next_in = const_cast<char *>(stored.constData() + 4);
    stream.avail_in = static_cast<unsigned int>(packedSize);
    int rc = BZ_OK;
    while (rc == BZ_OK) {
        const qsizetype used = result.size();
        if (used > MaxUnpackedSize) {
            break;
        }
        // The last step is cut so that the result can reach the limit plus one byte but not pass
        // it.
        chunk = std::min(chunk, room - used);
        result.resize(used + chunk);
        // Set anew in each round, since resize may have moved the buffer.
        stream.next_out = result.data() + used;
        stream.avail_out = static_cast<unsigned int>(chunk);
        rc = BZ2_bzDecompress(&stream);
        result.resize(used + chunk - stream.avail_out);
        // A full output buffer is no sign of truncation: the decoder may still hold data, so
        // another round follows even with no input left.
        if (rc == BZ_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            // The input ended before the end-of-stream mark: a truncated blob.
            rc = BZ_UNEXPECTED_EOF;
        }
    }
    BZ2_bzDecompressEnd(&stream);
    // Leaving the loop at the limit keeps rc at BZ_OK, which also ends here.
    if (rc != BZ_STREAM_END || result.size() > MaxUnpackedSize) {
        return std::nullopt;
    }
    return result;
}

} // namespace PackedBlob

bool PackStream(QIODevice &source, QIODevice &target)
{
    if (!source.seek(0)) {
        return false;
    }
    const QByteArray packed = PackedBlob::pack(source.readAll());
    // An empty source packs to nothing, and writing zero bytes counts as success.
    const bool ok = target.write(packed) == packed.size();
    target.seek(0);
    return ok;
}

bool UnpackStream(QIODevice &source, QIODevice &target, bool fromStart)
{
    if (fromStart && !source.seek(0)) {
        return false;
    }
    const std::optional<QByteArray> raw = PackedBlob::unpack(source.readAll());
    bool ok = raw.has_value();
    // Nothing is written for a damaged blob.
    if (ok) {
        ok = target.write(*raw) == raw->size();
    }
    target.seek(0);
    return ok;
}
