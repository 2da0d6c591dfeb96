#pragma once

#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

// A set of document identifiers with constant-time membership for any positive 32-bit identifier:
// a bitmap in pages of 65,536 identifiers, a page made only when one of its identifiers is added.
// The table of pages grows with the largest identifier seen, so a base whose identifiers reach
// past any fixed bound costs memory only for the ranges it uses.
class TDocSet
{
public:
    TDocSet();
    ~TDocSet();
    TDocSet(TDocSet &&) noexcept;
    TDocSet &operator=(TDocSet &&) noexcept;
    TDocSet(const TDocSet &) = delete;
    TDocSet &operator=(const TDocSet &) = delete;

    // Identifiers of 0 and below are not documents: adding one does nothing.
    void insert(std::int32_t id);
    bool contains(std::int32_t id) const;
    void remove(std::int32_t id);
    void clear();

    void intersectWith(const TDocSet &other);
    void unite(TDocSet &&other);
    void subtract(const TDocSet &other);

    bool isEmpty() const;
    qsizetype count() const;
    // Ascending, each once.
    QVector<int> toVector() const;

private:
    static constexpr int PageBits = 16;
    static constexpr std::size_t WordsPerPage = (std::size_t(1) << PageBits) / 64;
    struct Page
    {
        std::uint64_t words[WordsPerPage] = {};
    };
    std::vector<std::unique_ptr<Page>> m_pages;
};
