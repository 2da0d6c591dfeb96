#include "demofiles.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <numbers>

namespace DemoFiles {

namespace {

// Fonts are only reachable through a QGuiApplication; drawing text without
// one aborts the process.
bool canDrawText()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// ---------------------------------------------------------------------------
// Zip packages

struct ZipEntry
{
    QString name;
    QByteArray data;
};

QByteArray zip(const QList<ZipEntry> &entries)
{
    QBuffer buffer;
    {
        QuaZip archive(&buffer);
        if (!archive.open(QuaZip::mdCreate)) {
            return {};
        }
        for (const ZipEntry &entry : entries) {
            QuaZipNewInfo info(entry.name);
            // QuaZipNewInfo stamps the current time; a fixed one keeps the
            // package byte-identical for the same input.
            info.dateTime = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
            info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                | QFileDevice::ReadOther);
            QuaZipFile file(&archive);
            if (!file.open(QIODevice::WriteOnly, info)) {
                return {};
            }
            if (file.write(entry.data) != entry.data.size()) {
                return {};
            }
            file.close();
            if (file.getZipError() != ZIP_OK) {
                return {};
            }
        }
        archive.close();
        if (archive.getZipError() != ZIP_OK) {
            return {};
        }
    }
    return buffer.data();
}

// XML 1.0 forbids most control characters even when escaped.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'&':
            out += u"&amp;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        default:
            if (ch.unicode() >= 0x20 || ch == u'\t') {
                out += ch;
            }
        }
    }
    return out;
}

constexpr char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char kRelationshipsType[] = "application/vnd.openxmlformats-package.relationships+xml";
constexpr char kOfficeDocumentRelation[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

QByteArray packageRelationships(const char *target)
{
    QByteArray out(kXmlDeclaration);
    out += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"";
    out += kOfficeDocumentRelation;
    out += "\" Target=\"";
    out += target;
    out += "\"/></Relationships>";
    return out;
}

void appendWordParagraph(QString &out, const QString &text, bool title)
{
    if (title) {
        // Word rejects paragraph properties out of schema order: spacing, ind, jc.
        out += u"<w:p><w:pPr><w:spacing w:after=\"240\"/><w:jc w:val=\"center\"/></w:pPr>"
               u"<w:r><w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr>";
    } else {
        out += u"<w:p><w:pPr><w:spacing w:after=\"120\"/><w:ind w:firstLine=\"567\"/><w:jc w:val=\"both\"/></w:pPr>"
               u"<w:r>";
    }
    out += u"<w:t xml:space=\"preserve\">";
    out += xmlText(text);
    out += u"</w:t></w:r></w:p>";
}

QString columnName(int column)
{
    QString name;
    ++column;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        name.prepend(QChar(u'A' + rest));
        column = (column - 1) / 26;
    }
    return name;
}

// Only plain decimal numbers become numeric cells: anything with spaces,
// commas or letters (codes, dates, "12-а") must stay text as written.
bool isPlainNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 15) {
        return false;
    }
    qsizetype i = text.at(0) == u'-' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isDigit() && ch.unicode() < 0x80) {
            digits = true;
        } else if (ch == u'.' && !point && digits) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits || text.endsWith(u'.')) {
        return false;
    }
    // "0012" is a code, not twelve.
    const QStringView magnitude = QStringView(text).mid(text.at(0) == u'-' ? 1 : 0);
    return !(magnitude.size() > 1 && magnitude.at(0) == u'0' && magnitude.at(1) != u'.');
}

void appendCell(QString &out, int row, int column, const QString &value)
{
    out += u"<c r=\"";
    out += columnName(column);
    out += QString::number(row);
    if (isPlainNumber(value)) {
        out += u"\"><v>";
        out += value;
        out += u"</v></c>";
    } else {
        out += u"\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
        out += xmlText(value);
        out += u"</t></is></c>";
    }
}

// ---------------------------------------------------------------------------
// PDF

// QPdfWriter stamps the creation time (and, in newer Qt versions, XMP dates
// and a random document id). They are overwritten in place with fixed values
// of the same length, so the cross-reference offsets stay valid. Only short
// runs of date/id characters right after a known key are touched, so that
// nothing inside content or font streams can be hit by accident.
void blankAfter(QByteArray &pdf, const QByteArray &key, char end)
{
    constexpr qsizetype longestValue = 64;
    qsizetype from = 0;
    while ((from = pdf.indexOf(key, from)) >= 0) {
        from += key.size();
        const qsizetype to = pdf.indexOf(end, from);
        if (to < 0 || to - from > longestValue) {
            continue;
        }
        bool plain = true;
        for (qsizetype i = from; i < to && plain; ++i) {
            const char ch = pdf.at(i);
            plain = std::isxdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == ':' || ch == '+'
                    || ch == '.' || ch == 'T' || ch == 'Z' || ch == '\'' || ch == ' ';
        }
        if (!plain) {
            continue;
        }
        for (qsizetype i = from; i < to; ++i) {
            if (std::isxdigit(static_cast<unsigned char>(pdf.at(i)))) {
                pdf[i] = '0';
            }
        }
    }
}

void normalizePdf(QByteArray &pdf)
{
    const QByteArray creation = QByteArrayLiteral("/CreationDate (D:");
    const qsizetype at = pdf.indexOf(creation);
    if (at >= 0) {
        const qsizetype from = at + creation.size();
        const qsizetype to = pdf.indexOf(')', from);
        const qsizetype length = to - from;
        // Qt writes local time with its UTC offset ("+02'00'") or "Z".
        QByteArray stamp = QByteArrayLiteral("20200101000000");
        if (length == stamp.size() + 1) {
            stamp += 'Z';
        } else if (length == stamp.size() + 7) {
            stamp += "+00'00'";
        }
        if (to > from && stamp.size() == length) {
            pdf.replace(from, length, stamp);
        }
    }
    blankAfter(pdf, QByteArrayLiteral("<xmp:CreateDate>"), '<');
    blankAfter(pdf, QByteArrayLiteral("<xmp:ModifyDate>"), '<');
    blankAfter(pdf, QByteArrayLiteral("<xmp:MetadataDate>"), '<');
    blankAfter(pdf, QByteArrayLiteral("<xmpMM:DocumentID>uuid:"), '<');
    blankAfter(pdf, QByteArrayLiteral("<xmpMM:InstanceID>uuid:"), '<');
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (trailer >= 0) {
        QByteArray tail = pdf.mid(trailer);
        blankAfter(tail, QByteArrayLiteral("/ID [<"), '>');
        blankAfter(tail, QByteArrayLiteral("> <"), '>');
        pdf.replace(trailer, tail.size(), tail);
    }
}

// ---------------------------------------------------------------------------
// Pictures

void drawBarChart(QPainter &painter, QRandomGenerator &rng, const QRectF &area, const QColor &accent,
                  const QColor &ink)
{
    const int bars = 4 + int(rng.bounded(5u));
    const qreal gap = area.width() / (bars * 3 + 1);
    painter.setPen(QPen(ink, 1.5));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    for (int i = 0; i < bars; ++i) {
        const qreal share = 0.2 + rng.bounded(80) / 100.0;
        const qreal height = area.height() * share * 0.95;
        const QRectF bar(area.left() + gap + i * gap * 3, area.bottom() - height, gap * 2, height);
        painter.fillRect(bar, accent.lighter(90 + (i % 3) * 15));
        painter.drawRect(bar);
    }
}

void drawLineChart(QPainter &painter, QRandomGenerator &rng, const QRectF &area, const QColor &accent,
                   const QColor &ink)
{
    painter.setPen(QPen(ink, 1.5));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    const int points = 6 + int(rng.bounded(6u));
    QPolygonF line;
    qreal level = 0.3 + rng.bounded(40) / 100.0;
    for (int i = 0; i < points; ++i) {
        level = qBound(0.05, level + (int(rng.bounded(41u)) - 20) / 100.0, 0.95);
        line << QPointF(area.left() + area.width() * i / (points - 1), area.bottom() - area.height() * level);
    }
    painter.setPen(QPen(accent.darker(120), 2.5));
    painter.drawPolyline(line);
    painter.setBrush(accent);
    for (const QPointF &point : line) {
        painter.drawEllipse(point, 3, 3);
    }
    painter.setBrush(Qt::NoBrush);
}

void drawFloorPlan(QPainter &painter, QRandomGenerator &rng, const QRectF &area, const QColor &accent,
                   const QColor &ink)
{
    const QRectF outline = area.adjusted(area.width() * 0.05, area.height() * 0.05, -area.width() * 0.05,
                                         -area.height() * 0.05);
    painter.fillRect(outline, accent.lighter(160));
    painter.setPen(QPen(ink, 3));
    painter.drawRect(outline);
    painter.setPen(QPen(ink, 1.5));
    const qreal split = outline.left() + outline.width() * (0.35 + rng.bounded(30) / 100.0);
    painter.drawLine(QPointF(split, outline.top()), QPointF(split, outline.bottom()));
    const int rooms = 2 + int(rng.bounded(3u));
    for (int i = 1; i < rooms; ++i) {
        const qreal y = outline.top() + outline.height() * i / rooms;
        painter.drawLine(QPointF(split, y), QPointF(outline.right(), y));
    }
    const qreal door = qMin(outline.width(), outline.height()) * 0.12;
    painter.drawArc(QRectF(split - door, outline.bottom() - door * 2, door * 2, door * 2), 90 * 16, 90 * 16);
}

QImage renderPicture(const QString &caption, int width, int height, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage image(qMax(width, 16), qMax(height, 16), QImage::Format_RGB32);
    const int hue = int(rng.bounded(360u));
    const QColor base = QColor::fromHsv(hue, 40, 246);
    const QColor accent = QColor::fromHsv((hue + 150) % 360, 150, 210);
    const QColor ink = QColor::fromHsv(hue, 200, 70);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, base);
    gradient.setColorAt(1, base.darker(115));
    painter.fillRect(image.rect(), gradient);

    painter.setPen(QPen(base.darker(125), 1));
    const int step = qMax(8, image.width() / 16);
    for (int x = step; x < image.width(); x += step) {
        painter.drawLine(x, 0, x, image.height());
    }
    for (int y = step; y < image.height(); y += step) {
        painter.drawLine(0, y, image.width(), y);
    }

    const bool withCaption = !caption.isEmpty() && canDrawText();
    const int captionHeight = withCaption ? qBound(12, image.height() / 8, 40) : 0;
    const qreal margin = qMax(4, image.width() / 20);
    const QRectF area(margin, margin, image.width() - 2 * margin, image.height() - 2 * margin - captionHeight);
    switch (rng.bounded(3u)) {
    case 0:
        drawBarChart(painter, rng, area, accent, ink);
        break;
    case 1:
        drawLineChart(painter, rng, area, accent, ink);
        break;
    default:
        drawFloorPlan(painter, rng, area, accent, ink);
        break;
    }

    if (withCaption) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qMax(8, captionHeight * 3 / 5));
        painter.setFont(font);
        painter.setPen(ink);
        const QRect band(0, image.height() - captionHeight - int(margin / 2), image.width(), captionHeight);
        const QString text = QFontMetrics(font).elidedText(caption, Qt::ElideRight, image.width() - 8);
        painter.drawText(band, Qt::AlignCenter, text);
    }
    painter.end();
    return image;
}

QByteArray encode(const QImage &image, const char *format, int quality = -1, int compression = -1)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    QImageWriter writer(&buffer, format);
    if (quality >= 0) {
        writer.setQuality(quality);
    }
    if (compression >= 0) {
        writer.setCompression(compression);
    }
    if (!writer.write(image)) {
        return {};
    }
    buffer.close();
    return buffer.data();
}

// ---------------------------------------------------------------------------
// GIF

constexpr std::array<QRgb, 16> kEmblemPalette = {
    qRgb(255, 255, 255), // background, written as transparent
    qRgb(24, 24, 32),    // outline
    qRgb(255, 213, 0),   // gold
    qRgb(0, 87, 183),    // blue
    qRgb(196, 30, 58),   // red
    qRgb(0, 122, 61),    // green
    qRgb(250, 250, 250), // white
    qRgb(176, 180, 188), // silver
    qRgb(0, 45, 110),    // dark blue
    qRgb(128, 16, 32),   // dark red
    qRgb(64, 64, 64),    qRgb(96, 96, 96), qRgb(128, 128, 128), qRgb(160, 160, 160),
    qRgb(192, 192, 192), qRgb(224, 224, 224),
};

QImage drawEmblem(int width, int height, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kEmblemPalette[0]);

    // Antialiasing stays off: every pixel must be an exact palette colour.
    QPainter painter(&image);
    const qreal w = width;
    const qreal h = height;
    const qreal cx = w / 2;

    static constexpr int fields[] = {3, 4, 5, 8};
    static constexpr int charges[] = {2, 2, 6, 7};
    const QColor field = QColor::fromRgb(kEmblemPalette[fields[rng.bounded(4u)]]);
    const QColor charge = QColor::fromRgb(kEmblemPalette[charges[rng.bounded(4u)]]);
    const QColor outline = QColor::fromRgb(kEmblemPalette[1]);
    const qreal stroke = qMax<qreal>(1.0, w / 32);

    QPainterPath shield;
    const qreal left = w * 0.08;
    const qreal right = w * 0.92;
    const qreal top = h * 0.05;
    const qreal shoulder = h * 0.6;
    shield.moveTo(left, top);
    shield.lineTo(right, top);
    shield.lineTo(right, shoulder);
    shield.quadTo(right, h * 0.86, cx, h * 0.96);
    shield.quadTo(left, h * 0.86, left, shoulder);
    shield.closeSubpath();
    painter.setBrush(field);
    painter.setPen(QPen(outline, stroke));
    painter.drawPath(shield);

    painter.setBrush(Qt::NoBrush);
    const qreal bar = qMax<qreal>(1.0, w / 14);
    switch (rng.bounded(4u)) {
    case 0: {
        // Trident-like figure.
        QPen pen(charge, bar);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawLine(QPointF(cx, h * 0.18), QPointF(cx, h * 0.78));
        const QPolygonF leftProng({QPointF(cx - w * 0.24, h * 0.2), QPointF(cx - w * 0.24, h * 0.58),
                                   QPointF(cx, h * 0.76)});
        const QPolygonF rightProng({QPointF(cx + w * 0.24, h * 0.2), QPointF(cx + w * 0.24, h * 0.58),
                                    QPointF(cx, h * 0.76)});
        painter.drawPolyline(leftProng);
        painter.drawPolyline(rightProng);
        painter.drawLine(QPointF(cx - w * 0.14, h * 0.62), QPointF(cx + w * 0.14, h * 0.62));
        break;
    }
    case 1: {
        painter.fillRect(QRectF(cx - bar, h * 0.16, bar * 2, h * 0.62), charge);
        painter.fillRect(QRectF(w * 0.2, h * 0.36, w * 0.6, bar * 2), charge);
        break;
    }
    case 2: {
        QPolygonF star;
        const QPointF centre(cx, h * 0.45);
        const qreal outer = w * 0.3;
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 == 0 ? outer : outer * 0.45;
            const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(charge);
        painter.drawPolygon(star);
        break;
    }
    default: {
        QPen pen(charge, bar * 1.5);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawPolyline(QPolygonF({QPointF(w * 0.2, h * 0.62), QPointF(cx, h * 0.34),
                                        QPointF(w * 0.8, h * 0.62)}));
        painter.setPen(Qt::NoPen);
        painter.setBrush(charge);
        const qreal dot = w * 0.06;
        painter.drawEllipse(QPointF(cx, h * 0.18), dot, dot);
        painter.drawEllipse(QPointF(w * 0.3, h * 0.22), dot, dot);
        painter.drawEllipse(QPointF(w * 0.7, h * 0.22), dot, dot);
        break;
    }
    }
    painter.end();
    return image;
}

class BitPacker
{
public:
    void write(int code, int bits)
    {
        m_accumulator |= quint32(code) << m_bits;
        m_bits += bits;
        while (m_bits >= 8) {
            m_bytes.append(char(m_accumulator & 0xff));
            m_accumulator >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bits > 0) {
            m_bytes.append(char(m_accumulator & 0xff));
        }
        m_accumulator = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_accumulator = 0;
    int m_bits = 0;
};

// Variable-width LZW as GIF decoders expect it: the code width grows right
// after the code that fills the current width, and a clear code resets the
// table when it is full.
QByteArray lzwCompress(const QByteArray &indices, int minimumCodeSize)
{
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    constexpr int maximumCode = 4095;

    BitPacker packer;
    QHash<quint32, int> table;
    table.reserve(maximumCode);
    int codeSize = minimumCodeSize + 1;
    int nextCode = endCode + 1;

    auto output = [&](int code) {
        packer.write(code, codeSize);
        if (nextCode >= (1 << codeSize) && codeSize < 12) {
            ++codeSize;
        }
    };

    output(clearCode);
    if (indices.isEmpty()) {
        output(endCode);
        return packer.finish();
    }
    int prefix = quint8(indices.at(0));
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int pixel = quint8(indices.at(i));
        const quint32 key = (quint32(prefix) << 8) | quint32(pixel);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        output(prefix);
        prefix = pixel;
        if (nextCode >= maximumCode) {
            output(clearCode);
            table.clear();
            codeSize = minimumCodeSize + 1;
            nextCode = endCode + 1;
        } else {
            table.insert(key, nextCode++);
        }
    }
    output(prefix);
    output(endCode);
    return packer.finish();
}

void appendLittleEndian16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

int paletteIndex(QRgb colour)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < int(kEmblemPalette.size()); ++i) {
        const QRgb entry = kEmblemPalette[i];
        const int dr = qRed(entry) - qRed(colour);
        const int dg = qGreen(entry) - qGreen(colour);
        const int db = qBlue(entry) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0) {
                break;
            }
        }
    }
    return best;
}

} // namespace

QByteArray docx(const QString &title, const QString &text)
{
    QByteArray contentTypes(kXmlDeclaration);
    contentTypes += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                    "<Default Extension=\"rels\" ContentType=\"";
    contentTypes += kRelationshipsType;
    contentTypes += "\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                    "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";

    QString document = QString::fromLatin1(kXmlDeclaration);
    document += u"<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    appendWordParagraph(document, title, true);
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        appendWordParagraph(document, line, false);
    }
    document += u"<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"850\" "
                u"w:bottom=\"1134\" w:left=\"1701\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>"
                u"</w:sectPr></w:body></w:document>";

    return zip({
        {QStringLiteral("[Content_Types].xml"), contentTypes},
        {QStringLiteral("_rels/.rels"), packageRelationships("word/document.xml")},
        {QStringLiteral("word/document.xml"), document.toUtf8()},
    });
}

QByteArray xlsx(const QString &title, const QList<QStringList> &rows)
{
    QByteArray contentTypes(kXmlDeclaration);
    contentTypes += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                    "<Default Extension=\"rels\" ContentType=\"";
    contentTypes += kRelationshipsType;
    contentTypes += "\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                    "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
                    "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>";

    QByteArray workbook(kXmlDeclaration);
    workbook += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                "<sheets><sheet name=\"";
    workbook += QStringLiteral("Аркуш1").toUtf8();
    workbook += "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

    QByteArray workbookRelationships(kXmlDeclaration);
    workbookRelationships +=
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/></Relationships>";

    qsizetype columns = 1;
    for (const QStringList &row : rows) {
        columns = qMax(columns, row.size());
    }
    QString sheet = QString::fromLatin1(kXmlDeclaration);
    sheet += u"<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cols>"
             u"<col min=\"1\" max=\"1\" width=\"40\" customWidth=\"1\"/>";
    if (columns > 1) {
        sheet += u"<col min=\"2\" max=\"";
        sheet += QString::number(columns);
        sheet += u"\" width=\"16\" customWidth=\"1\"/>";
    }
    sheet += u"</cols><sheetData><row r=\"1\">";
    appendCell(sheet, 1, 0, title);
    sheet += u"</row>";
    int rowNumber = 2;
    for (const QStringList &row : rows) {
        sheet += u"<row r=\"";
        sheet += QString::number(rowNumber);
        sheet += u"\">";
        for (int column = 0; column < row.size(); ++column) {
            appendCell(sheet, rowNumber, column, row.at(column));
        }
        sheet += u"</row>";
        ++rowNumber;
    }
    sheet += u"</sheetData></worksheet>";

    return zip({
        {QStringLiteral("[Content_Types].xml"), contentTypes},
        {QStringLiteral("_rels/.rels"), packageRelationships("xl/workbook.xml")},
        {QStringLiteral("xl/workbook.xml"), workbook},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelationships},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet.toUtf8()},
    });
}

QByteArray pdf(const QString &title, const QString &text)
{
    if (!canDrawText()) {
        return {};
    }
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(25, 20, 15, 20), QPageLayout::Millimeter);
        writer.setResolution(150);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tovira"));

        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        const QRect page = painter.viewport();
        QFont titleFont(QStringLiteral("DejaVu Sans"));
        titleFont.setPointSizeF(13);
        titleFont.setBold(true);
        QFont textFont(QStringLiteral("DejaVu Sans"));
        textFont.setPointSizeF(10.5);

        painter.setFont(titleFont);
        QRect used = painter.boundingRect(page, Qt::AlignHCenter | Qt::TextWordWrap, title);
        painter.drawText(used, Qt::AlignHCenter | Qt::TextWordWrap, title);
        int y = used.bottom() + painter.fontMetrics().height();

        painter.setFont(textFont);
        const int spacing = painter.fontMetrics().height() / 2;
        const QStringList paragraphs = text.split(u'\n');
        for (const QString &paragraph : paragraphs) {
            if (paragraph.trimmed().isEmpty()) {
                continue;
            }
            QRect area(page.left(), y, page.width(), page.bottom() - y);
            QRect needed = painter.boundingRect(QRect(page.left(), y, page.width(), page.height()),
                                                Qt::TextWordWrap, paragraph);
            if (needed.bottom() > page.bottom() && y > page.top()) {
                writer.newPage();
                y = page.top();
                area = QRect(page.left(), y, page.width(), page.height());
                needed = painter.boundingRect(area, Qt::TextWordWrap, paragraph);
            }
            painter.drawText(area, Qt::TextWordWrap, paragraph);
            y = needed.bottom() + spacing;
        }
        painter.end();
    }
    buffer.close();
    QByteArray out = buffer.data();
    normalizePdf(out);
    return out;
}

QByteArray jpeg(const QString &caption, int width, int height, quint32 seed)
{
    return encode(renderPicture(caption, width, height, seed), "jpeg", 80);
}

QByteArray tiff(const QString &caption, int width, int height, quint32 seed)
{
    // Compression 1 is LZW in Qt's TIFF plugin; uncompressed pages are huge.
    return encode(renderPicture(caption, width, height, seed), "tiff", -1, 1);
}

QByteArray png(const QString &caption, int width, int height, quint32 seed)
{
    return encode(renderPicture(caption, width, height, seed), "png");
}

QByteArray bmp(const QString &caption, int width, int height, quint32 seed)
{
    return encode(renderPicture(caption, width, height, seed).convertToFormat(QImage::Format_RGB888), "bmp");
}

QByteArray gif(int width, int height, quint32 seed)
{
    width = qBound(8, width, 4096);
    height = qBound(8, height, 4096);
    const QImage emblem = drawEmblem(width, height, seed);

    QByteArray indices;
    indices.resize(qsizetype(width) * height);
    QHash<QRgb, int> known;
    qsizetype at = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(emblem.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb colour = line[x] | 0xff000000u;
            auto found = known.constFind(colour);
            if (found == known.constEnd()) {
                found = known.insert(colour, paletteIndex(colour));
            }
            indices[at++] = char(found.value());
        }
    }

    constexpr int colourBits = 4; // 16 colours
    QByteArray out;
    out.reserve(1024);
    out.append("GIF89a", 6);
    appendLittleEndian16(out, width);
    appendLittleEndian16(out, height);
    out.append(char(0x80 | (7 << 4) | (colourBits - 1))); // global table, 8-bit source colour
    out.append(char(0));                                   // background index
    out.append(char(0));                                   // square pixels
    for (const QRgb colour : kEmblemPalette) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    // Graphic control extension: index 0 is transparent.
    out.append("\x21\xf9\x04\x01\x00\x00\x00\x00", 8);
    // Image descriptor covering the whole screen, no local table.
    out.append(char(0x2c));
    appendLittleEndian16(out, 0);
    appendLittleEndian16(out, 0);
    appendLittleEndian16(out, width);
    appendLittleEndian16(out, height);
    out.append(char(0));

    out.append(char(colourBits));
    const QByteArray compressed = lzwCompress(indices, colourBits);
    for (qsizetype from = 0; from < compressed.size(); from += 255) {
        const qsizetype length = qMin<qsizetype>(255, compressed.size() - from);
        out.append(char(length));
        out.append(compressed.constData() + from, length);
    }
    out.append(char(0)); // end of image data
    out.append(char(0x3b));
    return out;
}

QByteArray djvu(const QString &caption, quint32 seed)
{
    const QString encoder = QStandardPaths::findExecutable(QStringLiteral("c44"));
    if (encoder.isEmpty()) {
        return {};
    }
    const QTemporaryDir directory;
    if (!directory.isValid()) {
        return {};
    }
    const QString input = directory.filePath(QStringLiteral("page.ppm"));
    const QString output = directory.filePath(QStringLiteral("page.djvu"));
    const QImage picture = renderPicture(caption, 480, 320, seed).convertToFormat(QImage::Format_RGB888);
    if (!picture.save(input, "PPM")) {
        return {};
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(encoder, {input, output});
    if (!process.waitForStarted(10000)) {
        return {};
    }
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return {};
    }
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

} // namespace DemoFiles
