/*
 * Decides what a key press in the viewer means, without acting on it. commandFor() tests the fixed
 * keys, then the user's hot keys, then Ctrl+S, and returns the first match as a TKeyCommand;
 * reachesPage() tells whether the page may have the key. Both compare modes by order, so they
 * depend on the sequence of the PageComposer enumerators.
 */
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
    // Tested before the hot keys and with any modifiers, so a hot key set to Escape is never
    // reached.
    if (event->key() == Qt::Key_Escape) {
        return command(Kind::Close);
    }
    if (event->key() == Qt::Key_F1) {
        return command(Kind::Taken);
    }
    if (event->key() == Qt::Key_Menu) {
        return command(Kind::ContextMenu);
    }
    if (event->key() == Qt::Key_F4 && modifiers == Qt::AltModifier) {
        return command(Kind::CloseMain);
    }
    // The first hot key that matches wins: the order settles keys set twice.
    static const char *const order[][2] = {
        {"HKeyFind", "ButtFind"},         {"HKeyBack", "ButtPrevPage"},      {"HKeyForvard", "ButtNextPage"},
        {"HKeyClipboard", "ButtClipboard"}, {"HKeyToWord", "ButtToWord"},    {"HKeyFindPrev", "ButtFindPrev"},
        {"HKeyFindNext", "ButtFindNext"}, {"HKeySelectAll", "mSelectAll"},   {"HKeyHistory", "ButtHistory"},
        {"HKeyDocInfo", "ButtDocInfo"},   {"HKeyPrint", "ButtPrint"},        {"HKeyFavorite", "Buttfavorite"},
    };
    for (const auto &[hotKey, action] : order) {
        const QString key = QString::fromLatin1(hotKey);
        // Select all is fixed here; an entry of that name in hotKeys is ignored.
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
    // Comes after the loop, so a hot key the user set to Ctrl+S wins.
    if (event->key() == Qt::Key_S && modifiers == Qt::ControlModifier) {
        return command(Kind::SearchMain);
    }
    return command(Kind::None);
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
