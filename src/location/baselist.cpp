/*
 * Loads the descriptions that a scan of the folder found, orders them for display and picks the
 * one to highlight.
 */
#include "baselist.h"

#include <core/errorlog.h>

#include <algorithm>

QList<BaseListItem> BaseList::load(const QString &folder, bool fromCd)
{
    QList<BaseListItem> items;
    for (const QString &file : TXMLBASEINFOType::scan(folder, fromCd)) {
        try {
            items.append({file, TXMLBASEINFOType::load(file)});
        } catch (const std::exception &e) {
            // Changed since the scan: not offered.
            ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("BaseList::load ") + file);
        }
    }
    // Stable, so bases of equal LEVEL stay in the file name order of the scan.
    std::stable_sort(items.begin(), items.end(), [](const BaseListItem &a, const BaseListItem &b) {
        return a.description.identification.level < b.description.identification.level;
    });
    return items;
}

// Gives -1 only for an empty list. An empty or unknown ID, as before any base is open, gives the
// first item.
int BaseList::preselected(const QList<BaseListItem> &items, const QString &currentId)
{
    if (items.isEmpty()) {
        return -1;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (!currentId.isEmpty() && items[i].description.identification.id == currentId) {
            return i;
        }
    }
    return 0;
}
