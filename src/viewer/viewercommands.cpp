#include "viewercommands.h"

#include "hotkeys.h"
#include "viewericons.h"
#include "viewertexts.h"

#include <settings/settings.h>

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

namespace {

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

// The commands of the context menu, in its order.
constexpr const char *s_menuCommands[] = {"mCopy", "mSelectAll", "mStdSearch", "mSearchResult", "mWord", "mWordFragment", "mPrint"};

} // namespace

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
            connect(small, &QAction::triggered, main, &QAction::trigger);
            connect(main, &QAction::enabledChanged, small, &QAction::setEnabled);
            m_actions.insert(QString::fromLatin1(command.smallName), small);
        }
        m_pairs.append(qMakePair(main, small));
    }
    // Commands of later versions stay visible but cannot be used yet.
    m_actions.value(QStringLiteral("ButtToWord"))->setEnabled(false);
    for (const char *name : s_menuCommands) {
        m_actions.insert(QString::fromLatin1(name), new QAction(this));
    }
    m_actions.value(QStringLiteral("mWord"))->setEnabled(false);
}

void TViewerCommands::createBars(QWidget *window)
{
    m_mainBar = new QToolBar(window);
    m_mainBar->setIconSize(QSize(28, 28));
    m_mainBar->setFixedHeight(41);
    m_smallBar = new QToolBar(window);
    m_smallBar->setIconSize(QSize(16, 16));
    m_smallBar->setFixedHeight(25);
    m_smallBar->hide();
    m_helpBar = new QToolBar(window);
    m_helpBar->setIconSize(QSize(16, 16));
    m_helpBar->setFixedHeight(23);
    m_helpBar->addAction(action(QStringLiteral("BtnLocalGoBack")));
    m_helpBar->hide();

    const QList<QStringList> groups = {
        {QStringLiteral("ButtPrevPage"), QStringLiteral("ButtNextPage"), QStringLiteral("BtnLocalGoBack"), QStringLiteral("BtnLocalGoForw")},
        {QStringLiteral("ButtClipboard"), QStringLiteral("ButtToWord"), QStringLiteral("ButtPrint")},
        {QStringLiteral("ButtFind"), QStringLiteral("ButtCancelFind"), QStringLiteral("ButtFindPrev"), QStringLiteral("ButtFindNext")},
        {QStringLiteral("ButtHistory"), QStringLiteral("ButtDocInfo"), QStringLiteral("Buttfavorite")},
        {QStringLiteral("ButtLarge"), QStringLiteral("ButtSmall")},
    };
    for (const QStringList &group : groups) {
        if (!m_mainBar->actions().isEmpty()) {
            m_mainBar->addSeparator();
            m_smallBar->addSeparator();
        }
        for (const QString &name : group) {
            m_mainBar->addAction(action(name));
            for (const auto &[main, small] : std::as_const(m_pairs)) {
                if (main == action(name) && small) {
                    m_smallBar->addAction(small);
                }
            }
        }
    }
    // A preview pane's own frame buttons: a full window for its document, and back to two windows.
    auto *spacer = new QWidget(m_smallBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_smallBar->addWidget(spacer);
    QAction *maximize = m_smallBar->addAction(window->style()->standardIcon(QStyle::SP_TitleBarMaxButton), QString());
    maximize->setObjectName(QStringLiteral("previewMaximize"));
    QAction *closePane = m_smallBar->addAction(window->style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    closePane->setObjectName(QStringLiteral("previewClose"));
    m_actions.insert(QStringLiteral("previewMaximize"), maximize);
    m_actions.insert(QStringLiteral("previewClose"), closePane);

    m_contextMenu = new QMenu(window);
    for (const char *name : s_menuCommands) {
        if (QLatin1String(name) == QLatin1String("mWord") || QLatin1String(name) == QLatin1String("mPrint")) {
            m_contextMenu->addSeparator();
        }
        m_contextMenu->addAction(action(QString::fromLatin1(name)));
    }
}

QWidget *TViewerCommands::buttonOf(const QString &name, const QString &smallName) const
{
    return m_mainBar->isVisible() ? m_mainBar->widgetForAction(action(name)) : m_smallBar->widgetForAction(action(smallName));
}

void TViewerCommands::retranslate(int language)
{
    for (const Command &command : s_commands) {
        QString hint = ViewerText::text(command.hint, language);
        if (command.hotKey) {
            const QString shortcut = HotKeys::text(m_settings.HotKeys.value(QString::fromLatin1(command.hotKey)));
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
    for (const char *name : s_menuCommands) {
        action(QString::fromLatin1(name))->setText(ViewerText::text(name, language));
    }
    action(QStringLiteral("previewMaximize"))->setToolTip(ViewerText::text("strPreviewMaximize", language));
    action(QStringLiteral("previewClose"))->setToolTip(ViewerText::text("strPreviewClose", language));
}
