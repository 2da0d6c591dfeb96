#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

namespace Fb {
class Transaction;
}

// The titles in both languages and the registration number of every document, in lower case,
// kept packed in memory: a title search lists every document whose title holds the typed text,
// and reading a million rows for it would cost seconds on every search. Unpacking and scanning
// the whole lot takes a small fraction of that.
//
// Like TArticleKeys, a snapshot is good at the change count it was read at (ARTICLES_CHANGES),
// and only the last base's is kept.
class TTitleTexts
{
public:
    // The texts of every row of ARTICLES as they stand in `main`; null when `cancel` was set
    // meanwhile. Throws Fb::Error.
    static std::shared_ptr<const TTitleTexts> read(Fb::Transaction &main, const std::atomic_bool *cancel = nullptr);
    // The snapshot of the base at `mainLocation` that is current in `main`, read again when the
    // base has changed since; null for a base that can change without counting it, or when
    // `cancel` was set. Throws Fb::Error.
    static std::shared_ptr<const TTitleTexts> current(const QString &mainLocation, Fb::Transaction &main,
                                                      const std::atomic_bool *cancel = nullptr);
    static std::shared_ptr<const TTitleTexts> kept(const QString &mainLocation);
    static void forget(const QString &mainLocation);

    // Whether `needle` can be looked for here: the bytes that part the fields of a row are never
    // part of one.
    static bool canFind(const QByteArray &needle);

    // Every document whose NAME, NAME_RU or NUMBER_VED, in lower case, holds `needle` (the base's
    // character set, in lower case), ascending. When `cancel` is set meanwhile the answer is
    // incomplete and the caller drops it.
    QVector<int> holding(const QByteArray &needle, const std::atomic_bool *cancel = nullptr) const;

    qint64 readAtCount() const { return m_count; }
    qint64 memoryUse() const;

private:
    struct Block
    {
        std::unique_ptr<char[]> packed;
        int packedSize = 0;
        int size = 0;     // unpacked
        int firstRow = 0; // its rows' places in m_ids and m_rowEnds
        int rows = 0;
    };

    void scan(std::size_t firstBlock, std::size_t endBlock, const QByteArray &needle, const std::atomic_bool *cancel,
              QVector<int> &found) const;

    std::vector<Block> m_blocks;
    std::vector<qint32> m_ids;      // of the rows, in the order they were read
    std::vector<quint32> m_rowEnds; // where each row ends in its unpacked block
    qint64 m_count = -1;
};
