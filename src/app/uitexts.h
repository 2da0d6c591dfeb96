#pragma once

#include <core/version.h>

#include <QString>

// The program's version and its name with the version, as captions show them.
namespace UiText {

using ::ProgramVersion;
// "Tovira Нормативная база вер. " and the version, in the installed translation.
QString productCaption();

} // namespace UiText
