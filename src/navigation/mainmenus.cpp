/*
 * Builds the menu bar and the toolbar of a main window and turns what the user triggers there into
 * signals. Actions are created without text: the family buttons come from a static table, and
 * menus and their items are noted in a list with the source of their text. The constructor ends by
 * setting the texts, and the same routine runs again whenever the translation, the window mode or
 * the drive state changes. Actions whose state changes later are kept in members or in maps keyed
 * by section kind or viewer action name, and the setters work through these.
 */
#include "mainmenus.h"

#include "treepictures.h"

#include <app/mnemonics.h>
#include <schema/sectionkinds.h>
#include <viewer/builtinpages.h>
#include <viewer/viewerkeys.h>

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// One row of the toolbar's table. It holds source strings, not translated ones, because the table
// is static while the translation can change: retranslate() looks them up anew on each run, in the
// "TMainMenus" context that the table's macros name.
struct Family
{
    // Key of the button in m_familyActions, the action's data and the argument of familyChosen. It
    // must be unique in the table: a second row of the same kind would replace the first action in
    // the map and leave its button without text.
    int kind;
    const char *caption;
    // Tooltip of the button, and also what checkFamily() and familyCaption() answer.
    const char *hint;
    // Zero-terminated UTF-16, since QString::fromUtf16 is called without a length.
    const char16_t *symbol;
    // Laid out as 0xAARRGGBB: 0xff3c8d5a is red 0x3c, green 0x8d, blue 0x5a. QColor::fromRgb
    // ignores the alpha byte and gives an opaque colour.
    QRgb colour;
    // False hides the button but still creates its action, so the family can be checked and has a
    // caption.
    bool shown;
};

// The family buttons in toolbar order. Templates, consultations, court practice, reference books and
// regions have trees but no visible button: catalog links and navigation reach them.
const Family s_families[] = {
    {SectionKind::PersonalFolders, QT_TRANSLATE_NOOP("TMainMenus", "Личное"), QT_TRANSLATE_NOOP("TMainMenus", "Личные документы"),
     u"\u2302", 0xff3c8d5a, true},
    {SectionKind::Catalog, QT_TRANSLATE_NOOP("TMainMenus", "Каталог"), QT_TRANSLATE_NOOP("TMainMenus", "Тематический каталог"), u"\u2630",
     0xff2f5fa8, true},
    {SectionKind::Publishers, QT_TRANSLATE_NOOP("TMainMenus", "Издатель"), QT_TRANSLATE_NOOP("TMainMenus", "Издатели"), u"\u2691",
     0xff8a5a2b, true},
    {SectionKind::DocumentTypes, QT_TRANSLATE_NOOP("TMainMenus", "Тип"), QT_TRANSLATE_NOOP("TMainMenus", "Типы документов"), u"\u00b6",
     0xff5b4a9e, true},
    {SectionKind::Terminology, QT_TRANSLATE_NOOP("TMainMenus", "Термины"), QT_TRANSLATE_NOOP("TMainMenus", "Терминологический словарь"),
     u"A", 0xff2b8a8a, true},
    {SectionKind::AdoptionDates, QT_TRANSLATE_NOOP("TMainMenus", "Принятие"), QT_TRANSLATE_NOOP("TMainMenus", "Принятие"), u"\u25a6",
     0xffa8462f, true},
    {SectionKind::Telephones, QT_TRANSLATE_NOOP("TMainMenus", "Телефоны"), QT_TRANSLATE_NOOP("TMainMenus", "Справочник телефонов"),
     u"\u260e", 0xff566573, true},
    {SectionKind::Templates, QT_TRANSLATE_NOOP("TMainMenus", "Шаблоны"), QT_TRANSLATE_NOOP("TMainMenus", "Шаблоны"), u"T", 0xff2f5fa8,
     false},
    {SectionKind::Consultations, QT_TRANSLATE_NOOP("TMainMenus", "Консульт."), QT_TRANSLATE_NOOP("TMainMenus", "Консульт."), u"?",
     0xff2f5fa8, false},
    {SectionKind::CourtPractice, QT_TRANSLATE_NOOP("TMainMenus", "Суд"), QT_TRANSLATE_NOOP("TMainMenus", "Суд"), u"\u2696", 0xff2f5fa8,
     false},
    {SectionKind::ReferenceBooks, QT_TRANSLATE_NOOP("TMainMenus", "Справ."), QT_TRANSLATE_NOOP("TMainMenus", "Справ."), u"i", 0xff2f5fa8,
     false},
    {SectionKind::Regions, QT_TRANSLATE_NOOP("TMainMenus", "Регионы"), QT_TRANSLATE_NOOP("TMainMenus", "Регионы"), u"R", 0xff2f5fa8, false},
};

} // namespace

// The window is the QObject parent and so owns this object. The texts stay empty until the last
// statement, which needs the actions and menus made before it.
TMainMenus::TMainMenus(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
    m_toolbar = window->addToolBar(QStringLiteral("MainToolBar"));
    // QMainWindow::saveState and restoreState recognise a toolbar by its object name, so it must
    // stay the same from run to run.
    m_toolbar->setObjectName(QStringLiteral("MainToolBar"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(24, 24));
    m_families = new QActionGroup(this);
    // Checking one family unchecks the previous one, so checkFamily() has nothing to clear. A
    // click on the button already checked leaves it checked and still triggers it, which chooses
    // the family again.
    m_families->setExclusive(true);
    for (const Family &family : s_families) {
        QAction *action = m_toolbar->addAction(TreePictures::tile(QColor::fromRgb(family.colour), QString::fromUtf16(family.symbol)), QString());
        action->setCheckable(true);
        action->setVisible(family.shown);
        action->setData(family.kind);
        m_families->addAction(action);
        m_familyActions.insert(family.kind, action);
        // Connected to triggered, not toggled: checkFamily() checks a button from code without
        // sending familyChosen back to the caller. The kind is copied into the lambda.
        connect(action, &QAction::triggered, this, [this, kind = family.kind] { Q_EMIT familyChosen(kind); });
    }
    m_toolbar->addSeparator();
    m_search = m_toolbar->addAction(TreePictures::tile(QColor(0xc0, 0x7a, 0x12), QStringLiteral("\u2315")), QString());
    m_update = m_toolbar->addAction(TreePictures::tile(QColor(0x3c, 0x8d, 0x5a), QStringLiteral("\u21bb")), QString());
    m_gridMode = m_toolbar->addAction(TreePictures::tile(QColor(0x56, 0x65, 0x73), QStringLiteral("\u25eb")), QString());
    m_changeBaseButton = m_toolbar->addAction(TreePictures::tile(QColor(0x8a, 0x5a, 0x2b), QStringLiteral("\u26c1")), QString());
    // The buttons' tags: the number of the note each one's right click shows.
    m_search->setData(9);
    m_update->setData(10);
    m_gridMode->setData(11);
    // The one button without a menu item: its key is the keyboard's way to it.
    m_gridMode->setObjectName(QStringLiteral("btGridMode"));
    // Must be set before retranslate() runs, because the button's tooltip spells this key out.
    m_gridMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_changeBaseButton->setData(17);
    // The click merely asks for the other mode. The button's text changes when setViewMode()
    // reports the mode back.
    connect(m_gridMode, &QAction::triggered, this, &TMainMenus::viewModeToggled);
    connect(m_changeBaseButton, &QAction::triggered, this, &TMainMenus::changeBaseRequested);
    connect(m_search, &QAction::triggered, this, &TMainMenus::searchRequested);
    connect(m_update, &QAction::triggered, this, &TMainMenus::updateRequested);

    QMenu *catalog = menu(window, QT_TR_NOOP("&Каталог"));
    item(catalog, QT_TR_NOOP("Тематический каталог"), QKeySequence(Qt::CTRL | Qt::Key_F1),
         [this] { Q_EMIT familyChosen(SectionKind::Catalog); });
    item(catalog, QT_TR_NOOP("Типы документов"), QKeySequence(Qt::CTRL | Qt::Key_F2),
         [this] { Q_EMIT familyChosen(SectionKind::DocumentTypes); });
    item(catalog, QT_TR_NOOP("Издатели"), QKeySequence(Qt::CTRL | Qt::Key_F3), [this] { Q_EMIT familyChosen(SectionKind::Publishers); });
    item(catalog, QT_TR_NOOP("Принятие"), {}, [this] { Q_EMIT familyChosen(SectionKind::AdoptionDates); });
    // Kept in a member because setLocalDrive() enables and disables it together with the toolbar's
    // button for the same family.
    m_userItem = item(catalog, QT_TR_NOOP("Личное"), {}, [this] { Q_EMIT familyChosen(SectionKind::PersonalFolders); });
    item(catalog, QT_TR_NOOP("Справочник телефонов"), {}, [this] { Q_EMIT familyChosen(SectionKind::Telephones); });
    item(catalog, QT_TR_NOOP("Терминологический словарь"), QKeySequence(Qt::CTRL | Qt::Key_F7),
         [this] { Q_EMIT familyChosen(SectionKind::Terminology); });
    catalog->addSeparator();
    // No key of its own: Ctrl+Q puts a document into the personal folders, and Alt+F4 closes the
    // program as it closes any window.
    item(catalog, QT_TR_NOOP("Выход"), {}, [this] { Q_EMIT exitRequested(); });

    m_documentMenu = menu(window, QT_TR_NOOP("&Документ"));
    m_documentMenu->menuAction()->setVisible(false); // shown while a viewer is the active window
    // The commands of the viewer that is the active window, through its own buttons.
    const QList<QPair<const char *, QString>> documentItems = {
        {QT_TR_NOOP("Назад"), QStringLiteral("ButtPrevPage")},
        {QT_TR_NOOP("Вперед"), QStringLiteral("ButtNextPage")},
        {QT_TR_NOOP("Копировать"), QStringLiteral("ButtClipboard")},
        {QT_TR_NOOP("Экспорт в Word"), QStringLiteral("ButtToWord")},
        {QT_TR_NOOP("Печать"), QStringLiteral("ButtPrint")},
        {QT_TR_NOOP("Поиск в тексте"), QStringLiteral("ButtFind")},
        {QT_TR_NOOP("История"), QStringLiteral("ButtHistory")},
        {QT_TR_NOOP("Информация"), QStringLiteral("ButtDocInfo")},
        {QT_TR_NOOP("Увеличить размер шрифта"), QStringLiteral("ButtLarge")},
        {QT_TR_NOOP("Уменьшить размер шрифта"), QStringLiteral("ButtSmall")},
    };
    // The viewer's action name has three uses: key in m_documentCommands, argument of
    // documentCommand, and name under which setDocumentKeys() looks up the hot key. Choosing
    // "Печать", for example, emits documentCommand("ButtPrint"). The lambda takes a copy, since
    // the list is gone when the constructor returns.
    for (const auto &[text, button] : documentItems) {
        m_documentCommands.insert(button, item(m_documentMenu, text, {}, [this, button = button] { Q_EMIT documentCommand(button); }));
    }
    // Not entered in m_documentCommands: documentCommands() doesn't list it, and setDocumentKeys()
    // gives it no key.
    m_properties = item(m_documentMenu, QT_TR_NOOP("Свойства документа"), {}, [this] { Q_EMIT propertiesRequested(); });
    m_properties->setObjectName(QStringLiteral("mDocProperties"));
    m_properties->setVisible(false);
    // Sent before the menu appears, so a directly connected slot can still set which items are
    // enabled or shown.
    connect(m_documentMenu, &QMenu::aboutToShow, this, &TMainMenus::documentMenuShowing);

    QMenu *search = menu(window, QT_TR_NOOP("&Поиск"));
    item(search, QT_TR_NOOP("Поиск документов"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Q_EMIT searchRequested(); });
    item(search, QT_TR_NOOP("Поиск в текущем перечне"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [this] { Q_EMIT searchWithinRequested(); });

    QMenu *service = menu(window, QT_TR_NOOP("&Сервис"));
    item(service, QT_TR_NOOP("Параметры"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Q_EMIT settingsRequested(); });
    m_changeBaseItem =
        item(service, QT_TR_NOOP("Смена базы ..."), QKeySequence(Qt::CTRL | Qt::Key_B), [this] { Q_EMIT changeBaseRequested(); });
    m_baseFolderItem = item(service, QT_TR_NOOP("Размещение базы данных"), {}, [this] { Q_EMIT changeFolderRequested(); });
    // Hidden until setBaseChoice() says that the base can be moved.
    m_baseFolderItem->setVisible(false);

    m_historyMenu = menu(window, QT_TR_NOOP("&История"));
    const std::pair<const char *, int> periods[] = {
        {QT_TR_NOOP("Сегодня"), 200101}, {QT_TR_NOOP("Неделя"), 200102}, {QT_TR_NOOP("Месяц"), 200103}, {QT_TR_NOOP("Все"), 200104}};
    // Choosing "Неделя", for example, emits a request with Id 200102 and DocCount -1. The lambda
    // keeps the pointer to the source literal and translates it when the item is chosen, so the
    // list's name follows the language of that moment.
    for (const auto &[text, id] : periods) {
        item(m_historyMenu, text, {}, [this, id = id, text = text] {
            TListRequest request;
            request.Kind = SectionKind::NewArrivalsAndHistory;
            request.Id = id;
            request.DocCount = -1;
            request.Name = tr(text);
            Q_EMIT listRequested(request);
        });
    }
    QMenu *update = menu(window, QT_TR_NOOP("Об&новление"));
    item(update, QT_TR_NOOP("Обновление"), QKeySequence(Qt::CTRL | Qt::Key_U), [this] { Q_EMIT updateRequested(); });
    item(update, QT_TR_NOOP("Последние поступления"), {}, [this] {
        TListRequest request;
        request.Kind = SectionKind::NewArrivalsAndHistory;
        // The kind is the same as for the history periods; the Id of -1 tells this request from
        // theirs.
        request.Id = -1;
        request.DocCount = -1;
        request.Name = tr("Последние поступления");
        Q_EMIT listRequested(request);
    });

    m_windowsMenu = menu(window, QT_TR_NOOP("&Окна"));
    item(m_windowsMenu, QT_TR_NOOP("Закрыть все"), {}, [this] { Q_EMIT closeAllRequested(); });
    m_windowsMenu->addSeparator(); // the window bar lists the windows below

    QMenu *help = menu(window, QT_TR_NOOP("Спр&авка"));
    item(help, QT_TR_NOOP("Справка"), QKeySequence(Qt::Key_F1), [this] { Q_EMIT helpRequested(QStringLiteral("help.htm")); });
    const std::pair<const char *, BuiltInPages::Page> pages[] = {
        {QT_TR_NOOP("Экспресс-панель"), BuiltInPages::Page::ExpressPanel},
        {QT_TR_NOOP("Перечень документов"), BuiltInPages::Page::AllDocuments},
        {QT_TR_NOOP("Анонс"), BuiltInPages::Page::Announcement},
        {QT_TR_NOOP("Изменения в данной версии"), BuiltInPages::Page::NewDocuments},
        {QT_TR_NOOP("На досуге"), BuiltInPages::Page::Humor},
    };
    for (const auto &[text, page] : pages) {
        // The page travels as an int because the signal is declared so; the receiver has to cast
        // it back to BuiltInPages::Page.
        item(help, text, {}, [this, page = page] { Q_EMIT builtInPageRequested(int(page)); });
    }
    item(help, QT_TR_NOOP("Правила проведения обновлений"), {}, [this] { Q_EMIT helpRequested(QStringLiteral("updaterules.htm")); });
    item(help, QT_TR_NOOP("Рекомендации по эффективному поиску"), {}, [this] { Q_EMIT helpRequested(QStringLiteral("advicesearch.htm")); });
    item(help, QT_TR_NOOP("Morvel-News"), {}, [this] { Q_EMIT newsRequested(); });
    item(help, QT_TR_NOOP("Morvel-Presentation"), {}, [this] { Q_EMIT presentationRequested(); });
    help->addSeparator();
    item(help, QT_TR_NOOP("О программе ..."), {}, [this] { Q_EMIT aboutRequested(); });
    // Has to come last: it reads the family map, the button members and the list of menu texts,
    // and the mnemonics need the complete menu bar.
    retranslate();
}

// Adds a menu at the end of the bar, so the order of the calls is the order of the menus. The
// title is noted under the menu's action, which carries its text. The pointer itself is stored, so
// it must be a literal or otherwise outlive this object.
QMenu *TMainMenus::menu(QMainWindow *window, const char *title)
{
    QMenu *added = window->menuBar()->addMenu(QString());
    m_texts.append({added->menuAction(), title});
    return added;
}

// Adds an item whose text is set later, under the same rule for the pointer as in menu(). An empty
// key sequence means no shortcut. With this object as the connection's context, the slot is
// dropped when the object is destroyed.
QAction *TMainMenus::item(QMenu *menu, const char *text, const QKeySequence &shortcut, const std::function<void()> &slot)
{
    QAction *added = menu->addAction(QString());
    added->setShortcut(shortcut);
    m_texts.append({added, text});
    connect(added, &QAction::triggered, this, slot);
    return added;
}

// With three windows in use the button reads "Режим 2х", otherwise "Режим 3х". The mode affects
// texts alone, so setting them again is enough.
void TMainMenus::setViewMode(bool threeWindows)
{
    m_threeWindows = threeWindows;
    retranslate();
}

// Can be run any number of times, since each text is made from its source string and the current
// state, never from the text shown before.
void TMainMenus::retranslate()
{
    for (const Family &family : s_families) {
        // Never null here: the constructor made an action for each row of this same table.
        QAction *action = m_familyActions.value(family.kind);
        action->setText(tr(family.caption));
        action->setToolTip(tr(family.hint));
    }
    m_search->setText(tr("Поиск"));
    m_search->setToolTip(tr("Поиск"));
    m_update->setText(tr("Обновл."));
    m_update->setToolTip(tr("Обновления"));
    m_gridMode->setText(m_threeWindows ? tr("Режим 2х") : tr("Режим 3х"));
    m_gridMode->setToolTip((m_threeWindows ? tr("Переход в 2-х оконный режим") : tr("Переход в 3-х оконный режим")) + QStringLiteral(" (")
                           + m_gridMode->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
    m_changeBaseButton->setText(tr("Базы"));
    m_changeBaseButton->setToolTip(tr("Смена базы"));
    // Must follow the loop above, which puts the ordinary hint back; that is also how the hint
    // returns once the drive is local again.
    if (!m_local) {
        m_familyActions.value(SectionKind::PersonalFolders)->setToolTip(tr("Личное (при запуске с CD недоступно)"));
    }
    // std::as_const keeps the loop from detaching the Qt list, which would copy it if it were
    // shared.
    for (const auto &[action, text] : std::as_const(m_texts)) {
        action->setText(tr(text));
    }
    // Runs after the texts are set, because the "&" marks are part of a text and setText
    // overwrites them.
    Mnemonics::assign(m_window->menuBar());
}

// Can be called again after the settings change, each call replacing the keys. An empty text makes
// an empty key sequence, which takes the item's key away.
void TMainMenus::setDocumentKeys(const QMap<QString, THotKey> &hotKeys)
{
    // The viewer's own keys, shown beside its commands: bound to the open menu only, so that a key
    // pressed in a document is the document's alone and never an ambiguous one.
    for (auto it = m_documentCommands.cbegin(); it != m_documentCommands.cend(); ++it) {
        it.value()->setShortcutContext(Qt::WidgetShortcut);
        // The portable form is parsed the same way on every platform, unlike the native form that
        // the mode button's tooltip displays.
        it.value()->setShortcut(QKeySequence(ViewerKeys::hotKeyText(it.key(), hotKeys), QKeySequence::PortableText));
    }
}

// A kind without a button answers an empty string and leaves the checked button as it was.
// Checking a hidden family works too and unchecks the visible one.
QString TMainMenus::checkFamily(int kind)
{
    QAction *action = m_familyActions.value(kind);
    if (!action) {
        return QString();
    }
    action->setChecked(true);
    return action->toolTip();
}

// Answers the long hint, not the short text of the button: for document types it is "Типы
// документов", not "Тип".
QString TMainMenus::familyCaption(int kind) const
{
    QAction *action = m_familyActions.value(kind);
    return action ? action->toolTip() : QString();
}

// The button, the menu item and the whole history menu are switched together. The texts are set
// again because the tooltip of the personal folders depends on the drive.
void TMainMenus::setLocalDrive(bool local)
{
    m_local = local;
    m_familyActions.value(SectionKind::PersonalFolders)->setEnabled(local);
    m_userItem->setEnabled(local);
    m_historyMenu->setEnabled(local);
    retranslate();
}

// The toolbar button and the menu item for changing the base must agree, as both send the same
// signal. Qt disables a hidden action, so Ctrl+B stops working along with the item.
void TMainMenus::setBaseChoice(bool severalBases, bool movableBase)
{
    m_changeBaseButton->setVisible(severalBases);
    m_changeBaseItem->setVisible(severalBases);
    m_baseFolderItem->setVisible(movableBase);
}

void TMainMenus::runUpdate()
{
    m_update->trigger();
}

QToolBar *TMainMenus::toolbar() const
{
    return m_toolbar;
}

// The widget is the one the toolbar made for the action and still owns; callers must not delete
// it.
QWidget *TMainMenus::updateButton() const
{
    return m_toolbar->widgetForAction(m_update);
}

QMenu *TMainMenus::windowsMenu() const
{
    return m_windowsMenu;
}

// Goes through the menu's action, which is its entry in the bar; setVisible on the QMenu itself
// would open or close the popup.
void TMainMenus::setDocumentMenuVisible(bool visible)
{
    m_documentMenu->menuAction()->setVisible(visible);
}

// A name that is not among the menu's commands is ignored.
void TMainMenus::setDocumentCommandEnabled(const QString &viewerAction, bool enabled)
{
    if (QAction *item = m_documentCommands.value(viewerAction)) {
        item->setEnabled(enabled);
    }
}

void TMainMenus::setPropertiesShown(bool shown)
{
    m_properties->setVisible(shown);
}

// Sorted by name, as QMap keeps its keys, not in menu order: "ButtClipboard" comes before
// "ButtPrevPage".
QStringList TMainMenus::documentCommands() const
{
    return m_documentCommands.keys();
}
