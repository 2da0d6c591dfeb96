/*
 * Paints the background of an MDI area and turns clicks on its banners into opened addresses, all
 * from an event filter on the area's viewport. Each paint asks the banner list for a layout, which
 * also records where the banners lie; the hit tests for the cursor and the clicks read those
 * positions, so they match the last painted state. An address passes the check in openBannerAt()
 * before the opener gets it.
 */
#include "bannerarea.h"

#include <core/errorlog.h>
#include <platform/shell.h>

#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>

TBannerArea::TBannerArea(TBanerList &banners, QMdiArea *area)
    : QObject(area)
    , opener([](const QString &url) { return Platform::openInShell(url); })
    , m_banners(banners)
    , m_area(area)
    , m_viewport(area->viewport())
{
    // Without tracking, move events come only while a button is held, and the hand cursor would
    // not follow a plain hover.
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
}

void TBannerArea::paint(QWidget *viewport)
{
    QPainter painter(viewport);
    const QImage &tile = m_banners.Background();
    const QList<TBannerCell> cells = m_banners.LayOut(viewport->size());
    for (const TBannerCell &cell : cells) {
        if (cell.Banner >= 0) {
            painter.drawImage(cell.Rect.topLeft(), m_banners.Item(cell.Banner)->Bitmap);
        } else if (!tile.isNull()) {
            // Cell units are converted to the tile's own pixels: with TileLeft 150, a cell 50 wide
            // and a tile 400 wide, the source starts at 300 and is 100 wide.
            const QRect source(cell.TileLeft * tile.width() / TBanerList::CellWidth, 0,
                               cell.Rect.width() * tile.width() / TBanerList::CellWidth, tile.height());
            painter.drawImage(cell.Rect, tile, source);
        } else {
            painter.fillRect(cell.Rect, m_area->background());
        }
    }
}

bool TBannerArea::openBannerAt(const QPoint &point)
{
    const TBaner *banner = m_banners.BannerAt(point);
    if (!banner) {
        return false;
    }
    if (!Banners::AddressAllowed(banner->Url)) {
        ErrorLog::LogErrorAtPlace(QStringLiteral("A banner's address is not a web address and was not opened: ") + banner->Url,
                                  QStringLiteral("TBannerArea"));
        return false;
    }
    return opener(banner->Url);
}

bool TBannerArea::eventFilter(QObject *watched, QEvent *event)
{
    auto *viewport = qobject_cast<QWidget *>(watched);
    if (!viewport || viewport != m_viewport) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Paint:
        paint(viewport);
        // Stops the event here, so the area's own background painting does not run over the
        // banners.
        return true;
    case QEvent::MouseMove:
        if (m_banners.BannerAt(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            viewport->setCursor(Qt::PointingHandCursor);
        } else {
            viewport->unsetCursor();
        }
        return false;
    case QEvent::Leave:
        viewport->unsetCursor();
        return false;
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPoint point = press->position().toPoint();
        if (press->button() != Qt::LeftButton || !m_banners.BannerAt(point)) {
            return false;
        }
        // The result is ignored: a left click on a banner is consumed even when its address is
        // refused.
        openBannerAt(point);
        return true;
    }
    default:
        return false;
    }
}
