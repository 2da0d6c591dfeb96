#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

namespace Fb {
class Transaction;
}

// What ordering a word-search list needs to know of every document, read in one pass over the
// base: whether a list may show it at all, its type's place among the types, its adoption date
// and the day it entered the base. With these a list of half a million found documents is put in
// order in memory, in the order the database gives for the same statement, instead of handing the
// identifiers to the database one by one and sorting them there.
//
// A snapshot is good while the base has not changed since it was read: every change to ARTICLES,
// DOCS or AUTHORS bumps the generator ARTICLES_CHANGES (triggers of the schema), and a snapshot
// read at another count is not used.
class TArticleKeys
{
public:
    // The keys of the base behind `main` as they stand in that transaction; null when `cancel`
    // was set meanwhile. Throws Fb::Error.
    static std::shared_ptr<const TArticleKeys> read(Fb::Transaction &main, const std::atomic_bool *cancel = nullptr);
    // The base's change stamp: its change count and the database's creation time, so that a base
    // built again in the same place never passes for the one kept. -1 when the base keeps no count
    // (older than the counter).
    static qint64 changeCount(Fb::Transaction &main);
    // Whether the database is read-only, so that a base without the counter cannot change either.
    static bool cannotChange(Fb::Transaction &main);

    // The snapshot of the base at `mainLocation` that is current in `main`: kept between calls for
    // as long as the count stays, read again otherwise; none (null) for a base that can change
    // without counting it, or when `cancel` was set. Only the last base's keys are kept. Throws
    // Fb::Error.
    static std::shared_ptr<const TArticleKeys> current(const QString &mainLocation, Fb::Transaction &main,
                                                       const std::atomic_bool *cancel = nullptr);
    // The snapshot kept of a base, whatever its count; null when none is.
    static std::shared_ptr<const TArticleKeys> kept(const QString &mainLocation);
    // Forgets the snapshot of a base (it was replaced or closed).
    static void forget(const QString &mainLocation);

    qint64 readAtCount() const { return m_count; }
    bool listable(int id) const;

    // The listed documents among `ids` in the order of the search lists: by the place of their
    // type (a type without one first), then newest adopted first (undated last). The statements
    // leave the order of equal keys to the database; here they go by number.
    QVector<int> inTypeOrder(const QVector<int> &ids) const;
    // The same in the order of lists found by title words: in the order they entered the base
    // (undated first), then newest adopted first (undated last), then by number.
    QVector<int> inArrivalOrder(const QVector<int> &ids) const;

    // The listed documents of one type (DOCTYPE_ID) or of one publisher (AUTHOR_ID), ascending.
    QVector<int> listedOfType(int type) const;
    QVector<int> listedOfPublisher(int publisher) const;

    // Every listed document, ascending: the list of every document, unordered.
    const std::vector<qint32> &listedIds() const { return m_ids; }
    // The listed documents among `ids` by adoption date (undated first when ascending, last when
    // descending), equal dates by number: as the database orders "DATE_VED asc|desc, ID".
    QVector<int> byAdoption(const QVector<int> &ids, bool ascending) const;
    // The same by registration number (NUMBER_VED), in the database's order of it: trailing spaces
    // left out, then byte by byte in the base's character set.
    QVector<int> byNumber(const QVector<int> &ids, bool ascending) const;

    // The bytes the snapshot keeps.
    qint64 memoryUse() const;

private:
    struct Key
    {
        qint32 typePlace = 0; // valid with HasTypePlace
        qint32 dateVed = 0;   // days since the epoch; valid with HasDateVed
        qint32 dateIn = 0;    // likewise, with HasDateIn
        qint32 numberRank = 0; // the place of NUMBER_VED among all numbers; valid with HasNumber
        qint32 type = 0;      // DOCTYPE_ID
        qint32 publisher = 0; // AUTHOR_ID
        quint8 flags = 0;
    };
    enum Flag : quint8 { Listable = 1, HasTypePlace = 2, HasDateVed = 4, HasDateIn = 8, HasNumber = 16 };

    const Key *key(int id) const;
    QVector<int> arranged(const QVector<int> &ids, bool byType) const;
    // The listed documents among `ids` by one nullable key, equal keys by number.
    template<typename Value>
    QVector<int> sortedBy(const QVector<int> &ids, bool ascending, Value value) const;

    // The listed documents ascending, and their keys at the same places.
    std::vector<qint32> m_ids;
    std::vector<Key> m_keys;
    qint64 m_count = -1;
};
