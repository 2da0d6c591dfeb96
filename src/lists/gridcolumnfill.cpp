/*
 * Spreads a table's columns over the width of its viewport. Header and model signals and viewport
 * events lead to schedule(), which folds a burst of them into one queued fill(). That pass first
 * raises the fixed columns to their caption widths, then divides the remaining width among the
 * stretching ones in proportion to their present widths. Its own resizes come back as
 * sectionResized, and m_filling keeps them from starting another round.
 */
#include "gridcolumnfill.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

TGridColumnFill::TGridColumnFill(QTableView *view)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
{
    m_viewport->installEventFilter(this);
    QHeaderView *header = m_view->horizontalHeader();
    // Hiding and showing a column come as resizes too.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int oldSize, int newSize) {
        // A title the user widened or narrowed keeps that width until the window's width changes;
        // a title shown or hidden shares the room anew.
        const bool shownOrHidden = oldSize == 0 || newSize == 0;
        // A stretching column dragged from 300 to 350 is left alone; hiding it reports 300 to 0
        // and schedules a fill. A fixed column schedules one either way.
        if (!m_filling && (shownOrHidden || !m_stretching.contains(column))) {
            schedule();
        }
    });
    connect(header, &QHeaderView::sortIndicatorChanged, this, &TGridColumnFill::schedule);
    connect(header, &QHeaderView::sectionCountChanged, this, &TGridColumnFill::schedule);
    if (QAbstractItemModel *model = m_view->model()) {
        connect(model, &QAbstractItemModel::headerDataChanged, this, &TGridColumnFill::schedule);
        connect(model, &QAbstractItemModel::modelReset, this, &TGridColumnFill::schedule);
    }
}

void TGridColumnFill::setStretching(const QList<int> &columns)
{
    m_stretching = columns;
    schedule();
}

int TGridColumnFill::captionWidth(int column) const
{
    const QHeaderView *header = m_view->horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Horizontal;
    option.section = column;
    option.fontMetrics = header->fontMetrics();
    option.text = m_view->model() ? m_view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() == column;
    // The direction is not looked at: SortDown asks for the mark's room in either order.
    option.sortIndicator = sorted ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
    // A little more than the style asks: its frame lines take their pixels from the label.
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width() + 4;
}

void TGridColumnFill::schedule()
{
    if (m_scheduled) {
        return;
    }
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before filling, so that a change arriving during fill() can still queue
            // another pass.
            m_scheduled = false;
            fill();
        },
        Qt::QueuedConnection);
}

void TGridColumnFill::fill()
{
    QHeaderView *header = m_view->horizontalHeader();
    if (m_filling || !m_view->model()) {
        return;
    }
    m_filling = true;
    int taken = 0;
    int stretchingWidth = 0;
    QList<int> stretching;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) {
            continue;
        }
        const int least = captionWidth(column);
        if (m_stretching.contains(column)) {
            stretching << column;
            stretchingWidth += header->sectionSize(column);
            continue;
        }
        if (header->sectionSize(column) < least) {
            header->resizeSection(column, least);
        }
        taken += header->sectionSize(column);
    }
    // Negative when the fixed columns alone are wider than the viewport; the minimum below then
    // decides the widths.
    const int room = m_view->viewport()->width() - taken;
    // The titles share the room as they shared their widths before.
    int left = room;
    for (int i = 0; i < stretching.size(); ++i) {
        const int column = stretching.at(i);
        // With 900 to share between widths 200 and 400, the first gets 900 * 200 / 600 = 300 and
        // the last takes the 600 left, so rounding loses no pixel. If the widths add up to 0, the
        // room is split evenly.
        const int share = i == stretching.size() - 1 ? left
            : stretchingWidth > 0                    ? int(qint64(room) * header->sectionSize(column) / stretchingWidth)
                                                     : room / int(stretching.size());
        const int width = qMax(share, qMax(LeastTitleWidth, captionWidth(column)));
        header->resizeSection(column, width);
        // What was really given is subtracted, not the share. With room 400 and widths 100 and
        // 300, the first is raised from 100 to 160 and the last gets 240, captions permitting.
        left -= width;
    }
    m_filling = false;
}

bool TGridColumnFill::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        schedule();
    }
    // The event is only observed; the viewport still handles it itself.
    return QObject::eventFilter(watched, event);
}
