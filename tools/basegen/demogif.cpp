/*
 * Draws a shield emblem chosen by a seed and encodes it as a GIF. gif() clamps the size, has
 * drawEmblem() paint with palette colours, turns each pixel into a palette index and passes the
 * indices to lzwCompress(), whose codes BitPacker joins into bytes. The 16-entry palette is shared
 * by drawing, index lookup and the written colour table, so its order and size must stay in step
 * with all three.
 */
#include "demofiles.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRandomGenerator>

#include <array>
#include <climits>
#include <cmath>
#include <numbers>

namespace DemoFiles {

namespace {

// Index 0 fills the canvas and becomes transparent, so nothing visible may use it. White figures
// therefore use entry 6, whose 250 levels differ from the background's 255 and stay opaque. The
// number of entries must be 2 to the power of colourBits in gif().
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

    // The two index lists have no colour in common, so the figure always differs from the field
    // behind it. Gold is listed twice and is thus chosen in half of the cases. The order of the
    // draws (field, charge, figure) determines which emblem a seed gives.
    static constexpr int fields[] = {3, 4, 5, 8};
    static constexpr int charges[] = {2, 2, 6, 7};
    const QColor field = QColor::fromRgb(kEmblemPalette[fields[rng.bounded(4u)]]);
    const QColor charge = QColor::fromRgb(kEmblemPalette[charges[rng.bounded(4u)]]);
    const QColor outline = QColor::fromRgb(kEmblemPalette[1]);
    // Line widths scale with the emblem but do not drop below one pixel: a width of 64 gives a
    // 2-pixel outline.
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
        // Ten corners, 36 degrees apart, alternate between the outer and inner radius to form a
        // five-pointed star. The angle starts at -90 degrees, which points up because y grows
        // downwards.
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
    // Painting ends before the image is returned, so the result is no longer the target of an
    // active painter.
    painter.end();
    return image;
}

// Joins codes of varying width into bytes, lowest bits first, as GIF requires. Writing 16 and then
// 3 at 5 bits each accumulates 16 + 96 = 112: one byte 0x70 goes out and two zero bits wait for
// the next code.
class BitPacker
{
public:
    void write(int code, int bits)
    {
        // Fewer than 8 bits are left over between calls, so with codes of at most 12 bits the
        // 32-bit accumulator cannot overflow.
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
        // The last incomplete byte is padded with zero bits at its high end.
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
    // The codes after the palette range are reserved. With a minimum size of 4, clear is 16, end
    // is 17, new strings start at 18 and codes begin 5 bits wide.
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
        // The width is checked after writing and before the caller adds its new string, because
        // the decoder lags one entry behind. With nextCode at 32 the current code still goes out
        // in 5 bits and the next one in 6. Moving the table insert ahead of output() would put the
        // two sides out of step.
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
        // Prefix codes fit in 12 bits and pixels in 8, so each pair has a unique key.
        const quint32 key = (quint32(prefix) << 8) | quint32(pixel);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        output(prefix);
        prefix = pixel;
        // Once 4094 has been assigned, the next unmatched string triggers a clear, sent at the old
        // width before the reset. The current pixel is already the new prefix, so it is not lost.
        if (nextCode >= maximumCode) {
            output(clearCode);
            table.clear();
            codeSize = minimumCodeSize + 1;
            nextCode = endCode + 1;
        } else {
            table.insert(key, nextCode++);
        }
    }
    // The prefix still holds the last matched string, which the loop has not written yet.
    output(prefix);
    output(endCode);
    return packer.finish();
}

void appendLittleEndian16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Finds the palette entry nearest in squared RGB distance; on a tie the lower index wins. Pure
// black maps to the outline at index 1, at distance 576 + 576 + 1024 = 2176.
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

QByteArray gif(int width, int height, quint32 seed)
{
    // The upper bound keeps both sizes within the 16-bit header fields, and the lower one leaves
    // room for a drawing.
    width = qBound(8, width, 4096);
    height = qBound(8, height, 4096);
    const QImage emblem = drawEmblem(width, height, seed);

    QByteArray indices;
    indices.resize(qsizetype(width) * height);
    // Caches the lookup per colour, so the palette search runs once for each distinct colour
    // instead of once per pixel.
    QHash<QRgb, int> known;
    qsizetype at = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(emblem.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // The alpha byte of an RGB32 image carries no meaning, so it is forced to opaque to
            // give equal colours equal keys.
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
    // The low three bits store the table size as an exponent minus one: 3 means 2 to the power of
    // 4, or 16 entries.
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

    // The decoder derives its clear and end codes from this byte, so it must equal the size given
    // to lzwCompress().
    out.append(char(colourBits));
    const QByteArray compressed = lzwCompress(indices, colourBits);
    // Image data travels in blocks of at most 255 bytes, each preceded by its length: 600 bytes
    // become 255, 255 and 90.
    for (qsizetype from = 0; from < compressed.size(); from += 255) {
        const qsizetype length = qMin<qsizetype>(255, compressed.size() - from);
        out.append(char(length));
        out.append(compressed.constData() + from, length);
    }
    out.append(char(0)); // end of image data
    out.append(char(0x3b));
    return out;
}

} // namespace DemoFiles
