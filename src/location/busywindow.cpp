/*
 * Shows a small label and the wait cursor while a blocking step runs. The constructor registers
 * the object in s_current, through which the static methods reach it; hiding comes early from
 * hideShown() or at the latest from the destructor.
 */
#include "busywindow.h"

#include <QApplication>
#include <QLabel>

namespace {

TBusyWindow *s_current = nullptr;

} // namespace

TBusyWindow::TBusyWindow(QWidget *over)
    : m_window(
        std::make_unique<QLabel>(tr("Подождите пожалуйста ..."), over, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint))
{
    m_window->setObjectName(QStringLiteral("TF_Progress"));
    m_window->setAlignment(Qt::AlignCenter);
    m_window->setMargin(16);
    m_window->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; border: 1px solid #888; }"));
    // The label needs its final size before the centring below.
    m_window->adjustSize();
    if (over) {
        m_window->move(over->mapToGlobal(over->rect().center()) - m_window->rect().center());
    }
    m_window->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursor = true;
    s_current = this;
    // The step that follows blocks: the window is drawn before it starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TBusyWindow::~TBusyWindow()
{
    hide();
    // A window created later may have taken this place and must stay reachable.
    if (s_current == this) {
        s_current = nullptr;
    }
}

void TBusyWindow::hide()
{
    m_window->hide();
    // Override cursors form a stack, so one set allows one restore; the flag makes a second hide()
    // skip it.
    if (m_cursor) {
        QApplication::restoreOverrideCursor();
        m_cursor = false;
    }
}

void TBusyWindow::hideShown()
{
    if (s_current) {
        s_current->hide();
    }
}

QWidget *TBusyWindow::shown()
{
    return s_current && s_current->m_window->isVisible() ? s_current->m_window.get() : nullptr;
}
