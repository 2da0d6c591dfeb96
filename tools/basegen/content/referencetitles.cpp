/*
 * Produces titles of reference material in Ukrainian and Russian, such as exchange rates, price
 * indices, tax rates, calendars and directories. A single roll picks the pattern, and the pattern
 * draws its own subject, region and date. Nearly all the variety comes from the date or the month
 * and year, which every pattern includes. Draws shared by both languages are made once and then
 * appended to the two halves together.
 */
#include "content/titles.h"

#include "content/regions.h"
#include "content/words/acts.h"
#include "content/words/references.h"

namespace DemoContent {

void referenceTitle(QRandomGenerator &rng, Builder &b)
{
    // Exchange rates take 8 of the 24 values, a third of the titles, and the named references at
    // the end take 5. The price index and local taxes have 2 each, and the remaining patterns have
    // 1.
    const int form = pick(rng, 24);
    if (form < 8) {
        const Pair &currency = pickFrom(rng, kCurrencies);
        const Date date = randomDate(rng, 1996, 2025);
        b.add(u"Офіційний курс ", u"Официальный курс ");
        b.add(currency);
        b.add(u" до гривні на ", u" к гривне на ");
        appendDateBoth(b, date);
    } else if (form == 8) {
        const Date date = randomDate(rng, 1996, 2025);
        b.add(u"Офіційні курси валют, встановлені Національним банком України, на ",
              u"Официальные курсы валют, установленные Национальным банком Украины, на ");
        appendDateBoth(b, date);
    } else if (form == 9) {
        const Date date = randomDate(rng, 1996, 2025);
        b.add(u"Облікова ставка Національного банку України станом на ",
              u"Учетная ставка Национального банка Украины по состоянию на ");
        appendDateBoth(b, date);
    } else if (form == 10) {
        const Pair &group = pickFrom(rng, kLivingWageGroups);
        const Date date = randomDate(rng, 2000, 2025);
        b.add(u"Прожитковий мінімум для ", u"Прожиточный минимум для ");
        b.add(group);
        b.add(u" з ", u" с ");
        appendDateBoth(b, date);
    } else if (form == 11) {
        const Date date = randomDate(rng, 2000, 2025);
        b.add(u"Розмір мінімальної заробітної плати з ", u"Размер минимальной заработной платы с ");
        appendDateBoth(b, date);
    } else if (form < 14) {
        // The phrase ends without a space because what follows brings its own: the region when
        // there is one, otherwise the fragment before the month. Leaving the region out thus
        // leaves no double space.
        b.add(u"Індекс споживчих цін", u"Индекс потребительских цен");
        if (chance(rng, 85)) {
            appendInRegion(b, pick(rng, kRegionCount));
        }
        const Pair &month = pickFrom(rng, kMonths);
        const int year = between(rng, 1996, 2025);
        b.add(u" за ", u" за ");
        b.add(month);
        b.both(u" ");
        b.number(year);
        b.add(u" року", u" года");
    } else if (form < 16) {
        const Pair &tax = pickFrom(rng, kLocalTaxes);
        // Unlike the price index, a local tax title always names a region, since these rates are
        // set locally.
        const int region = pick(rng, kRegionCount);
        const int year = between(rng, 2011, 2025);
        b.add(u"Ставки ", u"Ставки ");
        b.add(tax);
        appendInRegion(b, region);
        appendPeriod(b, YearStyle::Planned, year, 0);
    } else if (form == 16) {
        const Pair &month = pickFrom(rng, kMonths);
        const int year = between(rng, 2000, 2025);
        b.add(u"Календар бухгалтера", u"Календарь бухгалтера");
        // A quarter of the calendars stay general. The next fragment starts with a space, so the
        // optional kind needs none at its end.
        if (chance(rng, 75)) {
            b.add(pickFrom(rng, kBookkeeperKinds));
        }
        b.add(u" на ", u" на ");
        b.add(month);
        b.both(u" ");
        b.number(year);
        b.add(u" року", u" года");
    } else if (form == 17) {
        const Date date = randomDate(rng, 2000, 2025);
        b.add(u"Розміри пенсій та соціальних виплат з ", u"Размеры пенсий и социальных выплат с ");
        appendDateBoth(b, date);
    } else if (form == 18) {
        b.add(u"Телефонний довідник ", u"Телефонный справочник ");
        // The directory covers either one institution or the authorities of a region. Both follow
        // a noun and so stand in the genitive, and both are closed by the same date.
        if (chance(rng, 50)) {
            b.add(pickFrom(rng, kInstitutionsGenitive));
        } else {
            b.add(u"органів влади ", u"органов власти ");
            appendRegion(b, pick(rng, kRegionCount), RegionCase::Genitive);
        }
        const Date date = randomDate(rng, 2000, 2025);
        b.add(u" (станом на ", u" (по состоянию на ");
        appendDateBoth(b, date);
        b.both(u")");
    } else {
        // The names come from a fixed list, so the date in brackets is what tells two titles with
        // the same name apart.
        const Pair &name = pickFrom(rng, kReferenceNames);
        const Date date = randomDate(rng, 2000, 2025);
        b.add(name);
        b.add(u" (станом на ", u" (по состоянию на ");
        appendDateBoth(b, date);
        b.both(u")");
    }
}

} // namespace DemoContent
