/*
 * Creates the main, texts and index databases, fills the first two from the given documents and
 * then has the word index built from them. The rows go in through one transaction per database,
 * and both connections are closed before the index builder gets the files. The caller receives the
 * builder's report.
 */
#include "searchfixture.h"

#include <app/packedblob.h>
#include <fb/cp1251.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QDir>

namespace SearchFixture {

WordIndexReport build(const BaseFiles &files, const QList<Document> &documents, WordIndexOptions::Packing packing)
{
    QDir().mkpath(files.programFolder);
    BaseCreation::createDatabase(files.mainFile(), Schema::Database::Main);
    BaseCreation::createDatabase(files.textsFile(), Schema::Database::Texts);
    BaseCreation::createDatabase(files.indexFile(), Schema::Database::Index);
    {
        Fb::Attachment main(files.mainFile());
        Fb::Attachment texts(files.textsFile());
        main.connect();
        texts.connect();
        Fb::Transaction mainWriter(main, Fb::TransactionKind::Writer);
        Fb::Transaction textsWriter(texts, Fb::TransactionKind::Writer);
        // ?ID fills both ID and DOC_ID, which makes each document the first edition of its own
        // family.
        Fb::Statement article(mainWriter, QStringLiteral("insert into ARTICLES (ID, DOC_ID, NAME, NAME_RU, BODYTYPE) "
                                                         "values (?ID, ?ID, ?NAME, ?NAME_RU, ?BODYTYPE)"));
        Fb::Statement text(textsWriter, QStringLiteral("insert into TEXTS (ID, HTML) values (?ID, ?HTML)"));
        // Flips after each stored body: of three documents with texts the first is stored raw, the
        // second packed, the third raw.
        bool pack = false;
        for (const Document &document : documents) {
            article.bind(QStringLiteral("ID"), document.id);
            article.bind(QStringLiteral("NAME"), document.title);
            article.bind(QStringLiteral("NAME_RU"), document.titleRu);
            article.bind(QStringLiteral("BODYTYPE"), document.bodyType);
            article.execute();
            // A null html gives the document no TEXTS row at all, while an empty one that is not
            // null still gets a row.
            if (!document.html.isNull()) {
                const QByteArray body = Cp1251::fromUnicode(document.html);
                text.bind(QStringLiteral("ID"), document.id);
                text.bind(QStringLiteral("HTML"), pack ? PackedBlob::pack(body) : body);
                text.execute();
                pack = !pack;
            }
        }
        mainWriter.commit();
        textsWriter.commit();
        texts.disconnect();
        main.disconnect();
    }
    WordIndexOptions options;
    options.packing = packing;
    return buildWordIndex(files, options);
}

} // namespace SearchFixture
