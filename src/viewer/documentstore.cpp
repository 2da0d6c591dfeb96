/*
 * Reads documents, their texts, editions, page pieces and pictures from the base by number. Most
 * queries on T_KVIR and T_HTML_READ are built once and kept in m_statements, so each use has to
 * close its cursor before the statement serves again. Queries on T_PIC_READ are built per call,
 * after the pictures database for the number has been selected. A row that is not found gives
 * nullopt, an empty value or Missing, while text() throws TDamagedBody for a stored text that
 * cannot be unpacked.
 */
#include "documentstore.h"

#include <core/cp1251.h>
#include <core/packedblob.h>
#include <data/tdm.h>
#include <fb/cursorguard.h>
#include <fb/statement.h>

namespace {

// Turns a value that cannot be unpacked into an empty one, so a damaged outline does not stop its
// document from loading.
QByteArray decoded(const QByteArray &stored)
{
    return PackedBlob::unpack(stored).value_or(QByteArray());
}

} // namespace

TDocumentStore::TDocumentStore(TDM &dm)
    : m_dm(dm)
{
}

TDocumentStore::~TDocumentStore() = default;

Fb::Statement &TDocumentStore::mainStatement(const QString &sql)
{
    // The prefix keeps the same SQL on the two transactions apart in one map. If building the
    // statement throws, the slot stays empty and the next call tries again.
    auto &slot = m_statements[QStringLiteral("M:") + sql];
    if (!slot) {
        slot = std::make_shared<Fb::Statement>(m_dm.T_KVIR, sql);
    }
    return *slot;
}

Fb::Statement &TDocumentStore::textsStatement(const QString &sql)
{
    auto &slot = m_statements[QStringLiteral("T:") + sql];
    if (!slot) {
        slot = std::make_shared<Fb::Statement>(m_dm.T_HTML_READ, sql);
    }
    return *slot;
}

std::optional<TArticle> TDocumentStore::article(qint32 id)
{
    Fb::Statement &q = mainStatement(QStringLiteral(
        "select ID, DOC_ID, NAME, STATUS, DATE_ACTUAL, AUTHOR_ID, DOCTYPE_ID, BODYTYPE from ARTICLES where ID = ?ID"));
    // The statement outlives this call, so the guard closes its cursor on every way out, the early
    // return included.
    Fb::CursorGuard closer {q};
    q.bind(QStringLiteral("ID"), id);
    if (!q.executeFirst()) {
        return std::nullopt;
    }
    TArticle row;
    row.Id = q.integer(0);
    // The row's own number is the fallback here, so a document without a DOC_ID forms a family of
    // its own.
    row.DocId = q.integer(1, row.Id);
    row.Name = q.text(2);
    row.Status = q.integer(3);
    row.DateActual = q.date(4);
    row.AuthorId = q.integer(5);
    row.DocTypeId = q.integer(6);
    row.BodyType = q.integer(7);
    return row;
}

QString TDocumentStore::typeName(qint32 docTypeId)
{
    Fb::Statement &q = mainStatement(QStringLiteral("select NAME from DOCS where ID = ?ID"));
    Fb::CursorGuard closer {q};
    q.bind(QStringLiteral("ID"), docTypeId);
    return q.executeFirst() ? q.text(0).trimmed() : QString();
}

// Checks only that a row exists; nothing is unpacked, so a Present body can still turn out damaged
// in text(). Type 7 is looked up in the pictures database and the rest in TEXTS, as is a number
// without a row in ARTICLES, whose type stays 0.
TDocumentStore::Body TDocumentStore::body(qint32 id)
{
    int bodyType = 0;
    {
        Fb::Statement &q = mainStatement(QStringLiteral("select BODYTYPE from ARTICLES where ID = ?ID"));
        Fb::CursorGuard closer {q};
        q.bind(QStringLiteral("ID"), id);
        if (q.executeFirst()) {
            bodyType = q.integer(0);
        }
    }
    if (bodyType == 7) {
        // Must come before the connection check and the query, since both depend on the database
        // selected for this number.
        m_dm.SelectPicturesDatabase(id);
        if (!m_dm.DataBasePic.isConnected()) {
            return Body::Missing;
        }
        // The pictures connection changes with the number: its statement is not kept.
        Fb::Statement q(m_dm.T_PIC_READ, QStringLiteral("select ID from IMAGES where ID = ?ID"));
        q.bind(QStringLiteral("ID"), id);
        const bool found = q.executeFirst();
        q.close();
        return found ? Body::Present : Body::Missing;
    }
    Fb::Statement &q = textsStatement(QStringLiteral("select ID from TEXTS where ID = ?ID"));
    Fb::CursorGuard closer {q};
    q.bind(QStringLiteral("ID"), id);
    return q.executeFirst() ? Body::Present : Body::Missing;
}

// Keeps three cases apart: no row gives nullopt, a text that cannot be unpacked throws, and a row
// with an empty text returns an empty array. TDocumentLoader::run reports the throw as Damaged.
std::optional<QByteArray> TDocumentStore::text(qint32 id)
{
    Fb::Statement &q = textsStatement(QStringLiteral("select HTML from TEXTS where ID = ?ID"));
    Fb::CursorGuard closer {q};
    q.bind(QStringLiteral("ID"), id);
    if (!q.executeFirst()) {
        return std::nullopt;
    }
    const QByteArray stored = q.bytes(0);
    std::optional<QByteArray> text = PackedBlob::unpack(stored);
    if (!text) {
        throw TDamagedBody(QStringLiteral("the packed text of document %1 (%2 bytes stored) cannot be unpacked")
                               .arg(id)
                               .arg(stored.size())
                               .toStdString());
    }
    return text;
}

bool TDocumentStore::textsHaveContents()
{
    // The system table is asked once and the answer kept for the life of the store. Without this
    // check, contents() would select a column that some bases lack, and the query would fail.
    if (!m_hasContents) {
        Fb::Statement q(m_dm.T_HTML_READ, QStringLiteral(
            "select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'TEXTS' and RDB$FIELD_NAME = 'CONTENT'"));
        m_hasContents = q.executeFirst();
        q.close();
    }
    return *m_hasContents;
}

QString TDocumentStore::contents(qint32 id)
{
    // Older bases keep no outlines.
    if (!textsHaveContents()) {
        return QString();
    }
    Fb::Statement &q = textsStatement(QStringLiteral("select CONTENT from TEXTS where ID = ?ID"));
    Fb::CursorGuard closer {q};
    q.bind(QStringLiteral("ID"), id);
    if (!q.executeFirst() || q.isNull(0)) {
        return QString();
    }
    return Cp1251::toUnicode(decoded(q.bytes(0)));
}

// Unlike text(), this does not throw for a body that cannot be unpacked: the caller gets nullopt,
// just as for a row that is not there.
std::optional<QByteArray> TDocumentStore::fileBody(qint32 id)
{
    const std::optional<TArticle> row = article(id);
    if (row && row->BodyType == 7) {
        return pictureDocument(id);
    }
    Fb::Statement &q = textsStatement(QStringLiteral("select HTML from TEXTS where ID = ?ID"));
    Fb::CursorGuard closer {q};
    q.bind(QStringLiteral("ID"), id);
    if (!q.executeFirst()) {
        return std::nullopt;
    }
    return PackedBlob::unpack(q.bytes(0));
}

std::optional<QByteArray> TDocumentStore::pictureDocument(qint32 id)
{
    m_dm.SelectPicturesDatabase(id);
    if (!m_dm.DataBasePic.isConnected()) {
        return std::nullopt;
    }
    Fb::Statement q(m_dm.T_PIC_READ, QStringLiteral("select IMAGE from IMAGES where ID = ?ID"));
    q.bind(QStringLiteral("ID"), id);
    std::optional<QByteArray> out;
    if (q.executeFirst()) {
        out = PackedBlob::unpack(q.bytes(0));
    }
    q.close();
    return out;
}

QList<TEdition> TDocumentStore::editions(qint32 family)
{
    // The order by ID matters: TDocumentLoader::run takes the last entry as the newest edition.
    Fb::Statement &q = mainStatement(QStringLiteral(
        "select ID, DATE_ACTUAL, DATE_VED, DATE_MU from ARTICLES where DOC_ID = ?DOC_ID order by ID"));
    Fb::CursorGuard closer {q};
    q.bind(QStringLiteral("DOC_ID"), family);
    q.execute();
    QList<TEdition> out;
    while (q.next()) {
        TEdition edition;
        edition.Id = q.integer(0);
        // Takes the first valid date of DATE_ACTUAL, DATE_VED and DATE_MU. With no DATE_ACTUAL but
        // a valid DATE_VED, the loop stops after column 2 and DATE_MU is not read.
        for (int column = 1; column <= 3 && !edition.Date.isValid(); ++column) {
            edition.Date = q.date(column);
        }
        // An edition with none of the three dates is left out, so the list can be empty although
        // the family has rows.
        if (edition.Date.isValid()) {
            out.append(edition);
        }
    }
    return out;
}

QString TDocumentStore::macro(const QString &name)
{
    const auto cached = m_macros.constFind(name);
    if (cached != m_macros.constEnd()) {
        return *cached;
    }
    Fb::Statement &q = mainStatement(QStringLiteral("select MACRO from HTMLMACRO where NAME = ?NAME"));
    Fb::CursorGuard closer {q};
    q.bind(QStringLiteral("NAME"), name);
    const QString value = q.executeFirst() ? q.text(0) : QString();
    // An empty result is kept too, so a name without a row is queried only once.
    m_macros.insert(name, value);
    return value;
}

std::optional<QByteArray> TDocumentStore::picture(qint32 id)
{
    Fb::Statement &q = textsStatement(QStringLiteral("select IMAGE from IMAGES where ID = ?ID"));
    Fb::CursorGuard closer {q};
    q.bind(QStringLiteral("ID"), id);
    if (!q.executeFirst()) {
        return std::nullopt;
    }
    // Returned as stored, without the unpacking that pictureDocument() applies to its IMAGE
    // column.
    return q.bytes(0);
}

// The statements below are made for each call: their cursors close with them.

qint32 TDocumentStore::currentVersion(qint32 number)
{
    // A number that has its own row is already current, and DOCVER is not asked. If 500 has no row
    // in ARTICLES but DOCVER gives 620 for it, the result is 620; without a DOCVER entry it stays
    // 500. The replacement is not looked up in turn.
    Fb::Statement exists(m_dm.T_KVIR, QStringLiteral("select ID from ARTICLES where ID = ?ID"));
    exists.bind(QStringLiteral("ID"), number);
    if (exists.executeFirst()) {
        return number;
    }
    Fb::Statement last(m_dm.T_KVIR, QStringLiteral("select ID_LAST from DOCVER where ID = ?ID"));
    last.bind(QStringLiteral("ID"), number);
    return last.executeFirst() && !last.isNull(0) ? last.integer(0) : number;
}

std::optional<TLinkedDocument> TDocumentStore::linkedDocument(qint32 id)
{
    // The join needs a matching row in DOCS: a document whose type is not listed there gives
    // nullopt, even though it exists.
    Fb::Statement q(m_dm.T_KVIR, QStringLiteral("select a.ID, a.NAME, d.NAME, a.DOC_ID from ARTICLES a, DOCS d "
                                                "where (a.ID = ?ID) and (d.ID = a.DOCTYPE_ID)"));
    q.bind(QStringLiteral("ID"), id);
    if (!q.executeFirst()) {
        return std::nullopt;
    }
    TLinkedDocument out;
    out.Id = q.integer(0);
    out.Family = q.integer(3);
    // Column 2 is the type's name and column 1 the document's, so the caption reads type first,
    // then name.
    out.Caption = q.text(2).trimmed() + QStringLiteral(" - ") + q.text(1).trimmed();
    return out;
}
