#include "imageparser.h"

#include <limits>
#include <optional>

namespace {

bool isBracket(char c)
{
    return c == '<' || c == '>';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Answers where the tags and the "=" signs of a text are. The positions asked about only grow while
// the text stays the same, so each stretch of the text is looked through once: a text with many
// attribute names outside tags, or a tag that never ends, takes one pass and not one per name.
class Scanner
{
public:
    explicit Scanner(const QByteArray &text)
        : m_text(text)
    {
    }

    // The nearest bracket before `at` is "<" and the nearest after it ">".
    bool insideTag(qsizetype at)
    {
        if (isBracket(m_text[at])) {
            return false;
        }
        if (at < m_scanned) {
            m_scanned = 0;
            m_before = -1;
        }
        for (; m_scanned < at && m_scanned < m_text.size(); ++m_scanned) {
            if (isBracket(m_text[m_scanned])) {
                m_before = m_scanned;
            }
        }
        if (at < m_afterFrom || m_after < at) {
            m_afterFrom = at;
            m_after = at;
            while (m_after < m_text.size() && !isBracket(m_text[m_after])) {
                ++m_after;
            }
        }
        return m_after < m_text.size() && m_text[m_after] == '>' && m_before >= 0 && m_text[m_before] == '<';
    }

    // The first "=" from `from` on, or -1.
    qsizetype equalsFrom(qsizetype from)
    {
        if (from < m_equalsFrom || (m_equals >= 0 && m_equals < from)) {
            m_equalsFrom = from;
            m_equals = m_text.indexOf('=', from);
        }
        return m_equals;
    }

private:
    const QByteArray &m_text;
    qsizetype m_scanned = 0; // the brackets before this position are known
    qsizetype m_before = -1; // the last of them
    qsizetype m_afterFrom = std::numeric_limits<qsizetype>::max();
    qsizetype m_after = -1; // the first bracket from m_afterFrom on (or the text's size)
    qsizetype m_equalsFrom = std::numeric_limits<qsizetype>::max();
    qsizetype m_equals = -1; // the first "=" from m_equalsFrom on, or -1
};

} // namespace

void TImgParser::Parse()
{
    // Letters of the attributes are ASCII: lowering the ASCII letters of a copy keeps every
    // position of the single-byte text.
    QByteArray lower = Text.toLower();
    parseAttribute(lower, QByteArrayLiteral("src"), 3);
    parseAttribute(lower, QByteArrayLiteral("background="), 10);
}

void TImgParser::parseAttribute(QByteArray &lower, const QByteArray &attribute, int valueOffset)
{
    std::optional<Scanner> scanner(std::in_place, Text);
    qsizetype from = 1;
    while (true) {
        // Attribute names are short: a plain search beats a skip table on them.
        const qsizetype p = lower.indexOf(attribute, from);
        if (p < 0) {
            return;
        }
        from = p + 1;
        if (!scanner->insideTag(p)) {
            continue;
        }
        const qsizetype s = p + valueOffset;
        const qsizetype equals = scanner->equalsFrom(s);
        qsizetype start = equals >= 0 ? equals + 1 : s;
        QByteArray value;
        char quote = 0;
        qsizetype end = -1;
        for (qsizetype i = start; i < Text.size(); ++i) {
            const char c = Text[i];
            if (quote) {
                if (c == quote || c == '>') {
                    end = i;
                    break;
                }
            } else if ((c == '"' || c == '\'') && value.isEmpty()) {
                quote = c;
                start = i + 1;
                continue;
            } else if (c == '>' || (isBlank(c) && !value.trimmed().isEmpty())) {
                end = i;
                break;
            }
            value += c;
        }
        if (end < 0) {
            continue;
        }
        const QByteArray original = value;
        if (OnImage) {
            OnImage(value);
        }
        if (value != original) {
            Text.replace(start, end - start, value);
            lower.replace(start, end - start, value.toLower());
            from = start + value.size();
            scanner.emplace(Text); // what it knew of the text moved
        }
    }
}
