/*
 * Keeps a button and a menu entry in step with each window of the document area. add() enters a
 * window in m_buttons and m_order, and its destroyed signal takes it out of both; the two must
 * hold the same windows, because refresh() walks m_order and uses each button without a test.
 * Changes of caption, activation and number end in refresh(), which works out all widths, texts
 * and menu entries anew.
 */
#include "windowbar.h"

#include <app/mnemonics.h>

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

TWindowBar::TWindowBar(QMdiArea *area, QToolBar *bar, QMenu *windowsMenu, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_bar(bar)
    , m_menu(windowsMenu)
{
    // The ten entries are made once, hidden, and reused. Each finds its window in its data at the
    // moment it is chosen, so refresh() can give it another window without reconnecting.
    for (int i = 0; i < 10; ++i) {
        QAction *item = m_menu->addAction(QString());
        item->setCheckable(true);
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, item] {
            if (auto *window = item->data().value<QMdiSubWindow *>()) {
                activate(window);
            }
        });
        m_menuItems << item;
    }
    m_menu->menuAction()->setVisible(false);
    connect(m_area, &QMdiArea::subWindowActivated, this, &TWindowBar::windowActivated);
}

void TWindowBar::windowActivated(QMdiSubWindow *window)
{
    // The area also reports null when no window is active; the lookup then finds no button and
    // only the refresh is done.
    if (QToolButton *button = m_buttons.value(window)) {
        button->setChecked(true);
    }
    refresh();
}

QToolButton *TWindowBar::add(QMdiSubWindow *window, const QString &caption, int picture, const QString &buttonText)
{
    auto *button = new QToolButton(m_bar);
    button->setCheckable(true);
    // The buttons share the bar as parent, so checking one releases the one pressed before.
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(m_bar->style()->standardIcon(picture == 1 ? QStyle::SP_FileDialogListView : QStyle::SP_FileIcon));
    button->setToolTip(caption);
    // The full texts are kept as properties because refresh() shortens the visible one and must
    // start from the whole again when the bar grows.
    button->setProperty("caption", caption);
    button->setProperty("buttonText", buttonText);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    m_bar->addWidget(button);
    m_buttons.insert(window, button);
    m_order.append(window);
    window->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, window] { activate(window); });
    connect(button, &QWidget::customContextMenuRequested, this, [this, window, button](const QPoint &at) {
        activate(window);
        QMenu menu(button);
        menu.addAction(tr("Закрыть"), window, &QWidget::close);
        Mnemonics::assign(&menu);
        menu.exec(button->mapToGlobal(at));
    });
    // The window is being destroyed here, so its pointer serves only as a key. It has to leave
    // both containers before refresh() runs.
    connect(window, &QObject::destroyed, this, [this, window] {
        if (QToolButton *gone = m_buttons.take(window)) {
            gone->deleteLater();
        }
        m_order.removeOne(window);
        if (m_closing) {
            return;
        }
        refresh();
        if (!m_order.isEmpty() && !m_area->activeSubWindow()) {
            activate(m_order.first());
        }
    });
    button->setChecked(true);
    refresh();
    return button;
}

bool TWindowBar::eventFilter(QObject *watched, QEvent *event)
{
    // The neighbour is made active before the closing window leaves the area, which would
    // otherwise hand the focus to the window activated before it, wherever that stands on the bar.
    auto *window = qobject_cast<QMdiSubWindow *>(watched);
    // Closing a window that is not active changes nothing for the active one. The event is passed
    // on, so the close itself goes ahead.
    if (event->type() == QEvent::Close && window && !m_closing && window == m_area->activeSubWindow()) {
        if (QMdiSubWindow *next = neighbourOf(window)) {
            activate(next);
        }
    }
    return QObject::eventFilter(watched, event);
}

QMdiSubWindow *TWindowBar::neighbourOf(QMdiSubWindow *window) const
{
    const QList<QMdiSubWindow *> open = m_area->subWindowList();
    const qsizetype at = m_order.indexOf(window);
    if (at < 0) {
        return nullptr;
    }
    // The window to the right is preferred, then the nearest to the left: of A, B, C, closing B
    // gives C and closing C gives B. A lone window gives null.
    for (qsizetype i = at + 1; i < m_order.size(); ++i) {
        if (open.contains(m_order[i])) {
            return m_order[i];
        }
    }
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (open.contains(m_order[i])) {
            return m_order[i];
        }
    }
    return nullptr;
}

void TWindowBar::rename(QMdiSubWindow *window, const QString &caption, const QString &buttonText)
{
    if (QToolButton *button = m_buttons.value(window)) {
        button->setToolTip(caption);
        button->setProperty("caption", caption);
        button->setProperty("buttonText", buttonText);
    }
    refresh();
}

// The window must not be null, as raise() is called on it.
void TWindowBar::activate(QMdiSubWindow *window)
{
    if (QToolButton *button = m_buttons.value(window)) {
        button->setChecked(true);
    }
    m_area->setActiveSubWindow(window);
    window->raise();
    refresh();
}

void TWindowBar::refresh()
{
    // Buttons share the bar; each is at most 250 pixels and shows as much of its caption as fits.
    const int count = int(m_buttons.size());
    // For a bar 1015 wide, 5 windows get 200 each, 2 would get 500 and are held to 250, and 20
    // would get 50 and are raised to 60, more than the bar can show at once.
    const int width = count == 0 ? 250 : qBound(60, (m_bar->width() - 15) / count, 250);
    const QFontMetrics metrics = m_bar->fontMetrics();
    const int charWidth = qMax(1, metrics.horizontalAdvance(QLatin1Char('m')));
    int i = 0;
    for (QMdiSubWindow *window : std::as_const(m_order)) {
        QToolButton *button = m_buttons.value(window);
        button->setFixedWidth(width);
        const QString caption = button->property("caption").toString();
        // An estimate from the wide letter m: width 200 and 10 per letter give n = 17, so a text
        // over 15 characters is cut to 15 and " ..." is added.
        const int n = qMax(2, (width - 24) / charWidth);
        const QString ownText = button->property("buttonText").toString();
        const QString text = ownText.isEmpty() ? caption : ownText;
        button->setText(text.size() > n - 2 ? text.left(n - 2) + QStringLiteral(" ...") : text);
        // Windows after the tenth have a button but no menu entry.
        if (i < m_menuItems.size()) {
            QAction *item = m_menuItems[i];
            // Numbered as the keyboard reaches them: "&1" to "1&0".
            const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("1&0 ");
            item->setText(number + Mnemonics::escaped(metrics.elidedText(caption, Qt::ElideRight, 650)));
            item->setData(QVariant::fromValue(window));
            item->setChecked(button->isChecked());
            item->setVisible(true);
        }
        ++i;
    }
    // Continues from the last window: with three windows, entries four to ten are hidden.
    for (; i < m_menuItems.size(); ++i) {
        m_menuItems[i]->setVisible(false);
    }
    m_menu->menuAction()->setVisible(count > 0);
}
