#pragma once

#include <settings/settings.h>

#include <QMap>
#include <QString>

class QKeyEvent;

// What the keys pressed in a viewer window do: the viewer's own commands by their hot keys, and
// which keys the page itself gets to scroll or act on.
namespace ViewerKeys {

struct TKeyCommand
{
    enum class Kind {
        None,        // not the viewer's key
        Taken,       // the viewer's key, with nothing to do now
        Close,       // the viewer window closes
        ContextMenu,
        CloseMain,   // the program closes
        SearchMain,  // the main window's search
        Action,      // the viewer's command of that name
    };
    Kind Command = Kind::None;
    QString ActionName;
    bool OnlyWhenVisible = false; // the key of a hidden command does nothing
};

// `mode` is the page's (PageComposer::Mode). Besides the hot keys: Esc, Ctrl+W and Ctrl+F4 close
// the window, Alt+Left and Backspace go back, Alt+Right forward.
TKeyCommand commandFor(const QKeyEvent *event, const QMap<QString, THotKey> &hotKeys, int mode);

// The hot key of a command as its hint shows it ("Ctrl+F"): empty when the command has none, or
// when its key does something else (a key the window keeps, or one an earlier command has).
QString hotKeyText(const QString &actionName, const QMap<QString, THotKey> &hotKeys);

// Whether the page gets the key too: keys that move through it, and in the pages that are not a
// document's text (cards, help, built-in pages) every key but the history's.
bool reachesPage(const QKeyEvent *event, int mode);

} // namespace ViewerKeys
