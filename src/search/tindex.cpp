#include "tindex.h"

#include "postings.h"
#include "titleforms.h"

#include <core/cp1251.h>
#include <fb/attachment.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace Search {

namespace {

constexpr int s_maxWordLength = 100; // the index's NAME column: a longer word has no form there
// Past this many forms that hold a title word inside, one pass over the table is quicker than
// reading each form through the index.
constexpr std::size_t s_maxFormLookups = 1500;

// Table names come from here alone; the words are always bound.
const char *titleTable(TitleLanguage language)
{
    return language == TitleLanguage::Russian ? "TITLE_INDEXRU" : "TITLE_INDEX";
}

// Both lists must be ascending: {1, 3, 5} and {3, 5, 8} give {3, 5}.
QVector<int> intersection(const QVector<int> &a, const QVector<int> &b)
{
    QVector<int> both;
    std::set_intersection(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(both));
    return both;
}

} // namespace

// Any number other than 1 and 5 falls back to the Ukrainian titles.
TitleLanguage titleLanguageOf(int language)
{
    return language == 1 || language == 5 ? TitleLanguage::Russian : TitleLanguage::Ukrainian;
}

TIndex::TIndex(IndexKind kind, Fb::Statement &indexQuery)
    : m_kind(kind)
    , m_query(indexQuery)
{
}

// Defined here because destroying m_formQuery needs the complete Fb::Statement, which the header
// only declares.
TIndex::~TIndex() = default;

TWordPostings TIndex::LookUpWord(const QString &word, TitleLanguage language, bool withPositions, const TDocSet *within)
{
    TWordPostings postings;
    if (word.isEmpty() || word.size() > s_maxWordLength) {
        return postings;
    }
    bool sorted = true;
    // Adds the rows of an executed statement of NAME and DOCS; false once a blob is damaged.
    const auto take = [&](Fb::Statement &rows) {
        while (rows.next()) {
            const QByteArray form = rows.bytes(0);
            if (form.trimmed().isEmpty()) {
                continue;
            }
            postings.known = true;
            const std::optional<QByteArray> payload = Postings::payload(rows.bytes(1));
            const auto damaged = [&](const QString &what) {
                postings.damage = QStringLiteral("the word index is damaged: the postings of \"%1\" (%2) %3")
                                      .arg(Cp1251::toUnicode(form), m_kind == IndexKind::Text ? QStringLiteral("texts") : QStringLiteral("titles"), what);
            };
            if (!payload) {
                damaged(QStringLiteral("cannot be unpacked"));
                return false;
            }
            if (m_kind == IndexKind::Text) {
                const bool whole = Postings::forEachDocument(*payload, [&](std::int32_t id) {
                    if (!within || within->contains(id)) {
                        postings.documents.insert(id);
                    }
                });
                if (!whole) {
                    damaged(QStringLiteral("are not whole identifiers"));
                    return false;
                }
                continue;
            }
            std::int32_t lastId = 0;
            const bool whole = Postings::forEachTitleRecord(*payload, [&](std::int32_t id, const char *positions, int count) {
                lastId = id;
                if (id <= 0 || (within && !within->contains(id))) {
                    return;
                }
                postings.documents.insert(id);
                if (withPositions) {
                    for (int i = 0; i < count; ++i) {
                        const std::pair<int, int> entry {id, Postings::readInt(positions + 4 * i)};
                        if (!postings.positions.empty() && entry < postings.positions.back()) {
                            sorted = false;
                        }
                        postings.positions.push_back(entry);
                    }
                }
            });
            if (!whole) {
                damaged(QStringLiteral("hold a damaged record after document %1").arg(lastId));
                return false;
            }
        }
        return true;
    };
    const auto run = [&](Fb::Statement &rows) {
        rows.execute();
        const bool whole = take(rows);
        rows.close();
        return whole;
    };

    const QByteArray bytes = Cp1251::fromUnicode(word);
    std::shared_ptr<const TitleForms> forms;
    if (m_kind == IndexKind::Title) {
        forms = TitleForms::of(m_query.transaction(), titleTable(language));
    }
    std::vector<QByteArray> elsewhere;
    if (forms) {
        elsewhere = forms->containingElsewhere(bytes);
    }
    if (m_kind == IndexKind::Text || (forms && elsewhere.size() <= s_maxFormLookups)) {
        // The forms beginning with the word through the table's index, then one by one those
        // that hold it further on.
        m_query.setSql(QStringLiteral("select NAME, DOCS from %1 where NAME starting with ?WORD")
                           .arg(QLatin1String(m_kind == IndexKind::Text ? "DOC_INDEX" : titleTable(language))));
        m_query.bind(QStringLiteral("WORD"), bytes);
        bool whole = run(m_query);
        if (whole && !elsewhere.empty()) {
            if (!m_formQuery) {
                m_formQuery = std::make_unique<Fb::Statement>(m_query.transaction());
            }
            m_formQuery->setSql(QStringLiteral("select NAME, DOCS from %1 where NAME = ?FORM").arg(QLatin1String(titleTable(language))));
            for (const QByteArray &form : elsewhere) {
                m_formQuery->bind(QStringLiteral("FORM"), form);
                if (!(whole = run(*m_formQuery))) {
                    break;
                }
            }
        }
    } else {
        // Too many forms to read one by one (or no list of them): one pass over the whole table.
        m_query.setSql(QStringLiteral("select NAME, DOCS from %1 where NAME starting with ?WORD or NAME containing ?WORD")
                           .arg(QLatin1String(titleTable(language))));
        m_query.bind(QStringLiteral("WORD"), bytes);
        run(m_query);
    }
    if (!postings.damage.isEmpty()) {
        postings.documents.clear();
        postings.positions.clear();
        return postings;
    }
    // Several forms of one word come one after the other: their positions are ordered only for the
    // documents that are left when the phrase is checked.
    postings.positionsSorted = sorted;
    return postings;
}

void TIndex::CheckPhrase(TDocSet &candidates, const std::vector<TWordPostings> &words)
{
    if (words.size() < 2) {
        return;
    }
    const auto ofCandidates = [&candidates](const TWordPostings &word) {
        std::vector<std::pair<int, int>> kept;
        for (const auto &entry : word.positions) {
            if (candidates.contains(entry.first)) {
                kept.push_back(entry);
            }
        }
        if (!word.positionsSorted) {
            // Each form's positions are in order: merging those runs costs less than a sort.
            std::vector<std::size_t> bounds {0};
            for (std::size_t i = 1; i < kept.size(); ++i) {
                if (kept[i] < kept[i - 1]) {
                    bounds.push_back(i);
                }
            }
            bounds.push_back(kept.size());
            while (bounds.size() > 2) {
                std::vector<std::size_t> merged {0};
                for (std::size_t j = 0; j + 2 < bounds.size(); j += 2) {
                    std::inplace_merge(kept.begin() + std::ptrdiff_t(bounds[j]), kept.begin() + std::ptrdiff_t(bounds[j + 1]),
                                       kept.begin() + std::ptrdiff_t(bounds[j + 2]));
                    merged.push_back(bounds[j + 2]);
                }
                if (merged.back() != bounds.back()) {
                    merged.push_back(bounds.back());
                }
                bounds = std::move(merged);
            }
            kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
        }
        return kept;
    };
    // Each start (document, p) lives on while word k has position p + k in that document.
    std::vector<std::pair<int, int>> starts = ofCandidates(words.front());
    for (std::size_t k = 1; k < words.size() && !starts.empty(); ++k) {
        const std::vector<std::pair<int, int>> positions = ofCandidates(words[k]);
        std::vector<std::pair<int, int>> kept;
        std::size_t j = 0;
        for (const auto &start : starts) {
            // Positions are the index's bytes: one too near the largest has no word k after it.
            if (start.second > std::numeric_limits<int>::max() - int(k)) {
                continue;
            }
            const std::pair<int, int> wanted {start.first, start.second + int(k)};
            while (j < positions.size() && positions[j] < wanted) {
                ++j;
            }
            if (j < positions.size() && positions[j] == wanted) {
                kept.push_back(start);
            }
        }
        starts = std::move(kept);
    }
    TDocSet phrases;
    for (const auto &start : starts) {
        phrases.insert(start.first);
    }
    candidates = std::move(phrases);
}

TSearchResult TIndex::SearchWords(const QString &text, MatchMode mode, int language, const std::atomic_bool *cancel)
{
    TSearchResult result;
    if (m_kind == IndexKind::Text && mode == MatchMode::Phrase) {
        mode = MatchMode::AllWords; // texts keep no positions
    }
    const QList<QueryWord> words = SplitQuery(NormalizeQuery(text), mode);
    if (words.isEmpty()) {
        result.outcome = TSearchResult::Outcome::NothingToLook;
        return result;
    }
    const bool phrase = mode == MatchMode::Phrase && words.size() > 1;
    const TitleLanguage table = titleLanguageOf(language);
    // Where every word must be found, the longest (as a rule the rarest) is read first and each
    // next one only for the documents still left: a short common word ("про", "об", found in half
    // the base) is then not gathered whole, with its positions, to be cut down afterwards.
    std::vector<qsizetype> order(std::size_t(words.size()));
    std::iota(order.begin(), order.end(), 0);
    const bool everyWord = std::all_of(words.cbegin() + 1, words.cend(), [](const QueryWord &w) { return w.op == WordOperator::And; });
    if (everyWord) {
        std::stable_sort(order.begin(), order.end(), [&words](qsizetype a, qsizetype b) { return words.at(a).word.size() > words.at(b).word.size(); });
    }
    TDocSet found;
    // In the query's order, as the phrase is checked.
    std::vector<TWordPostings> phraseWords(phrase ? std::size_t(words.size()) : 0);
    for (std::size_t step = 0; step < order.size(); ++step) {
        const QueryWord &word = words.at(order[step]);
        const WordOperator op = everyWord ? (step == 0 ? WordOperator::Load : WordOperator::And) : word.op;
        if (cancel && cancel->load()) {
            result.outcome = TSearchResult::Outcome::Cancelled;
            return result;
        }
        if (op == WordOperator::And && found.isEmpty()) {
            break; // nothing can come back
        }
        TWordPostings postings = LookUpWord(word.word, table, phrase, op == WordOperator::And ? &found : nullptr);
        if (!postings.damage.isEmpty()) {
            result.outcome = TSearchResult::Outcome::Damaged;
            result.error = postings.damage;
            return result;
        }
        switch (op) {
        case WordOperator::Load:
            found = std::move(postings.documents);
            break;
        case WordOperator::Or:
            found.unite(std::move(postings.documents));
            break;
        case WordOperator::And:
            // A word the index does not know leaves no document, wherever it stands in the query.
            if (postings.known) {
                found.intersectWith(postings.documents);
            } else {
                found.clear();
            }
            break;
        case WordOperator::Not:
            found.subtract(postings.documents);
            break;
        }
        if (phrase) {
            phraseWords[std::size_t(order[step])] = std::move(postings);
        }
    }
    if (phrase && !found.isEmpty()) {
        CheckPhrase(found, phraseWords);
    }
    result.ids = found.toVector();
    return result;
}

// Starts from NothingToLook and moves to Found once either search had a word to look up. Titles
// giving {2, 5, 9} and texts giving {5, 9, 12} leave {5, 9}; a list of words with nothing to look
// up does not restrict the other.
TSearchResult FindDocuments(Fb::Statement &indexQuery, const TWordSearch &search, const std::atomic_bool *cancel)
{
    TSearchResult combined;
    combined.outcome = TSearchResult::Outcome::NothingToLook;
    try {
        bool searched = false;
        const auto add = [&](IndexKind kind, const QString &words, MatchMode mode) {
            // Once the title search has failed or was cancelled, the text search is not started.
            if (words.trimmed().isEmpty() || !combined.ok()) {
                return;
            }
            TIndex index(kind, indexQuery);
            TSearchResult one = index.SearchWords(words, mode, search.language, cancel);
            if (!one.ok()) {
                combined = std::move(one);
            } else if (one.outcome == TSearchResult::Outcome::Found) {
                combined.outcome = TSearchResult::Outcome::Found;
                // `searched` tells a title search that found nothing from one that did not take
                // place: the first must empty the result, the second must let the text ids
                // through.
                combined.ids = searched ? intersection(combined.ids, one.ids) : std::move(one.ids);
                searched = true;
            }
        };
        add(IndexKind::Title, search.titleWords, search.titleMode);
        add(IndexKind::Text, search.textWords, search.textMode);
    } catch (const Fb::Error &e) {
        combined.outcome = TSearchResult::Outcome::Failed;
        // The title search may already have left its ids here when the text search throws.
        combined.ids.clear();
        combined.error = QStringLiteral("the word index cannot be read: %1").arg(e.message());
    }
    return combined;
}

TSearchResult FindDocuments(const QString &indexLocation, const Fb::ConnectParams &params, const TWordSearch &search,
                            const std::atomic_bool *cancel)
{
    Fb::Attachment attachment(indexLocation, params);
    try {
        attachment.connect();
    } catch (const Fb::Error &e) {
        TSearchResult failed;
        failed.outcome = TSearchResult::Outcome::Failed;
        failed.error = QStringLiteral("the word index %1 cannot be opened: %2").arg(indexLocation, e.message());
        return failed;
    }
    TSearchResult result;
    {
        // The inner block ends the statement and then the transaction before the connection is
        // closed below.
        Fb::Transaction transaction(attachment, Fb::TransactionKind::Reader);
        Fb::Statement query(transaction);
        result = FindDocuments(query, search, cancel);
    }
    try {
        attachment.disconnect();
    } catch (const Fb::Error &) {
        // The search is done; a failing detach changes nothing of it.
    }
    return result;
}

void PreloadTitleForms(const QString &indexLocation, const Fb::ConnectParams &params)
{
    try {
        Fb::Attachment attachment(indexLocation, params);
        attachment.connect();
        {
            Fb::Transaction transaction(attachment, Fb::TransactionKind::Reader);
            // The returned lists are not used here. TitleForms::of keeps them in its cache, where
            // a later search of the same location finds them if the index has not changed.
            for (const TitleLanguage language : {TitleLanguage::Ukrainian, TitleLanguage::Russian}) {
                TitleForms::of(transaction, titleTable(language));
            }
        }
        attachment.disconnect();
    } catch (const Fb::Error &) {
        // Nothing is kept; the search itself reads the lists or reports why it cannot.
    }
}

} // namespace Search
