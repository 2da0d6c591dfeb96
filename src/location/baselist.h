#pragma once

#include "basedescription.h"

#include <QList>
#include <QString>

// The bases offered for choice: the descriptions of a folder sorted by LEVEL.
struct BaseListItem
{
    QString file;
    TXMLBASEINFOType description;
};

class BaseList
{
public:
    static QList<BaseListItem> load(const QString &folder, bool fromCd);
    // The item to select first: the one whose ID is the current base's; with no current base (at
    // start) the stored one's file, or a file of the same ID; else the first.
    static int preselected(const QList<BaseListItem> &items, const QString &currentId, const QString &storedFile = QString());
};
