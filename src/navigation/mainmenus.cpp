#include "mainmenus.h"

#include "maintexts.h"
#include "treepictures.h"

#include <schema/sectionkinds.h>

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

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

TMainMenus::TMainMenus(QMainWindow *window, int interfaceLanguage)
    : QObject(window)
    , m_language(interfaceLanguage)
{
    m_toolbar = window->addToolBar(QStringLiteral("MainToolBar"));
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
        connect(action, &QAction::triggered, this, [this, kind = family.kind] { Q_EMIT familyChosen(kind); });
    }
    m_toolbar->addSeparator();
    m_search = m_toolbar->addAction(TreePictures::tile(QColor(0xc0, 0x7a, 0x12), QStringLiteral("\u2315")), QString());
    m_update = m_toolbar->addAction(TreePictures::tile(QColor(0x3c, 0x8d, 0x5a), QStringLiteral("\u21bb")), QString());
    m_gridMode = m_toolbar->addAction(TreePictures::tile(QColor(0x56, 0x65, 0x73), QStringLiteral("\u25eb")), QString());
    m_changeBaseButton = m_toolbar->addAction(TreePictures::tile(QColor(0x8a, 0x5a, 0x2b), QStringLiteral("\u26c1")), QString());
    connect(m_gridMode, &QAction::triggered, this, &TMainMenus::viewModeToggled);
    connect(m_changeBaseButton, &QAction::triggered, this, &TMainMenus::changeBaseRequested);
    const auto notYet = [this] { Q_EMIT unavailableCommand(); };
    connect(m_search, &QAction::triggered, this, &TMainMenus::searchRequested);
    connect(m_update, &QAction::triggered, this, notYet);

    auto menu = [this, window](const QString &key) {
        QMenu *m = window->menuBar()->addMenu(QString());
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
    item(catalog, QStringLiteral("smKatalog"), [this] { Q_EMIT familyChosen(SectionKind::Catalog); }, QKeySequence(Qt::CTRL | Qt::Key_F1));
    item(catalog, QStringLiteral("smDocType"), [this] { Q_EMIT familyChosen(SectionKind::DocumentTypes); }, QKeySequence(Qt::CTRL | Qt::Key_F2));
    item(catalog, QStringLiteral("smAuthor"), [this] { Q_EMIT familyChosen(SectionKind::Publishers); }, QKeySequence(Qt::CTRL | Qt::Key_F3));
    item(catalog, QStringLiteral("smDate"), [this] { Q_EMIT familyChosen(SectionKind::AdoptionDates); });
    item(catalog, QStringLiteral("smUser"), [this] { Q_EMIT familyChosen(SectionKind::PersonalFolders); });
    item(catalog, QStringLiteral("smTel"), [this] { Q_EMIT familyChosen(SectionKind::Telephones); });
    item(catalog, QStringLiteral("smTermin"), [this] { Q_EMIT familyChosen(SectionKind::Terminology); }, QKeySequence(Qt::CTRL | Qt::Key_F7));
    catalog->addSeparator();
    item(catalog, QStringLiteral("smExit"), [this] { Q_EMIT exitRequested(); }, QKeySequence::Quit);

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
        m_documentCommands.insert(button, item(document, key, [this, button = button] { Q_EMIT documentCommand(button); }));
    }
    connect(document, &QMenu::aboutToShow, this, &TMainMenus::documentMenuShowing);

    QMenu *search = menu(QStringLiteral("mSearch"));
    item(search, QStringLiteral("smSearch"), [this] { Q_EMIT searchRequested(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    item(search, QStringLiteral("smSearchWithin"), [this] { Q_EMIT searchWithinRequested(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    QMenu *service = menu(QStringLiteral("mService"));
    item(service, QStringLiteral("smOptions"), notYet, QKeySequence(Qt::CTRL | Qt::Key_O));
    item(service, QStringLiteral("smChangeBase"), [this] { Q_EMIT changeBaseRequested(); }, QKeySequence(Qt::CTRL | Qt::Key_B));
    item(service, QStringLiteral("smBaseFolder"), [this] { Q_EMIT changeFolderRequested(); })->setVisible(false);
    service->addSeparator();
    QMenu *language = service->addMenu(QString());
    m_menus.insert(QStringLiteral("smLanguage"), language);
    auto *languages = new QActionGroup(this);
    for (int l = 0; l < 2; ++l) {
        QAction *a = language->addAction(l == 0 ? QStringLiteral("Русский") : QStringLiteral("Українська"));
        a->setCheckable(true);
        a->setChecked(l == m_language);
        languages->addAction(a);
        connect(a, &QAction::triggered, this, [this, l] { Q_EMIT languageChosen(l); });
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
            Q_EMIT listRequested(request);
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
        Q_EMIT listRequested(request);
    });

    QMenu *windows = menu(QStringLiteral("mWindows"));
    item(windows, QStringLiteral("smCloseAll"), [this] { Q_EMIT closeAllRequested(); });
    windows->addSeparator(); // the window bar lists the windows below

    QMenu *help = menu(QStringLiteral("mHelp"));
    item(help, QStringLiteral("smAbout"), [this] { Q_EMIT aboutRequested(); });
}

QString TMainMenus::text(const char *key) const
{
    return MainText::text(key, m_language);
}

void TMainMenus::setLanguage(int language)
{
    m_language = language;
    retranslate();
}

void TMainMenus::setViewMode(bool threeWindows)
{
    m_threeWindows = threeWindows;
    retranslate();
}

void TMainMenus::retranslate()
{
    for (const Family &family : s_families) {
        QAction *action = m_familyActions.value(family.kind);
        action->setText(text(family.caption));
        action->setToolTip(text(family.hint));
    }
    m_search->setText(text("btSearch"));
    m_search->setToolTip(text("btSearch"));
    m_update->setText(text("btUpdate"));
    m_update->setToolTip(text("btUpdateHint"));
    m_gridMode->setText(text(m_threeWindows ? "strbtMode2" : "strbtMode3"));
    m_gridMode->setToolTip(text(m_threeWindows ? "strbtModeHint2" : "strbtModeHint3"));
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
}

QString TMainMenus::checkFamily(int kind)
{
    QAction *action = m_familyActions.value(kind);
    if (!action) {
        return QString();
    }
    action->setChecked(true);
    return action->toolTip();
}

QString TMainMenus::familyCaption(int kind) const
{
    QAction *action = m_familyActions.value(kind);
    return action ? action->toolTip() : QString();
}

void TMainMenus::setLocalDrive(bool local)
{
    m_local = local;
    m_familyActions.value(SectionKind::PersonalFolders)->setEnabled(local);
    m_menuActions.value(QStringLiteral("smUser"))->setEnabled(local);
    m_menus.value(QStringLiteral("mHistory"))->setEnabled(local);
    retranslate();
}

void TMainMenus::setBaseChoice(bool severalBases, bool movableBase)
{
    m_changeBaseButton->setVisible(severalBases);
    m_menuActions.value(QStringLiteral("smChangeBase"))->setVisible(severalBases);
    m_menuActions.value(QStringLiteral("smBaseFolder"))->setVisible(movableBase);
}

QMenu *TMainMenus::windowsMenu() const
{
    return m_menus.value(QStringLiteral("mWindows"));
}

void TMainMenus::setDocumentMenuVisible(bool visible)
{
    m_menus.value(QStringLiteral("mDocument"))->menuAction()->setVisible(visible);
}

void TMainMenus::setDocumentCommandEnabled(const QString &viewerAction, bool enabled)
{
    if (QAction *item = m_documentCommands.value(viewerAction)) {
        item->setEnabled(enabled);
    }
}

QStringList TMainMenus::documentCommands() const
{
    return m_documentCommands.keys();
}
