/*
 * Appends HTML to a TDocxDocument that the caller owns, from one of three sources: a document read
 * through m_loader, a fragment of a page, or a ready page. Each append method first settles what
 * can fail or be empty, then passes the HTML to a new converter, which writes the body and asks
 * the texts store for pictures. The outcome comes back in a Result, whose default is Failed. A
 * progress callback counts only for appends made after setProgress().
 */
#include "documentexport.h"

#include "docxdocument.h"
#include "exportfilename.h"

#include <core/cp1251.h>
#include <fb/fberror.h>
#include <settings/settings.h>
#include <viewer/doccard.h>
#include <viewer/pagecomposer.h>
#include <viewer/pictures.h>

TDocumentExport::TDocumentExport(TDM &dm, const TSettings &settings)
    : m_dm(dm)
    , m_settings(settings)
    , m_loader(dm, settings)
{
}

// A new converter is made for each append. Its picture source holds a reference to the store
// inside m_loader, so the converter must not outlive this object.
THtmlToDocx TDocumentExport::converter(TDocxDocument &document)
{
    THtmlToDocx out(document);
    out.setProgress(m_progress);
    TDocumentStore &store = m_loader.store();
    out.setPictureSource([&store](const QString &reference) -> std::optional<TPictureFile> {
        const QString file = Pictures::fileNameFor(Cp1251::fromUnicode(reference));
        if (file.isEmpty()) {
            return std::nullopt;
        }
        bool ok = false;
        // The part before the first dot is the picture's number and the part after the last dot
        // its format: "57.PNG" gives 57 and "png". A name that does not start with a whole number
        // counts as no picture.
        const qint32 number = file.section(QLatin1Char('.'), 0, 0).toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
        try {
            std::optional<QByteArray> bytes = store.picture(number);
            if (!bytes) {
                return std::nullopt;
            }
            return TPictureFile {std::move(*bytes), file.section(QLatin1Char('.'), -1).toLower()};
        } catch (const Fb::Error &) {
            // A picture that cannot be read is left out, as a page shows it missing.
            return std::nullopt;
        }
    });
    return out;
}

TDocumentExport::Result TDocumentExport::appendDocument(TDocxDocument &document, qint32 id, bool newestEdition)
{
    Result result;
    result.Id = id;
    const TLoadedDocument loaded = newestEdition ? m_loader.compose(id, id, true) : m_loader.compose(id, 0, false);
    switch (loaded.Result) {
    case TLoadedDocument::Outcome::Shown:
        break;
    case TLoadedDocument::Outcome::FileBody:
        result.Result = Outcome::FileBody;
        // The loader may settle on another edition than the one asked for, so the caller gets the
        // number of the edition that was found.
        result.Id = loaded.Id;
        return result;
    case TLoadedDocument::Outcome::NotAvailable:
        result.Result = Outcome::NotAvailable;
        return result;
    case TLoadedDocument::Outcome::Damaged:
    case TLoadedDocument::Outcome::ReadError:
        result.Result = Outcome::Failed;
        result.Error = loaded.Error;
        return result;
    }
    result.Id = loaded.Id;
    // The limit itself is refused: a text of 26 goes no further, one of 27 is exported.
    if (loaded.PageText.size() <= MinimumLength) {
        result.Result = Outcome::NothingToExport;
        return result;
    }
    try {
        // The name is read before anything is appended, so a read error here leaves the document
        // as it was.
        result.FileName = ExportFileName::forDocument(m_loader.store(), loaded.Id);
    } catch (const Fb::Error &error) {
        result.Result = Outcome::Failed;
        result.Error = error.message();
        return result;
    }
    // A composed text is a PRE block in the page; a stored page and a text with its own style are
    // whole pages.
    const bool monospaced = !loaded.StoredPage && !PageComposer::HasOwnStyle(loaded.PageText);
    const QString html = Cp1251::toUnicode(loaded.PageText);
    if (!converter(document).append(html, monospaced)) {
        result.Result = Outcome::Stopped;
        return result;
    }
    result.Result = Outcome::Done;
    return result;
}

TDocumentExport::Result TDocumentExport::appendFragment(TDocxDocument &document, qint32 id, const QString &fragmentHtml,
                                                        const QString &caption, bool describe)
{
    Result result;
    result.Id = id;
    if (fragmentHtml.trimmed().isEmpty()) {
        result.Result = Outcome::NothingToExport;
        return result;
    }
    QString line;
    try {
        // Both the name and the description are read before the first append, so a failure leaves
        // no stray description line in the document. With id 0 nothing is read: the caption serves
        // for both.
        if (id != 0) {
            result.FileName = ExportFileName::forDocument(m_loader.store(), id);
            if (describe) {
                line = descriptionLine(DocCard::FillDocInfo(m_dm, id, dataLanguageOf(m_settings.Language)));
            }
        } else {
            result.FileName = ExportFileName::safeName(caption, 0);
            line = caption.trimmed();
        }
    } catch (const Fb::Error &error) {
        result.Result = Outcome::Failed;
        result.Error = error.message();
        return result;
    }
    if (describe && !line.isEmpty()) {
        document.appendDescriptionLine(line);
    }
    if (!converter(document).append(fragmentHtml, false)) {
        result.Result = Outcome::Stopped;
        return result;
    }
    result.Result = Outcome::Done;
    return result;
}

// Reads no row for the page, so Id stays 0 and the outcome is never Failed. FileName is set even
// when there is nothing to export.
TDocumentExport::Result TDocumentExport::appendPage(TDocxDocument &document, const QString &html, const QString &caption)
{
    Result result;
    result.FileName = ExportFileName::safeName(caption, 0);
    if (html.trimmed().isEmpty()) {
        result.Result = Outcome::NothingToExport;
        return result;
    }
    result.Result = converter(document).append(html, false) ? Outcome::Done : Outcome::Stopped;
    return result;
}

QString TDocumentExport::descriptionLine(const TDocInfo &info)
{
    QStringList items;
    // Empty items leave no stray comma: "Order 5", "", "Ministry", "" give "Order 5, Ministry".
    // With all four blank the line is empty, and appendFragment() then writes none.
    for (const QString &item : {info.Name, info.DocType, info.Author, info.DateVed}) {
        if (!item.trimmed().isEmpty()) {
            items.append(item.trimmed());
        }
    }
    return items.join(QStringLiteral(", "));
}
