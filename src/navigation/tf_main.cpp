#include "tf_main.h"

#include <app/dialogs.h>
#include <app/uitexts.h>
#include <settings/settings.h>

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

TF_Main::TF_Main(TSettings &settings, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TF_Main"));
    const int language = m_settings.Language;
    setWindowTitle(UiText::productCaption(language));
    m_area = new QMdiArea(this);
    m_area->setViewMode(QMdiArea::SubWindowView);
    m_area->setBackground(QColor(0xE9, 0xEC, 0xF1));
    setCentralWidget(m_area);

    QMenu *file = menuBar()->addMenu(UiText::text("strFile", language));
    QAction *quit = file->addAction(UiText::text("strQuit", language));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    QMenu *windows = menuBar()->addMenu(UiText::text("strWindows", language));
    windows->addAction(QStringLiteral("Каскадом"), m_area, &QMdiArea::cascadeSubWindows);
    windows->addAction(QStringLiteral("Мозаикой"), m_area, &QMdiArea::tileSubWindows);

    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
    resize(1024, 700);
}

void TF_Main::setBaseCaption(const QString &baseName)
{
    setWindowTitle(UiText::productCaption(m_settings.Language) + QStringLiteral(" [") + baseName + QStringLiteral("]"));
}

void TF_Main::setBaseStatus(const QString &text)
{
    m_status->setText(text);
}

void TF_Main::restoreFromOtherCopy()
{
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void TF_Main::showConnectionLost()
{
    QMessageBox::warning(this, windowTitle(), UiText::text("StrConnLost", m_settings.Language));
}

void TF_Main::closeWithoutAsking()
{
    if (!m_closing) {
        m_closing = true;
        Q_EMIT closing();
    }
    close();
}

void TF_Main::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        Q_EMIT firstShown();
    }
}

void TF_Main::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (m_settings.AskExit) {
        TF_Exit dialog(m_settings.Language, m_settings.AskExit, this);
        if (dialog.exec() != QDialog::Accepted) {
            event->ignore();
            return;
        }
        m_settings.AskExit = dialog.askExit();
        m_settings.SaveSettings();
    }
    m_closing = true;
    Q_EMIT closing();
    event->accept();
}
