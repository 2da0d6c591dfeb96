// A base description from "Inf/": whatever lies there is read as one.
#include "fuzzcheck.h"

#include <location/basedescription.h>

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TXMLBASEINFOType info;
    try {
        info = TXMLBASEINFOType::parse(fuzzBytes(data, size));
    } catch (const std::runtime_error &) {
        return 0;
    }
    // A description that was read is written so that it reads back the same.
    const QByteArray written = info.serialize();
    TXMLBASEINFOType again;
    try {
        again = TXMLBASEINFOType::parse(written);
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "the written description does not read back: %s\n%s\n", error.what(), written.constData());
        std::abort();
    }
    FUZZ_CHECK(again.identification.id == info.identification.id);
    FUZZ_CHECK(again.identification.level == info.identification.level);
    FUZZ_CHECK(again.description.name == info.description.name);
    FUZZ_CHECK(again.description.info == info.description.info);
    FUZZ_CHECK(again.location.main == info.location.main);
    FUZZ_CHECK(again.location.second == info.location.second);
    FUZZ_CHECK(again.location.index == info.location.index);
    FUZZ_CHECK(again.updating.prefix == info.updating.prefix);
    FUZZ_CHECK(again.updating.publicKey == info.updating.publicKey);
    return 0;
}
