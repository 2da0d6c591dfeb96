/*
 * Cuts HTML into start tags, end tags and text, moving one position forward through a view of the
 * caller's string, so that string must outlive the reader. next() drives it: at a '<' it lets
 * readTag() try, which fills the name and attributes, skips a comment or declaration, or leaves
 * the position alone so that the '<' becomes text. Decoded entities go into buffers that are
 * reused, while attribute names, and values without entities, stay views into the input. After a
 * script or style tag the following next() jumps to the end tag.
 */
#include "htmlreader.h"

namespace {

bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u':';
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

struct NamedEntity
{
    QStringView name;
    char16_t character;
};

constexpr NamedEntity NamedEntities[] = {
    {u"nbsp", 0x00A0},   {u"lt", u'<'},      {u"gt", u'>'},       {u"amp", u'&'},     {u"quot", u'"'},     {u"apos", u'\''},
    {u"copy", 0x00A9},   {u"reg", 0x00AE},   {u"laquo", 0x00AB},  {u"raquo", 0x00BB}, {u"ndash", 0x2013},  {u"mdash", 0x2014},
    {u"hellip", 0x2026}, {u"bull", 0x2022},  {u"sect", 0x00A7},   {u"deg", 0x00B0},   {u"plusmn", 0x00B1}, {u"times", 0x00D7},
    {u"middot", 0x00B7}, {u"lsquo", 0x2018}, {u"rsquo", 0x2019},  {u"ldquo", 0x201C}, {u"rdquo", 0x201D},  {u"bdquo", 0x201E},
    {u"shy", 0x00AD},    {u"para", 0x00B6},  {u"numero", 0x2116}, {u"euro", 0x20AC},  {u"trade", 0x2122},  {u"frac12", 0x00BD},
};

// Numbers 128-159 name the Windows code page's punctuation in old pages, as browsers read them.
char32_t numericCharacter(char32_t code)
{
    // The index is the number less 128: &#150; reads c1[22], which is 0x2013, the same dash that
    // ndash gives.
    static constexpr char16_t c1[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    if (code >= 128 && code < 160) {
        return c1[code - 128];
    }
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return 0xFFFD;
    }
    return code;
}

} // namespace

THtmlReader::THtmlReader(QStringView html)
    : m_html(html)
{
}

QString THtmlReader::decodeEntities(QStringView text)
{
    if (!text.contains(u'&')) {
        return text.toString();
    }
    QString out;
    decodeEntities(text, out);
    return out;
}

void THtmlReader::decodeEntities(QStringView text, QString &out)
{
    // Emptying comes first, so text must not be a view of out itself; resize(0) keeps the memory
    // for the next use.
    out.resize(0);
    const qsizetype amp = text.indexOf(u'&');
    if (amp < 0) {
        out.append(text);
        return;
    }
    out.reserve(text.size());
    out.append(text.left(amp));
    qsizetype i = amp;
    while (i < text.size()) {
        // Up to the next ampersand in one piece.
        if (text.at(i) != u'&') {
            qsizetype next = text.indexOf(u'&', i);
            if (next < 0) {
                next = text.size();
            }
            out.append(text.mid(i, next - i));
            i = next;
            continue;
        }
        // At most a few characters to the ';'; anything else is a plain ampersand.
        qsizetype end = i + 1;
        // The limit of ten characters bounds the work for each ampersand. Stopping at a blank, '&'
        // or '<' lets an entity without its ';' be read, as in "&nbsp next".
        while (end < text.size() && end - i <= 10 && text.at(end) != u';' && !isSpace(text.at(end)) && text.at(end) != u'&'
               && text.at(end) != u'<') {
            ++end;
        }
        const QStringView body = text.mid(i + 1, end - i - 1);
        const bool closed = end < text.size() && text.at(end) == u';';
        bool decoded = false;
        if (body.startsWith(u'#') && body.size() > 1) {
            bool ok = false;
            const bool hex = body.size() > 2 && (body.at(1) == u'x' || body.at(1) == u'X');
            const uint code = hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
            if (ok) {
                const char32_t ch = numericCharacter(code);
                if (QChar::requiresSurrogates(ch)) {
                    out.append(QChar(QChar::highSurrogate(ch)));
                    out.append(QChar(QChar::lowSurrogate(ch)));
                } else {
                    out.append(QChar(char16_t(ch)));
                }
                decoded = true;
            }
        } else if (!body.isEmpty()) {
            for (const NamedEntity &entity : NamedEntities) {
                if (entity.name == body) {
                    out.append(QChar(entity.character));
                    decoded = true;
                    break;
                }
            }
        }
        if (decoded) {
            // In "&amp;x" the ';' at index 4 is passed and reading goes on at 5; without a ';' it
            // goes on at the character that stopped the scan.
            i = closed ? end + 1 : end;
        } else {
            out.append(u'&');
            ++i;
        }
    }
}

QStringView THtmlReader::decodedValue(QStringView raw)
{
    // Most values hold no entity: they are handed out where they stand.
    if (!raw.contains(u'&')) {
        return raw;
    }
    // m_decoded is a pool that readTag() starts again at 0 for each tag. When the list grows it
    // moves the QString objects but not their characters, so views already given to earlier
    // attributes of this tag stay valid.
    if (m_decodedUsed == m_decoded.size()) {
        m_decoded.append(QString());
    }
    QString &out = m_decoded[m_decodedUsed++];
    decodeEntities(raw, out);
    return out;
}

QStringView THtmlReader::attribute(QStringView name) const
{
    // Of two attributes with the same name the first one wins. A missing attribute and one without
    // a value both read as empty; hasAttribute() tells them apart.
    for (const Attribute &attribute : m_attributes) {
        if (attribute.name.size() == name.size() && attribute.name.compare(name, Qt::CaseInsensitive) == 0) {
            return attribute.value;
        }
    }
    return {};
}

bool THtmlReader::hasAttribute(QStringView name) const
{
    for (const Attribute &attribute : m_attributes) {
        if (attribute.name.size() == name.size() && attribute.name.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

THtmlReader::Token THtmlReader::next()
{
    const qsizetype size = m_html.size();
    // Set by a script or style start tag. The jump stops before the end tag, which then comes out
    // as an ordinary token, and clearing the mark makes the jump happen once.
    if (!m_rawUntil.isEmpty()) {
        readRawTextUntil(m_rawUntil);
        m_rawUntil.clear();
    }
    while (m_pos < size) {
        if (m_html.at(m_pos) == u'<') {
            const qsizetype start = m_pos;
            if (readTag()) {
                return m_endTag ? Token::EndTag : Token::StartTag;
            }
            // readTag() returned false: a moved position means something was skipped, an unmoved
            // one that the '<' is plain text.
            if (m_pos > start) {
                continue; // a comment or declaration, skipped
            }
        }
        // Text up to the next '<' that may begin something; a lone '<' is text.
        const qsizetype start = m_pos;
        // Searching from one past m_pos keeps a '<' standing at m_pos from ending the text at
        // once, so the reader moves forward. "a < b" comes as two texts, "a " and "< b".
        qsizetype end = m_html.indexOf(u'<', m_pos + 1);
        if (end < 0) {
            end = size;
        }
        m_pos = end;
        const QStringView raw = m_html.mid(start, end - start);
        // Most text holds no entity: it is handed out where it stands.
        if (raw.contains(u'&')) {
            decodeEntities(raw, m_text);
            m_textView = m_text;
        } else {
            m_textView = raw;
        }
        return Token::Text;
    }
    return Token::End;
}

bool THtmlReader::readTag()
{
    const qsizetype size = m_html.size();
    qsizetype i = m_pos + 1;
    if (i >= size) {
        return false;
    }
    const QChar first = m_html.at(i);
    if (first == u'!' || first == u'?') {
        // A comment runs to "-->", a declaration or processing instruction to '>'; unclosed, to the end.
        qsizetype end;
        if (m_html.mid(i).startsWith(u"!--")) {
            end = m_html.indexOf(u"-->", i + 3);
            m_pos = end < 0 ? size : end + 3;
        } else {
            end = m_html.indexOf(u'>', i);
            m_pos = end < 0 ? size : end + 1;
        }
        return false;
    }
    m_endTag = first == u'/';
    if (m_endTag) {
        ++i;
    }
    // Neither "< b" nor "</ b" begins a tag; m_pos has not moved, which tells next() to take the
    // '<' as text.
    if (i >= size || !isNameStart(m_html.at(i))) {
        return false;
    }
    const qsizetype nameStart = i;
    while (i < size && isNameChar(m_html.at(i))) {
        ++i;
    }
    // Names are ASCII (isNameChar): made small in the reader's own buffer.
    const qsizetype nameLength = qMin<qsizetype>(i - nameStart, MaxNameLength);
    m_name.resize(nameLength);
    QChar *name = m_name.data();
    for (qsizetype k = 0; k < nameLength; ++k) {
        const char16_t c = m_html.at(nameStart + k).unicode();
        name[k] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
    m_attributes.resize(0);
    m_decodedUsed = 0;
    m_selfClosing = false;
    // Attributes: name, optional '=' and a value double-, single- or not quoted.
    while (i < size) {
        while (i < size && isSpace(m_html.at(i))) {
            ++i;
        }
        if (i >= size) {
            break;
        }
        const QChar c = m_html.at(i);
        if (c == u'>') {
            m_pos = i + 1;
            break;
        }
        // In "<br/>" the slash sets the flag. In "<a href=b/>" it belongs to the unquoted value,
        // "b/", and the flag stays false.
        if (c == u'/') {
            m_selfClosing = true;
            ++i;
            continue;
        }
        if (c == u'<') {
            // A tag the text never closed: it ends where the next begins.
            m_pos = i;
            break;
        }
        const qsizetype keyStart = i;
        while (i < size && !isSpace(m_html.at(i)) && m_html.at(i) != u'=' && m_html.at(i) != u'>' && m_html.at(i) != u'<'
               && !(m_html.at(i) == u'/' && i > keyStart)) {
            ++i;
        }
        const QStringView key = m_html.mid(keyStart, qMin<qsizetype>(i - keyStart, MaxNameLength));
        // Only '=' can get here with nothing read; without this step the loop would stand still on
        // it.
        if (i == keyStart) {
            ++i; // a stray character
            continue;
        }
        // j looks ahead for '=' past blanks, and i follows only when one is found. In "<td nowrap
        // width=5>" nowrap gets an empty value and i stays before width.
        qsizetype j = i;
        while (j < size && isSpace(m_html.at(j))) {
            ++j;
        }
        QStringView value;
        if (j < size && m_html.at(j) == u'=') {
            ++j;
            while (j < size && isSpace(m_html.at(j))) {
                ++j;
            }
            if (j < size && (m_html.at(j) == u'"' || m_html.at(j) == u'\'')) {
                const QChar quote = m_html.at(j);
                const qsizetype valueStart = j + 1;
                qsizetype valueEnd = m_html.indexOf(quote, valueStart);
                if (valueEnd < 0) {
                    valueEnd = size;
                }
                value = m_html.mid(valueStart, qMin(valueEnd - valueStart, MaxValueLength));
                j = qMin(valueEnd + 1, size);
            } else {
                const qsizetype valueStart = j;
                while (j < size && !isSpace(m_html.at(j)) && m_html.at(j) != u'>') {
                    ++j;
                }
                value = m_html.mid(valueStart, qMin(j - valueStart, MaxValueLength));
            }
            i = j;
        }
        if (m_attributes.size() < MaxAttributes) {
            m_attributes.append({key, decodedValue(value)});
        }
    }
    // The text ended inside the tag: what was read of it still counts as a tag, and the following
    // next() returns End.
    if (i >= size) {
        m_pos = size;
    }
    // What follows can hold a '<' that begins no markup, such as a comparison in a script, so it
    // must not go through readTag().
    if (!m_endTag && (m_name == u"script" || m_name == u"style")) {
        m_rawUntil = QStringLiteral("</") + m_name;
    }
    return true;
}

void THtmlReader::readRawTextUntil(QStringView endTag)
{
    // The position is left on the "</", not past it, because THtmlToDocx ends its skipping on that
    // end tag. With no end tag the rest of the text is dropped.
    const qsizetype end = m_html.indexOf(endTag, m_pos, Qt::CaseInsensitive);
    m_pos = end < 0 ? m_html.size() : end;
}
