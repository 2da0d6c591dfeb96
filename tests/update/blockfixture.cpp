/*
 * Builds the material the block tests work on and reads bases back for comparison.
 * BlockFixture::build makes two demo bases, edits the newer one so that the pair differs by an
 * added, a changed and a deleted document, and has makeBlocks write signed blocks from the
 * difference. The free functions list those blocks, copy a base for a client to update, and digest
 * a base or read its last block number. The functions that read or edit a database attach to it
 * for the length of the call and release it before they return.
 */
#include "blockfixture.h"

#include <support/testbase.h>

#include <basefiles.h>
#include <blockdiff.h>
#include <core/cp1251.h>
#include <core/packedblob.h>
#include <data/tdm.h>
#include <demobase.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <location/basedescription.h>
#include <search/postings.h>
#include <update/blocktables.h>
#include <update/signature.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Being noreturn, it lets the code after a check rely on what was checked, as build does when it
// uses the key pair.
[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

// Binds the values by position to the names P0, P1 and so on, and commits them in a transaction of
// their own. A name may stand more than once in the SQL and is still bound once. If execute
// throws, the commit is not reached.
void run(Fb::Attachment &attachment, const QString &sql, const QVariantList &values = {})
{
    Fb::Transaction writer(attachment, Fb::TransactionKind::Writer);
    Fb::Statement q(writer, sql);
    for (int i = 0; i < values.size(); ++i) {
        q.bind(QStringLiteral("P%1").arg(i), values.at(i));
    }
    q.execute();
    writer.commit();
}

// Picks documents that consist of a single ARTICLES row: the row is its own DOC_ID and no other
// row points to it. Deleting such a row leaves no parts of the document behind.
QList<qint32> documents(const QString &folder)
{
    Fb::Attachment main(BaseFiles {folder}.mainFile());
    main.connect();
    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    Fb::Statement q(reader, QStringLiteral("select ID from ARTICLES where ID = DOC_ID and BODYTYPE = 0 and ID > 4999999 "
                                           "and not exists (select 1 from ARTICLES e where e.DOC_ID = ARTICLES.ID and e.ID <> e.DOC_ID) "
                                           "order by ID"));
    q.execute();
    QList<qint32> out;
    while (q.next()) {
        out << q.integer(0);
    }
    return out;
}

} // namespace

// The documents are chosen before the edits, while the one to be deleted is still in both bases,
// and the blocks are made last, from the edited base. NEW must hold at least one eligible document
// that OLD lacks, otherwise the build throws.
void BlockFixture::build(const QString &root, int oldDocuments, int newDocuments, int documentsPerBlock)
{
    oldBase = root + QStringLiteral("/old");
    newBase = root + QStringLiteral("/new");
    server = root + QStringLiteral("/server");
    QDir().mkpath(oldBase);
    QDir().mkpath(newBase);
    buildTestDemoBase(oldBase, oldDocuments);
    buildTestDemoBase(newBase, newDocuments);

    const QList<qint32> before = documents(oldBase);
    const QList<qint32> after = documents(newBase);
    // The ids come sorted, so this takes the lowest id that is missing from OLD. Zero can mean
    // "none found" because the query returns ids above 4999999.
    for (const qint32 id : after) {
        if (!before.contains(id)) {
            added = id;
            break;
        }
    }
    QList<qint32> both;
    for (const qint32 id : before) {
        if (after.contains(id)) {
            both << id;
        }
    }
    if (!added || both.size() < 2) {
        fail(QStringLiteral("the two bases share too little"));
    }
    changed = both.at(0);
    deleted = both.at(1);

    Fb::Attachment main(BaseFiles {newBase}.mainFile());
    main.connect();
    // Both title columns get the same text through the one parameter. These edits leave the word
    // index of NEW as it was built, so that index is no measure for an updated one; the index test
    // builds its own from scratch.
    run(main, QStringLiteral("update ARTICLES set NAME = ?P0, NAME_RU = ?P0 where ID = ?P1"),
        {QStringLiteral("Наказ %1 про щось").arg(QString::fromUtf8(ChangedTitleWord)), changed});
    run(main, QStringLiteral("delete from ARTICLES where ID = ?P0"), {deleted});
    Fb::Attachment texts(BaseFiles {newBase}.textsFile());
    texts.connect();
    // The body is stored in the base's own character set, as the builder stores it.
    const QByteArray body = QByteArrayLiteral("<html><body><p>") + Cp1251::fromUnicode(QString::fromUtf8(ChangedTextWord))
        + QByteArrayLiteral("</p></body></html>");
    run(texts, QStringLiteral("update TEXTS set HTML = ?P0 where ID = ?P1"), {body, changed});
    run(texts, QStringLiteral("delete from TEXTS where ID = ?P0"), {deleted});
    // Closed here so that makeBlocks gets the files with no attachment of this function still
    // open.
    main.disconnect();
    texts.disconnect();

    const auto pair = UpdateSignature::generate();
    if (!pair) {
        fail(QStringLiteral("no key pair"));
    }
    publicKey = pair->publicKey;
    BlockDiffOptions options;
    options.from = oldBase;
    options.to = newBase;
    options.out = server;
    options.secretKey = pair->secretKey;
    options.documentsPerBlock = documentsPerBlock;
    makeBlocks(options);
}

// Takes the number from the file name, "900001.blk" giving 900001, and checks no digest or
// signature. Sorting is by name, which matches the order of numbers as long as the names have
// equally many digits. A missing folder gives an empty list.
QList<Update::VerifiedBlock> serverBlocks(const QString &server)
{
    QList<Update::VerifiedBlock> out;
    const QDir updates(server + QStringLiteral("/tovira/updates"));
    for (const QFileInfo &info : updates.entryInfoList({QStringLiteral("*.blk")}, QDir::Files, QDir::Name)) {
        Update::VerifiedBlock block;
        block.filePath = info.absoluteFilePath();
        block.name = info.fileName();
        block.number = info.fileName().section(QLatin1Char('.'), 0, 0).toUInt();
        out << block;
    }
    return out;
}

void copyBase(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy refuses to overwrite, so an earlier target has to go first.
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            fail(QStringLiteral("cannot copy %1").arg(source));
        }
    }
}

namespace {

// Closes each value with 0x1f and each row with 0x1e, so "ab","c" and "a","bc" give different
// digests. A null goes in as 0x01 and so differs from an empty string. The digest depends on row
// order, which the caller's SQL must fix.
void digestRows(QCryptographicHash &hash, Fb::Transaction &reader, const QString &sql)
{
    Fb::Statement q(reader, sql);
    q.execute();
    while (q.next()) {
        for (int i = 0; i < q.columnCount(); ++i) {
            const QVariant v = q.value(i);
            hash.addData(v.isNull() ? QByteArrayLiteral("\x01") : (v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8()));
            hash.addData(QByteArrayLiteral("\x1f"));
        }
        hash.addData(QByteArrayLiteral("\x1e"));
    }
}

} // namespace

QByteArray baseDigest(const QString &programFolder)
{
    const BaseFiles files {programFolder};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    {
        // The scope ends the transaction and then the attachment before the next database is
        // opened, as locals are destroyed in reverse order.
        Fb::Attachment main(files.mainFile());
        main.connect();
        Fb::Transaction reader(main, Fb::TransactionKind::Reader);
        digestRows(hash, reader, QStringLiteral("select * from ARTICLES order by ID"));
        digestRows(hash, reader, QStringLiteral("select * from ARTICLESINFO order by ID"));
        digestRows(hash, reader, QStringLiteral("select * from RELATION order by RAZDEL_ID, ARTICLE_ID"));
        digestRows(hash, reader, QStringLiteral("select DOC_COUNT, DATE_ACTUAL, LAST_BLOCK from BASE_INFO"));
    }
    {
        Fb::Attachment texts(files.textsFile());
        texts.connect();
        Fb::Transaction reader(texts, Fb::TransactionKind::Reader);
        digestRows(hash, reader, QStringLiteral("select ID, HTML from TEXTS order by ID"));
    }
    {
        Fb::Attachment index(files.indexFile());
        index.connect();
        Fb::Transaction reader(index, Fb::TransactionKind::Reader);
        for (const char *table : {"TITLE_INDEX", "TITLE_INDEXRU", "DOC_INDEX"}) {
            Fb::Statement q(reader, QStringLiteral("select NAME, DOCS from %1 order by NAME").arg(QString::fromLatin1(table)));
            q.execute();
            while (q.next()) {
                hash.addData(q.bytes(0));
                // Hashing the decoded postings keeps a difference in mere packing out of the
                // digest. Postings that cannot be decoded count as a fixed word instead of
                // stopping the digest.
                const std::optional<QByteArray> payload = Search::Postings::payload(q.bytes(1));
                hash.addData(payload ? *payload : QByteArrayLiteral("damaged"));
            }
        }
    }
    return hash.result().toHex();
}

// Gives -1 when the row is missing; a stored null would read as 0.
qint64 storedLastBlock(const QString &programFolder)
{
    Fb::Attachment main(BaseFiles {programFolder}.mainFile());
    main.connect();
    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    Fb::Statement q(reader, QStringLiteral("select LAST_BLOCK from BASE_INFO where ID = 1"));
    return q.executeFirst() ? q.value(0).toLongLong() : -1;
}

void pointAt(TDM &dm, const QString &programFolder)
{
    dm.setProgramFolder(programFolder);
    // Local matters for blocks that carry program files: for a CD the extraction writes nothing,
    // as blockCarriesProgramFiles checks.
    dm.setDriveKind(DriveKind::Local);
    dm.setBaseLocations(BaseLocation::MainFile, BaseLocation::TextsFile, BaseLocation::IndexFile);
    dm.setBaseId(QStringLiteral("TOVIRA-DEMO"));
}
