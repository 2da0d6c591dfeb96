// The postings the word index keeps for a word form: document lists of texts and the records of
// titles with the word's positions, read as a search reads them and checked as a phrase.
#include "fuzzcheck.h"

#include <search/postings.h>
#include <search/tindex.h>

#include <algorithm>
#include <set>

namespace {

// A phrase as plainly as it can be said: a candidate whose title has word k at p + k for every k.
std::set<int> plainPhrase(const std::set<int> &candidates, const std::vector<Search::TWordPostings> &words)
{
    std::vector<std::set<std::pair<long long, long long>>> at(words.size());
    for (std::size_t k = 0; k < words.size(); ++k) {
        for (const auto &[id, position] : words[k].positions) {
            at[k].insert({id, position});
        }
    }
    std::set<int> found;
    for (const auto &[id, position] : at.front()) {
        if (!candidates.count(id)) {
            continue;
        }
        bool all = true;
        for (std::size_t k = 1; k < words.size() && all; ++k) {
            all = at[k].count({id, position + (long long)k}) > 0;
        }
        if (all) {
            found.insert(id);
        }
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first byte tells how many word forms the rest holds, each payload after a 16-bit length.
    if (size == 0) {
        return 0;
    }
    const int forms = 1 + data[0] % 3;
    std::size_t at = 1;
    std::vector<Search::TWordPostings> words;
    std::set<int> candidates;
    for (int k = 0; k < forms && at <= size; ++k) {
        std::size_t length = size - at;
        if (k + 1 < forms && length >= 2) {
            length = std::min<std::size_t>(length - 2, std::size_t(data[at]) | std::size_t(data[at + 1]) << 8);
            at += 2;
        }
        const std::optional<QByteArray> payload = Search::Postings::payload(fuzzBytes(data + at, length));
        at += length;
        if (!payload) {
            return 0;
        }

        TDocSet documents;
        std::set<int> plain;
        const bool whole = Search::Postings::forEachDocument(*payload, [&](std::int32_t id) {
            documents.insert(id);
            if (id > 0) {
                plain.insert(id);
            }
        });
        FUZZ_CHECK(whole == (payload->size() % 4 == 0));
        const QVector<int> listed = documents.toVector();
        FUZZ_CHECK(std::equal(listed.cbegin(), listed.cend(), plain.cbegin(), plain.cend()));

        Search::TWordPostings word;
        std::int32_t lastId = 0;
        const bool records = Search::Postings::forEachTitleRecord(*payload, [&](std::int32_t id, const char *positions, int count) {
            lastId = id;
            if (id <= 0) {
                return;
            }
            word.documents.insert(id);
            candidates.insert(id);
            for (int i = 0; i < count; ++i) {
                const std::pair<int, int> entry {id, Search::Postings::readInt(positions + 4 * i)};
                if (!word.positions.empty() && entry < word.positions.back()) {
                    word.positionsSorted = false;
                }
                word.positions.push_back(entry);
            }
        });
        if (!records) {
            return 0;
        }
        words.push_back(std::move(word));
    }
    if (words.size() < 2) {
        return 0;
    }
    TDocSet found;
    for (const int id : candidates) {
        found.insert(id);
    }
    Search::TIndex::CheckPhrase(found, words);
    const QVector<int> phrase = found.toVector();
    const std::set<int> expected = plainPhrase(candidates, words);
    FUZZ_CHECK(std::equal(phrase.cbegin(), phrase.cend(), expected.cbegin(), expected.cend()));
    return 0;
}
