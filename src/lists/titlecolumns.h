#pragma once

#include <app/datalanguage.h>

class QHeaderView;

// The grid's two title columns hold the same titles in two languages. A layout that shows one of
// them shows the data language's: the other one's place, width and visibility pass to it, so a
// layout stored under one interface language reads right under the other. A layout showing both,
// or neither, is the user's and stays as it is.
namespace TitleColumns {

void follow(QHeaderView *header, int ukrainianColumn, int russianColumn, DataLanguage titles);

} // namespace TitleColumns
