#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringView>

#include <cstddef>

// The pieces every generated text is made of: bilingual word pairs, random draws, numbers and
// dates, and the builder that writes a title in both languages at once.
//
// The vocabularies (content/words) are constexpr QStringView tables: a title is then a handful of
// appends into one reserved QString per language, with no conversions or temporary strings, which
// keeps a million titles cheap.
//
// Phrases are stored already inflected (Ukrainian and Russian cases differ after the same
// preposition), so the two languages stay grammatical and in step without any morphology at run
// time. Russian phrases that follow "о" carry their own preposition because it turns into "об"
// before a vowel.

namespace DemoContent {

using Text = QStringView;

// The same words in Ukrainian and in Russian.
struct Pair
{
    Text uk;
    Text ru;
};

// Random draws are always made in separate statements: the evaluation order of operands of one
// expression is unspecified, and output must not depend on the compiler.
template <typename T, std::size_t N>
const T &pickFrom(QRandomGenerator &rng, const T (&items)[N])
{
    return items[rng.bounded(quint32(N))];
}

inline int pick(QRandomGenerator &rng, int count)
{
    return int(rng.bounded(quint32(count)));
}

inline int between(QRandomGenerator &rng, int low, int high)
{
    return low + pick(rng, high - low + 1);
}

inline bool chance(QRandomGenerator &rng, int percent)
{
    return pick(rng, 100) < percent;
}

inline void appendNumber(QString &out, qint64 value, int width = 0)
{
    char16_t digits[24];
    int pos = 24;
    const bool negative = value < 0;
    quint64 rest = negative ? quint64(-value) : quint64(value);
    do {
        digits[--pos] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (24 - pos < width) {
        digits[--pos] = u'0';
    }
    if (negative) {
        digits[--pos] = u'-';
    }
    out += QStringView(digits + pos, 24 - pos);
}

// A title being written in both languages at once.
struct Builder
{
    QString uk;
    QString ru;

    Builder()
    {
        uk.reserve(224);
        ru.reserve(224);
    }
    void add(Text ukText, Text ruText)
    {
        uk += ukText;
        ru += ruText;
    }
    void add(const Pair &pair) { add(pair.uk, pair.ru); }
    void both(Text text) { add(text, text); }
    void number(qint64 value, int width = 0)
    {
        appendNumber(uk, value, width);
        appendNumber(ru, value, width);
    }
};

struct Date
{
    int day = 1;
    int month = 1;
    int year = 2000;
};

Date randomDate(QRandomGenerator &rng, int fromYear, int toYear);
void appendNumericDate(QString &out, const Date &date);
void appendDateBoth(Builder &b, const Date &date);
QString romanNumeral(int value);

} // namespace DemoContent
