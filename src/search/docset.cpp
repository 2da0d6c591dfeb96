/*
 * Each identifier is split into a page number (the bits above PageBits), a word within the page
 * and a bit within the word, and an absent page counts as all zeros. insert makes a page when it
 * needs one, unite can take pages over from its argument, and intersectWith frees those it leaves
 * empty. remove and subtract leave an emptied page in place, so isEmpty and count look at the
 * words, not at the presence of pages.
 */
#include "docset.h"

#include <bit>

TDocSet::TDocSet() = default;
TDocSet::~TDocSet() = default;
TDocSet::TDocSet(TDocSet &&) noexcept = default;
TDocSet &TDocSet::operator=(TDocSet &&) noexcept = default;

void TDocSet::insert(std::int32_t id)
{
    if (id <= 0) {
        return;
    }
    const std::size_t page = std::size_t(id) >> PageBits;
    if (page >= m_pages.size()) {
        m_pages.resize(page + 1);
    }
    if (!m_pages[page]) {
        m_pages[page] = std::make_unique<Page>();
    }
    // 65,601 is page 1 with 65 left over: word 1 (65 >> 6), bit 1 (65 & 63).
    const std::size_t bit = std::size_t(id) & ((std::size_t(1) << PageBits) - 1);
    m_pages[page]->words[bit >> 6] |= std::uint64_t(1) << (bit & 63);
}

bool TDocSet::contains(std::int32_t id) const
{
    if (id <= 0) {
        return false;
    }
    const std::size_t page = std::size_t(id) >> PageBits;
    if (page >= m_pages.size() || !m_pages[page]) {
        return false;
    }
    const std::size_t bit = std::size_t(id) & ((std::size_t(1) << PageBits) - 1);
    return (m_pages[page]->words[bit >> 6] >> (bit & 63)) & 1;
}

void TDocSet::remove(std::int32_t id)
{
    // contains() also proves that the identifier is positive and its page exists, so the page is
    // used below without another check.
    if (!contains(id)) {
        return;
    }
    const std::size_t bit = std::size_t(id) & ((std::size_t(1) << PageBits) - 1);
    m_pages[std::size_t(id) >> PageBits]->words[bit >> 6] &= ~(std::uint64_t(1) << (bit & 63));
}

void TDocSet::clear()
{
    m_pages.clear();
}

void TDocSet::intersectWith(const TDocSet &other)
{
    for (std::size_t p = 0; p < m_pages.size(); ++p) {
        if (!m_pages[p]) {
            continue;
        }
        if (p >= other.m_pages.size() || !other.m_pages[p]) {
            m_pages[p].reset();
            continue;
        }
        // Gathers what survives in the words, so an emptied page is freed without a second pass.
        std::uint64_t any = 0;
        for (std::size_t w = 0; w < WordsPerPage; ++w) {
            any |= (m_pages[p]->words[w] &= other.m_pages[p]->words[w]);
        }
        if (!any) {
            m_pages[p].reset();
        }
    }
}

void TDocSet::unite(TDocSet &&other)
{
    if (other.m_pages.size() > m_pages.size()) {
        m_pages.resize(other.m_pages.size());
    }
    for (std::size_t p = 0; p < other.m_pages.size(); ++p) {
        if (!other.m_pages[p]) {
            continue;
        }
        if (!m_pages[p]) {
            m_pages[p] = std::move(other.m_pages[p]);
            continue;
        }
        for (std::size_t w = 0; w < WordsPerPage; ++w) {
            m_pages[p]->words[w] |= other.m_pages[p]->words[w];
        }
    }
    // Some pages were moved out above; clearing the rest leaves the argument empty, not half a
    // set.
    other.clear();
}

void TDocSet::subtract(const TDocSet &other)
{
    // Pages past the end of either table have nothing to take away.
    const std::size_t pages = std::min(m_pages.size(), other.m_pages.size());
    for (std::size_t p = 0; p < pages; ++p) {
        if (!m_pages[p] || !other.m_pages[p]) {
            continue;
        }
        for (std::size_t w = 0; w < WordsPerPage; ++w) {
            m_pages[p]->words[w] &= ~other.m_pages[p]->words[w];
        }
    }
}

bool TDocSet::isEmpty() const
{
    for (const auto &page : m_pages) {
        if (!page) {
            continue;
        }
        for (const std::uint64_t word : page->words) {
            if (word) {
                return false;
            }
        }
    }
    return true;
}

qsizetype TDocSet::count() const
{
    qsizetype n = 0;
    for (const auto &page : m_pages) {
        if (page) {
            for (const std::uint64_t word : page->words) {
                n += std::popcount(word);
            }
        }
    }
    return n;
}

QVector<int> TDocSet::toVector() const
{
    QVector<int> ids;
    ids.reserve(count());
    for (std::size_t p = 0; p < m_pages.size(); ++p) {
        if (!m_pages[p]) {
            continue;
        }
        for (std::size_t w = 0; w < WordsPerPage; ++w) {
            std::uint64_t word = m_pages[p]->words[w];
            while (word) {
                const int bit = std::countr_zero(word);
                // Undoes the split made by insert: page 1, word 1, bit 1 gives 65,536 + 64 + 1 =
                // 65,601.
                ids.append(int((p << PageBits) + w * 64 + std::size_t(bit)));
                // Clears the lowest set bit, so the loop runs once for each identifier: 1010
                // becomes 1000, then 0.
                word &= word - 1;
            }
        }
    }
    return ids;
}
