/*
 * Turns constant word tables into bilingual captions, titles, document numbers, terms and
 * telephone entries. The static list methods copy a table in its own order and draw nothing, so a
 * list position can serve as an index in a later call. The title, number, term and telephone
 * methods all draw from the one random sequence held by the instance. Their results therefore
 * depend on the seed and on each earlier draw: adding, dropping or reordering one changes what is
 * generated after it.
 */
#include "democontent.h"

#include "content/regions.h"
#include "content/textparts.h"
#include "content/titles.h"
#include "content/words/catalog.h"
#include "content/words/telephones.h"
#include "content/words/terms.h"

#include <iterator>
#include <utility>

// The generator's catalog lists, titles, numbers, terms and telephone entries. The rest of the
// content lives in content/: the word tables in content/words, titles by family in
// content/*titles.cpp, bodies in content/body.cpp, and the pieces all of them share (word pairs,
// random draws, numbers, dates) in content/textparts.h.

namespace DemoContent {

namespace {

// The row count N is deduced from the array, so a table can gain rows without a change here.
template <std::size_t N>
QList<NamedItem> toNamedItems(const Pair (&items)[N])
{
    QList<NamedItem> out;
    out.reserve(qsizetype(N));
    for (const Pair &item : items) {
        out.append({item.uk.toString(), item.ru.toString()});
    }
    return out;
}

// Fills the number up to ten digits together with the area code. A three-character code such as
// 044 leaves seven, as in (044) 523-07-41, and a four-character code leaves six, in three pairs.
// The last branch writes five digits whatever the length, so it relies on a five-character code.
void appendPhone(QRandomGenerator &rng, QString &out, Text code)
{
    out += u'(';
    out += code;
    out += u") ";
    const int digits = 10 - int(code.size());
    if (digits == 7) {
        // Starting at 200 keeps the first group at three digits without padding; the later groups
        // start at 0 and so ask for a width of two.
        appendNumber(out, between(rng, 200, 799));
        out += u'-';
        appendNumber(out, between(rng, 0, 99), 2);
        out += u'-';
        appendNumber(out, between(rng, 0, 99), 2);
    } else if (digits == 6) {
        appendNumber(out, between(rng, 20, 79));
        out += u'-';
        appendNumber(out, between(rng, 0, 99), 2);
        out += u'-';
        appendNumber(out, between(rng, 0, 99), 2);
    } else {
        appendNumber(out, between(rng, 2, 7));
        out += u'-';
        appendNumber(out, between(rng, 0, 99), 2);
        out += u'-';
        appendNumber(out, between(rng, 0, 99), 2);
    }
}

} // namespace

Generator::Generator(quint32 seed)
    : m_random(seed)
{
}

// Returned by reference so that a caller's draws advance the same sequence. Drawing from a copy
// would repeat values the generator hands out later.
QRandomGenerator &Generator::random()
{
    return m_random;
}

QList<NamedItem> Generator::documentTypes()
{
    return toNamedItems(kDocumentTypes);
}

QList<NamedItem> Generator::publishers()
{
    QList<NamedItem> out;
    out.reserve(qsizetype(std::size(kPublishers)));
    for (const Publisher &publisher : kPublishers) {
        out.append({publisher.uk.toString(), publisher.ru.toString()});
    }
    return out;
}

// The index is a position in the list from publishers(), since both read the same table. A
// negative or too large index gives a null string.
QString Generator::publisherFullName(int index)
{
    if (index < 0 || index >= int(std::size(kPublishers))) {
        return {};
    }
    return kPublishers[index].full.toString();
}

QList<NamedItem> Generator::regions()
{
    QList<NamedItem> out;
    out.reserve(kRegionCount);
    for (int i = 0; i < kRegionCount; ++i) {
        // A new builder for each region, because the name is appended to it and a shared one would
        // run the names together.
        Builder b;
        appendRegion(b, i, RegionCase::Nominative);
        out.append({b.uk, b.ru});
    }
    return out;
}

QList<NamedItem> Generator::catalogTopics()
{
    QList<NamedItem> out;
    out.reserve(qsizetype(std::size(kTopics)));
    for (const Topic &topic : kTopics) {
        out.append({topic.name.uk.toString(), topic.name.ru.toString()});
    }
    return out;
}

// The topic index is a position in catalogTopics(); one out of range gives an empty list.
QList<NamedItem> Generator::catalogSubtopics(int topicIndex)
{
    QList<NamedItem> out;
    if (topicIndex < 0 || topicIndex >= int(std::size(kTopics))) {
        return out;
    }
    const Topic &topic = kTopics[topicIndex];
    out.reserve(topic.subtopicCount);
    // The loop trusts the stored count, so it must not exceed the number of subtopics the topic
    // points to.
    for (int i = 0; i < topic.subtopicCount; ++i) {
        out.append({topic.subtopics[i].uk.toString(), topic.subtopics[i].ru.toString()});
    }
    return out;
}

QList<NamedItem> Generator::templateGroups()
{
    return toNamedItems(kTemplateGroups);
}

QList<NamedItem> Generator::consultationGroups()
{
    return toNamedItems(kConsultationGroups);
}

QList<NamedItem> Generator::courtGroups()
{
    return toNamedItems(kCourtGroups);
}

QList<NamedItem> Generator::referenceGroups()
{
    return toNamedItems(kReferenceGroups);
}

QList<NamedItem> Generator::telephoneGroups()
{
    return toNamedItems(kTelephoneGroups);
}

// Both languages are written into one builder during a single call, so they come from the same
// draws. Only the normative and court families use the document type. There is no default branch:
// a new family without its own case would get an empty title.
Title Generator::documentTitle(Family family, const NamedItem &docType)
{
    Builder b;
    switch (family) {
    case Family::Normative:
        normativeTitle(m_random, b, docType);
        break;
    case Family::Template:
        templateTitle(m_random, b);
        break;
    case Family::Consultation:
        consultationTitle(m_random, b);
        break;
    case Family::ReferenceBook:
        referenceTitle(m_random, b);
        break;
    case Family::CourtDecision:
        courtTitle(m_random, b, docType);
        break;
    }
    return {std::move(b.uk), std::move(b.ru)};
}

// Nothing here remembers earlier results, so two calls may return the same number.
QString Generator::documentNumber()
{
    QString out;
    // The longest form, such as 99999/9/99-25, has 13 characters, so the string doesn't have to
    // grow.
    out.reserve(16);
    // The draw from 0 to 19 acts as a weight, each value being worth 5%. Values 0 to 6 make a
    // plain number 35% of the time, 7 to 9 a number with a Roman numeral 15%, and 14 to 17 have a
    // form each at 5%.
    const int kind = pick(m_random, 20);
    if (kind < 7) {
        appendNumber(out, between(m_random, 1, 2000));
    } else if (kind < 10) {
        static constexpr Text convocations[] = {u"XII", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX"};
        const int number = between(m_random, 1, 9999);
        appendNumber(out, number);
        out += u'-';
        out += convocations[pick(m_random, int(std::size(convocations)))];
    } else if (kind < 12) {
        appendNumber(out, between(m_random, 1, 999));
        out += u'/';
        appendNumber(out, between(m_random, 1992, 2025));
    } else if (kind < 14) {
        appendNumber(out, between(m_random, 1, 1500));
        out += u"-р";
    } else if (kind == 14) {
        appendNumber(out, between(m_random, 1, 999));
        out += u"/";
        appendNumber(out, between(m_random, 1, 40));
        out += u'-';
        appendNumber(out, between(m_random, 0, 25), 2);
    } else if (kind == 15) {
        appendNumber(out, between(m_random, 1, 30));
        out += u"-рп/";
        appendNumber(out, between(m_random, 1997, 2025));
    } else if (kind == 16) {
        static constexpr Text letters[] = {u"А", u"Б", u"В", u"Г"};
        out += pickFrom(m_random, letters);
        out += u'.';
        appendNumber(out, between(m_random, 1, 3));
        out += u'.';
        appendNumber(out, between(m_random, 1, 4));
        out += u'-';
        appendNumber(out, between(m_random, 1, 40));
        out += u':';
        appendNumber(out, between(m_random, 2006, 2024));
    } else if (kind == 17) {
        appendNumber(out, between(m_random, 1, 999));
        // The century is fixed text, so the year needs its leading zero: 7 becomes /2007.
        out += u"/20";
        appendNumber(out, between(m_random, 0, 25), 2);
    } else {
        appendNumber(out, between(m_random, 1000, 99999));
        out += u"/";
        appendNumber(out, between(m_random, 1, 9));
        out += u"/";
        appendNumber(out, between(m_random, 1, 99));
        out += u'-';
        appendNumber(out, between(m_random, 10, 25));
    }
    return out;
}

Generator::Term Generator::term()
{
    const TermEntry &entry = pickFrom(m_random, kTerms);
    Term out;
    out.name = entry.name.toString();
    out.definition = entry.definition.toString();
    // The entry stores its source as an index, which must stay valid when the source table is
    // edited.
    out.source = kTermSources[entry.source].toString();
    if (chance(m_random, 60)) {
        out.source += u", стаття ";
        // Reached only when the first chance fails, so it applies to half of the remaining 40%:
        // 60% of terms cite an article, 20% a point and 20% the bare source.
        appendNumber(out.source, between(m_random, 1, 120));
    } else if (chance(m_random, 50)) {
        out.source += u", пункт ";
        appendNumber(out.source, between(m_random, 1, 20));
        out.source += u'.';
        appendNumber(out.source, between(m_random, 1, 40));
    }
    return out;
}

Generator::Telephone Generator::telephone()
{
    Telephone out;
    const int kind = pick(m_random, 10);
    // These defaults serve the publishers, drawn for kinds 0 to 2. The regional branch replaces
    // all three together, so the telephone code, postcode and city agree.
    Text phoneCode = u"044";
    Text postcode = u"01";
    Text city = u"Київ";
    if (kind < 3) {
        const int publisher = pick(m_random, int(std::size(kPublishers)));
        out.name = kPublishers[publisher].full.toString();
    } else {
        const int region = pick(m_random, kOblastCount);
        const Oblast &oblast = kOblasts[region];
        phoneCode = oblast.phoneCode;
        postcode = oblast.postcode;
        city = oblast.centre;
        if (kind < 5) {
            // The table holds the adjective without its ending, and each kind of name adds its own
            // to suit the noun: a stem like Львівськ becomes Львівська here and Львівської for the
            // court.
            out.name += oblast.uk;
            out.name += u"а обласна державна адміністрація";
        } else if (kind == 5) {
            out.name += u"Господарський суд ";
            out.name += oblast.uk;
            out.name += u"ої області";
        } else if (kind == 6) {
            out.name += oblast.uk;
            out.name += u"ий окружний адміністративний суд";
        } else {
            out.name += pickFrom(m_random, kRegionalOffices);
            // The preposition follows the first letter of the region's name, в before a vowel and
            // у otherwise.
            out.name += startsWithVowel(oblast.uk) ? Text(u" в ") : Text(u" у ");
            out.name += oblast.uk;
            out.name += u"ій області";
        }
    }
    out.address += postcode;
    // The table gives the first two digits of the postcode and the padded draw the other three: 01
    // and 7 make 01007.
    appendNumber(out.address, between(m_random, 1, 999), 3);
    out.address += u", м. ";
    out.address += city;
    out.address += u", ";
    out.address += pickFrom(m_random, kStreets);
    out.address += u", ";
    appendNumber(out.address, between(m_random, 1, 120));
    appendPhone(m_random, out.tel, phoneCode);
    // The fax shares the area code but draws its own digits; in the other 30% of entries it stays
    // empty.
    if (chance(m_random, 70)) {
        appendPhone(m_random, out.fax, phoneCode);
    }
    return out;
}

} // namespace DemoContent
