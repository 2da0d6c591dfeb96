#pragma once

#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace Fb {
class Transaction;
}

// The place of every document's title in the database's order of titles (the PXW_CYRL collation
// of both title columns), so that a header click sorts a list of a million documents by title in
// memory instead of in the database. The places come from the database itself: no order of the
// collation is rebuilt here. Good at the change count it was read at; the last base's only.
class TTitleRanks
{
public:
    enum class Title { Ukrainian, Russian }; // NAME, NAME_RU

    // Throws Fb::Error; null when `cancel` was set meanwhile.
    static std::shared_ptr<const TTitleRanks> read(Fb::Transaction &main, const std::atomic_bool *cancel = nullptr);
    static std::shared_ptr<const TTitleRanks> current(const QString &mainLocation, Fb::Transaction &main,
                                                      const std::atomic_bool *cancel = nullptr);
    static std::shared_ptr<const TTitleRanks> kept(const QString &mainLocation);
    static void forget(const QString &mainLocation);

    // `ids` as the database orders "NAME asc|desc, ID" (a missing title first going up, last going
    // down); none when one of them is not in the snapshot.
    std::optional<QVector<int>> sorted(const QVector<int> &ids, Title title, bool ascending) const;

    qint64 readAtCount() const { return m_count; }
    qint64 memoryUse() const;

private:
    std::vector<qint32> m_ids;     // ascending
    std::vector<qint32> m_ranks[2]; // at the places of m_ids; equal titles share a place
    qint64 m_count = -1;
};
