// tovira-cli show [--raw] ID: a document's page, composed as the viewer composes it, for a browser;
// or the stored text as it is.

#include "cli.h"
#include "browserpage.h"
#include "commands.h"

#include <core/cp1251.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>
#include <viewer/documentnumbers.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

// File bodies this short are the supplier's placeholders for a file that is not delivered.
constexpr qsizetype NoTextLength = 26;

// Why a document that loads into no page has none, as the line says it.
int notShown(TDocumentStore &store, qint32 id, const QString &number)
{
    if (!store.article(id)) {
        return fail(QStringLiteral("document %1 is not in the base").arg(number), 1);
    }
    return fail(QStringLiteral("document %1 has no text").arg(number), 1);
}

// The stored text of the edition the viewer would show, exactly as the base keeps it (unpacked).
int printStored(TDocumentStore &store, qint32 id, const QString &number)
{
    std::optional<TArticle> row = store.article(id);
    if (!row) {
        return notShown(store, id, number);
    }
    if (const QList<TEdition> editions = store.editions(row->DocId); !editions.isEmpty() && editions.last().Id != row->Id) {
        row = store.article(editions.last().Id);
        if (!row) {
            return notShown(store, id, number);
        }
    }
    const std::optional<QByteArray> bytes = row->BodyType == 0 ? store.text(row->Id) : store.fileBody(row->Id);
    // A stored text is printed however short, as the viewer shows it; a file that short is a placeholder.
    if (!bytes || (row->BodyType != 0 && bytes->size() <= NoTextLength)) {
        return fail(QStringLiteral("document %1 has no text").arg(number), 1);
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(*bytes) != bytes->size()) {
        return fail(QStringLiteral("document %1: the text cannot be written out").arg(number), 1);
    }
    return 0;
}

} // namespace

int runShow(const QCommandLineParser &parser, const QStringList &arguments)
{
    // Digits only: the number goes on into the loader as text.
    QString documentNumber;
    bool ok = false;
    if (arguments.size() == 1) {
        documentNumber = arguments.at(0);
        ok = documentNumber.toLongLong() > 0 && QString::number(documentNumber.toLongLong()) == documentNumber;
    }
    if (!ok) {
        return fail(QStringLiteral("show takes a document number (1 or more)"), 2);
    }
    const bool raw = parser.isSet(QStringLiteral("raw"));
    if (raw && parser.isSet(QStringLiteral("json"))) {
        return fail(QStringLiteral("show --raw prints the stored bytes: it takes no --json"), 2);
    }
    return runOnBase(parser, [&documentNumber, raw](OpenBase &base) {
        TSettings settings(base.options.folder);
        settings.LoadSettings(true); // the tool changes nothing on disk
        settings.Language = base.options.language; // the document's name in the language of --lang
        TDocumentLoader loader(base.dm, settings);
        // A number merged into another document leads to it, as a link to it does in the viewer.
        const qint32 id = loader.store().currentVersion(DocumentNumbers::parse(documentNumber).value_or(0));
        if (raw) {
            return printStored(loader.store(), id, documentNumber);
        }
        const TLoadedDocument document = loader.compose(id, 0, true);
        switch (document.Result) {
        case TLoadedDocument::Outcome::Shown:
            break;
        case TLoadedDocument::Outcome::FileBody: {
            const std::optional<QByteArray> body = loader.store().fileBody(document.Id);
            if (!body || body->size() <= NoTextLength) {
                return fail(QStringLiteral("document %1 has no text").arg(documentNumber), 1);
            }
            return fail(QStringLiteral("document %1 is a file, not a page").arg(documentNumber), 1);
        }
        case TLoadedDocument::Outcome::ReadError:
            return fail(QStringLiteral("document %1 cannot be read: %2").arg(documentNumber, document.Error), 1);
        case TLoadedDocument::Outcome::Damaged:
            return fail(QStringLiteral("document %1 is damaged in the base: %2").arg(documentNumber, document.Error), 1);
        case TLoadedDocument::Outcome::NotAvailable:
            return notShown(loader.store(), id, documentNumber);
        }
        const QString page = BrowserPage::forBrowser(Cp1251::toUnicode(document.Page));
        QTextStream out(stdout);
        if (base.options.json) {
            out << QJsonDocument(QJsonObject {{QStringLiteral("id"), document.Id},
                                              {QStringLiteral("docId"), document.Family},
                                              {QStringLiteral("type"), document.TypeName},
                                              {QStringLiteral("name"), document.Name},
                                              {QStringLiteral("status"), document.Status},
                                              {QStringLiteral("page"), page}})
                       .toJson(QJsonDocument::Indented);
        } else {
            out << page << "\n";
        }
        return 0;
    });
}
