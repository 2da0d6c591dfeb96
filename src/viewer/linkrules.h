#pragma once

#include <QString>
#include <QUrl>

// What a link in a page leads to, decided from the address alone (and the number of the document
// whose page holds it).
struct TLinkTarget
{
    enum class Kind {
        Follow,   // a page of our own folder or the empty page: the view follows it
        Browser,  // a web or mail address: the desktop's browser
        Section,  // a section of a catalog tree
        Document, // a document by number
        Nothing,  // anything else is not followed
    };
    Kind Target = Kind::Nothing;
    int TreeKind = 0;
    qint32 Number = 0;
};

namespace LinkRules {

// `ownFolder` is where the program writes its pages; `card` says the page is a document card,
// whose links all lead to documents in new windows.
TLinkTarget classify(const QUrl &url, qint32 currentId, const QString &ownFolder, bool card = false);

} // namespace LinkRules
