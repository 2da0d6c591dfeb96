#include "listwords.h"

#include "listquery.h"
#include "titletexts.h"

#include <core/cp1251.h>
#include <fb/attachment.h>
#include <fb/fberror.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <algorithm>
#include <cstring>

namespace ListWords {

namespace {

Search::TWordSearch wordsOf(const TListQuery &query)
{
    Search::TWordSearch words;
    words.titleWords = query.titleWords;
    words.titleMode = Search::MatchMode(query.titleMode);
    words.textWords = query.textWords;
    words.textMode = Search::MatchMode(query.textMode);
    words.language = query.language;
    return words;
}

QVector<int> unite(const QVector<int> &a, const QVector<int> &b)
{
    QVector<int> both;
    both.reserve(a.size() + b.size());
    std::set_union(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(both));
    return both;
}

Search::TSearchResult failed(const QString &error)
{
    Search::TSearchResult result;
    result.outcome = Search::TSearchResult::Outcome::Failed;
    result.error = error;
    return result;
}

// Adds to what the index found the documents holding the title words as typed. With the titles
// kept in memory (`texts`) these may include documents outside the list's own conditions: the
// list keeps only its own documents of what it is handed, so the answer stays the same.
void addTitleText(Search::TSearchResult &found, const TListQuery &query, Fb::Transaction &main, const TTitleTexts *texts,
                  const std::atomic_bool *cancel)
{
    if (!found.ok() || query.titleWords.trimmed().isEmpty()) {
        return;
    }
    const QString typed = query.titleWords.trimmed();
    const QByteArray needle = foldedText(typed);
    const QVector<int> holding = texts && TTitleTexts::canFind(needle) ? texts->holding(needle, cancel)
                                                                       : holdingText(main, query, typed, cancel);
    if (cancel && cancel->load()) {
        found.outcome = Search::TSearchResult::Outcome::Cancelled;
        found.ids.clear();
        return;
    }
    if (!holding.isEmpty()) {
        found.ids = unite(found.ids, holding);
        found.outcome = Search::TSearchResult::Outcome::Found;
    }
}

} // namespace

QByteArray foldedText(const QString &typed)
{
    if (typed.isEmpty() || !Cp1251::canEncode(typed)) {
        return {};
    }
    const auto &lower = Cp1251::lowerTable();
    QByteArray needle = Cp1251::fromUnicode(typed);
    for (char &c : needle) {
        c = char(lower[static_cast<unsigned char>(c)]);
    }
    return needle;
}

QVector<int> holdingText(Fb::Transaction &main, const TListQuery &query, const QString &typed, const std::atomic_bool *cancel)
{
    QVector<int> ids;
    const QByteArray needle = foldedText(typed);
    if (needle.isEmpty()) {
        return ids; // the base's text has no such characters
    }
    const auto &lower = Cp1251::lowerTable();
    // The server's case-blind CONTAINING goes through Unicode for every row; the bytes compared
    // here through a table cost a fraction of that on a base of a million titles.
    QByteArray folded;
    const auto holds = [&](QByteArrayView field) {
        if (field.size() < needle.size()) {
            return false;
        }
        folded.resize(field.size());
        for (qsizetype i = 0; i < field.size(); ++i) {
            folded[i] = char(lower[static_cast<unsigned char>(field[i])]);
        }
        return memmem(folded.constData(), std::size_t(folded.size()), needle.constData(), std::size_t(needle.size())) != nullptr;
    };
    // The list's own parts and values without the join to what the words found, as the second
    // half of a union would have them.
    const QString from = query.ownFrom();
    const QString where = query.ownWhere();
    if (query.personalFolder) {
        TListQuery folder = query;
        folder.wordSearch = false; // what the words found is not this pass's to restrict it
        folder.fillExchangeTables(main);
    }
    // Without a condition of its own the list is every listed document, and the list's statement
    // keeps only those anyway: the titles alone are read, at half the cost of the joined parts.
    const bool everything = from.trimmed() == TListQuery::StandardFrom.trimmed() && where == TListQuery::BaseWhere;
    Fb::Statement rows(main, everything ? QStringLiteral("select ID, NAME, NAME_RU, NUMBER_VED from ARTICLES")
                                        : QStringLiteral("SELECT a.ID, a.NAME, a.NAME_RU, a.NUMBER_VED ") + from + where);
    if (!everything) {
        for (auto it = query.values.cbegin(); it != query.values.cend(); ++it) {
            rows.bind(it.key(), it.value());
        }
    }
    rows.execute();
    for (int n = 0; rows.next(); ++n) {
        if ((n & 4095) == 0 && cancel && cancel->load()) {
            break;
        }
        if (holds(rows.textView(1)) || holds(rows.textView(2)) || holds(rows.textView(3))) {
            ids.append(rows.integer(0));
        }
    }
    rows.close();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

Search::TSearchResult find(const TListQuery &query, Fb::Statement &indexQuery, Fb::Transaction &main, const std::atomic_bool *cancel)
{
    Search::TSearchResult found = Search::FindDocuments(indexQuery, wordsOf(query), cancel);
    try {
        addTitleText(found, query, main, nullptr, cancel);
    } catch (const Fb::Error &e) {
        return failed(QStringLiteral("the titles cannot be read: %1").arg(e.message()));
    }
    return found;
}

Search::TSearchResult find(const TListQuery &query, const QString &indexLocation, const QString &mainLocation,
                           const Fb::ConnectParams &params, const std::atomic_bool *cancel)
{
    Search::TSearchResult found = Search::FindDocuments(indexLocation, params, wordsOf(query), cancel);
    if (!found.ok() || query.titleWords.trimmed().isEmpty()) {
        return found;
    }
    try {
        Fb::Attachment main(mainLocation, params);
        main.connect();
        {
            Fb::Transaction reader(main, Fb::TransactionKind::Reader);
            const std::shared_ptr<const TTitleTexts> texts = TTitleTexts::current(mainLocation, reader, cancel);
            addTitleText(found, query, reader, texts.get(), cancel);
        }
        main.disconnect();
    } catch (const Fb::Error &e) {
        return failed(QStringLiteral("the titles cannot be read: %1").arg(e.message()));
    }
    return found;
}

} // namespace ListWords
