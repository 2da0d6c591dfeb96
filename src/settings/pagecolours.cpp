#include "pagecolours.h"

#include "settings.h"

#include <cmath>

namespace PageColours {

namespace {

bool isHex(const QString &value)
{
    if (value.size() != 6) {
        return false;
    }
    for (const QChar c : value) {
        if (!c.isDigit() && !(c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'))) {
            return false;
        }
    }
    return true;
}

bool same(const QString &value, const char *colour)
{
    return value.compare(QLatin1String(colour), Qt::CaseInsensitive) == 0;
}

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Below this a background reads as dark: light text has the better contrast on it.
constexpr double DarkLuminance = 0.18;

} // namespace

double luminance(const QString &hex)
{
    if (!isHex(hex)) {
        return 1.0;
    }
    const uint rgb = hex.toUInt(nullptr, 16);
    return 0.2126 * channel(int((rgb >> 16) & 0xFF)) + 0.7152 * channel(int((rgb >> 8) & 0xFF)) + 0.0722 * channel(int(rgb & 0xFF));
}

double contrast(const QString &a, const QString &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TPageColours of(const QString &fontColor, const QString &bgColor, const QString &findColor, bool backgroundPicture, bool darkTheme)
{
    TPageColours out;
    out.FontColor = isHex(fontColor) ? fontColor : QString::fromLatin1(DefaultFont);
    out.BgColor = isHex(bgColor) ? bgColor : QString::fromLatin1(DefaultBackground);
    out.FindTextColor = isHex(findColor) ? findColor : QString::fromLatin1(DefaultFind);
    out.BackgroundPicture = backgroundPicture;
    // Only the untouched defaults follow the theme: a colour the user chose is kept, and so is
    // the other one with it. The paper picture belongs to the light defaults.
    if (darkTheme && same(out.FontColor, DefaultFont) && same(out.BgColor, DefaultBackground)) {
        out.FontColor = QString::fromLatin1(DarkFont);
        out.BgColor = QString::fromLatin1(DarkBackground);
        out.BackgroundPicture = false;
    }
    out.Dark = !out.BackgroundPicture && luminance(out.BgColor) < DarkLuminance;
    if (out.Dark && same(out.FindTextColor, DefaultFind)) {
        out.FindTextColor = QString::fromLatin1(DarkFind);
    }
    return out;
}

TPageColours of(const TSettings &settings)
{
    return of(settings.FontColor, settings.BgColor, settings.FindTextColor, settings.BgroundMode, settings.DarkTheme);
}

} // namespace PageColours
