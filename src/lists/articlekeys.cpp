/*
 * Keeps the sort and filter values of the listable documents in memory, so that lists can be
 * filtered and ordered without asking the database again. current() takes the change count and
 * hands the cache a way to call read(), which builds a snapshot of two parallel arrays in
 * ascending ID order. The lookups, filters and orderings then work on that snapshot without
 * changing it. Both arrays must keep the same length and order, because a position found in one is
 * used in the other.
 */
#include "articlekeys.h"

#include "listquery.h"
#include "snapshotcache.h"

#include <fb/changestamp.h>
#include <fb/statement.h>
#include <fb/transaction.h>


#include <algorithm>
#include <cstdint>
#include <numeric>
#include <thread>

namespace {

TSnapshotCache<TArticleKeys> &cache()
{
    static TSnapshotCache<TArticleKeys> instance;
    return instance;
}

// 1970-01-01 gives 0 and the day before gives -1, so earlier dates are negative and any later
// packing must keep their sign in order.
qint32 days(const QDate &date)
{
    return qint32(QDate(1970, 1, 1).daysTo(date));
}

// The database's order of two texts of the base's single-byte character set: trailing spaces
// never count, then byte by byte, a text that is the beginning of another first.
int comparePadded(const QByteArray &a, const QByteArray &b)
{
    qsizetype lengthA = a.size();
    qsizetype lengthB = b.size();
    while (lengthA > 0 && a[lengthA - 1] == ' ') {
        --lengthA;
    }
    while (lengthB > 0 && b[lengthB - 1] == ' ') {
        --lengthB;
    }
    const qsizetype common = qMin(lengthA, lengthB);
    for (qsizetype i = 0; i < common; ++i) {
        // Plain char may be signed, and bytes from 0x80 up would then sort before the ASCII ones.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return lengthA == lengthB ? 0 : lengthA < lengthB ? -1 : 1;
}

} // namespace

qint64 TArticleKeys::changeCount(Fb::Transaction &main)
{
    return Fb::changeStamp(main, QStringLiteral("ARTICLES_CHANGES"),
                           {QStringLiteral("ARTICLES_CHANGED"), QStringLiteral("DOCS_CHANGED"), QStringLiteral("AUTHORS_CHANGED")});
}

// Returns null when cancelled, never a partly filled snapshot.
std::shared_ptr<const TArticleKeys> TArticleKeys::read(Fb::Transaction &main, const std::atomic_bool *cancel)
{
    auto keys = std::make_shared<TArticleKeys>();
    // The count first: a change made while the rows are read makes the snapshot look older than it
    // is, never newer, so it is read again rather than trusted.
    keys->m_count = changeCount(main);
    std::vector<std::pair<qint32, Key>> rows;
    std::vector<QByteArray> numbers; // at the rows' places until ranked
    Fb::Statement listed(main, QStringLiteral("SELECT a.ID, d.SORTINDEX, a.DATE_VED, a.DATEIN, a.NUMBER_VED, a.DOCTYPE_ID, a.AUTHOR_ID ") + TListQuery::StandardFrom
                                   + TListQuery::BaseWhere);
    listed.execute();
    for (int n = 0; listed.next(); ++n) {
        // Tested at row 0 and then once in 65536 rows, which keeps the atomic load out of most
        // steps.
        if ((n & 65535) == 0 && cancel && cancel->load()) {
            return {};
        }
        Key key;
        key.flags = Listable;
        if (!listed.isNull(1)) {
            key.flags |= HasTypePlace;
            key.typePlace = listed.integer(1);
        }
        if (!listed.isNull(2)) {
            key.flags |= HasDateVed;
            key.dateVed = days(listed.date(2));
        }
        if (!listed.isNull(3)) {
            key.flags |= HasDateIn;
            key.dateIn = days(listed.date(3));
        }
        if (!listed.isNull(4)) {
            key.flags |= HasNumber;
        }
        // Listed documents have both (the statement joins them).
        key.type = listed.integer(5);
        key.publisher = listed.integer(6);
        // A null number is ranked like a blank one; the missing HasNumber flag is what tells them
        // apart later.
        numbers.push_back(listed.isNull(4) ? QByteArray() : listed.bytes(4));
        rows.emplace_back(listed.integer(0), key);
    }
    listed.close();
    // Numbers become places: equal numbers share one, so the order by place is the database's.
    std::vector<std::uint32_t> byNumber(rows.size());
    std::iota(byNumber.begin(), byNumber.end(), 0u);
    std::sort(byNumber.begin(), byNumber.end(),
              [&](std::uint32_t a, std::uint32_t b) { return comparePadded(numbers[a], numbers[b]) < 0; });
    // The texts "5", "12 " and "12" sort as "12 ", "12", "5" and get the places 0, 0 and 1.
    // Comparing bytes puts "12" before "5".
    qint32 place = 0;
    for (std::size_t i = 0; i < byNumber.size(); ++i) {
        if (i > 0 && comparePadded(numbers[byNumber[i - 1]], numbers[byNumber[i]]) != 0) {
            ++place;
        }
        rows[byNumber[i]].second.numberRank = place;
    }
    numbers = {};
    // Must follow the ranking, which relies on numbers and rows sharing positions. The ascending
    // IDs are what key() and arranged() search by.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    keys->m_ids.reserve(rows.size());
    keys->m_keys.reserve(rows.size());
    for (const auto &[id, key] : rows) {
        keys->m_ids.push_back(id);
        keys->m_keys.push_back(key);
    }
    return keys;
}

bool TArticleKeys::cannotChange(Fb::Transaction &main)
{
    Fb::Statement mode(main, QStringLiteral("select MON$READ_ONLY from MON$DATABASE"));
    return mode.executeFirst() && mode.integer(0) == 1;
}

// The third argument is true when there is no usable count and the base can be written, so that a
// change could go unnoticed. cannotChange() queries the database only when the count is negative.
std::shared_ptr<const TArticleKeys> TArticleKeys::current(const QString &mainLocation, Fb::Transaction &main,
                                                          const std::atomic_bool *cancel)
{
    const qint64 count = changeCount(main);
    return cache().current(mainLocation, count, count < 0 && !cannotChange(main), [&] { return read(main, cancel); });
}

// Takes no transaction and so compares nothing with the database: the snapshot may be older than
// the base.
std::shared_ptr<const TArticleKeys> TArticleKeys::kept(const QString &mainLocation)
{
    return cache().any(mainLocation);
}

void TArticleKeys::forget(const QString &mainLocation)
{
    cache().forget(mainLocation);
}

// A binary search; the pointer leads into the snapshot and is valid only as long as that lives.
const TArticleKeys::Key *TArticleKeys::key(int id) const
{
    const auto it = std::lower_bound(m_ids.cbegin(), m_ids.cend(), id);
    return it != m_ids.cend() && *it == id ? &m_keys[std::size_t(it - m_ids.cbegin())] : nullptr;
}

bool TArticleKeys::listable(int id) const
{
    const Key *k = key(id);
    return k && (k->flags & Listable);
}

QVector<int> TArticleKeys::listedOfType(int type) const
{
    QVector<int> ids;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i].type == type && (m_keys[i].flags & Listable)) {
            ids.append(m_ids[i]);
        }
    }
    return ids;
}

QVector<int> TArticleKeys::listedOfPublisher(int publisher) const
{
    QVector<int> ids;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i].publisher == publisher && (m_keys[i].flags & Listable)) {
            ids.append(m_ids[i]);
        }
    }
    return ids;
}

QVector<int> TArticleKeys::inTypeOrder(const QVector<int> &ids) const
{
    return arranged(ids, true);
}

QVector<int> TArticleKeys::inArrivalOrder(const QVector<int> &ids) const
{
    return arranged(ids, false);
}

// The ids must be ascending. Those that are unknown or not listable are left out, so the result
// can be shorter than the input.
QVector<int> TArticleKeys::arranged(const QVector<int> &ids, bool byType) const
{
    // The database's order folded into one number per document, compared at once: the first key
    // going up with a null first, the adoption date going down with a null last, then the number.
    using SortKey = unsigned __int128;
    // Flipping the sign bit makes unsigned order equal signed order: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000.
    const auto biased = [](qint32 value) { return std::uint64_t(std::uint32_t(value) ^ 0x80000000u); };
    std::vector<SortKey> found;
    found.reserve(std::size_t(ids.size()));
    // Both ascending: one walk pairs every found document with its keys.
    std::size_t k = 0;
    for (const int id : ids) {
        // The position never moves back, so an ID standing after a larger one would be missed.
        while (k < m_ids.size() && m_ids[k] < id) {
            ++k;
        }
        if (k == m_ids.size()) {
            break;
        }
        const Key &key = m_keys[k];
        if (m_ids[k] != id || !(key.flags & Listable)) {
            continue;
        }
        const bool hasFirst = byType ? (key.flags & HasTypePlace) : (key.flags & HasDateIn);
        const std::uint64_t first = hasFirst ? (std::uint64_t(1) << 32 | biased(byType ? key.typePlace : key.dateIn)) : 0;
        // Subtracting turns the order round: day 0 gives 0x7FFFFFFF and day 1 gives 0x7FFFFFFE, so
        // the later day comes first. A null gets 2^32, above any date.
        const std::uint64_t adopted = (key.flags & HasDateVed) ? 0xFFFFFFFFu - biased(key.dateVed) : std::uint64_t(1) << 32;
        // The ID takes bits 0 to 31, the adoption date 33 bits from 32 and the first key 33 bits
        // from 65: 98 bits, too many for a 64-bit number.
        found.push_back(SortKey(first) << 65 | SortKey(adopted) << 32 | std::uint32_t(id));
    }
    // Two halves sorted on two threads and merged: a million found documents take half the time.
    const auto middle = found.begin() + std::ptrdiff_t(found.size() / 2);
    if (found.size() >= 65536) {
        std::thread other([&] { std::sort(middle, found.end()); });
        std::sort(found.begin(), middle);
        // The merge needs both halves sorted, and the thread uses locals of this method by
        // reference, so it must end first.
        other.join();
        std::inplace_merge(found.begin(), middle, found.end());
    } else {
        std::sort(found.begin(), found.end());
    }
    QVector<int> out;
    out.reserve(qsizetype(found.size()));
    for (const SortKey key : found) {
        out.append(int(std::uint32_t(key)));
    }
    return out;
}

QVector<int> TArticleKeys::byAdoption(const QVector<int> &ids, bool ascending) const
{
    return sortedBy(ids, ascending, [](const Key &k) { return std::pair((k.flags & HasDateVed) != 0, k.dateVed); });
}

QVector<int> TArticleKeys::byNumber(const QVector<int> &ids, bool ascending) const
{
    return sortedBy(ids, ascending, [](const Key &k) { return std::pair((k.flags & HasNumber) != 0, k.numberRank); });
}

// Unlike arranged(), this looks each ID up by itself, so the input may be in any order.
template<typename Value>
QVector<int> TArticleKeys::sortedBy(const QVector<int> &ids, bool ascending, Value value) const
{
    struct Entry
    {
        qint32 id;
        bool present;
        qint32 key;
    };
    std::vector<Entry> entries;
    entries.reserve(std::size_t(ids.size()));
    for (const int id : ids) {
        if (const Key *k = key(id); k && (k->flags & Listable)) {
            const auto [present, v] = value(*k);
            entries.push_back({id, present, v});
        }
    }
    std::sort(entries.begin(), entries.end(), [ascending](const Entry &a, const Entry &b) {
        if (a.present != b.present) {
            // A null is lower than any value: first going up, last going down.
            return ascending ? !a.present : a.present;
        }
        if (a.present && a.key != b.key) {
            return ascending ? a.key < b.key : a.key > b.key;
        }
        // Equal keys go by ascending ID in both directions, which also makes the result of the
        // unstable std::sort predictable.
        return a.id < b.id;
    });
    QVector<int> out;
    out.reserve(qsizetype(entries.size()));
    for (const Entry &e : entries) {
        out.append(e.id);
    }
    return out;
}

// Counts reserved capacity of the two arrays, not the object itself.
qint64 TArticleKeys::memoryUse() const
{
    return qint64(m_ids.capacity() * sizeof(qint32) + m_keys.capacity() * sizeof(Key));
}
