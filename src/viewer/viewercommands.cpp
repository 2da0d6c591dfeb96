/*
 * Builds the viewer's actions from two static tables and places them on three toolbars and a
 * context menu. The tables supply names, icons and untranslated texts; actions are kept in a map
 * by name, and toolbar commands also as pairs of a main and a small action. Creation runs first
 * because the bars look their actions up by name. Texts stay empty until retranslate() is called,
 * which also appends hot keys and redraws the match position. Triggering a small button passes
 * through its main action, so a command needs connecting only there.
 */
#include "viewercommands.h"

#include "viewerkeys.h"
#include "viewericons.h"

#include <app/mnemonics.h>
#include <settings/settings.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

namespace {

// One toolbar command as plain literals, which lets the table be constexpr. The hint is the source
// text and goes through tr() only in retranslate(), so a change of language needs no new actions.
struct Command
{
    const char *name;      // the main toolbar's button
    const char *smallName; // the small toolbar's, or nullptr
    const char *icon;
    bool hotKey;           // whether the hint names its hot key
    const char *hint;      // its hint, to translate
};

// The row order does not set the order on the bars; the groups in createBars() do. The names must
// match those groups exactly, since action() gives nullptr for an unknown one. The translation
// context must stay the class name, because tr() looks the hints up under it.
constexpr Command s_commands[] = {
    {"ButtPrevPage", "btSmallPrevPage", "back", true, QT_TRANSLATE_NOOP("TViewerCommands", "Предыдущий документ")},
    {"ButtNextPage", "btSmallNextPage", "forward", true, QT_TRANSLATE_NOOP("TViewerCommands", "Следующий документ")},
    {"BtnLocalGoBack", nullptr, "localBack", false, QT_TRANSLATE_NOOP("TViewerCommands", "Назад по странице")},
    {"BtnLocalGoForw", nullptr, "localForward", false, QT_TRANSLATE_NOOP("TViewerCommands", "Вперед по странице")},
    {"ButtClipboard", "btSCopy", "copy", true, QT_TRANSLATE_NOOP("TViewerCommands", "Скопировать выделенный текст в буфер")},
    {"ButtToWord", "btSWord", "word", true, QT_TRANSLATE_NOOP("TViewerCommands", "Экспорт документа в Word")},
    {"ButtPrint", "btSPrint", "print", true, QT_TRANSLATE_NOOP("TViewerCommands", "Печать")},
    {"ButtFind", "btSFind", "find", true, QT_TRANSLATE_NOOP("TViewerCommands", "Поиск текста в документе")},
    {"ButtCancelFind", "btSCancelFind", "cancelFind", false, QT_TRANSLATE_NOOP("TViewerCommands", "Отменить выделение поиска по тексту")},
    {"ButtFindPrev", "btSPrev", "findPrev", true, QT_TRANSLATE_NOOP("TViewerCommands", "Предыдущий найденный фрагмент")},
    {"ButtFindNext", "btSNext", "findNext", true, QT_TRANSLATE_NOOP("TViewerCommands", "Следующий найденный фрагмент")},
    {"ButtHistory", "btSHist", "history", true, QT_TRANSLATE_NOOP("TViewerCommands", "История просмотров")},
    {"ButtDocInfo", "btSInfo", "info", true, QT_TRANSLATE_NOOP("TViewerCommands", "Информация о документе")},
    {"Buttfavorite", "btSFavorite", "favorite", true, QT_TRANSLATE_NOOP("TViewerCommands", "Поместить в \"Личное\"")},
    {"ButtLarge", "btSFontUp", "larger", false, QT_TRANSLATE_NOOP("TViewerCommands", "Увеличить размер шрифта")},
    {"ButtSmall", "btSFontDown", "smaller", false, QT_TRANSLATE_NOOP("TViewerCommands", "Уменьшить размер шрифта")},
};

// Menu commands get actions of their own, separate from the toolbar's: mCopy and ButtClipboard,
// for instance, are two actions and share neither enabled state nor connections.
struct MenuCommand
{
    const char *name;
    const char *text; // to translate
};

// The commands of the context menu, in its order.
constexpr MenuCommand s_menuCommands[] = {
    {"mCopy", QT_TRANSLATE_NOOP("TViewerCommands", "Копировать")},
    {"mSelectAll", QT_TRANSLATE_NOOP("TViewerCommands", "Выделить все")},
    {"mStdSearch", QT_TRANSLATE_NOOP("TViewerCommands", "Поиск")},
    {"mSearchResult", QT_TRANSLATE_NOOP("TViewerCommands", "Отменить результат поиска")},
    {"mWord", QT_TRANSLATE_NOOP("TViewerCommands", "Экспорт в Word")},
    {"mWordFragment", QT_TRANSLATE_NOOP("TViewerCommands", "Экспорт выделенного фрагмента в Word")},
    {"mPrint", QT_TRANSLATE_NOOP("TViewerCommands", "Печать")},
};

} // namespace

// The settings are held by reference and read again at each retranslate(), so they must outlive
// this object. The window is the parent and deletes it.
TViewerCommands::TViewerCommands(const TSettings &settings, QWidget *window)
    : QObject(window)
    , m_settings(settings)
{
    createActions();
    createBars(window);
}

void TViewerCommands::createActions()
{
    for (const Command &command : s_commands) {
        auto *main = new QAction(ViewerIcons::button(QString::fromLatin1(command.icon)), QString(), this);
        m_actions.insert(QString::fromLatin1(command.name), main);
        QAction *small = nullptr;
        if (command.smallName) {
            small = new QAction(main->icon(), QString(), this);
            // A click on the small button runs the main action, so handlers connected to the main
            // one serve both bars.
            connect(small, &QAction::triggered, main, &QAction::trigger);
            // The enabled state runs one way, from main to small; setting it on the small action
            // would leave the main one as it was.
            connect(main, &QAction::enabledChanged, small, &QAction::setEnabled);
            m_actions.insert(QString::fromLatin1(command.smallName), small);
        }
        // The second member is nullptr for a command without a small button, so whoever walks the
        // pairs has to test it.
        m_pairs.append(qMakePair(main, small));
    }
    for (const MenuCommand &command : s_menuCommands) {
        m_actions.insert(QString::fromLatin1(command.name), new QAction(this));
    }
}

// Needs createActions() to have run. The small and help bars start hidden, leaving the main bar as
// the one that shows with the window.
void TViewerCommands::createBars(QWidget *window)
{
    m_mainBar = new QToolBar(window);
    m_mainBar->setIconSize(QSize(28, 28));
    m_mainBar->setMinimumHeight(41);
    m_smallBar = new QToolBar(window);
    m_smallBar->setIconSize(QSize(16, 16));
    m_smallBar->setMinimumHeight(25);
    m_smallBar->hide();
    m_helpBar = new QToolBar(window);
    m_helpBar->setIconSize(QSize(16, 16));
    m_helpBar->setMinimumHeight(23);
    // The same action object as on the main bar, so its state and handlers are common to both
    // buttons.
    m_helpBar->addAction(action(QStringLiteral("BtnLocalGoBack")));
    m_helpBar->hide();

    // Order and grouping of the buttons. Each group holds at least one command with a small
    // button; a group without one would put two separators side by side on the small bar.
    const QList<QStringList> groups = {
        {QStringLiteral("ButtPrevPage"), QStringLiteral("ButtNextPage"), QStringLiteral("BtnLocalGoBack"), QStringLiteral("BtnLocalGoForw")},
        {QStringLiteral("ButtClipboard"), QStringLiteral("ButtToWord"), QStringLiteral("ButtPrint")},
        {QStringLiteral("ButtFind"), QStringLiteral("ButtCancelFind"), QStringLiteral("ButtFindPrev"), QStringLiteral("ButtFindNext")},
        {QStringLiteral("ButtHistory"), QStringLiteral("ButtDocInfo"), QStringLiteral("Buttfavorite")},
        {QStringLiteral("ButtLarge"), QStringLiteral("ButtSmall")},
    };
    for (const QStringList &group : groups) {
        // The main bar is empty only before the first group, so five groups get four separators
        // and neither bar begins with one.
        if (!m_mainBar->actions().isEmpty()) {
            m_mainBar->addSeparator();
            m_smallBar->addSeparator();
        }
        for (const QString &name : group) {
            m_mainBar->addAction(action(name));
            for (const auto &[main, small] : std::as_const(m_pairs)) {
                // Commands without a small action, such as BtnLocalGoBack, appear on the main bar
                // alone.
                if (main == action(name) && small) {
                    m_smallBar->addAction(small);
                }
            }
            // The position label follows the find-next button on both bars, so it has to be added
            // while that button is the last one placed.
            if (name == QLatin1String("ButtFindNext")) {
                for (QToolBar *bar : {m_mainBar, m_smallBar}) {
                    auto *label = new QLabel(bar);
                    label->setObjectName(QStringLiteral("lbFindPosition"));
                    label->setContentsMargins(4, 0, 4, 0);
                    // A widget on a toolbar is shown and hidden through the action addWidget()
                    // returns, not through the widget itself, so that action is stored with the
                    // label.
                    QAction *shown = bar->addWidget(label);
                    shown->setVisible(false);
                    m_matchPositions.append(qMakePair(label, shown));
                }
            }
        }
    }
    // A preview pane's own frame buttons: a full window for its document, and back to two windows.
    auto *spacer = new QWidget(m_smallBar);
    // The expanding spacer takes up the free width and pushes the two frame buttons to the far end
    // of the bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_smallBar->addWidget(spacer);
    QAction *maximize = m_smallBar->addAction(window->style()->standardIcon(QStyle::SP_TitleBarMaxButton), QString());
    maximize->setObjectName(QStringLiteral("previewMaximize"));
    QAction *closePane = m_smallBar->addAction(window->style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    closePane->setObjectName(QStringLiteral("previewClose"));
    // These two are in neither table, so they are registered by hand; retranslate() finds them by
    // these names and dereferences the result.
    m_actions.insert(QStringLiteral("previewMaximize"), maximize);
    m_actions.insert(QStringLiteral("previewClose"), closePane);

    m_contextMenu = new QMenu(window);
    for (const MenuCommand &command : s_menuCommands) {
        const QLatin1String name(command.name);
        // Splits the menu into three parts: copy, select and search; the two Word exports;
        // printing.
        if (name == QLatin1String("mWord") || name == QLatin1String("mPrint")) {
            m_contextMenu->addSeparator();
        }
        m_contextMenu->addAction(action(name));
    }
}

// Picks the bar by whether the main one is really visible on screen. The result can be nullptr
// when the chosen bar has no button for the name, so callers must test it, as showHistoryPopup()
// does by falling back to the cursor position.
QWidget *TViewerCommands::buttonOf(const QString &name, const QString &smallName) const
{
    return m_mainBar->isVisible() ? m_mainBar->widgetForAction(action(name)) : m_smallBar->widgetForAction(action(smallName));
}

void TViewerCommands::retranslate()
{
    for (const Command &command : s_commands) {
        QString hint = tr(command.hint);
        if (command.hotKey) {
            // Were the key text Ctrl+P, the hint "Печать" would become "Печать (Ctrl+P)"; with no
            // key text the hint stays bare. The hot keys are read at this moment, so a changed one
            // appears only after another call.
            const QString shortcut = ViewerKeys::hotKeyText(QString::fromLatin1(command.name), m_settings.HotKeys);
            if (!shortcut.isEmpty()) {
                hint += QStringLiteral(" (") + shortcut + QLatin1Char(')');
            }
        }
        for (const auto &[main, small] : std::as_const(m_pairs)) {
            if (main == action(QString::fromLatin1(command.name))) {
                main->setText(hint);
                main->setToolTip(hint);
                if (small) {
                    small->setText(hint);
                    small->setToolTip(hint);
                }
            }
        }
    }
    for (const MenuCommand &command : s_menuCommands) {
        action(QString::fromLatin1(command.name))->setText(tr(command.text));
    }
    if (m_contextMenu) {
        // Has to follow the setText() calls above, since each of them replaces the whole text of a
        // menu item.
        Mnemonics::assign(m_contextMenu);
    }
    // Repeats the last position with the stored numbers, so a label already on show changes
    // language too.
    showMatchPosition(m_currentMatch, m_matchCount);
    action(QStringLiteral("previewMaximize"))->setToolTip(tr("Открыть документ в отдельном окне"));
    action(QStringLiteral("previewClose"))->setToolTip(tr("Переход в 2-х оконный режим"));
}

// With current 3 and count 12 both labels read "3 из 12". A count of zero empties and hides them.
// The numbers are stored so that retranslate() can rebuild the text.
void TViewerCommands::showMatchPosition(int current, int count)
{
    m_currentMatch = current;
    m_matchCount = count;
    const QString text = count > 0 ? tr("%1 из %2").arg(current).arg(count) : QString();
    for (const auto &[label, shown] : std::as_const(m_matchPositions)) {
        label->setText(text);
        shown->setVisible(count > 0);
    }
}
