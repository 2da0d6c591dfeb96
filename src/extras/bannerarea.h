#pragma once

#include "banners.h"

#include <QObject>

#include <functional>

class QMdiArea;

// The background of the main window's document area: the banners and the tile in their grid,
// painted where no document window covers them, with a hand cursor over a banner and its address
// opened by a left click.
class TBannerArea : public QObject
{
    Q_OBJECT

public:
    TBannerArea(TBanerList &banners, QMdiArea *area);

    // What opens a banner's address (the desktop's opener unless a test puts another). Only
    // addresses Banners::AddressAllowed passes reach it.
    std::function<bool(const QString &)> opener;

    // Clicks on the banner at the point, in the area's coordinates; false when none is there or
    // its address is refused.
    bool openBannerAt(const QPoint &point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paint(QWidget *viewport);

    TBanerList &m_banners;
    QMdiArea *m_area;
    // Kept apart: the viewport's last events come while the area is half destroyed, when nothing
    // may be asked of it.
    QWidget *m_viewport;
};
