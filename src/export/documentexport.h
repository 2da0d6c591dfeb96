#pragma once

#include "htmltodocx.h"

#include <viewer/documentloader.h>

#include <QString>

class TDM;
class TDocxDocument;
class TSettings;
struct TDocInfo;

// What goes from the base into an exported document: a document's text by its number (as the
// viewer shows it: a composed text as a monospaced block, a stored page as it stands), or a fragment
// of a page with the line that says where it comes from. Pictures come from the texts database.
class TDocumentExport
{
public:
    enum class Outcome {
        Done,
        NothingToExport, // a text of 26 characters or less, an empty selection
        NotAvailable,    // no row or no body
        FileBody,        // the body is a file: it is opened, not exported
        Stopped,
        Failed, // the base could not be read (Error says why)
    };
    struct Result
    {
        Outcome Result = Outcome::Failed;
        qint32 Id = 0;    // the edition exported
        QString FileName; // the name of the file for it, without the extension
        QString Error;
    };

    TDocumentExport(TDM &dm, const TSettings &settings);

    void setProgress(THtmlToDocx::Progress progress) { m_progress = std::move(progress); }

    // The document's text: with `newestEdition`, the newest edition of the family `id` belongs to
    // (as a list opens it), otherwise exactly this edition.
    Result appendDocument(TDocxDocument &document, qint32 id, bool newestEdition);
    // A fragment of the page of document `id` (0: a page of the program's own, named by
    // `caption`), preceded by its description line when `describe` is set.
    Result appendFragment(TDocxDocument &document, qint32 id, const QString &fragmentHtml, const QString &caption, bool describe);
    // The HTML of a page that is no document's text (a card, a page of the program's own).
    Result appendPage(TDocxDocument &document, const QString &html, const QString &caption);

    // "name, type, publisher, date": each item only when not empty.
    static QString descriptionLine(const TDocInfo &info);
    // A text holds something to export only beyond this many characters.
    static constexpr int MinimumLength = 26;

private:
    THtmlToDocx converter(TDocxDocument &document);

    TDM &m_dm;
    const TSettings &m_settings;
    TDocumentLoader m_loader;
    THtmlToDocx::Progress m_progress;
};
