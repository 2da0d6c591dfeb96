/*
 * Writes region names in the grammatical case a title needs, in both languages. One index covers
 * two tables: values below kOblastCount are oblasts, built from a stem and an ending, and the
 * values after them are special regions stored as whole phrases. Callers must keep the index below
 * kRegionCount.
 */
#include "content/regions.h"

#include "content/words/catalog.h"

namespace DemoContent {

void appendRegion(Builder &b, int index, RegionCase regionCase)
{
    if (index >= kOblastCount) {
        const SpecialRegion &special = kSpecialRegions[index - kOblastCount];
        switch (regionCase) {
        case RegionCase::Nominative:
            b.add(special.nominative);
            break;
        case RegionCase::Genitive:
            b.add(special.genitive);
            break;
        case RegionCase::Locative:
            b.add(special.locative);
            break;
        }
        return;
    }
    b.add(kOblasts[index].uk, kOblasts[index].ru);
    // The endings complete the stem: "Львівськ" becomes "Львівська область", "Львівської області"
    // or "Львівській області".
    switch (regionCase) {
    case RegionCase::Nominative:
        b.add(u"а область", u"ая область");
        break;
    case RegionCase::Genitive:
        b.add(u"ої області", u"ой области");
        break;
    case RegionCase::Locative:
        b.add(u"ій області", u"ой области");
        break;
    }
}

bool startsWithVowel(QStringView text)
{
    static constexpr QStringView vowels = u"АЕЄИІЇОУЮЯаеєиіїоуюя";
    // The emptiness test comes first because front() needs at least one character.
    return !text.isEmpty() && vowels.contains(text.front());
}

void appendInRegion(Builder &b, int index, bool leadingSpace)
{
    // This must be the text appendRegion will print first, since its opening letter decides the
    // preposition: "в Одеській" but "у Львівській". Russian keeps "в" in both.
    const Text ukFirst = index >= kOblastCount ? kSpecialRegions[index - kOblastCount].locative.uk : kOblasts[index].uk;
    if (leadingSpace) {
        b.both(u" ");
    }
    b.add(startsWithVowel(ukFirst) ? Text(u"в ") : Text(u"у "), u"в ");
    appendRegion(b, index, RegionCase::Locative);
}

} // namespace DemoContent
