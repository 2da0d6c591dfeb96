#pragma once

#include <settings/settings.h>

#include <QKeySequence>

class QKeyEvent;

// Hot keys are stored as the virtual-key codes of the system the settings came from; these map
// them to and from Qt's keys.
namespace HotKeys {

Qt::Key qtKey(int virtualKey);
int virtualKey(int qtKey);

// The key press is the hot key: the same key and exactly the stored modifiers.
bool matches(const THotKey &hotKey, const QKeyEvent *event);

// The key as the system writes it in menus ("Ctrl+F").
QString text(const THotKey &hotKey);

} // namespace HotKeys
