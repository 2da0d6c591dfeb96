#pragma once

#include <core/version.h>

#include <QString>

// The program's version, and the texts the main window still takes by its own language number
// (0 Russian, 1 Ukrainian) until it follows the installed translation like the other windows.
namespace UiText {

QString text(const char *key, int language);

using ::ProgramVersion;
// "strnameProg" + " вер. " + the version.
QString productCaption(int language);

} // namespace UiText
