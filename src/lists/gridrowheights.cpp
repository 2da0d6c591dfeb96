#include "gridrowheights.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace {

// Room above and below the text of a row, so that wrapped lines do not touch the grid's lines.
constexpr int s_padding = 4;

} // namespace

TGridRowHeights::TGridRowHeights(QTableView *view)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
{
    m_viewport->installEventFilter(this);
    // Scrolling is measured at once, so a row never shows at the height it had elsewhere.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fit(); });
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, &TGridRowHeights::schedule);
    if (QAbstractItemModel *model = m_view->model()) {
        connect(model, &QAbstractItemModel::modelReset, this, &TGridRowHeights::schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, &TGridRowHeights::schedule);
        connect(model, &QAbstractItemModel::rowsInserted, this, &TGridRowHeights::schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, &TGridRowHeights::schedule);
    }
    if (QItemSelectionModel *selection = m_view->selectionModel()) {
        connect(selection, &QItemSelectionModel::currentRowChanged, this, [this] {
            m_showCurrent = true;
            schedule();
        });
    }
}

void TGridRowHeights::setLines(int least, int most)
{
    m_least = qMax(1, least);
    m_most = qMax(m_least, most);
    schedule();
}

int TGridRowHeights::heightOfLines(int lines) const
{
    // Measured the way the view measures a cell of plain text, so that a row of `lines` wrapped
    // lines is exactly this tall.
    QStyleOptionViewItem option;
    option.initFrom(m_view);
    option.font = m_view->font();
    option.fontMetrics = QFontMetrics(option.font);
    // With an image beside the text, as the status column has on every row.
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration;
    const int icon = m_view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_view);
    option.decorationSize = m_view->iconSize().isValid() ? m_view->iconSize() : QSize(icon, icon);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.text = QStringList(qMax(1, lines), QStringLiteral("Жy")).join(QChar::LineSeparator);
    option.rect = QRect(0, 0, 10000, 10000);
    const QSize size = m_view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), m_view);
    return size.height() + s_padding + (m_view->showGrid() ? 1 : 0);
}

void TGridRowHeights::schedule()
{
    if (m_scheduled) {
        return;
    }
    m_scheduled = true;
    // Queued, not timed: it runs before the repaint the change asked for, which waits at a lower
    // priority.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scheduled = false;
            fit();
        },
        Qt::QueuedConnection);
}

void TGridRowHeights::fit()
{
    QAbstractItemModel *model = m_view->model();
    if (m_fitting || !model || !m_view->isVisible()) {
        return;
    }
    m_fitting = true;
    QHeaderView *rows = m_view->verticalHeader();
    const int least = heightOfLines(m_least);
    const int most = heightOfLines(m_most);
    // Public on the item view, protected on the table view.
    auto *items = static_cast<QAbstractItemView *>(m_view);
    const auto measured = [&](int row) { return std::clamp(items->sizeHintForRow(row) + s_padding, least, most); };
    for (int pass = 0; pass < 3; ++pass) {
        // First every row on the screen is measured, then they are all resized at once: the header
        // works out the positions of all its rows again after each change it is told of.
        const int count = model->rowCount();
        const int bottom = m_view->viewport()->height();
        int row = m_view->rowAt(0);
        QList<std::pair<int, int>> heights;
        int y = row >= 0 ? m_view->rowViewportPosition(row) : bottom;
        for (; row >= 0 && row < count && y < bottom; ++row) {
            if (m_view->isRowHidden(row)) {
                continue;
            }
            const int height = measured(row);
            heights.append({row, height});
            y += height;
        }
        // The current row that is to be brought into sight, and the rows above it that will share
        // the screen with it when it comes in at the bottom.
        const QModelIndex current = m_view->currentIndex();
        if (m_showCurrent && current.isValid()) {
            for (int above = current.row(), filled = 0; above >= 0 && filled < bottom; --above) {
                if (!m_view->isRowHidden(above)) {
                    const int height = measured(above);
                    heights.append({above, height});
                    filled += height;
                }
            }
        }
        rows->setUpdatesEnabled(false);
        for (const auto &[position, height] : std::as_const(heights)) {
            if (rows->sectionSize(position) != height) {
                rows->resizeSection(position, height);
            }
        }
        rows->setUpdatesEnabled(true);
        if (!m_showCurrent) {
            break;
        }
        // The current row was brought into sight at the heights its neighbours had before.
        const int before = m_view->verticalScrollBar()->value();
        if (current.isValid()) {
            m_view->doItemsLayout(); // the scroll range of the new heights
            m_view->scrollTo(current);
        }
        if (m_view->verticalScrollBar()->value() == before) {
            break;
        }
    }
    m_showCurrent = false;
    m_fitting = false;
}

bool TGridRowHeights::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        schedule();
    }
    return QObject::eventFilter(watched, event);
}
