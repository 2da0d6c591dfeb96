/*
 * Translates stored key codes to Qt keys and back by the same three steps: digits and letters,
 * then function keys, then a table searched in either direction. Matching a key press and writing
 * a hot key as text both go through the forward translation, so a code it doesn't know neither
 * matches nor shows.
 */
#include "hotkeys.h"

#include <QKeyEvent>

namespace HotKeys {

namespace {

struct Pair
{
    int virtualKey;
    Qt::Key key;
};

constexpr Pair s_named[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},     {0x0D, Qt::Key_Return}, {0x1B, Qt::Key_Escape},
    {0x20, Qt::Key_Space},     {0x21, Qt::Key_PageUp},  {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left},    {0x26, Qt::Key_Up},     {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert},  {0x2E, Qt::Key_Delete}, {0x5D, Qt::Key_Menu},
    {0x6B, Qt::Key_Plus},      {0x6D, Qt::Key_Minus},
};

} // namespace

Qt::Key qtKey(int virtualKey)
{
    // Qt gives digits and capital letters their ASCII values, as the stored codes do, so the
    // number passes unchanged.
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
        return Qt::Key(virtualKey);
    }
    if (virtualKey >= 0x70 && virtualKey <= 0x87) { // F1..F24
        // Both ranges are contiguous: 0x74 is 4 past 0x70, giving Key_F5.
        return Qt::Key(Qt::Key_F1 + (virtualKey - 0x70));
    }
    for (const Pair &pair : s_named) {
        if (pair.virtualKey == virtualKey) {
            return pair.key;
        }
    }
    return Qt::Key_unknown;
}

int virtualKey(int key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        return key;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return 0x70 + (key - Qt::Key_F1);
    }
    for (const Pair &pair : s_named) {
        if (pair.key == key) {
            return pair.virtualKey;
        }
    }
    // Zero means no code; qtKey(0) answers Key_unknown.
    return 0;
}

bool matches(const THotKey &hotKey, const QKeyEvent *event)
{
    // Dropping other modifiers, such as KeypadModifier, lets a numeric keypad key match.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const Qt::KeyboardModifiers wanted =
        hotKey.Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const Qt::Key key = qtKey(hotKey.Key);
    // An event may itself carry Key_unknown, so an unmapped hot key is ruled out before comparing.
    return key != Qt::Key_unknown && event->key() == key && held == wanted;
}

QString text(const THotKey &hotKey)
{
    const Qt::Key key = qtKey(hotKey.Key);
    if (key == Qt::Key_unknown) {
        return QString();
    }
    return QKeySequence(QKeyCombination(hotKey.Modifiers, key)).toString(QKeySequence::NativeText);
}

} // namespace HotKeys
