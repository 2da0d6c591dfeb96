#pragma once

#include <QList>
#include <QString>

// The words of a search query as the word index knows them. The index's word forms are made by the
// same rules (wordforms.h), so a word typed in a query and the same word in a title or a text
// always meet.
namespace Search {

// How the words of a query combine.
enum class MatchMode {
    Phrase = 0,   // every word, next to each other in this order (titles only)
    AllWords = 1,
    AnyWord = 2,  // "=" before a word excludes the documents that hold it
};

enum class WordOperator { Load, Or, And, Not };

struct QueryWord
{
    QString word;
    WordOperator op = WordOperator::Load;

    bool operator==(const QueryWord &other) const = default;
};

// The query text reduced to its words in lower case, each followed by the separator typed after it
// (space, "+", "," or "="). A word is letters (Latin, Cyrillic with the Ukrainian і, ї, є, ґ),
// digits, apostrophes (stored as double quotes), "." and "-" inside it; a word of one character is
// dropped with its separator; a word touched by any other character ("!", "?", brackets) is
// dropped. "+", "," or "=" typed apart from the words still sets the operator of the next word.
QString NormalizeQuery(const QString &text);

// The words of a normalised query with their operators: the first loads; in the phrase and
// all-words modes every further word is AND; in the any-word mode "=" before a word is NOT and
// every other separator OR.
QList<QueryWord> SplitQuery(const QString &normalized, MatchMode mode);

} // namespace Search
