// tovira-cli search WORDS [conditions]: the documents the search window would find.

#include "cli.h"
#include "commands.h"

namespace {

// Turns the words and options of the command line into one search request and lets printList run
// it on the opened base. runSearch calls readSearch, which fills the request in place and uses
// readIds for the repeatable number options. Everything is checked before runOnBase, so a bad
// argument ends with status 2 while the base is still unopened. A refusal can leave the request or
// an id list partly filled, which does no harm because runSearch then drops the request.
bool readIds(const QStringList &values, QList<qint32> &ids)
{
    for (const QString &value : values) {
        bool ok = false;
        const int id = value.toInt(&ok);
        if (!ok || id < 0) {
            return false;
        }
        ids << id;
    }
    return true;
}

// The search's request: its words and attribute conditions, as the search window makes one.
bool readSearch(const QCommandLineParser &parser, const QStringList &words, TTreeRec &request, QString *error)
{
    const QString text = words.join(QLatin1Char(' ')).trimmed();
    const QString where = parser.value(QStringLiteral("in"));
    const QString mode = parser.value(QStringLiteral("mode"));
    const QStringList modes = {QStringLiteral("phrase"), QStringLiteral("all"), QStringLiteral("any")};
    if (text.isEmpty()) {
        *error = QStringLiteral("search takes the words to look for");
        return false;
    }
    if (where != QLatin1String("title") && where != QLatin1String("text") && where != QLatin1String("both")) {
        *error = QStringLiteral("--in takes title, text or both");
        return false;
    }
    // A phrase is accepted for titles alone, so "--mode phrase --in both" is refused just as an
    // unknown mode is.
    if (!modes.contains(mode) || (mode == QLatin1String("phrase") && where != QLatin1String("title"))) {
        *error = QStringLiteral("--mode takes phrase (titles only), all or any");
        return false;
    }
    request.Kind = 9;
    request.Id = -1;
    request.ParentId = -1;
    request.Name = text;
    // The position in modes is the number stored in the request: phrase 0, all 1, any 2.
    // Reordering that list would change what is searched for.
    const int matchMode = int(modes.indexOf(mode));
    if (where != QLatin1String("text")) {
        request.TitleWords = text;
        request.TitleMode = matchMode;
    }
    if (where != QLatin1String("title")) {
        request.TextWords = text;
        request.TextMode = matchMode;
    }
    TSearchConditions &c = request.Conditions;
    if (!readIds(parser.values(QStringLiteral("type")), c.DocTypeIds) || !readIds(parser.values(QStringLiteral("publisher")), c.AuthorIds)) {
        *error = QStringLiteral("--type and --publisher take a number");
        return false;
    }
    // An empty value passes as "no bound"; anything else must parse, so a mistyped date is refused
    // rather than quietly dropped.
    for (const char *option : {"from", "to"}) {
        const QString value = parser.value(QLatin1String(option));
        if (!value.isEmpty() && !parseDate(value).isValid()) {
            *error = QStringLiteral("--%1 takes a date dd.mm.yyyy").arg(QLatin1String(option));
            return false;
        }
    }
    c.AdoptedFrom = parseDate(parser.value(QStringLiteral("from")));
    c.AdoptedTo = parseDate(parser.value(QStringLiteral("to")));
    // A start without an end gets the last day of year 9999 as its end, so --from 01.02.2020 alone
    // becomes 01.02.2020 to 31.12.9999. An end without a start is left as it is.
    if (c.AdoptedFrom.isValid() && !c.AdoptedTo.isValid()) {
        c.AdoptedTo = QDate(9999, 12, 31);
    }
    c.RegNumber = parser.value(QStringLiteral("number"));
    if (parser.isSet(QStringLiteral("status"))) {
        bool ok = false;
        c.Status = parser.value(QStringLiteral("status")).toInt(&ok);
        if (!ok || c.Status < 1 || c.Status > 3) {
            *error = QStringLiteral("--status takes 1, 2 or 3");
            return false;
        }
    }
    return true;
}

} // namespace

int runSearch(const QCommandLineParser &parser, const QStringList &arguments)
{
    TTreeRec request;
    QString error;
    if (!readSearch(parser, arguments, request, &error)) {
        return fail(error, 2);
    }
    // The lambda holds the request by reference, so it has to run before runSearch returns.
    return runOnBase(parser, [&request](OpenBase &base) { return printList(base, request); });
}
