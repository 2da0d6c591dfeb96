/*
 * Turns Windows-1251 text into lower-case word forms. One lookup table decides for every byte
 * whether it separates words or what it becomes inside one; the header's scanners read that table,
 * and formsOf gathers what forEachForm finds.
 */
#include "wordforms.h"

#include <cstring>

namespace Search::WordForms {

const std::array<unsigned char, 256> &byteTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t {};
        for (int c = 'a'; c <= 'z'; ++c) {
            t[c] = static_cast<unsigned char>(c);
            t[c - 32] = static_cast<unsigned char>(c);
        }
        for (int c = '0'; c <= '9'; ++c) {
            t[c] = static_cast<unsigned char>(c);
        }
        t['-'] = '-';
        t['.'] = '.';
        t['"'] = '"';
        t['\''] = '"';
        t[0x92] = '"'; // right single quotation mark, the typeset apostrophe
        t[0x91] = '"';
        for (int c = 0xE0; c <= 0xFF; ++c) { // а to я
            t[c] = static_cast<unsigned char>(c);
            t[c - 32] = static_cast<unsigned char>(c);
        }
        // These pairs are not 32 apart like the ranges above (0xA8 to 0xB8 is 16, 0xB2 to 0xB3 is
        // 1), so each is spelled out.
        const unsigned char pairs[][2] = {{0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xA5, 0xB4}}; // Ё Є Ї І Ґ
        for (const auto &[upper, lower] : pairs) {
            t[upper] = lower;
            t[lower] = lower;
        }
        return t;
    }();
    return table;
}

namespace Detail {

unsigned char referenceByte(const char *name, std::size_t length)
{
    // The name points into the page text and has no terminator, so the length is compared before
    // the bytes.
    const auto is = [&](const char *what) { return std::strlen(what) == length && std::memcmp(name, what, length) == 0; };
    if (is("rsquo") || is("lsquo") || is("apos") || is("#39") || is("#8217") || is("#x2019")) {
        return '"';
    }
    return 0;
}

} // namespace Detail

QByteArrayList formsOf(const QByteArray &text)
{
    QByteArrayList forms;
    // Each form is copied, as the collector reuses its buffer for the next word.
    forEachForm(text.constData(), std::size_t(text.size()), [&](const char *form, int length) { forms.append(QByteArray(form, length)); });
    return forms;
}

} // namespace Search::WordForms
