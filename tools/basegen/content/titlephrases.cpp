/*
 * Writes the phrases that titles share: a procedure, the tail that narrows it, a dated serial
 * number and a company name. procedureIn hands back the indexes of its choice, and appendScope
 * needs them to stay within the same field and to look for a different second procedure. All draws
 * come from the caller's generator, so their order decides the result for a seed.
 */
#include "content/titles.h"

#include "content/regions.h"
#include "content/words/acts.h"
#include "content/words/courts.h"

#include <array>
#include <iterator>

namespace DemoContent {

const Pair &procedureIn(QRandomGenerator &rng, int fieldMask, int *fieldIndex, int *procedureIndex)
{
    // Gathers the indexes of the fields whose bit is set: a mask of 5 gives candidates 0 and 2. A
    // mask that matches none falls back to a draw over all the fields.
    std::array<int, std::size(kFields)> candidates {};
    int count = 0;
    for (int i = 0; i < int(std::size(kFields)); ++i) {
        if (fieldMask & (1 << i)) {
            candidates[count++] = i;
        }
    }
    const int field = count > 0 ? candidates[pick(rng, count)] : pick(rng, int(std::size(kFields)));
    const int procedure = pick(rng, kFields[field].count);
    if (fieldIndex) {
        *fieldIndex = field;
    }
    if (procedureIndex) {
        *procedureIndex = procedure;
    }
    return kFields[field].procedures[procedure];
}

const Pair &randomProcedure(QRandomGenerator &rng, int *fieldIndex, int *procedureIndex)
{
    return procedureIn(rng, AllFields, fieldIndex, procedureIndex);
}

void appendPeriod(Builder &b, YearStyle style, int from, int length)
{
    if (style == YearStyle::Planned) {
        b.both(u" на ");
    } else {
        b.add(u" у ", u" в ");
    }
    b.number(from);
    // length is the distance between the years, not their count: from 2020 with length 3 gives
    // 2020–2023, and 0 gives a single year.
    if (length > 0) {
        b.both(u"–");
        b.number(from + length);
        b.add(style == YearStyle::Planned ? Text(u" роки") : Text(u" роках"),
              style == YearStyle::Planned ? Text(u" годы") : Text(u" годах"));
    } else {
        b.add(style == YearStyle::Planned ? Text(u" рік") : Text(u" році"),
              style == YearStyle::Planned ? Text(u" год") : Text(u" году"));
    }
}

void appendScope(QRandomGenerator &rng, Builder &b, int field, int procedure, YearStyle years, int barePercent)
{
    if (chance(rng, barePercent)) {
        return;
    }
    // Kinds run from 4 to 19. Those that return have a complete tail; 11 to 16 break out of the
    // switch and get a year in half the cases.
    const int kind = 4 + pick(rng, 16);
    switch (kind) {
    case 4:
    case 5:
    case 6:
        appendPeriod(b, years, between(rng, 1995, 2025), 0);
        return;
    case 7: {
        const int from = between(rng, 1995, 2024);
        appendPeriod(b, years, from, between(rng, 2, 5));
        return;
    }
    case 8:
    case 9:
    case 10:
        appendInRegion(b, pick(rng, kRegionCount));
        return;
    case 11:
    case 12:
        b.add(u" у сфері ", u" в сфере ");
        b.add(kFields[field].sphere);
        break;
    case 13:
    case 14:
        b.add(pickFrom(rng, kTimeScopes));
        break;
    case 17:
    case 18:
        appendInRegion(b, pick(rng, kRegionCount));
        appendPeriod(b, years, between(rng, 1995, 2025), 0);
        return;
    default: {
        const Field &f = kFields[field];
        int second = pick(rng, f.count);
        // A repeat moves on to the next procedure, wrapping at the end: with 5 procedures, 4
        // becomes 0.
        if (second == procedure) {
            second = (second + 1) % f.count;
        }
        b.add(u" та ", u" и ");
        b.add(f.procedures[second]);
        if (kind == 19) {
            appendInRegion(b, pick(rng, kRegionCount));
            return;
        }
        break;
    }
    }
    // The narrower tails alone repeat too often across a large base.
    if (chance(rng, 50)) {
        appendPeriod(b, years, between(rng, 1995, 2025), 0);
    }
}

void appendProcedureWithScope(QRandomGenerator &rng, Builder &b, int fieldMask, YearStyle years, int barePercent)
{
    int field = 0;
    int index = 0;
    // Comes first because it fills field and index for appendScope.
    b.add(procedureIn(rng, fieldMask, &field, &index));
    appendScope(rng, b, field, index, years, barePercent);
}

void appendSerialNumber(QRandomGenerator &rng, Builder &b, int high)
{
    // One date serves both languages; drawing it twice would make them disagree.
    const Date date = randomDate(rng, 1992, 2025);
    const int number = between(rng, 1, high);
    b.add(u" від ", u" от ");
    appendNumericDate(b.uk, date);
    appendNumericDate(b.ru, date);
    b.both(u" № ");
    b.number(number);
}

void appendCompany(QRandomGenerator &rng, Builder &b, bool russianDative)
{
    const PartyKind &kind = pickFrom(rng, kCompanyKinds);
    const Text head = pickFrom(rng, kBrandHeads);
    const Text tail = pickFrom(rng, kBrandTails);
    // Ukrainian takes the genitive either way; russianDative changes the Russian words alone.
    b.add(kind.ukGenitive, russianDative ? kind.ruDative : kind.ruGenitive);
    b.both(u" «");
    b.both(head);
    b.both(tail);
    b.both(u"»");
}

} // namespace DemoContent
