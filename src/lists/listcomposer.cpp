/*
 * Turns a request into a TListQuery by building SQL fragments (fromText, whereText, orderText)
 * together with the named values those fragments refer to. compose picks a branch by section kind,
 * and each branch appends its predicates and may replace the caption, count and order set
 * beforehand. composeWithin starts from a finished query instead and runs the search branch alone,
 * so the new conditions pile onto the old ones. A placeholder in the text and its entry in
 * q.values must be added together, since the opener binds the values by name. The month and
 * personal folder branches also read the database while composing.
 */
#include "listcomposer.h"

#include <data/tdm.h>
#include <fb/fberror.h>
#include <schema/sectionkinds.h>

namespace {

// The caption of a family's new arrivals: "<family> - Новые поступления".
QString familyArrivals(int kind)
{
    QString family;
    switch (kind) {
    case SectionKind::Templates: family = TListComposer::tr("Шаблоны"); break;
    case SectionKind::Consultations: family = TListComposer::tr("Консультации"); break;
    case SectionKind::CourtPractice: family = TListComposer::tr("Судебная практика"); break;
    case SectionKind::ReferenceBooks: family = TListComposer::tr("Справочники"); break;
    // Kinds without a family, the catalog among them, get an empty string, which composeRelation
    // takes as a sign to keep the caption from the request.
    default: return QString();
    }
    return family + QStringLiteral(" - ") + TListComposer::tr("Новые поступления");
}

QString arrivalsCaption(int id)
{
    switch (id) {
    case -1: return TListComposer::tr("Новые документы");
    case 0: return TListComposer::tr("Новые документы за неделю");
    case 1: return TListComposer::tr("Новые документы за месяц");
    default: return TListComposer::tr("Новые документы за квартал");
    }
}

// An id without a caption of its own yields an empty string, and the caller then keeps the
// request's name.
QString historyCaption(int id)
{
    switch (id) {
    case 200101: return TListComposer::tr("История открытия документов за сегодня");
    case 200102: return TListComposer::tr("История открытия документов за неделю");
    case 200103: return TListComposer::tr("История открытия документов за месяц");
    case 200104: return TListComposer::tr("История открытия документов");
    default: return QString();
    }
}

const QString s_dateVedDesc = QStringLiteral("order by a.date_ved desc ");

} // namespace

TListComposer::TListComposer(TDM &dm, const TListContext &context)
    : m_dm(dm)
    , m_context(context)
{
}

// Lists made by relation show an empty section just for a leaf below the top level. Document types
// need only be below the top level, and publishers only be leaves.
bool TListComposer::showWhenEmpty(const TSectionRef &node, bool topLevel, bool hasChildren)
{
    if (SectionKind::listsByRelation(node.Kind)) {
        // These are the ids composeRelation answers with predicates on the articles themselves
        // rather than through the kind's relation table.
        if (node.Id == 99998 || node.Id == 90001 || node.Id == 90002) {
            return false;
        }
        return !topLevel && !hasChildren;
    }
    switch (node.Kind) {
    case SectionKind::DocumentTypes:
        return !topLevel;
    case SectionKind::Publishers:
        return !hasChildren;
    default:
        return false;
    }
}

// The section id decides the shape of the statement: 99998 selects by id range and arrival date,
// 90001 and 90002 select documents absent from the relation table, and any other id joins the
// relation table of the kind. The first two return early and leave fromText as it was.
void TListComposer::composeRelation(TListQuery &q, const TListRequest &request)
{
    const int kind = request.Kind;
    // The kind is told from the document id itself, so 2500000 falls under consultations and
    // 5000000 is the first id of the catalog. A kind without a range here adds no id predicate.
    if (q.sectionId == 99998) {
        switch (kind) {
        case SectionKind::Catalog: q.whereText += QStringLiteral("and(a.ID > 4999999)"); break;
        case SectionKind::Templates: q.whereText += QStringLiteral("and(a.ID between 1000001 and 1999999)"); break;
        case SectionKind::Consultations: q.whereText += QStringLiteral("and(a.ID between 2000001 and 2999999)"); break;
        case SectionKind::CourtPractice: q.whereText += QStringLiteral("and(a.ID between 4000001 and 4999999)"); break;
        case SectionKind::ReferenceBooks: q.whereText += QStringLiteral("and(a.ID between 3000001 and 3999999)"); break;
        default: break;
        }
        if (const QString family = familyArrivals(kind); !family.isEmpty()) {
            q.caption = family;
        }
        // Outside admin mode the list covers the 30 days up to dateMod, both ends included: with
        // dateMod on 31 March it starts on 1 March. In admin mode neither the predicate nor its
        // two values are added.
        if (!m_context.adminMode) {
            q.whereText += QStringLiteral("AND(a.DATEIN between ?ARRIVED_FROM and ?ARRIVED_TO) ");
            q.values.insert(QStringLiteral("ARRIVED_FROM"), m_context.dateMod.addDays(-30));
            q.values.insert(QStringLiteral("ARRIVED_TO"), m_context.dateMod);
        }
        return;
    }
    if (q.sectionId == 90001 || q.sectionId == 90002) {
        q.whereText += q.sectionId == 90001 ? QStringLiteral("And A.SPECIAL = 'F' And a.id not in (select article_id from relation) ")
                                            : QStringLiteral("And A.SPECIAL = 'T' And a.id not in (select article_id from relation) ");
        q.orderText = s_dateVedDesc;
        q.docCount = -1; // counted with the same predicates
        return;
    }
    // A table name cannot be a bound parameter, so it is put into the text from the fixed map; the
    // section id is bound. The alias r must match the one in the predicates below.
    q.fromText = QStringLiteral("FROM articles a, authors s, docs d ,%1 r ").arg(SectionKind::relationTable(kind));
    q.whereText += QStringLiteral("and(a.id = r.article_id)AND(r.razdel_id = ?SECTION) ");
    q.values.insert(QStringLiteral("SECTION"), q.sectionId);
    q.orderText = s_dateVedDesc;
}

QString TListComposer::NormalizeNumber(const QString &number)
{
    // Upper-casing has to come before the replacements, which look for the capital Cyrillic
    // letters alone. Typed " 12 - хі " is trimmed, raised to "12 - ХІ", stripped to "12-ХІ" and
    // ends as "12-XI" with Latin letters.
    QString normal = number.trimmed().toUpper();
    normal.remove(QLatin1Char(' '));
    normal.replace(QChar(0x0406), QLatin1Char('I')); // Cyrillic І
    normal.replace(QChar(0x0425), QLatin1Char('X')); // Cyrillic Х
    return normal;
}

// A condition left unset adds neither text nor a value, so an empty set of conditions leaves the
// query as it came. Those that are set are joined by "and" to whatever whereText already holds.
void TListComposer::composeConditions(TListQuery &q, const TSearchConditions &conditions)
{
    // A search within a list keeps the list's own values, so a name already taken gets a suffix.
    const auto bind = [&q](const QString &name, const QVariant &value) {
        // If STATUS is taken, the next one becomes STATUS_2, then STATUS_3. Sharing a name would
        // make one value serve two conditions. The returned placeholder carries the final name, so
        // callers must put that into the text and not the name they passed.
        QString unique = name;
        for (int n = 2; q.values.contains(unique); ++n) {
            unique = QStringLiteral("%1_%2").arg(name).arg(n);
        }
        q.values.insert(unique, value);
        return QLatin1Char('?') + unique;
    };
    const auto dates = [&](const QString &column, const QString &name, const QDate &from, const QDate &to) {
        if (!from.isValid() && !to.isValid()) {
            return;
        }
        // A start date alone means exactly that day, not everything from it onwards.
        if (!to.isValid()) {
            q.whereText += QStringLiteral("and(%1 = %2) ").arg(column, bind(name + QStringLiteral("_FROM"), from));
            return;
        }
        // An end date alone becomes a range from the first day of year 1, so the same "between"
        // form serves both cases.
        const QString low = bind(name + QStringLiteral("_FROM"), from.isValid() ? from : QDate(1, 1, 1));
        q.whereText += QStringLiteral("and(%1 between %2 and %3) ").arg(column, low, bind(name + QStringLiteral("_TO"), to));
    };
    // The number as typed and as the base writes it; with `inTitles` both also in either title.
    const auto number = [&](const QString &column, const QString &name, const QString &typed, bool inTitles) {
        if (typed.isEmpty()) {
            return;
        }
        const QString normal = NormalizeNumber(typed);
        QStringList alternatives;
        QStringList seen;
        const auto add = [&](const QString &expression, const QString &value) {
            // The line break keeps expression and value apart in the key. The check comes before
            // bind, so a dropped duplicate leaves no value behind that the statement has no
            // placeholder for.
            const QString key = expression + QLatin1Char('\n') + value;
            if (seen.contains(key)) {
                return;
            }
            seen << key;
            alternatives << QStringLiteral("(%1 containing %2)").arg(expression, bind(name, value));
        };
        add(column, typed);
        // Typed "12 x" gives six alternatives: "12 x" and "12X" in the column, "12 X" and "12X" in
        // each title. Typed "12" normalizes to itself, so three remain, or one without titles.
        if (inTitles) {
            add(QStringLiteral("UPPER(a.NAME)"), typed.toUpper());
            add(QStringLiteral("UPPER(a.NAME_RU)"), typed.toUpper());
            add(QStringLiteral("UPPER(a.NAME)"), normal);
            add(QStringLiteral("UPPER(a.NAME_RU)"), normal);
        }
        add(column, normal);
        q.whereText += QStringLiteral("and(%1) ").arg(alternatives.join(QStringLiteral(" or ")));
    };
    const auto inList = [&](const QString &column, const QString &name, const QList<qint32> &ids) {
        // An empty selection means no restriction; "in ()" would not be valid SQL.
        if (ids.isEmpty()) {
            return;
        }
        QStringList names;
        for (const qint32 id : ids) {
            // The number is the count of names so far, so two authors become ?AUTHOR0 and
            // ?AUTHOR1. Within a list that already has AUTHOR0, bind makes it AUTHOR0_2.
            names << bind(QStringLiteral("%1%2").arg(name).arg(names.size()), id);
        }
        q.whereText += QStringLiteral("and(%1 in (%2)) ").arg(column, names.join(QStringLiteral(", ")));
    };

    dates(QStringLiteral("a.DATE_VED"), QStringLiteral("ADOPTED"), conditions.AdoptedFrom, conditions.AdoptedTo);
    number(QStringLiteral("a.NUMBER_VED"), QStringLiteral("REG_NUMBER"), conditions.RegNumber, conditions.RegNumberInTitles);
    number(QStringLiteral("a.NUMBER_MU"), QStringLiteral("MU_NUMBER"), conditions.MuNumber, false);
    dates(QStringLiteral("a.DATE_MU"), QStringLiteral("MU"), conditions.MuFrom, conditions.MuTo);
    inList(QStringLiteral("a.AUTHOR_ID"), QStringLiteral("AUTHOR"), conditions.AuthorIds);
    inList(QStringLiteral("a.DOCTYPE_ID"), QStringLiteral("DOCTYPE"), conditions.DocTypeIds);
    if (conditions.Status != 0) {
        q.whereText += QStringLiteral("and(a.STATUS = %1) ").arg(bind(QStringLiteral("STATUS"), conditions.Status));
    }
    // 1 asks for 'F' and 2 for 'T'; any other value leaves the field unrestricted.
    if (conditions.Special == 1 || conditions.Special == 2) {
        q.whereText += QStringLiteral("and(a.SPECIAL = %1) ").arg(bind(QStringLiteral("SPECIAL"), conditions.Special == 1 ? QStringLiteral("F") : QStringLiteral("T")));
    }
    // The areas are fixed texts: the normative documents leave out the document types and
    // publishers of consultations, court decisions and reference material.
    switch (conditions.Area) {
    case 1:
        q.whereText += QStringLiteral("and((a.DOCTYPE_ID not in (103, 104, 105, 106)) and (a.AUTHOR_ID not in (101, 729))) ");
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        // Indexed by Area - 2, so the order must follow the case labels: area 4 takes the third
        // entry, reference books. A new area needs both a label and an entry here.
        const int kinds[] = {SectionKind::Consultations, SectionKind::CourtPractice, SectionKind::ReferenceBooks, SectionKind::Templates,
                             SectionKind::Regions};
        // A subquery leaves fromText alone, which lets the condition narrow a list that already
        // joins tables of its own.
        q.whereText += QStringLiteral("and(a.ID in (select ARTICLE_ID from %1)) ").arg(SectionKind::relationTable(kinds[conditions.Area - 2]));
        break;
    }
    default:
        break;
    }
}

// Shared by a fresh search and a search within a list. The order it sets is one of two constants,
// because the opener compares orderText with TypeOrder to choose how to arrange the found
// documents in memory.
void TListComposer::composeSearch(TListQuery &q, const TListRequest &request)
{
    if (request.ExcludeAmending) {
        q.whereText += QStringLiteral("and (a.id not in (select id from DOCHANGE)) ");
    }
    composeConditions(q, request.Conditions);
    // The words must be stored before hasWordsToFind is asked below.
    q.titleWords = request.TitleWords.trimmed();
    q.textWords = request.TextWords.trimmed();
    q.titleMode = request.TitleMode;
    q.textMode = request.TextMode;
    q.language = request.Language;
    if (q.hasWordsToFind()) {
        // A list that came from a word search already has the found documents joined in. Adding
        // the join again would repeat it, so the query is marked as narrowing them instead.
        if (q.wordSearch) {
            q.narrowsFound = true;
        } else {
            q.fromText += TListQuery::FoundFrom;
            q.whereText += TListQuery::FoundWhere;
            q.wordSearch = true;
        }
    }
    // Title words also list the documents whose titles hold them as typed: those in the order they
    // entered the base.
    q.orderText = q.titleWords.isEmpty() ? TListQuery::TypeOrder : TListQuery::ArrivalOrder;
}

TListQuery TListComposer::composeWithin(const TListRequest &request, const TListQuery &list)
{
    // Works on a copy, so the list being searched keeps its own query. What is not reset below
    // carries over, including the statement, its values and the word search mark.
    TListQuery q = list;
    q.kind = SectionKind::SearchResults;
    q.caption = request.Name;
    q.sectionId = -1;
    // The old count no longer holds. It must not stay 0 either, as TListOpener::finish does not
    // read a list whose count is 0.
    q.docCount = -1;
    q.showWhenEmpty = false;
    q.opensNothing = false;
    q.revisionsOf = 0;
    q.narrowsFound = false;
    // An arrangement made for the outer list would still contain documents the new conditions
    // exclude, so it is dropped.
    q.foundInOrder = false;
    q.orderedFound.clear();
    q.titleWords.clear();
    q.textWords.clear();
    composeSearch(q, request);
    return q;
}

void TListComposer::composeMonth(TListQuery &q, const TListRequest &request)
{
    // The month's number and its year's are the names of the month's row and of its parent.
    Fb::Statement look(m_dm.T_KVIR,
                       QStringLiteral("select t.NAME, p.NAME, t.PARENT_ID, t.ID from TREEBYDATE t join TREEBYDATE p on p.ID = t.PARENT_ID where t.ID = ?ID"));
    look.bind(QStringLiteral("ID"), request.Id);
    const bool found = look.executeFirst();
    const int month = found ? look.text(0).trimmed().toInt() : 0;
    const int year = found ? look.text(1).trimmed().toInt() : 0;
    // A year's row is its own parent, which is also why the join finds a parent for it.
    const bool yearNode = found && look.integer(2) == look.integer(3);
    // Text that is not a number converts to 0 and fails the range check, so the date below is
    // built with a month from 1 to 12.
    if (!found || yearNode || month < 1 || month > 12) {
        q.opensNothing = true;
        return;
    }
    const QDate first(year, month, 1);
    q.whereText += QStringLiteral("and(a.DATE_VED between ?MONTH_FROM and ?MONTH_TO) ");
    q.values.insert(QStringLiteral("MONTH_FROM"), first);
    // The last day comes from the calendar: for February 2024 the range ends on the 29th.
    q.values.insert(QStringLiteral("MONTH_TO"), QDate(year, month, first.daysInMonth()));
    q.orderText = QStringLiteral(" order by a.DATE_VED desc");
}

void TListComposer::composePersonalFolder(TListQuery &q, const TListRequest &request)
{
    Fb::Statement read(m_dm.T_USER_R, QStringLiteral("select ARTICLE_ID, LOG from RELATION_USERS where (RAZDEL_ID = ?SECTION) AND (BASE_ID = ?BASE_ID)"));
    read.bind(QStringLiteral("SECTION"), request.Id);
    // A folder's entries are stored per base, so those belonging to another base are left out.
    read.bind(QStringLiteral("BASE_ID"), m_context.baseId);
    read.execute();
    while (read.next()) {
        q.folderEntries.append({read.integer(0), read.integer(1, 0)});
    }
    q.personalFolder = true;
    // The count comes from the entries just read, not from the request. An empty folder gives 0,
    // and the opener then hands over the list without reading it.
    q.docCount = int(q.folderEntries.size());
    q.fromText = QStringLiteral("FROM articles a, authors s, docs d ,UBASE u ");
    q.whereText += QStringLiteral("and(a.id = u.id) ");
    // This order lasts for folders of 1000 entries or more; with 40 entries compose replaces it by
    // the adoption date.
    q.orderText = QStringLiteral("order by u.LOG desc");
}

void TListComposer::composeArrivalsAndHistory(TListQuery &q, const TListRequest &request)
{
    q.docCount = -1;
    q.showWhenEmpty = true;
    const int id = q.sectionId;
    if (id >= -1 && id <= 2) {
        // Indexed by id + 1, because the ids start at -1: -1 gives dateMod alone, 0 a week, 1 goes
        // back 30 days and 2 goes back 90. The days are counted from dateMod, whereas the history
        // below counts from today.
        const int back[] = {0, 7, 30, 90};
        q.caption = arrivalsCaption(id);
        q.whereText += QStringLiteral("and(a.DATEIN between ?ARRIVED_FROM and ?ARRIVED_TO) ");
        q.values.insert(QStringLiteral("ARRIVED_FROM"), m_context.dateMod.addDays(-back[id + 1]));
        q.values.insert(QStringLiteral("ARRIVED_TO"), m_context.dateMod);
        q.orderText = QStringLiteral(" order by a.DATE_VED desc");
        return;
    }
    if (id > 200100 && id < 200200) {
        if (const QString caption = historyCaption(id); !caption.isEmpty()) {
            q.caption = caption;
        }
        // Each document once, the most recently viewed first: the history rows are looked up, not
        // joined, so a document viewed on several days is not repeated.
        QString viewed = QStringLiteral("select l.ID from LASTDOC l where l.USERID = ?HISTORY_KEY");
        // No start date is needed here: the viewing period has no upper end, so the latest view of
        // a document listed for a period lies within that period.
        QString latest = QStringLiteral("(select max(l2.OPDATE) from LASTDOC l2 where l2.ID = a.id and l2.USERID = ?HISTORY_KEY)");
        if (id != 200104) {
            // Ids other than the first two and 200104 go back 31 days, including those without a
            // caption. 200104 takes the whole history, so it gets neither the date predicate nor
            // its value.
            const int back = id == 200101 ? 0 : id == 200102 ? 7 : 31;
            viewed += QStringLiteral(" and l.OPDATE >= ?VIEWED_FROM");
            q.values.insert(QStringLiteral("VIEWED_FROM"), m_context.today.addDays(-back));
        }
        // Bound once, though the placeholder stands in both the condition and the order.
        q.values.insert(QStringLiteral("HISTORY_KEY"), m_context.historyKey);
        q.whereText += QStringLiteral("and (a.id in (%1)) ").arg(viewed);
        q.orderText = QStringLiteral("order by %1 desc, a.date_ved desc").arg(latest);
        return;
    }
    q.opensNothing = true;
    Q_UNUSED(request);
}

TListQuery TListComposer::compose(const TListRequest &request, int fallbackId, int revisedDocument, bool revisions)
{
    TListQuery q;
    q.kind = request.Kind;
    q.caption = request.Name;
    q.docCount = request.DocCount;
    q.showWhenEmpty = request.ShowWhenEmpty != 0;
    // -1 in a request stands for "no section" and gives way to the fallback, except among new
    // arrivals, where it is a section of its own.
    q.sectionId = request.Id == -1 && request.Kind != SectionKind::NewArrivalsAndHistory ? fallbackId : request.Id;

    switch (request.Kind) {
    case SectionKind::DocumentTypes:
        q.whereText += TListQuery::TypeCondition;
        q.values.insert(QStringLiteral("SECTION"), q.sectionId);
        q.orderText = s_dateVedDesc;
        break;
    case SectionKind::Publishers:
        if (q.sectionId == 666) {
            q.sectionId = 53; // the publisher's documents are kept under its former number
        }
        // This section gathers two authors with fixed ids, so there is no SECTION value to bind.
        if (q.sectionId == 721) {
            q.whereText += QStringLiteral("and (a.author_id IN (18,465)) ");
        } else {
            // The opener recognizes a plain publisher's list by this exact constant and the
            // SECTION value, and can then answer from its kept keys. Altered text would send it to
            // the database; the same goes for document types.
            q.whereText += TListQuery::PublisherCondition;
            q.values.insert(QStringLiteral("SECTION"), q.sectionId);
        }
        q.orderText = s_dateVedDesc;
        break;
    case SectionKind::PersonalFolders:
        composePersonalFolder(q, request);
        break;
    case SectionKind::AdoptionDates:
        composeMonth(q, request);
        break;
    case SectionKind::NewArrivalsAndHistory:
        composeArrivalsAndHistory(q, request);
        break;
    case SectionKind::SearchResults:
        // revisedDocument matters in this branch alone; the request's words and conditions are
        // then ignored.
        if (revisions) {
            q.whereText += QStringLiteral("and(a.ID in (select REV_ID from DOCREVS where ID = ?REVISED))");
            q.values.insert(QStringLiteral("REVISED"), revisedDocument);
            q.orderText = QStringLiteral(" order by a.ID");
            q.caption = tr("Изменения");
            q.revisionsOf = revisedDocument;
        } else {
            composeSearch(q, request);
        }
        break;
    default:
        // The catalog and the trees made like it.
        if (SectionKind::listsByRelation(request.Kind)) {
            composeRelation(q, request);
        } else {
            q.opensNothing = true;
        }
        break;
    }

    // Small lists are ordered by adoption date, newest first; a section of 1000 documents or more
    // (and a large personal folder) keeps its own order.
    if (request.Kind != SectionKind::SearchResults && q.docCount < 1000 && !q.opensNothing) {
        // The viewing history keeps its latest-viewed order whatever its size. A count of -1
        // passes as small, so new arrivals and the sections counted by their predicates are
        // ordered by date too.
        if (!(request.Kind == SectionKind::NewArrivalsAndHistory && q.sectionId > 200100)) {
            q.orderText = s_dateVedDesc;
        }
    }
    return q;
}
