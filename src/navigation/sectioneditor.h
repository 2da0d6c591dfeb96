#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class TDM;
namespace Fb {
class Transaction;
}

// What an edit of a tree came to. A refused edit changed nothing because the section may not be
// edited that way; a failed one changed nothing because the database would not take it (the
// reason is the database's own text, or that the section is gone).
struct TSectionEdit
{
    enum class Outcome { Done, Refused, Failed };
    Outcome outcome = Outcome::Done;
    QString message;
    qint32 id = 0;         // the section made by an add
    QList<qint32> removed; // the sections a delete took away, the section first
    int documents = 0;     // the links a delete or a drop touched
    QList<qint32> unlinked; // the documents taken out of a list's section

    bool done() const { return outcome == Outcome::Done; }
    static TSectionEdit refused(const QString &message) { return with(Outcome::Refused, message); }
    static TSectionEdit failed(const QString &message) { return with(Outcome::Failed, message); }

private:
    static TSectionEdit with(Outcome outcome, const QString &message)
    {
        TSectionEdit edit;
        edit.outcome = outcome;
        edit.message = message;
        return edit;
    }
};

// What deleting a section would take away: itself with every section below it, and the links of
// documents to all of them.
struct TSubtreeSize
{
    int sections = 0;
    int documents = 0;
};

// Edits the section trees in their databases: the personal folders in the user database, the
// other trees in the main one. Every edit is one transaction that is committed before the caller
// shows anything, so a tree read afterwards is what the database holds. Personal folders are those
// of the open base only (its BASE_ID); the shared root (Id 1) is never edited. Table names come
// from the fixed map of kinds and every value is bound.
class TSectionEditor
{
    Q_DECLARE_TR_FUNCTIONS(TSectionEditor)

public:
    explicit TSectionEditor(TDM &dm);

    // Adds a section named `name` below `parent` (0: a new top-level section; for personal folders
    // a folder of the root). The new row's ID comes back from the insert itself.
    TSectionEdit add(int kind, const QString &name, qint32 parent);
    TSectionEdit rename(int kind, qint32 id, const QString &name);
    // One place up or down among its siblings, or out to the top level (personal folders: just
    // below the root).
    TSectionEdit moveUp(int kind, qint32 id);
    TSectionEdit moveDown(int kind, qint32 id);
    TSectionEdit moveToTopLevel(int kind, qint32 id);
    // Makes the section the last child of `target` (a section dragged onto another).
    TSectionEdit moveInto(int kind, qint32 id, qint32 target);
    // Makes a copy of the section, with the sections below it and their documents, the last child
    // of `target`; `id` of the result is the copy. (A document has one type and one publisher:
    // their copies take no documents.)
    TSectionEdit copyInto(int kind, qint32 id, qint32 target);
    TSectionEdit setVisible(int kind, qint32 id, bool visible);
    // What remove() would take away.
    TSubtreeSize subtreeSize(int kind, qint32 id);
    // Deletes the section with its whole subtree and their links (their companion rows too).
    TSectionEdit remove(int kind, qint32 id);
    // Takes every document out of the section.
    TSectionEdit clear(int kind, qint32 id);

    // Documents dropped on a section: linked there and, on a move within one tree, taken out of
    // the section they came from (a document type or publisher simply changes). A move from a tree
    // of another kind copies, since the source's number names no section of this tree. Identifiers
    // below 6000000 are never linked to the thematic catalog by hand.
    TSectionEdit dropDocuments(int kind, qint32 target, const QList<qint32> &ids, int sourceKind, qint32 sourceSection, bool copy);
    // Takes documents out of a section (a personal folder's list deleting its rows).
    TSectionEdit unlinkDocuments(int kind, qint32 section, const QList<qint32> &ids);
    // The administrator takes documents out of the section a list shows: not from the dates nor
    // the telephones, nor from a list of no section; the thematic catalog keeps the supplier's
    // documents (6000000 and below). `unlinked` names those that left.
    TSectionEdit unlinkFromList(int kind, qint32 section, const QList<qint32> &ids);

    // The number of documents a section holds now (DOCCOUNT; for personal folders counted), -1
    // when it cannot be read.
    int documentCount(int kind, qint32 id);

    // The sections that may never be edited the way asked.
    static bool isPersonalRoot(int kind, qint32 id);
    static bool isFixedCatalogSection(int kind, qint32 id);
    // Whether the section may be deleted; the text the user is shown otherwise.
    static bool mayDelete(int kind, qint32 id);
    static QString notDeletable();
    // A name as it is stored: apostrophes become double quotes.
    static QString storedName(const QString &name);

private:
    struct Row
    {
        qint32 id = 0;
        qint32 parent = 0;
    };
    std::unique_ptr<Fb::Transaction> writer(int kind);
    // Runs one edit in a writer of its own: committed when the edit is done, left uncommitted
    // (rolled back) otherwise; an engine error is logged at `place` and answered as a failure.
    template<typename Work>
    TSectionEdit inWriter(int kind, const QString &place, Work &&work);
    bool rowOf(Fb::Transaction &t, int kind, qint32 id, Row &row);
    QList<qint32> siblings(Fb::Transaction &t, int kind, qint32 parent);
    QList<qint32> subtree(Fb::Transaction &t, int kind, qint32 id);
    void writeOrder(Fb::Transaction &t, int kind, const QList<qint32> &ids);
    void recountChildren(Fb::Transaction &t, int kind, qint32 id);
    void recountDocuments(Fb::Transaction &t, int kind, qint32 id);
    int linksOf(Fb::Transaction &t, int kind, const QList<qint32> &sections);
    TSectionEdit reorder(int kind, qint32 id, int step);
    TSectionEdit reparent(int kind, qint32 id, qint32 target, bool toTop);
    // Copies one section below `parent` at `place`, then its children; returns the copy's number.
    qint32 copyBranch(Fb::Transaction &t, int kind, qint32 id, qint32 parent, int place, QSet<qint32> &seen, int &links);
    QString baseCondition(int kind) const;
    static TSectionEdit gone();

    TDM &m_dm;
};
