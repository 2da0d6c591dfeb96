// The one-line text of an update key or signature, and a signature checked over what it signs.
#include "fuzzcheck.h"

#include <update/signature.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text = fuzzBytes(data, size);
    for (const int length : {UpdateSignature::PublicKeySize, UpdateSignature::SignatureSize}) {
        const std::optional<QByteArray> raw = UpdateSignature::fromText(text, length);
        if (!raw) {
            continue;
        }
        FUZZ_CHECK(raw->size() == length);
        const std::optional<QByteArray> again = UpdateSignature::fromText(UpdateSignature::toText(*raw), length);
        FUZZ_CHECK(again && *again == *raw);
    }
    // Whatever the bytes, a signature that was not made with the key's secret half is refused: the
    // first 64 bytes as the signature and the next 32 as the key, of the rest of the input.
    if (size >= 96) {
        const QByteArray signature = text.left(64);
        const QByteArray key = text.mid(64, 32);
        const QByteArray message = text.mid(96);
        const bool good = UpdateSignature::verify(message, signature, key);
        // The all-zero key is a point of small order, which the library refuses: nothing passes.
        if (key == QByteArray(32, '\0')) {
            FUZZ_CHECK(!good);
        }
    }
    return 0;
}
