// Where the viewer window goes next: the links of its pages and its own history.

#include "tf_htmlviewer.h"

#include "contentspanel.h"
#include "htmlview.h"
#include "linkrules.h"
#include "viewercommands.h"

#include <core/errorlog.h>
#include <core/tempfolder.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <platform/shell.h>
#include <settings/settings.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QWebEnginePage>

// Zero or a negative answer from the store means no current version. A link to 120 whose current
// version is 125 gives 125; with an answer of 0 it stays 120.
qint32 TF_HTMLViewer::linkTarget(qint32 number)
{
    try {
        const qint32 current = m_loader->store().currentVersion(number);
        return current > 0 ? current : number;
    } catch (const Fb::Error &error) {
        // The link leads to the number as it is written then.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("viewer: the current version of a linked document"));
        return number;
    }
}

void TF_HTMLViewer::openLinkInWindow(qint32 id)
{
    try {
        if (const std::optional<TLinkedDocument> linked = m_loader->store().linkedDocument(id, dataLanguageOf(m_settings.Language))) {
            Q_EMIT openDocumentRequested(TDocumentRequest::fromLink(linked->Id, linked->Family, linked->Caption));
        }
    } catch (const Fb::Error &error) {
        // Nothing opens: the page with the link stays.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("viewer: the document a link opens in a window"));
    }
}

bool TF_HTMLViewer::followLink(const QUrl &url)
{
    const bool card = m_mode == PageComposer::DocumentCard;
    QString folder;
    try {
        folder = TempFolder::path();
    } catch (const std::runtime_error &error) {
        // Without our folder no address can be told to be one of our files, so nothing is followed.
        // Called from the page view's navigation, an exception would end the program.
        Q_EMIT notice(tr("Ошибка открытия документа") + QStringLiteral("\n\n") + QString::fromLocal8Bit(error.what()));
        return false;
    }
    const TLinkTarget target = LinkRules::classify(url, m_currentId, folder, card);
    switch (target.Target) {
    case TLinkTarget::Kind::Follow:
        return true;
    case TLinkTarget::Kind::Nothing:
        return false;
    case TLinkTarget::Kind::Browser:
        if (!Platform::openInShell(url.toString())) {
            Q_EMIT notice(tr("Не удалось открыть адрес %1.").arg(url.toString()));
        }
        return false;
    case TLinkTarget::Kind::Section:
        Q_EMIT sectionRequested(target.TreeKind, target.Number);
        return false;
    case TLinkTarget::Kind::Document:
        break;
    }
    if (card) {
        m_commands->mainBar()->setVisible(true);
        Q_EMIT openDocumentRequested(TDocumentRequest::fromLink(target.Number));
        return false;
    }
    const qint32 number = target.Number;
    if (TDocumentOps ops(m_dm); ops.DocumentBodyClass(number) != 0 && ops.DocumentBodyType(number) != 0) {
        saveViewState();
        Q_EMIT fileBodyRequested(number, QString());
        return false;
    }
    const qint32 resolved = linkTarget(number);
    if (m_preview && m_settings.OpenLinkInNewWin) {
        openLinkInWindow(resolved);
        return false;
    }
    saveViewState();
    // The view is still deciding about the link: the next page is asked for once it is done,
    // or refusing the link would stop it too.
    QPointer<TF_HTMLViewer> self(this);
    QTimer::singleShot(0, this, [self, resolved] {
        if (self) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            self->LoadDocument(TDocumentRequest::fromLink(resolved));
            QApplication::restoreOverrideCursor();
        }
    });
    return false;
}

// Writes into the current history entry, so it has to run before the history moves; afterwards it
// would put this page's position on another entry. A page without contents leaves the entry's
// expanded nodes as they were.
void TF_HTMLViewer::saveViewState()
{
    TLink *entry = m_history.current();
    if (!entry) {
        return;
    }
    entry->ScrollTop = m_view->page() ? int(m_view->page()->scrollPosition().y()) : 0;
    if (m_contents->hasContents()) {
        entry->ExpandedNodes = m_contents->expandedNodes();
    }
}

void TF_HTMLViewer::updateHistoryButtons()
{
    action(QStringLiteral("ButtPrevPage"))->setEnabled(m_history.canGoBack());
    action(QStringLiteral("ButtNextPage"))->setEnabled(m_history.canGoForward());
    action(QStringLiteral("ButtHistory"))->setEnabled(!m_history.isEmpty());
}

void TF_HTMLViewer::goBack()
{
    if (!m_history.canGoBack()) {
        return;
    }
    saveViewState();
    // Back returns to the edition that was shown, not to the family's newest one.
    showHistoryEntry(*m_history.back());
    // Needed even when the entry was a card and nothing was loaded, because the position in the
    // history has moved anyway.
    updateHistoryButtons();
}

// forward() is dereferenced directly, so the check above it has to stay. The state is saved first,
// while the current entry is still the page being left.
void TF_HTMLViewer::goForward()
{
    if (!m_history.canGoForward()) {
        return;
    }
    saveViewState();
    showHistoryEntry(*m_history.forward());
    updateHistoryButtons();
}

void TF_HTMLViewer::showHistoryEntry(const TLink &entry)
{
    // A card's entry names no document: there is nothing to load for it.
    if (entry.Card) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoadDocument(TDocumentRequest::fromHistory(entry.Id, entry.Family, entry.Caption));
    QApplication::restoreOverrideCursor();
}

// The menu is rebuilt at each opening. Cards are listed too, but choosing one does nothing. The
// handler copies the id, because the loop's reference is gone by the time an item is chosen.
void TF_HTMLViewer::showHistoryPopup()
{
    m_historyMenu->clear();
    for (const TLink &entry : m_history.entries()) {
        QAction *item = m_historyMenu->addAction(TViewerHistory::menuText(entry));
        if (!entry.Card) {
            connect(item, &QAction::triggered, this, [this, id = entry.Id] { goToHistoryEntry(id); });
        }
    }
    QWidget *button = m_commands->buttonOf(QStringLiteral("ButtHistory"), QStringLiteral("btSHist"));
    // The menu opens at the middle of the history button, or at the mouse when no button is found.
    m_historyMenu->popup(button ? button->mapToGlobal(button->rect().center()) : QCursor::pos());
}

// Moves within the history straight to the chosen entry. As in goBack(), the old page's state is
// saved before the move.
void TF_HTMLViewer::goToHistoryEntry(qint32 id)
{
    saveViewState();
    m_history.moveTo(id);
    LoadDocument(TDocumentRequest::fromHistory(id));
}
