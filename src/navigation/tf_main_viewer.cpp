// The main window's document viewers: full windows with their buttons, and the preview panes of
// list windows in the three-window mode.

#include "maintexts.h"
#include "tf_main.h"

#include <lists/tf_gridform.h>
#include <settings/settings.h>
#include <viewer/tf_htmlviewer.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QStyle>

void TF_Main::connectViewer(TF_HTMLViewer *viewer)
{
    viewer->setLocalDrive(m_local);
    connect(viewer, &TF_HTMLViewer::busyChanged, this, [this](bool busy) { BusyIndicator(busy); });
    connect(viewer, &TF_HTMLViewer::notice, this, [this](const QString &message) { notice(message); });
    connect(viewer, &TF_HTMLViewer::fileBodyRequested, this, [this](qint32, const QString &caption) {
        notice(text("strViewerLater") + QStringLiteral("\n\n") + caption);
    });
    connect(viewer, &TF_HTMLViewer::mainCloseRequested, this, &QWidget::close);
    connect(viewer, &TF_HTMLViewer::mainSearchRequested, this, [this] {
        if (m_search) {
            m_search->trigger();
        }
    });
    connect(viewer, &TF_HTMLViewer::openDocumentRequested, this, [this](const THtmlDoc &next) { OpenDocumentWindow(next); });
}

TF_HTMLViewer *TF_Main::OpenDocumentWindow(const THtmlDoc &document)
{
    BusyIndicator(true);
    auto viewer = std::make_unique<TF_HTMLViewer>(m_settings, m_dm, m_language);
    viewer->setHasWindowButton(true);
    connectViewer(viewer.get());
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
    window->showMaximized();
    ActivateWindow(window);
    BusyIndicator(false);
    return shown;
}

void TF_Main::previewInList(TF_GridForm *form, const THtmlDoc &document)
{
    auto *viewer = qobject_cast<TF_HTMLViewer *>(form->preview());
    if (!viewer) {
        viewer = new TF_HTMLViewer(m_settings, m_dm, m_language);
        viewer->setPreviewMode(true);
        connectViewer(viewer);
        connect(viewer, &TF_HTMLViewer::maximizeRequested, this, [this](const THtmlDoc &shown) { OpenDocumentWindow(shown); });
        connect(viewer, &TF_HTMLViewer::previewCloseRequested, this, &TF_Main::toggleViewMode);
        form->setPreview(viewer, m_treePanel ? m_treePanel->height() : 0);
    }
    if (!viewer->LoadDocument(document.Number, document.Caption, true, false, document.DocId, document.Words)
        && viewer->LastOutcome == TLoadedDocument::Outcome::NotAvailable) {
        notice(text("strTextNotAvailable") + QStringLiteral("\n\n") + document.Caption);
    }
}

void TF_Main::adaptPreviews()
{
    for (QMdiSubWindow *window : m_area->subWindowList()) {
        auto *form = qobject_cast<TF_GridForm *>(window->widget());
        if (!form) {
            continue;
        }
        if (!m_settings.ViewMode) {
            form->setPreview(nullptr);
        } else if (const std::optional<THtmlDoc> focused = form->focusedRequest(); focused && !form->PreviewShown()) {
            openFromList(form, *focused);
        }
    }
}
