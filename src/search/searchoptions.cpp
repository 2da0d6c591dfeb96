/*
 * Turns the options of a search into a one-line description and into a TListRequest that carries a
 * description as its name. Both leave out the blanks around the typed words. The two publisher
 * mappings are separate lookups that neither of these builders uses.
 */
#include "searchoptions.h"

#include <core/records.h>
#include <schema/sectionkinds.h>

#include <QCoreApplication>

namespace SearchOptions {

QList<qint32> publishersOfNode(qint32 node)
{
    if (node == 666) {
        return {53};
    }
    if (node == 721) {
        return {18, 465};
    }
    return {node};
}

QList<qint32> nodesOfPublisher(qint32 publisher)
{
    // Publisher 53 keeps its own node beside 666, while 18 and 465 map to 721 alone, not to nodes
    // of their own numbers.
    if (publisher == 53) {
        return {53, 666};
    }
    if (publisher == 18 || publisher == 465) {
        return {721};
    }
    return {publisher};
}

namespace {

// The context of the description's labels.
class Description
{
    Q_DECLARE_TR_FUNCTIONS(SearchOptions)
};

QString quoted(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// "from", "to" or "from - to", each as dd/mm/yyyy.
QString period(const QDate &from, const QDate &to)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    if (from.isValid() && to.isValid()) {
        return from.toString(format) + QStringLiteral(" - ") + to.toString(format);
    }
    // With one end set, the text alone does not tell a start from an end; with neither set it is
    // empty.
    return from.isValid() ? from.toString(format) : to.toString(format);
}

QString lowerJoined(const QStringList &names)
{
    QStringList lower;
    for (const QString &name : names) {
        lower << name.trimmed().toLower();
    }
    return lower.join(QStringLiteral(", "));
}

} // namespace

// Match modes, title language, area, RegNumberInTitles, ExcludeAmending and SubSearch do not
// appear in the text, so searches that differ only in these get the same description.
QString BuildSearchDescription(const TExSearchOptions &options)
{
    const TSearchConditions &c = options.Conditions;
    QString description;
    // A label that starts the description has no space before it.
    const auto add = [&description](const QString &label, const QString &value) {
        // With untranslated labels, the title word закон and the number 5 give: Название: "закон"
        // Номер:"5".
        description += (description.isEmpty() ? label : QLatin1Char(' ') + label) + value;
    };
    if (!options.TitleWords.trimmed().isEmpty()) {
        add(Description::tr("Название") + QStringLiteral(": "), quoted(options.TitleWords.trimmed()));
    }
    if (!options.TextWords.trimmed().isEmpty()) {
        add(Description::tr("Текст") + QStringLiteral(": "), quoted(options.TextWords.trimmed()));
    }
    if (c.AdoptedFrom.isValid() || c.AdoptedTo.isValid()) {
        add(Description::tr("Дата принятия") + QStringLiteral(": "), period(c.AdoptedFrom, c.AdoptedTo));
    }
    if (!c.RegNumber.isEmpty()) {
        add(Description::tr("Номер") + QLatin1Char(':'), quoted(c.RegNumber));
    }
    if (!c.MuNumber.isEmpty()) {
        add(Description::tr("Номер МЮ") + QLatin1Char(':'), quoted(c.MuNumber));
    }
    if (c.MuFrom.isValid() || c.MuTo.isValid()) {
        add(Description::tr("Дата МЮ") + QLatin1Char(':'), quoted(period(c.MuFrom, c.MuTo)));
    }
    // These labels always have their space before them.
    if (!options.AuthorNames.isEmpty()) {
        description += QLatin1Char(' ') + Description::tr("Издатель") + QLatin1Char(':') + quoted(lowerJoined(options.AuthorNames));
    }
    if (!options.DocTypeNames.isEmpty()) {
        description += QLatin1Char(' ') + Description::tr("Тип") + QLatin1Char(':') + quoted(lowerJoined(options.DocTypeNames));
    }
    // The range check keeps Status - 1 inside the array below. The captions must stay in the order
    // of the status values, with InForce equal to 1.
    if (c.Status >= DocumentStatus::InForce && c.Status <= DocumentStatus::NotYetInForce) {
        const QString statuses[] = {Description::tr("Действующий"), Description::tr("Утратил действие"), Description::tr("Не вступил в силу")};
        description += QLatin1Char(' ') + Description::tr("Статус") + QLatin1Char(':') + quoted(statuses[c.Status - 1]);
    }
    // Any other value means no restriction worth naming and adds nothing.
    if (c.Special == 1 || c.Special == 2) {
        description += QLatin1Char(' ') + Description::tr("Вид") + QLatin1Char(':')
            + quoted(c.Special == 1 ? Description::tr("Нормативные") : Description::tr("Специальные"));
    }
    return description;
}

// Checked types and publishers travel as identifiers inside Conditions; their captions can reach
// the request only through the description. SubSearch is not copied, so a caller that needs it
// must take it from the options.
TListRequest searchRequest(const TExSearchOptions &options, const QString &description)
{
    TListRequest request;
    request.Kind = SectionKind::SearchResults;
    request.Id = -1;
    request.Name = description;
    request.ShowWhenEmpty = 0;
    request.DocCount = -1;
    request.Language = options.Language;
    request.TitleWords = options.TitleWords.trimmed();
    request.TitleMode = options.TitleMode;
    request.TextWords = options.TextWords.trimmed();
    request.TextMode = options.TextMode;
    request.ExcludeAmending = options.ExcludeAmending ? 1 : 0;
    request.Conditions = options.Conditions;
    return request;
}

} // namespace SearchOptions
