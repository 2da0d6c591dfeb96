/*
 * Decides for each tooltip event on a view's viewport whether the item under the mouse is cut off,
 * by comparing the width its delegate asks for with the part visible on screen.
 */
#include "elidedtooltips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

TElidedToolTips::TElidedToolTips(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
}

void TElidedToolTips::install(QAbstractItemView *view)
{
    // The viewport receives the mouse's tooltip events, in the coordinates indexAt expects.
    view->viewport()->installEventFilter(new TElidedToolTips(view));
}

bool TElidedToolTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || watched != m_view->viewport()) {
        return QObject::eventFilter(watched, event);
    }
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    const QString text = index.data(Qt::DisplayRole).toString();
    QString tip = index.data(Qt::ToolTipRole).toString();
    if (tip.isEmpty()) {
        tip = text;
    }
    // What the item needs against what the view gives it on screen; a column running past the
    // viewport's edge is cut there too.
    const QRect shown = m_view->visualRect(index).intersected(m_view->viewport()->rect());
    QStyleOptionViewItem option;
    option.initFrom(m_view);
    // An item's own font, such as a bold one, changes the width needed, so it must be measured
    // with that.
    option.font = index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : m_view->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.decorationSize = m_view->iconSize();
    option.features = QStyleOptionViewItem::HasDisplay;
    if (!index.data(Qt::DecorationRole).isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
    }
    // An item needing 240 pixels in a 300-pixel column with 180 visible counts as cut off.
    const bool cutOff =
        index.isValid() && !text.isEmpty() && m_view->itemDelegateForIndex(index)->sizeHint(option, index).width() > shown.width();
    if (cutOff) {
        QToolTip::showText(help->globalPos(), tip, m_view->viewport(), shown);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    // Handled even without a tip, or the view would show the item's own tooltip itself.
    return true;
}
