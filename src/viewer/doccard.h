#pragma once

#include <app/datalanguage.h>

#include <QString>

class TDM;

// A document's attributes as the card and the export of a selection show them.
struct TDocInfo
{
    qint32 DocId = 0;
    QString Kind;
    QString StatusText;
    QString NumberMu;
    QString DateMu;
    QString NumberVed;
    QString DateVed;
    QString DocType;
    QString Author;
    QString Name;
    QString Reserved1;
    QString Reserved2;
    QString Notes;
    QString FondNum;
    QString DateInput;
};

// The document card: attributes, replacements both ways, amendments, notes, publications and the
// documents it refers to and that refer to it, as the text of a page (composed around it like a
// document's text). Every text of the base is escaped; entries link to documents by number. Titles
// come in the data language asked for, the card's own words in the installed translation.
namespace DocCard {

// Throws Fb::Error when the document's own row cannot be read.
TDocInfo FillDocInfo(TDM &dm, qint32 id, DataLanguage titles);
// The card's text in Unicode; the caller encodes it with the page.
QString BuildCard(TDM &dm, qint32 id, DataLanguage titles, TDocInfo *info = nullptr);
// The name of the card's page file for a document.
QString pageName(qint32 id);

} // namespace DocCard
