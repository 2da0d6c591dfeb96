#pragma once

#include <QPalette>
#include <QString>

// The interface themes of the option "Theme": each stored number is the Fusion style with a
// palette of its own. The numbers keep the meaning files already hold: 8, every file's default,
// was the plain look of the desktop and now follows the desktop, light or dark.
//
//   0 "Стандартный"   Fusion's standard palette
//   1 "Перспективный" light, blue-grey
//   2 "Светлый"       light, white
//   3 "Плоский"       light, grey buttons flush with the window
//   4 "Полосатый"     light, striped rows in lists and trees
//   5 "Линукс"        light, in the tones of the Linux desktops
//   6 "Линии"         light, with strong frame lines
//   7 "Луна"          dark
//   8 "Как в системе" the desktop's palette, or the dark one when the desktop prefers dark
//   9 "Современный"   light, with a deep blue accent
class TThemes
{
public:
    static constexpr int Count = 10;
    static constexpr int Dark = 7;
    static constexpr int FollowDesktop = 8;

    // What the desktop says of its colours. Qt 6.4 has no colour-scheme call of its own here.
    struct TDesktopHints
    {
        QString GtkTheme;         // the GTK_THEME variable ("Adwaita:dark")
        QString ColorScheme;      // gsettings org.gnome.desktop.interface color-scheme ("'prefer-dark'")
        QString GtkThemeName;     // gsettings org.gnome.desktop.interface gtk-theme ("'Adwaita-dark'")
        bool PaletteDark = false; // the platform's own palette is dark (a desktop that gives one)
    };

    struct TLook
    {
        QString Style;
        QPalette Palette;
        bool Dark = false;
    };

    // The names of the theme list by number (translated by the caller in the context "TThemes").
    static const char *name(int key);
    // A stored number outside the list means the default.
    static int valid(int key);

    static bool desktopPrefersDark(const TDesktopHints &hints);
    // The hints of this desktop now; any that cannot be read counts as light.
    static TDesktopHints readDesktopHints();

    // The look of a theme with the desktop as the hints say.
    static TLook look(int key, const TDesktopHints &hints);
    // Puts the theme in force for the whole application: every window, open or yet to open,
    // follows. Returns whether it is dark.
    static bool apply(int key);

private:
    // The palette the application had before any theme was applied: the desktop's.
    static const QPalette &desktopPalette();
};
