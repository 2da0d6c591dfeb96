// The viewer window: its parts, and documents and cards loaded into it.

#include "tf_htmlviewer.h"

#include "contentspanel.h"
#include "documentfind.h"
#include "documentstatus.h"
#include "editiontabs.h"
#include "htmlview.h"
#include "tf_textsearch.h"
#include "viewercommands.h"
#include "viewerkeys.h"

#include <app/datalanguage.h>
#include <core/tempfolder.h>
#include <core/textutils.h>
#include <schema/sectionkinds.h>
#include <settings/pagecolours.h>
#include <settings/settings.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QUrl>

#include <utility>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

// Builds the viewer window around its HTML view and runs documents and cards through it. A load
// takes the result from the loader, copies its identity into the members, records it in the
// history and hands the page to showPage(). The page arrives asynchronously, so the rest of the
// work sits in callbacks that end in finishLoading(), where the busy state is lifted. Those
// callbacks compare the load number they captured with m_loadGeneration and do nothing once it has
// moved on. The constructor must create the layout first, because the connections and button
// updates after it use the parts made there.
TF_HTMLViewer::TF_HTMLViewer(TSettings &settings, TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_dm(dm)
    , m_loader(std::make_unique<TDocumentLoader>(dm, settings))
    , m_findPrompt(std::make_unique<TFindDialogPrompt>())
{
    // Closing the window also deletes it, so it has to be created with new, and whoever holds a
    // pointer to it must not use it after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    createLayout();
    connectCommands();
    connectParts();
    retranslate();
    m_view->navigate(QStringLiteral("about:blank"));
    updateFindButtons();
    updateSizeButtons();
    // Nothing has been visited yet, so there is nowhere to step. The two BtnLocal actions are
    // switched later by the view's commandStateChanged.
    for (const char *name : {"ButtPrevPage", "ButtNextPage", "BtnLocalGoBack", "BtnLocalGoForw"}) {
        action(QString::fromLatin1(name))->setEnabled(false);
    }
}

TF_HTMLViewer::~TF_HTMLViewer()
{
    // Callbacks of a load still under way must find nothing to act on.
    ++m_loadGeneration;
    // setBusy() emits on changes only, so a busyChanged(true) still open here gets its one
    // matching false. Without it a listener would go on showing a load that no longer exists.
    if (m_busy) {
        Q_EMIT busyChanged(false);
    }
}

QAction *TF_HTMLViewer::action(const QString &name) const
{
    return m_commands->action(name);
}

QTabBar *TF_HTMLViewer::editionTabs() const
{
    return m_editionTabs;
}

QTreeWidget *TF_HTMLViewer::contentsTree() const
{
    return m_contents->tree();
}

int TF_HTMLViewer::matchCount() const
{
    return m_find->matchCount();
}

int TF_HTMLViewer::currentMatch() const
{
    return m_find->currentMatch();
}

void TF_HTMLViewer::setFindPrompt(std::unique_ptr<TFindPrompt> prompt)
{
    // The prompt must not be null: findInDocument() calls it without a check. The one held before
    // is destroyed here.
    m_findPrompt = std::move(prompt);
}

void TF_HTMLViewer::createLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_commands = new TViewerCommands(m_settings, this);
    m_statusLabel = new TDocumentStatus(this);
    // A widget on a toolbar is shown and hidden through the action that addWidget() returns, not
    // through the widget itself, so the action is kept for later.
    m_statusAction = m_commands->mainBar()->addWidget(m_statusLabel);
    m_statusAction->setVisible(false);
    layout->addWidget(m_commands->mainBar());
    layout->addWidget(m_commands->smallBar());
    layout->addWidget(m_commands->helpBar());

    m_splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(m_splitter, 1);
    m_contents = new TContentsPanel(m_settings, m_splitter);
    auto *pageSide = new QWidget(m_splitter);
    auto *pageLayout = new QVBoxLayout(pageSide);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    m_editionTabs = new TEditionTabs(pageSide);
    pageLayout->addWidget(m_editionTabs);
    m_view = new HtmlView(pageSide);
    m_view->setObjectName(QStringLiteral("Browser"));
    pageLayout->addWidget(m_view, 1);
    // The order of these two calls gives the indexes used below: 0 is the contents panel, 1 is the
    // page side. The page side takes the spare width and cannot be collapsed to nothing.
    m_splitter->addWidget(m_contents);
    m_splitter->addWidget(pageSide);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setCollapsible(1, false);

    // The find object holds on to the view by reference, so the view has to exist before this
    // line.
    m_find = new TDocumentFind(*m_view, m_settings, this);
    m_historyMenu = new QMenu(this);
    m_contents->showPanel(false);
}

void TF_HTMLViewer::connectParts()
{
    connect(m_contents, &TContentsPanel::nodeChosen, this, &TF_HTMLViewer::jumpTo);
    connect(m_editionTabs, &TEditionTabs::editionChosen, this, [this](qint32 id) {
        // The override cursor does more than show the hourglass: handleKey() refuses to close the
        // window while one is set. Each set needs its restore, or the close key stays dead.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Must come before the load. LoadDocument() replaces the current history entry for a tab
        // and then reads the expanded nodes and the scroll position back from that entry.
        saveViewState();
        LoadDocument(TDocumentRequest::fromEdition(id));
        QApplication::restoreOverrideCursor();
    });
    connect(m_find, &TDocumentFind::busyChanged, this, &TF_HTMLViewer::setBusy);
    connect(m_find, &TDocumentFind::stateChanged, this, &TF_HTMLViewer::updateFindButtons);
    connect(m_find, &TDocumentFind::notFound, this,
            [this](const QString &shown) { Q_EMIT notice(tr("Текст \"%1\" в документе не найден.").arg(shown)); });
    connect(m_find, &TDocumentFind::highlighted, this, &TF_HTMLViewer::highlighted);

    // False keeps the key from the page. A key press that handleKey() used stops here; other key
    // events go on only if ViewerKeys lets them through in the current mode.
    m_view->keyFilter = [this](QKeyEvent *event) {
        if (event->type() == QEvent::KeyPress && handleKey(event)) {
            return false;
        }
        return ViewerKeys::reachesPage(event, m_mode);
    };
    // The slot answers through the sender's own bool, so it has to run before the emit returns; a
    // queued call would write too late. The sense is turned round: followLink() returns true to
    // allow, while the flag is true to cancel.
    connect(m_view, &HtmlView::beforeNavigate, this, [this](const QUrl &url, bool *cancel) { *cancel = !followLink(url); },
            Qt::DirectConnection);
    connect(m_view, &HtmlView::newWindowRequested, this, [this](const QUrl &url) { followLink(url); });
    connect(m_view, &HtmlView::contextMenuRequested, this, [this](const QPoint &at) { showContextMenu(at); });
    connect(m_view, &HtmlView::commandStateChanged, this, [this](bool back, bool forward) {
        action(QStringLiteral("BtnLocalGoBack"))->setEnabled(back);
        action(QStringLiteral("BtnLocalGoForw"))->setEnabled(forward);
    });
}

void TF_HTMLViewer::retranslate()
{
    m_commands->retranslate();
    m_view->setAccessibleName(tr("Страница документа"));
    // The label can be rebuilt in the new language because the status number and the date are
    // kept, not the finished text. With no document there is nothing to rebuild.
    if (m_currentId != 0) {
        m_statusLabel->setStatus(m_status, m_dateActual);
    }
    if (m_mode == PageComposer::TelephoneCard && m_cardCaption.isEmpty()) {
        m_caption = tr("Телефоны");
        setWindowTitle(m_caption);
        Q_EMIT captionChanged(m_caption);
    }
}

void TF_HTMLViewer::changeEvent(QEvent *event)
{
    // The contents panel retranslates itself; a page keeps the texts it was composed with.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

// Both toolbars lose their button together. addToPersonal() tests m_local as well, so a call that
// does not come from a button is also held back.
void TF_HTMLViewer::setLocalDrive(bool local)
{
    m_local = local;
    action(QStringLiteral("Buttfavorite"))->setVisible(local);
    action(QStringLiteral("btSFavorite"))->setVisible(local);
}

void TF_HTMLViewer::setPreviewMode(bool preview, int listKind)
{
    m_preview = preview;
    m_commands->mainBar()->setVisible(!preview);
    m_commands->smallBar()->setVisible(preview);
    // Links that open windows of their own leave the pane nothing to step through.
    for (const char *name : {"btSmallPrevPage", "btSmallNextPage", "btSHist"}) {
        action(QString::fromLatin1(name))->setVisible(!preview || !m_settings.OpenLinkInNewWin);
    }
    // A template is a form to fill in, not a document with a card.
    for (const char *name : {"btSFontUp", "btSFontDown", "btSInfo"}) {
        action(QString::fromLatin1(name))->setVisible(!preview || listKind != SectionKind::Templates);
    }
}

// This is a flag, not a count. Loads and the find object share it, repeated calls with the same
// value emit nothing, and the first false ends the busy state whoever set it.
void TF_HTMLViewer::setBusy(bool busy)
{
    if (busy == m_busy) {
        return;
    }
    m_busy = busy;
    Q_EMIT busyChanged(busy);
}

// The loader works synchronously, and an outcome other than Shown returns false before the members
// describing the current document are touched, so they still match the page on the screen. Only
// after a Shown result are identity, tabs, captions, history and contents replaced, in that order,
// and the page started.
bool TF_HTMLViewer::LoadDocument(const TDocumentRequest &request)
{
    using Origin = TDocumentRequest::Origin;
    // A list or a link shows the family's newest edition as a new history entry; the history and a
    // tab show exactly the edition asked for in place of the current entry.
    const bool exactEdition = request.origin == Origin::History || request.origin == Origin::Edition;
    const bool replaceHistoryEntry = exactEdition;
    setBusy(true);
    const int generation = ++m_loadGeneration;
    m_find->forgetPending();
    // The history alone goes through loadEdition(). A tab uses load() with false as the last
    // argument, a list or a link uses it with true.
    const TLoadedDocument document = request.origin == Origin::History ? m_loader->loadEdition(request.id)
                                                                       : m_loader->load(request.id, request.family, !exactEdition);
    m_lastOutcome = document.Result;
    switch (document.Result) {
    case TLoadedDocument::Outcome::Shown:
        break;
    case TLoadedDocument::Outcome::FileBody:
        // The body is passed on to whoever listens and this window keeps its page. The caller's
        // caption wins; the document's name stands in when that is empty.
        Q_EMIT fileBodyRequested(document.Id, request.caption.isEmpty() ? document.Name : request.caption);
        setBusy(false);
        return false;
    case TLoadedDocument::Outcome::ReadError:
        Q_EMIT notice(tr("Ошибка открытия документа") + QStringLiteral("\n\n") + document.Error);
        setBusy(false);
        return false;
    case TLoadedDocument::Outcome::Damaged:
        Q_EMIT notice(tr("Текст документа %1 в базе повреждён.").arg(document.Id) + QStringLiteral("\n\n")
                      + request.caption);
        setBusy(false);
        return false;
    case TLoadedDocument::Outcome::NotAvailable:
        // A window that has not shown a document yet stays silent; its caller can tell from the
        // false result and lastOutcome().
        if (m_currentId != 0) {
            Q_EMIT notice(tr("Текст документа отсутствует в базе."));
        }
        setBusy(false);
        return false;
    }
    // The number differs if another load or a close came in while the loader worked. This result
    // is dropped before any of the shown document's members change, and ending the busy state is
    // left to the later load or the destructor.
    if (generation != m_loadGeneration) {
        return false;
    }
    m_currentId = document.Id;
    m_showsCard = false;
    m_currentFamily = document.Family;
    m_status = document.Status;
    // An invalid date becomes an empty string; 5 March 2020 becomes "05.03.2020".
    m_dateActual = document.DateActual.isValid() ? document.DateActual.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    m_mode = document.Mode;
    // A tab leaves the tabs as they are; the history's edition is marked among its family's.
    if (request.origin != Origin::Edition) {
        m_editionTabs->setEditions(document.Editions);
        if (request.origin == Origin::History) {
            m_editionTabs->markEdition(m_currentId);
        }
    }
    const QString name = TextUtils::FixInnerQuotes(document.Name);
    // With type "Order" and name "On leave" the title reads "Order - On leave" and the bar button
    // "On leave - Order", so that a narrow button still shows the name. Without a window button,
    // or without a type, both are the bare name.
    const bool typed = m_hasWindowButton && !document.TypeName.isEmpty();
    m_caption = typed ? document.TypeName + QStringLiteral(" - ") + name : name;
    m_buttonCaption = typed ? name + QStringLiteral(" - ") + document.TypeName : name;
    setWindowTitle(m_caption);
    Q_EMIT captionChanged(m_caption);
    // The matches belong to the page about to be replaced, so they are dropped before the new one
    // is started.
    cancelHighlight();
    // Clearing before record() makes the document picked in the list the first entry, so going
    // back in the pane cannot lead to what an earlier list choice left.
    if (m_preview && request.origin == Origin::List) {
        m_history.clear();
    }
    m_history.record(m_currentId, m_currentFamily, m_caption, replaceHistoryEntry);
    updateHistoryButtons();
    // record() has just run, so there is a current entry to dereference. The reference is used at
    // once and not kept, as later records may change the history.
    const TLink &entry = *m_history.current();
    m_contents->setContents(document.Contents, entry.ExpandedNodes);
    // An entry left at 840 is scrolled to 840 again once its page is whole; a new entry gets -1
    // and stays at the top.
    m_scrollAfterLoad = replaceHistoryEntry ? entry.ScrollTop : -1;
    showPage(document, request.words);
    return true;
}

bool TF_HTMLViewer::ShowDocumentCard(qint32 id)
{
    setBusy(true);
    const TLoadedDocument card = m_loader->loadCard(id, dataLanguageOf(m_settings.Language));
    m_lastOutcome = card.Result;
    if (card.Result != TLoadedDocument::Outcome::Shown) {
        Q_EMIT notice(tr("Ошибка открытия документа") + QStringLiteral("\n\n") + card.Error);
        setBusy(false);
        return false;
    }
    m_mode = card.Mode;
    m_currentId = id;
    m_showsCard = true;
    m_currentFamily = card.Family;
    m_contents->hide();
    // This method never brings the hidden actions or the contents panel back, so it belongs on a
    // window opened for the card.
    for (const char *name : {"ButtPrevPage", "ButtNextPage", "ButtHistory", "ButtDocInfo", "Buttfavorite", "btSFontUp", "btSFontDown"}) {
        action(QString::fromLatin1(name))->setVisible(false);
    }
    m_caption = TextUtils::FixInnerQuotes(card.Name);
    // An empty button caption makes buttonCaption() fall back to the window's caption.
    m_buttonCaption.clear();
    setWindowTitle(m_caption);
    Q_EMIT captionChanged(m_caption);
    m_history.recordCard(id);
    updateHistoryButtons();
    showPage(card, {});
    // Hidden at once, before the page arrives. finishLoading() decides again and keeps it hidden
    // as long as the card's mode lies above PageComposer::Document.
    m_statusAction->setVisible(false);
    return true;
}

void TF_HTMLViewer::showPage(const TLoadedDocument &document, const QStringList &words)
{
    // Has to be read before navigate(); afterwards the answer would be about the new page.
    const bool hadDocument = m_view->hasDocument();
    const int generation = m_loadGeneration;
    const QString wholeFile = document.PageFile;
    const bool inParts = !document.FirstPartFile.isEmpty();
    m_pageComplete = !inParts;
    // A jump still waiting was meant for the previous page's anchors.
    m_pendingJump.reset();
    // Runs after showPage() has returned, so everything it needs is captured by value. It restores
    // the view in a fixed order: text size, scroll position, highlights, end of loading, a waiting
    // jump, and pageShown() last.
    auto finish = [this, generation, hadDocument, words](bool ok) {
        if (generation != m_loadGeneration) {
            return;
        }
        m_pageComplete = true;
        if (!hadDocument) {
            applyTextSize();
        } else {
            updateSizeButtons();
        }
        // Done only here because the position may lie below the first part of a long page. The
        // reset to -1 keeps the next page from inheriting it.
        if (m_scrollAfterLoad > 0) {
            m_view->setScrollTop(m_scrollAfterLoad);
        }
        m_scrollAfterLoad = -1;
        if (!words.isEmpty()) {
            highlight(words, false);
        }
        finishLoading();
        // The exchange empties the member before the jump, and m_pageComplete is already true, so
        // jumpTo() acts at once and does not queue itself again. Coming after the scroll, the jump
        // has the last word.
        if (const std::optional<QPair<QString, QString>> jump = std::exchange(m_pendingJump, std::nullopt)) {
            jumpTo(jump->first, jump->second);
        }
        Q_EMIT pageShown(ok);
    };
    // A page shows what the program wrote for it and the base's emblem beside the program, nothing
    // else of the disk: a document's HTML is the base's, not ours.
    m_view->setAllowedLocalPaths({TempFolder::path(), QUrl(m_loader->frame().EmblemAddress).toLocalFile()});
    // Pages the base keeps whole come in their own colours: on a dark page setting they are shown
    // darkened, as the composed ones are dark.
    m_view->setDarkensLightPages(PageColours::of(m_settings).Dark);
    // The viewer keeps its own steps in m_history, so the view is told to add none.
    m_view->navigate(inParts ? document.FirstPartFile : wholeFile, HtmlView::NoHistoryEntry | HtmlView::NoCacheWrite);
    m_view->whenLoaded(this, [this, generation, inParts, wholeFile, finish](bool ok) {
        if (generation != m_loadGeneration) {
            return;
        }
        // A first part that failed is not completed; finish(false) still runs, so the window does
        // not stay busy.
        if (!inParts || !ok) {
            finish(ok);
            return;
        }
        // The first part is on the screen; the page counts as shown once it is whole.
        m_view->completeBody(wholeFile, this, [finish](bool whole) { finish(whole); });
    });
}

QString TF_HTMLViewer::statusText() const
{
    return TDocumentStatus::text(m_status, m_dateActual);
}

void TF_HTMLViewer::finishLoading()
{
    m_statusLabel->setStatus(m_status, m_dateActual);
    // Only the text of a document carries a status; cards and pages of higher modes do not.
    m_statusAction->setVisible(m_currentId != 0 && m_mode <= PageComposer::Document);
    updateHistoryButtons();
    // A preview pane leaves the focus in the list, and a term card leaves it where the user is
    // typing.
    if (m_hasWindowButton && !m_preview && m_mode != PageComposer::TermCard) {
        m_view->focusPage();
    }
    setBusy(false);
}

void TF_HTMLViewer::jumpTo(const QString &headingAnchor, const QString &nodeAnchor)
{
    // An anchor below the first part of a long page is there once the page is whole.
    if (!m_pageComplete) {
        // There is room for one waiting jump: a second choice made before the page is whole
        // replaces the first.
        m_pendingJump = qMakePair(headingAnchor, nodeAnchor);
        return;
    }
    QPointer<TF_HTMLViewer> self(this);
    // The anchor names come back later, by which time the window may have been closed and deleted,
    // hence the guarded pointer. The heading's anchor is preferred and the node's is the fallback;
    // if the page has neither it does not scroll, but a full window still gives it the focus.
    m_view->anchors(this, [self, headingAnchor, nodeAnchor](const QStringList &names) {
        if (!self) {
            return;
        }
        if (!headingAnchor.isEmpty() && names.contains(headingAnchor)) {
            self->m_view->scrollToAnchor(headingAnchor);
        } else if (names.contains(nodeAnchor)) {
            self->m_view->scrollToAnchor(nodeAnchor);
        }
        if (!self->m_preview) {
            self->m_view->focusPage();
        }
    });
}

void TF_HTMLViewer::closeEvent(QCloseEvent *event)
{
    // Highlights live in the view only, never in the page file: the file stays a valid cache.
    m_settings.SaveSettings();
    // The deletion that follows a close comes later, not inside this call. Moving the number on
    // now makes callbacks that arrive in between return without touching the page.
    ++m_loadGeneration;
    m_find->forgetPending();
    QWidget::closeEvent(event);
}
