/*
 * Builds consultation titles in Ukrainian and Russian side by side: a choice is drawn once and its
 * matching texts go to the two halves of the Builder, so both languages describe the same thing.
 * consultationTitle writes a question or a topic first and then, for seven rolls in ten, the
 * source it is cited from. Pieces are joined by plain appending, so spaces, brackets and question
 * marks belong to the fragments, and the order of calls is the order of words.
 */
#include "content/titles.h"

#include "content/words/acts.h"
#include "content/words/consultations.h"

namespace DemoContent {

namespace {

void appendConsultationDetail(QRandomGenerator &rng, Builder &b, int field, int procedure)
{
    // One roll picks the mix of details: 0 to 2 give a situation, 3 a situation and a year, 4 to 6
    // a year, 7 and 8 a scope, 9 a situation and a scope. At least one detail is therefore added
    // whatever the roll.
    const int kind = pick(rng, 10);
    if (kind < 4 || kind == 9) {
        b.add(pickFrom(rng, kSituations));
    }
    if (kind >= 3 && kind < 7) {
        appendPeriod(b, YearStyle::Actual, between(rng, 2004, 2025), 0);
    }
    if (kind >= 7) {
        appendScope(rng, b, field, procedure, YearStyle::Actual);
    }
}

// Published answers cite the letter or the individual tax consultation they
// come from, e.g. "(ІПК ДПС від 12.03.2021 № 1234/ІПК/99-00-21-03-02-06)".
void appendConsultationSource(QRandomGenerator &rng, Builder &b)
{
    const int kind = pick(rng, 10);
    if (kind < 3) {
        return;
    }
    if (kind < 7) {
        const Date date = randomDate(rng, 2017, 2025);
        b.add(u" (ІПК ДПС від ", u" (ИНК ГНС от ");
        appendDateBoth(b, date);
        b.both(u" № ");
        b.number(between(rng, 1, 9999));
        b.add(u"/ІПК/", u"/ИНК/");
        b.number(between(rng, 1, 99), 2);
        b.both(u"-00-");
        b.number(between(rng, 1, 24), 2);
        // The zero is part of the literal, so the number after it has to stay a single digit: 6
        // gives "-06", while 10 would give "-010".
        b.both(u"-0");
        b.number(between(rng, 1, 9));
        b.both(u"-0");
        b.number(between(rng, 1, 9));
        b.both(u")");
        return;
    }
    const Date date = randomDate(rng, 1998, 2025);
    b.add(u" (лист ", u" (письмо ");
    b.add(pickFrom(rng, kAdvisers));
    b.add(u" від ", u" от ");
    appendDateBoth(b, date);
    b.both(u" № ");
    b.number(between(rng, 1, 39999));
    b.both(u"/");
    b.number(between(rng, 1, 99));
    b.both(u"-");
    b.number(between(rng, 1, 25), 2);
    b.both(u")");
}

void consultationQuestion(QRandomGenerator &rng, Builder &b)
{
    const int form = pick(rng, 12);
    if (form < 4) {
        const Pair &question = pickFrom(rng, kOperationQuestions);
        const Pair &operation = pickFrom(rng, kOperations);
        b.add(question);
        b.add(operation);
        // A roll of 0 adds the place alone, 1 the period alone, and 2 or 3 both, so the question
        // is never left bare.
        const int detail = pick(rng, 4);
        if (detail != 1) {
            b.add(pickFrom(rng, kOperationPlaces));
        }
        if (detail != 0) {
            appendPeriod(b, YearStyle::Actual, between(rng, 2004, 2025), 0);
        }
        b.both(u"?");
        return;
    }
    if (form < 6) {
        const Pair &holder = pickFrom(rng, kRightHolders);
        const Pair &right = pickFrom(rng, kRights);
        b.add(u"Чи має право ", u"Имеет ли право ");
        b.add(holder);
        b.add(u" на ", u" на ");
        b.add(right);
        const int detail = pick(rng, 3);
        if (detail != 1) {
            b.add(pickFrom(rng, kSituations));
        }
        if (detail != 0) {
            appendPeriod(b, YearStyle::Actual, between(rng, 2004, 2025), 0);
        }
        b.both(u"?");
        return;
    }
    if (form < 9) {
        b.add(u"Щодо ", u"Относительно ");
    } else if (form == 9) {
        b.add(u"Про порядок ", u"О порядке ");
    } else if (form == 10) {
        b.add(u"Роз'яснення щодо ", u"Разъяснение относительно ");
    } else {
        b.add(u"Окремі питання ", u"Отдельные вопросы ");
    }
    int field = 0;
    int index = 0;
    // The drawn procedure reports its field and index through the pointers. They are handed on so
    // that a scope, if one is added, is chosen for this very procedure.
    b.add(randomProcedure(rng, &field, &index));
    appendConsultationDetail(rng, b, field, index);
}

} // namespace

void consultationTitle(QRandomGenerator &rng, Builder &b)
{
    consultationQuestion(rng, b);
    appendConsultationSource(rng, b);
}

} // namespace DemoContent
