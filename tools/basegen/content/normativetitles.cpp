/*
 * Generates titles for normative documents in Ukrainian and Russian, with normativeTitle choosing
 * a builder by the Ukrainian name of the document type. Laws, codes, agreements, norms, standards,
 * safety rules and letters have builders of their own; a few rule-like kinds start with their own
 * name, and whatever remains gets the general wording of an act. Within a builder one roll selects
 * the phrase pattern, and the width of its range is its weight. The two languages often need
 * different grammatical cases after the same phrase, so the word tables hold several forms and the
 * form must match the preposition before it.
 */
#include "content/titles.h"

#include "content/regions.h"
#include "content/words/acts.h"
#include "content/words/catalog.h"

#include <iterator>

// Titles of normative acts: resolutions and orders, laws, codes, agreements, building norms,
// standards, safety and sanitary rules, letters. Court decisions, templates and reference books
// filed among the acts take their own family's titles.

namespace DemoContent {

namespace {

// Selects the Russian case of the act's name; Ukrainian uses the genitive throughout. Amend
// follows "изменений в" and needs the accusative. AmendPoint follows "в пункт" and Repeal follows
// "утратившим силу", and both need the genitive.
enum class ReferenceCase { Amend, AmendPoint, Repeal };

// Returns which kind of act was referred to.
int appendActReference(QRandomGenerator &rng, Builder &b, ReferenceCase referenceCase)
{
    // The index is compared with fixed numbers below and returned to the caller, so the order of
    // kActReferences matters. Entry 0 is followed by an institution, 1 has a lower serial limit, 2
    // takes the suffix "-р" and 3 is followed by a regional council. Moving a table entry means
    // changing these numbers too.
    const int kind = pick(rng, int(std::size(kActReferences)));
    const ActReference &reference = kActReferences[kind];
    switch (referenceCase) {
    case ReferenceCase::Amend:
        b.add(reference.ukGenitive, reference.ruAccusative);
        break;
    case ReferenceCase::AmendPoint:
        b.add(reference.ukGenitive, reference.ruGenitive);
        break;
    case ReferenceCase::Repeal:
        b.add(reference.ukGenitive, reference.ruGenitive);
        break;
    }
    if (kind == 0) {
        b.add(pickFrom(rng, kInstitutionsGenitive));
    } else if (kind == 3) {
        const int region = pick(rng, kOblastCount);
        b.add(kOblasts[region].uk, kOblasts[region].ru);
        b.add(u"ої обласної ради", u"ого областного совета");
    }
    appendSerialNumber(rng, b, kind == 1 ? 1500 : 2500);
    // The suffix belongs to the serial number, so it has to come directly after it, with nothing
    // appended in between.
    if (kind == 2) {
        b.both(u"-р");
    }
    return kind;
}

void actTitle(QRandomGenerator &rng, Builder &b)
{
    // The number of values a pattern covers out of 30 is its weight: approval covers 0 to 5 and so
    // makes up a fifth of the titles, while a pattern tested with == gets one in thirty. Widening
    // one range takes its share from a neighbour.
    const int form = pick(rng, 30);
    if (form < 6) {
        const ActKind &kind = pickFrom(rng, kActKinds);
        b.add(u"Про затвердження ", u"Об утверждении ");
        b.add(kind.ukGenitive, kind.ruGenitive);
        b.both(u" ");
        appendProcedureWithScope(rng, b);
    } else if (form < 9) {
        const ActKind &kind = pickFrom(rng, kActKinds);
        b.add(u"Про внесення змін до ", u"О внесении изменений в ");
        // "Змін до" governs the genitive and "изменений в" the accusative, so the two halves take
        // different columns of the same row. The approval pattern above uses the genitive in both.
        b.add(kind.ukGenitive, kind.ruAccusative);
        b.both(u" ");
        appendProcedureWithScope(rng, b);
    } else if (form == 9) {
        const ActKind &kind = pickFrom(rng, kActKinds);
        b.add(u"Про затвердження Змін до ", u"Об утверждении Изменений в ");
        b.add(kind.ukGenitive, kind.ruAccusative);
        b.both(u" ");
        appendProcedureWithScope(rng, b);
    } else if (form < 12) {
        b.add(u"Про деякі питання ", u"О некоторых вопросах ");
        appendProcedureWithScope(rng, b);
    } else if (form == 12) {
        b.add(u"Питання ", u"Вопросы ");
        appendProcedureWithScope(rng, b);
    } else if (form == 13) {
        b.add(u"Про особливості ", u"Об особенностях ");
        appendProcedureWithScope(rng, b);
    } else if (form == 14) {
        b.add(u"Про заходи щодо вдосконалення ", u"О мерах относительно совершенствования ");
        appendProcedureWithScope(rng, b);
    } else if (form == 15) {
        b.add(u"Про реалізацію експериментального проекту щодо ",
              u"О реализации экспериментального проекта относительно ");
        appendProcedureWithScope(rng, b);
    } else if (form == 16) {
        b.add(u"Про затвердження Плану заходів щодо ", u"Об утверждении Плана мероприятий относительно ");
        // A plan names the bare procedure and then a year of its own in the Planned style, so it
        // bypasses the scope helper used by its neighbours.
        b.add(randomProcedure(rng));
        appendPeriod(b, YearStyle::Planned, between(rng, 1995, 2025), 0);
    } else if (form == 17) {
        b.add(u"Про визнання такими, що втратили чинність, деяких актів щодо ",
              u"О признании утратившими силу некоторых актов относительно ");
        appendProcedureWithScope(rng, b, AllFields, YearStyle::Actual);
    } else if (form == 18) {
        b.add(u"Про затвердження Регламенту ", u"Об утверждении Регламента ");
        // The institution narrows the title here, so the procedure is added without a scope.
        b.add(pickFrom(rng, kInstitutionsGenitive));
        b.add(u" з питань ", u" по вопросам ");
        b.add(randomProcedure(rng));
    } else if (form == 19) {
        b.add(u"Про затвердження форм документів щодо ", u"Об утверждении форм документов относительно ");
        appendProcedureWithScope(rng, b);
    } else if (form < 22) {
        b.add(u"Про порядок ", u"О порядке ");
        appendProcedureWithScope(rng, b);
    } else if (form == 22) {
        b.add(u"Про утворення робочої групи з питань ", u"Об образовании рабочей группы по вопросам ");
        appendProcedureWithScope(rng, b);
    } else if (form == 23) {
        b.add(u"Про затвердження Положення про структурні підрозділи ",
              u"Об утверждении Положения о структурных подразделениях ");
        b.add(pickFrom(rng, kInstitutionsGenitive));
        b.add(u" з питань ", u" по вопросам ");
        b.add(randomProcedure(rng));
    } else if (form < 27) {
        b.add(u"Про внесення змін до ", u"О внесении изменений в ");
        appendActReference(rng, b, ReferenceCase::Amend);
    } else if (form == 27) {
        const int point = between(rng, 1, 40);
        b.add(u"Про внесення змін до пункту ", u"О внесении изменений в пункт ");
        b.number(point);
        b.both(u" ");
        appendActReference(rng, b, ReferenceCase::AmendPoint);
    } else {
        // The Ukrainian participle agrees with the repealed act's gender, so
        // the reference is drawn first and the phrase put in front of it.
        Builder reference;
        // The returned index ties the participle to the act just written into the temporary
        // Builder. A second draw could give a participle of another gender.
        const int kind = appendActReference(rng, reference, ReferenceCase::Repeal);
        b.add(u"Про визнання ", u"О признании утратившим силу ");
        // This goes to the Ukrainian half alone, because the Russian "утратившим силу" was already
        // added and does not change with the act. No separator is inserted before the reference,
        // so the space between them has to come from ukLost.
        b.uk += kActReferences[kind].ukLost;
        b.uk += reference.uk;
        b.ru += reference.ru;
    }
}

void lawTitle(QRandomGenerator &rng, Builder &b)
{
    // Of 20 values, 0 to 4 amend several acts at once, 5 to 8 a code, 9 and 10 one article, 11 and
    // 12 ratify an agreement, 13 to 15 amend a named law, 16 concerns the budget and 17 to 19
    // change a code's final provisions.
    const int form = pick(rng, 20);
    if (form < 5) {
        b.add(u"Про внесення змін до деяких законодавчих актів України щодо ",
              u"О внесении изменений в некоторые законодательные акты Украины относительно ");
        appendProcedureWithScope(rng, b);
    } else if (form < 9) {
        const Code &code = pickFrom(rng, kCodes);
        b.add(u"Про внесення змін до ", u"О внесении изменений в ");
        // Russian wants the accusative after "в", and the nominative column serves for it: the two
        // forms coincide for an inanimate masculine noun such as "кодекс". A name headed by a
        // feminine noun would need a separate form.
        b.add(code.ukGenitive, code.ruNominative);
        b.add(u" щодо ", u" относительно ");
        // The code's own fields limit the choice of procedure, so that the subject of the
        // amendment suits the code being amended.
        appendProcedureWithScope(rng, b, code.fields);
    } else if (form < 11) {
        const Code &code = pickFrom(rng, kCodes);
        const int article = between(rng, 1, 400);
        b.add(u"Про внесення зміни до статті ", u"О внесении изменения в статью ");
        b.number(article);
        b.both(u" ");
        // Here the code depends on "статью", not on "в", so Russian takes the genitive, unlike the
        // amendment of a whole code.
        b.add(code.ukGenitive, code.ruGenitive);
        if (chance(rng, 60)) {
            b.add(u" щодо ", u" относительно ");
            b.add(procedureIn(rng, code.fields));
        }
    } else if (form < 13) {
        const Country &country = pickFrom(rng, kCountries);
        const Pair &subject = pickFrom(rng, kAgreementSubjects);
        b.add(u"Про ратифікацію Угоди між Україною та ", u"О ратификации Соглашения между Украиной и ");
        // "Між" and "между" govern the instrumental, whereas agreementTitle names the country's
        // government and so uses the genitive.
        b.add(country.instrumental);
        b.both(u" ");
        b.add(subject);
    } else if (form < 16) {
        const LawName &law = pickFrom(rng, kLawNames);
        b.add(u"Про внесення змін до Закону України «", u"О внесении изменений в Закон Украины «");
        b.add(law.name);
        b.add(u"» щодо ", u"» относительно ");
        appendProcedureWithScope(rng, b, law.fields);
    } else if (form == 16) {
        const int year = between(rng, 1995, 2025);
        // About three titles in ten are the budget law itself, and the rest amend it. The year is
        // drawn beforehand because both wordings need it.
        if (chance(rng, 30)) {
            b.add(u"Про Державний бюджет України на ", u"О Государственном бюджете Украины на ");
            b.number(year);
            b.add(u" рік", u" год");
        } else {
            b.add(u"Про внесення змін до Закону України «Про Державний бюджет України на ",
                  u"О внесении изменений в Закон Украины «О Государственном бюджете Украины на ");
            b.number(year);
            // The quotation mark opened before the year is closed here, after the word for "year",
            // so the two fragments must be edited together.
            b.add(u" рік» щодо ", u" год» относительно ");
            // The fields are flags joined with |, which lets the procedure come from any of these
            // four.
            b.add(procedureIn(rng, Finance | Social | Education | Health));
        }
    } else {
        const Code &code = pickFrom(rng, kCodes);
        const int section = between(rng, 1, 21);
        b.add(u"Про внесення змін до розділу ", u"О внесении изменений в раздел ");
        // The section is given as a Roman numeral, 14 being XIV, and the same text serves both
        // languages.
        b.both(romanNumeral(section));
        b.add(u" «Прикінцеві та перехідні положення» ", u" «Заключительные и переходные положения» ");
        b.add(code.ukGenitive, code.ruGenitive);
        b.add(u" щодо ", u" относительно ");
        appendProcedureWithScope(rng, b, code.fields);
    }
}

// " (редакція 2015 року)", half of the time.
void appendEdition(QRandomGenerator &rng, Builder &b, int fromYear)
{
    if (chance(rng, 50)) {
        b.add(u" (редакція ", u" (редакция ");
        b.number(between(rng, fromYear, 2025));
        b.add(u" року)", u" года)");
    }
}

void codeTitle(QRandomGenerator &rng, Builder &b)
{
    // Values 0 to 4 give a consolidated code and leave early. The others are codes of conduct: 5
    // to 9 for an institution, 10 and 11 for a regional administration, 12 to 19 for a company,
    // which gets no edition year.
    const int form = pick(rng, 20);
    if (form < 5) {
        // Reference systems keep consolidated editions of the same code.
        const Code &code = pickFrom(rng, kCodes);
        // The date is what separates several editions of one code, so this pattern always includes
        // it.
        const Date date = randomDate(rng, 2001, 2025);
        b.add(code.ukNominative, code.ruNominative);
        b.add(u" (редакція станом на ", u" (редакция по состоянию на ");
        appendDateBoth(b, date);
        b.both(u")");
        return;
    }
    const Pair &kind = pickFrom(rng, kCodeOfConductKinds);
    b.add(kind);
    if (form < 10) {
        b.add(pickFrom(rng, kInstitutionsGenitive));
        appendEdition(rng, b, 2005);
    } else if (form < 12) {
        const int region = pick(rng, kOblastCount);
        b.add(kOblasts[region].uk, kOblasts[region].ru);
        b.add(u"ої обласної державної адміністрації", u"ой областной государственной администрации");
        appendEdition(rng, b, 2005);
    } else {
        appendCompany(rng, b, false);
    }
}

void agreementTitle(QRandomGenerator &rng, Builder &b)
{
    const Country &country = pickFrom(rng, kCountries);
    const Pair &subject = pickFrom(rng, kAgreementSubjects);
    b.add(u"Угода між Кабінетом Міністрів України та Урядом ",
          u"Соглашение между Кабинетом Министров Украины и Правительством ");
    b.add(country.genitive);
    b.both(u" ");
    b.add(subject);
    if (chance(rng, 85)) {
        b.add(u" (вчинено ", u" (совершено ");
        // One date is drawn and then written into each language's string in turn, because
        // appendNumericDate takes a single string and not the Builder. Drawing inside the two
        // calls would let the languages disagree.
        const Date date = randomDate(rng, 1992, 2024);
        appendNumericDate(b.uk, date);
        appendNumericDate(b.ru, date);
        b.both(u")");
    }
}

void buildingNormTitle(QRandomGenerator &rng, Builder &b)
{
    const Pair &group = pickFrom(rng, kNormGroups);
    const Pair &subject = pickFrom(rng, kNormSubjects);
    b.add(group);
    b.both(u". ");
    b.add(subject);
    // Values 0 to 3 add a part number, 4 adds a change number, and 5 to 9 add neither. A part and
    // a change therefore do not appear together.
    const int tail = pick(rng, 10);
    if (tail < 4) {
        b.add(u". Частина ", u". Часть ");
        b.number(between(rng, 1, 6));
    } else if (tail == 4) {
        b.add(u". Зміна № ", u". Изменение № ");
        b.number(between(rng, 1, 4));
    }
    if (chance(rng, 85)) {
        b.add(u" (редакція ", u" (редакция ");
        b.number(between(rng, 2006, 2025));
        b.add(u" року)", u" года)");
    }
}

void standardTitle(QRandomGenerator &rng, Builder &b)
{
    const Pair &product = pickFrom(rng, kStandardProducts);
    const Pair &aspect = pickFrom(rng, kStandardAspects);
    b.add(product);
    b.both(u". ");
    b.add(aspect);
    // The two tests overlap: 0 to 5 add a part, 6 to 8 a part and an origin, 9 to 16 an origin,
    // and 17 to 19 nothing. A roll of 7 can give ". Частина 3 (ISO 9001:2015, IDT)".
    const int tail = pick(rng, 20);
    if (tail < 9) {
        b.add(u". Частина ", u". Часть ");
        b.number(between(rng, 1, 12));
    }
    if (tail >= 6 && tail < 17) {
        // Each entry opens a bracket that the fragment with "IDT" closes, and ends with the space
        // before the number. A new origin must keep to that shape.
        static constexpr Text origins[] = {u" (ISO ", u" (EN ", u" (IEC ", u" (EN ISO "};
        b.both(pickFrom(rng, origins));
        b.number(between(rng, 100, 29999));
        b.both(u":");
        b.number(between(rng, 1995, 2024));
        b.add(u", IDT)", u", IDT)");
    }
}

// Safety and sanitary rules are cited by their designation, which leads the
// title: "НПАОП 0.00-1.15-07. Правила ...", "ДСанПіН 2.2.4-171-10 ...".
void safetyTitle(QRandomGenerator &rng, Builder &b, bool sanitary)
{
    if (sanitary) {
        b.add(u"ДСанПіН ", u"ДСанПиН ");
        b.number(between(rng, 1, 9));
        b.both(u".");
        b.number(between(rng, 1, 9));
        b.both(u".");
        b.number(between(rng, 1, 9));
        b.both(u"-");
        b.number(between(rng, 1, 999), 3);
        b.both(u"-");
        // The last group is a two-digit year, as in the example above, so the width of 2 is needed
        // for the years before 2010: 7 has to appear as "07".
        b.number(between(rng, 0, 25), 2);
        b.both(u" ");
        b.add(u"Державні санітарні норми та правила ", u"Государственные санитарные нормы и правила ");
        b.add(pickFrom(rng, kSanitarySubjects));
    } else {
        b.add(u"НПАОП ", u"НПАОП ");
        b.number(between(rng, 0, 99), 2);
        b.both(u".");
        b.number(between(rng, 0, 99), 2);
        b.both(u"-");
        b.number(between(rng, 1, 8));
        b.both(u".");
        b.number(between(rng, 1, 99), 2);
        b.both(u"-");
        b.number(between(rng, 0, 25), 2);
        b.both(u". ");
        const Pair &works = pickFrom(rng, kSafetyWorks);
        b.add(u"Правила охорони праці ", u"Правила охраны труда ");
        b.add(works);
        if (chance(rng, 60)) {
            b.add(pickFrom(rng, kSafetyIndustries));
        }
    }
    // Both families share this ending, which is why it stands after the branches.
    if (chance(rng, 50)) {
        b.add(u" (редакція ", u" (редакция ");
        b.number(between(rng, 1998, 2025));
        b.add(u" року)", u" года)");
    }
}

void letterTitle(QRandomGenerator &rng, Builder &b)
{
    // Values 0 and 1 share the plain wording, and 6 and 7 fall to the default, so those two
    // patterns are twice as frequent as the others.
    const int form = pick(rng, 8);
    switch (form) {
    case 0:
    case 1:
        b.add(u"Щодо ", u"Относительно ");
        appendProcedureWithScope(rng, b);
        break;
    case 2:
        b.add(u"Про надання роз'яснень щодо ", u"О предоставлении разъяснений относительно ");
        appendProcedureWithScope(rng, b);
        break;
    // The braces are required: without them the later labels would jump past the initialised
    // variables declared here, which C++ does not allow.
    case 3: {
        // Codes are cited down to the subparagraph: "підпункту 14.1.54
        // пункту 14.1 статті 14".
        const Code &code = pickFrom(rng, kCodes);
        const int article = between(rng, 1, 400);
        // Depth 0 cites the article alone, 1 a point of it, and 2 a subparagraph of that point.
        const int depth = pick(rng, 3);
        // Drawn ahead of the blocks because both print it: a subparagraph has to lie within the
        // point named after it. Article 14, point 1 and a last number of 54 give 14.1.54 and then
        // 14.1.
        const int point = between(rng, 1, 30);
        b.add(u"Щодо застосування норм ", u"Относительно применения норм ");
        if (depth == 2) {
            b.add(u"підпункту ", u"подпункта ");
            b.number(article);
            b.both(u".");
            b.number(point);
            b.both(u".");
            b.number(between(rng, 1, 60));
            b.both(u" ");
        }
        // Depth 2 passes through here as well, so the citation runs from the smallest unit up to
        // the article.
        if (depth >= 1) {
            b.add(u"пункту ", u"пункта ");
            b.number(article);
            b.both(u".");
            b.number(point);
            b.both(u" ");
        }
        b.add(u"статті ", u"статьи ");
        b.number(article);
        b.both(u" ");
        b.add(code.ukGenitive, code.ruGenitive);
        if (chance(rng, 60)) {
            b.add(u" під час ", u" при осуществлении ");
            b.add(procedureIn(rng, code.fields));
        }
        break;
    }
    case 4:
        b.add(u"Про направлення інформації щодо ", u"О направлении информации относительно ");
        appendProcedureWithScope(rng, b);
        break;
    case 5:
        b.add(u"Щодо розгляду звернення з питань ", u"Относительно рассмотрения обращения по вопросам ");
        appendProcedureWithScope(rng, b);
        break;
    // The law's own fields guide the procedure, so the activity mentioned is one the law can apply
    // to.
    default: {
        const LawName &law = pickFrom(rng, kLawNames);
        b.add(u"Щодо застосування Закону України «", u"Относительно применения Закона Украины «");
        b.add(law.name);
        b.add(u"» під час ", u"» при осуществлении ");
        appendProcedureWithScope(rng, b, law.fields, YearStyle::Actual);
        break;
    }
    }
}

// Writes a title that opens with the document kind itself and returns true. For another kind it
// returns false before drawing a number or touching the Builder, so the caller can still build a
// different title from a clean start.
bool standaloneKindTitle(QRandomGenerator &rng, Builder &b, QStringView docType)
{
    if (docType == u"Порядок") {
        b.add(u"Порядок ", u"Порядок ");
    } else if (docType == u"Правила") {
        b.add(u"Правила ", u"Правила ");
    } else if (docType == u"Інструкція") {
        b.add(u"Інструкція про порядок ", u"Инструкция о порядке ");
    } else if (docType == u"Положення") {
        b.add(u"Положення про порядок ", u"Положение о порядке ");
    } else if (docType == u"Методичні рекомендації") {
        b.add(u"Методичні рекомендації щодо ", u"Методические рекомендации относительно ");
    } else {
        return false;
    }
    // Bare "Порядок ..." titles are few; most such documents are local or
    // time-bound variants, which is also what keeps titles apart.
    appendProcedureWithScope(rng, b, AllFields, YearStyle::Actual, 8);
    return true;
}

} // namespace

void normativeTitle(QRandomGenerator &rng, Builder &b, const NamedItem &docType)
{
    const QString &type = docType.uk;
    if (type == u"Закон") {
        lawTitle(rng, b);
    } else if (type == u"Кодекс") {
        codeTitle(rng, b);
    } else if (type == u"ДБН") {
        buildingNormTitle(rng, b);
    } else if (type == u"ДСТУ") {
        standardTitle(rng, b);
    } else if (type == u"ДСанПіН" || type == u"НПАОП") {
        // One builder serves both designations, and the flag tells it which of the two to write.
        safetyTitle(rng, b, type == u"ДСанПіН");
    } else if (type == u"Угода") {
        agreementTitle(rng, b);
    } else if (type == u"Лист" || type == u"Роз'яснення" || type == u"Інформація" || type == u"Повідомлення"
               || type == u"Консультація") {
        letterTitle(rng, b);
    } else if (type == u"Ухвала" || type == u"Вирок") {
        // Other decision types that courtTitle knows, "Рішення" and "Постанова", are not sent
        // there: in this family they are also names of ordinary acts and end up in actTitle.
        courtTitle(rng, b, docType);
    } else if (type == u"Договір" || type == u"Форма документа") {
        templateTitle(rng, b);
    } else if (type == u"Довідник" || type == u"Класифікатор") {
        referenceTitle(rng, b);
    } else if (!standaloneKindTitle(rng, b, type)) {
        // Reached when standaloneKindTitle has declined the type. That call sits in the condition
        // and writes the title itself when it succeeds, so it must stay the last test.
        actTitle(rng, b);
    }
}

} // namespace DemoContent
