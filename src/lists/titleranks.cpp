/*
 * Turns the database's own ordering of article titles into integer places, so that a list of ids
 * can later be sorted by comparing numbers. A read runs one ordered query per title column,
 * numbers the distinct titles, then re-sorts both results by id and merges them into parallel
 * arrays. Sorting looks each id up in those arrays and orders by place. Snapshots are shared
 * through one cache keyed by the main base's location, and a read that is cancelled or finds the
 * two passes disagreeing yields null.
 */
#include "titleranks.h"

#include "articlekeys.h"
#include "snapshotcache.h"

#include <fb/statement.h>
#include <fb/transaction.h>

#include <algorithm>

namespace {

TSnapshotCache<TTitleRanks> &cache()
{
    static TSnapshotCache<TTitleRanks> instance;
    return instance;
}

// Trailing spaces never count when the database compares texts; otherwise two titles the collation
// holds equal are the same bytes (it tells case, "ё" and punctuation apart), which the tests check
// against the database's own order.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && text.back() == ' ') {
        text.chop(1);
    }
    return text;
}

} // namespace

std::shared_ptr<const TTitleRanks> TTitleRanks::read(Fb::Transaction &main, const std::atomic_bool *cancel)
{
    auto ranks = std::make_shared<TTitleRanks>();
    // Taken before the rows, so a change made during the reading can only make the snapshot look
    // older than it is, not newer.
    ranks->m_count = TArticleKeys::changeCount(main);
    const char *const orders[2] = {"select ID, NAME from ARTICLES order by NAME collate PXW_CYRL, ID",
                                   "select ID, NAME_RU from ARTICLES order by NAME_RU collate PXW_CYRL, ID"};
    std::vector<std::pair<qint32, qint32>> byId[2];
    for (int t = 0; t < 2; ++t) {
        Fb::Statement rows(main, QLatin1String(orders[t]));
        rows.execute();
        QByteArray previous;
        bool previousNull = false;
        qint32 place = -1;
        for (int n = 0; rows.next(); ++n) {
            // Polled at the first row and then once in 65536 rows, separately in each pass.
            if ((n & 65535) == 0 && cancel && cancel->load()) {
                return {};
            }
            const bool null = rows.isNull(1);
            const QByteArrayView title = trimmed(rows.textView(1));
            // Titles "A", "A", "B" get places 0, 0, 1. The null flag is compared as well, because
            // a null and an empty title may have equal bytes yet need different places.
            if (n == 0 || null != previousNull || title != QByteArrayView(previous)) {
                ++place;
                previous = title.toByteArray();
                previousNull = null;
            }
            byId[t].emplace_back(rows.integer(0), place);
        }
        rows.close();
        // Id order lets the two passes be matched index by index, and the binary search in
        // sorted() relies on it.
        std::sort(byId[t].begin(), byId[t].end());
    }
    if (byId[0].size() != byId[1].size()) {
        return {}; // rows came or went between the two passes; a later pass reads them again
    }
    ranks->m_ids.reserve(byId[0].size());
    for (int t = 0; t < 2; ++t) {
        ranks->m_ranks[t].reserve(byId[t].size());
    }
    for (std::size_t i = 0; i < byId[0].size(); ++i) {
        // Equal row counts don't prove equal rows: one article may have gone and another come
        // between the passes.
        if (byId[0][i].first != byId[1][i].first) {
            return {};
        }
        ranks->m_ids.push_back(byId[0][i].first);
        ranks->m_ranks[0].push_back(byId[0][i].second);
        ranks->m_ranks[1].push_back(byId[1][i].second);
    }
    return ranks;
}

std::shared_ptr<const TTitleRanks> TTitleRanks::current(const QString &mainLocation, Fb::Transaction &main,
                                                        const std::atomic_bool *cancel)
{
    const qint64 count = TArticleKeys::changeCount(main);
    return cache().current(mainLocation, count, count < 0 && !TArticleKeys::cannotChange(main), [&] { return read(main, cancel); });
}

std::shared_ptr<const TTitleRanks> TTitleRanks::kept(const QString &mainLocation)
{
    return cache().any(mainLocation);
}

void TTitleRanks::forget(const QString &mainLocation)
{
    cache().forget(mainLocation);
}

std::optional<QVector<int>> TTitleRanks::sorted(const QVector<int> &ids, Title title, bool ascending) const
{
    const std::vector<qint32> &ranks = m_ranks[title == Title::Russian ? 1 : 0];
    std::vector<std::pair<qint32, qint32>> entries; // place, id
    entries.reserve(std::size_t(ids.size()));
    for (const int id : ids) {
        const auto it = std::lower_bound(m_ids.cbegin(), m_ids.cend(), id);
        // One unknown id voids the whole result rather than being dropped; an empty `ids` gives an
        // empty list, not nullopt.
        if (it == m_ids.cend() || *it != id) {
            return std::nullopt;
        }
        entries.emplace_back(ranks[std::size_t(it - m_ids.cbegin())], id);
    }
    // Equal titles go by number both ways, as the statements' ", a.ID" orders them.
    std::sort(entries.begin(), entries.end(), [ascending](const auto &a, const auto &b) {
        // With ids 7, 3, 5 at places 0, 0, 1, ascending gives 3, 7, 5 and descending gives 5, 3,
        // 7.
        if (a.first != b.first) {
            return ascending ? a.first < b.first : a.first > b.first;
        }
        return a.second < b.second;
    });
    QVector<int> out;
    out.reserve(qsizetype(entries.size()));
    for (const auto &entry : entries) {
        out.append(entry.second);
    }
    return out;
}

qint64 TTitleRanks::memoryUse() const
{
    return qint64((m_ids.capacity() + m_ranks[0].capacity() + m_ranks[1].capacity()) * sizeof(qint32));
}
