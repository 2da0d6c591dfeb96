#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Fb {
class Attachment;
}

// The indices of tables about to take a bulk load, put aside before it and built again after it:
// one sort per index instead of an index update per row. Plain indices are switched off and on;
// primary keys (their indices cannot be switched off) are dropped and added again as they were.
// What to restore is read from the database's own catalog, so it follows the schema.
class IndexSuspension
{
public:
    void suspend(Fb::Attachment &db, const QStringList &tables);
    // Builds every index put aside, primary keys first; `progress` hears of each one before it starts.
    void restore(Fb::Attachment &db, const std::function<void(const QString &index, int done, int total)> &progress);
    int count() const { return int(m_restore.size()); }

private:
    struct Step
    {
        QString index;
        QString sql;
    };
    QList<Step> m_restore;
};
