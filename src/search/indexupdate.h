#pragma once

#include <QByteArray>

#include <optional>

namespace Fb {
class Transaction;
}

// Keeps the word index current for one document whose titles or text changed, in the forms and
// postings the base builder writes (wordforms.h, postings.h): the document leaves the postings of
// the forms it no longer holds and enters those of its new ones. Everything runs in the caller's
// transaction on the index database, so a failure leaves the index as it was.
namespace Search::IndexUpdate {

// What the index knows of a document, as stored (Windows-1251 bytes). An absent text is a body
// that is not HTML: a file body has no words.
struct TDocumentWords
{
    QByteArray title;   // NAME
    QByteArray titleRu; // NAME_RU
    std::optional<QByteArray> html;
};

// Throws Fb::Error. Returns the number of index rows written or deleted.
int replaceDocument(Fb::Transaction &index, qint32 id, const TDocumentWords &before, const TDocumentWords &after);

} // namespace Search::IndexUpdate
