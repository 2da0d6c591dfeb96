/*
 * Goes through the text once per attribute name: it searches a lower-cased copy, reads each value
 * from Text itself and passes it to OnImage. A value the callback changes is written back into
 * both arrays, so a position found in one stays valid in the other.
 */
#include "imageparser.h"


namespace {

bool insideTag(const QByteArray &text, qsizetype at)
{
    // A tag must also close: reaching "<" or the end of the text before ">" means the match is
    // plain text or an unfinished tag.
    for (qsizetype i = at; i < text.size(); ++i) {
        if (text[i] == '>') {
            break;
        }
        if (text[i] == '<') {
            return false;
        }
        if (i + 1 == text.size()) {
            return false;
        }
    }
    for (qsizetype i = at; i >= 0; --i) {
        if (text[i] == '<') {
            return true;
        }
        if (text[i] == '>') {
            return false;
        }
    }
    return false;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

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
    // Position 0 can be skipped, because a name inside a tag has at least "<" before it.
    qsizetype from = 1;
    while (true) {
        // Attribute names are short: a plain search beats a skip table on them.
        const qsizetype p = lower.indexOf(attribute, from);
        if (p < 0) {
            return;
        }
        from = p + 1;
        if (!insideTag(Text, p)) {
            continue;
        }
        const qsizetype s = p + valueOffset;
        const qsizetype equals = Text.indexOf('=', s);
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
        // Kept for comparison, so that a callback which only reads the value causes no edit.
        const QByteArray original = value;
        if (OnImage) {
            OnImage(value);
        }
        if (value != original) {
            Text.replace(start, end - start, value);
            lower.replace(start, end - start, value.toLower());
            // The search goes on after the inserted value, so a replacement that itself contains
            // the attribute name is not matched again.
            from = start + value.size();
        }
    }
}
