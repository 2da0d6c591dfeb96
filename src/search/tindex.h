#pragma once

#include "docset.h"
#include "querytext.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace Fb {
class Statement;
struct ConnectParams;
}

namespace Search {

enum class IndexKind { Title = 0, Text = 1 };
// The title tables: Ukrainian titles (NAME) and Russian ones (NAME_RU).
enum class TitleLanguage { Ukrainian, Russian };

// The request language numbers (0 or 4 Ukrainian titles, 1 or 5 Russian titles).
TitleLanguage titleLanguageOf(int language);

struct TSearchResult
{
    enum class Outcome {
        Found,          // ids holds what was found, possibly nothing
        NothingToLook,  // the query has no word to look up (only punctuation, one-letter words)
        Damaged,        // a postings blob of the index is damaged: the search failed
        Failed,         // the index could not be read
        Cancelled,
    };
    Outcome outcome = Outcome::Found;
    QVector<int> ids; // ascending, each once
    QString error;    // what failed, on which word or document

    bool ok() const { return outcome == Outcome::Found || outcome == Outcome::NothingToLook; }
};

// What one query word finds: every document holding a form that begins with it (in titles also a
// form that contains it) and, when asked for, the word's positions in those titles as
// (document, position) pairs.
struct TWordPostings
{
    bool known = false; // the index has a form for the word
    TDocSet documents;
    std::vector<std::pair<int, int>> positions; // ordered only when positionsSorted
    bool positionsSorted = true;
    QString damage; // not empty when a blob of the word could not be read
};

// Answers a word query from the word index for one kind of index. It reads through the statement
// it is given (over the index connection of the data module, or of a connection of its own), whose
// transaction it leaves to its owner.
class TIndex
{
public:
    TIndex(IndexKind kind, Fb::Statement &indexQuery);
    ~TIndex();
    TIndex(const TIndex &) = delete;
    TIndex &operator=(const TIndex &) = delete;

    // Looks up the words of the query and combines them by the mode. Throws Fb::Error when the
    // index cannot be read. `cancel` is looked at between words.
    TSearchResult SearchWords(const QString &text, MatchMode mode, int language, const std::atomic_bool *cancel = nullptr);

    // One word's postings; throws Fb::Error. With `within`, only those of its documents (the
    // blobs are still read whole, so damage is found as without it).
    TWordPostings LookUpWord(const QString &word, TitleLanguage language, bool withPositions, const TDocSet *within = nullptr);

    // The entries of `candidates` whose titles hold the words next to each other in this order:
    // for each word k (0-based) a position p + k. `words` are the words' postings in query order.
    static void CheckPhrase(TDocSet &candidates, const std::vector<TWordPostings> &words);

    IndexKind kind() const { return m_kind; }

private:
    IndexKind m_kind;
    Fb::Statement &m_query;
    std::unique_ptr<Fb::Statement> m_formQuery; // title forms read one by one, on the same transaction
};

// A word search of a list request: title words, text words or both (documents found by both).
struct TWordSearch
{
    QString titleWords;
    MatchMode titleMode = MatchMode::AllWords;
    QString textWords;
    MatchMode textMode = MatchMode::AllWords;
    int language = 0;

    bool isEmpty() const { return titleWords.trimmed().isEmpty() && textWords.trimmed().isEmpty(); }
};

// Runs a word search through a statement of the index database. Never throws: a failure is the
// result's outcome. NothingToLook only when no word of either list can be looked up.
TSearchResult FindDocuments(Fb::Statement &indexQuery, const TWordSearch &search, const std::atomic_bool *cancel = nullptr);

// The same on a connection of its own to the index database, made and closed here: a window runs
// it on a worker thread (QtConcurrent::run) and keeps its interface live, setting `cancel` to stop.
TSearchResult FindDocuments(const QString &indexLocation, const Fb::ConnectParams &params, const TWordSearch &search,
                            const std::atomic_bool *cancel = nullptr);

// Reads the lists of title forms (titleforms.h) ahead of a search, on a connection of its own, so
// that the first title search does not wait for them. A failure is left to that search to meet.
void PreloadTitleForms(const QString &indexLocation, const Fb::ConnectParams &params);

} // namespace Search
