#pragma once

#include <core/version.h>

#include <QString>

// Texts of the program's own windows in both interface languages (0 Russian, 1 Ukrainian).
namespace UiText {

QString text(const char *key, int language);

using ::ProgramVersion;
// "strnameProg" + " вер. " + the version.
QString productCaption(int language);

} // namespace UiText
