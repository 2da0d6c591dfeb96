#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QMetaType>
#include <QStringList>

// Records shared by the trees, the lists and the viewer.

// The STATUS of a document.
namespace DocumentStatus {
enum : int {
    Unknown = 0,
    InForce = 1,
    Cancelled = 2, // lost force
    NotYetInForce = 3,
};
}

// The attribute conditions of a search request (kind 9); an empty one does not restrict the list.
struct TSearchConditions
{
    QList<qint32> DocTypeIds;
    QList<qint32> AuthorIds;
    QDate AdoptedFrom;  // alone: adopted on that day
    QDate AdoptedTo;
    QString RegNumber;  // contained in the registration number, as typed or normalised
    bool RegNumberInTitles = false; // the registration number may also stand in a title
    QDate MuFrom;       // registration at the ministry; alone: on that day
    QDate MuTo;
    QString MuNumber;   // contained in the ministry registration number, as typed or normalised
    qint32 Status = 0;  // 0 any
    qint32 Special = 0; // 0 any, 1 normative, 2 special
    // The part of the base searched: 0 all, 1 normative documents, 2 consultations, 3 court
    // decisions, 4 reference books, 5 templates, 6 regions. Not a condition of its own: a search
    // needs words or attributes besides it.
    qint32 Area = 0;

    bool isEmpty() const
    {
        return DocTypeIds.isEmpty() && AuthorIds.isEmpty() && !AdoptedFrom.isValid() && !AdoptedTo.isValid() && RegNumber.isEmpty()
            && !MuFrom.isValid() && !MuTo.isValid() && MuNumber.isEmpty() && Status == 0 && Special == 0;
    }
};

// A section of a tree: what one node of a catalog tree stands for.
struct TSectionRef
{
    qint32 Id = 0;          // section
    QString Name;           // caption
    qint32 ParentId = 0;
    quint8 Kind = 0;        // section kind
    quint8 ShowWhenEmpty = 0;
    qint32 DocCount = -1;   // -1 unknown
    quint8 Visible = 1;
};

// A request for a document list: the documents of a section, a list of new arrivals or of the
// viewing history, or a search (kind 9) with its words and conditions.
struct TListRequest
{
    quint8 Kind = 0;        // section kind
    qint32 Id = 0;          // section; for kind 15 the list selector
    QString Name;           // caption
    quint8 ShowWhenEmpty = 0;
    qint32 DocCount = -1;   // -1 unknown
    QString TextWords;
    QString TitleWords;
    qint32 TextMode = 0;
    qint32 TitleMode = 0;
    TSearchConditions Conditions;
    quint8 ExcludeAmending = 0;
    qint32 Language = 0;

    static TListRequest ofSection(const TSectionRef &section)
    {
        TListRequest request;
        request.Kind = section.Kind;
        request.Id = section.Id;
        request.Name = section.Name;
        request.ShowWhenEmpty = section.ShowWhenEmpty;
        request.DocCount = section.DocCount;
        return request;
    }
};

// An item of a list box: a section and its name.
struct TListRec
{
    qint32 Id = 0;
    QString Name;
};

// A request to open a document in a viewer.
struct TDocumentRequest
{
    // Where the request comes from decides which edition is shown and what the viewer's own history
    // keeps of it.
    enum class Origin {
        List,    // a document list: the newest edition of the family, as a new history entry
        Link,    // a link in a page: as from a list
        History, // the viewer's history: exactly that edition, its family's tabs, the entry kept
        Edition, // an edition tab: exactly that edition in place of the current history entry
    };
    qint32 id = 0;      // the document
    qint32 family = 0;  // DOC_ID; 0 when not known
    QString caption;
    QStringList words;  // search words to highlight
    Origin origin = Origin::List;

    static TDocumentRequest fromList(qint32 id, qint32 family = 0, const QString &caption = QString(), const QStringList &words = {});
    static TDocumentRequest fromLink(qint32 id, qint32 family = 0, const QString &caption = QString());
    static TDocumentRequest fromHistory(qint32 id, qint32 family = 0, const QString &caption = QString());
    static TDocumentRequest fromEdition(qint32 id);
};

// The emblem exclusion list: lines "A:" + publisher or "D:" + document type whose documents are
// shown without the publisher's emblem.
struct TGerbInfo
{
    QStringList Lines;

    void load(const QString &text);
    bool ShowsEmblem(qint32 authorId, qint32 docTypeId) const;
};
Q_DECLARE_METATYPE(TSectionRef)
