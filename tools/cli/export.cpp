// tovira-cli export ID --out FILE.docx [--fragment-from N --fragment-to M]: a document's text, or lines
// N to M of it with the line that names the document, as a word-processor file.

#include "cli.h"
#include "commands.h"

#include <core/cp1251.h>
#include <export/documentexport.h>
#include <export/docxdocument.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>
#include <viewer/documentnumbers.h>
#include <viewer/pagecomposer.h>

#include <QFileInfo>

namespace {

// Text that is not a number fails through ok; 0 and negative numbers parse but are refused, since
// lines count from 1. *value is overwritten even when the result is false.
bool readLineNumber(const QCommandLineParser &parser, const QString &option, int *value)
{
    bool ok = false;
    *value = parser.value(option).toInt(&ok);
    return ok && *value >= 1;
}

} // namespace

// The arguments are checked first, then the document is built in memory and saved as the last
// step, so an export that is refused or cannot read its text returns before the output file is
// written.
int runExport(const QCommandLineParser &parser, const QStringList &arguments)
{
    QString documentNumber;
    bool ok = false;
    if (arguments.size() == 1) {
        documentNumber = arguments.at(0);
        // Turning the number back into text and comparing admits only the plain spelling: 007 and
        // +7 both parse as 7 but differ from "7" and are refused. Letters or an overflowing number
        // parse as 0 and fail the first test.
        ok = documentNumber.toLongLong() > 0 && QString::number(documentNumber.toLongLong()) == documentNumber;
    }
    if (!ok) {
        return fail(QStringLiteral("export takes a document number (1 or more)"), 2);
    }
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty()) {
        return fail(QStringLiteral("export needs --out FILE.docx"), 2);
    }
    const bool hasFrom = parser.isSet(QStringLiteral("fragment-from"));
    const bool hasTo = parser.isSet(QStringLiteral("fragment-to"));
    int from = 0;
    int to = 0;
    if (hasFrom != hasTo) {
        return fail(QStringLiteral("--fragment-from and --fragment-to go together"), 2);
    }
    // to < from is tested last, when both values have been read. 3 to 3 is a valid fragment of one
    // line; 5 to 3 is refused.
    if (hasFrom
        && (!readLineNumber(parser, QStringLiteral("fragment-from"), &from) || !readLineNumber(parser, QStringLiteral("fragment-to"), &to)
            || to < from)) {
        return fail(QStringLiteral("--fragment-from N --fragment-to M take line numbers, 1 <= N <= M"), 2);
    }
    if (parser.isSet(QStringLiteral("json"))) {
        return fail(QStringLiteral("export writes a file: it takes no --json"), 2);
    }
    // exists() follows a link and is false when its target is missing, so isSymLink() is asked as
    // well; otherwise a dangling link would pass as a free name.
    if (QFileInfo::exists(out) || QFileInfo(out).isSymLink()) {
        return fail(QStringLiteral("%1 exists; it is not written over").arg(out), 1);
    }
    // Capturing by reference works because runOnBase calls the body before it returns, while these
    // locals are still alive.
    return runOnBase(parser, [&](OpenBase &base) {
        TSettings settings(base.options.folder);
        settings.LoadSettings(true);
        // Set after LoadSettings, so that --lang decides the language whatever the load has put
        // there.
        settings.Language = base.options.language;
        TDocumentLoader loader(base.dm, settings);
        const qint32 id = loader.store().currentVersion(DocumentNumbers::parse(documentNumber).value_or(0));
        TDocumentExport exporter(base.dm, settings);
        TDocxDocument document;
        TDocumentExport::Result result;
        if (!hasFrom) {
            result = exporter.appendDocument(document, id, true);
        } else {
            // Lines of the text the viewer shows: the newest edition's.
            const TLoadedDocument loaded = loader.compose(id, id, true);
            if (loaded.Result != TLoadedDocument::Outcome::Shown) {
                result = exporter.appendDocument(document, id, true); // says why
            } else {
                // A final line break counts as starting one more, empty line: "a\nb\n" splits into
                // three lines.
                const QStringList lines = Cp1251::toUnicode(loaded.PageText).split(QLatin1Char('\n'));
                if (from > lines.size()) {
                    return fail(QStringLiteral("document %1 has %2 lines").arg(documentNumber).arg(lines.size()), 1);
                }
                QString fragment = lines.mid(from - 1, to - from + 1).join(QLatin1Char('\n'));
                // Plain text needs <pre>, or its line breaks and runs of spaces would collapse as
                // HTML. The style is looked for in the whole page, because the chosen lines may
                // not include it.
                if (!loaded.StoredPage && !PageComposer::HasOwnStyle(loaded.PageText)) {
                    fragment = QStringLiteral("<pre>") + fragment + QStringLiteral("</pre>");
                }
                result = exporter.appendFragment(document, loaded.Id, fragment, QString(), true);
            }
        }
        // Both paths above end in the same kind of result, so one switch reports them; only Done
        // goes on to the save.
        switch (result.Result) {
        case TDocumentExport::Outcome::Done:
            break;
        case TDocumentExport::Outcome::NothingToExport:
            return fail(QStringLiteral("document %1 has nothing to export").arg(documentNumber), 1);
        case TDocumentExport::Outcome::NotAvailable:
            return fail(QStringLiteral("document %1 is not in the base or has no text").arg(documentNumber), 1);
        case TDocumentExport::Outcome::FileBody:
            return fail(QStringLiteral("document %1 is a file, not a page").arg(documentNumber), 1);
        case TDocumentExport::Outcome::Stopped:
        case TDocumentExport::Outcome::Failed:
            return fail(QStringLiteral("document %1 cannot be read: %2").arg(documentNumber, result.Error), 1);
        }
        QString error;
        if (!document.save(out, &error)) {
            return fail(QStringLiteral("%1 cannot be written: %2").arg(out, error), 1);
        }
        return 0;
    });
}
