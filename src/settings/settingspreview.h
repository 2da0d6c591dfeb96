#pragma once

#include <QString>

struct TSettingsChoice;

// The page of the settings dialog's preview: an ordinary and a found text in the chosen colours,
// with the background picture when it is chosen. `darkTheme`: the theme chosen is dark, so that
// default colours show as the dark theme's.
namespace SettingsPreview {

QString page(const TSettingsChoice &choice, const QString &groundAddress, bool darkTheme = false);

} // namespace SettingsPreview
