#include "htmlreader.h"

#include <QHash>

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

const QHash<QString, char16_t> &namedEntities()
{
    static const QHash<QString, char16_t> entities = {
        {QStringLiteral("nbsp"), 0x00A0},   {QStringLiteral("lt"), u'<'},       {QStringLiteral("gt"), u'>'},
        {QStringLiteral("amp"), u'&'},      {QStringLiteral("quot"), u'"'},     {QStringLiteral("apos"), u'\''},
        {QStringLiteral("copy"), 0x00A9},   {QStringLiteral("reg"), 0x00AE},    {QStringLiteral("laquo"), 0x00AB},
        {QStringLiteral("raquo"), 0x00BB},  {QStringLiteral("ndash"), 0x2013},  {QStringLiteral("mdash"), 0x2014},
        {QStringLiteral("hellip"), 0x2026}, {QStringLiteral("bull"), 0x2022},   {QStringLiteral("sect"), 0x00A7},
        {QStringLiteral("deg"), 0x00B0},    {QStringLiteral("plusmn"), 0x00B1}, {QStringLiteral("times"), 0x00D7},
        {QStringLiteral("middot"), 0x00B7}, {QStringLiteral("lsquo"), 0x2018},  {QStringLiteral("rsquo"), 0x2019},
        {QStringLiteral("ldquo"), 0x201C},  {QStringLiteral("rdquo"), 0x201D},  {QStringLiteral("bdquo"), 0x201E},
        {QStringLiteral("shy"), 0x00AD},    {QStringLiteral("para"), 0x00B6},   {QStringLiteral("numero"), 0x2116},
        {QStringLiteral("euro"), 0x20AC},   {QStringLiteral("trade"), 0x2122},  {QStringLiteral("frac12"), 0x00BD},
    };
    return entities;
}

// Numbers 128-159 name the Windows code page's punctuation in old pages, as browsers read them.
char32_t numericCharacter(char32_t code)
{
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
    const qsizetype amp = text.indexOf(u'&');
    if (amp < 0) {
        return text.toString();
    }
    QString out;
    out.reserve(text.size());
    out.append(text.left(amp));
    qsizetype i = amp;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'&') {
            out.append(c);
            ++i;
            continue;
        }
        // At most a few characters to the ';'; anything else is a plain ampersand.
        qsizetype end = i + 1;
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
                out.append(QString::fromUcs4(&ch, 1));
                decoded = true;
            }
        } else if (!body.isEmpty()) {
            const auto found = namedEntities().constFind(body.toString());
            if (found != namedEntities().constEnd()) {
                out.append(QChar(*found));
                decoded = true;
            }
        }
        if (decoded) {
            i = closed ? end + 1 : end;
        } else {
            out.append(c);
            ++i;
        }
    }
    return out;
}

QString THtmlReader::attribute(QStringView name) const
{
    for (const auto &[key, value] : m_attributes) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

bool THtmlReader::hasAttribute(QStringView name) const
{
    for (const auto &attribute : m_attributes) {
        if (attribute.first == name) {
            return true;
        }
    }
    return false;
}

THtmlReader::Token THtmlReader::next()
{
    const qsizetype size = m_html.size();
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
            if (m_pos > start) {
                continue; // a comment or declaration, skipped
            }
        }
        // Text up to the next '<' that may begin something; a lone '<' is text.
        const qsizetype start = m_pos;
        qsizetype end = m_html.indexOf(u'<', m_pos + 1);
        if (end < 0) {
            end = size;
        }
        m_pos = end;
        const QStringView raw = m_html.mid(start, end - start);
        // Most text holds no entity: it is handed out where it stands.
        if (raw.contains(u'&')) {
            m_text = decodeEntities(raw);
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
    if (i >= size || !isNameStart(m_html.at(i))) {
        return false;
    }
    const qsizetype nameStart = i;
    while (i < size && isNameChar(m_html.at(i))) {
        ++i;
    }
    m_name = m_html.mid(nameStart, qMin<qsizetype>(i - nameStart, MaxNameLength)).toString().toLower();
    m_attributes.clear();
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
        QString key = m_html.mid(keyStart, qMin<qsizetype>(i - keyStart, MaxNameLength)).toString().toLower();
        if (i == keyStart) {
            ++i; // a stray character
            continue;
        }
        qsizetype j = i;
        while (j < size && isSpace(m_html.at(j))) {
            ++j;
        }
        QString value;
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
                value = decodeEntities(m_html.mid(valueStart, qMin(valueEnd - valueStart, MaxValueLength)));
                j = qMin(valueEnd + 1, size);
            } else {
                const qsizetype valueStart = j;
                while (j < size && !isSpace(m_html.at(j)) && m_html.at(j) != u'>') {
                    ++j;
                }
                value = decodeEntities(m_html.mid(valueStart, qMin(j - valueStart, MaxValueLength)));
            }
            i = j;
        }
        if (m_attributes.size() < MaxAttributes) {
            m_attributes.append({std::move(key), std::move(value)});
        }
    }
    if (i >= size) {
        m_pos = size;
    }
    if (!m_endTag && (m_name == u"script" || m_name == u"style")) {
        m_rawUntil = QStringLiteral("</") + m_name;
    }
    return true;
}

void THtmlReader::readRawTextUntil(QStringView endTag)
{
    const qsizetype end = m_html.indexOf(endTag, m_pos, Qt::CaseInsensitive);
    m_pos = end < 0 ? m_html.size() : end;
}
