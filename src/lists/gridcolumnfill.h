#pragma once

#include <QList>
#include <QObject>

class QTableView;

// The columns of a grid fill its width: the title columns take the room the others leave, so a
// title is cut short only when the window is too narrow for it. Every shown column is at least as
// wide as its caption needs, the sorted one with room for the sort mark too, in whichever language
// the captions are.
class TGridColumnFill : public QObject
{
    Q_OBJECT

public:
    explicit TGridColumnFill(QTableView *view);

    // The columns that stretch (the titles); the others keep their widths.
    void setStretching(const QList<int> &columns);
    // Fills the width now (otherwise it happens after the next change).
    void fill();
    // The width a column's caption needs.
    int captionWidth(int column) const;

    // A title column is never narrower than this, the window scrolling sideways instead.
    static constexpr int LeastTitleWidth = 160;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();

    QTableView *m_view;
    // Kept apart: the viewport's last events come while the view is half destroyed, when nothing
    // may be asked of it.
    QObject *m_viewport;
    QList<int> m_stretching;
    bool m_scheduled = false;
    bool m_filling = false;
};
