/*
 * The main window: it builds the tree panel, the document area, the menus and the controllers, and
 * joins them with signals so that they need not know each other. A section chosen in a tree goes
 * through OpenDocumentList to m_lists, and a document chosen in a list goes on to m_viewers. A
 * change of base ends in afterBaseChange, which closes the windows, loads the trees again and
 * emits baseChanged. The first show and the first activation each run their steps once, guarded by
 * flags. Closing is guarded by m_closing, so the session is saved and closing() emitted before the
 * window goes.
 */
#include "tf_main.h"

#include "basechange.h"
#include "editrights.h"
#include "listwindows.h"
#include "mainmenus.h"
#include "pagewindows.h"
#include "searchcommands.h"
#include "sectiontree.h"
#include "terminologypage.h"
#include "treeeditcommands.h"
#include "treepanel.h"
#include "treepictures.h"
#include "treequicksearch.h"
#include "updatecommands.h"
#include "viewerwindows.h"
#include "windowbar.h"
#include "windowclosekeys.h"

#include <admin/tf_docprop.h>
#include <app/dialogs.h>
#include <app/uitexts.h>
#include <data/adminright.h>
#include <data/documentops.h>
#include <data/tdm.h>
#include <extras/mainextras.h>
#include <lists/listcomposer.h>
#include <lists/searchwarmup.h>
#include <lists/tf_gridform.h>
#include <location/baseselection.h>
#include <schema/sectionkinds.h>
#include <settings/session.h>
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
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The order of the calls matters. createPanels makes the area, the task bar, the tree commands and
// the extras; createMenus connects to the extras; createControllers needs the area, the task bar,
// the tree commands and the Windows menu. retranslate comes last because it writes to what the
// three have made. Lambdas in the earlier steps name m_pages, m_lists and m_searches before these
// exist, which works because they run when a signal arrives, not when they are connected.
TF_Main::TF_Main(TSettings &settings, TDM &dm, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_dm(dm)
    , m_source(dm)
    , m_warmUp(std::make_unique<TSearchWarmUp>(dm))
{
    setObjectName(QStringLiteral("TF_Main"));
    PagePictures::WriteFormPictures();
    m_source.AdminView = adminTools() && m_settings.ShowHidden;
    m_source.SortTree = m_settings.SortTree;
    createPanels();
    createMenus();
    createControllers();
    retranslate();
    resize(1100, 760);
}

TF_Main::~TF_Main()
{
    // Document windows go while the window's own state still exists: their handlers use it.
    m_closing = true;
    m_windowBar->setClosing(true);
    m_area->disconnect(this);
    // Every document window, closed ones still waiting for deletion included.
    const QList<QMdiSubWindow *> windows = m_area->findChildren<QMdiSubWindow *>();
    // Two passes: every window is cut off before the first is deleted, since deleting one can make
    // the area activate another, and no signal from that may reach this half-destroyed object.
    for (QMdiSubWindow *window : windows) {
        window->disconnect(this);
    }
    for (QMdiSubWindow *window : windows) {
        delete window;
    }
}

void TF_Main::createControllers()
{
    // The window bar is made first because the lists, the viewers and the pages all take a
    // reference to it.
    m_windowBar = new TWindowBar(m_area, m_taskBar, m_menus->windowsMenu(), this);
    m_lists = new TListWindows(m_dm, m_settings, m_area, *m_windowBar, this);
    m_viewers = new TViewerWindows(m_dm, m_settings, m_area, *m_windowBar, this, this);
    connect(m_lists, &TListWindows::documentRequested, m_viewers, &TViewerWindows::openFromList);
    connect(m_lists, &TListWindows::notice, this, &TF_Main::notice);
    connect(m_lists, &TListWindows::busyChanged, this, &TF_Main::BusyIndicator);
    m_searches = new TSearchCommands(m_dm, m_settings, m_source, *m_lists, this);
    connect(m_searches, &TSearchCommands::notice, this, &TF_Main::notice);
    connect(this, &TF_Main::baseChanged, m_searches, &TSearchCommands::reloadTrees);
    connect(m_viewers, &TViewerWindows::notice, this, &TF_Main::notice);
    m_pages = new TPageWindows(m_dm, m_settings, m_area, *m_windowBar, this, this);
    connect(m_pages, &TPageWindows::notice, this, &TF_Main::notice);
    connect(m_pages, &TPageWindows::busyChanged, this, &TF_Main::BusyIndicator);
    connect(m_searches, &TSearchCommands::helpRequested, m_pages, &TPageWindows::openHelp);
    connect(m_pages, &TPageWindows::documentRequested, m_viewers, [this](const TDocumentRequest &request) { m_viewers->open(request); });
    connect(m_viewers, &TViewerWindows::busyChanged, this, &TF_Main::BusyIndicator);
    // The family is brought forward before the section is looked for: familyClick can load the
    // tree's top level again and open a folder by itself, so the navigation has to have the last
    // word.
    connect(m_viewers, &TViewerWindows::sectionRequested, this, [this](int kind, qint32 section) {
        familyClick(kind);
        if (TSectionTree *tree = TreeOfKind(kind)) {
            tree->NavigateToSection(section, true);
        }
    });
    connect(m_viewers, &TViewerWindows::mainCloseRequested, this, &QWidget::close);
    connect(m_viewers, &TViewerWindows::searchRequested, m_searches, [this] { m_searches->openSearch(); });
    connect(m_viewers, &TViewerWindows::threeWindowModeLeft, this, &TF_Main::toggleViewMode);
    // What a list asks of the rest: a document's card or picture, a section of the catalog.
    connect(m_lists, &TListWindows::cardRequested, m_viewers, &TViewerWindows::openCard);
    connect(m_lists, &TListWindows::propertiesRequested, this, &TF_Main::openProperties);
    // The editor's document belongs to the base it was opened on.
    connect(this, &TF_Main::baseChanged, this, [this] {
        if (m_docProp) {
            m_docProp->close();
            m_docProp->deleteLater();
        }
    });
    connect(m_lists, &TListWindows::pictureRequested, m_viewers, &TViewerWindows::openPicture);
    connect(m_lists, &TListWindows::wordExportRequested, m_viewers, &TViewerWindows::exportFromList);
    // Signal to signal: a list's request is sent on as the viewers' own sectionRequested and so
    // ends in the lambda above, which shows the family and goes to the section.
    connect(m_lists, &TListWindows::sectionRequested, m_viewers, &TViewerWindows::sectionRequested);
    connect(m_treePanel, &TTreePanel::termCardRequested, m_viewers, &TViewerWindows::ShowTermCard);
    connect(m_treeEdits, &TTreeEditCommands::notice, this, &TF_Main::notice);
    connect(m_treeEdits, &TTreeEditCommands::sectionsRemoved, m_lists, &TListWindows::closeSectionLists);
    connect(m_treeEdits, &TTreeEditCommands::sectionCleared, m_lists, &TListWindows::sectionCleared);
    connect(m_lists, &TListWindows::documentCountChanged, this, [this](int kind, qint32 section, int count) {
        if (TSectionTree *tree = TreeOfKind(kind)) {
            tree->showDocumentCount(section, count);
        }
    });
    // The lists get two functions, not values, so that they read the selection at the moment they
    // need it. The first gives 0 when there is no catalog tree or no section is selected in it.
    m_lists->setTreeSelection(
        [this] {
            const TSectionTree *catalog = TreeOfKind(SectionKind::Catalog);
            const TSectionRef *selected = catalog ? catalog->selectedRecord() : nullptr;
            return selected ? selected->Id : 0;
        },
        [this] { return m_treePanel->CurrentPersonalFolder(); });
    // The menu of the viewer that is the active window. The term card and the program's own pages
    // (a telephone card, a list's page) have no document to command: the menu is not there then.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] {
        const TF_HTMLViewer *viewer = activeViewer();
        m_menus->setDocumentMenuVisible(viewer && viewer->termId() < 0 && viewer->mode() != PageComposer::TelephoneCard
                                        && viewer->mode() != PageComposer::HelpPage);
    });
    // Every document window, whoever opened it, closes with the same keys.
    connect(m_area, &QMdiArea::subWindowActivated, this, &WindowCloseKeys::install);
}

void TF_Main::createPanels()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_treePanel = new TTreePanel(m_source, adminTools(), m_splitter);
    // Telephone sections are the exception: they have no document list, so their card opens as a
    // page. Every other kind becomes a list request.
    connect(m_treePanel, &TTreePanel::sectionChosen, this, [this](const TSectionRef &section) {
        if (section.Kind == SectionKind::Telephones) {
            m_pages->openTelephoneCard(section.Id, section.Name);
            return;
        }
        OpenDocumentList(TListRequest::ofSection(section));
    });
    connect(m_treePanel, &TTreePanel::documentsDropped, this,
            [this](int kind, qint32 section, const TSectionTree::TDroppedDocuments &documents, bool copy) {
                m_lists->dropDocuments(kind, section, documents, copy);
                // The counts of the tree's sections are read again.
                if (kind != SectionKind::PersonalFolders) {
                    m_treeEdits->reload(TreeOfKind(kind), section);
                }
            });
    // Made here and not with the other controllers, because the drop handler above and
    // setLocalDrive use it and it needs nothing beyond the tree panel.
    m_treeEdits = new TTreeEditCommands(m_dm, *m_treePanel, this);
    m_treeEdits->setCatalogEditing(TEditRights::catalogEditing(m_settings, m_dm));
    connect(m_treePanel, &TTreePanel::unfoldRequested, this, &TF_Main::ShowTreePanel);
    connect(m_treePanel, &TTreePanel::busyChanged, this, &TF_Main::BusyIndicator);
    m_treePanel->setQuickSearch(new TTreeQuickSearch(m_dm));
    m_treePanel->setTerminologyPage(new TTerminologyPage(m_dm));
    connect(m_treePanel, &TTreePanel::notice, this, &TF_Main::notice);

    m_area = new QMdiArea(m_splitter);
    m_area->setBackground(areaBackground());
    m_extras = new TMainExtras(m_dm, m_settings, this, m_area);
    // The request is passed on as this window's own signal, and the next connection answers that
    // signal by opening the page. Emitting TF_Main's signal is therefore enough to open the
    // express panel.
    connect(m_extras, &TMainExtras::expressPanelRequested, this, &TF_Main::expressPanelRequested);
    // The express panel at the first activation, unless its page's box said not to show it again.
    connect(this, &TF_Main::expressPanelRequested, this, [this] { m_pages->openBuiltIn(BuiltInPages::Page::ExpressPanel); });
    connect(m_extras, &TMainExtras::notice, this, &TF_Main::notice);
    m_splitter->addWidget(m_treePanel);
    m_splitter->addWidget(m_area);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);
    setCentralWidget(m_splitter);

    // The tree panel keeps its stored width within the screen.
    int width = m_settings.TreePanelWidth;
    // Without a screen a width of 1024 is assumed, so the limit below still has a value.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    // A stored width under 25 falls back to 263, and one that would leave less than 100 pixels of
    // the screen is cut down. On a screen 1920 wide, 3000 becomes 1820 and 10 becomes 263. The
    // corrected value is saved, because ShowTreePanel reads the setting again later.
    if (width > screenWidth - 100 || width < 25) {
        width = width < 25 ? 263 : screenWidth - 100;
        m_settings.TreePanelWidth = width;
        m_settings.SaveSettings();
    }
    // 1100 is the width the constructor gives the window afterwards: a panel of 263 leaves 837 for
    // the documents.
    m_splitter->setSizes({width, 1100 - width});
    // The signal comes from dragging the handle, not from setSizes, so ShowTreePanel does not call
    // itself through it. At 24 pixels or less the panel folds and the setting is left alone, which
    // keeps a usable width for unfolding; from 25 up the position is stored, the same lower bound
    // as in the check above.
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
}

void TF_Main::createMenus()
{
    m_menus = new TMainMenus(this);
    m_menus->setViewMode(m_settings.ViewMode);
    m_menus->setDocumentKeys(m_settings.HotKeys);
    connect(m_menus, &TMainMenus::familyChosen, this, &TF_Main::familyClick);
    connect(m_menus, &TMainMenus::exitRequested, this, &QWidget::close);
    connect(m_menus, &TMainMenus::viewModeToggled, this, &TF_Main::toggleViewMode);
    connect(m_menus, &TMainMenus::changeBaseRequested, this, &TF_Main::changeBase);
    connect(m_menus, &TMainMenus::changeFolderRequested, this, &TF_Main::changeBaseFolder);
    connect(m_menus, &TMainMenus::unavailableCommand, this,
            [this] { QMessageBox::information(this, windowTitle(), tr("Эта функция появится в следующих версиях.")); });
    m_updates = new TUpdateCommands(m_settings, m_dm, this);
    m_updates->setUpdateButton(m_menus->updateButton());
    // A function, because m_selection arrives later through setBaseSelection and its current base
    // can change. Without a selection there is no key to give.
    m_updates->setBaseKey([this] { return m_selection ? m_selection->current().updating.publicKey : QString(); });
    connect(m_menus, &TMainMenus::updateRequested, m_updates, &TUpdateCommands::openWindow);
    connect(m_updates, &TUpdateCommands::baseUpdated, this, &TF_Main::afterBaseChange);
    // Entering the toolbar checks again (the checker keeps the checks apart in time).
    m_menus->toolbar()->installEventFilter(this);
    connect(m_menus, &TMainMenus::listRequested, this, &TF_Main::OpenDocumentList);
    connect(m_menus, &TMainMenus::closeAllRequested, this, &TF_Main::closeAllWindows);
    connect(m_menus, &TMainMenus::aboutRequested, m_extras, &TMainExtras::showAbout);
    connect(m_menus, &TMainMenus::newsRequested, m_extras, &TMainExtras::showNews);
    connect(m_menus, &TMainMenus::presentationRequested, m_extras, &TMainExtras::runPresentation);
    // The outdated-base notice leads to the updates.
    connect(m_extras, &TMainExtras::updateRequested, m_menus, &TMainMenus::runUpdate);
    connect(m_menus, &TMainMenus::settingsRequested, this, &TF_Main::openSettings);
    connect(m_menus, &TMainMenus::helpRequested, this, [this](const QString &file) { m_pages->openHelp(file); });
    connect(m_menus, &TMainMenus::builtInPageRequested, this,
            [this](int page) { m_pages->openBuiltIn(static_cast<BuiltInPages::Page>(page)); });
    connect(m_menus, &TMainMenus::searchRequested, this, [this] { m_searches->openSearch(); });
    // Searching within a list needs an active list window; with any other window in front the
    // command does nothing.
    connect(m_menus, &TMainMenus::searchWithinRequested, this, [this] {
        if (TF_GridForm *form = m_lists->activeList()) {
            m_searches->openSearch(form);
        }
    });
    // The "Документ" menu runs the commands of the viewer that is the active window.
    connect(m_menus, &TMainMenus::documentCommand, this, [this](const QString &name) {
        // The menu knows commands by name, while the actions belong to the viewer. Triggering the
        // viewer's own action keeps one implementation for both places, and the check on isEnabled
        // matters because a command can arrive without the menu having been opened and refreshed.
        if (TF_HTMLViewer *viewer = activeViewer()) {
            if (QAction *command = viewer->action(name); command && command->isEnabled()) {
                command->trigger();
            }
        }
    });
    connect(m_menus, &TMainMenus::propertiesRequested, this, [this] {
        if (TF_HTMLViewer *viewer = activeViewer(); viewer && viewer->currentId() > 0) {
            openProperties(viewer->currentId());
        }
    });
    // The states are copied from the active viewer each time the menu opens, so nothing has to
    // keep them in step in between. With no viewer, or no action of that name, the entry is
    // disabled.
    connect(m_menus, &TMainMenus::documentMenuShowing, this, [this] {
        TF_HTMLViewer *viewer = activeViewer();
        m_menus->setPropertiesShown(viewer && viewer->currentId() > 0 && adminTools());
        for (const QString &name : m_menus->documentCommands()) {
            QAction *command = viewer ? viewer->action(name) : nullptr;
            m_menus->setDocumentCommandEnabled(name, command && command->isEnabled() && command->isVisible());
        }
    });
}

// Sets again the texts that this window owns or passes on. It is also run when the base caption or
// the drive kind changes, not just the language, so it must stay cheap and repeatable. With a base
// name the title reads as the product followed by the name in square brackets.
void TF_Main::retranslate()
{
    m_menus->retranslate();
    m_treePanel->setCaption(m_menus->familyCaption(m_family));
    m_area->setAccessibleName(tr("Окна документов"));
    m_taskBar->setAccessibleName(tr("Панель окон"));
    // A tree whose kind has no family caption in the menus still gets a general name for screen
    // readers.
    for (TSectionTree *tree : m_treePanel->findChildren<TSectionTree *>()) {
        const QString family = m_menus->familyCaption(tree->kind());
        tree->setAccessibleName(family.isEmpty() ? tr("Дерево разделов") : family);
    }
    showDocumentCount();
    const QString product = UiText::productCaption();
    setWindowTitle(m_baseName.isEmpty() ? product : product + QStringLiteral(" [") + m_baseName + QStringLiteral("]"));
    // The label exists once something has been busy. The cast holds because BusyIndicator creates
    // m_busy as a QLabel and nothing else.
    if (m_busy) {
        static_cast<QLabel *>(m_busy.get())->setText(tr("Подождите, идёт загрузка..."));
    }
}

QColor TF_Main::areaBackground() const
{
    // Behind the document windows: a light grey, or the theme's own shade when it is dark.
    const QPalette colours = palette();
    // Lightness runs from 0 to 255, so a window colour below the middle counts as a dark theme.
    return colours.color(QPalette::Window).lightness() < 128 ? colours.color(QPalette::Dark) : QColor(0xE9, 0xEC, 0xF1);
}

void TF_Main::changeEvent(QEvent *event)
{
    // A palette event can arrive while the base class is still being set up, before createPanels
    // has made the area.
    if (event->type() == QEvent::PaletteChange && m_area) {
        m_area->setBackground(areaBackground());
    }
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Month names and the personal folders' root are the trees' own words.
        if (TSectionTree *dates = TreeOfKind(SectionKind::AdoptionDates); dates && dates->topLevelItemCount() > 0) {
            dates->LoadTreeTopLevel(true, false);
        }
        if (TSectionTree *user = TreeOfKind(SectionKind::PersonalFolders); user && user->topLevelItemCount() > 0) {
            auto *root = static_cast<TSectionItem *>(user->topLevelItem(0));
            root->Rec.Name = TSectionSource::userMainLevel();
            root->setText(0, root->Rec.Name);
        }
    }
    QMainWindow::changeEvent(event);
}

// Stores the choice and announces it. The window's own texts do not change here but in
// changeEvent, when Qt sends LanguageChange.
void TF_Main::setLanguage(int language)
{
    m_settings.Language = language;
    m_settings.SaveSettings();
    Q_EMIT languageChanged(language);
}

// The pointer is kept for later base changes, so the selection must live as long as they can
// happen. Null turns both menu choices off and makes runBaseChange return at once.
void TF_Main::setBaseSelection(TBaseSelection *selection, const QString &descriptionFolder)
{
    m_selection = selection;
    m_descriptionFolder = descriptionFolder;
    const bool several = selection && selection->changeBaseAvailable();
    m_menus->setBaseChoice(several, selection && selection->movableBase());
}

void TF_Main::setSecretStore(SecretStore *secrets)
{
    m_updates->setSecretStore(secrets);
}

bool TF_Main::eventFilter(QObject *watched, QEvent *event)
{
    // Before the first show nothing is checked, because showEvent makes the first check itself.
    // The event is passed on afterwards, so the toolbar still reacts to the mouse.
    if (event->type() == QEvent::Enter && m_menus && watched == m_menus->toolbar() && m_shownOnce) {
        m_updates->check();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Passes the drive kind to every part that depends on it. It belongs before LoadAllTrees: clearing
// BaseAdmin changes adminTools(), and the trees are loaded according to that answer.
void TF_Main::setLocalDrive(bool local)
{
    m_updates->setLocalDrive(local);
    m_local = local;
    m_lists->setLocalDrive(local);
    m_viewers->setLocalDrive(local);
    m_searches->setLocalDrive(local);
    m_menus->setLocalDrive(local);
    if (!local) {
        m_settings.BaseAdmin = false; // for this run only
    }
    // Worked out after BaseAdmin may have been cleared, since the rights are read from the same
    // settings.
    m_treeEdits->setCatalogEditing(local && TEditRights::catalogEditing(m_settings, m_dm));
    retranslate();
}

// Asked afresh on each call, because both the right, which comes with the open base, and the
// setting can change while the window lives.
bool TF_Main::adminTools() const
{
    return AdminRight::toolsShown(m_dm.adminRight(), m_settings.BaseAdmin);
}

void TF_Main::openProperties(qint32 id)
{
    // The menu shows the command only with the right; asking again here keeps a stale menu harmless.
    if (!adminTools()) {
        // With the right to write, the missing part is the setting, so the message tells the user
        // to switch it on; otherwise the right's own reason is shown.
        notice(m_dm.adminRight().CanWrite ? tr("Включите «Администрирование базы даных» в параметрах.") : m_dm.adminRight().Reason);
        return;
    }
    // One editor serves all documents: it is made at the first request, and later requests open
    // another document in it.
    if (!m_docProp) {
        m_docProp = new TF_DocProp(m_dm, dataLanguageOf(m_settings.Language), this);
        connect(m_docProp, &TF_DocProp::documentChanged, this, &TF_Main::documentEdited);
        connect(m_docProp, &TF_DocProp::cardRequested, m_viewers, &TViewerWindows::openCard);
        connect(m_docProp, &TF_DocProp::notified, this, &TF_Main::notice);
    }
    if (m_docProp->OpenDocument(id) == TF_DocProp::Opened::NoDocument) {
        notice(tr("Документа %1 нет в базе.").arg(id));
    }
}

// An edit can change any list's rows, so all lists are read again, while of the viewers just those
// concerned with this document are asked to reload.
void TF_Main::documentEdited(qint32 id)
{
    m_lists->reloadAll();
    m_viewers->reloadDocument(id);
}

void TF_Main::setBaseCaption(const QString &baseName)
{
    m_baseName = baseName;
    retranslate();
}

void TF_Main::warmUpSearches()
{
    m_warmUp->start();
}

void TF_Main::setDocumentCount(qint32 count)
{
    m_documentCount = count;
    showDocumentCount();
}

void TF_Main::showDocumentCount()
{
    // A negative count means unknown and leaves the status empty; 0 is a real count and is shown.
    // The digits are grouped the Russian way whatever the interface language, so 12345 appears as
    // 12 345.
    m_status->setText(m_documentCount < 0 ? QString()
                                          : tr("Документов в базе: %1").arg(QLocale(QLocale::Russian).toString(m_documentCount)));
}

TSectionTree *TF_Main::TreeOfKind(int kind) const
{
    return m_treePanel->tree(kind);
}

// The source's flags are set and its damage record cleared before loading, because the trees read
// through this source. The editing right is worked out again at the end, since another base may
// have brought another right.
void TF_Main::LoadAllTrees(const std::function<void(const QString &)> &step)
{
    m_source.AdminView = adminTools() && m_settings.ShowHidden;
    m_source.SortTree = m_settings.SortTree;
    m_source.clearDamage();
    m_treePanel->loadAll(adminTools(), step);
    m_treeEdits->setCatalogEditing(m_local && TEditRights::catalogEditing(m_settings, m_dm));
}

// Shows a family's tree and makes it the one that searches and captions refer to. m_family is kept
// so that retranslate can set the caption again in another language. With the admin tools on, the
// top level is loaded again at each click.
void TF_Main::familyClick(int kind)
{
    m_treePanel->showFamily(kind, m_menus->checkFamily(kind));
    ShowTreePanel(true);
    m_family = kind;
    m_searches->setFamily(kind);
    if (TSectionTree *tree = TreeOfKind(kind)) {
        if (adminTools()) {
            tree->LoadTreeTopLevel(true, false);
        }
        tree->setFocus();
        // The personal family opens its first folder, unless a folder's list is showing already.
        if (kind == SectionKind::PersonalFolders && m_local && !m_lists->showsPersonalFolder() && tree->topLevelItemCount() > 0) {
            tree->setCurrentItem(tree->topLevelItem(0));
            tree->OpenSelectedSection();
        }
    }
}

// Unfolded, the panel takes its stored width; folded, a strip of 23 pixels. In a splitter 1100
// wide with a stored width of 263 that gives 263 and 837, or 23 and 1077. The documents are asked
// for at least 100 pixels, so a narrow window never yields a negative size. Folding does not touch
// the setting.
void TF_Main::ShowTreePanel(bool show)
{
    m_treePanel->setUnfolded(show);
    if (show) {
        m_splitter->setSizes({m_settings.TreePanelWidth, qMax(100, m_splitter->width() - m_settings.TreePanelWidth)});
    } else {
        m_splitter->setSizes({23, qMax(100, m_splitter->width() - 23)});
    }
}

// The setting is flipped and saved first, and all that follows reads the new value. Leaving the
// mode from a viewer comes here as well as the menu command, so the menu's mark is set from the
// setting and not assumed to be right.
void TF_Main::toggleViewMode()
{
    BusyIndicator(true);
    m_settings.ViewMode = !m_settings.ViewMode;
    m_settings.SaveSettings();
    Q_EMIT viewModeChanged(m_settings.ViewMode);
    if (m_settings.ViewMode) {
        m_viewers->setPreviewHeight(m_treePanel->height());
        m_lists->chooseFocusedDocuments();
    } else {
        m_viewers->removePreviews(m_lists->lists());
    }
    m_menus->setViewMode(m_settings.ViewMode);
    BusyIndicator(false);
}

void TF_Main::BusyIndicator(bool on)
{
    if (on) {
        // Calls nest, and the depth decides what is seen. For on, on, off, off it goes 1, 2, 1, 0:
        // the first call shows the label and the last hides it. Each on therefore needs its off,
        // on every path.
        if (m_busyDepth++ > 0) {
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!m_busy) {
            // Made once and reused. m_busy owns the label although it has a parent: members are
            // destroyed before QWidget deletes its children, so it is deleted once.
            m_busy = std::make_unique<QLabel>(tr("Подождите, идёт загрузка..."), this, Qt::Tool | Qt::FramelessWindowHint);
            static_cast<QLabel *>(m_busy.get())->setMargin(12);
            m_busy->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; color: #000000; border: 1px solid #888; }"));
        }
        m_busy->adjustSize();
        // The label is a window of its own, so it is placed in screen coordinates, which
        // geometry() gives for a top level window.
        m_busy->move(geometry().center() - m_busy->rect().center());
        m_busy->show();
        // Lets the label be painted before the work that follows blocks the event loop. User input
        // is left waiting, so no click can start another command in the middle.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    // A surplus off at depth 0 is ignored; otherwise the depth would go negative and the override
    // cursor would be restored once too often.
    if (m_busyDepth == 0 || --m_busyDepth > 0) {
        return;
    }
    if (m_busy) {
        m_busy->hide();
    }
    QApplication::restoreOverrideCursor();
}

void TF_Main::OpenDocumentList(const TListRequest &request)
{
    // Handed over before the list opens, so that a preview opened with it has the panel's present
    // height.
    m_viewers->setPreviewHeight(m_treePanel->height());
    m_lists->open(request);
}

void TF_Main::notice(const QString &message)
{
    // The signal goes out before the box is shown, so listeners get the message without waiting
    // for the user. open() returns at once and the box deletes itself when closed.
    Q_EMIT notified(message);
    // Not modal to the program: the window keeps working while the message is read.
    auto *box = new QMessageBox(QMessageBox::Information, windowTitle(), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void TF_Main::LoadBanners()
{
    m_extras->LoadBanners();
}

void TF_Main::closeAllWindows()
{
    m_area->closeAllSubWindows();
}

// Brings the window in line with the base that is now open, after a change of base or an update.
// Windows of the former base are closed first. Repainting is held back while the trees are filled,
// and baseChanged goes out after they are loaded, so its receivers find the new sections.
void TF_Main::afterBaseChange()
{
    closeAllWindows();
    setUpdatesEnabled(false);
    try {
        const TBaseInfo info = m_dm.ReadBaseInfo();
        setDocumentCount(info.DocumentCount);
    } catch (const std::exception &) {
        setDocumentCount(-1);
    }
    warmUpSearches();
    if (m_selection) {
        setBaseCaption(m_selection->current().description.name);
        // Set again because the new base may differ in whether it can be changed or moved.
        setBaseSelection(m_selection, m_descriptionFolder);
    }
    LoadAllTrees();
    setUpdatesEnabled(true);
    familyClick(SectionKind::Catalog);
    Q_EMIT baseChanged();
    m_extras->CheckOutdatedBase();
}

void TF_Main::runBaseChange(bool folderOnly)
{
    if (!m_selection) {
        return;
    }
    TBaseChange change(m_dm, m_settings, *m_selection, m_descriptionFolder);
    // Called while the change is still running. The busy state is lifted so that the message can
    // be read without the wait cursor, then put back, so the depth goes 1, 0, 1 and the closing
    // call below still has its match.
    change.reportFailure = [this](const QString &problem) {
        BusyIndicator(false);
        QMessageBox::warning(this, windowTitle(),
                             tr("Не удалось открыть выбранную базу. Продолжается работа с прежней базой.") + QStringLiteral("\n\n")
                                 + problem);
        BusyIndicator(true);
    };
    BusyIndicator(true);
    const TBaseChange::Result result = folderOnly ? change.changeFolder() : change.changeBase();
    BusyIndicator(false);
    if (result == TBaseChange::Result::Changed) {
        afterBaseChange();
    } else if (result == TBaseChange::Result::Failed && !m_dm.isOpen()) {
        // A failure that leaves a base open has nothing more to say here, as work goes on with
        // that base. Without an open base the error is shown as critical.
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
    QMessageBox::warning(this, windowTitle(), tr("Подключение к базе утеряно. Перезапустите программный комплекс."));
}

// Does the work of closeEvent in advance, without the question. With m_closing set, closeEvent
// accepts at once, and a second call neither saves the session nor emits closing() again.
void TF_Main::closeWithoutAsking()
{
    if (!m_closing) {
        m_closing = true;
        keepSession();
        Q_EMIT closing();
    }
    close();
}

void TF_Main::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        // Set before the steps, because showMaximized can bring another show event, which must not
        // run them again. The flag also opens the toolbar's update check in eventFilter.
        m_shownOnce = true;
        familyClick(SectionKind::Catalog);
        showMaximized();
        if (m_settings.RestoreSession) {
            m_viewers->restoreSession(Session::load(m_settings, m_settings.ActiveDataBase));
        }
        // The program's window comes to the front when it starts, as it does when another copy
        // is started; its first activation follows.
        activateWindow();
        m_extras->firstShown();
        Q_EMIT firstShown();
        // Never in the way of the window: the check runs in the background and says nothing
        // unless there is news.
        m_updates->check();
    }
}

bool TF_Main::event(QEvent *event)
{
    // An activation while minimized does not count; the steps wait for the first one with the
    // window visible.
    if (event->type() == QEvent::WindowActivate && !m_activatedOnce && !isMinimized()) {
        m_activatedOnce = true;
        // After the activation has been handled: the steps show windows of their own.
        QTimer::singleShot(0, this, [this] { m_extras->firstActivation(m_local, m_menus->toolbar()); });
    }
    return QMainWindow::event(event);
}

void TF_Main::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // Cancelling the question keeps the window open and leaves the setting as it was. Accepting
    // stores the dialog's answer on whether to ask next time.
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
    keepSession();
    Q_EMIT closing();
    event->accept();
}

// Both ways of closing call this before closing() is emitted and before the document windows are
// deleted, while sessionWindows() can still list them.
void TF_Main::keepSession()
{
    // Written at an orderly close only: a crash leaves the session of the last one, and with the
    // option off nothing stays behind to come back when it is switched on later.
    Session::save(m_settings, m_settings.ActiveDataBase,
                  m_settings.RestoreSession ? m_viewers->sessionWindows() : QList<TSessionWindow>());
}

// Null when no viewer is the active window; the callers here test for it.
TF_HTMLViewer *TF_Main::activeViewer() const
{
    return m_viewers->activeViewer();
}
