/*
 * Makes the document viewers, puts them into the document area and connects what they ask for to
 * the rest of the program. A new viewer is connected first, then loaded, and gets a window and a
 * bar button from addWindow() only when loading succeeded. Lists come in through openFromList(),
 * which picks the preview pane or a window of its own. Bodies kept as files go to a
 * TFileBodyOpener, which reaches the user through the callbacks set in prepareOpener(). The
 * session methods turn the open windows into records and back through the same open() and
 * openCard().
 */
#include "viewerwindows.h"

#include "windowbar.h"

#include <core/errorlog.h>
#include <core/tempfolder.h>
#include <export/wordexport.h>
#include <lists/tf_gridform.h>
#include <platform/shell.h>
#include <settings/settings.h>
#include <viewer/documentstore.h>
#include <viewer/filebody.h>
#include <viewer/pagecomposer.h>
#include <viewer/tf_htmlviewer.h>
#include <viewer/tf_imageview.h>

#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStyle>
#include <QUrl>

#include <memory>

TViewerWindows::TViewerWindows(TDM &dm, TSettings &settings, QMdiArea *area, TWindowBar &bar, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_settings(settings)
    , m_area(area)
    , m_bar(bar)
    , m_dialogParent(dialogParent)
    , m_export(new TWordExport(dm, settings, this))
{
    // An export reports through the same signals as a viewer, and a document it finds to be a file
    // comes back here to be opened.
    connect(m_export, &TWordExport::notice, this, &TViewerWindows::notice);
    connect(m_export, &TWordExport::busyChanged, this, &TViewerWindows::busyChanged);
    connect(m_export, &TWordExport::fileBodyRequested, this, &TViewerWindows::openFileBody);
}

void TViewerWindows::setLocalDrive(bool local)
{
    // A viewer is given this value in connectViewer(), so it counts for viewers made after the
    // call.
    m_local = local;
}

void TViewerWindows::reloadDocument(qint32 id)
{
    // Only viewers that are themselves the content of a document window are found; a preview pane
    // sits inside its list form and is not touched. A term card is passed over even if its
    // document number happens to match.
    for (QMdiSubWindow *window : m_area->subWindowList()) {
        auto *viewer = qobject_cast<TF_HTMLViewer *>(window->widget());
        if (!viewer || viewer->currentId() != id || viewer->termId() >= 0) {
            continue;
        }
        if (viewer->showsCard()) {
            viewer->ShowDocumentCard(id);
        } else {
            TDocumentRequest request;
            request.id = id;
            request.origin = TDocumentRequest::Origin::Edition;
            viewer->LoadDocument(request);
        }
    }
}

void TViewerWindows::recomposePages()
{
    for (QMdiSubWindow *window : m_area->subWindowList()) {
        auto *viewer = qobject_cast<TF_HTMLViewer *>(window->widget());
        if (!viewer) {
            continue;
        }
        // The term is tested first because reloadDocument() passes over viewers that show one. A
        // viewer with neither a term nor a positive document number keeps its page.
        if (viewer->termId() >= 0) {
            viewer->ShowTermCard(viewer->termId());
        } else if (viewer->currentId() > 0) {
            reloadDocument(viewer->currentId());
        }
    }
}

TF_HTMLViewer *TViewerWindows::activeViewer() const
{
    // With no active window, or with a list in front, the result is null.
    QMdiSubWindow *window = m_area->activeSubWindow();
    auto *viewer = window ? qobject_cast<TF_HTMLViewer *>(window->widget()) : nullptr;
    return viewer && !viewer->isPreview() ? viewer : nullptr;
}

// Has to run before the viewer loads anything, so that a notice or a request raised during loading
// is already heard.
void TViewerWindows::connectViewer(TF_HTMLViewer *viewer)
{
    viewer->setLocalDrive(m_local);
    connect(viewer, &TF_HTMLViewer::busyChanged, this, &TViewerWindows::busyChanged);
    connect(viewer, &TF_HTMLViewer::notice, this, &TViewerWindows::notice);
    connect(viewer, &TF_HTMLViewer::fileBodyRequested, this, &TViewerWindows::openFileBody);
    connect(viewer, &TF_HTMLViewer::cardRequested, this, &TViewerWindows::openCard);
    connect(viewer, &TF_HTMLViewer::sectionRequested, this, &TViewerWindows::sectionRequested);
    connect(viewer, &TF_HTMLViewer::mainCloseRequested, this, &TViewerWindows::mainCloseRequested);
    connect(viewer, &TF_HTMLViewer::mainSearchRequested, this, &TViewerWindows::searchRequested);
    connect(viewer, &TF_HTMLViewer::openDocumentRequested, this, [this](const TDocumentRequest &next) { open(next); });
    // The captured viewer is also the sender, so the connection ends with it and the pointer is
    // valid whenever the lambda runs.
    connect(viewer, &TF_HTMLViewer::wordExportRequested, this,
            [this, viewer](const TWordExportRequest &request) { m_export->run(request, viewer); });
}

void TViewerWindows::exportFromList(qint32 id, const QString &caption)
{
    TWordExportRequest request;
    request.What = TWordExportRequest::Kind::Document;
    request.Id = id;
    request.NewestEdition = true;
    request.Caption = caption;
    m_export->run(request, m_dialogParent);
}

void TViewerWindows::openFromList(TF_GridForm *form, const TDocumentRequest &request)
{
    // ViewMode is the three-window mode; it is read at each choice, so a change takes effect with
    // the next document.
    if (m_settings.ViewMode) {
        preview(form, request);
    } else {
        open(request);
    }
}

TF_HTMLViewer *TViewerWindows::open(const TDocumentRequest &request)
{
    Q_EMIT busyChanged(true);
    // Held by the unique_ptr until the document has loaded: on failure the viewer is destroyed on
    // return and no empty window or bar button ever appears.
    auto viewer = std::make_unique<TF_HTMLViewer>(m_settings, m_dm);
    viewer->setHasWindowButton(true);
    connectViewer(viewer.get());
    if (!viewer->LoadDocument(request)) {
        // Each way out takes back the busy state set above, here before the notice so that the
        // message does not appear under a busy cursor or the like.
        Q_EMIT busyChanged(false);
        // Only this outcome is told to the user; after any other failure the caller just gets
        // null.
        if (viewer->lastOutcome() == TLoadedDocument::Outcome::NotAvailable) {
            Q_EMIT notice(tr("Текст документа недоступен.") + QStringLiteral("\n\n") + request.caption);
        }
        return nullptr;
    }
    // From here the document area owns the viewer, through the window that addWindow() wraps
    // around it.
    TF_HTMLViewer *shown = viewer.release();
    addWindow(shown, 3);
    Q_EMIT busyChanged(false);
    return shown;
}

TF_HTMLViewer *TViewerWindows::openCard(qint32 id)
{
    Q_EMIT busyChanged(true);
    auto viewer = std::make_unique<TF_HTMLViewer>(m_settings, m_dm);
    viewer->setHasWindowButton(true);
    connectViewer(viewer.get());
    // Unlike open(), a card that cannot be shown gives no notice; the null result is the only
    // sign.
    if (!viewer->ShowDocumentCard(id)) {
        Q_EMIT busyChanged(false);
        return nullptr;
    }
    TF_HTMLViewer *shown = viewer.release();
    addWindow(shown, 2);
    Q_EMIT busyChanged(false);
    return shown;
}

TF_HTMLViewer *TViewerWindows::ShowTermCard(qint32 id)
{
    // A QPointer, because the widget may be gone by the time the page is shown and the focus is
    // given back.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    // The window is deleted when closed, which sets m_termCardWindow to null; the next term then
    // gets a new window.
    auto *card = m_termCardWindow ? qobject_cast<TF_HTMLViewer *>(m_termCardWindow->widget()) : nullptr;
    if (!card) {
        auto viewer = std::make_unique<TF_HTMLViewer>(m_settings, m_dm);
        viewer->setHasWindowButton(true);
        connectViewer(viewer.get());
        if (!viewer->ShowTermCard(id)) {
            return nullptr;
        }
        card = viewer.release();
        m_termCardWindow = addWindow(card, 4);
    } else {
        // The one window is reused for the next term. If that term cannot be shown, the window is
        // not brought forward.
        if (!card->ShowTermCard(id)) {
            return nullptr;
        }
        m_bar.activate(m_termCardWindow);
    }
    // The view may take the keyboard as its page arrives: it goes back once the page is shown.
    const auto giveBack = [focused] {
        if (focused) {
            focused->activateWindow();
            focused->setFocus();
        }
    };
    // Done twice: now, since making or activating the window has moved the focus, and again at the
    // next pageShown. The connection is single-shot, otherwise every later page in the card would
    // pull the focus back to the old widget.
    giveBack();
    connect(card, &TF_HTMLViewer::pageShown, this, giveBack, Qt::SingleShotConnection);
    return card;
}

QMdiSubWindow *TViewerWindows::addWindow(TF_HTMLViewer *shown, int picture)
{
    // The area wraps the viewer in a new subwindow and owns both. With WA_DeleteOnClose, closing
    // destroys them instead of hiding them, and it is that destruction which makes the bar drop
    // its button.
    QMdiSubWindow *window = m_area->addSubWindow(shown);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(shown->style()->standardIcon(QStyle::SP_FileIcon));
    window->setWindowTitle(shown->caption());
    m_bar.add(window, shown->caption(), picture, shown->buttonCaption());
    // The caption can change while the window lives, as when another document is loaded into it;
    // title, button and menu entry have to follow together.
    connect(shown, &TF_HTMLViewer::captionChanged, this, [this, window, shown](const QString &caption) {
        window->setWindowTitle(caption);
        m_bar.rename(window, caption, shown->buttonCaption());
    });
    // Goes through close() and not a plain delete, so that the bar sees the close event and can
    // activate the neighbouring window first.
    connect(shown, &TF_HTMLViewer::closeRequested, window, &QWidget::close);
    // Each new window starts maximized; restoreSession() afterwards undoes this for windows that
    // were kept at a size of their own.
    window->showMaximized();
    m_bar.activate(window);
    return window;
}

void TViewerWindows::openFileBody(qint32 id, const QString &caption)
{
    Q_EMIT busyChanged(true);
    // Declared before the opener built on it, so that it is destroyed after it.
    TDocumentStore store(m_dm);
    TFileBodyOpener opener(store, m_settings);
    prepareOpener(opener);
    opener.OpenFileBody(id, true, caption);
    Q_EMIT busyChanged(false);
}

void TViewerWindows::openPicture(qint32 id, const QString &caption)
{
    Q_EMIT busyChanged(true);
    TDocumentStore store(m_dm);
    TFileBodyOpener opener(store, m_settings);
    prepareOpener(opener);
    opener.OpenPictureDocument(id, caption);
    Q_EMIT busyChanged(false);
}

// Fills in the opener's callbacks, so that it needs to know nothing of the main window. They
// capture this, and the opener is a local of the calling method.
void TViewerWindows::prepareOpener(TFileBodyOpener &opener)
{
    opener.notice = [this](const QString &message) { Q_EMIT notice(message); };
    opener.hasProgram = [](const QString &file) { return Platform::hasAssociatedProgram(file); };
    opener.openFile = [](const QString &file) { return Platform::openInShell(QUrl::fromLocalFile(file).toString(), TempFolder::path()); };
    opener.showPicture = [this](const QString &file, const QString &pictureCaption) {
        // Shown without waiting: the opener goes on while the picture stays on the screen.
        auto *view = new TF_ImageView(file, pictureCaption, m_dialogParent);
        view->show();
    };
    opener.askSave = [this](const QString &extension) {
        // The busy state is lifted while the question waits for the user and set again afterwards,
        // because the calling method still has to end it. Closing the box without a choice counts
        // as Cancel and gives false.
        Q_EMIT busyChanged(false);
        const bool save =
            QMessageBox::warning(m_dialogParent, m_dialogParent->windowTitle(),
                                 tr("В системе файлам *%1 не назначено\nни одно приложение, сохранить файл на диск?").arg(extension),
                                 QMessageBox::Ok | QMessageBox::Cancel)
            == QMessageBox::Ok;
        Q_EMIT busyChanged(true);
        return save;
    };
    opener.chooseSaveFile = [this](const QString &suggested) {
        Q_EMIT busyChanged(false);
        // The extension is appended whatever was typed.
        QString chosen = QFileDialog::getSaveFileName(m_dialogParent, QString(), suggested);
        Q_EMIT busyChanged(true);
        return chosen;
    };
}

void TViewerWindows::preview(TF_GridForm *form, const TDocumentRequest &request)
{
    // A list keeps one preview viewer: it is made and connected for the first document, and later
    // ones are loaded into it, so the connections are not doubled.
    auto *viewer = qobject_cast<TF_HTMLViewer *>(form->preview());
    if (!viewer) {
        viewer = new TF_HTMLViewer(m_settings, m_dm);
        viewer->setPreviewMode(true, form->query().kind);
        connectViewer(viewer);
        // Enlarging opens a separate viewer window for the document; the pane stays in the list.
        connect(viewer, &TF_HTMLViewer::maximizeRequested, this, [this](const TDocumentRequest &shown) { open(shown); });
        connect(viewer, &TF_HTMLViewer::previewCloseRequested, this, &TViewerWindows::threeWindowModeLeft);
        form->setPreview(viewer, m_previewHeight);
    }
    // The pane is already in the form at this point and stays there even when loading fails,
    // unlike a window in open().
    if (!viewer->LoadDocument(request) && viewer->lastOutcome() == TLoadedDocument::Outcome::NotAvailable) {
        Q_EMIT notice(tr("Текст документа недоступен.") + QStringLiteral("\n\n") + request.caption);
    }
}

void TViewerWindows::removePreviews(const QList<TF_GridForm *> &lists)
{
    for (TF_GridForm *form : lists) {
        form->setPreview(nullptr);
    }
}

// Leaves out lists, previews, term cards and viewers without a positive document number. A card is
// kept whatever its mode, any other viewer only if its mode does not lie beyond
// PageComposer::Document.
QList<TSessionWindow> TViewerWindows::sessionWindows() const
{
    QList<TSessionWindow> windows;
    const QMdiSubWindow *active = m_area->activeSubWindow();
    for (QMdiSubWindow *window : m_area->subWindowList(QMdiArea::CreationOrder)) {
        const auto *viewer = qobject_cast<const TF_HTMLViewer *>(window->widget());
        // The term card and the program's own pages are not documents of the base.
        if (!viewer || viewer->isPreview() || viewer->termId() >= 0 || viewer->currentId() <= 0
            || (!viewer->showsCard() && viewer->mode() > PageComposer::Document)) {
            continue;
        }
        TSessionWindow kept;
        kept.Id = viewer->currentId();
        kept.Card = viewer->showsCard();
        kept.Maximized = window->isMaximized();
        // For a maximized window this is the maximized size; restoreSession() does not use it
        // then.
        kept.Geometry = window->geometry();
        kept.Active = window == active;
        windows.append(kept);
    }
    return windows;
}

void TViewerWindows::restoreSession(const QList<TSessionWindow> &windows)
{
    TDocumentStore store(m_dm);
    QMdiSubWindow *active = nullptr;
    for (const TSessionWindow &kept : windows) {
        bool present = false;
        // A failed read is logged and then treated like a missing document, so one bad record does
        // not stop the windows after it from opening.
        try {
            present = store.article(kept.Id).has_value();
        } catch (const std::exception &error) {
            ErrorLog::LogErrorAtPlace(QString::fromUtf8(error.what()), QStringLiteral("TViewerWindows::restoreSession"));
        }
        if (!present) {
            ErrorLog::LogErrorAtPlace(QStringLiteral("document %1 of the last session is not in the base").arg(kept.Id),
                                      QStringLiteral("TViewerWindows::restoreSession"));
            continue;
        }
        TF_HTMLViewer *viewer = kept.Card ? openCard(kept.Id) : open(TDocumentRequest::fromHistory(kept.Id));
        // addWindow() has put the viewer inside its subwindow, so the parent is the window sought.
        // A viewer that failed to open is null and is skipped.
        auto *window = viewer ? qobject_cast<QMdiSubWindow *>(viewer->parentWidget()) : nullptr;
        if (!window) {
            continue;
        }
        // The window was opened maximized, so it is made normal before its size is set. Without a
        // valid kept rectangle it stays maximized.
        if (!kept.Maximized && kept.Geometry.isValid()) {
            window->showNormal();
            window->setGeometry(kept.Geometry);
        }
        if (kept.Active) {
            active = window;
        }
    }
    // Activated only after the loop, since each window opened becomes the active one: of three
    // windows with the second marked, the third is in front until this line. If the marked one
    // could not be opened, the last opened stays active.
    if (active) {
        m_bar.activate(active);
    }
}
