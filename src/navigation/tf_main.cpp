#include "tf_main.h"

#include "basechange.h"
#include "maintexts.h"
#include "sectiontree.h"
#include "treepictures.h"

#include <app/dialogs.h>
#include <app/uitexts.h>
#include <data/tdm.h>
#include <lists/listcomposer.h>
#include <lists/tf_gridform.h>
#include <location/baseselection.h>
#include <schema/sectionkinds.h>
#include <settings/settings.h>
#include <viewer/pagepictures.h>
#include <viewer/tf_htmlviewer.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct Family
{
    int kind;
    const char *caption;
    const char *hint;
    const char16_t *symbol;
    QRgb colour;
    bool shown;
};

// The family buttons in toolbar order. Templates, consultations, court practice, reference books and
// regions have trees but no visible button: catalog links and navigation reach them.
const Family s_families[] = {
    {SectionKind::PersonalFolders, "btUser", "btUserHint", u"\u2302", 0xff3c8d5a, true},
    {SectionKind::Catalog, "btKatalog", "btKatalogHint", u"\u2630", 0xff2f5fa8, true},
    {SectionKind::Publishers, "btAuthor", "btAuthorHint", u"\u2691", 0xff8a5a2b, true},
    {SectionKind::DocumentTypes, "btDocType", "btDocTypeHint", u"\u00b6", 0xff5b4a9e, true},
    {4, "btTermin", "btTerminHint", u"A", 0xff2b8a8a, true},
    {SectionKind::AdoptionDates, "btDate", "btDateHint", u"\u25a6", 0xffa8462f, true},
    {SectionKind::Telephones, "btTel", "btTelHint", u"\u260e", 0xff566573, true},
    {SectionKind::Templates, "btBlank", "btBlank", u"T", 0xff2f5fa8, false},
    {SectionKind::Consultations, "btKonsul", "btKonsul", u"?", 0xff2f5fa8, false},
    {SectionKind::CourtPractice, "btSyd", "btSyd", u"\u2696", 0xff2f5fa8, false},
    {SectionKind::ReferenceBooks, "btSprav", "btSprav", u"i", 0xff2f5fa8, false},
    {SectionKind::Regions, "btRegionLaw", "btRegionLaw", u"R", 0xff2f5fa8, false},
};

// Trees in the order they load, with the start-up log's texts.
const std::pair<int, const char *> s_loadOrder[] = {
    {SectionKind::Catalog, "Init F_Main KatalogTree"},
    {SectionKind::DocumentTypes, "Init F_Main DocTypeTree"},
    {SectionKind::Publishers, "Init F_Main AuthorsTree"},
    {SectionKind::Templates, "Init F_Main KatalogTree"},
    {SectionKind::Consultations, "Init F_Main KonsulTree"},
    {SectionKind::ReferenceBooks, "Init F_Main SpravTree"},
    {SectionKind::CourtPractice, "Init F_Main SydTree"},
    {SectionKind::Telephones, "Init F_Main TelTree"},
    {SectionKind::Regions, "Init F_Main RegionLawTree"},
    {SectionKind::PersonalFolders, "Init F_Main UserTree"},
    {SectionKind::AdoptionDates, "Init F_Main DateTree"},
};

} // namespace

TF_Main::TF_Main(TSettings &settings, TDM &dm, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_dm(dm)
    , m_source(dm)
    , m_language(settings.Language)
{
    setObjectName(QStringLiteral("TF_Main"));
    PagePictures::WriteFormPictures();
    m_source.AdminView = m_settings.BaseAdmin && m_settings.ShowHidden;
    m_source.SortTree = m_settings.SortTree;
    m_source.Language = m_language;
    createPanels();
    createActions();
    retranslate();
    resize(1100, 760);
}

TF_Main::~TF_Main()
{
    // Document windows go while the window's own state still exists: their handlers use it.
    m_closing = true;
    m_area->disconnect(this);
    // Every document window, closed ones still waiting for deletion included.
    const QList<QMdiSubWindow *> windows = m_area->findChildren<QMdiSubWindow *>();
    for (QMdiSubWindow *window : windows) {
        window->disconnect(this);
    }
    for (QMdiSubWindow *window : windows) {
        delete window;
    }
    m_buttons.clear();
}

QString TF_Main::text(const char *key) const
{
    return MainText::text(key, m_language);
}

void TF_Main::createPanels()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_treePanel = new QWidget(m_splitter);
    auto *panelLayout = new QHBoxLayout(m_treePanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    m_openTree = new QToolButton(m_treePanel);
    m_openTree->setArrowType(Qt::RightArrow);
    m_openTree->setAutoRaise(true);
    m_openTree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_openTree->hide();
    connect(m_openTree, &QToolButton::clicked, this, [this] { ShowTreePanel(true); });
    panelLayout->addWidget(m_openTree);

    m_treeContent = new QWidget(m_treePanel);
    auto *content = new QVBoxLayout(m_treeContent);
    content->setContentsMargins(4, 4, 2, 4);
    auto *captionRow = new QHBoxLayout;
    m_treeName = new QLabel(m_treeContent);
    QFont bold = m_treeName->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 1);
    m_treeName->setFont(bold);
    m_closeTree = new QToolButton(m_treeContent);
    m_closeTree->setArrowType(Qt::LeftArrow);
    m_closeTree->setAutoRaise(true);
    connect(m_closeTree, &QToolButton::clicked, this, [this] { ShowTreePanel(false); });
    captionRow->addWidget(m_treeName, 1);
    captionRow->addWidget(m_closeTree);
    content->addLayout(captionRow);
    m_pages = new QStackedWidget(m_treeContent);
    content->addWidget(m_pages, 1);
    panelLayout->addWidget(m_treeContent, 1);

    for (const auto &[kind, step] : s_loadOrder) {
        Q_UNUSED(step);
        auto *tree = new TSectionTree(kind, m_source, m_pages);
        tree->setAdminMode(m_settings.BaseAdmin);
        m_trees.insert(kind, tree);
        m_pageOfKind.insert(kind, m_pages->addWidget(tree));
        connect(tree, &TSectionTree::sectionChosen, this, &TF_Main::OpenDocumentList);
        connect(tree, &TSectionTree::documentsDropped, this,
                [this, tree](int section, const TSectionTree::TDroppedDocuments &documents, bool copy) {
                    dropDocuments(tree->kind(), section, documents, copy);
                });
        tree->setAcceptDrops(true);
        tree->viewport()->setAcceptDrops(true);
        tree->setDropIndicatorShown(true);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint &at) {
            if (QTreeWidgetItem *item = tree->itemAt(at)) {
                tree->setCurrentItem(item);
            }
            QMenu menu(this);
            menu.addAction(text("smCollapseAll"), tree, [this, tree] {
                BusyIndicator(true);
                tree->collapseAll();
                BusyIndicator(false);
            });
            menu.addAction(text("smExpandAll"), tree, [this, tree] {
                BusyIndicator(true);
                tree->expandAll();
                BusyIndicator(false);
            });
            if (tree->kind() == SectionKind::DocumentTypes || tree->kind() == SectionKind::Publishers) {
                menu.addSeparator();
                QAction *treeMode = menu.addAction(text("smTreeMode"), tree, [tree] { tree->LoadTreeTopLevel(true, false); });
                QAction *listMode = menu.addAction(text("smListMode"), tree, [tree] { tree->LoadTreeTopLevel(true, true); });
                treeMode->setCheckable(true);
                listMode->setCheckable(true);
                (tree->listMode() ? listMode : treeMode)->setChecked(true);
            }
            menu.exec(tree->viewport()->mapToGlobal(at));
        });
    }
    m_terminPage = new QLabel(m_pages);
    m_terminPage->setWordWrap(true);
    m_terminPage->setAlignment(Qt::AlignCenter);
    m_pageOfKind.insert(4, m_pages->addWidget(m_terminPage));

    m_area = new QMdiArea(m_splitter);
    m_area->setBackground(QColor(0xE9, 0xEC, 0xF1));
    m_splitter->addWidget(m_treePanel);
    m_splitter->addWidget(m_area);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);
    setCentralWidget(m_splitter);

    // The tree panel keeps its stored width within the screen.
    int width = m_settings.TreePanelWidth;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    if (width > screenWidth - 100 || width < 25) {
        width = width < 25 ? 263 : screenWidth - 100;
        m_settings.TreePanelWidth = width;
        m_settings.SaveSettings();
    }
    m_splitter->setSizes({width, 1100 - width});
    connect(m_splitter, &QSplitter::splitterMoved, this, [this](int pos, int) {
        if (pos <= 24) {
            ShowTreePanel(false);
            return;
        }
        m_settings.TreePanelWidth = pos;
        m_settings.SaveSettings();
    });

    m_taskBar = new QToolBar(this);
    m_taskBar->setObjectName(QStringLiteral("TaskBar"));
    m_taskBar->setMovable(false);
    m_taskBar->setFloatable(false);
    m_taskBar->setMinimumHeight(26);
    addToolBar(Qt::BottomToolBarArea, m_taskBar);
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (QToolButton *button = m_buttons.value(window)) {
            button->setChecked(true);
        }
        RefreshWindowList();
        if (QMenu *document = m_menus.value(QStringLiteral("mDocument"))) {
            document->menuAction()->setVisible(activeViewer() != nullptr);
        }
    });
}

void TF_Main::createActions()
{
    m_toolbar = addToolBar(QStringLiteral("MainToolBar"));
    m_toolbar->setObjectName(QStringLiteral("MainToolBar"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(24, 24));
    m_families = new QActionGroup(this);
    m_families->setExclusive(true);
    for (const Family &family : s_families) {
        QAction *action = m_toolbar->addAction(TreePictures::tile(QColor::fromRgb(family.colour), QString::fromUtf16(family.symbol)), QString());
        action->setCheckable(true);
        action->setVisible(family.shown);
        action->setData(family.kind);
        m_families->addAction(action);
        m_familyActions.insert(family.kind, action);
        connect(action, &QAction::triggered, this, [this, kind = family.kind] { familyClick(kind); });
    }
    m_toolbar->addSeparator();
    m_search = m_toolbar->addAction(TreePictures::tile(QColor(0xc0, 0x7a, 0x12), QStringLiteral("\u2315")), QString());
    m_update = m_toolbar->addAction(TreePictures::tile(QColor(0x3c, 0x8d, 0x5a), QStringLiteral("\u21bb")), QString());
    m_gridMode = m_toolbar->addAction(TreePictures::tile(QColor(0x56, 0x65, 0x73), QStringLiteral("\u25eb")), QString());
    m_changeBaseButton = m_toolbar->addAction(TreePictures::tile(QColor(0x8a, 0x5a, 0x2b), QStringLiteral("\u26c1")), QString());
    connect(m_gridMode, &QAction::triggered, this, &TF_Main::toggleViewMode);
    connect(m_changeBaseButton, &QAction::triggered, this, &TF_Main::changeBase);
    const auto notYet = [this] { QMessageBox::information(this, windowTitle(), text("strNotYet")); };
    connect(m_search, &QAction::triggered, this, [this] { openSearch(); });
    connect(m_update, &QAction::triggered, this, notYet);

    auto menu = [this](const QString &key) {
        QMenu *m = menuBar()->addMenu(QString());
        m_menus.insert(key, m);
        return m;
    };
    auto item = [this](QMenu *m, const QString &key, auto slot, const QKeySequence &shortcut = {}) {
        QAction *a = m->addAction(QString());
        a->setShortcut(shortcut);
        m_menuActions.insert(key, a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu *catalog = menu(QStringLiteral("mCatalog"));
    item(catalog, QStringLiteral("smKatalog"), [this] { familyClick(SectionKind::Catalog); }, QKeySequence(Qt::CTRL | Qt::Key_F1));
    item(catalog, QStringLiteral("smDocType"), [this] { familyClick(SectionKind::DocumentTypes); }, QKeySequence(Qt::CTRL | Qt::Key_F2));
    item(catalog, QStringLiteral("smAuthor"), [this] { familyClick(SectionKind::Publishers); }, QKeySequence(Qt::CTRL | Qt::Key_F3));
    item(catalog, QStringLiteral("smDate"), [this] { familyClick(SectionKind::AdoptionDates); });
    item(catalog, QStringLiteral("smUser"), [this] { familyClick(SectionKind::PersonalFolders); });
    item(catalog, QStringLiteral("smTel"), [this] { familyClick(SectionKind::Telephones); });
    item(catalog, QStringLiteral("smTermin"), [this] { familyClick(4); }, QKeySequence(Qt::CTRL | Qt::Key_F7));
    catalog->addSeparator();
    item(catalog, QStringLiteral("smExit"), [this] { close(); }, QKeySequence::Quit);

    QMenu *document = menu(QStringLiteral("mDocument"));
    document->menuAction()->setVisible(false); // shown while a viewer is the active window
    // The commands of the viewer that is the active window, through its own buttons.
    const QList<QPair<QString, QString>> documentItems = {
        {QStringLiteral("dmBack"), QStringLiteral("ButtPrevPage")},    {QStringLiteral("dmForward"), QStringLiteral("ButtNextPage")},
        {QStringLiteral("dmCopy"), QStringLiteral("ButtClipboard")},   {QStringLiteral("dmWord"), QStringLiteral("ButtToWord")},
        {QStringLiteral("dmPrint"), QStringLiteral("ButtPrint")},      {QStringLiteral("dmFindInText"), QStringLiteral("ButtFind")},
        {QStringLiteral("dmHistory"), QStringLiteral("ButtHistory")},  {QStringLiteral("dmInfo"), QStringLiteral("ButtDocInfo")},
        {QStringLiteral("dmLarger"), QStringLiteral("ButtLarge")},     {QStringLiteral("dmSmaller"), QStringLiteral("ButtSmall")},
    };
    for (const auto &[key, button] : documentItems) {
        item(document, key, [this, button] {
            if (TF_HTMLViewer *viewer = activeViewer()) {
                if (QAction *command = viewer->action(button); command && command->isEnabled()) {
                    command->trigger();
                }
            }
        });
    }
    connect(document, &QMenu::aboutToShow, this, [this, documentItems] {
        TF_HTMLViewer *viewer = activeViewer();
        for (const auto &[key, button] : documentItems) {
            QAction *command = viewer ? viewer->action(button) : nullptr;
            m_menuActions.value(key)->setEnabled(command && command->isEnabled() && command->isVisible());
        }
    });

    QMenu *search = menu(QStringLiteral("mSearch"));
    item(search, QStringLiteral("smSearch"), [this] { openSearch(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    item(search, QStringLiteral("smSearchWithin"), [this] {
        QMdiSubWindow *active = m_area->activeSubWindow();
        if (auto *form = active ? qobject_cast<TF_GridForm *>(active->widget()) : nullptr) {
            openSearch(form);
        }
    }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    QMenu *service = menu(QStringLiteral("mService"));
    item(service, QStringLiteral("smOptions"), notYet, QKeySequence(Qt::CTRL | Qt::Key_O));
    item(service, QStringLiteral("smChangeBase"), [this] { changeBase(); }, QKeySequence(Qt::CTRL | Qt::Key_B));
    item(service, QStringLiteral("smBaseFolder"), [this] { changeBaseFolder(); })->setVisible(false);
    service->addSeparator();
    QMenu *language = service->addMenu(QString());
    m_menus.insert(QStringLiteral("smLanguage"), language);
    auto *languages = new QActionGroup(this);
    for (int l = 0; l < 2; ++l) {
        QAction *a = language->addAction(l == 0 ? QStringLiteral("Русский") : QStringLiteral("Українська"));
        a->setCheckable(true);
        a->setChecked(l == m_language);
        languages->addAction(a);
        connect(a, &QAction::triggered, this, [this, l] {
            m_settings.Language = l;
            m_settings.SaveSettings();
            setLanguage(l);
        });
    }

    QMenu *history = menu(QStringLiteral("mHistory"));
    const std::pair<const char *, int> periods[] = {{"smToday", 200101}, {"smWeek", 200102}, {"smMonth", 200103}, {"smAll", 200104}};
    for (const auto &[key, id] : periods) {
        item(history, QString::fromLatin1(key), [this, id = id, key = key] {
            TTreeRec request;
            request.Kind = 15;
            request.Id = id;
            request.DocCount = -1;
            request.Name = text(key);
            OpenDocumentList(request);
        });
    }
    QMenu *update = menu(QStringLiteral("mUpdate"));
    item(update, QStringLiteral("smUpdate"), notYet, QKeySequence(Qt::CTRL | Qt::Key_U));
    item(update, QStringLiteral("smNewArrivals"), [this] {
        TTreeRec request;
        request.Kind = 15;
        request.Id = -1;
        request.DocCount = -1;
        request.Name = text("smNewArrivals");
        OpenDocumentList(request);
    });

    QMenu *windows = menu(QStringLiteral("mWindows"));
    item(windows, QStringLiteral("smCloseAll"), [this] { closeAllWindows(); });
    windows->addSeparator();
    for (int i = 0; i < 10; ++i) {
        QAction *a = windows->addAction(QString());
        a->setCheckable(true);
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, a] {
            if (auto *window = a->data().value<QMdiSubWindow *>()) {
                ActivateWindow(window);
            }
        });
        m_windowItems << a;
    }
    windows->menuAction()->setVisible(false);

    QMenu *help = menu(QStringLiteral("mHelp"));
    item(help, QStringLiteral("smAbout"), [this] {
        QMessageBox::about(this, windowTitle(), UiText::productCaption(m_language));
    });
}

void TF_Main::retranslate()
{
    m_source.Language = m_language;
    for (const Family &family : s_families) {
        QAction *action = m_familyActions.value(family.kind);
        action->setText(text(family.caption));
        action->setToolTip(text(family.hint));
    }
    m_search->setText(text("btSearch"));
    m_search->setToolTip(text("btSearch"));
    m_update->setText(text("btUpdate"));
    m_update->setToolTip(text("btUpdateHint"));
    m_gridMode->setText(text(m_settings.ViewMode ? "strbtMode2" : "strbtMode3"));
    m_gridMode->setToolTip(text(m_settings.ViewMode ? "strbtModeHint2" : "strbtModeHint3"));
    m_changeBaseButton->setText(text("btnChangeBase"));
    m_changeBaseButton->setToolTip(text("btnChangeBaseHint"));
    if (!m_local) {
        m_familyActions.value(SectionKind::PersonalFolders)->setToolTip(text("strUserHintCD"));
    }
    for (auto it = m_menus.cbegin(); it != m_menus.cend(); ++it) {
        it.value()->setTitle(text(it.key().toLatin1().constData()));
    }
    for (auto it = m_menuActions.cbegin(); it != m_menuActions.cend(); ++it) {
        it.value()->setText(text(it.key().toLatin1().constData()));
    }
    m_closeTree->setToolTip(text("btCloseTree"));
    m_openTree->setToolTip(text("btnOpenTree"));
    m_terminPage->setText(text("strTerminPage"));
    if (QAction *family = m_familyActions.value(m_family)) {
        m_treeName->setText(family->toolTip());
    }
    setWindowTitle(m_baseName.isEmpty() ? UiText::productCaption(m_language)
                                        : UiText::productCaption(m_language) + QStringLiteral(" [") + m_baseName + QStringLiteral("]"));
}

void TF_Main::setLanguage(int language)
{
    m_language = language;
    Q_EMIT languageChanged(language);
    retranslate();
    // Month names and the personal folders' root follow the language.
    if (TSectionTree *dates = m_trees.value(SectionKind::AdoptionDates)) {
        dates->LoadTreeTopLevel(true, false);
    }
    if (TSectionTree *user = m_trees.value(SectionKind::PersonalFolders); user && user->topLevelItemCount() > 0) {
        auto *root = static_cast<TSectionItem *>(user->topLevelItem(0));
        root->Rec.Name = TSectionSource::userMainLevel(language);
        root->setText(0, root->Rec.Name);
    }
}

void TF_Main::setBaseSelection(TBaseSelection *selection, const QString &descriptionFolder)
{
    m_selection = selection;
    m_descriptionFolder = descriptionFolder;
    const bool several = selection && selection->changeBaseAvailable();
    m_changeBaseButton->setVisible(several);
    m_menuActions.value(QStringLiteral("smChangeBase"))->setVisible(several);
    m_menuActions.value(QStringLiteral("smBaseFolder"))->setVisible(selection && selection->movableBase());
}

void TF_Main::setLocalDrive(bool local)
{
    m_local = local;
    m_familyActions.value(SectionKind::PersonalFolders)->setEnabled(local);
    m_menuActions.value(QStringLiteral("smUser"))->setEnabled(local);
    m_menus.value(QStringLiteral("mHistory"))->setEnabled(local);
    if (!local) {
        m_settings.BaseAdmin = false; // for this run only
    }
    retranslate();
}

void TF_Main::setBaseCaption(const QString &baseName)
{
    m_baseName = baseName;
    retranslate();
}

void TF_Main::setBaseStatus(const QString &text)
{
    m_status->setText(text);
}

TSectionTree *TF_Main::TreeOfKind(int kind) const
{
    return m_trees.value(kind);
}

void TF_Main::LoadAllTrees(const std::function<void(const QString &)> &step)
{
    m_source.AdminView = m_settings.BaseAdmin && m_settings.ShowHidden;
    m_source.SortTree = m_settings.SortTree;
    auto say = [&](const char *message) {
        if (step) {
            step(QString::fromLatin1(message));
        }
    };
    say("PreInit F_Main KatalogTree");
    for (const auto &[kind, message] : s_loadOrder) {
        TSectionTree *tree = m_trees.value(kind);
        tree->setAdminMode(m_settings.BaseAdmin);
        tree->LoadTreeTopLevel(true, tree->listMode());
        if ((kind == SectionKind::DocumentTypes || kind == SectionKind::PersonalFolders) && tree->topLevelItemCount() > 0) {
            tree->setCurrentItem(tree->topLevelItem(0));
            tree->topLevelItem(0)->setExpanded(true);
        }
        say(message);
        if (kind == SectionKind::Catalog) {
            say("Init F_Main Termin");
        }
    }
}

void TF_Main::familyClick(int kind)
{
    if (QAction *action = m_familyActions.value(kind)) {
        action->setChecked(true);
        m_treeName->setText(action->toolTip());
    }
    m_pages->setCurrentIndex(m_pageOfKind.value(kind));
    ShowTreePanel(true);
    m_family = kind;
    if (TSectionTree *tree = m_trees.value(kind)) {
        if (m_settings.BaseAdmin) {
            tree->LoadTreeTopLevel(true, false);
        }
        tree->setFocus();
    }
}

void TF_Main::ShowTreePanel(bool show)
{
    m_treeContent->setVisible(show);
    m_openTree->setVisible(!show);
    if (show) {
        m_splitter->setSizes({m_settings.TreePanelWidth, qMax(100, m_splitter->width() - m_settings.TreePanelWidth)});
    } else {
        m_splitter->setSizes({23, qMax(100, m_splitter->width() - 23)});
    }
}

void TF_Main::toggleViewMode()
{
    BusyIndicator(true);
    m_settings.ViewMode = !m_settings.ViewMode;
    m_settings.SaveSettings();
    Q_EMIT viewModeChanged(m_settings.ViewMode);
    adaptPreviews();
    retranslate();
    BusyIndicator(false);
}

void TF_Main::BusyIndicator(bool on)
{
    if (on) {
        if (m_busyDepth++ > 0) {
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!m_busy) {
            m_busy = std::make_unique<QLabel>(text("strWait"), this, Qt::Tool | Qt::FramelessWindowHint);
            static_cast<QLabel *>(m_busy.get())->setMargin(12);
            m_busy->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; border: 1px solid #888; }"));
        }
        m_busy->adjustSize();
        m_busy->move(geometry().center() - m_busy->rect().center());
        m_busy->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    if (m_busyDepth == 0 || --m_busyDepth > 0) {
        return;
    }
    if (m_busy) {
        m_busy->hide();
    }
    QApplication::restoreOverrideCursor();
}

void TF_Main::OpenDocumentList(const TTreeRec &request)
{
    if (openDocumentList) {
        openDocumentList(request);
        return;
    }
    TListQuery composed;
    try {
        TListComposer composer(m_dm, listContext());
        composed = m_revisionRequest ? composer.compose(request, -1, m_revisionRequest, true) : composer.compose(request);
    } catch (const std::exception &e) {
        notice(text("strListFailed") + QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
        return;
    }
    if (!composed.opensNothing) {
        runListQuery(std::move(composed));
    }
}

TListContext TF_Main::listContext() const
{
    TListContext context;
    context.dateMod = m_dm.BaseInfo.DateMod.isValid() ? m_dm.BaseInfo.DateMod : QDate::currentDate();
    context.today = QDate::currentDate();
    context.adminMode = m_settings.BaseAdmin;
    context.historyKey = m_dm.HistoryUserKey();
    context.baseId = m_dm.baseId();
    return context;
}

void TF_Main::showList(TListQuery composed)
{
    BusyIndicator(true);
    std::unique_ptr<TDocumentList> list;
    try {
        const TListQuery &query = composed;
        list = std::make_unique<TDocumentList>(m_dm, query);
        if (query.docCount != 0) {
            // The first screen at once; the rest of a long list follows from the event loop.
            list->openFirst(TDocumentListModel::FirstChunk);
        }
    } catch (const std::exception &e) {
        // A list that cannot be read is an error, never an empty list.
        BusyIndicator(false);
        notice(text("strListFailed") + QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
        return;
    }
    const TListQuery &query = list->query();
    const bool search = query.kind == SectionKind::SearchResults;
    QPointer<QMdiSubWindow> &slot = search ? m_searchList : m_sectionList;
    if (list->count() == 0 && !query.showWhenEmpty) {
        BusyIndicator(false);
        if (search) {
            ShowNothingFound(query.caption);
        }
        return;
    }
    auto *form = new TF_GridForm(std::move(list), m_settings, dataLanguageOf(m_language));
    if (form->documentCount() == 0) {
        form->showEmptyPanel();
    }
    QMdiSubWindow *window = m_area->addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    const int picture = search ? (query.revisions ? 11 : 1) : query.kind == 15 ? 8 : 0;
    AddWindowButton(window, form->windowCaption(), picture);
    connect(form, &TF_GridForm::captionChanged, this, [this, window](const QString &caption) {
        window->setWindowTitle(caption);
        RenameWindowButton(window, caption);
    });
    connect(form, &TF_GridForm::openDocument, this, [this, form](const THtmlDoc &document) { openFromList(form, document); });
    connect(form, &TF_GridForm::quickSearch, this, [this, form](const QString &searched, int area) { quickSearch(form, searched, area); });
    connect(form, &TF_GridForm::extendedSearchRequested, this, [this, form] { openSearch(form); });
    connect(form->model(), &TDocumentListModel::readFailed, this, [this](const QString &message) {
        notice(text("strListFailed") + QStringLiteral("\n\n") + message);
    });
    form->model()->completeInBackground();
    connect(form, &TF_GridForm::viewTypeChosen, this, [this](int viewType) {
        m_settings.ViewType = viewType;
        m_settings.SaveSettings();
        for (QMdiSubWindow *open : m_area->subWindowList()) {
            if (auto *grid = qobject_cast<TF_GridForm *>(open->widget())) {
                grid->applyView(viewType);
            }
        }
    });
    connect(form, &TF_GridForm::showPage, this, [this](const QString &title, const QString &html) {
        auto *page = new QTextBrowser;
        page->setHtml(html);
        QMdiSubWindow *pageWindow = m_area->addSubWindow(page);
        pageWindow->setAttribute(Qt::WA_DeleteOnClose);
        pageWindow->setWindowTitle(title);
        AddWindowButton(pageWindow, title, 2);
        pageWindow->showMaximized();
        ActivateWindow(pageWindow);
    });
    connect(form, &TF_GridForm::removeFromFolder, this, [this, form](int folder, int document) {
        if (m_dm.UnlinkDocument(folder, document, SectionKind::PersonalFolders)) {
            form->model()->list().removeDocument(document);
            form->model()->reload();
        }
    });
    window->setWindowTitle(form->windowCaption());
    window->showMaximized();
    warnIfOutdated(form);
    // A list of the same class is replaced in place.
    if (slot && slot != window) {
        slot->close();
    }
    slot = window;
    ActivateWindow(window);
    form->grid()->setFocus();
    BusyIndicator(false);
}

int TF_Main::revisedDocument(int id)
{
    // A document that is a revision of another, or that has revisions, opens the list of revisions.
    try {
        m_dm.QMainTemp.setSql(QStringLiteral("select ID from DOCREVS where REV_ID = ?REV_ID"));
        m_dm.QMainTemp.bind(QStringLiteral("REV_ID"), id);
        int base = m_dm.QMainTemp.executeFirst() ? m_dm.QMainTemp.integer(0) : 0;
        m_dm.QMainTemp.close();
        if (base == 0) {
            base = id;
        }
        m_dm.QMainTemp.setSql(QStringLiteral("select ID from DOCREVS where ID = ?ID"));
        m_dm.QMainTemp.bind(QStringLiteral("ID"), base);
        const bool hasRevisions = m_dm.QMainTemp.executeFirst();
        m_dm.QMainTemp.close();
        return hasRevisions ? base : 0;
    } catch (const std::exception &) {
        m_dm.QMainTemp.close();
        return 0;
    }
}

void TF_Main::openFromList(TF_GridForm *form, const THtmlDoc &document)
{
    const int id = document.Number.toInt();
    if (form->query().kind != SectionKind::SearchResults || !form->query().revisions) {
        if (const int base = revisedDocument(id)) {
            openRevisions(base);
            return;
        }
    }
    bool excluded = false;
    try {
        excluded = m_dm.IsExcludedDocument(id);
    } catch (const std::exception &) {
        excluded = false;
    }
    if (excluded) {
        notice(text("strNotAvailable"));
        return;
    }
    if (openDocumentWindow) {
        openDocumentWindow(document);
    } else if (m_settings.ViewMode) {
        previewInList(form, document);
    } else {
        OpenDocumentWindow(document);
    }
}

void TF_Main::openRevisions(int base)
{
    TTreeRec request;
    request.Kind = SectionKind::SearchResults;
    request.Id = base;
    request.DocCount = -1;
    m_revisionRequest = base;
    OpenDocumentList(request);
    m_revisionRequest = 0;
}

void TF_Main::notice(const QString &message)
{
    if (showNotice) {
        showNotice(message);
    } else {
        QMessageBox::information(this, windowTitle(), message);
    }
}

void TF_Main::warnIfOutdated(TF_GridForm *form)
{
    // An out-of-date base is pointed out over the first lists, three times a run at most.
    const QDate actual = m_dm.BaseInfo.DateActual;
    if (!actual.isValid() || actual.daysTo(QDate::currentDate()) <= 150 || m_outdatedShown >= 3) {
        return;
    }
    ++m_outdatedShown;
    QTimer::singleShot(300, form, [this, form] {
        QToolTip::showText(form->mapToGlobal(form->rect().center()), text("strOldBase"), form, {}, 5000);
    });
}

QToolButton *TF_Main::AddWindowButton(QMdiSubWindow *window, const QString &caption, int picture)
{
    auto *button = new QToolButton(m_taskBar);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(style()->standardIcon(picture == 1 ? QStyle::SP_FileDialogListView : QStyle::SP_FileIcon));
    button->setToolTip(caption);
    button->setProperty("caption", caption);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    m_taskBar->addWidget(button);
    m_buttons.insert(window, button);
    connect(button, &QToolButton::clicked, this, [this, window] { ActivateWindow(window); });
    connect(button, &QWidget::customContextMenuRequested, this, [this, window, button](const QPoint &at) {
        ActivateWindow(window);
        QMenu menu(this);
        menu.addAction(text("strClose"), window, &QWidget::close);
        menu.exec(button->mapToGlobal(at));
    });
    connect(window, &QObject::destroyed, this, [this, window] {
        if (QToolButton *gone = m_buttons.take(window)) {
            gone->deleteLater();
        }
        if (m_closing) {
            return; // the main window is going: nothing to activate
        }
        RefreshWindowList();
        if (!m_buttons.isEmpty() && !m_area->activeSubWindow()) {
            ActivateWindow(m_buttons.firstKey());
        }
    });
    button->setChecked(true);
    RefreshWindowList();
    return button;
}

void TF_Main::RenameWindowButton(QMdiSubWindow *window, const QString &caption)
{
    if (QToolButton *button = m_buttons.value(window)) {
        button->setToolTip(caption);
        button->setProperty("caption", caption);
    }
    RefreshWindowList();
}

void TF_Main::ActivateWindow(QMdiSubWindow *window)
{
    if (QToolButton *button = m_buttons.value(window)) {
        button->setChecked(true);
    }
    m_area->setActiveSubWindow(window);
    window->raise();
    RefreshWindowList();
}

void TF_Main::RefreshWindowList()
{
    // Buttons share the bar; each is at most 250 pixels and shows as much of its caption as fits.
    const int count = int(m_buttons.size());
    const int width = count == 0 ? 250 : qBound(60, (m_taskBar->width() - 15) / count, 250);
    const int charWidth = qMax(1, fontMetrics().horizontalAdvance(QLatin1Char('m')));
    int i = 0;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it, ++i) {
        QToolButton *button = it.value();
        button->setFixedWidth(width);
        const QString caption = button->property("caption").toString();
        const int n = qMax(2, (width - 24) / charWidth);
        button->setText(caption.size() > n - 2 ? caption.left(n - 2) + QStringLiteral(" ...") : caption);
        if (i < m_windowItems.size()) {
            QAction *item = m_windowItems[i];
            item->setText(fontMetrics().elidedText(caption, Qt::ElideRight, 650));
            item->setData(QVariant::fromValue(it.key()));
            item->setChecked(button->isChecked());
            item->setVisible(true);
        }
    }
    for (; i < m_windowItems.size(); ++i) {
        m_windowItems[i]->setVisible(false);
    }
    m_menus.value(QStringLiteral("mWindows"))->menuAction()->setVisible(count > 0);
}

void TF_Main::closeAllWindows()
{
    m_area->closeAllSubWindows();
}

void TF_Main::afterBaseChange()
{
    closeAllWindows();
    setUpdatesEnabled(false);
    try {
        const TBaseInfo info = m_dm.ReadBaseInfo();
        setBaseStatus(UiText::text("strDocuments", m_language).arg(QLocale(QLocale::Russian).toString(info.DocumentCount)));
    } catch (const std::exception &) {
        setBaseStatus(QString());
    }
    if (m_selection) {
        setBaseCaption(m_selection->current().description.name);
        setBaseSelection(m_selection, m_descriptionFolder);
    }
    LoadAllTrees();
    setUpdatesEnabled(true);
    familyClick(SectionKind::Catalog);
    Q_EMIT baseChanged();
}

void TF_Main::runBaseChange(bool folderOnly)
{
    if (!m_selection) {
        return;
    }
    m_selection->parentWindow = this;
    TBaseChange change(m_dm, m_settings, *m_selection, m_descriptionFolder);
    change.reportFailure = [this](const QString &problem) {
        BusyIndicator(false);
        QMessageBox::warning(this, windowTitle(), text("strBaseChangeFailed") + QStringLiteral("\n\n") + problem);
        BusyIndicator(true);
    };
    BusyIndicator(true);
    const TBaseChange::Result result = folderOnly ? change.changeFolder() : change.changeBase();
    BusyIndicator(false);
    if (result == TBaseChange::Result::Changed) {
        afterBaseChange();
    } else if (result == TBaseChange::Result::Failed && !m_dm.isOpen()) {
        QMessageBox::critical(this, windowTitle(), change.error());
    }
}

void TF_Main::changeBase()
{
    runBaseChange(false);
}

void TF_Main::changeBaseFolder()
{
    runBaseChange(true);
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
    QMessageBox::warning(this, windowTitle(), UiText::text("StrConnLost", m_language));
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
        familyClick(SectionKind::Catalog);
        showMaximized();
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
        TF_Exit dialog(m_settings.AskExit, this);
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

void TF_Main::dropDocuments(int kind, int section, const TSectionTree::TDroppedDocuments &documents, bool copy)
{
    // Dropping on the section the list came from changes nothing.
    if (documents.sourceKind == kind && documents.sourceSection == section) {
        return;
    }
    BusyIndicator(true);
    // A move takes the documents out of their section only within one tree: a section number of
    // another tree names an unrelated section of this one.
    const bool unlink = !copy && documents.sourceSection != -1 && documents.sourceKind == kind
        && kind != SectionKind::DocumentTypes && kind != SectionKind::Publishers;
    int failed = 0;
    for (const int id : documents.ids) {
        if (!m_dm.LinkDocument(section, id, kind)) {
            ++failed;
            continue;
        }
        if (unlink) {
            m_dm.UnlinkDocument(documents.sourceSection, id, kind);
        }
    }
    // The list of the section the documents left shows them no more.
    if (unlink && m_sectionList) {
        if (auto *form = qobject_cast<TF_GridForm *>(m_sectionList->widget());
            form && form->query().kind == kind && form->query().sectionId == documents.sourceSection) {
            form->model()->reload();
            if (form->model()->rowCount() == 0) {
                m_sectionList->close();
            }
        }
    }
    BusyIndicator(false);
    if (failed > 0) {
        notice(text("strDropFailed").arg(failed));
    }
}
