#pragma once

#include <QDate>
#include <QString>

class TDM;

namespace Fb {
class Transaction;
}

// The document operations that several windows share, over the open base of a data module. Each
// runs its own statements; reads answer 0 or false on failure unless said otherwise.
class TDocumentOps
{
public:
    explicit TDocumentOps(TDM &dm)
        : m_dm(dm)
    {
    }

    // The body kind: 0 HTML, 1..7 a file body of that type.
    int DocumentBodyType(qint32 id);
    // The picture class of the body (0 HTML, 5 a file, 6 and 7 the two picture kinds).
    int DocumentBodyClass(qint32 id);
    bool IsPictureBody(qint32 id);

    // Links a document (its family) to a section of the kind. Answers false when the database
    // refused (a link that is already there counts as made); nothing is written unless the
    // program runs from a local drive.
    bool LinkDocument(qint32 section, qint32 document, int kind);
    // Removes one document (or all, with document -1) from a section of the kind.
    bool UnlinkDocument(qint32 section, qint32 document, int kind);

    bool PictureExists(qint32 id);
    // Stores the file as picture `id` in its pictures database (packed); false with the reason in *error.
    bool StorePicture(qint32 id, const QString &file, QString *error = nullptr);
    // Writes `bytes` (a file's, of extension `suffix`) as picture `id` within `pictures`, a writer
    // of the picture's pictures database, for a caller that commits it with other work. Throws Fb::Error.
    static void WritePicture(Fb::Transaction &pictures, qint32 id, const QByteArray &bytes, const QString &suffix);
    // True when the document must not be shown: its type or the document itself is excluded. Throws Fb::Error.
    bool IsExcludedDocument(qint32 id);
    // The document whose revisions list a document opens: the one it revises, or itself when it
    // has revisions; 0 when it takes part in no revisions (or the read failed, which is logged).
    qint32 RevisionsBase(qint32 id);
    // Records that the document was viewed today. True when the view is on record (written now
    // or already there); a failure is logged, and viewing goes on whatever the answer.
    bool RecordView(qint32 id);
    bool RecordView(qint32 id, const QDate &day);

private:
    int storedBodyType(qint32 id);

    TDM &m_dm;
};
