#include "viewerkeys.h"

#include "hotkeys.h"
#include "pagecomposer.h"

#include <QKeyEvent>

namespace ViewerKeys {

namespace {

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

// Drops the other modifiers, such as the keypad flag, so that exact comparisons also hold for keys
// on the numeric pad.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// The hot keys in the order they are tried: the first that matches wins, which settles a key set
// twice.
constexpr const char *s_hotKeyOrder[][2] = {
    {"HKeyFind", "ButtFind"},           {"HKeyBack", "ButtPrevPage"},   {"HKeyForvard", "ButtNextPage"},
    {"HKeyClipboard", "ButtClipboard"}, {"HKeyToWord", "ButtToWord"},   {"HKeyFindPrev", "ButtFindPrev"},
    {"HKeyFindNext", "ButtFindNext"},   {"HKeySelectAll", "mSelectAll"}, {"HKeyHistory", "ButtHistory"},
    {"HKeyDocInfo", "ButtDocInfo"},     {"HKeyPrint", "ButtPrint"},     {"HKeyFavorite", "Buttfavorite"},
};

TKeyCommand command(TKeyCommand::Kind kind, const QString &action = QString(), bool onlyWhenVisible = false)
{
    TKeyCommand out;
    out.Command = kind;
    out.ActionName = action;
    out.OnlyWhenVisible = onlyWhenVisible;
    return out;
}

} // namespace

TKeyCommand commandFor(const QKeyEvent *event, const QMap<QString, THotKey> &hotKeys, int mode)
{
    using Kind = TKeyCommand::Kind;
    const Qt::KeyboardModifiers modifiers = modifiersOf(event);
    // A document window closes as every window among documents does.
    if (event->key() == Qt::Key_Escape || (modifiers == Qt::ControlModifier && (event->key() == Qt::Key_W || event->key() == Qt::Key_F4))) {
        return command(Kind::Close);
    }
    // F1 is the main window's help key, in a document too (with Ctrl it opens a tree there).
    if (event->key() == Qt::Key_Menu) {
        return command(Kind::ContextMenu);
    }
    if (event->key() == Qt::Key_F4 && modifiers == Qt::AltModifier) {
        return command(Kind::CloseMain);
    }
    for (const auto &[hotKey, action] : s_hotKeyOrder) {
        const QString key = QString::fromLatin1(hotKey);
        const THotKey stored = key == QLatin1String("HKeySelectAll") ? THotKey {65, Qt::ControlModifier} : hotKeys.value(key);
        if (!HotKeys::matches(stored, event)) {
            continue;
        }
        // Only a document's text has a card to show.
        if (key == QLatin1String("HKeyDocInfo") && mode > PageComposer::Document) {
            return command(Kind::Taken);
        }
        return command(Kind::Action, QString::fromLatin1(action), key == QLatin1String("HKeyFavorite"));
    }
    // Back and forward as in every browser.
    if ((event->key() == Qt::Key_Left && modifiers == Qt::AltModifier) || (event->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier)) {
        return command(Kind::Action, QStringLiteral("ButtPrevPage"));
    }
    if (event->key() == Qt::Key_Right && modifiers == Qt::AltModifier) {
        return command(Kind::Action, QStringLiteral("ButtNextPage"));
    }
    if (event->key() == Qt::Key_S && modifiers == Qt::ControlModifier) {
        return command(Kind::SearchMain);
    }
    return command(Kind::None);
}

QString hotKeyText(const QString &actionName, const QMap<QString, THotKey> &hotKeys)
{
    for (const auto &[hotKey, action] : s_hotKeyOrder) {
        if (actionName != QLatin1String(action)) {
            continue;
        }
        const THotKey stored = hotKeys.value(QString::fromLatin1(hotKey));
        const Qt::Key key = HotKeys::qtKey(stored.Key);
        if (key == Qt::Key_unknown) {
            return QString();
        }
        // The key the window takes for itself, or the one another command has first, is not this one's.
        const QKeyEvent press(QEvent::KeyPress, key, stored.Modifiers);
        const TKeyCommand taken = commandFor(&press, hotKeys, PageComposer::Document);
        return taken.Command == TKeyCommand::Kind::Action && taken.ActionName == actionName ? HotKeys::text(stored) : QString();
    }
    return QString();
}

bool reachesPage(const QKeyEvent *event, int mode)
{
    const Qt::KeyboardModifiers modifiers = modifiersOf(event);
    // Refused first, because the page modes below let every other key through.
    if (modifiers == Qt::AltModifier && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        return false;
    }
    if (mode >= PageComposer::DocumentCard && mode <= PageComposer::HumorPage) {
        return true;
    }
    // Shift is allowed: Shift+PageDown reaches the page, Ctrl+Home does not.
    return isNavigationKey(event->key()) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace ViewerKeys
