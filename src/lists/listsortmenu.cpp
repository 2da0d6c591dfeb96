#include "listsortmenu.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>

namespace {

struct SortItem
{
    const char *name;
    TDocumentListModel::Field field;
    const char *caption;
};

// The items in the menu's order; the sort by the base's own index is kept out of the menu.
constexpr SortItem s_items[] = {
    {"msActual_old", TDocumentListModel::Status, QT_TRANSLATE_NOOP("TListSortMenu", "Статус")},
    {"msType_old", TDocumentListModel::DocType, QT_TRANSLATE_NOOP("TListSortMenu", "Тип")},
    {"msAuthor_old", TDocumentListModel::Author, QT_TRANSLATE_NOOP("TListSortMenu", "Издатель")},
    {"msName_old", TDocumentListModel::Name, QT_TRANSLATE_NOOP("TListSortMenu", "Название (укр.)")},
    {"msName_ru", TDocumentListModel::NameRu, QT_TRANSLATE_NOOP("TListSortMenu", "Название (рус.)")},
    {"msRegMO_old", TDocumentListModel::NumberMu, QT_TRANSLATE_NOOP("TListSortMenu", "Рег. № МЮ")},
    {"msDateMO_old", TDocumentListModel::DateMu, QT_TRANSLATE_NOOP("TListSortMenu", "Дата рег. в МЮ")},
    {"msReg_old", TDocumentListModel::NumberVed, QT_TRANSLATE_NOOP("TListSortMenu", "Рег. №")},
    {"msDate_old", TDocumentListModel::DateVed, QT_TRANSLATE_NOOP("TListSortMenu", "Дата принятия")},
    {"msSpecial_old", TDocumentListModel::Special, QT_TRANSLATE_NOOP("TListSortMenu", "Спец.")},
};

} // namespace

QIcon TListSortMenu::orderIcon(Qt::SortOrder order)
{
    // The arrow the header draws for that order (Qt's header points down for an ascending sort).
    return QApplication::style()->standardIcon(order == Qt::AscendingOrder ? QStyle::SP_ArrowDown : QStyle::SP_ArrowUp);
}

void TListSortMenu::fill(QMenu *menu, const TListSortState &state, const std::function<void(Field)> &chosen)
{
    for (const SortItem &item : s_items) {
        QAction *action = menu->addAction(tr(item.caption));
        action->setObjectName(QLatin1String(item.name));
        if (state.sortedBy(item.field)) {
            action->setIcon(orderIcon(state.order()));
            // Shown in the menu even where the platform hides images of menu items.
            action->setIconVisibleInMenu(true);
        }
        const Field field = item.field;
        QObject::connect(action, &QAction::triggered, menu, [chosen, field] { chosen(field); });
    }
}
