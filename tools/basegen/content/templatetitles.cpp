/*
 * Builds the title of one template document, such as a contract, an order, a claim or a numbered
 * form, in Ukrainian and Russian at once. One draw out of 20 chooses the form, further draws fill
 * it from the word tables, and a last draw out of 20 may add a note in brackets. The number and
 * order of the draws are part of the result: an extra one anywhere changes the titles that follow
 * for the same seed.
 */
#include "content/titles.h"

#include "content/words/acts.h"
#include "content/words/templates.h"

#include <iterator>

namespace DemoContent {

void templateTitle(QRandomGenerator &rng, Builder &b)
{
    // The bounds below are weights out of 20: 0 to 4 give a contract about an object in 25% of
    // titles, while a single value such as 7 or 12 gives 5%.
    const int form = pick(rng, 20);
    if (form < 5) {
        const ContractKind &kind = pickFrom(rng, kContractKinds);
        int object = pick(rng, int(std::size(kContractObjects)));
        // A contract kind limited to movables redraws an unsuitable object from index 8 on. The
        // table has to keep movable objects from that index to its end, or the redraw could return
        // another unsuitable one.
        if (kind.movableOnly && !kContractObjects[object].movable) {
            static constexpr int firstMovable = 8;
            object = firstMovable + pick(rng, int(std::size(kContractObjects)) - firstMovable);
        }
        b.add(u"Договір ", u"Договор ");
        b.add(kind.name);
        b.add(kContractObjects[object].name);
        if (chance(rng, 45)) {
            b.add(pickFrom(rng, kContractParties));
        }
    } else if (form < 7) {
        b.add(u"Договір ", u"Договор ");
        b.add(pickFrom(rng, kContracts));
        if (chance(rng, 45)) {
            b.add(pickFrom(rng, kContractParties));
        }
    } else if (form == 7) {
        b.add(u"Трудовий договір з ", u"Трудовой договор с ");
        b.add(pickFrom(rng, kPositions).instrumental);
        if (chance(rng, 40)) {
            b.add(pickFrom(rng, kEntities));
        }
    } else if (form < 10) {
        b.add(u"Посадова інструкція ", u"Должностная инструкция ");
        b.add(pickFrom(rng, kPositions).genitive);
        if (chance(rng, 50)) {
            b.add(pickFrom(rng, kEntities));
        }
    } else if (form < 12) {
        const Pair &order = pickFrom(rng, kPositionOrders);
        b.add(u"Наказ ", u"Приказ ");
        b.add(order);
        b.add(pickFrom(rng, kPositions).genitive);
        if (chance(rng, 30)) {
            b.add(pickFrom(rng, kEntities));
        }
    } else if (form == 12) {
        b.add(u"Наказ ", u"Приказ ");
        b.add(pickFrom(rng, kOrders));
        if (chance(rng, 40)) {
            b.add(pickFrom(rng, kEntities));
        }
    } else if (form < 15) {
        b.add(u"Заява ", u"Заявление ");
        b.add(pickFrom(rng, kApplications));
    } else if (form == 15) {
        b.add(u"Позовна заява ", u"Исковое заявление ");
        b.add(pickFrom(rng, kTemplateClaims));
    } else if (form == 16) {
        b.both(u"Акт ");
        b.add(pickFrom(rng, kActsOf));
        if (chance(rng, 30)) {
            b.add(pickFrom(rng, kEntities));
        }
    } else if (form == 17) {
        b.add(u"Довіреність ", u"Доверенность ");
        b.add(pickFrom(rng, kPowersOfAttorney));
    } else {
        const int formNumber = between(rng, 1, 99);
        b.add(u"Форма № ", u"Форма № ");
        b.number(formNumber);
        if (chance(rng, 50)) {
            b.both(u"-");
            b.number(between(rng, 1, 12));
        }
        b.add(u" для ", u" для ");
        b.add(randomProcedure(rng));
    }
    // 0 and 1 add the sample note, 2 to 5 a year of edition, 6 a variant, 7 to 18 an approving
    // order, and 19 leaves the title bare.
    const int tail = pick(rng, 20);
    if (tail < 2) {
        b.add(u" (зразок заповнення)", u" (образец заполнения)");
    } else if (tail < 6) {
        b.add(u" (редакція ", u" (редакция ");
        b.number(between(rng, 1996, 2025));
        b.add(u" року)", u" года)");
    } else if (tail < 7) {
        b.add(u" (варіант ", u" (вариант ");
        b.number(between(rng, 2, 9));
        b.both(u")");
    } else if (tail < 19) {
        b.add(u" (форма, затверджена наказом ", u" (форма, утвержденная приказом ");
        b.add(pickFrom(rng, kAdvisers));
        appendSerialNumber(rng, b, 2000);
        b.both(u")");
    }
}

} // namespace DemoContent
