#pragma once

#include <search/tindex.h>

#include <atomic>

struct TListQuery;

namespace Fb {
class Statement;
class Transaction;
struct ConnectParams;
}

// The words of a word-search list looked up: what the word index finds, and with title words also
// every document whose title in either language, or whose registration number, holds the title
// words as they were typed, so that a document the word index lacks is still listed. The caller
// hands the identifiers to the list (TListQuery::takeFound). Never throws: a failure is the
// result's outcome.
namespace ListWords {

Search::TSearchResult find(const TListQuery &query, Fb::Statement &indexQuery, Fb::Transaction &main,
                           const std::atomic_bool *cancel = nullptr);

// The same on connections of its own, for a worker thread.
Search::TSearchResult find(const TListQuery &query, const QString &indexLocation, const QString &mainLocation,
                           const Fb::ConnectParams &params, const std::atomic_bool *cancel = nullptr);

// The typed text as the base's bytes in lower case, as the title texts are compared; empty when
// the base's character set cannot hold it.
QByteArray foldedText(const QString &typed);

// The documents of the list, leaving out its found-documents join, whose NAME, NAME_RU or
// NUMBER_VED holds `typed`, letters compared without case: ascending, each once. Throws Fb::Error.
QVector<int> holdingText(Fb::Transaction &main, const TListQuery &query, const QString &typed, const std::atomic_bool *cancel = nullptr);

} // namespace ListWords
