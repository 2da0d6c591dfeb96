// The words typed in a search field, reduced to the forms the word index is asked for.
#include "fuzzcheck.h"

#include <core/cp1251.h>
#include <search/querytext.h>
#include <search/wordforms.h>

#include <QStringList>

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('+') || c == QLatin1Char(',') || c == QLatin1Char('=');
}

// Characters that a title holds and a query may type, each as one input byte picks it: letters of
// both cases and scripts, digits, the characters inside words, spaces. No quote or apostrophe:
// a query reads those by their neighbours, the index by themselves.
QString wordText(const QByteArray &bytes)
{
    static const QString alphabet = QStringLiteral(u"abzABZ09.-  \u0430\u044f\u0410\u042f\u0456\u0457\u0454\u0491"
                                                   u"\u0406\u0407\u0404\u0490\u0451\u0401xy");
    QString text;
    for (const char b : bytes) {
        text += alphabet.at(static_cast<unsigned char>(b) % alphabet.size());
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto mode = static_cast<Search::MatchMode>(data[0] % 3);
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);

    // Anything typed: the normalised text is words and single separators between them.
    const QString normalized = Search::NormalizeQuery(QString::fromUtf8(bytes));
    if (!normalized.isEmpty()) {
        FUZZ_CHECK(!isSeparator(normalized.front()) && !isSeparator(normalized.back()));
    }
    for (qsizetype i = 1; i < normalized.size(); ++i) {
        FUZZ_CHECK(!(isSeparator(normalized.at(i)) && isSeparator(normalized.at(i - 1))));
    }
    const QList<Search::QueryWord> words = Search::SplitQuery(normalized, mode);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Search::QueryWord &word = words.at(i);
        FUZZ_CHECK(word.word.size() > 1);
        FUZZ_CHECK((i == 0) == (word.op == Search::WordOperator::Load));
        FUZZ_CHECK(mode == Search::MatchMode::AnyWord || i == 0 || word.op == Search::WordOperator::And);
    }

    // Words of a title typed again in a query meet the index's forms of that title.
    const QString title = wordText(bytes);
    QStringList typed;
    for (const QString &word : Search::NormalizeQuery(title).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.size() <= Search::WordForms::MaxFormLength) {
            typed << word;
        }
    }
    QStringList indexed;
    for (const QByteArray &form : Search::WordForms::formsOf(Cp1251::fromUnicode(title))) {
        indexed << Cp1251::toUnicode(form);
    }
    if (typed != indexed) {
        std::fprintf(stderr, "query: %s\nindex: %s\n", qPrintable(typed.join(u'|')), qPrintable(indexed.join(u'|')));
        std::abort();
    }
    return 0;
}
