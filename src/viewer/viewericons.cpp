/*
 * Paints small square pictures with QPainter instead of loading image files. A button icon carries
 * just a name: when Qt asks its engine for a picture, the engine turns the size into device
 * pixels, takes the ink from the application palette and hands both to draw(), which maps the name
 * to shapes or to a font glyph. The finished picture stays in the engine's own cache, under a key
 * that includes the text colour, so a theme with another text colour leads to a new drawing. The
 * status marks take a shorter path: they are drawn at once, with fixed colours, no palette and no
 * cache.
 */
#include "viewericons.h"

#include <core/records.h>

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <QPixmap>

namespace ViewerIcons {

namespace {

// The colours a picture is drawn in: its lines and glyphs, the paper of its sheets and its
// blue, all taken from the palette when the picture is painted, so that it reads on a light
// and on a dark toolbar alike.
struct TInk
{
    QColor line;
    // Fills the sheets and the clock face, and colours the letter on the info disc, so it has to
    // contrast with both line and blue.
    QColor paper;
    QColor blue;
    // Sets the local back and forward arrows apart from the ordinary pair.
    QColor paleBlue;
};

// Tells a dark theme by the lightness of the window background, on a scale of 0 to 255: #2B2B2B
// gives 43 and counts as dark, #F0F0F0 gives 240 and counts as light.
TInk inkOf(const QPalette &palette)
{
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    if (dark) {
        // The values are matched to the fields of TInk by position, so a change in the order of
        // the fields must be made here and in the light set too. Two colours swapped would still
        // compile.
        return {palette.color(QPalette::WindowText), QColor(0x4A, 0x4F, 0x58), QColor(0x7F, 0xAE, 0xF0), QColor(0x9C, 0xB8, 0xE0)};
    }
    return {QColor(0x33, 0x33, 0x33), Qt::white, QColor(0x2A, 0x5C, 0xAA), QColor(0x6A, 0x8C, 0xC0)};
}

// A new QPixmap holds undefined pixels. The transparent fill clears them and lets the toolbar show
// through around the shapes.
QPixmap canvas(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A glyph of the interface font, centred.
QPixmap glyph(const QString &text, const QColor &color, int size, double scale = 0.7, bool bold = false)
{
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The family is named, so the symbols do not follow the application's font. Where it is not
    // installed, Qt picks a substitute.
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixels, not points, keep the glyph in proportion to the picture whatever the screen's DPI.
    // The fraction is cut off: a size of 24 at 0.7 gives 16.
    font.setPixelSize(int(size * scale));
    font.setBold(bold);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    return pixmap;
}

// Traces the outline from the tip through one half of the head, round the shaft and back through
// the other half. For a left arrow of size 20 the tip is at (4, 10), the head spans y from 4 to 16
// at x = 10, and the shaft runs on to x = 16.
QPixmap arrow(bool left, const QColor &color, int size, bool thin)
{
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const double m = size * 0.2;
    const double mid = size / 2.0;
    // Half the thickness of the shaft, since it is laid off on both sides of the middle: at size
    // 20 the shaft is 5.2 pixels thick, or 3.2 when thin.
    const double shaft = thin ? size * 0.08 : size * 0.13;
    if (left) {
        path.moveTo(m, mid);
        path.lineTo(mid, m);
        path.lineTo(mid, mid - shaft);
        path.lineTo(size - m, mid - shaft);
        path.lineTo(size - m, mid + shaft);
        path.lineTo(mid, mid + shaft);
        path.lineTo(mid, size - m);
    } else {
        // The mirror image: the tip and the tail exchange their x, while the head's points stay on
        // the middle line.
        path.moveTo(size - m, mid);
        path.lineTo(mid, m);
        path.lineTo(mid, mid - shaft);
        path.lineTo(m, mid - shaft);
        path.lineTo(m, mid + shaft);
        path.lineTo(mid, mid + shaft);
        path.lineTo(mid, size - m);
    }
    path.closeSubpath();
    p.fillPath(path, color);
    return pixmap;
}

// Coordinates are fractions of the size, so a picture keeps its proportions at any scale. The
// names are compared in turn, and a new button needs its own branch here.
QPixmap draw(const QString &name, int size, const TInk &ink)
{
    const QColor blue = ink.blue;
    const QColor dark = ink.line;
    if (name == QLatin1String("back")) {
        return arrow(true, blue, size, false);
    }
    if (name == QLatin1String("forward")) {
        return arrow(false, blue, size, false);
    }
    if (name == QLatin1String("localBack")) {
        return arrow(true, ink.paleBlue, size, true);
    }
    if (name == QLatin1String("localForward")) {
        return arrow(false, ink.paleBlue, size, true);
    }
    if (name == QLatin1String("copy")) {
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(dark, size / 16.0));
        p.setBrush(ink.paper);
        p.drawRect(QRectF(size * 0.18, size * 0.14, size * 0.42, size * 0.52));
        // Drawn second so that its paper covers the corner of the first sheet and it looks like
        // the one in front.
        p.drawRect(QRectF(size * 0.38, size * 0.34, size * 0.42, size * 0.52));
        return pixmap;
    }
    if (name == QLatin1String("word")) {
        return glyph(QStringLiteral("W"), blue, size, 0.72, true);
    }
    if (name == QLatin1String("print")) {
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(dark, size / 16.0));
        p.setBrush(ink.paper);
        p.drawRect(QRectF(size * 0.3, size * 0.12, size * 0.4, size * 0.3));
        p.setBrush(QColor(0x9A, 0xA4, 0xB0));
        // The order makes the depth: the body hides the lower edge of the sheet above, and the
        // printed sheet is then laid over the body.
        p.drawRoundedRect(QRectF(size * 0.14, size * 0.4, size * 0.72, size * 0.3), 2, 2);
        p.setBrush(ink.paper);
        p.drawRect(QRectF(size * 0.3, size * 0.6, size * 0.4, size * 0.28));
        return pixmap;
    }
    if (name == QLatin1String("find")) {
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(dark, size / 10.0));
        // No brush is set, so the lens stays hollow and the toolbar shows through it.
        p.drawEllipse(QRectF(size * 0.16, size * 0.16, size * 0.44, size * 0.44));
        p.setPen(QPen(dark, size / 7.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(size * 0.56, size * 0.56), QPointF(size * 0.84, size * 0.84));
        return pixmap;
    }
    if (name == QLatin1String("cancelFind")) {
        return glyph(QStringLiteral("✕"), QColor(0xB0, 0x30, 0x30), size, 0.6, true);
    }
    if (name == QLatin1String("findPrev")) {
        return glyph(QStringLiteral("▲"), QColor(0xC8, 0x8A, 0x10), size, 0.5);
    }
    if (name == QLatin1String("findNext")) {
        return glyph(QStringLiteral("▼"), QColor(0xC8, 0x8A, 0x10), size, 0.5);
    }
    if (name == QLatin1String("history")) {
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(dark, size / 12.0));
        p.setBrush(ink.paper);
        p.drawEllipse(QRectF(size * 0.14, size * 0.14, size * 0.72, size * 0.72));
        p.drawLine(QPointF(size / 2.0, size / 2.0), QPointF(size / 2.0, size * 0.26));
        p.drawLine(QPointF(size / 2.0, size / 2.0), QPointF(size * 0.68, size * 0.6));
        return pixmap;
    }
    if (name == QLatin1String("info")) {
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QRectF(size * 0.14, size * 0.14, size * 0.72, size * 0.72));
        // A pixmap takes one active painter at a time, so this one must end before the second
        // begins on the same picture.
        p.end();
        QPixmap letter = glyph(QStringLiteral("i"), ink.paper, size, 0.55, true);
        QPainter q(&pixmap);
        q.drawPixmap(0, 0, letter);
        return pixmap;
    }
    if (name == QLatin1String("favorite")) {
        return glyph(QStringLiteral("★"), QColor(0xE0, 0xA0, 0x10), size, 0.8);
    }
    if (name == QLatin1String("larger")) {
        return glyph(QStringLiteral("A+"), dark, size, 0.5, true);
    }
    if (name == QLatin1String("smaller")) {
        return glyph(QStringLiteral("A−"), dark, size, 0.4, true);
    }
    if (name == QLatin1String("contents")) {
        return glyph(QStringLiteral("☰"), dark, size, 0.6);
    }
    if (name == QLatin1String("collapse")) {
        return glyph(QStringLiteral("⊟"), dark, size, 0.6);
    }
    if (name == QLatin1String("expand")) {
        return glyph(QStringLiteral("⊞"), dark, size, 0.6);
    }
    if (name == QLatin1String("hide")) {
        return glyph(QStringLiteral("«"), dark, size, 0.7, true);
    }
    if (name == QLatin1String("show")) {
        return glyph(QStringLiteral("»"), dark, size, 0.7, true);
    }
    // An unknown name gives a transparent picture of the right size, so the button looks empty and
    // nothing fails.
    return canvas(size);
}

// Draws a picture for the size and screen scale asked, in the palette's colours of the moment.
class TButtonIconEngine : public QIconEngine
{
public:
    explicit TButtonIconEngine(const QString &name)
        : m_name(name)
    {
    }

    // The copy gets the name alone and starts with an empty cache. The caller owns it.
    QIconEngine *clone() const override { return new TButtonIconEngine(m_name); }
    QString key() const override { return QStringLiteral("tovira-viewer-button"); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter without a device has no ratio to ask for, so one device pixel per unit is
        // assumed.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override { return scaledPixmap(size, mode, state, 1.0); }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        Q_UNUSED(state)
        const QPalette palette = QGuiApplication::palette();
        // The picture is square, so the shorter side decides: 24 by 20 at a scale of 1.5 gives 30
        // device pixels. The lower bound of 1 keeps an empty size from producing a null pixmap,
        // which cannot be painted on.
        const int side = qMax(1, qRound(qMin(size.width(), size.height()) * scale));
        const QString cacheKey = QStringLiteral("%1/%2/%3/%4").arg(m_name).arg(side).arg(int(mode)).arg(palette.color(QPalette::WindowText).rgb());
        if (const auto it = m_cache.constFind(cacheKey); it != m_cache.constEnd()) {
            return *it;
        }
        QPixmap out = draw(m_name, side, inkOf(palette));
        // The style greys the finished picture. The active and selected modes keep the normal
        // drawing, though each has its own cache entry.
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = palette;
            out = QApplication::style()->generatedIconPixmap(QIcon::Disabled, out, &option);
        }
        // Set on the final pixmap, because greying returns a different one. With a ratio of 1.5 a
        // picture of 30 pixels then counts as 20 units wide.
        out.setDevicePixelRatio(scale);
        // Keeps sizes and colours no longer in use from piling up: the cache is emptied when it
        // holds 33 pictures, and those still needed are drawn again.
        if (m_cache.size() > 32) {
            m_cache.clear();
        }
        m_cache.insert(cacheKey, out);
        return out;
    }

    // The drawing can be made at whatever size is asked, so there is no nearest stored size to
    // report.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

private:
    QString m_name;
    QHash<QString, QPixmap> m_cache;
};

} // namespace

QIcon button(const QString &name)
{
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new TButtonIconEngine(name));
}

QPixmap status(int status, int size, qreal pixelRatio)
{
    // Rounded up so that a fractional ratio does not cut the edge: 15 at 1.25 is 18.75 and becomes
    // 19 pixels.
    QPixmap pixmap(qCeil(size * pixelRatio), qCeil(size * pixelRatio));
    // Set before the painter starts, so that the coordinates below are in units of `size` and not
    // in device pixels.
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Any value but the two named gets the green of a document in force, and the tick further
    // down.
    const QColor color = status == DocumentStatus::Cancelled ? QColor(0xC6, 0x28, 0x28) : status == DocumentStatus::NotYetInForce ? QColor(0xE0, 0x9A, 0x10) : QColor(0x2E, 0x8B, 0x3A);
    p.setBrush(color);
    // The margin of one unit leaves room for the smoothed edge: at size 16 the disc is 14 across.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (status == DocumentStatus::Cancelled) {
        p.drawLine(QPointF(size * 0.32, size * 0.32), QPointF(size * 0.68, size * 0.68));
        p.drawLine(QPointF(size * 0.68, size * 0.32), QPointF(size * 0.32, size * 0.68));
    } else if (status == DocumentStatus::NotYetInForce) {
        p.drawLine(QPointF(size / 2.0, size / 2.0), QPointF(size / 2.0, size * 0.25));
        p.drawLine(QPointF(size / 2.0, size / 2.0), QPointF(size * 0.7, size * 0.6));
    } else {
        // The two strokes of the tick share the point (0.44, 0.68), where their round caps close
        // the corner.
        p.drawLine(QPointF(size * 0.28, size * 0.52), QPointF(size * 0.44, size * 0.68));
        p.drawLine(QPointF(size * 0.44, size * 0.68), QPointF(size * 0.74, size * 0.34));
    }
    return pixmap;
}

} // namespace ViewerIcons
