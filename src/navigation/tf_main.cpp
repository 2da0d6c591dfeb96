#include "tf_main.h"

#include "basechange.h"
#include "listwindows.h"
#include "searchcommands.h"
#include "viewerwindows.h"
#include "windowbar.h"
#include "maintexts.h"
#include "sectiontree.h"
#include "treepanel.h"
#include "treepictures.h"

#include <app/dialogs.h>
#include <app/uitexts.h>
#include <data/documentops.h>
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
    {SectionKind::Terminology, "btTermin", "btTerminHint", u"A", 0xff2b8a8a, true},
    {SectionKind::AdoptionDates, "btDate", "btDateHint", u"\u25a6", 0xffa8462f, true},
    {SectionKind::Telephones, "btTel", "btTelHint", u"\u260e", 0xff566573, true},
    {SectionKind::Templates, "btBlank", "btBlank", u"T", 0xff2f5fa8, false},
    {SectionKind::Consultations, "btKonsul", "btKonsul", u"?", 0xff2f5fa8, false},
    {SectionKind::CourtPractice, "btSyd", "btSyd", u"\u2696", 0xff2f5fa8, false},
    {SectionKind::ReferenceBooks, "btSprav", "btSprav", u"i", 0xff2f5fa8, false},
    {SectionKind::Regions, "btRegionLaw", "btRegionLaw", u"R", 0xff2f5fa8, false},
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
    for (QMdiSubWindow *window : windows) {
        window->disconnect(this);
    }
    for (QMdiSubWindow *window : windows) {
        delete window;
    }
}

void TF_Main::createControllers()
{
    m_windowBar = new TWindowBar(m_area, m_taskBar, m_menus.value(QStringLiteral("mWindows")), this);
    m_lists = new TListWindows(m_dm, m_settings, m_area, *m_windowBar, this);
    m_viewers = new TViewerWindows(m_dm, m_settings, m_area, *m_windowBar, this, this);
    connect(m_lists, &TListWindows::documentRequested, m_viewers, &TViewerWindows::openFromList);
    connect(m_lists, &TListWindows::notice, this, &TF_Main::notice);
    connect(m_lists, &TListWindows::busyChanged, this, &TF_Main::BusyIndicator);
    connect(m_lists, &TListWindows::listShown, this, &TF_Main::warnIfOutdated);
    m_searches = new TSearchCommands(m_dm, m_settings, m_source, *m_lists, this);
    connect(m_searches, &TSearchCommands::notice, this, &TF_Main::notice);
    connect(this, &TF_Main::baseChanged, m_searches, &TSearchCommands::reloadTrees);
    connect(m_viewers, &TViewerWindows::notice, this, &TF_Main::notice);
    connect(m_viewers, &TViewerWindows::busyChanged, this, &TF_Main::BusyIndicator);
    connect(m_viewers, &TViewerWindows::sectionRequested, this, [this](int kind, qint32 section) {
        familyClick(kind);
        if (TSectionTree *tree = TreeOfKind(kind)) {
            tree->NavigateToSection(section, true);
        }
    });
    connect(m_viewers, &TViewerWindows::mainCloseRequested, this, &QWidget::close);
    connect(m_viewers, &TViewerWindows::searchRequested, m_searches, [this] { m_searches->openSearch(); });
    connect(m_viewers, &TViewerWindows::threeWindowModeLeft, this, &TF_Main::toggleViewMode);
    // The menu of the viewer that is the active window.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] {
        if (QMenu *document = m_menus.value(QStringLiteral("mDocument"))) {
            document->menuAction()->setVisible(activeViewer() != nullptr);
        }
    });
}

QString TF_Main::text(const char *key) const
{
    return MainText::text(key, m_language);
}

void TF_Main::createPanels()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_treePanel = new TTreePanel(m_source, m_settings.BaseAdmin, m_splitter);
    connect(m_treePanel, &TTreePanel::sectionChosen, this,
            [this](const TSectionRef &section) { OpenDocumentList(TListRequest::ofSection(section)); });
    connect(m_treePanel, &TTreePanel::documentsDropped, this,
            [this](int kind, qint32 section, const TSectionTree::TDroppedDocuments &documents, bool copy) {
                m_lists->dropDocuments(kind, section, documents, copy);
            });
    connect(m_treePanel, &TTreePanel::unfoldRequested, this, &TF_Main::ShowTreePanel);
    connect(m_treePanel, &TTreePanel::busyChanged, this, &TF_Main::BusyIndicator);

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
    connect(m_search, &QAction::triggered, this, [this] { m_searches->openSearch(); });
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
    item(catalog, QStringLiteral("smTermin"), [this] { familyClick(SectionKind::Terminology); }, QKeySequence(Qt::CTRL | Qt::Key_F7));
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
    item(search, QStringLiteral("smSearch"), [this] { m_searches->openSearch(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    item(search, QStringLiteral("smSearchWithin"), [this] {
        if (TF_GridForm *form = m_lists->activeList()) {
            m_searches->openSearch(form);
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
            TListRequest request;
            request.Kind = SectionKind::NewArrivalsAndHistory;
            request.Id = id;
            request.DocCount = -1;
            request.Name = text(key);
            OpenDocumentList(request);
        });
    }
    QMenu *update = menu(QStringLiteral("mUpdate"));
    item(update, QStringLiteral("smUpdate"), notYet, QKeySequence(Qt::CTRL | Qt::Key_U));
    item(update, QStringLiteral("smNewArrivals"), [this] {
        TListRequest request;
        request.Kind = SectionKind::NewArrivalsAndHistory;
        request.Id = -1;
        request.DocCount = -1;
        request.Name = text("smNewArrivals");
        OpenDocumentList(request);
    });

    QMenu *windows = menu(QStringLiteral("mWindows"));
    item(windows, QStringLiteral("smCloseAll"), [this] { closeAllWindows(); });
    windows->addSeparator(); // the window bar lists the windows below

    QMenu *help = menu(QStringLiteral("mHelp"));
    item(help, QStringLiteral("smAbout"), [this] {
        QMessageBox::about(this, windowTitle(), UiText::productCaption(m_language));
    });
}

void TF_Main::retranslate()
{
    m_source.Language = m_language;
    m_lists->setLanguage(m_language);
    m_viewers->setLanguage(m_language);
    m_searches->setLanguage(m_language);
    m_windowBar->setCloseText(text("strClose"));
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
    m_treePanel->setLanguage(m_language);
    if (QAction *family = m_familyActions.value(m_family)) {
        m_treePanel->setCaption(family->toolTip());
    }
    setWindowTitle(m_baseName.isEmpty() ? UiText::productCaption(m_language)
                                        : UiText::productCaption(m_language) + QStringLiteral(" [") + m_baseName + QStringLiteral("]"));
}

void TF_Main::setLanguage(int language)
{
    m_language = language;
    retranslate();
    // Month names and the personal folders' root follow the language.
    if (TSectionTree *dates = TreeOfKind(SectionKind::AdoptionDates)) {
        dates->LoadTreeTopLevel(true, false);
    }
    if (TSectionTree *user = TreeOfKind(SectionKind::PersonalFolders); user && user->topLevelItemCount() > 0) {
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
    m_viewers->setLocalDrive(local);
    m_searches->setLocalDrive(local);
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
    return m_treePanel->tree(kind);
}

void TF_Main::LoadAllTrees(const std::function<void(const QString &)> &step)
{
    m_source.AdminView = m_settings.BaseAdmin && m_settings.ShowHidden;
    m_source.SortTree = m_settings.SortTree;
    m_treePanel->loadAll(m_settings.BaseAdmin, step);
}

void TF_Main::familyClick(int kind)
{
    QAction *action = m_familyActions.value(kind);
    if (action) {
        action->setChecked(true);
    }
    m_treePanel->showFamily(kind, action ? action->toolTip() : QString());
    ShowTreePanel(true);
    m_family = kind;
    m_searches->setFamily(kind);
    if (TSectionTree *tree = TreeOfKind(kind)) {
        if (m_settings.BaseAdmin) {
            tree->LoadTreeTopLevel(true, false);
        }
        tree->setFocus();
    }
}

void TF_Main::ShowTreePanel(bool show)
{
    m_treePanel->setUnfolded(show);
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
    if (m_settings.ViewMode) {
        m_viewers->setPreviewHeight(m_treePanel->height());
        m_lists->chooseFocusedDocuments();
    } else {
        m_viewers->removePreviews(m_lists->lists());
    }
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

void TF_Main::OpenDocumentList(const TListRequest &request)
{
    m_viewers->setPreviewHeight(m_treePanel->height());
    m_lists->open(request);
}

void TF_Main::notice(const QString &message)
{
    Q_EMIT notified(message);
    // Not modal to the program: the window keeps working while the message is read.
    auto *box = new QMessageBox(QMessageBox::Information, windowTitle(), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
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
    m_selection->language = m_language;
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
        TF_Exit dialog(m_language, m_settings.AskExit, this);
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

TF_HTMLViewer *TF_Main::activeViewer() const
{
    return m_viewers->activeViewer();
}
