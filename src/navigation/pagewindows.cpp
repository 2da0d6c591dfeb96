/*
 * Opens help pages, built-in pages and the telephone card as maximized windows of the MDI area,
 * and brings a window that is already open to the front instead of making a second one. New
 * content is wrapped in a subwindow, entered in the window bar and remembered through a guarded
 * pointer. Closing a window deletes it, which clears that pointer, so the next request builds the
 * window anew.
 */
#include "pagewindows.h"

#include "windowbar.h"

#include <data/tdm.h>
#include <settings/settings.h>
#include <viewer/helpfolder.h>
#include <viewer/tf_helpwindow.h>
#include <viewer/tf_htmlviewer.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStyle>

TPageWindows::TPageWindows(TDM &dm, TSettings &settings, QMdiArea *area, TWindowBar &bar, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_settings(settings)
    , m_area(area)
    , m_bar(bar)
    , m_dialogParent(dialogParent)
{
}

TF_HTMLViewer *TPageWindows::telephoneCard() const
{
    return m_telephoneCard;
}

// Expects the path that HelpFolder::page() resolved, not the file name given to openHelp(). Null
// when no such window is open.
QMdiSubWindow *TPageWindows::helpWindow(const QString &page) const
{
    return m_help.value(page);
}

// The file name is resolved for the current language first and the result is the key, so a page
// that resolves to another path after a language change gets its own window.
bool TPageWindows::openHelp(const QString &fileName)
{
    const QString page = HelpFolder::page(m_dm.programFolder(), fileName, m_settings.Language);
    if (page.isEmpty()) {
        QMessageBox::information(m_dialogParent, m_dialogParent->windowTitle(), tr("Файл справки не доступен!"));
        return false;
    }
    if (QMdiSubWindow *open = m_help.value(page)) {
        bringToFront(open);
        return true;
    }
    // Each busyChanged(true) needs its false on every way out; the returns above come before the
    // pair begins.
    Q_EMIT busyChanged(true);
    auto *help = new TF_HelpWindow(HelpFolder::path(m_dm.programFolder()), page);
    QMdiSubWindow *window = show(help, help->caption(), 6);
    m_help.insert(page, window);
    connect(help, &TF_HelpWindow::captionChanged, this, [this, window](const QString &caption) {
        window->setWindowTitle(caption);
        m_bar.rename(window, caption);
    });
    connect(help, &TF_HelpWindow::closeRequested, window, &QWidget::close);
    // Removes the entry by its key, because the window is already being destroyed when this signal
    // arrives.
    connect(window, &QObject::destroyed, this, [this, page] { m_help.remove(page); });
    Q_EMIT busyChanged(false);
    return true;
}

// Windows are remembered by page, not by path, so an open one is reused even after a language
// change. Entries of closed windows stay as null pointers and are replaced at the next opening.
QMdiSubWindow *TPageWindows::openBuiltIn(BuiltInPages::Page which)
{
    const BuiltInPages::TPage &entry = BuiltInPages::of(which);
    const QString page = HelpFolder::page(m_dm.programFolder(), QString::fromLatin1(entry.file), m_settings.Language);
    if (page.isEmpty()) {
        if (entry.missingTold) {
            QMessageBox::information(m_dialogParent, m_dialogParent->windowTitle(), tr("Файл справки не доступен!"));
        }
        return nullptr;
    }
    if (QMdiSubWindow *open = m_builtIn.value(which)) {
        bringToFront(open);
        return open;
    }
    Q_EMIT busyChanged(true);
    auto *content = new TF_HelpWindow(HelpFolder::path(m_dm.programFolder()), page, entry.storesOption);
    content->setHelpToolbarVisible(entry.helpToolbar);
    const QString kind = QString::fromLatin1(entry.kind);
    connect(content, &TF_HelpWindow::newWindowRefused, this,
            [this, kind](bool hasBox, bool ticked) { BuiltInPages::StorePageOption(m_settings, kind, hasBox, ticked); });
    connect(content, &TF_HelpWindow::documentRequested, this,
            [this](qint32 id) { Q_EMIT documentRequested(TDocumentRequest::fromLink(id)); });
    QMdiSubWindow *window = show(content, BuiltInPages::caption(which), entry.picture);
    m_builtIn.insert(which, window);
    connect(content, &TF_HelpWindow::closeRequested, window, &QWidget::close);
    Q_EMIT busyChanged(false);
    return window;
}

// The count from ShowTelephoneCard is judged differently in the two cases: an open card accepts 0
// entries and comes to the front, while a new one needs at least 1. On a negative result the open
// card is still returned, but not raised.
TF_HTMLViewer *TPageWindows::openTelephoneCard(qint32 section, const QString &caption)
{
    if (m_telephoneCard) {
        // The open card takes the section, entries or none: it never keeps another section's rows.
        if (m_telephoneCard->ShowTelephoneCard(section, caption, true) >= 0) {
            if (auto *window = qobject_cast<QMdiSubWindow *>(m_telephoneCard->parentWidget())) {
                bringToFront(window);
            }
        }
        return m_telephoneCard;
    }
    Q_EMIT busyChanged(true);
    // Owned here until it is known to have entries, so the early return below destroys it. After
    // release() the subwindow owns it, and m_telephoneCard merely observes.
    auto viewer = std::make_unique<TF_HTMLViewer>(m_settings, m_dm);
    viewer->setHasWindowButton(true);
    // Connected before the card is filled, so that a notice sent while filling it is passed on.
    connect(viewer.get(), &TF_HTMLViewer::notice, this, &TPageWindows::notice);
    if (viewer->ShowTelephoneCard(section, caption, false) <= 0) {
        Q_EMIT busyChanged(false);
        return nullptr;
    }
    m_telephoneCard = viewer.release();
    QMdiSubWindow *window = show(m_telephoneCard, m_telephoneCard->caption(), 6);
    TF_HTMLViewer *card = m_telephoneCard;
    connect(card, &TF_HTMLViewer::captionChanged, this, [this, window](const QString &text) {
        window->setWindowTitle(text);
        m_bar.rename(window, text);
    });
    connect(card, &TF_HTMLViewer::closeRequested, window, &QWidget::close);
    Q_EMIT busyChanged(false);
    return card;
}

// Shared by the three kinds of window. The new subwindow becomes the parent of the content, so
// both are deleted together.
QMdiSubWindow *TPageWindows::show(QWidget *content, const QString &caption, int picture)
{
    QMdiSubWindow *window = m_area->addSubWindow(content);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(content->style()->standardIcon(QStyle::SP_FileIcon));
    window->setWindowTitle(caption);
    m_bar.add(window, caption, picture);
    window->showMaximized();
    m_bar.activate(window);
    return window;
}

void TPageWindows::bringToFront(QMdiSubWindow *window)
{
    m_area->setActiveSubWindow(window);
    window->raise();
    m_bar.activate(window);
    // The focus goes to the content, so that keys reach the page at once.
    if (window->widget()) {
        window->widget()->setFocus();
    }
}
