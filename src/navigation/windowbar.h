#pragma once

#include <QMap>
#include <QObject>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;

// The bar of document windows at the bottom of the main window, and the "Окна" menu that lists
// the same windows: one button per window of the document area, the active one pressed.
class TWindowBar : public QObject
{
    Q_OBJECT

public:
    // The bar and the menu belong to the main window; the menu lists at most ten windows.
    TWindowBar(QMdiArea *area, QToolBar *bar, QMenu *windowsMenu, QObject *parent = nullptr);

    // Adds the window's button (picture 1 for lists, others for documents and pages) and makes it
    // the active window's. The button goes with its window. Its hint is the whole caption; its
    // text, shortened to fit, is `buttonText` when given (a document's own name before its type),
    // else the caption.
    QToolButton *add(QMdiSubWindow *window, const QString &caption, int picture, const QString &buttonText = QString());
    void rename(QMdiSubWindow *window, const QString &caption, const QString &buttonText = QString());
    void activate(QMdiSubWindow *window);
    // Fits the buttons to the bar and the menu to the windows.
    void refresh();
    int count() const { return int(m_buttons.size()); }
    // The main window is closing: windows that go now need nothing activated.
    void setClosing(bool closing) { m_closing = closing; }

private:
    void windowActivated(QMdiSubWindow *window);

    QMdiArea *m_area;
    QToolBar *m_bar;
    QMenu *m_menu;
    QList<QAction *> m_menuItems;
    QMap<QMdiSubWindow *, QToolButton *> m_buttons;
    bool m_closing = false;
};
