#pragma once

#include <QString>

class TSettings;

// The colours a composed page is shown in. The stored page colours are the user's; while the
// interface theme is dark and the user kept the default ones, pages take the dark theme's colours
// instead, so that a dark window does not frame a white page. Colours are six hexadecimal digits.
struct TPageColours
{
    QString FontColor;
    QString BgColor;
    QString FindTextColor;
    bool BackgroundPicture = true;
    // The page is dark (its background is a dark colour, no picture over it): links, the card's
    // rows and the page's own classes take the colours readable on dark.
    bool Dark = false;
};

namespace PageColours {

// The stored defaults and the dark theme's own page colours.
inline constexpr char DefaultFont[] = "000000";
inline constexpr char DefaultBackground[] = "FFFFFF";
inline constexpr char DefaultFind[] = "4680E1";
inline constexpr char DarkFont[] = "E6E6E6";
inline constexpr char DarkBackground[] = "1E2228";
// Found words are white on the find colour: the default one is too light for that on a dark page.
inline constexpr char DarkFind[] = "2F62B8";

// `darkTheme`: the interface theme in force is dark.
TPageColours of(const QString &fontColor, const QString &bgColor, const QString &findColor, bool backgroundPicture, bool darkTheme);
TPageColours of(const TSettings &settings);

// The relative luminance of a colour (0 black to 1 white), as contrast ratios are reckoned; an
// invalid colour counts as white.
double luminance(const QString &hex);
// The contrast ratio of two colours, 1 to 21.
double contrast(const QString &a, const QString &b);

} // namespace PageColours
