/*
 * Turns a stored theme number into a palette and puts it, with one shared style, on the running
 * application. apply() drives the rest: it fixes the desktop's own palette in a static, brings the
 * number into range, reads the desktop's hints when the theme follows the desktop, and lets look()
 * choose the colours. The static must be filled before a palette from here is set, or the
 * desktop's colours would be lost to every later call. The dark and light palettes are built
 * afresh each time from constants.
 */
#include "themes.h"
#include "themestyle.h"

#include <platform/launch.h>

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>

namespace {

const QString FusionStyle = QStringLiteral("Fusion");

// Indexed by the stored theme number, so the order is fixed by the settings files: moving an entry
// would rename a theme users have already chosen. The entries are source strings; name() returns
// them untranslated.
constexpr const char *s_names[TThemes::Count] = {
    QT_TRANSLATE_NOOP("TThemes", "Стандартный"),   QT_TRANSLATE_NOOP("TThemes", "Перспективный"),
    QT_TRANSLATE_NOOP("TThemes", "Светлый"),       QT_TRANSLATE_NOOP("TThemes", "Плоский"),
    QT_TRANSLATE_NOOP("TThemes", "Полосатый"),     QT_TRANSLATE_NOOP("TThemes", "Линукс"),
    QT_TRANSLATE_NOOP("TThemes", "Линии"),         QT_TRANSLATE_NOOP("TThemes", "Луна (тёмный)"),
    QT_TRANSLATE_NOOP("TThemes", "Как в системе"), QT_TRANSLATE_NOOP("TThemes", "Современный"),
};

// The colours a light palette is made from; Fusion draws its bevels from the button colour.
struct TTones
{
    // The braces in lightPalette() fill these fields by position, so a reordered field would
    // silently swap colours. The top byte of each value is alpha, which QColor ignores when it is
    // made from a QRgb.
    QRgb window;
    QRgb base;
    QRgb alternate;
    QRgb button;
    QRgb highlight;
    QRgb text;
};

// The two-colour QPalette constructor calculates the remaining roles, bevel shades and the
// disabled group among them, from the button and the window. The loop then overrides Active and
// Inactive, so disabled text keeps the calculated grey.
QPalette paletteOf(const TTones &tones)
{
    QPalette p(QColor(tones.button), QColor(tones.window));
    const QColor text(tones.text);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Base, QColor(tones.base));
        p.setColor(group, QPalette::AlternateBase, QColor(tones.alternate));
        p.setColor(group, QPalette::Highlight, QColor(tones.highlight));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(group, QPalette::ToolTipText, Qt::black);
        p.setColor(group, QPalette::Link, QColor(0x1A, 0x4F, 0xA8));
        p.setColor(group, QPalette::LinkVisited, QColor(0x6A, 0x2C, 0x91));
        p.setColor(group, QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    }
    // Disabled fields take the window's colour instead of the bright base, so an input that cannot
    // be edited looks flat.
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(tones.window));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return p;
}

QPalette darkPalette()
{
    QPalette p(QColor(0x36, 0x3A, 0x42), QColor(0x2D, 0x30, 0x38));
    const QColor text(0xE6, 0xE6, 0xE6);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, QColor(0xFF, 0x6B, 0x6B));
        p.setColor(group, QPalette::Base, QColor(0x1E, 0x22, 0x28));
        p.setColor(group, QPalette::AlternateBase, QColor(0x26, 0x2A, 0x31));
        p.setColor(group, QPalette::Highlight, QColor(0x3D, 0x6F, 0xB4));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, QColor(0x3A, 0x3F, 0x47));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
        p.setColor(group, QPalette::LinkVisited, QColor(0xC5, 0x8A, 0xF9));
        p.setColor(group, QPalette::PlaceholderText, QColor(0x8A, 0x90, 0x99));
        // The bevel roles are set by hand here, from Light down to Shadow in falling brightness,
        // instead of being left to the shades the constructor calculates from the button colour.
        p.setColor(group, QPalette::Light, QColor(0x4A, 0x4F, 0x58));
        p.setColor(group, QPalette::Midlight, QColor(0x40, 0x45, 0x4D));
        p.setColor(group, QPalette::Mid, QColor(0x2A, 0x2D, 0x33));
        p.setColor(group, QPalette::Dark, QColor(0x1A, 0x1C, 0x20));
        p.setColor(group, QPalette::Shadow, QColor(0x0E, 0x0F, 0x11));
    }
    // The loop above leaves out the disabled group, so its text, field and selection colours are
    // set here to stay muted against the dark window.
    const QColor disabled(0x7A, 0x80, 0x8A);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0x2D, 0x30, 0x38));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4A, 0x4F, 0x58));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, disabled);
    return p;
}

// Numbers without a case of their own, 0 among them, get Fusion's standard palette. look() does
// not send 7 or 8 here, as it settles both beforehand.
QPalette lightPalette(int key)
{
    switch (key) {
    case 1:
        return paletteOf({0xFFE8EDF3, 0xFFFFFFFF, 0xFFEEF3FA, 0xFFDDE5EF, 0xFF2F6DB5, 0xFF1B2430});
    case 2:
        return paletteOf({0xFFFAFAFA, 0xFFFFFFFF, 0xFFF5F5F5, 0xFFF4F4F4, 0xFF2F6FC8, 0xFF202020});
    case 3:
        return paletteOf({0xFFECECEC, 0xFFFFFFFF, 0xFFF4F4F4, 0xFFECECEC, 0xFF56687C, 0xFF222222});
    case 4:
        return paletteOf({0xFFEFEFEA, 0xFFFFFFFF, 0xFFE1EAF6, 0xFFE6E6E0, 0xFF3A6EA5, 0xFF1E1E1E});
    case 5:
        return paletteOf({0xFFEFF0F1, 0xFFFCFCFC, 0xFFEFF0F1, 0xFFE3E5E7, 0xFF2980B9, 0xFF232629});
    case 6: {
        QPalette p = paletteOf({0xFFF0F0F0, 0xFFFFFFFF, 0xFFF7F7F7, 0xFFF0F0F0, 0xFF3C5A99, 0xFF1E1E1E});
        // The disabled group is included, unlike in paletteOf(), so that the frame lines keep
        // their strength around disabled controls too.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, QPalette::Mid, QColor(0x90, 0x90, 0x90));
            p.setColor(group, QPalette::Dark, QColor(0x60, 0x60, 0x60));
            p.setColor(group, QPalette::Shadow, QColor(0x30, 0x30, 0x30));
        }
        return p;
    }
    case 9:
        return paletteOf({0xFFF3F3F3, 0xFFFFFFFF, 0xFFF5F8FC, 0xFFFBFBFB, 0xFF0067C0, 0xFF1A1A1A});
    default: {
        // A style object is made just to ask for its palette; the factory hands over ownership,
        // hence the delete. Should the factory know no such style, a default QPalette stands in.
        QStyle *fusion = QStyleFactory::create(FusionStyle);
        const QPalette standard = fusion ? fusion->standardPalette() : QPalette();
        delete fusion;
        return standard;
    }
    }
}

bool saysDark(const QString &value)
{
    return value.contains(QLatin1String("dark"), Qt::CaseInsensitive);
}

// One gsettings key, or empty when it cannot be read soon; nothing of ours is handed to it.
QString gsettingsValue(const QString &program, const QString &key)
{
    QProcess process;
    process.setChildProcessModifier(Platform::closeDescriptorsAboveStandard);
    // Separate channels keep warnings on standard error out of the value read below.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), key});
    // This also fails when the program could not be started. A hanging call costs at most about
    // 0.9 s (700 ms, then 200 ms after the kill), and readDesktopHints() may make two of them
    // while its caller waits.
    if (!process.waitForFinished(700)) {
        process.kill();
        process.waitForFinished(200);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Both window and text must agree, so a half-set palette does not count as dark. For darkPalette()
// the window (0x2D, 0x30, 0x38) has lightness (45 + 56) / 2 = 50 and the text 230, which gives
// true.
bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128 && palette.color(QPalette::WindowText).lightness() > 128;
}

} // namespace

const char *TThemes::name(int key)
{
    return s_names[valid(key)];
}

// Both ends are checked: -1 and 10 become 8, while 0 to 9 pass unchanged. name() relies on this
// for its array index.
int TThemes::valid(int key)
{
    return key >= 0 && key < Count ? key : FollowDesktop;
}

bool TThemes::desktopPrefersDark(const TDesktopHints &hints)
{
    // GTK_THEME names a theme and its variant: "Adwaita:dark".
    if (!hints.GtkTheme.isEmpty()) {
        // "Adwaita:dark" matches by its variant, "Adwaita-dark" by its name. Plain "Adwaita" gives
        // false at once, because a set variable outranks the other hints.
        return hints.GtkTheme.section(QLatin1Char(':'), 1).compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0
            || saysDark(hints.GtkTheme.section(QLatin1Char(':'), 0, 0));
    }
    // A substring test, since gsettings prints the value inside quotes. An explicit preference
    // either way ends the search before the theme's name and the palette are looked at.
    if (hints.ColorScheme.contains(QLatin1String("prefer-dark"))) {
        return true;
    }
    if (hints.ColorScheme.contains(QLatin1String("prefer-light"))) {
        return false;
    }
    return saysDark(hints.GtkThemeName) || hints.PaletteDark;
}

TThemes::TDesktopHints TThemes::readDesktopHints()
{
    TDesktopHints hints;
    hints.GtkTheme = qEnvironmentVariable("GTK_THEME");
    hints.PaletteDark = isDarkPalette(desktopPalette());
    // desktopPrefersDark() looks at nothing else once this variable is set, so starting gsettings
    // would be wasted time.
    if (!hints.GtkTheme.isEmpty()) {
        return hints;
    }
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (!gsettings.isEmpty()) {
        hints.ColorScheme = gsettingsValue(gsettings, QStringLiteral("color-scheme"));
        // The second process is started when the first answer states no preference, for example
        // 'default' or an empty result after a timeout.
        if (!hints.ColorScheme.contains(QLatin1String("prefer-"))) {
            hints.GtkThemeName = gsettingsValue(gsettings, QStringLiteral("gtk-theme"));
        }
    }
    return hints;
}

const QPalette &TThemes::desktopPalette()
{
    // Copied once, on the first call; later changes of the application's palette do not reach it.
    static const QPalette palette = QGuiApplication::palette();
    return palette;
}

TThemes::TLook TThemes::look(int key, const TDesktopHints &hints)
{
    TLook out;
    out.Style = FusionStyle;
    key = valid(key);
    if (key == Dark || (key == FollowDesktop && desktopPrefersDark(hints))) {
        // If the hints say dark but Qt was given a light palette, the built-in dark colours are
        // used; a desktop palette that is itself dark is kept.
        out.Dark = true;
        // A desktop that gives a dark palette of its own is followed in its colours too.
        out.Palette = key == FollowDesktop && isDarkPalette(desktopPalette()) ? desktopPalette() : darkPalette();
        return out;
    }
    out.Palette = key == FollowDesktop ? desktopPalette() : lightPalette(key);
    return out;
}

bool TThemes::apply(int key)
{
    // Taken before the first palette of ours replaces it.
    desktopPalette();
    key = valid(key);
    const TLook chosen = look(key, key == FollowDesktop ? readDesktopHints() : TDesktopHints());
    // Every theme's style is Fusion's, with readable check boxes on a dark palette.
    if (!qobject_cast<TThemeStyle *>(QApplication::style())) {
        QApplication::setStyle(new TThemeStyle); // the application owns it
    }
    QApplication::setPalette(chosen.Palette);
    return chosen.Dark;
}
