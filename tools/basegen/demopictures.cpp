/*
 * Draws seeded pictures with QPainter and returns them as encoded bytes. JPEG, TIFF, PNG and DjVu
 * pictures come from renderPicture(), which lays a background, lets the seed pick one of three
 * drawings and adds the caption; the banner is painted on its own. encode() writes an image to
 * memory, while DjVu goes through a temporary folder and the external c44 program. The drawing
 * functions share the random generator of renderPicture(), so the order of draws decides the
 * picture.
 */
#include "demofiles.h"
#include "demofiles_p.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace DemoFiles {

namespace {

void drawBarChart(QPainter &painter, QRandomGenerator &rng, const QRectF &area, const QColor &accent,
                  const QColor &ink)
{
    const int bars = 4 + int(rng.bounded(5u));
    // A bar is two gaps wide with one gap before it, and the extra 1 leaves a gap at the right: 5
    // bars in a width of 320 give a gap of 20 and bars of 40, the last ending at 300.
    const qreal gap = area.width() / (bars * 3 + 1);
    painter.setPen(QPen(ink, 1.5));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    for (int i = 0; i < bars; ++i) {
        const qreal share = 0.2 + rng.bounded(80) / 100.0;
        const qreal height = area.height() * share * 0.95;
        const QRectF bar(area.left() + gap + i * gap * 3, area.bottom() - height, gap * 2, height);
        // QColor::lighter() darkens for factors under 100, so the cycle 90, 105, 120 runs from
        // slightly darker to lighter.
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
    // At least 6 points, so the division by points - 1 below cannot be by zero.
    const int points = 6 + int(rng.bounded(6u));
    QPolygonF line;
    qreal level = 0.3 + rng.bounded(40) / 100.0;
    for (int i = 0; i < points; ++i) {
        // Each point moves at most 0.2 from the last and is held between 0.05 and 0.95: 0.9 plus
        // 0.15 gives 0.95. The cast to int comes before the subtraction, as unsigned arithmetic
        // would wrap for draws under 20.
        level = qBound(0.05, level + (int(rng.bounded(41u)) - 20) / 100.0, 0.95);
        line << QPointF(area.left() + area.width() * i / (points - 1), area.bottom() - area.height() * level);
    }
    painter.setPen(QPen(accent.darker(120), 2.5));
    painter.drawPolyline(line);
    painter.setBrush(accent);
    for (const QPointF &point : line) {
        painter.drawEllipse(point, 3, 3);
    }
    // The painter is shared with the caller, so the fill set for the points is taken back here.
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
    // One room lies left of the split and 2 to 4 to its right; three rooms need two walls, so the
    // loop starts at 1.
    for (int i = 1; i < rooms; ++i) {
        const qreal y = outline.top() + outline.height() * i / rooms;
        painter.drawLine(QPointF(split, y), QPointF(outline.right(), y));
    }
    const qreal door = qMin(outline.width(), outline.height()) * 0.12;
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: this is the
    // upper left quarter of a circle centred on the dividing wall, like the swing of a door.
    painter.drawArc(QRectF(split - door, outline.bottom() - door * 2, door * 2, door * 2), 90 * 16, 90 * 16);
}

// Sides below 16 are raised to 16, so the result can be larger than asked for. A new QImage has
// undefined pixels; the gradient has to cover them all before anything else is drawn.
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
    // About 16 columns, but no lines closer than 8 pixels: a width of 480 gives 30, a width of 100
    // gives 8 instead of 6. One step serves both directions, so the cells are square.
    const int step = qMax(8, image.width() / 16);
    for (int x = step; x < image.width(); x += step) {
        painter.drawLine(x, 0, x, image.height());
    }
    for (int y = step; y < image.height(); y += step) {
        painter.drawLine(0, y, image.width(), y);
    }

    const bool withCaption = !caption.isEmpty() && canDrawText();
    // An eighth of the height, held between 12 and 40, or 0 without a caption so that the drawing
    // gets the room. A 480 by 320 picture has a caption of 40, a margin of 24 and a drawing area
    // of 432 by 232.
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

// A negative quality or compression means that the setter is not called and the format's own
// default holds. Failure gives an empty array, not an exception.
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

} // namespace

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

QByteArray bannerBmp(const QString &caption, const QString &address, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage image(200, 100, QImage::Format_RGB888);
    const QColor base = QColor::fromHsv(int(rng.bounded(360u)), 150 + int(rng.bounded(60u)), 140 + int(rng.bounded(50u)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 200, 100);
    band.setColorAt(0, base.lighter(125));
    band.setColorAt(1, base.darker(130));
    painter.fillRect(image.rect(), band);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 10));
    // The centre lies at x 131 to 170 and the radius is 46, so the ring runs over the top edge and
    // is clipped there.
    painter.drawEllipse(QPointF(170 - int(rng.bounded(40u)), 20), 46, 46);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2));
    painter.drawRect(QRectF(3, 3, 194, 94));
    if (canDrawText()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(15);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(10, 10, 180, 58), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
        font.setBold(false);
        font.setPixelSize(10);
        painter.setFont(font);
        painter.drawText(QRect(10, 72, 180, 18), Qt::AlignLeft | Qt::AlignVCenter, address);
    }
    painter.end();
    return encode(image, "bmp");
}

// Blocks the caller: up to 10 seconds for c44 to start and 60 for it to finish. A failure at any
// step gives an empty array.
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
        // After the kill the process is waited for, so that it is not still writing into the
        // folder that is removed on return.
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
    // The bytes have to be in memory before the scope ends, because the temporary folder and its
    // files go with directory.
    return file.readAll();
}

} // namespace DemoFiles
