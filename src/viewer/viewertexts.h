#pragma once

#include <QString>

// The viewer windows' translation table: a Russian and a Ukrainian text per key.
namespace ViewerText {
QString text(const char *key, int language);
}
