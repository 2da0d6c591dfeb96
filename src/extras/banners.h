#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class TDM;

// A banner: a picture of the main database painted into the background of the document area, and
// the address a click on it opens.
struct TBaner
{
    QImage Bitmap; // already of the cell's size
    QString Url;
    // Where it was last painted, in the document area's coordinates; only a placed banner is hit.
    int Left = 0;
    int Top = 0;
    bool Placed = false;
};

// One cell of the document area's background: a banner, or (Banner −1) the background tile, of
// which the partial column at the left shows only the part from TileLeft on.
struct TBannerCell
{
    QRect Rect;
    int Banner = -1;
    int TileLeft = 0;
};

// The banners of the open base and the tile the cells without one show. The document area is a
// grid of 200 × 100 cells filled from its right edge; banners go down the full columns from the
// rightmost one, never into the partial column at the left, and only into cells whose bottom lies
// more than a cell's height above the area's bottom.
class TBanerList
{
public:
    static constexpr int CellWidth = 200;
    static constexpr int CellHeight = 100;

    explicit TBanerList(const QImage &background = QImage());

    void Add(const QImage &bitmap, const QString &url);
    int Count() const { return int(m_items.size()); }
    // The banner, or none outside 0 .. Count() − 1.
    const TBaner *Item(int index) const;
    void clear() { m_items.clear(); }
    void SetBackground(const QImage &picture);
    const QImage &Background() const { return m_background; }

    // The cells of an area of that size, in the order they are filled (columns from the right,
    // each from the top); the banners placed take the cells' positions.
    QList<TBannerCell> LayOut(const QSize &area);
    // The first banner in list order whose cell, edges included, holds the point.
    const TBaner *BannerAt(const QPoint &point) const;

private:
    std::vector<TBaner> m_items;
    QImage m_background;
};

namespace Banners {

// The shown banners of the base in their order. A row whose picture is no readable bitmap is left
// out and logged; a base whose banners cannot be read at all shows none. Answers how many were
// left out.
int LoadBanners(TDM &dm, TBanerList &list);

// Whether a banner's address may be opened: a web address (http or https) naming a host. A banner
// comes with the base and its updates; it must not make the desktop run a local file or program.
bool AddressAllowed(const QString &url);

// The tile of the cells without a banner.
QImage backgroundTile();

} // namespace Banners
