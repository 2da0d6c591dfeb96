#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <array>
#include <cstddef>

// Word forms of stored Windows-1251 text, as the word index keeps them: the same forms that
// NormalizeQuery (querytext.h) makes of the same word typed in a query, in lower case, apostrophes
// as double quotes, without "." or "-" at either end, two to MaxFormLength bytes. Every character
// that cannot be part of a word separates words here; a query drops a word touched by one instead.
namespace Search::WordForms {

constexpr int MaxFormLength = 100; // the index's NAME column

// For each byte: 0 when it separates words, otherwise the byte it becomes inside a word.
const std::array<unsigned char, 256> &byteTable();

// Calls sink(const char *form, int length) for every form of plain text, in order.
template<typename Sink>
void forEachForm(const char *data, std::size_t size, Sink &&sink);

// Calls sink for every form of an HTML body's text: tags, the content of style and script
// elements and comments are skipped, character references are read.
template<typename Sink>
void forEachHtmlForm(const char *data, std::size_t size, Sink &&sink);

// The forms of a text in order (titles: a form's place in this list is its position).
QByteArrayList formsOf(const QByteArray &text);

// ---------------------------------------------------------------------------------------------

namespace Detail {

class FormCollector
{
public:
    // ".", "-" and double quotes at either end are no part of the form, however many there are
    // (leader dots after a word): only what lies between them counts towards its length.
    void add(unsigned char mapped)
    {
        const bool edge = mapped == '.' || mapped == '-' || mapped == '"';
        if (edge && m_length == 0) {
            return;
        }
        if (m_length < MaxFormLength + 1) {
            m_buffer[m_length] = char(mapped);
        }
        // Counting stops past the longest form: whatever follows is then too long or an end.
        if (m_length <= MaxFormLength) {
            ++m_length;
        }
        if (!edge) {
            m_form = m_length;
        }
    }
    template<typename Sink>
    void end(Sink &sink)
    {
        if (m_form > 1 && m_form <= MaxFormLength) {
            sink(m_buffer, m_form);
        }
        m_length = 0;
        m_form = 0;
    }

private:
    char m_buffer[MaxFormLength + 1];
    int m_length = 0; // bytes of the word after its leading edge, up to one past the longest form
    int m_form = 0;   // of them, up to the last that is no edge
};

// The byte a character reference stands for inside a word (an apostrophe), 0 for a separator.
unsigned char referenceByte(const char *name, std::size_t length);

} // namespace Detail

template<typename Sink>
void forEachForm(const char *data, std::size_t size, Sink &&sink)
{
    const auto &table = byteTable();
    Detail::FormCollector form;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char mapped = table[static_cast<unsigned char>(data[i])];
        if (mapped) {
            form.add(mapped);
        } else {
            form.end(sink);
        }
    }
    form.end(sink);
}

template<typename Sink>
void forEachHtmlForm(const char *data, std::size_t size, Sink &&sink)
{
    const auto &table = byteTable();
    Detail::FormCollector form;
    const auto startsWith = [&](std::size_t at, const char *lower) {
        for (std::size_t k = 0; lower[k]; ++k) {
            if (at + k >= size || (data[at + k] | 0x20) != lower[k]) {
                return false;
            }
        }
        return true;
    };
    const auto skipPast = [&](std::size_t at, const char *lower) {
        for (; at < size; ++at) {
            if ((data[at] | 0x20) == lower[0] && startsWith(at, lower)) {
                return at;
            }
        }
        return size;
    };
    std::size_t i = 0;
    while (i < size) {
        const char c = data[i];
        if (c == '<') {
            form.end(sink);
            if (startsWith(i + 1, "!--")) {
                i = skipPast(i + 4, "-->") + 3;
                continue;
            }
            const bool style = startsWith(i + 1, "style");
            const bool script = startsWith(i + 1, "script");
            i = skipPast(i + 1, ">") + 1;
            if (style) {
                i = skipPast(i, "</style");
            } else if (script) {
                i = skipPast(i, "</script");
            }
            continue;
        }
        if (c == '&') {
            std::size_t end = i + 1;
            while (end < size && end - i <= 10 && data[end] != ';' && data[end] != '<' && data[end] != ' ') {
                ++end;
            }
            if (end < size && data[end] == ';') {
                const unsigned char byte = Detail::referenceByte(data + i + 1, end - i - 1);
                if (byte) {
                    form.add(byte);
                } else {
                    form.end(sink);
                }
                i = end + 1;
                continue;
            }
        }
        const unsigned char mapped = table[static_cast<unsigned char>(c)];
        if (mapped) {
            form.add(mapped);
        } else {
            form.end(sink);
        }
        ++i;
    }
    form.end(sink);
}

} // namespace Search::WordForms
