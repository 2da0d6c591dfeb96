/*
 * Draws three small pictures in code and stores them as BMP files in the temporary folder, where
 * pages refer to them by name. A table pairs each file name with its drawing function, and drawing
 * happens only when the file is absent.
 */
#include "pagepictures.h"

#include <core/tempfolder.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace PagePictures {

namespace {

// Encodes in memory, because WriteTempTextFile takes bytes and not an image.
QByteArray bmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A faint paper grain, light enough for any text colour a reader picks on a light page.
QImage ground()
{
    QImage image(64, 64, QImage::Format_RGB32);
    // The fixed seed makes the grain identical whenever the file is drawn again.
    QRandomGenerator grain(1998);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // bounded(5u) gives 0 to 4, so red and green lie between 248 and 252 and blue between
            // 245 and 249, a slightly warm white.
            const int shade = 248 + int(grain.bounded(5u));
            image.setPixel(x, y, qRgb(shade, shade, qMin(255, shade - 3)));
        }
    }
    return image;
}

QImage arrow(bool incoming)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(incoming ? QColor(0x2E, 0x8B, 0x3A) : QColor(0x2A, 0x5C, 0xAA), 2));
    // The incoming arrow has its head at x = 3 and points left; the outgoing one has it at x = 13
    // and points right.
    if (incoming) {
        p.drawLine(QPointF(14, 8), QPointF(3, 8));
        p.drawLine(QPointF(3, 8), QPointF(7, 4));
        p.drawLine(QPointF(3, 8), QPointF(7, 12));
    } else {
        p.drawLine(QPointF(2, 8), QPointF(13, 8));
        p.drawLine(QPointF(13, 8), QPointF(9, 4));
        p.drawLine(QPointF(13, 8), QPointF(9, 12));
    }
    return image;
}

} // namespace

void WriteFormPictures()
{
    const struct
    {
        const char *name;
        QImage (*draw)();
    } pictures[] = {
        {"ground.bmp", ground},
        {"relationsfrom.bmp", [] { return arrow(false); }},
        {"relationsto.bmp", [] { return arrow(true); }},
    };
    for (const auto &picture : pictures) {
        const QString name = QString::fromLatin1(picture.name);
        const QString path = TempFolder::filePath(name);
        if (path.isEmpty()) {
            continue;
        }
        if (!QFileInfo::exists(path)) {
            TempFolder::WriteTempTextFile(bmp(picture.draw()), name, true);
        }
        // Files found from an earlier call are registered as well as new ones.
        TempFolder::RegisterTempFile(name, TempFolder::ListTree);
    }
}

} // namespace PagePictures
