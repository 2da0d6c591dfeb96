#pragma once

#include <QString>
#include <QStringList>

// The texts of the search window, of the nothing-found windows and of search descriptions: a
// Russian and a Ukrainian text per key (0 Russian, 1 Ukrainian).
namespace SearchText {
QString text(const char *key, int language);
// Several texts of one key, one a line ("strSearchArea").
QStringList lines(const char *key, int language);
}
