// The server's list of update blocks, as the client parses it before anything is fetched.
#include "fuzzcheck.h"

#include <update/blocklist.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray answer = fuzzBytes(data, size);
    const BlockList::Parsed parsed = BlockList::parse(answer, QDate(2100, 1, 1), 0);
    if (!parsed.ok) {
        FUZZ_CHECK(!parsed.error.isEmpty());
        return 0;
    }
    // Whatever the server wrote, what is accepted names only files of the download folder.
    for (const BlockList::TDownloadFileInfo &entry : parsed.entries) {
        FUZZ_CHECK(BlockList::isSafeFileName(entry.fileName));
        FUZZ_CHECK(entry.sha256.isEmpty() || entry.sha256.size() == 32);
    }
    return 0;
}
