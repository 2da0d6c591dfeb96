#pragma once

#include <QString>

// The texts of the main window's search that it still takes by its own language number (0 Russian,
// 1 Ukrainian) until it follows the installed translation like the search windows.
namespace SearchText {
QString text(const char *key, int language);
}
