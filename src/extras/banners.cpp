/*
 * Keeps the banners and the background tile, arranges them in a grid of cells and answers which
 * banner lies under a point. LoadBanners() fills the list from the database, LayOut() assigns
 * positions for a given area size, and BannerAt() relies on the positions of the latest layout.
 * The remaining functions check a banner's address and draw the default tile.
 */
#include "banners.h"

#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>

#include <QLinearGradient>
#include <QPainter>
#include <QUrl>

TBanerList::TBanerList(const QImage &background)
    : m_background(background)
{
}

// Every stored picture is brought to the cell's size, whatever its proportions: 400 × 300 is
// squeezed to 200 × 100. The new banner cannot be hit until the next LayOut(). Adding may move the
// vector's storage, so pointers got earlier from Item() or BannerAt() must not be kept across it.
void TBanerList::Add(const QImage &bitmap, const QString &url)
{
    TBaner banner;
    banner.Bitmap = bitmap.size() == QSize(CellWidth, CellHeight)
        ? bitmap.copy()
        : bitmap.scaled(CellWidth, CellHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    banner.Url = url;
    m_items.push_back(std::move(banner));
}

const TBaner *TBanerList::Item(int index) const
{
    return index >= 0 && index < Count() ? &m_items[size_t(index)] : nullptr;
}

void TBanerList::SetBackground(const QImage &picture)
{
    m_background = picture.copy();
}

QList<TBannerCell> TBanerList::LayOut(const QSize &area)
{
    // Clears old positions even for an empty area, so a banner that no longer fits cannot be
    // clicked where it used to be.
    for (TBaner &banner : m_items) {
        banner.Placed = false;
    }
    QList<TBannerCell> cells;
    const int width = area.width();
    const int height = area.height();
    if (width <= 0 || height <= 0) {
        return cells;
    }
    const int columns = width / CellWidth;
    const int rest = width - columns * CellWidth;
    // The extra row covers the remainder at the bottom: a height of 350 gives 4 rows, the last one
    // cut off by the area's edge.
    const int rows = height / CellHeight + 1;
    int next = 0;
    // For an area of 450 × 350 there are 2 full columns and a rest of 50. The columns start at x =
    // 250 and then x = 50, and the pass with d = 0 fills the strip from 0 to 50.
    for (int d = columns; d >= 0; --d) {
        const int x = rest + (d - 1) * CellWidth;
        for (int e = 0; e < rows; ++e) {
            const int y = e * CellHeight;
            TBannerCell cell;
            // With a height of 350 the cell's bottom must be below 250, so rows 0 and 1 take
            // banners (100 and 200) and row 2 (300) shows the tile.
            if (d > 0 && next < Count() && (e + 1) * CellHeight < height - CellHeight) {
                TBaner &banner = m_items[size_t(next)];
                banner.Left = x;
                banner.Top = y;
                banner.Placed = true;
                cell.Rect = QRect(x, y, CellWidth, CellHeight);
                cell.Banner = next++;
            } else if (d > 0) {
                cell.Rect = QRect(x, y, CellWidth, CellHeight);
            } else if (rest > 0) {
                cell.Rect = QRect(0, y, rest, CellHeight);
                // Shows the right end of the tile, so the pattern runs on into the first full
                // column: a rest of 50 starts at 150.
                cell.TileLeft = CellWidth - rest;
            } else {
                continue;
            }
            cells.append(cell);
        }
    }
    return cells;
}

const TBaner *TBanerList::BannerAt(const QPoint &point) const
{
    for (const TBaner &banner : m_items) {
        // Neighbouring cells share an edge, where the earlier banner wins: with tops at 0 and 100
        // in one column, y = 100 belongs to the upper one.
        if (banner.Placed && point.x() >= banner.Left && point.x() <= banner.Left + CellWidth && point.y() >= banner.Top
            && point.y() <= banner.Top + CellHeight) {
            return &banner;
        }
    }
    return nullptr;
}

namespace Banners {

int LoadBanners(TDM &dm, TBanerList &list)
{
    int skipped = 0;
    try {
        // The columns are read below by their position in this list, so changing its order means
        // changing the indexes too.
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select ID, URL, IMG from BANERS where SORT_INDEX > -1 order by SORT_INDEX"));
        q.execute();
        while (q.next()) {
            const QImage picture = QImage::fromData(q.bytes(2), "BMP");
            if (picture.isNull()) {
                // One damaged picture costs its banner, not the others nor the start.
                ErrorLog::LogErrorAtPlace(QStringLiteral("The picture of banner %1 is not a readable bitmap").arg(q.integer(0)),
                                          QStringLiteral("LoadBanners"));
                ++skipped;
                continue;
            }
            list.Add(picture, q.text(1));
        }
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("LoadBanners"));
        // Drops the rows added before the error as well, along with anything the list held before
        // the call.
        list.clear();
    }
    return skipped;
}

bool AddressAllowed(const QString &url)
{
    // QUrl lowers the scheme's case, so the comparisons below also accept it in capitals. A bare
    // host name has no scheme and is refused.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !address.host().isEmpty();
}

QImage backgroundTile()
{
    QImage tile(TBanerList::CellWidth, TBanerList::CellHeight, QImage::Format_RGB32);
    QPainter painter(&tile);
    QLinearGradient shade(0, 0, 0, tile.height());
    shade.setColorAt(0, QColor(0xEE, 0xF1, 0xF5));
    shade.setColorAt(1, QColor(0xE3, 0xE7, 0xEE));
    painter.fillRect(tile.rect(), shade);
    // A faint seam keeps the grid of cells readable behind the windows.
    painter.setPen(QColor(0xD8, 0xDD, 0xE5));
    // Only the bottom and right edges are drawn, so adjoining tiles show a single line between
    // them and not a double one.
    painter.drawLine(0, tile.height() - 1, tile.width() - 1, tile.height() - 1);
    painter.drawLine(tile.width() - 1, 0, tile.width() - 1, tile.height() - 1);
    return tile;
}

} // namespace Banners
