/*
 * Turns numbers and dates into text for the titles: Roman numerals, random calendar dates and
 * their dotted form.
 */
#include "content/textparts.h"

#include <array>
#include <utility>

namespace DemoContent {

// Takes the largest weight that still fits, so 1994 becomes M, CM, XC, IV; zero and negative
// values give an empty string.
QString romanNumeral(int value)
{
    static constexpr std::array<std::pair<int, Text>, 13> table {{
        {1000, u"M"}, {900, u"CM"}, {500, u"D"}, {400, u"CD"}, {100, u"C"}, {90, u"XC"},
        {50, u"L"}, {40, u"XL"}, {10, u"X"}, {9, u"IX"}, {5, u"V"}, {4, u"IV"}, {1, u"I"},
    }};
    QString out;
    for (const auto &[weight, letters] : table) {
        while (value >= weight) {
            out += letters;
            value -= weight;
        }
    }
    return out;
}

Date randomDate(QRandomGenerator &rng, int fromYear, int toYear)
{
    Date date;
    date.year = between(rng, fromYear, toYear);
    date.month = between(rng, 1, 12);
    static constexpr int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Leap years keep the day in range: February has 29 days in 2000 and 28 in 1900.
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    const int length = monthLengths[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
    date.day = between(rng, 1, length);
    return date;
}

void appendNumericDate(QString &out, const Date &date)
{
    // The padding gives 05.03.2021 for 5 March 2021.
    appendNumber(out, date.day, 2);
    out += u'.';
    appendNumber(out, date.month, 2);
    out += u'.';
    appendNumber(out, date.year, 4);
}

void appendDateBoth(Builder &b, const Date &date)
{
    appendNumericDate(b.uk, date);
    appendNumericDate(b.ru, date);
}

} // namespace DemoContent
