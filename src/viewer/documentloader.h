#pragma once

#include "documentstore.h"
#include "pagecomposer.h"

#include <app/datalanguage.h>

#include <QByteArray>
#include <QList>
#include <QString>

class TDM;
class TSettings;

// What loading a document produced: the page and everything the viewer window shows around it.
struct TLoadedDocument
{
    enum class Outcome {
        Shown,        // the page file is written and ready to show
        NotAvailable, // no row or no body: nothing to show
        FileBody,     // the body is a file to open with its program
        ReadError,    // the database failed while the body was looked for
        Damaged,      // the body is there but cannot be shown (Error says why); logged
    };
    Outcome Result = Outcome::NotAvailable;
    qint32 Id = 0;
    qint32 Family = 0;
    QString Name;
    QString TypeName;
    qint32 Status = 0;
    QDate DateActual;
    int Mode = PageComposer::Document;
    // The family's editions when tabs are asked for (two or more show as tabs).
    QList<TEdition> Editions;
    bool EditionsListed = false;
    QByteArray PageText; // the decoded stored text (header cut applied)
    QByteArray Page;     // the page as written
    QString PageFile;
    // A long composed page also has a file with its head and the first part of its text: the view
    // shows it first, so the first screen comes before the whole page is read, then completes it
    // from PageFile. Empty for other pages.
    QString FirstPartFile;
    QString Contents;
    bool StoredPage = false;
    bool FollowsLinks = false;
    QString Error;
};

// Loads documents by number into pages: which edition, which rows, how the text becomes the page
// and where the page is written. No window is needed: the viewer shows what this produces, and the
// command-line tool prints it.
class TDocumentLoader
{
public:
    TDocumentLoader(TDM &dm, const TSettings &settings);

    // `family` not 0 with `resolveEditions` asks for the newest edition of the family and its
    // edition list; otherwise exactly the given edition is loaded.
    TLoadedDocument load(qint32 id, qint32 family, bool resolveEditions);
    // Exactly the given edition, with its family's editions listed for the tabs (history).
    TLoadedDocument loadEdition(qint32 id);

    // The document card of an edition, written anew as its page file.
    TLoadedDocument loadCard(qint32 id, DataLanguage titles);

    // The card of a term of the dictionary, written anew as its page file (`write` false: the page
    // is only composed, for the command-line tool). Name holds the term's name.
    TLoadedDocument loadTermCard(qint32 id, bool write = true);

    // A page of the program's own text (Windows-1251), written anew under the name in the temporary
    // folder.
    TLoadedDocument loadComposedPage(const QByteArray &text, int mode, const QString &pageName);

    // The page without writing it (for the command-line tool); Page holds it.
    TLoadedDocument compose(qint32 id, qint32 family, bool resolveEditions);

    // The file the page of a document is written to. The name carries a key of everything the
    // page is made from and of the page itself, so a changed setting, another base or an edited
    // document never shows an old file.
    QString pageFilePath(qint32 id, int mode, const QByteArray &page) const;

    TPageFrame frame() const;
    TDocumentStore &store() { return m_store; }

    // The decoded stored text of an edition with the header cut applied; empty without a row.
    QByteArray ReadDocumentText(qint32 id);

private:
    TLoadedDocument run(qint32 id, qint32 family, bool resolveEditions, bool write, bool keepEdition = false);
    TLoadedDocument writeCard(qint32 id, DataLanguage titles);
    QByteArray withHead(const QByteArray &text, bool stored, int mode);
    // Writes the first part of a long composed page beside it; false when it could not be written.
    bool writeFirstPart(TLoadedDocument &out);
    QString emblemAddress() const;

    TDM &m_dm;
    const TSettings &m_settings;
    TDocumentStore m_store;
};
