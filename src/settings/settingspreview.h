#pragma once

#include <QString>

struct TSettingsChoice;

// The page of the settings dialog's preview: an ordinary and a found text in the chosen colours,
// with the background picture when it is chosen.
namespace SettingsPreview {

QString page(const TSettingsChoice &choice, const QString &groundAddress);

} // namespace SettingsPreview
