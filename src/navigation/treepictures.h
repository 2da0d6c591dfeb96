#pragma once

#include <QIcon>

// The pictures of tree nodes by their number: 0 a closed section with children, 1 a section without
// children, 2 an open section, 4 the root of the personal folders, 7 new arrivals, 12 and 13 a closed
// and an open top-level section of the thematic catalog.
namespace TreePictures {
QIcon icon(int picture);
// A toolbar picture: a coloured tile with a symbol, all of one size and style.
QIcon tile(const QColor &colour, const QString &symbol);
}
