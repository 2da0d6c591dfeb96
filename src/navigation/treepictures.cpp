/*
 * Supplies icons for tree nodes and toolbar buttons, either taken from the application's style or
 * painted in code. Node icons are cached by number for the life of the program, so a later change
 * of style does not reach those already requested, while tiles are painted anew on each call.
 * Pixmaps and the style need a running QApplication.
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
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(cover.darker(150));
    p.setBrush(cover);
    // Open is two pages side by side with a gap between them; closed is one rounded cover with a
    // white line near the top.
    if (open) {
        p.drawRect(1, 3, 6, 10);
        p.drawRect(8, 3, 6, 10);
    } else {
        p.drawRoundedRect(3, 1, 10, 14, 1.5, 1.5);
        p.setPen(Qt::white);
        p.drawLine(5, 4, 11, 4);
    }
    return QIcon(pixmap);
}

} // namespace

QIcon tile(const QColor &colour, const QString &symbol)
{
    QIcon result;
    // Painting each size separately keeps the symbol sharp where scaling one pixmap would blur it.
    for (int size : {24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
        QFont font(QStringLiteral("DejaVu Sans"));
        // Integer arithmetic gives 15, 20 and 30 pixels for the three sizes, so the symbol fills
        // the same share of each tile.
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
    // An unknown number gets the plain file icon and is cached like the rest.
    default: result = style->standardIcon(QStyle::SP_FileIcon); break;
    }
    cache.insert(picture, result);
    return result;
}

} // namespace TreePictures
