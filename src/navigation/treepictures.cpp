/*
 * Supplies the icons of tree nodes and toolbar buttons, some taken from the widget style and some
 * painted here at several sizes. icon() looks a number up once and then answers from its cache,
 * while tile() paints anew at each call. The cache has no lock and pixmaps belong to the GUI
 * thread, so both are to be called there, with a QApplication running.
 */
#include "treepictures.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace TreePictures {

namespace {

QIcon book(const QColor &cover, bool open)
{
    // Drawn on a 16-pixel grid at each size a screen may ask for, never scaled up from the smallest.
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on one unit is a sixteenth of the icon, pen widths included: at size 24 the
        // factor is 1.5, and the closed cover of 10 by 14 units becomes 15 by 21 pixels.
        p.scale(size / 16.0, size / 16.0);
        p.setPen(QPen(cover.darker(150), 1.0));
        p.setBrush(cover);
        if (open) {
            p.drawRect(QRectF(1, 3, 6, 10));
            p.drawRect(QRectF(8, 3, 6, 10));
        } else {
            p.drawRoundedRect(QRectF(3, 1, 10, 14), 1.5, 1.5);
            p.setPen(QPen(Qt::white, 1.0));
            p.drawLine(QPointF(5, 4), QPointF(11, 4));
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon tile(const QColor &colour, const QString &symbol)
{
    QIcon result;
    for (int size : {24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
        QFont font(QStringLiteral("DejaVu Sans"));
        // Multiplied before dividing, since 5 / 8 alone is 0 in integers: sizes 24, 32 and 48 give
        // letters of 15, 20 and 30 pixels.
        font.setPixelSize(size * 5 / 8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, symbol);
        result.addPixmap(pixmap);
    }
    return result;
}

QIcon icon(int picture)
{
    static QHash<int, QIcon> cache;
    if (const auto it = cache.constFind(picture); it != cache.constEnd()) {
        return *it;
    }
    QStyle *style = QApplication::style();
    QIcon result;
    switch (picture) {
    case 0: result = style->standardIcon(QStyle::SP_DirClosedIcon); break;
    case 1: result = style->standardIcon(QStyle::SP_FileIcon); break;
    case 2: result = style->standardIcon(QStyle::SP_DirOpenIcon); break;
    case 4: result = style->standardIcon(QStyle::SP_DirHomeIcon); break;
    case 7: result = style->standardIcon(QStyle::SP_FileDialogNewFolder); break;
    case 12: result = book(QColor(0x2f, 0x5f, 0xa8), false); break;
    case 13: result = book(QColor(0x2f, 0x5f, 0xa8), true); break;
    // A number not listed gets the same picture as 1 and is cached under its own number.
    default: result = style->standardIcon(QStyle::SP_FileIcon); break;
    }
    cache.insert(picture, result);
    return result;
}

} // namespace TreePictures
