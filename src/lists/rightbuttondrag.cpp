/*
 * Lets an item view start drags with the right button while keeping its context menu. A filter on
 * the viewport notes a right press on an item and holds back the mouse's menu event. It then
 * either starts a drag once the pointer has moved far enough or replays the held menu at release.
 * The drag's data carries an extra format by which rightButton() recognises it.
 */
#include "rightbuttondrag.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

const QString TRightButtonDrag::MimeType = QStringLiteral("application/x-tovira-right-button");

TRightButtonDrag::TRightButtonDrag(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
{
    m_viewport->installEventFilter(this);
}

bool TRightButtonDrag::rightButton(const QMimeData *mime)
{
    return mime && mime->hasFormat(MimeType);
}

QMimeData *TRightButtonDrag::mimeData(QAbstractItemView *view)
{
    QModelIndexList indexes;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        if (index.flags() & Qt::ItemIsDragEnabled) {
            indexes << index;
        }
    }
    if (indexes.isEmpty()) {
        return nullptr;
    }
    QMimeData *mime = view->model()->mimeData(indexes);
    if (mime) {
        mime->setData(MimeType, QByteArrayLiteral("1"));
    }
    return mime;
}

bool TRightButtonDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_viewport) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The view selects the row under the button as for any press; only the drag is ours.
        m_pressed = mouse->button() == Qt::RightButton && m_view->dragEnabled() && m_view->indexAt(mouse->position().toPoint()).isValid();
        m_menuWaits = false;
        m_pressedAt = mouse->position().toPoint();
        return false;
    }
    case QEvent::ContextMenu:
        // On some platforms the menu event comes with the press, before it is known whether a drag
        // follows, so it waits for the release. Menus asked for by keyboard pass through.
        if (m_pressed && !m_replaying && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse) {
            m_menuWaits = true;
            return true;
        }
        return false;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_pressed || !(mouse->buttons() & Qt::RightButton)) {
            return false;
        }
        // The distance adds both axes: with a start distance of 10, moving 6 across and 4 down
        // starts the drag.
        if ((mouse->position().toPoint() - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            // Both flags are cleared first because startDrag() returns only when the drag is over,
            // and the held menu must not open after it.
            m_pressed = false;
            m_menuWaits = false;
            startDrag();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_pressed && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            m_pressed = false;
            if (m_menuWaits) {
                m_menuWaits = false;
                // The menu is replayed at the press point, so it concerns the item that was
                // pressed even if the pointer drifted slightly.
                QContextMenuEvent menu(QContextMenuEvent::Mouse, m_pressedAt, m_viewport->mapToGlobal(m_pressedAt));
                m_replaying = true;
                QApplication::sendEvent(m_viewport, &menu);
                m_replaying = false;
            }
        }
        return false;
    default:
        return false;
    }
}

void TRightButtonDrag::startDrag()
{
    QMimeData *mime = mimeData(m_view);
    if (!mime) {
        return;
    }
    // The drag object is the platform's to delete once it is over.
    auto *drag = new QDrag(m_view);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}
