#pragma once

#include <QString>

// Texts of the program's own windows in both interface languages (0 Russian, 1 Ukrainian).
namespace UiText {

QString text(const char *key, int language);

inline const QString ProgramVersion = QStringLiteral("2.5.0");
// "strnameProg" + " вер. " + the version.
QString productCaption(int language);

} // namespace UiText
