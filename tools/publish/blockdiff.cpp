/*
 * Compares two bases table by table and writes the difference as numbered block files with a
 * signed list of them. Rows that are new or altered become upserts, rows gone from the new side
 * become deletes, and each change notes the document it belongs to, if there is one. The documents
 * are then dealt out to blocks in number order; a block gets its rows, then the index changes of
 * its documents, then a base info record. The list is signed and saved after the last block is
 * finished, because it holds the size and hashes of each block file.
 */
#include "blockdiff.h"

#include "basefiles.h"
#include "indexchanges.h"

#include <core/packedblob.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <search/wordforms.h>
#include <update/blockfile.h>
#include <update/blocktables.h>
#include <update/signature.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace {

using Update::BlockFile::Database;
using Update::BlockFile::IndexChange;
using Update::BlockFile::IndexTable;
using Update::BlockFile::Record;

// Errors leave as exceptions, which lets helpers such as wordsOf stop the whole run from any
// depth. The caller of makeBlocks has to catch them.
[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

// Makes one map key of a row's key values. A null becomes \x01 so that it differs from an empty
// string, and the separator keeps ("1", "23") apart from ("12", "3").
QString keyText(const QVariantList &values)
{
    QStringList parts;
    for (const QVariant &v : values) {
        parts << (v.isNull() ? QStringLiteral("\x01") : v.toString());
    }
    return parts.join(QChar(0x1f));
}

// Stands for a row's whole content, so that the old side need not be held in full. Both sides have
// to give their values in the same column order. The type goes in too, with -1 for null, so null
// and an empty string differ; the length before the bytes keeps ("ab", "c") apart from ("a",
// "bc").
QByteArray rowDigest(const QVariantList &values)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QVariant &v : values) {
        const QByteArray type = QByteArray::number(v.isNull() ? -1 : v.typeId());
        hash.addData(type);
        const QByteArray bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        hash.addData(QByteArray::number(bytes.size()));
        hash.addData(bytes);
    }
    return hash.result();
}

// One database of each base.
struct Side
{
    std::unique_ptr<Fb::Attachment> attachment;
    // Declared after the attachment it refers to, so it is destroyed first. A null reader is how
    // the other functions see that this side has no such database.
    std::unique_ptr<Fb::Transaction> reader;

    // A missing file is an answer, not an error: it returns false and leaves both pointers null. A
    // file that exists but cannot be connected to is left to the Fb classes to report.
    bool open(const QString &file, const Fb::ConnectParams &params)
    {
        if (!QFileInfo::exists(file)) {
            return false;
        }
        attachment = std::make_unique<Fb::Attachment>(file, params);
        attachment->connect();
        reader = std::make_unique<Fb::Transaction>(*attachment, Fb::TransactionKind::Reader);
        return true;
    }
};

// A changed row, and the document it belongs to (0: none; it goes with the last block).
struct Change
{
    Record record;
    qint32 document = 0;
};

// Lists a table's columns in their defined order, or nothing when the database has no such table.
// The trim is needed because Firebird pads the names in its system tables with blanks.
QStringList columnsOf(Side &side, const QString &table)
{
    Fb::Statement q(*side.reader, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ?T "
                                                 "order by RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("T"), table);
    q.execute();
    QStringList out;
    while (q.next()) {
        out << q.text(0);
    }
    return out;
}

// Tells whether a row's key is a document number. Rows of other tables count as belonging to no
// document and travel with the last block, even if one of their columns refers to a document.
bool documentKeyed(const Update::BlockTables::Table &table)
{
    return table.key == QStringList {QStringLiteral("ID")}
        && (table.name == QStringLiteral("ARTICLES") || table.name == QStringLiteral("ARTICLESINFO") || table.name == QStringLiteral("TEXTS"))
        && table.database != Database::Pictures;
}

// The rows of `table` that differ between the two sides: the old side is held as key → digest.
void diffTable(const Update::BlockTables::Table &table, Side &oldSide, Side &newSide, std::vector<Change> &out)
{
    // A database or table missing from the new base gives no changes at all, not a delete for each
    // old row.
    if (!newSide.reader) {
        return;
    }
    QStringList columns = columnsOf(newSide, table.name);
    if (columns.isEmpty()) {
        return;
    }
    const QStringList key = table.key;
    // Key columns first, as the block wants them.
    for (auto it = key.rbegin(); it != key.rend(); ++it) {
        // Going through the key backwards keeps its own order at the front: with key (A, B) and
        // columns X, B, A the steps give B, X, A and then A, B, X. The code below relies on this
        // when it takes the first key.size() values as the key.
        columns.removeAll(*it);
        columns.prepend(*it);
    }
    QStringList quoted;
    for (const QString &c : columns) {
        quoted << QLatin1Char('"') + c + QLatin1Char('"');
    }
    const QString select = QStringLiteral("select %1 from \"%2\"").arg(quoted.join(QLatin1Char(',')), table.name);
    const auto valuesOf = [&](Fb::Statement &q) {
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i) {
            values << q.value(i);
        }
        return values;
    };
    // Holds a digest and the key values for each old row; the key values are kept because a delete
    // record needs them. If the old side lacks the database or the table, this stays empty and
    // each new row becomes an upsert.
    std::unordered_map<QString, std::pair<QByteArray, QVariantList>> old;
    if (oldSide.reader && !columnsOf(oldSide, table.name).isEmpty()) {
        Fb::Statement q(*oldSide.reader, select);
        q.execute();
        while (q.next()) {
            const QVariantList values = valuesOf(q);
            old.emplace(keyText(values.mid(0, key.size())), std::make_pair(rowDigest(values), values.mid(0, key.size())));
        }
    }
    Fb::Statement q(*newSide.reader, select);
    q.execute();
    while (q.next()) {
        const QVariantList values = valuesOf(q);
        const QVariantList keyValues = values.mid(0, key.size());
        const auto it = old.find(keyText(keyValues));
        if (it != old.end()) {
            const bool same = it->second.first == rowDigest(values);
            // The entry is erased whether or not the row changed, and the digest is compared first
            // because erasing ends the entry's life. What is left in the map after the loop are
            // the rows that the new side no longer has.
            old.erase(it);
            if (same) {
                continue;
            }
        }
        Change change;
        change.record.kind = Record::Kind::Upsert;
        // An upsert carries the complete row, not just the altered columns; the number tells how
        // many of the leading columns are the key.
        change.record.upsert = {table.database, table.name, int(key.size()), columns, values};
        change.document = documentKeyed(table) ? keyValues.first().toInt() : 0;
        out.push_back(std::move(change));
    }
    // These come in the map's order, which is not sorted, so the deletes of one table may stand in
    // any order in a block.
    for (const auto &entry : old) {
        Change change;
        change.record.kind = Record::Kind::Delete;
        change.record.remove = {table.database, table.name, key, entry.second.second};
        change.document = documentKeyed(table) ? entry.second.second.first().toInt() : 0;
        out.push_back(std::move(change));
    }
}

// Collects what the index is built from: both titles and, for body type 0, the unpacked text. A
// document missing on one side comes back with present false, which is how an added or removed
// document shows. Other body types give their titles only. A text that cannot be unpacked stops
// the run, since its words would be missing from the index changes.
DocumentWords wordsOf(Side &main, Side &texts, qint32 id)
{
    DocumentWords words;
    if (!main.reader) {
        return words;
    }
    Fb::Statement a(*main.reader, QStringLiteral("select NAME, NAME_RU, BODYTYPE from ARTICLES where ID = ?ID"));
    a.bind(QStringLiteral("ID"), id);
    if (!a.executeFirst()) {
        return words;
    }
    words.present = true;
    words.titles[0] = a.bytes(0);
    words.titles[1] = a.bytes(1);
    words.html = a.integer(2, 0) == 0;
    a.close();
    if (words.html && texts.reader) {
        Fb::Statement t(*texts.reader, QStringLiteral("select HTML from TEXTS where ID = ?ID"));
        t.bind(QStringLiteral("ID"), id);
        if (t.executeFirst()) {
            const std::optional<QByteArray> body = PackedBlob::unpack(t.bytes(0));
            if (!body) {
                fail(QStringLiteral("the body of document %1 cannot be unpacked").arg(id));
            }
            words.body = *body;
        }
    }
    return words;
}

struct BaseInfoRow
{
    qint64 lastBlock = 0;
    qint32 documentCount = 0;
    QDate dateActual;
};

// Without the row the zeros of BaseInfoRow stand and the date is invalid, so numbering would start
// at block 1.
BaseInfoRow baseInfo(Side &main)
{
    BaseInfoRow row;
    Fb::Statement q(*main.reader, QStringLiteral("select LAST_BLOCK, DOC_COUNT, DATE_ACTUAL from BASE_INFO where ID = 1"));
    if (q.executeFirst()) {
        row.lastBlock = q.isNull(0) ? 0 : q.value(0).toLongLong();
        row.documentCount = q.integer(1, 0);
        row.dateActual = q.date(2);
    }
    return row;
}

// Numbering goes on from the corrected value: with 67 stored the next block is 69, not 68. A
// negative number counts as 0.
quint32 correctedLastBlock(qint64 stored)
{
    // As the program reads it: three blocks were once recorded one short.
    switch (stored) {
    case 67: return 68;
    case 231: return 232;
    case 567: return 568;
    default: return quint32(qMax<qint64>(0, stored));
    }
}

} // namespace

BlockDiffReport makeBlocks(const BlockDiffOptions &options)
{
    const BaseFiles from {options.from};
    const BaseFiles to {options.to};
    Side oldMain, newMain, oldTexts, newTexts;
    if (!oldMain.open(from.mainFile(), options.connection) || !newMain.open(to.mainFile(), options.connection)) {
        fail(QStringLiteral("both folders must hold a base: %1, %2").arg(options.from, options.to));
    }
    // The results are ignored on purpose: only the main database is required, and diffTable and
    // wordsOf cope with a texts side that has no reader.
    oldTexts.open(from.textsFile(), options.connection);
    newTexts.open(to.textsFile(), options.connection);

    std::vector<Change> changes;
    for (const Update::BlockTables::Table &table : Update::BlockTables::all()) {
        if (table.database == Database::Main) {
            diffTable(table, oldMain, newMain, changes);
        } else if (table.database == Database::Texts) {
            diffTable(table, oldTexts, newTexts, changes);
        } else if (table.database == Database::Pictures) {
            // Several document numbers can lead to the same pictures file. Each file is compared
            // once, or its changes would be written repeatedly.
            std::set<QString> seen;
            for (int million = 0; million <= 10; ++million) {
                const int id = million * 1000000;
                const QString newFile = to.picturesFile(id);
                if (!seen.insert(newFile).second) {
                    continue;
                }
                // Declared inside the loop so that the connections to one pair of files close
                // before the next pair is opened.
                Side oldPictures, newPictures;
                oldPictures.open(from.picturesFile(id), options.connection);
                if (newPictures.open(newFile, options.connection)) {
                    diffTable(table, oldPictures, newPictures, changes);
                }
            }
        }
    }

    // Documents in number order make the blocks; rows of no document go with the last one.
    std::set<qint32> documents;
    for (const Change &change : changes) {
        if (change.document != 0) {
            documents.insert(change.document);
        }
    }
    const std::vector<qint32> ordered(documents.begin(), documents.end());
    // Zero or less puts all documents into one block. The result is at least 1, because it is
    // divided by below even when no document changed.
    const int perBlock = options.documentsPerBlock > 0 ? options.documentsPerBlock : qMax<int>(1, int(ordered.size()));
    // Rounded up: 7 documents at 3 a block make 3 blocks of 3, 3 and 1. There is always at least
    // one block, which carries the rows of no document, and the base info even if nothing else
    // changed.
    const int blockCount = qMax(1, int((ordered.size() + perBlock - 1) / perBlock));
    std::unordered_map<qint32, int> blockOfDocument;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        blockOfDocument[ordered[i]] = int(i) / perBlock;
    }

    const BaseInfoRow oldInfo = baseInfo(oldMain);
    const BaseInfoRow newInfo = baseInfo(newMain);
    BlockDiffReport report;
    report.firstBlock = correctedLastBlock(oldInfo.lastBlock) + 1;
    report.documents = int(ordered.size());

    const QString updates = options.out + QStringLiteral("/tovira/updates");
    if (!QDir().mkpath(updates)) {
        fail(QStringLiteral("cannot create %1").arg(updates));
    }
    const QDate listDate = options.listDate.isValid() ? options.listDate : QDate::currentDate();
    QByteArray list;
    for (int b = 0; b < blockCount; ++b) {
        const quint32 number = report.firstBlock + quint32(b);
        const QString name = QStringLiteral("%1.blk").arg(number);
        const QString path = updates + QLatin1Char('/') + name;
        Update::BlockFile::Writer writer(path, number);
        QString error;
        if (!writer.open(&error)) {
            fail(error);
        }
        const bool last = b == blockCount - 1;
        IndexChanges index;
        int blockDocuments = 0;
        // The same division into blocks as in blockOfDocument, so a document's index changes land
        // in the block that has its rows. With 3 a block, block 1 takes positions 3 to 5.
        for (std::size_t i = std::size_t(b) * std::size_t(perBlock); i < ordered.size() && i < std::size_t(b + 1) * std::size_t(perBlock); ++i) {
            const qint32 id = ordered[i];
            addIndexChanges(id, wordsOf(oldMain, oldTexts, id), wordsOf(newMain, newTexts, id), index);
            ++blockDocuments;
        }
        for (const Change &change : changes) {
            // Each change matches exactly one block: its document's block, or the last one if it
            // has no document.
            const bool mine = change.document != 0 ? blockOfDocument[change.document] == b : last;
            if (!mine) {
                continue;
            }
            writer.add(change.record);
            if (change.record.kind == Record::Kind::Upsert) {
                ++report.upserts;
            } else {
                ++report.deletes;
            }
        }
        for (auto &entry : index) {
            Record record;
            record.kind = Record::Kind::Index;
            record.index = std::move(entry.second);
            writer.add(record);
            ++report.indexChanges;
        }
        Record info;
        info.kind = Record::Kind::BaseInfo;
        info.baseInfo.lastBlock = number;
        // Between the two bases' counts in proportion; the last block brings the new base's own.
        info.baseInfo.documentCount = last ? newInfo.documentCount
                                           : oldInfo.documentCount
                + int(qint64(newInfo.documentCount - oldInfo.documentCount) * (b + 1) / blockCount);
        info.baseInfo.dateActual = newInfo.dateActual;
        writer.add(info);
        if (!writer.finish(&error)) {
            fail(error);
        }

        // The finished file is read back, so the size and hashes in the list are those of the
        // bytes on disk.
        QFile written(path);
        if (!written.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read %1").arg(path));
        }
        const QByteArray bytes = written.readAll();
        const QByteArray md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
        const QByteArray sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        // An entry holds the name, date, size in KiB, MD5, number of documents and then the
        // SHA-256 in angle brackets; 1536 bytes are written as 1.50. Entries follow each other
        // with no line break, the closing bracket ending each one.
        list += name.toLatin1() + ',' + listDate.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + ','
            + QByteArray::number(double(bytes.size()) / 1024.0, 'f', 2) + ',' + md5 + ',' + QByteArray::number(blockDocuments)
            + "<sha256=" + sha256 + '>';
        ++report.blocks;
        report.lastBlock = number;
    }

    // The signature covers the exact bytes saved below as the list, so any later change to that
    // file, even an added line break, makes it invalid.
    const QByteArray signature = UpdateSignature::sign(list, options.secretKey);
    if (signature.isEmpty()) {
        fail(QStringLiteral("the secret key cannot sign"));
    }
    const auto save = [](const QString &path, const QByteArray &bytes) {
        QSaveFile file(path);
        // QSaveFile puts the new file in place only at commit(), so a failed write leaves an
        // earlier list or signature as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            fail(QStringLiteral("cannot write %1").arg(path));
        }
    };
    // The list and its signature are two separate writes, so a failure between them leaves a new
    // list beside an old signature.
    save(options.out + QStringLiteral("/tovira/blocks.php"), list);
    save(options.out + QStringLiteral("/tovira/blocks.sig"), UpdateSignature::toText(signature) + '\n');
    return report;
}
