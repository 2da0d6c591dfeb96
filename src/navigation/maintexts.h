#pragma once

#include <QString>

// The main window's translation table: a Russian and a Ukrainian text per key.
namespace MainText {
QString text(const char *key, int language);
}
