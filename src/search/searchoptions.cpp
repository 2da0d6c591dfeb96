#include "searchoptions.h"

#include "searchtexts.h"

#include <schema/sectionkinds.h>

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
    if (publisher == 53) {
        return {53, 666};
    }
    if (publisher == 18 || publisher == 465) {
        return {721};
    }
    return {publisher};
}

namespace {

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

QString BuildSearchDescription(const TExSearchOptions &options, int language)
{
    const auto text = [language](const char *key) { return SearchText::text(key, language); };
    const TSearchConditions &c = options.Conditions;
    QString description;
    // A label that starts the description has no space before it.
    const auto add = [&description](const QString &label, const QString &value) {
        description += (description.isEmpty() ? label : QLatin1Char(' ') + label) + value;
    };
    if (!options.TitleWords.trimmed().isEmpty()) {
        add(text("msgName") + QStringLiteral(": "), quoted(options.TitleWords.trimmed()));
    }
    if (!options.TextWords.trimmed().isEmpty()) {
        add(text("msgText") + QStringLiteral(": "), quoted(options.TextWords.trimmed()));
    }
    if (c.AdoptedFrom.isValid() || c.AdoptedTo.isValid()) {
        add(text("msgAdopted") + QStringLiteral(": "), period(c.AdoptedFrom, c.AdoptedTo));
    }
    if (!c.RegNumber.isEmpty()) {
        add(text("msgNumber") + QLatin1Char(':'), quoted(c.RegNumber));
    }
    if (!c.MuNumber.isEmpty()) {
        add(text("msgMuNumber") + QLatin1Char(':'), quoted(c.MuNumber));
    }
    if (c.MuFrom.isValid() || c.MuTo.isValid()) {
        add(text("msgMuDate") + QLatin1Char(':'), quoted(period(c.MuFrom, c.MuTo)));
    }
    // These labels always have their space before them.
    if (!options.AuthorNames.isEmpty()) {
        description += QLatin1Char(' ') + text("msgAuthor") + QLatin1Char(':') + quoted(lowerJoined(options.AuthorNames));
    }
    if (!options.DocTypeNames.isEmpty()) {
        description += QLatin1Char(' ') + text("msgType") + QLatin1Char(':') + quoted(lowerJoined(options.DocTypeNames));
    }
    if (c.Status >= 1 && c.Status <= 3) {
        const char *statuses[] = {"rgStatus1", "rgStatus2", "rgStatus3"};
        description += QLatin1Char(' ') + text("rgStatus") + QLatin1Char(':') + quoted(text(statuses[c.Status - 1]));
    }
    if (c.Special == 1 || c.Special == 2) {
        description += QLatin1Char(' ') + text("rgType") + QLatin1Char(':') + quoted(text(c.Special == 1 ? "rgType1" : "rgType2"));
    }
    return description;
}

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
