// tovira-cli show ID: a document's page, composed as the viewer composes it.

#include "cli.h"
#include "commands.h"

#include <core/cp1251.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>
#include <viewer/documentnumbers.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

// Checks the document number, composes that document's page from the base and prints it to
// standard output as plain text or JSON. The number is checked before runOnBase, so a malformed
// one ends with status 2 without opening the base. Inside the lambda the loader's outcome decides
// the rest: a shown page is printed and gives 0, the other outcomes give a message and 1.
int runShow(const QCommandLineParser &parser, const QStringList &arguments)
{
    // Digits only: the number goes on into the loader as text.
    QString documentNumber;
    bool ok = false;
    if (arguments.size() == 1) {
        documentNumber = arguments.at(0);
        // Converting to a number and back must give the same text, which refuses "007", "+5" and "
        // 5"; text that is no number converts to 0 and fails the first test. The check is done in
        // 64 bits, so 3000000000 still passes here.
        ok = documentNumber.toLongLong() > 0 && QString::number(documentNumber.toLongLong()) == documentNumber;
    }
    if (!ok) {
        return fail(QStringLiteral("show takes a document number (1 or more)"), 2);
    }
    return runOnBase(parser, [&documentNumber](OpenBase &base) {
        TSettings settings(base.options.folder);
        settings.LoadSettings(true); // the tool changes nothing on disk
        TDocumentLoader loader(base.dm, settings);
        // When parse yields no number, 0 is what goes to compose.
        const TLoadedDocument document = loader.compose(DocumentNumbers::parse(documentNumber).value_or(0), 0, true);
        switch (document.Result) {
        case TLoadedDocument::Outcome::Shown:
            break;
        case TLoadedDocument::Outcome::FileBody:
            return fail(QStringLiteral("document %1 is a file, not a page").arg(documentNumber), 1);
        case TLoadedDocument::Outcome::ReadError:
            return fail(QStringLiteral("document %1 cannot be read: %2").arg(documentNumber, document.Error), 1);
        case TLoadedDocument::Outcome::Damaged:
            return fail(QStringLiteral("document %1 is damaged in the base: %2").arg(documentNumber, document.Error), 1);
        case TLoadedDocument::Outcome::NotAvailable:
            return fail(QStringLiteral("document %1 is not in the base").arg(documentNumber), 1);
        }
        // Created after the outcome is settled, so a refused document writes no partial page
        // through this stream.
        QTextStream out(stdout);
        if (base.options.json) {
            // The page is held as Windows-1251 bytes and must become Unicode before it can be a
            // JSON string. QJsonObject sorts its keys, so the output starts with docId, not id.
            out << QJsonDocument(QJsonObject {{QStringLiteral("id"), document.Id},
                                              {QStringLiteral("docId"), document.Family},
                                              {QStringLiteral("type"), document.TypeName},
                                              {QStringLiteral("name"), document.Name},
                                              {QStringLiteral("status"), document.Status},
                                              {QStringLiteral("page"), Cp1251::toUnicode(document.Page)}})
                       .toJson(QJsonDocument::Indented);
        } else {
            out << Cp1251::toUnicode(document.Page) << "\n";
        }
        return 0;
    });
}
