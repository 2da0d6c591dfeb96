/*
 * Hands the visible title column's place and width to its twin when the data language calls for
 * the other one.
 */
#include "titlecolumns.h"

#include <QHeaderView>

namespace TitleColumns {

void follow(QHeaderView *header, int ukrainianColumn, int russianColumn, DataLanguage titles)
{
    const int wanted = titles == DataLanguage::Ukrainian ? ukrainianColumn : russianColumn;
    const int other = titles == DataLanguage::Ukrainian ? russianColumn : ukrainianColumn;
    if (!header->isSectionHidden(wanted) || header->isSectionHidden(other)) {
        return;
    }
    // Read before the column is hidden, because QHeaderView reports size 0 for a hidden section.
    const int width = header->sectionSize(other);
    header->moveSection(header->visualIndex(wanted), header->visualIndex(other));
    header->setSectionHidden(other, true);
    header->setSectionHidden(wanted, false);
    header->resizeSection(wanted, width);
}

} // namespace TitleColumns
