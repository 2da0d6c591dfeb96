#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

namespace Fb {
class Transaction;
}

namespace Search {

// The word forms of one title table of the word index, read once and kept for as long as the
// index file stays the same. A title word also finds forms that merely contain it; asking the
// table that means reading every one of its rows on every search, while this list answers it
// from memory and the rows of the forms found are then read through the table's index.
class TitleForms
{
public:
    // The forms of `table` (TITLE_INDEX or TITLE_INDEXRU) in the database of `transaction`, read
    // through it the first time. Null when the database is not a file on this machine, whose
    // changes could not be seen: the caller then asks the table itself.
    static std::shared_ptr<const TitleForms> of(Fb::Transaction &transaction, const char *table);

    // Forms that contain `word` (lower case, Windows-1251; letters compared without case) but do
    // not begin with it byte for byte, each once, as stored.
    std::vector<QByteArray> containingElsewhere(const QByteArray &word) const;

    std::size_t size() const { return m_starts.empty() ? 0 : m_starts.size() - 1; }

private:
    explicit TitleForms(std::vector<QByteArray> forms);

    // Each form followed by a line feed, which no form holds; m_folded the same in lower case.
    QByteArray m_stored;
    QByteArray m_folded;
    std::vector<std::uint32_t> m_starts; // where each form begins, and one past the end
};

} // namespace Search
