// The words of a document's HTML body as the word index takes them.
#include "fuzzcheck.h"

#include <search/wordforms.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto edge = [](char c) { return c == '.' || c == '-' || c == '"'; };
    const auto table = Search::WordForms::byteTable();
    const auto check = [&](const char *form, int length) {
        FUZZ_CHECK(length >= 2 && length <= Search::WordForms::MaxFormLength);
        FUZZ_CHECK(!edge(form[0]) && !edge(form[length - 1]));
        for (int i = 0; i < length; ++i) {
            // Every byte of a form is one the index keeps, as it keeps it.
            const auto c = static_cast<unsigned char>(form[i]);
            FUZZ_CHECK(table[c] == c);
        }
    };
    const char *text = reinterpret_cast<const char *>(data);
    Search::WordForms::forEachHtmlForm(text, size, check);
    Search::WordForms::forEachForm(text, size, check);
    return 0;
}
