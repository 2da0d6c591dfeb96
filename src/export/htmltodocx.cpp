/*
 * Turns HTML into the body markup of a Word document. append() feeds the reader's tokens to a
 * Converter, which keeps three stacks: formats for the open elements, containers for the XML being
 * written (the body, then one per open cell) and tables. Text becomes runs in the top container
 * with the top format; a paragraph opens only when a run needs one, and line breaks are counted
 * until then. A table's cells are collected, and its XML goes into the enclosing container when it
 * closes. The Converter takes the body out of the document, so finish() or the destructor has to
 * give it back.
 */
#include "htmltodocx.h"

#include "docxdocument.h"
#include "htmlreader.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QStringTokenizer>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The text width of the page (A4 less 2 cm margins) in twentieths of a point, and in pixels at 96
// per inch for pictures.
constexpr int TextWidthTwips = 9638;
// A twip is 1/1440 inch, so 9638 * 96 / 1440 gives 642 pixels, rounded down; wider pictures are
// scaled to this.
constexpr int TextWidthPixels = TextWidthTwips * 96 / 1440;
// Word measures drawings in EMU, 914400 to the inch; at 96 pixels to the inch one pixel is 9525.
constexpr qint64 EmuPerPixel = 9525;
// These three bound what a table's markup can ask for: cells past MaxColumns are dropped, and
// larger spans are cut to their limit.
constexpr int MaxColumns = 256;
constexpr int MaxSpan = 64;
constexpr int MaxRowSpan = 1000;

// The markup is ASCII and goes into the UTF-8 part as it stands.
template<qsizetype N>
void put(QByteArray &out, const char (&markup)[N])
{
    out.append(markup, N - 1);
}

// A part being written, in many small pieces: each is copied into room made ahead, without the
// checks of QByteArray::append on every one.
class XmlOut
{
public:
    XmlOut() = default;
    // m_used is set from m_bytes after the move, so m_bytes has to stay declared before it.
    explicit XmlOut(QByteArray &&start)
        : m_bytes(std::move(start))
        , m_used(m_bytes.size())
    {
    }

    void append(const char *data, qsizetype size)
    {
        if (size > 0) {
            std::memcpy(room(size), data, size_t(size));
            m_used += size;
        }
    }
    void append(QByteArrayView bytes) { append(bytes.data(), bytes.size()); }
    template<qsizetype N>
    void put(const char (&markup)[N])
    {
        append(markup, N - 1);
    }
    void appendEscaped(QStringView text)
    {
        // Six bytes a UTF-16 unit are made ready, as many as "&quot;" takes. writeEscaped() gets
        // the start pointer and no size, so an escape longer than that would write past the room.
        char *const start = room(text.size() * 6);
        m_used += TDocxDocument::writeEscaped(start, text) - start;
    }
    void reserve(qsizetype size)
    {
        if (m_bytes.size() - m_used < size) {
            m_bytes.resize(m_used + size);
        }
    }
    qsizetype size() const { return m_used; }
    QByteArray take()
    {
        m_bytes.resize(m_used);
        m_used = 0;
        return std::exchange(m_bytes, QByteArray());
    }

private:
    char *room(qsizetype size)
    {
        if (m_bytes.size() - m_used < size) {
            // Growing to at least twice the size keeps the number of copies small: an empty buffer
            // asked for 10 bytes gets 1024, and the next growth gives at least 3072.
            m_bytes.resize(std::max(m_used + size, 2 * m_bytes.size() + 1024));
        }
        return m_bytes.data() + m_used;
    }

    QByteArray m_bytes; // its size is the room; the first m_used bytes are written
    qsizetype m_used = 0;
};

template<qsizetype N>
void put(XmlOut &out, const char (&markup)[N])
{
    out.put(markup);
}

enum class Align : quint8 { None, Left, Center, Right, Both };

const char *jcValue(Align align)
{
    switch (align) {
    case Align::Left:
        return "left";
    case Align::Center:
        return "center";
    case Align::Right:
        return "right";
    case Align::Both:
        return "both";
    case Align::None:
        break;
    }
    return "";
}

// What the conversion does with an element; most elements of a text are a few dozen kinds, told
// apart once per tag.
enum class Tag : quint8 {
    Other,
    Table,
    Row,
    Cell,
    HeaderCell,
    Break,
    Picture,
    Rule,
    Ignored, // void elements and the table's own grouping: nothing of them goes out
    Bold,
    Italic,
    Underline,
    Strike,
    Code,
    Pre,
    Sup,
    Sub,
    Center,
    Heading,
    Font,
    Link,
};

// An element's name as a number, six bits a character: names the reader hands out are small
// letters, digits, '-', '_' and ':'. Names of up to ten characters have one each, different for
// each name; a longer name has none (0) and is compared as text.
quint64 nameKey(QStringView name)
{
    if (name.size() > 10) {
        return 0;
    }
    quint64 key = 0;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        quint64 code = 0;
        if (u >= u'a' && u <= u'z') {
            code = u - u'a' + 1;
        } else if (u >= u'0' && u <= u'9') {
            code = u - u'0' + 27;
        } else if (u == u'-') {
            code = 37;
        } else if (u == u'_') {
            code = 38;
        } else if (u == u':') {
            code = 39;
        } else {
            return 0;
        }
        // Codes begin at 1, so "a" and "aa" get different keys, and ten characters fill 60 of the
        // 64 bits. "td" is 20 << 6 | 4, which is 1284.
        key = key << 6 | code;
    }
    return key;
}

struct TagInfo
{
    Tag kind = Tag::Other;
    bool block = false;
    bool skipped = false; // its content is not text of the document
    int level = 0;        // of a heading
};

// The list is built and sorted once and not changed after, so the reference returned stays valid.
// Names not listed, and key 0, get the unknown entry: inline, not skipped, with no look of its
// own.
const TagInfo &tagInfo(quint64 key)
{
    using Entry = std::pair<quint64, TagInfo>;
    static const QList<Entry> infos = [] {
        QList<Entry> list;
        const auto add = [&list](std::initializer_list<QStringView> names, Tag kind, bool block = false, bool skipped = false) {
            for (const QStringView name : names) {
                // Names given here must have a key: blockquote, with ten characters, is as long as
                // one may be. A longer one would get 0 and not be found.
                list.append({nameKey(name), TagInfo {kind, block, skipped, 0}});
            }
        };
        add({u"table"}, Tag::Table);
        add({u"tr"}, Tag::Row);
        add({u"td"}, Tag::Cell);
        add({u"th"}, Tag::HeaderCell);
        add({u"br"}, Tag::Break);
        add({u"img"}, Tag::Picture);
        add({u"hr"}, Tag::Rule);
        add({u"meta", u"link", u"input", u"col", u"area", u"base", u"wbr", u"param", u"source", u"basefont", u"embed", u"frame", u"html",
             u"tbody", u"thead", u"tfoot", u"colgroup"},
            Tag::Ignored);
        add({u"p", u"div", u"blockquote", u"li", u"ul", u"ol", u"dl", u"dt", u"dd", u"address", u"form", u"fieldset", u"caption", u"body"},
            Tag::Other, true);
        add({u"center"}, Tag::Center, true);
        add({u"pre", u"xmp", u"listing"}, Tag::Pre, true);
        add({u"head", u"title", u"script", u"style", u"select", u"textarea", u"object", u"applet", u"noscript", u"xml", u"iframe", u"map"},
            Tag::Other, false, true);
        add({u"b", u"strong"}, Tag::Bold);
        add({u"i", u"em", u"cite", u"var", u"dfn"}, Tag::Italic);
        add({u"u", u"ins"}, Tag::Underline);
        add({u"s", u"strike", u"del"}, Tag::Strike);
        add({u"tt", u"code", u"kbd", u"samp"}, Tag::Code);
        add({u"sup"}, Tag::Sup);
        add({u"sub"}, Tag::Sub);
        add({u"font"}, Tag::Font);
        add({u"a"}, Tag::Link);
        add({u"h1", u"h2", u"h3", u"h4", u"h5", u"h6"}, Tag::Heading, true);
        for (Entry &entry : list) {
            if (entry.second.kind == Tag::Heading) {
                // The last six bits hold the last character: the '2' of h2 has code 2 + 27 = 29,
                // so the level is 2.
                entry.second.level = int(entry.first & 63) - 27; // the digit
            }
        }
        std::sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) { return a.first < b.first; });
        return list;
    }();
    static const TagInfo unknown;
    const auto found = std::lower_bound(infos.cbegin(), infos.cend(), key, [](const Entry &e, quint64 k) { return e.first < k; });
    return key != 0 && found != infos.cend() && found->first == key ? found->second : unknown;
}

// The whole look at one point of the text. An opening element copies the look around it and
// changes its part, so dropping the copy brings the old look back. Colours are six hex digits
// without '#', empty when none was set; halfPoints 0 writes no size.
struct Format
{
    quint64 tagKey = 0; // of the element that set it (nameKey())
    QString tag;        // its name when it has no key
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool mono = false;
    bool pre = false;
    int vertical = 0; // 1 superscript, 2 subscript
    int halfPoints = 0;
    QString color;
    Align align = Align::None;
    QString linkId;
    bool linkLook = false;
    QByteArray runProperties; // made once per format
};

// What of a format its runs' properties are made of, but the colour.
quint32 runLookOf(const Format &f)
{
    // The key for the cache in runProperties(): one bit for each switch, bits 6-7 for vertical,
    // the size from bit 8 up. Bold at 24 half points is 1 | 24 << 8 = 6145. Anything new that
    // runPropertiesOf() writes must be added here too, or runs would get another look's
    // properties.
    return quint32(f.bold) | quint32(f.italic) << 1 | quint32(f.underline) << 2 | quint32(f.strike) << 3 | quint32(f.mono) << 4
        | quint32(f.linkLook) << 5 | quint32(f.vertical & 3) << 6 | quint32(f.halfPoints & 0xFFFF) << 8;
}

QByteArray runPropertiesOf(const Format &f)
{
    // The order is the schema's: Word refuses the document otherwise.
    QByteArray p;
    // Monospaced text is a style of its own: most runs of a composed text are, and the style's
    // name is short.
    if (f.linkLook && f.color.isEmpty()) {
        // A link with a colour of its own does not use the link style: its colour and underline
        // are written directly further down, and the Mono style can still apply.
        if (f.mono) {
            put(p, "<w:rStyle w:val=\"HyperlinkMono\"/>");
        } else {
            put(p, "<w:rStyle w:val=\"Hyperlink\"/>");
        }
    } else if (f.mono) {
        put(p, "<w:rStyle w:val=\"Mono\"/>");
    }
    if (f.bold) {
        put(p, "<w:b/><w:bCs/>");
    }
    if (f.italic) {
        put(p, "<w:i/><w:iCs/>");
    }
    if (f.strike) {
        put(p, "<w:strike/>");
    }
    if (!f.color.isEmpty()) {
        put(p, "<w:color w:val=\"");
        p += f.color.toLatin1();
        put(p, "\"/>");
    }
    if (f.halfPoints > 0) {
        const QByteArray size = QByteArray::number(f.halfPoints);
        put(p, "<w:sz w:val=\"");
        p += size;
        put(p, "\"/><w:szCs w:val=\"");
        p += size;
        put(p, "\"/>");
    }
    if (f.underline || (f.linkLook && !f.color.isEmpty())) {
        put(p, "<w:u w:val=\"single\"/>");
    }
    if (f.vertical == 1) {
        put(p, "<w:vertAlign w:val=\"superscript\"/>");
    } else if (f.vertical == 2) {
        put(p, "<w:vertAlign w:val=\"subscript\"/>");
    }
    if (p.isEmpty()) {
        return p;
    }
    return "<w:rPr>" + p + "</w:rPr>";
}

QString colorOf(QStringView given)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("black"), QStringLiteral("000000")},     {QStringLiteral("white"), QStringLiteral("FFFFFF")},
        {QStringLiteral("red"), QStringLiteral("FF0000")},       {QStringLiteral("green"), QStringLiteral("008000")},
        {QStringLiteral("blue"), QStringLiteral("0000FF")},      {QStringLiteral("navy"), QStringLiteral("000080")},
        {QStringLiteral("maroon"), QStringLiteral("800000")},    {QStringLiteral("purple"), QStringLiteral("800080")},
        {QStringLiteral("teal"), QStringLiteral("008080")},      {QStringLiteral("olive"), QStringLiteral("808000")},
        {QStringLiteral("gray"), QStringLiteral("808080")},      {QStringLiteral("grey"), QStringLiteral("808080")},
        {QStringLiteral("silver"), QStringLiteral("C0C0C0")},    {QStringLiteral("yellow"), QStringLiteral("FFFF00")},
        {QStringLiteral("lime"), QStringLiteral("00FF00")},      {QStringLiteral("aqua"), QStringLiteral("00FFFF")},
        {QStringLiteral("cyan"), QStringLiteral("00FFFF")},      {QStringLiteral("fuchsia"), QStringLiteral("FF00FF")},
        {QStringLiteral("magenta"), QStringLiteral("FF00FF")},   {QStringLiteral("orange"), QStringLiteral("FFA500")},
        {QStringLiteral("darkblue"), QStringLiteral("00008B")},  {QStringLiteral("darkred"), QStringLiteral("8B0000")},
        {QStringLiteral("darkgreen"), QStringLiteral("006400")},
    };
    // The result is six capital hex digits, or an empty string for what cannot be read, so callers
    // can tell a bad colour from a given one.
    if (given.isEmpty()) {
        return {};
    }
    QString value = given.trimmed().toString().toLower();
    if (value.startsWith(QLatin1String("rgb(")) && value.endsWith(QLatin1Char(')'))) {
        // For "rgb(255, 0, 10)", 15 characters, mid(4, 10) leaves "255, 0, 10", which becomes
        // FF000A. Numbers outside 0-255 are clamped; percentages do not parse and give no colour.
        const QStringList parts = value.mid(4, value.size() - 5).split(QLatin1Char(','));
        if (parts.size() == 3) {
            QString out;
            for (const QString &part : parts) {
                bool ok = false;
                const int v = part.trimmed().toInt(&ok);
                if (!ok) {
                    return {};
                }
                out += QStringLiteral("%1").arg(std::clamp(v, 0, 255), 2, 16, QLatin1Char('0'));
            }
            return out.toUpper();
        }
        return {};
    }
    if (value.startsWith(QLatin1Char('#'))) {
        value.remove(0, 1);
    }
    const auto named = names.constFind(value);
    if (named != names.constEnd()) {
        return *named;
    }
    const auto isHex = [](const QString &v) {
        return std::all_of(v.cbegin(), v.cend(), [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
    };
    if (value.size() == 3 && isHex(value)) {
        const QChar doubled[] = {value[0], value[0], value[1], value[1], value[2], value[2]};
        return QString(doubled, 6).toUpper();
    }
    if (value.size() == 6 && isHex(value)) {
        return value.toUpper();
    }
    return {};
}

Align alignmentOf(QStringView value)
{
    const QStringView v = value.trimmed();
    if (v.isEmpty()) {
        return Align::None;
    }
    if (v.compare(u"center", Qt::CaseInsensitive) == 0 || v.compare(u"middle", Qt::CaseInsensitive) == 0) {
        return Align::Center;
    }
    if (v.compare(u"right", Qt::CaseInsensitive) == 0) {
        return Align::Right;
    }
    if (v.compare(u"justify", Qt::CaseInsensitive) == 0) {
        return Align::Both;
    }
    if (v.compare(u"left", Qt::CaseInsensitive) == 0) {
        return Align::Left;
    }
    return Align::None;
}

// The declarations of a style attribute this conversion keeps.
void applyStyle(Format &f, QString *fill, QStringView style)
{
    // f already holds the inherited look and the declarations override it in order, a later one
    // winning. fill is null for elements that carry no background here.
    if (style.isEmpty()) {
        return;
    }
    const QStringList declarations = style.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &declaration : declarations) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            continue;
        }
        const QString property = declaration.left(colon).trimmed().toLower();
        const QString value = declaration.mid(colon + 1).trimmed().toLower();
        if (property == QLatin1String("color")) {
            if (const QString c = colorOf(value); !c.isEmpty()) {
                f.color = c;
            }
        } else if ((property == QLatin1String("background") || property == QLatin1String("background-color")) && fill) {
            if (const QString c = colorOf(value.section(QLatin1Char(' '), 0, 0)); !c.isEmpty()) {
                *fill = c;
            }
        } else if (property == QLatin1String("font-weight")) {
            // Unlike the colours, these switches are set either way: "font-weight: normal" inside
            // a b element turns bold off. "normal" reads as 0, while 700 passes the test.
            f.bold = value == QLatin1String("bold") || value == QLatin1String("bolder") || value.toInt() >= 600;
        } else if (property == QLatin1String("font-style")) {
            f.italic = value == QLatin1String("italic") || value == QLatin1String("oblique");
        } else if (property == QLatin1String("text-decoration")) {
            f.underline = value.contains(QLatin1String("underline"));
            f.strike = value.contains(QLatin1String("line-through"));
        } else if (property == QLatin1String("text-align")) {
            f.align = alignmentOf(value);
        } else if (property == QLatin1String("font-family")) {
            f.mono = value.contains(QLatin1String("courier")) || value.contains(QLatin1String("monospace"));
        }
    }
}

// The classes of the page's own style block (the card's and the term card's words).
void applyClass(Format &f, QStringView classes)
{
    for (const QStringView c : qTokenize(classes, u' ', Qt::SkipEmptyParts)) {
        if (c.compare(u"stylelarge", Qt::CaseInsensitive) == 0) {
            f.bold = true;
            f.color = QStringLiteral("0000FF");
        } else if (c.compare(u"stred", Qt::CaseInsensitive) == 0) {
            f.color = QStringLiteral("FF0000");
        } else if (c.compare(u"stgreen", Qt::CaseInsensitive) == 0) {
            f.color = QStringLiteral("006600");
        } else if (c.compare(u"stblue", Qt::CaseInsensitive) == 0) {
            f.color = QStringLiteral("0033FF");
        } else if (c.compare(u"trmtitle", Qt::CaseInsensitive) == 0) {
            f.bold = true;
            f.color = QStringLiteral("00008B");
        } else if (c.compare(u"trmtxt", Qt::CaseInsensitive) == 0) {
            f.color = QStringLiteral("00008B");
        }
    }
}

bool isWebAddress(QStringView href)
{
    const QStringView h = href.trimmed();
    return h.startsWith(u"http://", Qt::CaseInsensitive) || h.startsWith(u"https://", Qt::CaseInsensitive)
        || h.startsWith(u"mailto:", Qt::CaseInsensitive);
}

int boundedNumber(QStringView value, int fallback, int low, int high)
{
    bool ok = false;
    // "120px" or "50%" is no number and gives the fallback; a colspan of 500 comes back as
    // MaxSpan.
    const int v = value.trimmed().toInt(&ok);
    return ok ? std::clamp(v, low, high) : fallback;
}

} // namespace

// The state of one conversion. The first entry of m_formats is the plain look and stays;
// m_containers holds the body and one entry for each open cell, so top() is where output goes.
// startCell() and closeCell() must add to and cut both lists together. start(), end() and text()
// are called in token order, then finish() once.
class THtmlToDocx::Converter
{
public:
    // The text is written into the document's body where it stands; a conversion that does not
    // finish leaves the body as it was.
    Converter(TDocxDocument &document, const PictureSource &pictures)
        : m_document(document)
        , m_pictures(pictures)
    {
        Format base;
        base.runProperties = runPropertiesOf(base);
        m_formats.append(base);
        Container body;
        // The document's bytes are moved in, and m_bodyStart marks where the new text begins, so
        // that an unfinished conversion can be cut off again.
        body.xml = XmlOut(document.takeBody());
        m_bodyStart = body.xml.size();
        m_containers.append(std::move(body));
    }
    ~Converter()
    {
        // A cancelled conversion ends here. first() is the body even when cells are still open
        // above it; cutting at m_bodyStart removes what was added.
        if (!m_finished) {
            QByteArray part = m_containers.first().xml.take();
            part.truncate(m_bodyStart);
            m_document.giveBody(std::move(part));
        }
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Room for the body of a text of `characters`: its markup makes it about three bytes a
    // character.
    void reserve(qsizetype characters) { m_containers.first().xml.reserve(characters * 3); }
    void start(const THtmlReader &reader);
    void end(const THtmlReader &reader);
    void text(QStringView text);
    // Closes what the text left open and gives the body back to the document.
    void finish();

private:
    // A place where paragraphs are written: the body or one cell. pendingBreaks counts line breaks
    // not yet written, lineStart makes text() drop leading blanks, and openLink is the id of the
    // hyperlink element open in the paragraph.
    struct Container
    {
        XmlOut xml;
        bool paragraphOpen = false;
        bool hasContent = false; // a paragraph or table was begun
        bool endsWithTable = false;
        int pendingBreaks = 0;
        bool lineStart = true;
        QString openLink;
    };
    struct Cell
    {
        QByteArray xml;
        QString fill;
        int colspan = 1;
        int rowspan = 1;
    };
    struct Row
    {
        QList<Cell> cells;
        QString fill;
    };
    // formatDepth is the number of formats when the table began; cellFormatDepth counts up to and
    // including the open cell's own. End tags inside close nothing below these marks.
    struct Table
    {
        QList<Row> rows;
        QString fill;
        Align align = Align::None;
        bool borders = false;
        bool cellOpen = false;
        int formatDepth = 0;
        int cellFormatDepth = 0;
    };

    Container &top() { return m_containers.last(); }
    const Format &format() const { return m_formats.last(); }
    void push(Format f);
    void popTo(quint64 key, const QString &tag);
    void blockBreak();
    void flushPending();
    void openParagraph();
    void closeParagraph(Container &c);
    void beginRun();
    void emitRun(QByteArrayView body);
    void emitText(QStringView text);
    void picture(const THtmlReader &reader);
    void startTable(const THtmlReader &reader);
    void startRow(const THtmlReader &reader);
    void startCell(const THtmlReader &reader, quint64 key, bool header);
    void closeCell();
    void closeTable();
    int lowestFormatDepth() const;
    QByteArray tableXml(const Table &table) const;
    QByteArray runProperties(const Format &f);

    TDocxDocument &m_document;
    const PictureSource &m_pictures;
    QList<Format> m_formats;
    QList<Container> m_containers;
    QList<Table> m_tables;
    QString m_skipping; // the element whose content is left out
    int m_pictureCount = 0;
    QHash<QString, QByteArray> m_pictureRuns;
    // The run properties of the looks met so far: a text has a handful of them.
    struct RunLook
    {
        quint32 look;
        QString color;
        QByteArray properties;
    };
    QList<RunLook> m_runLooks;
    QString m_collapsed; // the text of a token with its blanks collapsed, its room kept
    qsizetype m_bodyStart = 0;
    bool m_finished = false;
};

void THtmlToDocx::Converter::push(Format f)
{
    // Past MaxDepth the element is not recorded and its text takes the look around it, which
    // bounds the list for endlessly nested input.
    if (m_formats.size() >= MaxDepth) {
        return;
    }
    f.runProperties = runProperties(f);
    m_formats.append(std::move(f));
}

QByteArray THtmlToDocx::Converter::runProperties(const Format &f)
{
    constexpr qsizetype MaxLooks = 64;
    const quint32 look = runLookOf(f);
    for (const RunLook &known : std::as_const(m_runLooks)) {
        if (known.look == look && known.color == f.color) {
            return known.properties;
        }
    }
    QByteArray properties = runPropertiesOf(f);
    if (m_runLooks.size() < MaxLooks) {
        m_runLooks.append({look, f.color, properties});
    }
    return properties;
}

int THtmlToDocx::Converter::lowestFormatDepth() const
{
    // Entry 0, the base look, must stay, as format() reads the last entry. For a cell that begins
    // with 3 formats open, its own is entry 3 and cellFormatDepth is 4, so end tags can remove
    // only entries from 4 on.
    if (m_tables.isEmpty()) {
        return 1;
    }
    const Table &t = m_tables.last();
    return t.cellOpen ? t.cellFormatDepth : t.formatDepth;
}

void THtmlToDocx::Converter::popTo(quint64 key, const QString &tag)
{
    // An end tag closes its element and what the text left open inside it, never beyond the cell
    // or table it is in.
    for (qsizetype i = m_formats.size() - 1; i >= lowestFormatDepth(); --i) {
        const Format &f = m_formats.at(i);
        // Long names share key 0, so there the text decides. With b at entry 1 and an i left open
        // at 2, the end of b cuts the list to one entry; a later end of i then finds nothing and
        // is ignored.
        if (f.tagKey == key && (key != 0 || f.tag == tag)) {
            m_formats.resize(i);
            return;
        }
    }
}

void THtmlToDocx::Converter::blockBreak()
{
    // No new paragraph is opened here: the next run does that, so blocks nested in blocks leave no
    // empty paragraphs.
    Container &c = top();
    if (c.paragraphOpen) {
        closeParagraph(c);
    }
    c.lineStart = true;
}

void THtmlToDocx::Converter::closeParagraph(Container &c)
{
    // A hyperlink element has to end inside its paragraph. Clearing openLink makes beginRun() open
    // it again in the next paragraph if the format still has the link. c is passed in because
    // closeCell() has already taken it off the stack.
    if (!c.openLink.isEmpty()) {
        put(c.xml, "</w:hyperlink>");
        c.openLink.clear();
    }
    put(c.xml, "</w:p>");
    c.paragraphOpen = false;
}

void THtmlToDocx::Converter::flushPending()
{
    Container &c = top();
    // With the paragraph still open, one break only ends it, and two leave one empty paragraph, 2
    // - 1. After a closed block such as p, one break leaves one empty paragraph, 1 - 1 + 1. Breaks
    // that no run or rule follows are not written at all.
    if (c.pendingBreaks == 0) {
        return;
    }
    // Line breaks before anything else in a block are dropped, as a browser drops the one after <pre>.
    int empties = c.hasContent ? c.pendingBreaks - 1 : 0;
    c.pendingBreaks = 0;
    if (c.paragraphOpen) {
        closeParagraph(c);
    } else if (c.hasContent && !c.endsWithTable) {
        ++empties; // a break right after a block of its own
    }
    for (int i = 0; i < empties; ++i) {
        put(c.xml, "<w:p/>");
    }
    c.lineStart = true;
}

void THtmlToDocx::Converter::openParagraph()
{
    Container &c = top();
    if (c.paragraphOpen) {
        return;
    }
    // The alignment is the one in force when the first run comes; later changes within the
    // paragraph do not count. Left is the default and is not written.
    const Align align = format().align;
    if (align != Align::None && align != Align::Left) {
        put(c.xml, "<w:p><w:pPr><w:jc w:val=\"");
        c.xml.append(jcValue(align));
        put(c.xml, "\"/></w:pPr>");
    } else {
        put(c.xml, "<w:p>");
    }
    c.paragraphOpen = true;
    c.hasContent = true;
    c.endsWithTable = false;
    c.lineStart = true;
}

void THtmlToDocx::Converter::beginRun()
{
    // The order matters: flushPending() may close the paragraph, openParagraph() then opens one if
    // needed, and only then can a link or run be written. The caller has to close the run.
    flushPending();
    openParagraph();
    Container &c = top();
    const Format &f = format();
    if (c.openLink != f.linkId) {
        if (!c.openLink.isEmpty()) {
            put(c.xml, "</w:hyperlink>");
        }
        if (!f.linkId.isEmpty()) {
            put(c.xml, "<w:hyperlink r:id=\"");
            c.xml.append(f.linkId.toLatin1());
            put(c.xml, "\">");
        }
        c.openLink = f.linkId;
    }
    put(c.xml, "<w:r>");
    c.xml.append(f.runProperties);
    c.lineStart = false;
}

void THtmlToDocx::Converter::emitRun(QByteArrayView body)
{
    beginRun();
    top().xml.append(body);
    put(top().xml, "</w:r>");
}

void THtmlToDocx::Converter::emitText(QStringView text)
{
    if (text.isEmpty()) {
        return;
    }
    beginRun();
    XmlOut &xml = top().xml;
    qsizetype from = 0;
    const auto piece = [&](qsizetype to) {
        if (to > from) {
            // Without preserve Word drops blanks at the ends of the text.
            put(xml, "<w:t xml:space=\"preserve\">");
            xml.appendEscaped(text.mid(from, to - from));
            put(xml, "</w:t>");
        }
    };
    // "a\tb" becomes a text, a tab element and a text in one run. Neighbouring tabs leave no empty
    // text between them, as piece() skips it.
    for (qsizetype i = text.indexOf(u'\t'); i >= 0; i = text.indexOf(u'\t', from)) {
        piece(i);
        put(xml, "<w:tab/>");
        from = i + 1;
    }
    piece(text.size());
    put(xml, "</w:r>");
}

void THtmlToDocx::Converter::text(QStringView text)
{
    if (!m_skipping.isEmpty()) {
        return;
    }
    // Blanks between rows and cells are dropped. Other text there goes into the container around
    // the table and so stands before it, since the table is written only when it closes.
    const bool inTableOutsideCells = !m_tables.isEmpty() && !m_tables.last().cellOpen;
    if (inTableOutsideCells && text.trimmed().isEmpty()) {
        return; // the layout of the table's own markup
    }
    if (format().pre) {
        qsizetype from = 0;
        // Line ends count as breaks, as br does: "a\n\nb" writes a and counts two, so b stands
        // after one empty paragraph. When the text ends in a line end, the last, empty piece
        // writes nothing.
        while (from <= text.size()) {
            qsizetype nl = text.indexOf(u'\n', from);
            if (nl < 0) {
                nl = text.size();
            }
            QStringView line = text.mid(from, nl - from);
            if (line.endsWith(u'\r')) {
                line.chop(1);
            }
            if (!line.isEmpty()) {
                emitText(line);
            }
            if (nl < text.size()) {
                ++top().pendingBreaks;
            }
            from = nl + 1;
        }
        return;
    }
    // Outside PRE a run of blanks and line ends reads as one blank, and none at a line's start.
    QString &collapsed = m_collapsed;
    collapsed.resize(0);
    collapsed.reserve(text.size());
    bool blank = false;
    // A blank is written only when a further character comes: "x \n y" gives "x y". The no-break
    // space is not in the list and stays.
    for (const QChar c : text) {
        if (c == u' ' || c == u'\n' || c == u'\r' || c == u'\t' || c == u'\f') {
            blank = true;
            continue;
        }
        if (blank && (!collapsed.isEmpty() || !top().lineStart)) {
            collapsed += QLatin1Char(' ');
        }
        blank = false;
        collapsed += c;
    }
    if (blank && !collapsed.isEmpty()) {
        collapsed += QLatin1Char(' ');
    }
    if (!collapsed.isEmpty()) {
        emitText(collapsed);
    }
}

void THtmlToDocx::Converter::picture(const THtmlReader &reader)
{
    const QString reference = reader.attribute(u"src").trimmed().toString();
    // Without a reference or a picture source, or once the limit of placed pictures is reached,
    // nothing is written and the text goes on.
    if (reference.isEmpty() || !m_pictures || m_pictureCount >= MaxPictures) {
        return;
    }
    const int givenWidth = boundedNumber(reader.attribute(u"width"), 0, 0, 10000);
    const int givenHeight = boundedNumber(reader.attribute(u"height"), 0, 0, 10000);
    // The size is part of the key because it is written into the run: one picture in two sizes
    // makes two entries.
    const QString key = reference + QLatin1Char('|') + QString::number(givenWidth) + QLatin1Char('x') + QString::number(givenHeight);
    if (const auto known = m_pictureRuns.constFind(key); known != m_pictureRuns.constEnd()) {
        // A repeated picture reuses its stored run but takes a new drawing id, since two drawings
        // in a document should not share one.
        const int id = m_document.nextDrawingId();
        emitRun(QByteArray(*known).replace("@ID@", QByteArray::number(id)));
        return;
    }
    const std::optional<TPictureFile> file = m_pictures(reference);
    if (!file || file->Bytes.isEmpty() || file->Bytes.size() > MaxPictureBytes) {
        return;
    }
    QByteArray bytes = file->Bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader imageReader(&buffer);
    const QByteArray kind = imageReader.format().toLower();
    QSize size = imageReader.size();
    QString extension;
    // These formats and JPEG go into the document unchanged; the size from the header is enough
    // for them, so the image is not decoded.
    if (kind == "png" || kind == "gif" || kind == "bmp") {
        extension = QString::fromLatin1(kind);
    } else if (kind == "jpeg" || kind == "jpg") {
        extension = QStringLiteral("jpeg");
    } else {
        // Another format is handed over as PNG, when it can be read at all.
        const QImage image = imageReader.read();
        if (image.isNull()) {
            return;
        }
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        if (!image.save(&out, "PNG")) {
            return;
        }
        bytes = png;
        size = image.size();
        extension = QStringLiteral("png");
    }
    // The proportions below divide by width or height, so neither may be 0.
    if (!size.isValid() || size.isEmpty()) {
        return;
    }
    int width = size.width();
    int height = size.height();
    if (givenWidth > 0 && givenHeight > 0) {
        width = givenWidth;
        height = givenHeight;
    } else if (givenWidth > 0) {
        // 800 x 600 with a given width of 400 gets a height of 600 * 400 / 800 = 300. The height
        // comes first, as the next line overwrites the width.
        height = int(qint64(height) * givenWidth / width);
        width = givenWidth;
    } else if (givenHeight > 0) {
        width = int(qint64(width) * givenHeight / height);
        height = givenHeight;
    }
    // 1000 x 500 becomes 642 x 321. Sizes given in the tag are held to the page width in the same
    // way; the height has no limit of its own.
    if (width > TextWidthPixels) {
        height = int(qint64(height) * TextWidthPixels / width);
        width = TextWidthPixels;
    }
    // Rounding down can give 0: a picture of 2000 x 1 scaled to 642 would have no height.
    width = std::max(width, 1);
    height = std::max(height, 1);
    ++m_pictureCount;
    const QString rid = m_document.addPicture(bytes, extension);
    const qint64 cx = width * EmuPerPixel;
    const qint64 cy = height * EmuPerPixel;
    // The size stands twice, in the extent and in the shape, and both have to agree. @ID@ stays in
    // the stored run and is replaced at each use.
    const QByteArray run = QStringLiteral("<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
                                          "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:docPr id=\"@ID@\" name=\"Picture @ID@\"/>"
                                          "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                                          "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"@ID@\" name=\"%3\"/><pic:cNvPicPr/></pic:nvPicPr>"
                                          "<pic:blipFill><a:blip r:embed=\"%3\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
                                          "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
                                          "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
                                          "</a:graphicData></a:graphic></wp:inline></w:drawing>")
                               .arg(cx)
                               .arg(cy)
                               .arg(rid)
                               .toUtf8();
    m_pictureRuns.insert(key, run);
    emitRun(QByteArray(run).replace("@ID@", QByteArray::number(m_document.nextDrawingId())));
}

void THtmlToDocx::Converter::startTable(const THtmlReader &reader)
{
    if (m_tables.size() >= MaxTableDepth) {
        blockBreak();
        return;
    }
    // A table is a block of its own: what stood before it ends, blank lines before it go.
    Container &c = top();
    c.pendingBreaks = 0;
    blockBreak();
    Table t;
    t.fill = colorOf(reader.attribute(u"bgcolor"));
    Format ignored;
    applyStyle(ignored, &t.fill, reader.attribute(u"style"));
    t.align = alignmentOf(reader.attribute(u"align"));
    // A border attribute without a value counts as 1 and a missing one as 0; "0" draws no lines
    // either.
    t.borders = boundedNumber(reader.attribute(u"border"), reader.hasAttribute(u"border") ? 1 : 0, 0, 100) > 0;
    t.formatDepth = int(m_formats.size());
    m_tables.append(std::move(t));
}

void THtmlToDocx::Converter::startRow(const THtmlReader &reader)
{
    if (m_tables.isEmpty()) {
        blockBreak();
        return;
    }
    // HTML lets the end tag of a cell be left out, so a new row closes the cell before it.
    closeCell();
    Row row;
    row.fill = colorOf(reader.attribute(u"bgcolor"));
    Format ignored;
    applyStyle(ignored, &row.fill, reader.attribute(u"style"));
    m_tables.last().rows.append(std::move(row));
}

void THtmlToDocx::Converter::startCell(const THtmlReader &reader, quint64 key, bool header)
{
    if (m_tables.isEmpty()) {
        blockBreak();
        return;
    }
    closeCell();
    Table &t = m_tables.last();
    // A cell without a row tag starts a row itself, so that rows.last() below exists.
    if (t.rows.isEmpty()) {
        t.rows.append(Row());
    }
    Cell cell;
    cell.fill = colorOf(reader.attribute(u"bgcolor"));
    cell.colspan = boundedNumber(reader.attribute(u"colspan"), 1, 1, MaxSpan);
    cell.rowspan = boundedNumber(reader.attribute(u"rowspan"), 1, 1, MaxRowSpan);
    // Taken after closeCell(), so the look of the cell before does not leak in. Alignment is not
    // inherited: without an attribute or style it is None, or centre for a header cell.
    Format f = format();
    f.tagKey = key;
    f.tag.clear();
    f.align = alignmentOf(reader.attribute(u"align"));
    if (header) {
        f.bold = true;
        if (f.align == Align::None) {
            f.align = Align::Center;
        }
    }
    applyStyle(f, &cell.fill, reader.attribute(u"style"));
    t.rows.last().cells.append(std::move(cell));
    t.cellOpen = true;
    t.cellFormatDepth = int(m_formats.size());
    m_formats.resize(t.cellFormatDepth);
    f.runProperties = runProperties(f);
    // Appended directly and not by push(), which leaves formats out past MaxDepth: closeCell()
    // counts on this entry being there.
    m_formats.append(std::move(f));
    t.cellFormatDepth = int(m_formats.size());
    m_containers.append(Container());
}

void THtmlToDocx::Converter::closeCell()
{
    if (m_tables.isEmpty() || !m_tables.last().cellOpen) {
        return;
    }
    Table &t = m_tables.last();
    // The container leaves the stack first, so top() is the one around the table again.
    Container c = m_containers.takeLast();
    if (c.paragraphOpen) {
        closeParagraph(c);
    }
    // A cell ends with a paragraph, even an empty one.
    if (!c.hasContent || c.endsWithTable) {
        // Word reports a file as damaged when a cell lacks its closing paragraph, and a nested
        // table does not count as one.
        put(c.xml, "<w:p/>");
    }
    t.rows.last().cells.last().xml = c.xml.take();
    t.cellOpen = false;
    // The cell's own format goes as well, hence the - 1: with cellFormatDepth 4, three entries
    // stay.
    m_formats.resize(t.cellFormatDepth - 1);
}

QByteArray THtmlToDocx::Converter::tableXml(const Table &table) const
{
    // What a spanning cell leaves for the rows below, kept at its first column: how many rows are
    // still to cover and how many columns wide it is. In the grid a rowsLeft of -1 marks a filler
    // cell.
    struct Pending
    {
        int rowsLeft = 0;
        int span = 1;
        QString fill;
    };
    // Where each cell stands: cells that span rows leave continuations in the rows below.
    QList<Pending> pending;
    QList<QList<QPair<const Cell *, Pending>>> grid; // a null cell is a continuation
    int columns = 1;
    for (const Row &row : table.rows) {
        QList<QPair<const Cell *, Pending>> placed;
        int col = 0;
        // Places what rows above left at the current column. Before each cell (false) it stops at
        // the first free column; after the last (true) it goes on to the right. If row 1 has A
        // with rowspan 2 and B, and row 2 only C, a continuation takes column 0 and C lands in
        // column 1, under B.
        const auto continuations = [&](bool toEnd) {
            while (col < pending.size()) {
                if (pending[col].rowsLeft > 0) {
                    Pending &p = pending[col];
                    // Counted down before it is copied, so a continuation in the grid has 0 or
                    // more and cannot be taken for a filler.
                    --p.rowsLeft;
                    placed.append({nullptr, p});
                    col += p.span;
                } else if (toEnd) {
                    // A gap is filled only when a continuation stands further right: with a cell
                    // spanning two rows in column 2 and a single cell in the next row, column 1
                    // gets a filler. Otherwise the row just ends short.
                    bool later = false;
                    for (qsizetype k = col; k < pending.size(); ++k) {
                        later = later || pending[k].rowsLeft > 0;
                    }
                    if (!later) {
                        break;
                    }
                    placed.append({nullptr, Pending {-1, 1, QString()}}); // an empty cell fills the gap
                    ++col;
                } else {
                    break;
                }
            }
        };
        for (const Cell &cell : row.cells) {
            continuations(false);
            if (col >= MaxColumns) {
                break;
            }
            // At column 250 a colspan of 10 is cut to 6, so the grid stays within MaxColumns.
            const int span = std::min(cell.colspan, MaxColumns - col);
            if (pending.size() < col + span) {
                pending.resize(col + span);
            }
            if (cell.rowspan > 1) {
                // A rowspan of 3 leaves two rows to cover. The fill goes along because the rows
                // below may have another one.
                pending[col] = Pending {cell.rowspan - 1, span, cell.fill.isEmpty() ? row.fill : cell.fill};
            }
            placed.append({&cell, Pending {0, span, QString()}});
            col += span;
        }
        continuations(true);
        columns = std::max(columns, col);
        if (!placed.isEmpty()) {
            grid.append(std::move(placed));
        }
    }
    // No row holds a cell, so there is no table to write, and closeTable() leaves the container as
    // it is.
    if (grid.isEmpty()) {
        return {};
    }
    // Columns are equally wide: three of them get 9638 / 3 = 3212 twips each.
    const int gridWidth = std::max(TextWidthTwips / columns, 30);
    QByteArray xml;
    // The properties follow the schema's order, here width, alignment, borders, and in a cell
    // width, gridSpan, vMerge, shading; a new one must go in its place.
    put(xml, "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/>");
    if (table.align == Align::Center || table.align == Align::Right) {
        put(xml, "<w:jc w:val=\"");
        xml.append(jcValue(table.align));
        put(xml, "\"/>");
    }
    if (table.borders) {
        put(xml, "<w:tblBorders>");
        // sz counts eighths of a point, so 4 is a line of half a point; the sides too stand in the
        // schema's order.
        for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
            put(xml, "<w:");
            xml.append(side);
            put(xml, " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>");
        }
        put(xml, "</w:tblBorders>");
    }
    put(xml, "</w:tblPr><w:tblGrid>");
    const QByteArray gridWidthText = QByteArray::number(gridWidth);
    for (int i = 0; i < columns; ++i) {
        put(xml, "<w:gridCol w:w=\"");
        xml += gridWidthText;
        put(xml, "\"/>");
    }
    put(xml, "</w:tblGrid>");
    // content must end with a paragraph: closeCell() sees to that for real cells, and the others
    // get an empty one. A cell over two of three columns is 3212 * 2 = 6424 wide.
    const auto cellXml = [&](int span, QByteArrayView merge, const QString &fill, QByteArrayView content) {
        put(xml, "<w:tc><w:tcPr><w:tcW w:w=\"");
        xml += QByteArray::number(gridWidth * span);
        put(xml, "\" w:type=\"dxa\"/>");
        if (span > 1) {
            put(xml, "<w:gridSpan w:val=\"");
            xml += QByteArray::number(span);
            put(xml, "\"/>");
        }
        xml.append(merge);
        if (!fill.isEmpty()) {
            put(xml, "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"");
            xml += fill.toLatin1();
            put(xml, "\"/>");
        }
        put(xml, "</w:tcPr>");
        xml.append(content);
        put(xml, "</w:tc>");
    };
    for (qsizetype r = 0; r < grid.size(); ++r) {
        put(xml, "<w:tr>");
        const QString rowFill = r < table.rows.size() ? table.rows.at(r).fill : QString();
        for (const auto &[cell, p] : grid.at(r)) {
            if (cell) {
                QString fill = cell->fill;
                if (fill.isEmpty()) {
                    fill = rowFill.isEmpty() ? table.fill : rowFill;
                }
                // restart begins a vertical merge that the plain vMerge cells in the rows below
                // carry on.
                cellXml(p.span, cell->rowspan > 1 ? QByteArrayView("<w:vMerge w:val=\"restart\"/>") : QByteArrayView(), fill, cell->xml);
            } else if (p.rowsLeft < 0) {
                cellXml(1, QByteArrayView(), QString(), "<w:p/>");
            } else {
                cellXml(p.span, "<w:vMerge/>", p.fill, "<w:p/>");
            }
        }
        put(xml, "</w:tr>");
    }
    put(xml, "</w:tbl>");
    return xml;
}

void THtmlToDocx::Converter::closeTable()
{
    if (m_tables.isEmpty()) {
        return;
    }
    closeCell();
    const Table table = m_tables.takeLast();
    // Looks opened inside the table and left open end with it. The minimum keeps resize() from
    // adding entries.
    m_formats.resize(std::min<qsizetype>(m_formats.size(), table.formatDepth));
    const QByteArray xml = tableXml(table);
    if (xml.isEmpty()) {
        return;
    }
    // top() is the body or, for a nested table, the cell around it, so an inner table becomes part
    // of that cell's XML.
    Container &c = top();
    if (c.paragraphOpen) {
        closeParagraph(c);
    }
    c.pendingBreaks = 0;
    c.xml.append(xml);
    c.hasContent = true;
    // flushPending() then adds no empty paragraph for the first break after the table, and
    // closeCell() adds the paragraph that a cell needs at its end.
    c.endsWithTable = true;
    c.lineStart = true;
}

void THtmlToDocx::Converter::start(const THtmlReader &reader)
{
    const QString &tag = reader.name();
    // In a skipped element everything is ignored up to its end tag. The body tag also ends a head
    // that was left open, or the whole text would be lost.
    if (!m_skipping.isEmpty()) {
        if (m_skipping == QLatin1String("head") && tag == QLatin1String("body")) {
            m_skipping.clear();
        } else {
            return;
        }
    }
    const quint64 key = nameKey(tag);
    const TagInfo &info = tagInfo(key);
    if (info.skipped) {
        if (!reader.selfClosing()) {
            m_skipping = tag;
        }
        return;
    }
    switch (info.kind) {
    case Tag::Table:
        startTable(reader);
        return;
    case Tag::Row:
        startRow(reader);
        return;
    case Tag::Cell:
    case Tag::HeaderCell:
        startCell(reader, key, info.kind == Tag::HeaderCell);
        return;
    case Tag::Break:
        ++top().pendingBreaks;
        return;
    case Tag::Picture:
        picture(reader);
        return;
    case Tag::Rule: {
        blockBreak();
        flushPending();
        Container &c = top();
        put(c.xml,
            "<w:p><w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"6\" w:space=\"1\" w:color=\"auto\"/>"
            "</w:pBdr></w:pPr></w:p>");
        c.hasContent = true;
        c.endsWithTable = true; // a block of its own: the next line begins below it
        return;
    }
    case Tag::Ignored:
        return;
    default:
        break;
    }
    if (info.block) {
        blockBreak();
    }
    // No end tag will follow, so a pushed format would stay in force for the text after it.
    if (reader.selfClosing()) {
        return;
    }
    // Elements that get this far, unknown ones among them, push a format even if they change
    // nothing, so that their end tag finds its own entry.
    Format f = format();
    f.tagKey = key;
    if (key == 0) {
        f.tag = tag;
    } else {
        f.tag.clear();
    }
    switch (info.kind) {
    case Tag::Bold:
        f.bold = true;
        break;
    case Tag::Italic:
        f.italic = true;
        break;
    case Tag::Underline:
        f.underline = true;
        break;
    case Tag::Strike:
        f.strike = true;
        break;
    case Tag::Code:
        f.mono = true;
        break;
    case Tag::Pre:
        f.mono = true;
        f.pre = true;
        break;
    case Tag::Sup:
        f.vertical = 1;
        break;
    case Tag::Sub:
        f.vertical = 2;
        break;
    case Tag::Center:
        f.align = Align::Center;
        break;
    case Tag::Heading: {
        static constexpr int sizes[] = {32, 28, 24, 22, 20, 18};
        f.bold = true;
        // h2 has level 2 and takes sizes[1], 28 half points or 14 points.
        f.halfPoints = sizes[info.level - 1];
        break;
    }
    case Tag::Font: {
        if (const QString c = colorOf(reader.attribute(u"color")); !c.isEmpty()) {
            f.color = c;
        }
        if (reader.hasAttribute(u"size")) {
            // The 0 for size 3 writes no size. A signed size counts from 3, not from the size
            // around it: "+1" is 4 and takes sizes[3], 12 points; "-5" gives -2, is clamped to 1
            // and takes 7 points.
            static constexpr int sizes[] = {14, 16, 0, 24, 28, 36, 48};
            const QStringView size = reader.attribute(u"size").trimmed();
            int n = boundedNumber(size, 3, -7, 7);
            if (size.startsWith(u'+') || size.startsWith(u'-')) {
                n = 3 + n;
            }
            f.halfPoints = sizes[std::clamp(n, 1, 7) - 1];
        }
        if (reader.attribute(u"face").contains(u"courier", Qt::CaseInsensitive)) {
            f.mono = true;
        }
        break;
    }
    case Tag::Link: {
        const QStringView href = reader.attribute(u"href").trimmed();
        if (!href.isEmpty() && !href.startsWith(u'#')) {
            f.linkLook = true;
            // Other addresses keep the look of a link but get no target; the empty linkId also
            // ends the hyperlink of a link element around this one.
            f.linkId = isWebAddress(href) ? m_document.addHyperlink(href.toString()) : QString();
        }
        break;
    }
    default:
        break;
    }
    // Most elements of a text have no attributes.
    if (reader.hasAttributes()) {
        if (info.block) {
            if (const Align align = alignmentOf(reader.attribute(u"align")); align != Align::None) {
                f.align = align;
            }
        }
        // The order gives the style attribute the last word over the class, and both over the tag.
        applyClass(f, reader.attribute(u"class"));
        applyStyle(f, nullptr, reader.attribute(u"style"));
    }
    push(std::move(f));
}

void THtmlToDocx::Converter::end(const THtmlReader &reader)
{
    const QString &tag = reader.name();
    if (!m_skipping.isEmpty()) {
        if (tag == m_skipping) {
            m_skipping.clear();
        }
        return;
    }
    const quint64 key = nameKey(tag);
    const TagInfo &info = tagInfo(key);
    switch (info.kind) {
    case Tag::Table:
        closeTable();
        return;
    // Rows need no closing of their own: the next row tag adds one, so ending the open cell is
    // enough.
    case Tag::Row:
    case Tag::Cell:
    case Tag::HeaderCell:
        closeCell();
        return;
    default:
        break;
    }
    if (info.block) {
        blockBreak();
    }
    popTo(key, tag);
}

void THtmlToDocx::Converter::finish()
{
    // Each pass takes one table off, the innermost first, so nested tables land in their cells and
    // only the body's container is left at the end.
    while (!m_tables.isEmpty()) {
        closeTable();
    }
    Container &c = m_containers.first();
    if (c.paragraphOpen) {
        closeParagraph(c);
    }
    m_document.giveBody(c.xml.take());
    // Without this mark the destructor would give the document the emptied buffer in place of the
    // finished body.
    m_finished = true;
}

THtmlToDocx::THtmlToDocx(TDocxDocument &document)
    : m_document(document)
{
}

bool THtmlToDocx::append(QStringView html, bool monospaced)
{
    // The document is without its body while the conversion runs. A return before finish() leaves
    // it to the destructor to put the old body back.
    Converter converter(m_document, m_pictures);
    converter.reserve(html.size());
    if (monospaced) {
        // A pre tag is fed in ahead of the text, so that the text starts inside one. next() must
        // be called first, as it fills the name that start() reads.
        THtmlReader pre(u"<pre>");
        pre.next();
        converter.start(pre);
    }
    THtmlReader reader(html);
    qsizetype reported = 0;
    constexpr qsizetype ReportEvery = 64 * 1024;
    for (THtmlReader::Token token = reader.next(); token != THtmlReader::Token::End; token = reader.next()) {
        switch (token) {
        case THtmlReader::Token::StartTag:
            converter.start(reader);
            break;
        case THtmlReader::Token::EndTag:
            converter.end(reader);
            break;
        case THtmlReader::Token::Text:
            converter.text(reader.text());
            break;
        case THtmlReader::Token::End:
            break;
        }
        // Asked between tokens, once at least 64K characters have passed since the last report, so
        // one long token can delay it. An answer of false cancels the conversion.
        if (m_progress && reader.position() - reported >= ReportEvery) {
            reported = reader.position();
            if (!m_progress(reported, reader.size())) {
                return false;
            }
        }
    }
    converter.finish();
    return true;
}
