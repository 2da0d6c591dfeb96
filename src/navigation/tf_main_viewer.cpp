// The main window's document viewers: full windows with their buttons, and the preview panes of
// list windows in the three-window mode.

#include "maintexts.h"
#include "sectiontree.h"
#include "tf_main.h"

#include <app/tempfolder.h>
#include <lists/tf_gridform.h>
#include <platform/shell.h>
#include <settings/settings.h>
#include <viewer/documentstore.h>
#include <viewer/filebody.h>
#include <viewer/tf_htmlviewer.h>
#include <viewer/tf_imageview.h>
#include <viewer/viewertexts.h>

#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSplitter>
#include <QStyle>
#include <QUrl>

// Gives null when there is no area, no active subwindow, or a subwindow whose widget is not a
// viewer. A list window fails the cast because its own widget is a TF_GridForm, so the preview
// inside it is not reported as the active viewer.
TF_HTMLViewer *TF_Main::activeViewer() const
{
    QMdiSubWindow *window = m_area ? m_area->activeSubWindow() : nullptr;
    auto *viewer = window ? qobject_cast<TF_HTMLViewer *>(window->widget()) : nullptr;
    return viewer && !viewer->isPreview() ? viewer : nullptr;
}

// Run once per viewer and before it loads anything, so that busy changes and notices raised during
// loading already have a receiver; a second call would make each handler run twice. Full windows
// and previews share these connections. The ones that differ are made in addViewerWindow and
// previewInList.
void TF_Main::connectViewer(TF_HTMLViewer *viewer)
{
    viewer->setLocalDrive(m_local);
    connect(viewer, &TF_HTMLViewer::busyChanged, this, [this](bool busy) { BusyIndicator(busy); });
    connect(viewer, &TF_HTMLViewer::notice, this, [this](const QString &message) { notice(message); });
    connect(viewer, &TF_HTMLViewer::fileBodyRequested, this, [this](qint32 id, const QString &caption) { OpenFileBody(id, caption); });
    connect(viewer, &TF_HTMLViewer::cardRequested, this, [this](qint32 id) { OpenCardWindow(id); });
    connect(viewer, &TF_HTMLViewer::sectionRequested, this, [this](int kind, int section) {
        familyClick(kind);
        // The family is switched first; a kind for which there is no tree stops there, without
        // navigating to a section.
        if (TSectionTree *tree = TreeOfKind(kind)) {
            tree->NavigateToSection(section, true);
        }
    });
    connect(viewer, &TF_HTMLViewer::mainCloseRequested, this, &QWidget::close);
    connect(viewer, &TF_HTMLViewer::mainSearchRequested, this, [this] {
        if (m_search) {
            m_search->trigger();
        }
    });
    connect(viewer, &TF_HTMLViewer::openDocumentRequested, this, [this](const TDocumentRequest &next) { OpenDocumentWindow(next); });
}

// The document is loaded before any subwindow exists, so a failed load leaves no empty window
// behind: the unique_ptr deletes the viewer on the early return and the caller gets null.
TF_HTMLViewer *TF_Main::OpenDocumentWindow(const TDocumentRequest &request)
{
    BusyIndicator(true);
    auto viewer = std::make_unique<TF_HTMLViewer>(m_settings, m_dm, m_language);
    viewer->setHasWindowButton(true);
    connectViewer(viewer.get());
    if (!viewer->LoadDocument(request)) {
        BusyIndicator(false);
        // Only this outcome is reported here; for other failures the caller just receives null.
        if (viewer->lastOutcome() == TLoadedDocument::Outcome::NotAvailable) {
            notice(text("strTextNotAvailable") + QStringLiteral("\n\n") + request.caption);
        }
        return nullptr;
    }
    // Ownership moves to the subwindow made in addViewerWindow, so the smart pointer must let go
    // first or the viewer would be deleted twice.
    TF_HTMLViewer *shown = viewer.release();
    addViewerWindow(shown, 3);
    BusyIndicator(false);
    return shown;
}

QMdiSubWindow *TF_Main::addViewerWindow(TF_HTMLViewer *shown, int picture)
{
    QMdiSubWindow *window = m_area->addSubWindow(shown);
    // Closing destroys the subwindow together with the viewer inside it, so pointers to either one
    // are valid only until then.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    window->setWindowTitle(shown->caption());
    AddWindowButton(window, shown->caption(), picture);
    // The raw window pointer is usable here because the viewer that sends the signal lives inside
    // that window and is destroyed with it.
    connect(shown, &TF_HTMLViewer::captionChanged, this, [this, window](const QString &caption) {
        window->setWindowTitle(caption);
        RenameWindowButton(window, caption);
    });
    connect(shown, &TF_HTMLViewer::closeRequested, window, &QWidget::close);
    window->showMaximized();
    ActivateWindow(window);
    return window;
}

// Follows the same steps as OpenDocumentWindow, but a card that can't be shown produces no notice
// here, only a null result.
TF_HTMLViewer *TF_Main::OpenCardWindow(qint32 id)
{
    BusyIndicator(true);
    auto viewer = std::make_unique<TF_HTMLViewer>(m_settings, m_dm, m_language);
    viewer->setHasWindowButton(true);
    connectViewer(viewer.get());
    if (!viewer->ShowDocumentCard(id)) {
        BusyIndicator(false);
        return nullptr;
    }
    TF_HTMLViewer *shown = viewer.release();
    addViewerWindow(shown, 2);
    BusyIndicator(false);
    return shown;
}

// The opener decides what to do with the body and calls back for whatever needs the user or the
// platform. The callbacks have to be set before the final call that uses them.
void TF_Main::OpenFileBody(qint32 id, const QString &caption)
{
    BusyIndicator(true);
    TDocumentStore store(m_dm);
    TFileBodyOpener opener(store, m_settings);
    opener.language = m_language;
    opener.notice = [this](const QString &message) { notice(message); };
    opener.hasProgram = [](const QString &file) { return Platform::hasAssociatedProgram(file); };
    opener.openFile = [](const QString &file) { return Platform::openInShell(QUrl::fromLocalFile(file).toString(), TempFolder::path()); };
    opener.showPicture = [this](const QString &file, const QString &pictureCaption) {
        auto *view = new TF_ImageView(file, pictureCaption, m_language, this);
        view->show();
    };
    opener.askSave = [this](const QString &extension) {
        // The busy state is lifted while the question waits for an answer and restored afterwards,
        // because the opener still has work to do. The last call of OpenFileBody ends it.
        BusyIndicator(false);
        const bool save = QMessageBox::warning(this, windowTitle(), ViewerText::text("strNotApplication", m_language).arg(extension),
                                               QMessageBox::Ok | QMessageBox::Cancel)
            == QMessageBox::Ok;
        BusyIndicator(true);
        return save;
    };
    opener.chooseSaveFile = [this](const QString &suggested) {
        BusyIndicator(false);
        QString chosen = QFileDialog::getSaveFileName(this, QString(), suggested);
        BusyIndicator(true);
        // The extension is appended whatever was typed.
        return chosen;
    };
    opener.OpenFileBody(id, true, caption);
    BusyIndicator(false);
}

// The viewer is made on the first request and kept by the list, so moving through the list reloads
// one pane instead of building a new one each time.
void TF_Main::previewInList(TF_GridForm *form, const TDocumentRequest &request)
{
    auto *viewer = qobject_cast<TF_HTMLViewer *>(form->preview());
    if (!viewer) {
        viewer = new TF_HTMLViewer(m_settings, m_dm, m_language);
        viewer->setPreviewMode(true);
        connectViewer(viewer);
        connect(viewer, &TF_HTMLViewer::maximizeRequested, this, [this](const TDocumentRequest &shown) { OpenDocumentWindow(shown); });
        // Closing one pane leaves the three-window mode as a whole, not just this list's preview.
        connect(viewer, &TF_HTMLViewer::previewCloseRequested, this, &TF_Main::toggleViewMode);
        form->setPreview(viewer, m_treePanel ? m_treePanel->height() : 0);
    }
    // The outcome is read only after a failed load. Unlike in OpenDocumentWindow, the viewer stays
    // in place for the next request.
    if (!viewer->LoadDocument(request) && viewer->lastOutcome() == TLoadedDocument::Outcome::NotAvailable) {
        notice(text("strTextNotAvailable") + QStringLiteral("\n\n") + request.caption);
    }
}

// Brings open lists in line with the current ViewMode. With the mode off, each list loses its
// pane; with it on, a list gets one only if it has a focused document and shows no preview yet.
// Other windows are skipped.
void TF_Main::adaptPreviews()
{
    for (QMdiSubWindow *window : m_area->subWindowList()) {
        auto *form = qobject_cast<TF_GridForm *>(window->widget());
        if (!form) {
            continue;
        }
        if (!m_settings.ViewMode) {
            form->setPreview(nullptr);
        } else if (const std::optional<TDocumentRequest> focused = form->focusedRequest(); focused && !form->PreviewShown()) {
            openFromList(form, *focused);
        }
    }
}
