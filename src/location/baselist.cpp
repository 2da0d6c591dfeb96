/*
 * Builds the sorted list of bases found in a folder and picks the row to select first. The current
 * ID decides if there is one, then the stored file's path, then the ID inside that file. Failures
 * to load are caught, so they shorten the list or lead to row 0.
 */
#include "baselist.h"

#include <core/errorlog.h>

#include <QFileInfo>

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
    // Stable, so bases of equal level keep the scan's order by file name.
    std::stable_sort(items.begin(), items.end(), [](const BaseListItem &a, const BaseListItem &b) {
        return a.description.identification.level < b.description.identification.level;
    });
    return items;
}

int BaseList::preselected(const QList<BaseListItem> &items, const QString &currentId, const QString &storedFile)
{
    if (items.isEmpty()) {
        return -1;
    }
    const auto withId = [&items](const QString &id) {
        for (int i = 0; i < items.size(); ++i) {
            if (!id.isEmpty() && items[i].description.identification.id == id) {
                return i;
            }
        }
        return -1;
    };
    if (!currentId.isEmpty()) {
        // A current ID that isn't listed turns -1 into row 0; the stored file isn't consulted
        // then.
        return qMax(0, withId(currentId));
    }
    if (storedFile.isEmpty()) {
        return 0;
    }
    const QString stored = QFileInfo(storedFile).absoluteFilePath();
    for (int i = 0; i < items.size(); ++i) {
        if (QFileInfo(items[i].file).absoluteFilePath() == stored) {
            return i;
        }
    }
    // The stored file may have been copied or renamed beside its base: the same ID names the same set.
    QString storedId;
    try {
        storedId = TXMLBASEINFOType::load(storedFile).identification.id;
    } catch (const std::exception &) {
        return 0; // gone or unreadable: nothing to prefer
    }
    // An empty stored ID matches nothing, so it also ends at row 0.
    return qMax(0, withId(storedId));
}
