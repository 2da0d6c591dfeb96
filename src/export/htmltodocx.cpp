#include "htmltodocx.h"

#include "docxdocument.h"
#include "htmlreader.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSet>

#include <algorithm>

namespace {

// The text width of the page (A4 less 2 cm margins) in twentieths of a point, and in pixels at 96
// per inch for pictures.
constexpr int TextWidthTwips = 9638;
constexpr int TextWidthPixels = TextWidthTwips * 96 / 1440;
constexpr qint64 EmuPerPixel = 9525;
constexpr int MaxColumns = 256;
constexpr int MaxSpan = 64;
constexpr int MaxRowSpan = 1000;

struct Format
{
    QString tag;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool mono = false;
    bool pre = false;
    int vertical = 0; // 1 superscript, 2 subscript
    int halfPoints = 0;
    QString color;
    QString align;
    QString linkId;
    bool linkLook = false;
    QString runProperties; // made once per format
};

QString runPropertiesOf(const Format &f)
{
    // The order is the schema's: Word refuses the document otherwise.
    QString p;
    // Monospaced text is a style of its own: most runs of a composed text are, and the style's
    // name is short.
    if (f.linkLook && f.color.isEmpty()) {
        p += f.mono ? QLatin1String("<w:rStyle w:val=\"HyperlinkMono\"/>") : QLatin1String("<w:rStyle w:val=\"Hyperlink\"/>");
    } else if (f.mono) {
        p += QLatin1String("<w:rStyle w:val=\"Mono\"/>");
    }
    if (f.bold) {
        p += QLatin1String("<w:b/><w:bCs/>");
    }
    if (f.italic) {
        p += QLatin1String("<w:i/><w:iCs/>");
    }
    if (f.strike) {
        p += QLatin1String("<w:strike/>");
    }
    if (!f.color.isEmpty()) {
        p += QStringLiteral("<w:color w:val=\"%1\"/>").arg(f.color);
    }
    if (f.halfPoints > 0) {
        p += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(f.halfPoints);
    }
    if (f.underline || (f.linkLook && !f.color.isEmpty())) {
        p += QLatin1String("<w:u w:val=\"single\"/>");
    }
    if (f.vertical != 0) {
        p += f.vertical == 1 ? QLatin1String("<w:vertAlign w:val=\"superscript\"/>") : QLatin1String("<w:vertAlign w:val=\"subscript\"/>");
    }
    return p.isEmpty() ? QString() : QStringLiteral("<w:rPr>") + p + QStringLiteral("</w:rPr>");
}

QString colorOf(QString value)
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
    value = value.trimmed().toLower();
    if (value.startsWith(QLatin1String("rgb(")) && value.endsWith(QLatin1Char(')'))) {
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

QString alignmentOf(const QString &value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("center") || v == QLatin1String("middle")) {
        return QStringLiteral("center");
    }
    if (v == QLatin1String("right")) {
        return QStringLiteral("right");
    }
    if (v == QLatin1String("justify")) {
        return QStringLiteral("both");
    }
    if (v == QLatin1String("left")) {
        return QStringLiteral("left");
    }
    return {};
}

// The declarations of a style attribute this conversion keeps.
void applyStyle(Format &f, QString *fill, const QString &style)
{
    const QStringList declarations = style.split(QLatin1Char(';'), Qt::SkipEmptyParts);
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
void applyClass(Format &f, const QString &classes)
{
    for (const QString &name : classes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString c = name.toLower();
        if (c == QLatin1String("stylelarge")) {
            f.bold = true;
            f.color = QStringLiteral("0000FF");
        } else if (c == QLatin1String("stred")) {
            f.color = QStringLiteral("FF0000");
        } else if (c == QLatin1String("stgreen")) {
            f.color = QStringLiteral("006600");
        } else if (c == QLatin1String("stblue")) {
            f.color = QStringLiteral("0033FF");
        } else if (c == QLatin1String("trmtitle")) {
            f.bold = true;
            f.color = QStringLiteral("00008B");
        } else if (c == QLatin1String("trmtxt")) {
            f.color = QStringLiteral("00008B");
        }
    }
}

bool isVoid(const QString &tag)
{
    static const QSet<QString> tags = {
        QStringLiteral("br"),    QStringLiteral("img"),    QStringLiteral("hr"),       QStringLiteral("meta"),  QStringLiteral("link"),
        QStringLiteral("input"), QStringLiteral("col"),    QStringLiteral("area"),     QStringLiteral("base"),  QStringLiteral("wbr"),
        QStringLiteral("param"), QStringLiteral("source"), QStringLiteral("basefont"), QStringLiteral("embed"), QStringLiteral("frame")};
    return tags.contains(tag);
}

bool isBlock(const QString &tag)
{
    static const QSet<QString> tags = {
        QStringLiteral("p"),       QStringLiteral("div"),      QStringLiteral("center"),  QStringLiteral("blockquote"),
        QStringLiteral("li"),      QStringLiteral("ul"),       QStringLiteral("ol"),      QStringLiteral("dl"),
        QStringLiteral("dt"),      QStringLiteral("dd"),       QStringLiteral("address"), QStringLiteral("form"),
        QStringLiteral("h1"),      QStringLiteral("h2"),       QStringLiteral("h3"),      QStringLiteral("h4"),
        QStringLiteral("h5"),      QStringLiteral("h6"),       QStringLiteral("pre"),     QStringLiteral("xmp"),
        QStringLiteral("listing"), QStringLiteral("fieldset"), QStringLiteral("caption"), QStringLiteral("body"),
    };
    return tags.contains(tag);
}

// Elements whose content is not text of the document.
bool isSkipped(const QString &tag)
{
    static const QSet<QString> tags = {QStringLiteral("head"),   QStringLiteral("title"),  QStringLiteral("script"),
                                       QStringLiteral("style"),  QStringLiteral("select"), QStringLiteral("textarea"),
                                       QStringLiteral("object"), QStringLiteral("applet"), QStringLiteral("noscript"),
                                       QStringLiteral("xml"),    QStringLiteral("iframe"), QStringLiteral("map")};
    return tags.contains(tag);
}

bool isWebAddress(const QString &href)
{
    const QString h = href.trimmed().toLower();
    return h.startsWith(QLatin1String("http://")) || h.startsWith(QLatin1String("https://")) || h.startsWith(QLatin1String("mailto:"));
}

int boundedNumber(const QString &value, int fallback, int low, int high)
{
    bool ok = false;
    const int v = value.trimmed().toInt(&ok);
    return ok ? std::clamp(v, low, high) : fallback;
}

} // namespace

class THtmlToDocx::Converter
{
public:
    Converter(TDocxDocument &document, const PictureSource &pictures)
        : m_document(document)
        , m_pictures(pictures)
    {
        Format base;
        base.runProperties = runPropertiesOf(base);
        m_formats.append(base);
        m_containers.append(Container());
    }

    void start(const THtmlReader &reader);
    void end(const THtmlReader &reader);
    void text(QStringView text);
    QString finish();

private:
    struct Container
    {
        QString xml;
        bool paragraphOpen = false;
        bool hasContent = false; // a paragraph or table was begun
        bool endsWithTable = false;
        int pendingBreaks = 0;
        bool lineStart = true;
        QString openLink;
    };
    struct Cell
    {
        QString xml;
        QString fill;
        int colspan = 1;
        int rowspan = 1;
    };
    struct Row
    {
        QList<Cell> cells;
        QString fill;
    };
    struct Table
    {
        QList<Row> rows;
        QString fill;
        QString align;
        bool borders = false;
        bool cellOpen = false;
        int formatDepth = 0;
        int cellFormatDepth = 0;
    };

    Container &top() { return m_containers.last(); }
    const Format &format() const { return m_formats.last(); }
    void push(Format f);
    void popTo(const QString &tag);
    void blockBreak();
    void flushPending();
    void openParagraph();
    void closeParagraph(Container &c);
    void beginRun();
    void emitRun(const QString &body);
    void emitText(QStringView text);
    void picture(const THtmlReader &reader);
    void startTable(const THtmlReader &reader);
    void startRow(const THtmlReader &reader);
    void startCell(const THtmlReader &reader, bool header);
    void closeCell();
    void closeTable();
    int lowestFormatDepth() const;
    QString tableXml(const Table &table) const;

    TDocxDocument &m_document;
    const PictureSource &m_pictures;
    QList<Format> m_formats;
    QList<Container> m_containers;
    QList<Table> m_tables;
    QString m_skipping; // the element whose content is left out
    int m_pictureCount = 0;
    QHash<QString, QString> m_pictureRuns;
};

void THtmlToDocx::Converter::push(Format f)
{
    if (m_formats.size() >= MaxDepth) {
        return;
    }
    f.runProperties = runPropertiesOf(f);
    m_formats.append(std::move(f));
}

int THtmlToDocx::Converter::lowestFormatDepth() const
{
    if (m_tables.isEmpty()) {
        return 1;
    }
    const Table &t = m_tables.last();
    return t.cellOpen ? t.cellFormatDepth : t.formatDepth;
}

void THtmlToDocx::Converter::popTo(const QString &tag)
{
    // An end tag closes its element and what the text left open inside it, never beyond the cell
    // or table it is in.
    for (qsizetype i = m_formats.size() - 1; i >= lowestFormatDepth(); --i) {
        if (m_formats.at(i).tag == tag) {
            m_formats.resize(i);
            return;
        }
    }
}

void THtmlToDocx::Converter::blockBreak()
{
    Container &c = top();
    if (c.paragraphOpen) {
        closeParagraph(c);
    }
    c.lineStart = true;
}

void THtmlToDocx::Converter::closeParagraph(Container &c)
{
    if (!c.openLink.isEmpty()) {
        c.xml += QLatin1String("</w:hyperlink>");
        c.openLink.clear();
    }
    c.xml += QLatin1String("</w:p>");
    c.paragraphOpen = false;
}

void THtmlToDocx::Converter::flushPending()
{
    Container &c = top();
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
        c.xml += QLatin1String("<w:p/>");
    }
    c.lineStart = true;
}

void THtmlToDocx::Converter::openParagraph()
{
    Container &c = top();
    if (c.paragraphOpen) {
        return;
    }
    const QString &align = format().align;
    if (!align.isEmpty() && align != QLatin1String("left")) {
        c.xml += QStringLiteral("<w:p><w:pPr><w:jc w:val=\"%1\"/></w:pPr>").arg(align);
    } else {
        c.xml += QLatin1String("<w:p>");
    }
    c.paragraphOpen = true;
    c.hasContent = true;
    c.endsWithTable = false;
    c.lineStart = true;
}

void THtmlToDocx::Converter::beginRun()
{
    flushPending();
    openParagraph();
    Container &c = top();
    const Format &f = format();
    if (c.openLink != f.linkId) {
        if (!c.openLink.isEmpty()) {
            c.xml += QLatin1String("</w:hyperlink>");
        }
        if (!f.linkId.isEmpty()) {
            c.xml += QStringLiteral("<w:hyperlink r:id=\"%1\">").arg(f.linkId);
        }
        c.openLink = f.linkId;
    }
    c.xml += QLatin1String("<w:r>");
    c.xml += f.runProperties;
    c.lineStart = false;
}

void THtmlToDocx::Converter::emitRun(const QString &body)
{
    beginRun();
    top().xml += body;
    top().xml += QLatin1String("</w:r>");
}

void THtmlToDocx::Converter::emitText(QStringView text)
{
    if (text.isEmpty()) {
        return;
    }
    beginRun();
    QString &xml = top().xml;
    qsizetype from = 0;
    const auto piece = [&](qsizetype to) {
        if (to > from) {
            xml += QLatin1String("<w:t xml:space=\"preserve\">");
            TDocxDocument::appendEscaped(xml, text.mid(from, to - from));
            xml += QLatin1String("</w:t>");
        }
    };
    for (qsizetype i = text.indexOf(u'\t'); i >= 0; i = text.indexOf(u'\t', from)) {
        piece(i);
        xml += QLatin1String("<w:tab/>");
        from = i + 1;
    }
    piece(text.size());
    xml += QLatin1String("</w:r>");
}

void THtmlToDocx::Converter::text(QStringView text)
{
    if (!m_skipping.isEmpty()) {
        return;
    }
    const bool inTableOutsideCells = !m_tables.isEmpty() && !m_tables.last().cellOpen;
    if (inTableOutsideCells && text.trimmed().isEmpty()) {
        return; // the layout of the table's own markup
    }
    if (format().pre) {
        qsizetype from = 0;
        while (from <= text.size()) {
            qsizetype nl = text.indexOf(QLatin1Char('\n'), from);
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
    QString collapsed;
    collapsed.reserve(text.size());
    bool blank = false;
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
    const QString reference = reader.attribute(u"src").trimmed();
    if (reference.isEmpty() || !m_pictures || m_pictureCount >= MaxPictures) {
        return;
    }
    const int givenWidth = boundedNumber(reader.attribute(u"width"), 0, 0, 10000);
    const int givenHeight = boundedNumber(reader.attribute(u"height"), 0, 0, 10000);
    const QString key = reference + QLatin1Char('|') + QString::number(givenWidth) + QLatin1Char('x') + QString::number(givenHeight);
    if (const auto known = m_pictureRuns.constFind(key); known != m_pictureRuns.constEnd()) {
        const int id = m_document.nextDrawingId();
        emitRun(QString(*known).replace(QLatin1String("@ID@"), QString::number(id)));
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
    if (!size.isValid() || size.isEmpty()) {
        return;
    }
    int width = size.width();
    int height = size.height();
    if (givenWidth > 0 && givenHeight > 0) {
        width = givenWidth;
        height = givenHeight;
    } else if (givenWidth > 0) {
        height = int(qint64(height) * givenWidth / width);
        width = givenWidth;
    } else if (givenHeight > 0) {
        width = int(qint64(width) * givenHeight / height);
        height = givenHeight;
    }
    if (width > TextWidthPixels) {
        height = int(qint64(height) * TextWidthPixels / width);
        width = TextWidthPixels;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    ++m_pictureCount;
    const QString rid = m_document.addPicture(bytes, extension);
    const qint64 cx = width * EmuPerPixel;
    const qint64 cy = height * EmuPerPixel;
    const QString run = QStringLiteral("<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
                                       "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:docPr id=\"@ID@\" name=\"Picture @ID@\"/>"
                                       "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                                       "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"@ID@\" name=\"%3\"/><pic:cNvPicPr/></pic:nvPicPr>"
                                       "<pic:blipFill><a:blip r:embed=\"%3\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
                                       "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
                                       "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
                                       "</a:graphicData></a:graphic></wp:inline></w:drawing>")
                            .arg(cx)
                            .arg(cy)
                            .arg(rid);
    m_pictureRuns.insert(key, run);
    emitRun(QString(run).replace(QLatin1String("@ID@"), QString::number(m_document.nextDrawingId())));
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
    closeCell();
    Row row;
    row.fill = colorOf(reader.attribute(u"bgcolor"));
    Format ignored;
    applyStyle(ignored, &row.fill, reader.attribute(u"style"));
    m_tables.last().rows.append(std::move(row));
}

void THtmlToDocx::Converter::startCell(const THtmlReader &reader, bool header)
{
    if (m_tables.isEmpty()) {
        blockBreak();
        return;
    }
    closeCell();
    Table &t = m_tables.last();
    if (t.rows.isEmpty()) {
        t.rows.append(Row());
    }
    Cell cell;
    cell.fill = colorOf(reader.attribute(u"bgcolor"));
    cell.colspan = boundedNumber(reader.attribute(u"colspan"), 1, 1, MaxSpan);
    cell.rowspan = boundedNumber(reader.attribute(u"rowspan"), 1, 1, MaxRowSpan);
    Format f = format();
    f.tag = reader.name();
    f.align = alignmentOf(reader.attribute(u"align"));
    if (header) {
        f.bold = true;
        if (f.align.isEmpty()) {
            f.align = QStringLiteral("center");
        }
    }
    applyStyle(f, &cell.fill, reader.attribute(u"style"));
    t.rows.last().cells.append(std::move(cell));
    t.cellOpen = true;
    t.cellFormatDepth = int(m_formats.size());
    m_formats.resize(t.cellFormatDepth);
    f.runProperties = runPropertiesOf(f);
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
    Container c = m_containers.takeLast();
    if (c.paragraphOpen) {
        closeParagraph(c);
    }
    // A cell ends with a paragraph, even an empty one.
    if (!c.hasContent || c.endsWithTable) {
        c.xml += QLatin1String("<w:p/>");
    }
    t.rows.last().cells.last().xml = std::move(c.xml);
    t.cellOpen = false;
    m_formats.resize(t.cellFormatDepth - 1);
}

QString THtmlToDocx::Converter::tableXml(const Table &table) const
{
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
        const auto continuations = [&](bool toEnd) {
            while (col < pending.size()) {
                if (pending[col].rowsLeft > 0) {
                    Pending &p = pending[col];
                    --p.rowsLeft;
                    placed.append({nullptr, p});
                    col += p.span;
                } else if (toEnd) {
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
            const int span = std::min(cell.colspan, MaxColumns - col);
            if (pending.size() < col + span) {
                pending.resize(col + span);
            }
            if (cell.rowspan > 1) {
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
    if (grid.isEmpty()) {
        return {};
    }
    const int gridWidth = std::max(TextWidthTwips / columns, 30);
    QString xml = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/>");
    if (table.align == QLatin1String("center") || table.align == QLatin1String("right")) {
        xml += QStringLiteral("<w:jc w:val=\"%1\"/>").arg(table.align);
    }
    if (table.borders) {
        xml += QLatin1String("<w:tblBorders>");
        for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
            xml += QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>").arg(QLatin1String(side));
        }
        xml += QLatin1String("</w:tblBorders>");
    }
    xml += QLatin1String("</w:tblPr><w:tblGrid>");
    for (int i = 0; i < columns; ++i) {
        xml += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(gridWidth);
    }
    xml += QLatin1String("</w:tblGrid>");
    const auto cellXml = [&](int span, const QString &merge, const QString &fill, const QString &content) {
        QString c = QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(gridWidth * span);
        if (span > 1) {
            c += QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(span);
        }
        c += merge;
        if (!fill.isEmpty()) {
            c += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(fill);
        }
        c += QLatin1String("</w:tcPr>");
        c += content;
        c += QLatin1String("</w:tc>");
        return c;
    };
    for (qsizetype r = 0; r < grid.size(); ++r) {
        xml += QLatin1String("<w:tr>");
        const QString rowFill = r < table.rows.size() ? table.rows.at(r).fill : QString();
        for (const auto &[cell, p] : grid.at(r)) {
            if (cell) {
                QString fill = cell->fill;
                if (fill.isEmpty()) {
                    fill = rowFill.isEmpty() ? table.fill : rowFill;
                }
                const QString merge = cell->rowspan > 1 ? QStringLiteral("<w:vMerge w:val=\"restart\"/>") : QString();
                xml += cellXml(p.span, merge, fill, cell->xml);
            } else if (p.rowsLeft < 0) {
                xml += cellXml(1, QString(), QString(), QStringLiteral("<w:p/>"));
            } else {
                xml += cellXml(p.span, QStringLiteral("<w:vMerge/>"), p.fill, QStringLiteral("<w:p/>"));
            }
        }
        xml += QLatin1String("</w:tr>");
    }
    xml += QLatin1String("</w:tbl>");
    return xml;
}

void THtmlToDocx::Converter::closeTable()
{
    if (m_tables.isEmpty()) {
        return;
    }
    closeCell();
    const Table table = m_tables.takeLast();
    m_formats.resize(std::min<qsizetype>(m_formats.size(), table.formatDepth));
    const QString xml = tableXml(table);
    if (xml.isEmpty()) {
        return;
    }
    Container &c = top();
    if (c.paragraphOpen) {
        closeParagraph(c);
    }
    c.pendingBreaks = 0;
    c.xml += xml;
    c.hasContent = true;
    c.endsWithTable = true;
    c.lineStart = true;
}

void THtmlToDocx::Converter::start(const THtmlReader &reader)
{
    const QString &tag = reader.name();
    if (!m_skipping.isEmpty()) {
        if (m_skipping == QLatin1String("head") && tag == QLatin1String("body")) {
            m_skipping.clear();
        } else {
            return;
        }
    }
    if (isSkipped(tag)) {
        if (!reader.selfClosing()) {
            m_skipping = tag;
        }
        return;
    }
    if (tag == QLatin1String("table")) {
        startTable(reader);
        return;
    }
    if (tag == QLatin1String("tr")) {
        startRow(reader);
        return;
    }
    if (tag == QLatin1String("td") || tag == QLatin1String("th")) {
        startCell(reader, tag == QLatin1String("th"));
        return;
    }
    if (tag == QLatin1String("br")) {
        ++top().pendingBreaks;
        return;
    }
    if (tag == QLatin1String("img")) {
        picture(reader);
        return;
    }
    if (tag == QLatin1String("hr")) {
        blockBreak();
        flushPending();
        Container &c = top();
        c.xml += QLatin1String("<w:p><w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"6\" w:space=\"1\" w:color=\"auto\"/>"
                               "</w:pBdr></w:pPr></w:p>");
        c.hasContent = true;
        c.endsWithTable = true; // a block of its own: the next line begins below it
        return;
    }
    if (isVoid(tag) || tag == QLatin1String("html") || tag == QLatin1String("tbody") || tag == QLatin1String("thead")
        || tag == QLatin1String("tfoot") || tag == QLatin1String("colgroup")) {
        return;
    }
    if (isBlock(tag)) {
        blockBreak();
    }
    if (reader.selfClosing()) {
        return;
    }
    Format f = format();
    f.tag = tag;
    if (tag == QLatin1String("b") || tag == QLatin1String("strong")) {
        f.bold = true;
    } else if (tag == QLatin1String("i") || tag == QLatin1String("em") || tag == QLatin1String("cite") || tag == QLatin1String("var")
               || tag == QLatin1String("dfn")) {
        f.italic = true;
    } else if (tag == QLatin1String("u") || tag == QLatin1String("ins")) {
        f.underline = true;
    } else if (tag == QLatin1String("s") || tag == QLatin1String("strike") || tag == QLatin1String("del")) {
        f.strike = true;
    } else if (tag == QLatin1String("tt") || tag == QLatin1String("code") || tag == QLatin1String("kbd") || tag == QLatin1String("samp")) {
        f.mono = true;
    } else if (tag == QLatin1String("pre") || tag == QLatin1String("xmp") || tag == QLatin1String("listing")) {
        f.mono = true;
        f.pre = true;
    } else if (tag == QLatin1String("sup")) {
        f.vertical = 1;
    } else if (tag == QLatin1String("sub")) {
        f.vertical = 2;
    } else if (tag == QLatin1String("center")) {
        f.align = QStringLiteral("center");
    } else if (tag.size() == 2 && tag.at(0) == u'h' && tag.at(1) >= u'1' && tag.at(1) <= u'6') {
        static constexpr int sizes[] = {32, 28, 24, 22, 20, 18};
        f.bold = true;
        f.halfPoints = sizes[tag.at(1).unicode() - u'1'];
    } else if (tag == QLatin1String("font")) {
        if (const QString c = colorOf(reader.attribute(u"color")); !c.isEmpty()) {
            f.color = c;
        }
        if (reader.hasAttribute(u"size")) {
            static constexpr int sizes[] = {14, 16, 0, 24, 28, 36, 48};
            const QString size = reader.attribute(u"size").trimmed();
            int n = boundedNumber(size, 3, -7, 7);
            if (size.startsWith(QLatin1Char('+')) || size.startsWith(QLatin1Char('-'))) {
                n = 3 + n;
            }
            f.halfPoints = sizes[std::clamp(n, 1, 7) - 1];
        }
        const QString face = reader.attribute(u"face").toLower();
        if (face.contains(QLatin1String("courier"))) {
            f.mono = true;
        }
    } else if (tag == QLatin1String("a")) {
        const QString href = reader.attribute(u"href").trimmed();
        if (!href.isEmpty() && !href.startsWith(QLatin1Char('#'))) {
            f.linkLook = true;
            f.linkId = isWebAddress(href) ? m_document.addHyperlink(href) : QString();
        }
    }
    if (const QString align = alignmentOf(reader.attribute(u"align")); !align.isEmpty() && isBlock(tag)) {
        f.align = align;
    }
    applyClass(f, reader.attribute(u"class"));
    applyStyle(f, nullptr, reader.attribute(u"style"));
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
    if (tag == QLatin1String("table")) {
        closeTable();
        return;
    }
    if (tag == QLatin1String("tr")) {
        closeCell();
        return;
    }
    if (tag == QLatin1String("td") || tag == QLatin1String("th")) {
        closeCell();
        return;
    }
    if (isBlock(tag)) {
        blockBreak();
    }
    popTo(tag);
}

QString THtmlToDocx::Converter::finish()
{
    while (!m_tables.isEmpty()) {
        closeTable();
    }
    Container &c = m_containers.first();
    if (c.paragraphOpen) {
        closeParagraph(c);
    }
    return std::move(c.xml);
}

THtmlToDocx::THtmlToDocx(TDocxDocument &document)
    : m_document(document)
{
}

bool THtmlToDocx::append(QStringView html, bool monospaced)
{
    Converter converter(m_document, m_pictures);
    if (monospaced) {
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
        if (m_progress && reader.position() - reported >= ReportEvery) {
            reported = reader.position();
            if (!m_progress(reported, reader.size())) {
                return false;
            }
        }
    }
    m_document.appendBody(converter.finish());
    return true;
}
