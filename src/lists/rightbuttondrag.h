#pragma once

#include <QObject>
#include <QPoint>

class QAbstractItemView;
class QMimeData;

// Item views start a drag with the left button only; this lets the right one start it too, so
// that the drop can ask whether to move or to copy. Where the context menu opens on the press (as
// on X11) it waits for the release and opens only when no drag began.
class TRightButtonDrag : public QObject
{
    Q_OBJECT

public:
    explicit TRightButtonDrag(QAbstractItemView *view);

    // What a drag carries to say that the right button began it.
    static const QString MimeType;
    static bool rightButton(const QMimeData *mime);
    // The view's data for its selection, marked as dragged with the right button.
    static QMimeData *mimeData(QAbstractItemView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDrag();

    QAbstractItemView *m_view;
    // Kept apart: the viewport's last events come while the view is half destroyed, when nothing
    // may be asked of it.
    QWidget *m_viewport;
    QPoint m_pressedAt;
    bool m_pressed = false;
    bool m_menuWaits = false;
    bool m_replaying = false;
};
