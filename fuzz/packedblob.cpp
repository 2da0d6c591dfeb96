// Stored bodies, pictures and word lists: raw, or the marker and a bzip2 stream.
#include "fuzzcheck.h"

#include <core/packedblob.h>

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray stored = fuzzBytes(data, size);
    const std::optional<QByteArray> raw = PackedBlob::unpack(stored);
    if (!PackedBlob::isPacked(stored)) {
        FUZZ_CHECK(raw && *raw == stored);
    }
    if (!raw) {
        return 0;
    }
    FUZZ_CHECK(raw->size() <= PackedBlob::MaxUnpackedSize);

    // The stream form reads the same bytes the same way.
    QByteArray source = stored;
    QBuffer in(&source);
    QByteArray unpacked;
    QBuffer out(&unpacked);
    FUZZ_CHECK(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
    FUZZ_CHECK(UnpackStream(in, out, true));
    FUZZ_CHECK(unpacked == *raw);

    // What was unpacked packs back to itself, unless it begins with the marker and packing did
    // not make it smaller: such raw bytes cannot be told from a packed blob.
    if (raw->size() <= 1024 * 1024) {
        const QByteArray again = PackedBlob::pack(*raw);
        FUZZ_CHECK(again.size() <= raw->size());
        if (PackedBlob::isPacked(again) && again != *raw) {
            const std::optional<QByteArray> back = PackedBlob::unpack(again);
            FUZZ_CHECK(back && *back == *raw);
        }
    }
    return 0;
}
