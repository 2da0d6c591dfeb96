#pragma once

#include <QObject>

class QAbstractItemView;

// A hovered item of a view whose text the view cuts off shows its whole text as a tooltip (the
// item's own tooltip when it has one); an item shown whole shows none, so the hints appear only
// where they tell something.
class TElidedToolTips : public QObject
{
public:
    // Watches the view's viewport; the watcher goes with the view.
    static void install(QAbstractItemView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TElidedToolTips(QAbstractItemView *view);

    QAbstractItemView *m_view;
};
