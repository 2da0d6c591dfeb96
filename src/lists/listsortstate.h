#pragma once

#include "documentlistmodel.h"

#include <optional>

// Which field a list is sorted by and which way, whichever view shows it: the header's mark and
// the sort menu's mark both follow it, and it survives a change of view. A header click and a
// sort-menu item follow one rule: a field sorted ascending turns descending, anything else
// becomes ascending.
class TListSortState
{
public:
    using Field = TDocumentListModel::Field;

    // How a list of `kind` arrives: the catalog's, the types' and the publishers' sections newest
    // first, the others in no marked order.
    static TListSortState ofKind(int kind);

    std::optional<Field> field() const { return m_field; }
    Qt::SortOrder order() const { return m_order; }
    bool sortedBy(Field field) const { return m_field == field; }

    // The order a click on `field` asks for.
    Qt::SortOrder next(Field field) const;
    void set(Field field, Qt::SortOrder order);
    void clear() { m_field.reset(); }

    // The column that carries the mark in a view: the field's own in the standard view, the band
    // holding it in the extended one; -1 for none.
    int column(bool extended) const;

private:
    std::optional<Field> m_field;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
