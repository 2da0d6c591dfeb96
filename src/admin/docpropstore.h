#pragma once

#include <app/datalanguage.h>

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>

class TDM;

namespace Fb {
class Transaction;
enum class TwoPhaseStage;
} // namespace Fb

// A document's attributes as the properties editor edits them. A value the base holds as null
// stays null unless the administrator gives it one (std::nullopt and a null QDate are null).
struct TDocProps
{
    qint32 Id = 0;
    std::optional<QString> Name;
    std::optional<QString> NameRu;
    std::optional<QString> NumberVed;
    std::optional<QString> NumberMu;
    QDate DateVed;
    QDate DateMu;
    QDate DateActual;
    QDate DateInput;
    std::optional<int> Status;
    std::optional<bool> Actual;
    std::optional<bool> Special;
    std::optional<QString> FondNum;
    std::optional<bool> FondExists;
    std::optional<int> SortIndex;
    int BodyType = 0;   // as stored; written only together with a body (TDocPropStore::loadBody)
    bool HasBody = false;
    std::optional<QString> DocInfo; // ARTICLESINFO.DOC_INFO

    bool operator==(const TDocProps &) const = default;
};

// The relation pages of the editor.
enum class RelationPage {
    Replaces,   // DOC_REPLACING rows with DOC_ID = the document: the documents it replaces
    ReplacedBy, // DOC_REPLACING rows with REPL_ID = the document: those that replace or cancel it
    Amendments, // DOC_ADD rows with DOC_ID = the document
};

struct TRelationRow
{
    qint32 RowId = 0;   // the relation row's ID
    qint32 OtherId = 0; // the other document; 0 the cancelling, -2/-3/-4 a free-text row
    QString OtherName;
    QString Note;
    QDate Date;
};

// What a change answered. Failed changes nothing; the error says why in the interface language.
struct TEditOutcome
{
    enum class Kind { Done, Unchanged, Failed };
    Kind kind = Kind::Done;
    QString error;
    bool statusToRepealed = false; // the editor's "Статус" becomes "Утратил действие"
    bool statusToInForce = false;  // ... becomes "Действующий"
    bool ok() const { return kind != Kind::Failed; }
};

// What a body load did: the pictures stored and reused, and the references it refused.
struct TBodyOutcome : TEditOutcome
{
    int picturesStored = 0;
    int picturesReused = 0;
    QStringList refused; // "reference: reason", one a line, for the administrator
};

// The data of the document properties editor, without widgets. Every write asks AdminRight
// first, binds every value, and says when it failed; the database refuses it anyway to a user
// without the right. A save that touches several databases (the attributes and their titles' words,
// a body with its pictures, its kind and its words) is one commit across them, under the base's
// commit journal: a failure changes nothing, and a kill at any moment leaves the old save or the
// new one once the next start has settled what the kill left in limbo.
class TDocPropStore
{
public:
    explicit TDocPropStore(TDM &dm);

    // The document's attributes; nothing when it has no row. Throws Fb::Error.
    std::optional<TDocProps> read(qint32 id);
    // Writes the "Общие" fields and the note, and the new titles' words to the word index, in one
    // commit.
    TEditOutcome save(const TDocProps &props);

    QList<TRelationRow> relations(RelationPage page, qint32 id, DataLanguage titles);
    // Links a dropped document: nothing for the document itself or a relation there already
    // (either way round for replacements); a document replaced becomes "no longer in force".
    TEditOutcome link(RelationPage page, qint32 id, qint32 other);
    // A free-text row (the service rows); `cancelling` on ReplacedBy adds the cancelling row (0).
    TEditOutcome addFreeText(RelationPage page, qint32 id, bool cancelling = false);
    TEditOutcome updateRelation(RelationPage page, qint32 rowId, const QString &note, const QDate &date);
    // Deletes the row and its companion; a document no longer replaced by anything is in force again.
    TEditOutcome removeRelation(RelationPage page, qint32 id, qint32 rowId);

    // The body kinds of the editor's choice list and the BODYTYPE each stands for.
    static int bodyTypeOfChoice(int choice);
    static int choiceOfBodyType(int bodyType);
    static QString fileFilter(int choice);
    // A file as the document's body, of the kind BODYTYPE `bodyType`: written in one commit with
    // the kind and the text's words, an HTML file's pictures stored once each and its references
    // rewritten to them.
    TBodyOutcome loadBody(qint32 id, int bodyType, const QString &file);

    // The reference an HTML body gives its picture `id` of extension `ext`.
    static QByteArray pictureReference(qint32 id, const QString &ext);

    // Told of each stage of a commit across databases (a kill test stops the process there).
    void setCommitObserver(std::function<void(Fb::TwoPhaseStage)> observer) { m_commitObserver = std::move(observer); }

private:
    // Commits the writers that did work together, `decider` (the main database's) among them.
    void commitTogether(std::initializer_list<Fb::Transaction *> writers, Fb::Transaction &decider);

    TDM &m_dm;
    std::function<void(Fb::TwoPhaseStage)> m_commitObserver;
};
