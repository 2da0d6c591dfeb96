// The viewer window's commands: what its buttons, its menus and its keys do.

#include "tf_htmlviewer.h"

#include "documentfind.h"
#include "htmlview.h"
#include "tf_textsearch.h"
#include "viewercommands.h"
#include "viewerkeys.h"

#include <data/documentops.h>
#include <data/tdm.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

// Ties the named toolbar and menu actions to the viewer's methods and carries them out. Work on
// the page goes to the view, searching to the find object, and what concerns other windows leaves
// as a signal. A key takes the same road as a button: event() claims it from the window's
// shortcuts, then keyPressEvent() or the view's key filter passes it to handleKey(), which
// triggers the action. Several commands first ask whether a document's text is shown, that is,
// whether m_currentId is set and m_mode is at most PageComposer::Document. The actions and the
// view must exist before they are connected.
void TF_HTMLViewer::connectCommands()
{
    // The names are plain strings looked up at run time, so a mistyped one compiles and only
    // leaves its command dead. A button and a menu item may share a method, as ButtPrint and
    // mPrint do.
    const QList<QPair<const char *, void (TF_HTMLViewer::*)()>> commands = {
        {"ButtClipboard", &TF_HTMLViewer::copySelection},    {"ButtPrint", &TF_HTMLViewer::print},
        {"ButtFind", &TF_HTMLViewer::findInDocument},        {"ButtCancelFind", &TF_HTMLViewer::cancelHighlight},
        {"ButtFindPrev", &TF_HTMLViewer::findPrevious},      {"ButtFindNext", &TF_HTMLViewer::findNext},
        {"Buttfavorite", &TF_HTMLViewer::addToPersonal},     {"ButtLarge", &TF_HTMLViewer::textLarger},
        {"ButtSmall", &TF_HTMLViewer::textSmaller},          {"ButtPrevPage", &TF_HTMLViewer::goBack},
        {"ButtNextPage", &TF_HTMLViewer::goForward},         {"ButtHistory", &TF_HTMLViewer::showHistoryPopup},
        {"ButtDocInfo", &TF_HTMLViewer::showCard},           {"ButtToWord", &TF_HTMLViewer::exportToWord},
        {"mCopy", &TF_HTMLViewer::copySelection},            {"mSelectAll", &TF_HTMLViewer::selectAll},
        {"mStdSearch", &TF_HTMLViewer::findInDocument},      {"mSearchResult", &TF_HTMLViewer::cancelHighlight},
        {"mWord", &TF_HTMLViewer::exportToWord},             {"mWordFragment", &TF_HTMLViewer::exportFragmentToWord},
        {"mPrint", &TF_HTMLViewer::print},
    };
    for (const auto &[name, slot] : commands) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    }
    // The view's own back and forward, within a help page.
    connect(action(QStringLiteral("BtnLocalGoBack")), &QAction::triggered, m_view, &HtmlView::goBack);
    connect(action(QStringLiteral("BtnLocalGoForw")), &QAction::triggered, m_view, &HtmlView::goForward);
    connect(action(QStringLiteral("previewMaximize")), &QAction::triggered, this, [this] {
        // Without a document there is nothing to enlarge. The request carries id, family and
        // caption, so the full window can make a load of its own.
        if (m_currentId != 0) {
            Q_EMIT maximizeRequested(TDocumentRequest::fromList(m_currentId, m_currentFamily, m_caption));
        }
    });
    connect(action(QStringLiteral("previewClose")), &QAction::triggered, this, &TF_HTMLViewer::previewCloseRequested);
}

void TF_HTMLViewer::showCard()
{
    // A document's text has a card; a card or a page of its own has none.
    if (m_currentId != 0 && m_mode <= PageComposer::Document) {
        Q_EMIT cardRequested(m_currentId);
    }
}

void TF_HTMLViewer::copySelection()
{
    m_view->copySelection();
}

void TF_HTMLViewer::selectAll()
{
    m_view->selectAllText();
}

void TF_HTMLViewer::print()
{
    if (!m_view->hasDocument()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_caption);
    // Set before the dialog is built, so the user sees these margins as the starting values and
    // can still change them.
    setDefaultMargins(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        printOn(printer);
    }
    // The dialog took the focus whether it was accepted or cancelled; a full window gives it back
    // to the page, a preview pane does not claim it.
    if (!m_preview) {
        m_view->focusPage();
    }
}

void TF_HTMLViewer::setDefaultMargins(QPrinter &printer)
{
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void TF_HTMLViewer::printOn(QPrinter &printer)
{
    // A PDF file is written in a moment; a printer's job takes a while, and the user sees it run.
    QPointer<QProgressDialog> progress;
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        // The null button text leaves the dialog without a cancel button, and the range 0 to 0
        // makes the bar run without showing a share done, since the length of the job is not
        // known.
        progress = new QProgressDialog(tr("Документ отправляется на печать..."), QString(), 0, 0, this);
        progress->setObjectName(QStringLiteral("printProgress"));
        progress->setWindowTitle(tr("Печать"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        progress->show();
    }
    // The answer may come after the window is gone. The progress dialog is its child and goes with
    // it, so both are held by pointers that turn null.
    QPointer<TF_HTMLViewer> self(this);
    // The view prints on a copy of the printer: this one may go when the call returns.
    m_view->print(&printer, this, [self, progress](bool ok) {
        if (progress) {
            progress->deleteLater();
        }
        if (!self) {
            return;
        }
        if (!ok) {
            Q_EMIT self->notice(tr("Не удалось напечатать документ."));
        }
        Q_EMIT self->printed(ok);
    });
}

void TF_HTMLViewer::exportToWord()
{
    if (!m_view->hasDocument()) {
        return;
    }
    // A document's text is read from the base; a card or a page of the program's own as it shows.
    if (m_currentId != 0 && m_mode <= PageComposer::Document) {
        // Only the id and the caption are sent, no HTML: the receiver gets the text by the id.
        TWordExportRequest request;
        request.What = TWordExportRequest::Kind::Document;
        request.Id = m_currentId;
        request.Caption = m_caption;
        Q_EMIT wordExportRequested(request);
        return;
    }
    // The HTML arrives in the callback, so the request is filled and sent from there and not when
    // the method returns.
    m_view->bodyInnerHtml(this, [this](const QString &html) {
        TWordExportRequest request;
        request.What = TWordExportRequest::Kind::Page;
        request.Html = html;
        request.Caption = m_caption;
        Q_EMIT wordExportRequested(request);
    });
}

void TF_HTMLViewer::exportFragmentToWord()
{
    if (!m_view->hasSelectionNow()) {
        return;
    }
    // The fragment carries the document's id beside its HTML; the id is 0 when the page belongs to
    // no document.
    m_view->selectionFragment(m_settings.ExportNoSelection, this, [this](const QString &html) {
        TWordExportRequest request;
        request.What = TWordExportRequest::Kind::Fragment;
        request.Id = m_currentId;
        request.Html = html;
        request.Caption = m_caption;
        Q_EMIT wordExportRequested(request);
    });
}

void TF_HTMLViewer::applyTextSize()
{
    // The limited value is written back to the settings before the buttons and the view read it: a
    // stored -1 becomes 0, anything above MaxTextSize becomes MaxTextSize.
    m_settings.FontSize800 = qBound(0, m_settings.FontSize800, HtmlView::MaxTextSize);
    updateSizeButtons();
    m_view->setTextSizeLevel(m_settings.FontSize800);
    // A window not yet on the screen does not ask for the focus.
    if (!m_preview && m_view->isVisible()) {
        m_view->focusPage();
    }
}

void TF_HTMLViewer::updateSizeButtons()
{
    const int level = m_settings.FontSize800;
    action(QStringLiteral("ButtLarge"))->setEnabled(level < HtmlView::MaxTextSize);
    action(QStringLiteral("ButtSmall"))->setEnabled(level > 0);
}

void TF_HTMLViewer::textLarger()
{
    // The method is public, so the limit is checked here too and not left to the disabled button.
    if (m_settings.FontSize800 >= HtmlView::MaxTextSize) {
        return;
    }
    ++m_settings.FontSize800;
    // The settings object is passed in from outside and saved right away, so a viewer opened later
    // applies the same level to its first page.
    applyTextSize();
    m_settings.SaveSettings();
}

void TF_HTMLViewer::textSmaller()
{
    if (m_settings.FontSize800 <= 0) {
        return;
    }
    --m_settings.FontSize800;
    applyTextSize();
    m_settings.SaveSettings();
}

void TF_HTMLViewer::findInDocument()
{
    const QString asked = m_findPrompt->askText(this);
    // An empty answer leaves the highlights of the previous search as they are.
    if (asked.isEmpty()) {
        if (!m_preview) {
            m_view->focusPage();
        }
        return;
    }
    // The old matches go first, so that the new count and position speak of the new text alone.
    // The true below makes a search without result tell the user.
    cancelHighlight();
    highlight({asked}, true);
}

void TF_HTMLViewer::highlight(const QStringList &words, bool reportNothing)
{
    m_find->highlight(words, reportNothing);
}

void TF_HTMLViewer::cancelHighlight()
{
    m_find->cancel();
}

void TF_HTMLViewer::findNext()
{
    m_find->next();
}

void TF_HTMLViewer::findPrevious()
{
    m_find->previous();
}

void TF_HTMLViewer::updateFindButtons()
{
    action(QStringLiteral("ButtCancelFind"))->setEnabled(m_find->isActive());
    action(QStringLiteral("mSearchResult"))->setEnabled(m_find->isActive());
    // Matches are numbered from 1. At 1 of 3 only the next button works, at 3 of 3 only the
    // previous one, and at 0 of 0 neither.
    action(QStringLiteral("ButtFindPrev"))->setEnabled(m_find->currentMatch() > 1);
    action(QStringLiteral("ButtFindNext"))->setEnabled(m_find->currentMatch() < m_find->matchCount());
    m_commands->showMatchPosition(m_find->currentMatch(), m_find->matchCount());
}

void TF_HTMLViewer::addToPersonal()
{
    if (!m_local || m_currentId == 0) {
        return;
    }
    // The family is linked where there is one, not the single edition: id 12 in family 7 links 7,
    // while id 12 with family 0 links 12.
    const bool done = TDocumentOps(m_dm).LinkDocument(1, m_currentFamily != 0 ? m_currentFamily : m_currentId, SectionKind::PersonalFolders);
    Q_EMIT notice(done ? tr("Документ помещен в \"Личное\".") : tr("Не удалось поместить документ в \"Личное\"."));
}

// True means the key is used up, even if nothing visible happened. The key filter then keeps it
// from the page, and keyPressEvent() does not pass it on.
bool TF_HTMLViewer::handleKey(QKeyEvent *event)
{
    using Kind = ViewerKeys::TKeyCommand::Kind;
    const ViewerKeys::TKeyCommand command = ViewerKeys::commandFor(event, m_settings.HotKeys, m_mode);
    switch (command.Command) {
    case Kind::None:
        return false;
    case Kind::Taken:
        return true;
    case Kind::Close:
        // A preview pane stays, and so does a window while a load keeps the hourglass up.
        if (!m_preview && !m_busy && QApplication::overrideCursor() == nullptr) {
            Q_EMIT closeRequested();
        }
        return true;
    case Kind::ContextMenu:
        // The menu opens at the mouse pointer, since a key event has no position of its own.
        showContextMenu(QCursor::pos());
        return true;
    case Kind::CloseMain:
        Q_EMIT mainCloseRequested();
        return true;
    case Kind::SearchMain:
        Q_EMIT mainSearchRequested();
        return true;
    case Kind::Action:
        // A disabled action is not triggered, nor is a hidden one if the command asks for
        // visibility. The key still counts as used, so it does not do something else further on.
        if (QAction *target = action(command.ActionName);
            target && target->isEnabled() && (target->isVisible() || !command.OnlyWhenVisible)) {
            target->trigger();
        }
        return true;
    }
    return false;
}

bool TF_HTMLViewer::takesKey(const QKeyEvent *event) const
{
    using Kind = ViewerKeys::TKeyCommand::Kind;
    // The arguments are the same as in handleKey(), so the keys claimed here are judged by the
    // same table that later carries them out.
    const Kind kind = ViewerKeys::commandFor(event, m_settings.HotKeys, m_mode).Command;
    // A preview pane does not close: the list window around it may take the key.
    return kind != Kind::None && !(kind == Kind::Close && m_preview);
}

bool TF_HTMLViewer::event(QEvent *event)
{
    // A key of the viewer's own is offered to the window's shortcuts first (the main menu's, the
    // document area's): claiming it brings it here as a key press.
    if (event->type() == QEvent::ShortcutOverride && takesKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TF_HTMLViewer::keyPressEvent(QKeyEvent *event)
{
    // Keys of the page were handled on their way in; what the page did not take arrives here too.
    QWidget *focus = QApplication::focusWidget();
    // Such a key has already been through the view's key filter. Handling it again would run its
    // command twice, for example enlarging the text by two levels on one press.
    if (focus && (focus == m_view || m_view->isAncestorOf(focus))) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!handleKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

void TF_HTMLViewer::showContextMenu(const QPoint &globalPos)
{
    // The selection is asked for just before the menu opens, so the two items match what is
    // selected at that moment.
    action(QStringLiteral("mWordFragment"))->setEnabled(m_view->hasSelectionNow());
    action(QStringLiteral("mCopy"))->setEnabled(m_view->hasSelectionNow());
    m_commands->contextMenu()->popup(globalPos);
}

void TF_HTMLViewer::contextMenuEvent(QContextMenuEvent *event)
{
    // Serves right clicks beside the page, on the window's other parts; those on the page come
    // through the view's contextMenuRequested.
    showContextMenu(event->globalPos());
}
