#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

class TDM;
namespace Fb {
class Statement;
}

// A document's row as the viewer needs it.
struct TArticle
{
    qint32 Id = 0;
    qint32 DocId = 0;
    QString Name;
    qint32 Status = 0;
    QDate DateActual;
    qint32 AuthorId = 0;
    qint32 DocTypeId = 0;
    qint32 BodyType = 0;
};

// One edition of a family and the date its tab shows.
struct TEdition
{
    qint32 Id = 0;
    QDate Date;
};

// What a link shows of the document it leads to, for a window of its own.
struct TLinkedDocument
{
    qint32 Id = 0;
    qint32 Family = 0;
    QString Caption; // "type - name", as the lists show it
};

// A stored body that is there but cannot be read: a packed blob cut short, garbled, or unpacking
// beyond any real body's size. Telling it from a missing body lets the damage be reported.
class TDamagedBody : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What the viewer reads from the base: rows, bodies, page frame pieces and pictures, every value
// bound. Database errors pass to the caller as Fb::Error unless a method says otherwise.
class TDocumentStore
{
public:
    explicit TDocumentStore(TDM &dm);
    ~TDocumentStore();

    std::optional<TArticle> article(qint32 id);
    QString typeName(qint32 docTypeId);

    enum class Body { Present, Missing };
    // Whether the document's body exists: a picture row in its pictures database for picture
    // bodies, a text row otherwise.
    Body body(qint32 id);

    // The decoded stored text (Windows-1251 bytes); nothing when there is no row. Throws
    // TDamagedBody for a packed body that does not unpack.
    std::optional<QByteArray> text(qint32 id);
    // The outline of the text, one heading per line, indented by its depth; empty when none.
    QString contents(qint32 id);
    // The raw bytes of a body that is a file (decoded when packed).
    std::optional<QByteArray> fileBody(qint32 id);
    // The picture kept under the document's number in its pictures database, whatever the
    // document's body is (decoded when packed); nothing without a row or a pictures database.
    std::optional<QByteArray> pictureDocument(qint32 id);

    // Editions of a family in ascending order of number, those without any date left out.
    QList<TEdition> editions(qint32 family);

    // A piece of the page frame; read once per store.
    QString macro(const QString &name);

    // A picture of the texts database; nothing when there is no row.
    std::optional<QByteArray> picture(qint32 id);

    // The number a link leads to: the number itself while it has a row, else the last version of
    // the document renumbered or merged away from it, else the number again.
    qint32 currentVersion(qint32 number);
    // The document a link opens; nothing without its row or its type's.
    std::optional<TLinkedDocument> linkedDocument(qint32 id);

    TDM &dm() const { return m_dm; }

private:
    Fb::Statement &mainStatement(const QString &sql);
    Fb::Statement &textsStatement(const QString &sql);
    bool textsHaveContents();

    TDM &m_dm;
    QHash<QString, std::shared_ptr<Fb::Statement>> m_statements;
    QHash<QString, QString> m_macros;
    std::optional<bool> m_hasContents;
};
