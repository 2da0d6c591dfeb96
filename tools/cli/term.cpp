// tovira-cli term PREFIX: the dictionary's terms from the first that begins with the prefix, and
// with --card the card of that first term as the program shows it.

#include "cli.h"
#include "commands.h"

#include <app/interfacelanguage.h>
#include <core/cp1251.h>
#include <navigation/termdictionary.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

int runTerm(const QCommandLineParser &parser, const QStringList &arguments)
{
    // An empty prefix is a valid argument, so only the number of arguments is checked here, not
    // their content.
    if (arguments.size() != 1) {
        return fail(QStringLiteral("term takes the beginning of a term (\"\" for all of them)"), 2);
    }
    const QString prefix = arguments.at(0);
    const bool withCard = parser.isSet(QStringLiteral("card"));
    return runOnBase(parser, [&prefix, withCard](OpenBase &base) {
        TTermDictionary dictionary;
        dictionary.load(base.dm);
        const QList<TTerm> terms = dictionary.withPrefix(prefix, base.options.first);
        QTextStream out(stdout);
        // Stays as constructed unless a card is asked for and a term was found. The output below
        // repeats that condition before it reads the card.
        TLoadedDocument card;
        if (withCard && !terms.isEmpty()) {
            // The card's words in the language asked for, as the program's window has them.
            TInterfaceLanguage language;
            // The language has to be set before the card is loaded, since the card's words are
            // chosen while it is composed.
            language.setLanguage(base.options.language);
            TSettings settings(base.options.folder);
            settings.LoadSettings(true); // the tool changes nothing on disk
            card = TDocumentLoader(base.dm, settings).loadTermCard(terms.first().Id, false);
            // Nothing has been written to out yet, so a card that cannot be read leaves only the
            // error and exit code 1, not half an answer.
            if (card.Result != TLoadedDocument::Outcome::Shown) {
                return fail(QStringLiteral("term %1 cannot be read: %2").arg(terms.first().Id).arg(card.Error), 1);
            }
        }
        if (base.options.json) {
            QJsonArray rows;
            for (const TTerm &term : terms) {
                rows.append(QJsonObject {{QStringLiteral("id"), term.Id}, {QStringLiteral("name"), term.Name}});
            }
            QJsonObject answer {
                {QStringLiteral("prefix"), prefix}, {QStringLiteral("count"), int(terms.size())}, {QStringLiteral("terms"), rows}};
            // With no matching term the JSON answer has a count of 0 and no "card" key at all, so
            // a reader has to test for the key.
            if (withCard && !terms.isEmpty()) {
                answer.insert(QStringLiteral("card"),
                              QJsonObject {{QStringLiteral("id"), terms.first().Id},
                                           {QStringLiteral("name"), card.Name},
                                           {QStringLiteral("page"), Cp1251::toUnicode(card.Page)}});
            }
            out << QJsonDocument(answer).toJson(QJsonDocument::Indented);
        } else if (withCard) {
            // Without JSON, --card prints the page of the first term and leaves out the list of
            // terms. No match prints nothing and still exits with 0.
            if (!terms.isEmpty()) {
                out << Cp1251::toUnicode(card.Page) << "\n";
            }
        } else {
            for (const TTerm &term : terms) {
                out << term.Id << '\t' << term.Name << "\n";
            }
        }
        return 0;
    });
}
