// The main window's document viewers: opening them, their buttons and what they ask of the window.

#include "maintexts.h"
#include "tf_main.h"

#include <settings/settings.h>
#include <viewer/tf_htmlviewer.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

TF_HTMLViewer *TF_Main::OpenDocumentWindow(const THtmlDoc &document)
{
    BusyIndicator(true);
    auto viewer = std::make_unique<TF_HTMLViewer>(m_settings, m_dm, m_language);
    viewer->setHasWindowButton(true);
    viewer->setLocalDrive(m_local);
    connect(viewer.get(), &TF_HTMLViewer::busyChanged, this, [this](bool busy) { BusyIndicator(busy); });
    connect(viewer.get(), &TF_HTMLViewer::notice, this, [this](const QString &message) { notice(message); });
    connect(viewer.get(), &TF_HTMLViewer::fileBodyRequested, this, [this](qint32, const QString &caption) {
        notice(text("strViewerLater") + QStringLiteral("\n\n") + caption);
    });
    if (!viewer->LoadDocument(document.Number, document.Caption, true, false, document.DocId, document.Words)) {
        BusyIndicator(false);
        if (viewer->LastOutcome == TLoadedDocument::Outcome::NotAvailable) {
            notice(text("strTextNotAvailable") + QStringLiteral("\n\n") + document.Caption);
        }
        return nullptr;
    }
    TF_HTMLViewer *shown = viewer.get();
    QMdiSubWindow *window = m_area->addSubWindow(viewer.release());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    window->setWindowTitle(shown->caption());
    AddWindowButton(window, shown->caption(), 3);
    connect(shown, &TF_HTMLViewer::captionChanged, this, [this, window](const QString &caption) {
        window->setWindowTitle(caption);
        RenameWindowButton(window, caption);
    });
    connect(shown, &TF_HTMLViewer::closeRequested, window, &QWidget::close);
    connect(shown, &TF_HTMLViewer::mainCloseRequested, this, &QWidget::close);
    connect(shown, &TF_HTMLViewer::mainSearchRequested, this, [this] {
        if (m_search) {
            m_search->trigger();
        }
    });
    connect(shown, &TF_HTMLViewer::openDocumentRequested, this, [this](const THtmlDoc &next) { OpenDocumentWindow(next); });
    window->showMaximized();
    ActivateWindow(window);
    BusyIndicator(false);
    return shown;
}
