/*
 * Turns a finished demo base into a later edition of itself by changing some documents and
 * deleting others. Candidates are picked from the main database in number order, so the same base
 * and count give the same choice. Titles and rows change in the main database and bodies in the
 * texts database, each under its own transaction. After both commits the tree counts are updated,
 * and the word index is emptied and built again from the new content.
 */
#include "revision.h"

#include "demobase_p.h"
#include "wordindex.h"

#include <core/cp1251.h>
#include <core/packedblob.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <stdexcept>

namespace {

// Documents of one edition with an HTML body, by number.
QList<qint32> plainDocuments(Fb::Transaction &transaction)
{
    // The first condition takes the rows that lead their family, and the subquery drops families
    // with further editions, so deleting a row here leaves no edition behind. IDs start at
    // 5000000.
    Fb::Statement q(transaction, QStringLiteral("select a.ID from ARTICLES a where a.ID = a.DOC_ID and a.BODYTYPE = 0 and a.ID > 4999999 "
                                                "and not exists (select 1 from ARTICLES e where e.DOC_ID = a.ID and e.ID <> a.ID) "
                                                "order by a.ID"));
    q.execute();
    QList<qint32> out;
    while (q.next()) {
        out << q.integer(0);
    }
    return out;
}

} // namespace

RevisionReport reviseDemoBase(const BaseFiles &files, int count, const Fb::ConnectParams &connection)
{
    RevisionReport report;
    Fb::Attachment main(files.mainFile(), connection);
    Fb::Attachment texts(files.textsFile(), connection);
    main.connect();
    texts.connect();
    Fb::Transaction mainWriter(main, Fb::TransactionKind::Writer);
    Fb::Transaction textsWriter(texts, Fb::TransactionKind::Writer);
    const QList<qint32> candidates = plainDocuments(mainWriter);
    // Checked before anything is written. The highest position used is 4 * count - 2, so four
    // candidates per revision are enough.
    if (candidates.size() < 4 * count) {
        throw std::runtime_error("the base has too few documents to revise");
    }
    // Spread over the base: every fourth document changed, the one after it deleted.
    for (int i = 0; i < count; ++i) {
        // With a count of 2, positions 1 and 5 are changed and 2 and 6 deleted; the two lists
        // never share a document.
        report.changed << candidates.at(4 * i + 1);
        report.deleted << candidates.at(4 * i + 2);
    }

    // The prefix takes 9 characters in NAME and 10 in NAME_RU, so titles longer than 491 or 490
    // lose their end instead of exceeding 500. A null name stays null, as joining text to null
    // gives null.
    Fb::Statement title(mainWriter, QStringLiteral("update ARTICLES set NAME = substring(('Змінено: ' || NAME) from 1 for 500), "
                                                   "NAME_RU = substring(('Изменено: ' || NAME_RU) from 1 for 500) where ID = ?ID"));
    Fb::Statement body(textsWriter, QStringLiteral("select HTML from TEXTS where ID = ?ID"));
    Fb::Statement store(textsWriter, QStringLiteral("update TEXTS set HTML = ?HTML where ID = ?ID"));
    // Encoded up front, because it is inserted into the body as raw bytes.
    const QByteArray note = Cp1251::fromUnicode(u"<p>Редакцію документа змінено оновленням бази.</p>");
    for (const qint32 id : std::as_const(report.changed)) {
        title.bind(QStringLiteral("ID"), id);
        title.execute();
        body.bind(QStringLiteral("ID"), id);
        // A document without a body row keeps its new title and stays in the report as changed.
        if (!body.executeFirst()) {
            continue;
        }
        const std::optional<QByteArray> html = PackedBlob::unpack(body.bytes(0));
        body.close();
        if (!html) {
            throw std::runtime_error(QStringLiteral("the body of document %1 cannot be unpacked").arg(id).toStdString());
        }
        QByteArray changed = *html;
        // The note goes before the last closing tag. Without one lastIndexOf gives -1, and the
        // note is added at the very end.
        const qsizetype end = changed.lastIndexOf("</body>");
        changed.insert(end < 0 ? changed.size() : end, note);
        store.bind(QStringLiteral("ID"), id);
        store.bind(QStringLiteral("HTML"), PackedBlob::pack(changed));
        store.execute();
    }
    for (const qint32 id : std::as_const(report.deleted)) {
        // The related rows name the document by ARTICLE_ID, but the parameter is called ID in all
        // four statements, so one bind serves them.
        for (const char *sql : {"delete from ARTICLES where ID = ?ID", "delete from ARTICLESINFO where ID = ?ID",
                                "delete from RELATION where ARTICLE_ID = ?ID", "delete from RELATION_REGIONLAW where ARTICLE_ID = ?ID"}) {
            Fb::Statement q(mainWriter, QString::fromLatin1(sql));
            q.bind(QStringLiteral("ID"), id);
            q.execute();
        }
        Fb::Statement q(textsWriter, QStringLiteral("delete from TEXTS where ID = ?ID"));
        q.bind(QStringLiteral("ID"), id);
        q.execute();
    }
    Fb::Statement info(mainWriter, QStringLiteral("update BASE_INFO set DOC_COUNT = DOC_COUNT - ?N where ID = 1"));
    info.bind(QStringLiteral("N"), count);
    info.execute();
    // The databases commit one after the other, not as one unit. Both come before
    // updateTreeCounts, which gets the connection and not this transaction.
    textsWriter.commit();
    mainWriter.commit();
    updateTreeCounts(main);
    texts.disconnect();
    main.disconnect();

    // The word index is made again from the revised titles and texts.
    {
        Fb::Attachment index(files.indexFile(), connection);
        index.connect();
        Fb::Transaction writer(index, Fb::TransactionKind::Writer);
        // The old entries are cleared and committed, and this connection closed, before
        // buildWordIndex fills the tables again.
        for (const char *table : {"TITLE_INDEX", "TITLE_INDEXRU", "DOC_INDEX"}) {
            Fb::Statement q(writer, QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
            q.execute();
        }
        writer.commit();
        index.disconnect();
    }
    WordIndexOptions indexing;
    indexing.connection = connection;
    buildWordIndex(files, indexing);
    return report;
}
