/*
 * Composes court decision titles in both languages: the kind of decision, the court, the case
 * number and then the parties and the claim. The document type is settled first because a verdict
 * forces the criminal path, while other types draw one of three jurisdictions. Each jurisdiction
 * has its own courts, case codes and claims, so these must be taken from the same branch. Most of
 * the grammar lives in the fragments: court names stand in the genitive, and the party after "до"
 * and "к" differs in case between the languages.
 */
#include "content/titles.h"

#include "content/regions.h"
#include "content/words/catalog.h"
#include "content/words/courts.h"

namespace DemoContent {

namespace {

void appendPerson(QRandomGenerator &rng, Builder &b)
{
    b.both(u"ОСОБА_");
    b.number(between(rng, 1, 9));
}

// A public body as the other side of an administrative case.
void appendAuthority(QRandomGenerator &rng, Builder &b, bool russianDative)
{
    // The flag changes the Russian half alone. Ukrainian "до" takes the genitive, which is also
    // the form used after other nouns, but Russian "к" takes the dative.
    const int kind = pick(rng, 4);
    if (kind < 2) {
        b.add(u"Головного управління ДПС ", russianDative ? Text(u"Главному управлению ГНС ")
                                                         : Text(u"Главного управления ГНС "));
        appendInRegion(b, pick(rng, kRegionCount), false);
    } else if (kind == 2) {
        b.add(u"Головного управління Пенсійного фонду України ",
              russianDative ? Text(u"Главному управлению Пенсионного фонда Украины ")
                            : Text(u"Главного управления Пенсионного фонда Украины "));
        appendInRegion(b, pick(rng, kRegionCount), false);
    } else {
        // Feminine genitive and dative coincide in Russian here.
        const int region = pick(rng, kOblastCount);
        b.add(kOblasts[region].uk, kOblasts[region].ru);
        b.add(u"ої обласної державної адміністрації", u"ой областной государственной администрации");
    }
}

// Joins code, serial and two-digit year with slashes and puts the suffix straight after the year:
// code 5, serial 1234, year 21 and suffix "-ц" give "5/1234/21-ц". An empty suffix ends the number
// at the year.
void appendCaseNumber(QRandomGenerator &rng, Builder &b, int code, Text suffix)
{
    const int serial = between(rng, 1, 29999);
    const int year = between(rng, 12, 25);
    b.number(code);
    b.both(u"/");
    b.number(serial);
    b.both(u"/");
    b.number(year, 2);
    b.both(suffix);
}

} // namespace

void courtTitle(QRandomGenerator &rng, Builder &b, const NamedItem &docType)
{
    const QString &type = docType.uk;
    const bool criminal = type == u"Вирок";
    // The comparison uses the Ukrainian name. A type that is not one of these four is titled as
    // "Рішення" instead of under its own name.
    const bool courtKind = criminal || type == u"Рішення" || type == u"Ухвала" || type == u"Постанова";
    if (courtKind) {
        b.uk += docType.uk;
        b.ru += docType.ru;
    } else {
        b.add(u"Рішення", u"Решение");
    }
    b.both(u" ");

    // Rolls 0 to 3 mean general courts, 4 to 6 commercial and 7 to 9 administrative. A verdict is
    // pinned to 3 without a draw, since the criminal wording exists in the general branch alone.
    const int branch = criminal ? 3 : pick(rng, 10);
    if (branch < 4) {
        // General jurisdiction: civil and criminal cases.
        if (chance(rng, 70)) {
            b.add(pickFrom(rng, kGeneralCourts));
        } else {
            const int region = pick(rng, kOblastCount);
            // The table holds the adjective without its ending, so the next fragment must begin
            // with one: "Львівськ" and "ого апеляційного суду" make the genitive.
            b.add(kOblasts[region].uk, kOblasts[region].ru);
            b.add(u"ого апеляційного суду", u"ого апелляционного суда");
        }
        b.add(u" у справі № ", u" по делу № ");
        appendCaseNumber(rng, b, pickFrom(rng, kGeneralCaseCodes), criminal ? Text(u"-к") : Text(u"-ц"));
        // A criminal case has an accused and an article of the code in place of two parties and a
        // claim, so it ends here, before the civil part.
        if (criminal) {
            const int part = between(rng, 1, 4);
            const int article = pickFrom(rng, kCriminalArticles);
            b.add(u" щодо ", u" в отношении ");
            appendPerson(rng, b);
            b.add(u", обвинуваченого у вчиненні кримінального правопорушення, передбаченого частиною ",
                  u", обвиняемого в совершении уголовного правонарушения, предусмотренного частью ");
            b.number(part);
            b.add(u" статті ", u" статьи ");
            b.number(article);
            b.add(u" Кримінального кодексу України", u" Уголовного кодекса Украины");
            return;
        }
        // The claim is drawn before the parties because its text fits certain sides.
        // CompanyVersusPerson puts a company first, PersonVersusCompany puts it second, and
        // another value gives two persons.
        const CivilClaim &claim = pickFrom(rng, kCivilClaims);
        b.add(u" за позовом ", u" по иску ");
        if (claim.sides == Sides::CompanyVersusPerson) {
            appendCompany(rng, b, false);
        } else {
            appendPerson(rng, b);
        }
        b.add(u" до ", u" к ");
        if (claim.sides == Sides::PersonVersusCompany) {
            appendCompany(rng, b, true);
        } else {
            appendPerson(rng, b);
        }
        b.both(u" ");
        b.add(claim.text);
    } else if (branch < 7) {
        const int where = pick(rng, 10);
        if (where < 6) {
            b.add(pickFrom(rng, kCommercialCourts));
        } else {
            b.add(u"Господарського суду ", u"Хозяйственного суда ");
            appendRegion(b, pick(rng, kRegionCount), RegionCase::Genitive);
        }
        b.add(u" у справі № ", u" по делу № ");
        appendCaseNumber(rng, b, pickFrom(rng, kCommercialCaseCodes), Text());
        // Bankruptcy names one company, the debtor, and has no claim, hence the early return.
        if (chance(rng, 8)) {
            b.add(u" про банкрутство ", u" о банкротстве ");
            appendCompany(rng, b, false);
            return;
        }
        if (chance(rng, 85)) {
            b.add(u" за позовом ", u" по иску ");
            appendCompany(rng, b, false);
            b.add(u" до ", u" к ");
            appendCompany(rng, b, true);
        }
        // This space separates the claim from whatever precedes it, which is the defendant or,
        // when the parties were left out, the case number.
        b.both(u" ");
        b.add(pickFrom(rng, kCommercialClaims));
    } else {
        const int where = pick(rng, 10);
        if (where < 6) {
            b.add(pickFrom(rng, kAdministrativeCourts));
        } else {
            const int region = pick(rng, kOblastCount);
            b.add(kOblasts[region].uk, kOblasts[region].ru);
            b.add(u"ого окружного адміністративного суду", u"ого окружного административного суда");
        }
        b.add(u" у справі № ", u" по делу № ");
        appendCaseNumber(rng, b, pickFrom(rng, kAdministrativeCaseCodes), Text());
        if (chance(rng, 85)) {
            b.add(u" за позовом ", u" по иску ");
            // The plaintiff is a company in 55 cases of 100 and otherwise a person. The defendant
            // is an authority in either case.
            if (chance(rng, 55)) {
                appendCompany(rng, b, false);
            } else {
                appendPerson(rng, b);
            }
            b.add(u" до ", u" к ");
            appendAuthority(rng, b, true);
        }
        b.both(u" ");
        b.add(pickFrom(rng, kAdministrativeClaims));
    }
}

} // namespace DemoContent
