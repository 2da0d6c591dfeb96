#pragma once

#include "listsortstate.h"

#include <QCoreApplication>

#include <functional>

class QMenu;

// The list window's "Сортировка" submenu: one item per field a list sorts by, the sorted field's
// item carrying an image of its direction.
class TListSortMenu
{
    Q_DECLARE_TR_FUNCTIONS(TListSortMenu)

public:
    using Field = TDocumentListModel::Field;

    // Fills `menu` for a list sorted as `state`; `chosen` is called with the field of an item taken.
    static void fill(QMenu *menu, const TListSortState &state, const std::function<void(Field)> &chosen);
    // The image an item of a field sorted in `order` carries.
    static QIcon orderIcon(Qt::SortOrder order);
};
