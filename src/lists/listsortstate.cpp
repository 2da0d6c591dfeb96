/*
 * Keeps a list's sort as one optional field with its order, from which the starting mark, the next
 * click's direction and the marked column are derived.
 */
#include "listsortstate.h"

#include <schema/sectionkinds.h>

TListSortState TListSortState::ofKind(int kind)
{
    TListSortState state;
    if (kind == SectionKind::Catalog || kind == SectionKind::DocumentTypes || kind == SectionKind::Publishers) {
        state.set(TDocumentListModel::DateVed, Qt::DescendingOrder);
    }
    return state;
}

Qt::SortOrder TListSortState::next(Field field) const
{
    // An empty optional never equals a field, so the first click on an unmarked list sorts
    // ascending.
    return m_field == field && m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}

void TListSortState::set(Field field, Qt::SortOrder order)
{
    m_field = field;
    m_order = order;
}

int TListSortState::column(bool extended) const
{
    if (!m_field) {
        return -1;
    }
    return extended ? TDocumentListModel::bandOfField(*m_field) : int(*m_field);
}
