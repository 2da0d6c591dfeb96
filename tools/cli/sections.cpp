// tovira-cli sections KIND WORDS: the tree's quick search of section names.

#include "cli.h"
#include "commands.h"

#include <navigation/sectionquicksearch.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

// The arguments are checked before runOnBase is called, and a bad one exits with 2. A search that
// finds nothing is no error: it exits with 0 and prints no lines or, in JSON, a count of 0.
int runSections(const QCommandLineParser &parser, const QStringList &arguments)
{
    int kind = -1;
    bool kindOk = false;
    // With fewer than two arguments kindOk stays false, so missing words and a kind that is no
    // number are refused by the same test below. For "3 tax code" the kind is 3 and the words are
    // "tax code".
    if (arguments.size() >= 2) {
        kind = arguments.at(0).toInt(&kindOk);
    }
    // The words as typed in the search row: a space between them means all, "+" either.
    const QString typed = arguments.mid(1).join(QLatin1Char(' '));
    // kindOk is tested before the kind because toInt gives 0 for text that is no number, and 0 is
    // one of the kinds listed.
    if (!kindOk || !TSectionQuickSearch::searchesKind(kind) || typed.trimmed().isEmpty()) {
        return fail(QStringLiteral("sections takes a kind of section tree (0, 1, 2, 3, 5, 6, 7, 8 or 16) and the words to look for"), 2);
    }
    return runOnBase(parser, [kind, &typed](OpenBase &base) {
        const QList<TFoundSection> found = TSectionQuickSearch(base.dm).find(kind, typed);
        QTextStream out(stdout);
        if (base.options.json) {
            QJsonArray sections;
            for (const TFoundSection &section : found) {
                sections.append(QJsonObject {{QStringLiteral("id"), section.Id}, {QStringLiteral("name"), section.Name}});
            }
            out << QJsonDocument(QJsonObject {{QStringLiteral("kind"), kind},
                                              {QStringLiteral("words"), typed},
                                              {QStringLiteral("count"), int(found.size())},
                                              {QStringLiteral("sections"), sections}})
                       .toJson(QJsonDocument::Indented);
        } else {
            for (const TFoundSection &section : found) {
                out << section.Id << '\t' << section.Name << "\n";
            }
        }
        return 0;
    });
}
