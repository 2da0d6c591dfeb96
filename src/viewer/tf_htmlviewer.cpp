#include "tf_htmlviewer.h"

#include "doccard.h"
#include "linkrules.h"
#include "tf_textsearch.h"
#include "hotkeys.h"
#include "htmlview.h"
#include "viewericons.h"
#include "viewertexts.h"

#include <core/errorlog.h>
#include <core/tempfolder.h>
#include <core/textutils.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <core/cp1251.h>
#include <fb/fberror.h>
#include <platform/shell.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEnginePage>
#include <QVBoxLayout>

namespace {

constexpr int CollapsedPanelWidth = 23;

struct Command
{
    const char *name;      // the main toolbar's button
    const char *smallName; // the small toolbar's, or nullptr
    const char *icon;
    const char *hotKey;    // the hot key's setting, or nullptr
    const char *hint;      // the key of its hint
};

constexpr Command s_commands[] = {
    {"ButtPrevPage", "btSmallPrevPage", "back", "HKeyBack", "ButtPrevPage"},
    {"ButtNextPage", "btSmallNextPage", "forward", "HKeyForvard", "ButtNextPage"},
    {"BtnLocalGoBack", nullptr, "localBack", nullptr, "ButtPrevPage"},
    {"BtnLocalGoForw", nullptr, "localForward", nullptr, "ButtNextPage"},
    {"ButtClipboard", "btSCopy", "copy", "HKeyClipboard", "ButtClipboard"},
    {"ButtToWord", "btSWord", "word", "HKeyToWord", "ButtToWord"},
    {"ButtPrint", "btSPrint", "print", "HKeyPrint", "ButtPrint"},
    {"ButtFind", "btSFind", "find", "HKeyFind", "ButtFind"},
    {"ButtCancelFind", "btSCancelFind", "cancelFind", nullptr, "ButtCancelFind"},
    {"ButtFindPrev", "btSPrev", "findPrev", "HKeyFindPrev", "ButtFindPrev"},
    {"ButtFindNext", "btSNext", "findNext", "HKeyFindNext", "ButtFindNext"},
    {"ButtHistory", "btSHist", "history", "HKeyHistory", "ButtHistory"},
    {"ButtDocInfo", "btSInfo", "info", "HKeyDocInfo", "ButtDocInfo"},
    {"Buttfavorite", "btSFavorite", "favorite", "HKeyFavorite", "Buttfavorite"},
    {"ButtLarge", "btSFontUp", "larger", nullptr, "ButtLarge"},
    {"ButtSmall", "btSFontDown", "smaller", nullptr, "ButtSmall"},
};

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

TF_HTMLViewer::TF_HTMLViewer(TSettings &settings, TDM &dm, int language, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_dm(dm)
    , m_loader(std::make_unique<TDocumentLoader>(dm, settings))
    , m_language(language)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    const bool smallScreen = screen.width() <= 800 && screen.height() <= 600;
    ContentsWidth = smallScreen ? 150 : 200;
    ShowContents = m_settings.ContentState == 1;
    createActions();
    createLayout();
    retranslate();
    Browser->navigate(QStringLiteral("about:blank"));
    updateFindButtons();
    UpdateSizeButtons();
    for (const char *name : {"ButtPrevPage", "ButtNextPage", "BtnLocalGoBack", "BtnLocalGoForw"}) {
        action(QString::fromLatin1(name))->setEnabled(false);
    }
}

TF_HTMLViewer::~TF_HTMLViewer()
{
    // Callbacks of a load still under way must find nothing to act on.
    ++m_loadGeneration;
    if (m_busy) {
        Q_EMIT busyChanged(false);
    }
}

QString TF_HTMLViewer::text(const char *key) const
{
    return ViewerText::text(key, m_language);
}

QAction *TF_HTMLViewer::action(const QString &name) const
{
    return m_actions.value(name);
}

void TF_HTMLViewer::createActions()
{
    auto slotFor = [this](const QString &name) -> std::function<void()> {
        if (name == QLatin1String("ButtClipboard")) {
            return [this] { copySelection(); };
        }
        if (name == QLatin1String("ButtPrint")) {
            return [this] { print(); };
        }
        if (name == QLatin1String("ButtFind")) {
            return [this] { findInDocument(); };
        }
        if (name == QLatin1String("ButtCancelFind")) {
            return [this] { cancelHighlight(); };
        }
        if (name == QLatin1String("ButtFindPrev")) {
            return [this] { findPrevious(); };
        }
        if (name == QLatin1String("ButtFindNext")) {
            return [this] { findNext(); };
        }
        if (name == QLatin1String("Buttfavorite")) {
            return [this] { addToPersonal(); };
        }
        if (name == QLatin1String("ButtLarge")) {
            return [this] { textLarger(); };
        }
        if (name == QLatin1String("ButtSmall")) {
            return [this] { textSmaller(); };
        }
        if (name == QLatin1String("ButtPrevPage")) {
            return [this] { goBack(); };
        }
        if (name == QLatin1String("ButtNextPage")) {
            return [this] { goForward(); };
        }
        if (name == QLatin1String("ButtHistory")) {
            return [this] { showHistoryPopup(); };
        }
        if (name == QLatin1String("ButtDocInfo")) {
            return [this] {
                if (CurrentId != 0 && Mode < 2) {
                    Q_EMIT cardRequested(CurrentId);
                }
            };
        }
        if (name == QLatin1String("BtnLocalGoBack")) {
            return [this] { Browser->goBack(); };
        }
        if (name == QLatin1String("BtnLocalGoForw")) {
            return [this] { Browser->goForward(); };
        }
        return [this] { Q_EMIT notice(text("strComingLater")); };
    };
    for (const Command &command : s_commands) {
        const QString name = QString::fromLatin1(command.name);
        auto *main = new QAction(ViewerIcons::button(QString::fromLatin1(command.icon)), QString(), this);
        connect(main, &QAction::triggered, this, slotFor(name));
        m_actions.insert(name, main);
        QAction *small = nullptr;
        if (command.smallName) {
            small = new QAction(main->icon(), QString(), this);
            connect(small, &QAction::triggered, main, &QAction::trigger);
            connect(main, &QAction::enabledChanged, small, &QAction::setEnabled);
            m_actions.insert(QString::fromLatin1(command.smallName), small);
        }
        m_pairs.append(qMakePair(main, small));
    }
    // Commands of later versions stay visible but cannot be used yet.
    m_actions.value(QStringLiteral("ButtToWord"))->setEnabled(false);

    auto addMenu = [this](const char *name, const std::function<void()> &slot) {
        auto *item = new QAction(this);
        connect(item, &QAction::triggered, this, slot);
        m_actions.insert(QString::fromLatin1(name), item);
    };
    addMenu("mCopy", [this] { copySelection(); });
    addMenu("mSelectAll", [this] { selectAll(); });
    addMenu("mStdSearch", [this] { findInDocument(); });
    addMenu("mSearchResult", [this] { cancelHighlight(); });
    addMenu("mWord", [this] { Q_EMIT notice(text("strComingLater")); });
    addMenu("mWordFragment", [this] { Q_EMIT notice(text("strComingLater")); });
    addMenu("mPrint", [this] { print(); });
    m_actions.value(QStringLiteral("mWord"))->setEnabled(false);
}

void TF_HTMLViewer::createLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pToolBarPanel = new QToolBar(this);
    pToolBarPanel->setIconSize(QSize(28, 28));
    pToolBarPanel->setFixedHeight(41);
    ToolBarSmall = new QToolBar(this);
    ToolBarSmall->setIconSize(QSize(16, 16));
    ToolBarSmall->setFixedHeight(25);
    ToolBarSmall->hide();
    ToolBarForHelp = new QToolBar(this);
    ToolBarForHelp->setIconSize(QSize(16, 16));
    ToolBarForHelp->setFixedHeight(23);
    ToolBarForHelp->addAction(m_actions.value(QStringLiteral("BtnLocalGoBack")));
    ToolBarForHelp->hide();

    const QList<QStringList> groups = {
        {QStringLiteral("ButtPrevPage"), QStringLiteral("ButtNextPage"), QStringLiteral("BtnLocalGoBack"), QStringLiteral("BtnLocalGoForw")},
        {QStringLiteral("ButtClipboard"), QStringLiteral("ButtToWord"), QStringLiteral("ButtPrint")},
        {QStringLiteral("ButtFind"), QStringLiteral("ButtCancelFind"), QStringLiteral("ButtFindPrev"), QStringLiteral("ButtFindNext")},
        {QStringLiteral("ButtHistory"), QStringLiteral("ButtDocInfo"), QStringLiteral("Buttfavorite")},
        {QStringLiteral("ButtLarge"), QStringLiteral("ButtSmall")},
    };
    for (const QStringList &group : groups) {
        if (!pToolBarPanel->actions().isEmpty()) {
            pToolBarPanel->addSeparator();
            ToolBarSmall->addSeparator();
        }
        for (const QString &name : group) {
            pToolBarPanel->addAction(m_actions.value(name));
            for (const auto &[main, small] : std::as_const(m_pairs)) {
                if (main == m_actions.value(name) && small) {
                    ToolBarSmall->addAction(small);
                }
            }
        }
    }
    // A preview pane's own frame buttons: a full window for its document, and back to two windows.
    auto *spacer = new QWidget(ToolBarSmall);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBarSmall->addWidget(spacer);
    auto *maximize = ToolBarSmall->addAction(style()->standardIcon(QStyle::SP_TitleBarMaxButton), QString());
    maximize->setObjectName(QStringLiteral("previewMaximize"));
    connect(maximize, &QAction::triggered, this, [this] {
        if (CurrentId == 0) {
            return;
        }
        Q_EMIT maximizeRequested(TDocumentRequest::fromList(CurrentId, CurrentFamily, m_caption));
    });
    auto *closePane = ToolBarSmall->addAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    closePane->setObjectName(QStringLiteral("previewClose"));
    connect(closePane, &QAction::triggered, this, &TF_HTMLViewer::previewCloseRequested);
    m_actions.insert(QStringLiteral("previewMaximize"), maximize);
    m_actions.insert(QStringLiteral("previewClose"), closePane);

    ctStatus1 = new QWidget(this);
    auto *statusLayout = new QHBoxLayout(ctStatus1);
    statusLayout->setContentsMargins(8, 0, 8, 0);
    imgStatus1 = new QLabel(ctStatus1);
    lbDocState1 = new QLabel(ctStatus1);
    lbDocState1->setObjectName(QStringLiteral("lbDocState1"));
    // Three lines (status, its text, the date it changed) fit the toolbar's height.
    QFont small = lbDocState1->font();
    small.setPixelSize(10);
    lbDocState1->setFont(small);
    statusLayout->addStretch();
    statusLayout->addWidget(imgStatus1);
    statusLayout->addWidget(lbDocState1);
    ctStatus1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_statusAction = pToolBarPanel->addWidget(ctStatus1);
    m_statusAction->setVisible(false);

    layout->addWidget(pToolBarPanel);
    layout->addWidget(ToolBarSmall);
    layout->addWidget(ToolBarForHelp);

    TreeBrowsSplitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(TreeBrowsSplitter, 1);

    pTreePanel = new QWidget(TreeBrowsSplitter);
    auto *treeLayout = new QVBoxLayout(pTreePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->setSpacing(0);
    m_treeButtons = new QWidget(pTreePanel);
    auto *buttons = new QHBoxLayout(m_treeButtons);
    buttons->setContentsMargins(2, 2, 2, 2);
    m_treeCaption = new QLabel(m_treeButtons);
    buttons->addWidget(m_treeCaption, 1);
    auto makeButton = [this, buttons](const char *name, const char *icon, const std::function<void()> &slot) {
        auto *button = new QToolButton(m_treeButtons);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(ViewerIcons::button(QString::fromLatin1(icon)));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    makeButton("ButtCollapseTree", "collapse", [this] { TreeIndex->collapseAll(); });
    makeButton("ButtExpandTree", "expand", [this] { TreeIndex->expandAll(); });
    makeButton("ButtTreeIndex", "hide", [this] { showContentsPanel(!ShowContents); });
    treeLayout->addWidget(m_treeButtons);
    TreeIndex = new QTreeWidget(pTreePanel);
    TreeIndex->setHeaderHidden(true);
    TreeIndex->setObjectName(QStringLiteral("TreeIndex"));
    connect(TreeIndex, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { jumpToNode(item); });
    connect(TreeIndex, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { jumpToNode(item); });
    treeLayout->addWidget(TreeIndex, 1);
    ButtOpenTreePanel = new QToolButton(pTreePanel);
    ButtOpenTreePanel->setObjectName(QStringLiteral("ButtOpenTreePanel"));
    ButtOpenTreePanel->setIcon(ViewerIcons::button(QStringLiteral("show")));
    ButtOpenTreePanel->setAutoRaise(true);
    ButtOpenTreePanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(ButtOpenTreePanel, &QToolButton::clicked, this, [this] { showContentsPanel(!ShowContents); });
    treeLayout->addWidget(ButtOpenTreePanel, 1);

    auto *right = new QWidget(TreeBrowsSplitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    pcLinks = new QTabBar(right);
    pcLinks->setObjectName(QStringLiteral("pcLinks"));
    pcLinks->setExpanding(false);
    pcLinks->setDrawBase(true);
    pcLinks->hide();
    connect(pcLinks, &QTabBar::currentChanged, this, [this](int index) { onEditionChosen(index); });
    rightLayout->addWidget(pcLinks);
    Browser = new HtmlView(right);
    Browser->setObjectName(QStringLiteral("Browser"));
    rightLayout->addWidget(Browser, 1);
    TreeBrowsSplitter->addWidget(pTreePanel);
    TreeBrowsSplitter->addWidget(right);
    TreeBrowsSplitter->setStretchFactor(1, 1);
    TreeBrowsSplitter->setCollapsible(1, false);
    connect(TreeBrowsSplitter, &QSplitter::splitterMoved, this, [this](int position) {
        if (!ShowContents) {
            return;
        }
        if (position <= 0) {
            showContentsPanel(false);
            return;
        }
        ContentsWidth = position;
    });

    Browser->keyFilter = [this](QKeyEvent *event) {
        if (event->type() == QEvent::KeyPress && handleKey(event)) {
            return false;
        }
        return viewMayHaveKey(event);
    };
    connect(Browser, &HtmlView::beforeNavigate, this, &TF_HTMLViewer::onBeforeNavigate, Qt::DirectConnection);
    connect(Browser, &HtmlView::newWindowRequested, this, [this](const QUrl &url) {
        bool cancel = false;
        onBeforeNavigate(url, &cancel);
    });
    connect(Browser, &HtmlView::contextMenuRequested, this, [this](const QPoint &at) { showContextMenu(at); });
    connect(Browser, &HtmlView::commandStateChanged, this, [this](bool back, bool forward) {
        action(QStringLiteral("BtnLocalGoBack"))->setEnabled(back);
        action(QStringLiteral("BtnLocalGoForw"))->setEnabled(forward);
    });

    HistoryPopup = new QMenu(this);
    RightClickPopup = new QMenu(this);
    for (const char *name : {"mCopy", "mSelectAll", "mStdSearch", "mSearchResult", "mWord", "mWordFragment", "mPrint"}) {
        if (QLatin1String(name) == QLatin1String("mWord") || QLatin1String(name) == QLatin1String("mPrint")) {
            RightClickPopup->addSeparator();
        }
        RightClickPopup->addAction(m_actions.value(QString::fromLatin1(name)));
    }
    showContentsPanel(false);
}

void TF_HTMLViewer::retranslate()
{
    for (const Command &command : s_commands) {
        QString hint = text(command.hint);
        if (command.hotKey) {
            const QString shortcut = HotKeys::text(m_settings.HotKeys.value(QString::fromLatin1(command.hotKey)));
            if (!shortcut.isEmpty()) {
                hint += QStringLiteral(" (") + shortcut + QLatin1Char(')');
            }
        }
        for (const auto &[main, small] : std::as_const(m_pairs)) {
            if (main == m_actions.value(QString::fromLatin1(command.name))) {
                main->setText(hint);
                main->setToolTip(hint);
                if (small) {
                    small->setText(hint);
                    small->setToolTip(hint);
                }
            }
        }
    }
    for (const char *name : {"mCopy", "mSelectAll", "mStdSearch", "mSearchResult", "mWord", "mWordFragment", "mPrint"}) {
        m_actions.value(QString::fromLatin1(name))->setText(text(name));
    }
    m_treeCaption->setText(text("pTreePanel").trimmed());
    action(QStringLiteral("previewMaximize"))->setToolTip(text("strPreviewMaximize"));
    action(QStringLiteral("previewClose"))->setToolTip(text("strPreviewClose"));
    for (const char *name : {"ButtCollapseTree", "ButtExpandTree", "ButtTreeIndex"}) {
        if (auto *button = findChild<QToolButton *>(QString::fromLatin1(name))) {
            button->setToolTip(text(name));
        }
    }
    ButtOpenTreePanel->setToolTip(ButtOpenTreePanel->isEnabled() ? text("strShowContent") : text("strNoShowContent"));
    if (CurrentId != 0) {
        lbDocState1->setText(statusText());
    }
}

void TF_HTMLViewer::setLanguage(int language)
{
    m_language = language;
    retranslate();
}

void TF_HTMLViewer::setLocalDrive(bool local)
{
    m_local = local;
    action(QStringLiteral("Buttfavorite"))->setVisible(local);
    action(QStringLiteral("btSFavorite"))->setVisible(local);
}

void TF_HTMLViewer::setPreviewMode(bool preview)
{
    m_preview = preview;
    pToolBarPanel->setVisible(!preview);
    ToolBarSmall->setVisible(preview);
    for (const char *name : {"btSmallPrevPage", "btSmallNextPage"}) {
        action(QString::fromLatin1(name))->setVisible(!m_settings.OpenLinkInNewWin);
    }
}

void TF_HTMLViewer::setBusy(bool busy)
{
    if (busy == m_busy) {
        return;
    }
    m_busy = busy;
    Q_EMIT busyChanged(busy);
}

bool TF_HTMLViewer::LoadDocument(const TDocumentRequest &request)
{
    using Origin = TDocumentRequest::Origin;
    // A list or a link shows the family's newest edition; the history and a tab show exactly the
    // edition asked for, in place of the current entry. The history's edition keeps its tabs.
    const bool exactEdition = request.origin == Origin::History || request.origin == Origin::Edition;
    const bool replaceHistoryEntry = exactEdition;
    setBusy(true);
    const int generation = ++m_loadGeneration;
    const TLoadedDocument document = request.origin == Origin::History ? m_loader->loadEdition(request.id)
                                                                       : m_loader->load(request.id, request.family, !exactEdition);
    LastOutcome = document.Result;
    switch (document.Result) {
    case TLoadedDocument::Outcome::Shown:
        break;
    case TLoadedDocument::Outcome::FileBody:
        Q_EMIT fileBodyRequested(document.Id, request.caption.isEmpty() ? document.Name : request.caption);
        setBusy(false);
        return false;
    case TLoadedDocument::Outcome::ReadError:
        Q_EMIT notice(text("strOpenError") + QStringLiteral("\n\n") + document.Error);
        setBusy(false);
        return false;
    case TLoadedDocument::Outcome::NotAvailable:
        if (CurrentId != 0) {
            Q_EMIT notice(text("strNotAvailableText"));
        }
        setBusy(false);
        return false;
    }
    if (generation != m_loadGeneration) {
        return false;
    }
    CurrentId = document.Id;
    CurrentFamily = document.Family;
    PageText = document.PageText;
    Status = document.Status;
    DateActualText = document.DateActual.isValid() ? document.DateActual.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    Mode = document.Mode;
    if (request.origin != Origin::Edition) {
        Editions = document.Editions;
        fillEditionTabs();
        if (request.origin == Origin::History) {
            for (int i = 0; i < Editions.size(); ++i) {
                if (Editions.at(i).Id == CurrentId) {
                    m_fillingTabs = true;
                    pcLinks->setCurrentIndex(i);
                    m_fillingTabs = false;
                }
            }
        }
    }
    const QString name = TextUtils::FixInnerQuotes(document.Name);
    m_caption = m_hasWindowButton && !document.TypeName.isEmpty() ? document.TypeName + QStringLiteral(" - ") + name : name;
    setWindowTitle(m_caption);
    Q_EMIT captionChanged(m_caption);
    cancelHighlight();
    RecordHistory(CurrentId, m_caption, replaceHistoryEntry, CurrentFamily);
    loadContents(document.Contents);
    m_scrollAfterLoad = replaceHistoryEntry && HistoryIndex >= 0 ? History.at(HistoryIndex).ScrollTop : -1;
    showPage(document, request.words);
    return true;
}

bool TF_HTMLViewer::ShowDocumentCard(qint32 id)
{
    setBusy(true);
    const TLoadedDocument card = m_loader->loadCard(id, m_language);
    LastOutcome = card.Result;
    if (card.Result != TLoadedDocument::Outcome::Shown) {
        Q_EMIT notice(text("strOpenError") + QStringLiteral("\n\n") + card.Error);
        setBusy(false);
        return false;
    }
    Mode = card.Mode;
    CurrentId = id;
    CurrentFamily = card.Family;
    PageText = card.PageText;
    pTreePanel->hide();
    for (const char *name : {"ButtPrevPage", "ButtNextPage", "ButtHistory", "ButtDocInfo", "Buttfavorite", "btSFontUp", "btSFontDown"}) {
        action(QString::fromLatin1(name))->setVisible(false);
    }
    m_caption = TextUtils::FixInnerQuotes(card.Name);
    setWindowTitle(m_caption);
    Q_EMIT captionChanged(m_caption);
    ++HistoryIndex;
    TLink entry;
    entry.Id = id;
    entry.Card = true;
    History.append(entry);
    UpdateHistoryButtons();
    showPage(card, {});
    m_statusAction->setVisible(false);
    return true;
}

void TF_HTMLViewer::showPage(const TLoadedDocument &document, const QStringList &words)
{
    const bool hadDocument = Browser->hasDocument();
    const int generation = m_loadGeneration;
    Browser->navigate(document.PageFile, HtmlView::NoHistoryEntry | HtmlView::NoCacheWrite);
    Browser->whenLoaded(this, [this, generation, hadDocument, words](bool ok) {
        if (generation != m_loadGeneration) {
            return;
        }
        if (!hadDocument) {
            ApplyTextSize();
        } else {
            UpdateSizeButtons();
        }
        if (m_scrollAfterLoad > 0) {
            Browser->setScrollTop(m_scrollAfterLoad);
        }
        m_scrollAfterLoad = -1;
        if (!words.isEmpty()) {
            highlight(words, false);
        }
        FinishLoading();
        Q_EMIT pageShown(ok);
    });
}

QString TF_HTMLViewer::statusText() const
{
    const char *key = Status == 2 ? "strCanceled" : Status == 1 ? "strActive" : "strNotForce";
    QString out = text("strStatus") + QLatin1Char('\n') + text(key);
    if (Status == 2 && !DateActualText.isEmpty()) {
        out += QLatin1Char('\n') + text("strDateActual") + DateActualText;
    }
    return out;
}

void TF_HTMLViewer::FinishLoading()
{
    imgStatus1->setPixmap(ViewerIcons::status(Status == 2 || Status == 3 ? Status : 1, 24));
    lbDocState1->setText(statusText());
    m_statusAction->setVisible(CurrentId != 0 && Mode < 2);
    UpdateHistoryButtons();
    if (m_hasWindowButton && !m_preview && Mode != 3) {
        Browser->focusPage();
    }
    setBusy(false);
}

void TF_HTMLViewer::fillEditionTabs()
{
    m_fillingTabs = true;
    while (pcLinks->count() > 0) {
        pcLinks->removeTab(0);
    }
    if (Editions.size() > 1) {
        for (const TEdition &edition : std::as_const(Editions)) {
            pcLinks->addTab(edition.Date.toString(QStringLiteral("dd.MM.yyyy")));
        }
        pcLinks->setCurrentIndex(pcLinks->count() - 1);
    }
    pcLinks->setVisible(Editions.size() > 1);
    m_fillingTabs = false;
}

void TF_HTMLViewer::onEditionChosen(int index)
{
    if (m_fillingTabs || index < 0 || index >= Editions.size()) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SaveViewState();
    LoadDocument(TDocumentRequest::fromEdition(Editions.at(index).Id));
    QApplication::restoreOverrideCursor();
}

void TF_HTMLViewer::loadContents(const QString &contents)
{
    TreeIndex->clear();
    const QStringList lines = contents.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    QList<QTreeWidgetItem *> parents;
    for (const QString &line : lines) {
        int depth = 0;
        while (depth < line.size() && (line[depth] == QLatin1Char('\t') || line[depth] == QLatin1Char(' '))) {
            ++depth;
        }
        const QString caption = line.mid(depth).trimmed();
        if (caption.isEmpty()) {
            continue;
        }
        while (parents.size() > depth) {
            parents.removeLast();
        }
        QTreeWidgetItem *item = parents.isEmpty() ? new QTreeWidgetItem(TreeIndex) : new QTreeWidgetItem(parents.last());
        item->setText(0, caption);
        item->setToolTip(0, caption);
        while (parents.size() < depth) {
            parents.append(item); // a line deeper than its predecessor by more than one hangs below it
        }
        parents.append(item);
    }
    restoreExpandedNodes();
    const bool hasContents = TreeIndex->topLevelItemCount() > 0;
    ButtOpenTreePanel->setEnabled(hasContents);
    ButtOpenTreePanel->setToolTip(hasContents ? text("strShowContent") : text("strNoShowContent"));
    showContentsPanel(hasContents && ShowContents);
    if (!hasContents) {
        ShowContents = m_settings.ContentState == 1;
    }
}

void TF_HTMLViewer::showContentsPanel(bool show)
{
    const bool hasContents = TreeIndex->topLevelItemCount() > 0;
    if (show && !hasContents) {
        show = false;
    } else if (hasContents) {
        ShowContents = show;
        m_settings.ContentState = show ? 1 : 0;
    }
    m_treeButtons->setVisible(show);
    TreeIndex->setVisible(show);
    ButtOpenTreePanel->setVisible(!show);
    if (show) {
        pTreePanel->setMinimumWidth(60);
        pTreePanel->setMaximumWidth(QWIDGETSIZE_MAX);
        TreeBrowsSplitter->setSizes({ContentsWidth, qMax(100, width() - ContentsWidth)});
    } else {
        pTreePanel->setFixedWidth(CollapsedPanelWidth);
    }
    TreeBrowsSplitter->handle(1)->setEnabled(show);
}

QString TF_HTMLViewer::headingAnchor(const QString &text)
{
    QString prefix;
    if (text.startsWith(QStringLiteral("Стаття"))) {
        prefix = QStringLiteral("S");
    } else if (text.startsWith(QStringLiteral("Глава "))) {
        prefix = QStringLiteral("G");
    } else if (text.startsWith(QStringLiteral("Розділ"))) {
        prefix = QStringLiteral("R");
    } else {
        return QString();
    }
    QString number;
    for (int i = 5; i < text.size(); ++i) {
        if (text[i].isDigit()) {
            number += text[i];
        } else if (!number.isEmpty()) {
            break;
        }
    }
    return prefix + number;
}

QString TF_HTMLViewer::nodeAnchor(const QTreeWidgetItem *item)
{
    QString path;
    for (const QTreeWidgetItem *node = item; node; node = node->parent()) {
        path += node->text(0);
    }
    const QByteArray bytes = Cp1251::fromUnicode(path).left(3000);
    return QStringLiteral("cnode_") + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

void TF_HTMLViewer::jumpToNode(QTreeWidgetItem *item)
{
    if (!item) {
        return;
    }
    // A page carries one of the two anchor forms: the heading's own, or the node's digest.
    const QString heading = headingAnchor(item->text(0));
    const QString node = nodeAnchor(item);
    QPointer<TF_HTMLViewer> self(this);
    Browser->anchors(this, [self, heading, node](const QStringList &names) {
        if (!self) {
            return;
        }
        if (!heading.isEmpty() && names.contains(heading)) {
            self->Browser->scrollToAnchor(heading);
        } else if (names.contains(node)) {
            self->Browser->scrollToAnchor(node);
        }
        if (!self->m_preview) {
            self->Browser->focusPage();
        }
    });
}

void TF_HTMLViewer::copySelection()
{
    Browser->copySelection();
}

void TF_HTMLViewer::selectAll()
{
    Browser->selectAllText();
}

void TF_HTMLViewer::print()
{
    if (!Browser->hasDocument()) {
        return;
    }
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QPointer<TF_HTMLViewer> self(this);
    Browser->print(printer.get(), this, [self, printer](bool ok) {
        if (self && !ok) {
            Q_EMIT self->notice(self->text("strPrintFailed"));
        }
    });
}

void TF_HTMLViewer::ApplyTextSize()
{
    m_settings.FontSize800 = qBound(0, m_settings.FontSize800, HtmlView::MaxTextSize);
    UpdateSizeButtons();
    Browser->setTextSizeLevel(m_settings.FontSize800);
    if (!m_preview && Browser->isVisible()) {
        Browser->focusPage();
    }
}

void TF_HTMLViewer::UpdateSizeButtons()
{
    const int level = m_settings.FontSize800;
    action(QStringLiteral("ButtLarge"))->setEnabled(level < HtmlView::MaxTextSize);
    action(QStringLiteral("ButtSmall"))->setEnabled(level > 0);
}

void TF_HTMLViewer::textLarger()
{
    if (m_settings.FontSize800 >= HtmlView::MaxTextSize) {
        return;
    }
    ++m_settings.FontSize800;
    ApplyTextSize();
    m_settings.SaveSettings();
}

void TF_HTMLViewer::textSmaller()
{
    if (m_settings.FontSize800 <= 0) {
        return;
    }
    --m_settings.FontSize800;
    ApplyTextSize();
    m_settings.SaveSettings();
}

void TF_HTMLViewer::findInDocument()
{
    TF_TextSearch dialog(m_language, this);
    const QString asked = textSearchAnswer ? textSearchAnswer() : dialog.ask();
    if (asked.isEmpty()) {
        if (!m_preview) {
            Browser->focusPage();
        }
        return;
    }
    cancelHighlight();
    highlight({asked}, true);
}

void TF_HTMLViewer::highlight(const QStringList &words, bool reportNothing)
{
    if (words.isEmpty()) {
        return;
    }
    QStringList list = words;
    bool caseSensitive = false;
    if (list.first().startsWith(TF_TextSearch::CaseMark)) {
        caseSensitive = true;
        list.first().remove(0, 1);
    }
    QPointer<TF_HTMLViewer> self(this);
    const int generation = m_loadGeneration;
    const QString shown = list.first();
    setBusy(true);
    Browser->findWords(list, caseSensitive, findColor(), this, [self, generation, reportNothing, shown](int count) {
        if (!self) {
            return;
        }
        self->setBusy(false);
        if (generation != self->m_loadGeneration) {
            return;
        }
        self->MatchCount = count;
        self->CurrentMatch = 0;
        self->m_highlightActive = count > 0;
        self->updateFindButtons();
        if (count > 0) {
            self->findNext();
        } else if (reportNothing) {
            Q_EMIT self->notice(self->text("strTextNotFound").arg(shown));
        }
        Q_EMIT self->highlighted(count);
    });
}

QString TF_HTMLViewer::findColor() const
{
    return PageComposer::ValidColor(m_settings.FindTextColor, QStringLiteral("4680E1"));
}

void TF_HTMLViewer::cancelHighlight()
{
    if (m_highlightActive) {
        Browser->clearHighlight();
    }
    m_highlightActive = false;
    MatchCount = 0;
    CurrentMatch = 0;
    updateFindButtons();
}

void TF_HTMLViewer::findNext()
{
    if (CurrentMatch >= MatchCount) {
        return;
    }
    ++CurrentMatch;
    Browser->setFindCurrent(CurrentMatch, CurrentMatch - 1, findColor());
    updateFindButtons();
}

void TF_HTMLViewer::findPrevious()
{
    if (CurrentMatch <= 1) {
        return;
    }
    --CurrentMatch;
    Browser->setFindCurrent(CurrentMatch, CurrentMatch + 1, findColor());
    updateFindButtons();
}

void TF_HTMLViewer::updateFindButtons()
{
    action(QStringLiteral("ButtCancelFind"))->setEnabled(m_highlightActive);
    action(QStringLiteral("mSearchResult"))->setEnabled(m_highlightActive);
    action(QStringLiteral("ButtFindPrev"))->setEnabled(CurrentMatch > 1);
    action(QStringLiteral("ButtFindNext"))->setEnabled(CurrentMatch < MatchCount);
}

void TF_HTMLViewer::addToPersonal()
{
    if (!m_local || CurrentId == 0) {
        return;
    }
    const bool done = TDocumentOps(m_dm).LinkDocument(1, CurrentFamily != 0 ? CurrentFamily : CurrentId, SectionKind::PersonalFolders);
    Q_EMIT notice(text(done ? "strAddedToPersonal" : "strNotAddedToPersonal"));
}

void TF_HTMLViewer::onBeforeNavigate(const QUrl &url, bool *cancel)
{
    *cancel = !followLink(url);
}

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
        if (const std::optional<TLinkedDocument> linked = m_loader->store().linkedDocument(id)) {
            Q_EMIT openDocumentRequested(TDocumentRequest::fromLink(linked->Id, linked->Family, linked->Caption));
        }
    } catch (const Fb::Error &error) {
        // Nothing opens: the page with the link stays.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("viewer: the document a link opens in a window"));
    }
}

bool TF_HTMLViewer::followLink(const QUrl &url)
{
    const bool card = Mode == PageComposer::DocumentCard;
    const TLinkTarget target = LinkRules::classify(url, CurrentId, TempFolder::path(), card);
    switch (target.Target) {
    case TLinkTarget::Kind::Follow:
        return true;
    case TLinkTarget::Kind::Nothing:
        return false;
    case TLinkTarget::Kind::Browser:
        if (!Platform::openInShell(url.toString())) {
            Q_EMIT notice(text("strLinkFailed").arg(url.toString()));
        }
        return false;
    case TLinkTarget::Kind::Section:
        Q_EMIT sectionRequested(target.TreeKind, target.Number);
        return false;
    case TLinkTarget::Kind::Document:
        break;
    }
    if (card) {
        pToolBarPanel->setVisible(true);
        Q_EMIT openDocumentRequested(TDocumentRequest::fromLink(target.Number));
        return false;
    }
    const qint32 number = target.Number;
    if (TDocumentOps ops(m_dm); ops.DocumentBodyClass(number) != 0 && ops.DocumentBodyType(number) != 0) {
        SaveViewState();
        Q_EMIT fileBodyRequested(number, QString());
        return false;
    }
    const qint32 resolved = linkTarget(number);
    const bool specialPage = PageKind == QLatin1String("WebPanel") || PageKind == QLatin1String("NewDocs")
        || PageKind == QLatin1String("AllDocs");
    if ((!m_preview || !m_settings.OpenLinkInNewWin) && !specialPage) {
        SaveViewState();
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
    openLinkInWindow(resolved);
    return false;
}

void TF_HTMLViewer::RecordHistory(qint32 id, const QString &caption, bool replace, qint32 family)
{
    if (replace && HistoryIndex >= 0 && HistoryIndex < History.size()) {
        TLink &entry = History[HistoryIndex];
        entry.Id = id;
        entry.Card = false;
        entry.Family = family;
        entry.Caption = caption;
        entry.Status = Status;
        entry.DateActualText = DateActualText;
    } else {
        while (History.size() > HistoryIndex + 1) {
            History.removeLast();
        }
        if (History.size() >= HistoryLimit) {
            History.removeFirst();
        } else {
            ++HistoryIndex;
        }
        TLink entry;
        entry.Id = id;
        entry.Family = family;
        entry.Caption = caption;
        entry.Status = Status;
        entry.DateActualText = DateActualText;
        History.append(entry);
        HistoryIndex = int(History.size()) - 1;
    }
    UpdateHistoryButtons();
}

void TF_HTMLViewer::SaveViewState()
{
    if (HistoryIndex < 0 || HistoryIndex >= History.size()) {
        return;
    }
    TLink &entry = History[HistoryIndex];
    entry.ScrollTop = Browser->page() ? int(Browser->page()->scrollPosition().y()) : 0;
    if (TreeIndex->topLevelItemCount() > 0) {
        entry.ExpandedNodes.clear();
        int position = 0;
        for (QTreeWidgetItemIterator it(TreeIndex); *it; ++it, ++position) {
            if ((*it)->isExpanded()) {
                entry.ExpandedNodes << position;
            }
        }
    }
}

void TF_HTMLViewer::restoreExpandedNodes()
{
    if (HistoryIndex < 0 || HistoryIndex >= History.size() || History.at(HistoryIndex).Card
        || History.at(HistoryIndex).Id != CurrentId) {
        return;
    }
    const QList<int> expanded = History.at(HistoryIndex).ExpandedNodes;
    int position = 0;
    for (QTreeWidgetItemIterator it(TreeIndex); *it; ++it, ++position) {
        if (expanded.contains(position)) {
            (*it)->setExpanded(true);
        }
    }
}

void TF_HTMLViewer::UpdateHistoryButtons()
{
    const bool back = HistoryIndex > 0;
    const bool forward = HistoryIndex + 1 < History.size();
    action(QStringLiteral("ButtPrevPage"))->setEnabled(back);
    action(QStringLiteral("ButtNextPage"))->setEnabled(forward);
    action(QStringLiteral("ButtHistory"))->setEnabled(!History.isEmpty());
}

void TF_HTMLViewer::goBack()
{
    if (HistoryIndex <= 0) {
        return;
    }
    SaveViewState();
    --HistoryIndex;
    const TLink entry = History.at(HistoryIndex);
    // Back returns to the edition that was shown, not to the family's newest one.
    showHistoryEntry(entry);
    UpdateHistoryButtons();
}

void TF_HTMLViewer::goForward()
{
    if (HistoryIndex + 1 >= History.size()) {
        return;
    }
    SaveViewState();
    ++HistoryIndex;
    showHistoryEntry(History.at(HistoryIndex));
    UpdateHistoryButtons();
}

void TF_HTMLViewer::showHistoryPopup()
{
    HistoryPopup->clear();
    for (const TLink &entry : std::as_const(History)) {
        const QString caption = entry.Caption.size() >= 71 ? entry.Caption.left(70) + QStringLiteral("...") : entry.Caption;
        QAction *item = HistoryPopup->addAction(caption.isEmpty() ? (entry.Card ? DocCard::pageName(entry.Id) : QString::number(entry.Id))
                                                                  : caption);
        // A card's entry names no document: there is nothing to load for it.
        if (!entry.Card) {
            const qint32 id = entry.Id;
            connect(item, &QAction::triggered, this, [this, id] { goToHistoryEntry(id); });
        }
    }
    QWidget *button = pToolBarPanel->isVisible() ? pToolBarPanel->widgetForAction(action(QStringLiteral("ButtHistory")))
                                                 : ToolBarSmall->widgetForAction(action(QStringLiteral("btSHist")));
    const QPoint at = button ? button->mapToGlobal(button->rect().center()) : QCursor::pos();
    HistoryPopup->popup(at);
}

void TF_HTMLViewer::goToHistoryEntry(qint32 id)
{
    SaveViewState();
    int index = 0;
    for (int i = 0; i < History.size(); ++i) {
        if (!History.at(i).Card && History.at(i).Id == id) {
            index = i;
            break;
        }
    }
    HistoryIndex = index;
    LoadDocument(TDocumentRequest::fromHistory(id));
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

bool TF_HTMLViewer::viewMayHaveKey(QKeyEvent *event) const
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (modifiers == Qt::AltModifier && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        return false;
    }
    if (Mode >= 4 && Mode <= 8) {
        return true;
    }
    return isNavigationKey(event->key()) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

bool TF_HTMLViewer::handleKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Escape) {
        if (!m_preview && !m_busy && QApplication::overrideCursor() == nullptr) {
            Q_EMIT closeRequested();
        }
        return true;
    }
    if (event->key() == Qt::Key_F1) {
        return true;
    }
    if (event->key() == Qt::Key_Menu) {
        showContextMenu(QCursor::pos());
        return true;
    }
    if (event->key() == Qt::Key_F4 && modifiers == Qt::AltModifier) {
        Q_EMIT mainCloseRequested();
        return true;
    }
    static const char *const order[][2] = {
        {"HKeyFind", "ButtFind"},         {"HKeyBack", "ButtPrevPage"},      {"HKeyForvard", "ButtNextPage"},
        {"HKeyClipboard", "ButtClipboard"}, {"HKeyToWord", "ButtToWord"},    {"HKeyFindPrev", "ButtFindPrev"},
        {"HKeyFindNext", "ButtFindNext"}, {"HKeySelectAll", "mSelectAll"},   {"HKeyHistory", "ButtHistory"},
        {"HKeyDocInfo", "ButtDocInfo"},   {"HKeyPrint", "ButtPrint"},        {"HKeyFavorite", "Buttfavorite"},
    };
    for (const auto &[hotKey, command] : order) {
        const QString key = QString::fromLatin1(hotKey);
        const THotKey stored = key == QLatin1String("HKeySelectAll") ? THotKey {65, Qt::ControlModifier} : m_settings.HotKeys.value(key);
        if (!HotKeys::matches(stored, event)) {
            continue;
        }
        if (key == QLatin1String("HKeyDocInfo") && Mode >= 2) {
            return true;
        }
        QAction *target = action(QString::fromLatin1(command));
        if (target && target->isEnabled() && (target->isVisible() || key != QLatin1String("HKeyFavorite"))) {
            target->trigger();
        }
        return true;
    }
    if (event->key() == Qt::Key_S && modifiers == Qt::ControlModifier) {
        Q_EMIT mainSearchRequested();
        return true;
    }
    return false;
}

void TF_HTMLViewer::keyPressEvent(QKeyEvent *event)
{
    // Keys of the page were handled on their way in; what the page did not take arrives here too.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == Browser || Browser->isAncestorOf(focus))) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!handleKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

void TF_HTMLViewer::showContextMenu(const QPoint &globalPos)
{
    action(QStringLiteral("mWordFragment"))->setEnabled(false);
    action(QStringLiteral("mCopy"))->setEnabled(Browser->hasSelectionNow());
    RightClickPopup->popup(globalPos);
}

void TF_HTMLViewer::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(event->globalPos());
}

void TF_HTMLViewer::closeEvent(QCloseEvent *event)
{
    // Highlights live in the view only, never in the page file: the file stays a valid cache.
    m_settings.SaveSettings();
    ++m_loadGeneration;
    QWidget::closeEvent(event);
}
