/*
 * Brings downloaded update blocks into a base that is spread over several Firebird databases, one
 * block at a time in rising order. Each block file is checked whole, a marker file is written, and
 * the records then pass through a BlockRun, which holds one writer transaction per database and
 * commits them in two phases. LAST_BLOCK in the main database is the deciding record: once it is
 * committed the block counts as applied. After a killed run, recovery compares leftover prepared
 * transactions with that number, and it has to run before the base is used again.
 */
#include "blockapplier.h"

#include "blockfile.h"
#include "blocktables.h"
#include "updatefiles.h"

#include <core/errorlog.h>
#include <core/packedblob.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/fberror.h>
#include <fb/service.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <fb/twophase.h>
#include <search/postings.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_set>

namespace Update {

namespace {

// What the descriptions of our prepared transactions begin with; the block number follows.
const QByteArray s_limboTag = QByteArrayLiteral("TOVIRA-BLOCK ");

// Rows of postings small enough to unpack at once are packed, as the base builder does.
constexpr qsizetype s_packLimit = 4 * 1024;

QString text(const char *source)
{
    return QCoreApplication::translate("TBlockApplier", source);
}

// A block that cannot be applied as it stands; what() says why, in English, for the message.
class DamagedBlock : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Thrown to leave the record loop when the user stops the run. Its handler stands before the one
// for std::exception, so a stop gets its own result code and no entry in the error log.
class Stopped : public std::exception
{
};

// The databases of the base over connections of the applier's own.
class BaseConnections
{
public:
    explicit BaseConnections(TDM &dm)
        : m_dm(dm)
        , main(dm.mainFile(), dm.connectParams())
        , texts(dm.textsFile(), dm.connectParams())
        , index(dm.indexFile(), dm.connectParams())
    {
    }

    // Kept apart from the constructor so that applyDownloadedBlocks() can open the databases
    // inside its try block and report a failure as a result.
    void connect()
    {
        main.connect();
        texts.connect();
        index.connect();
    }

    // Opened on first use and then kept by file name, so picture numbers that share a file share a
    // connection. The map holds pointers, which keeps each attachment's address fixed; BlockRun
    // uses these addresses as keys.
    Fb::Attachment &pictures(int id)
    {
        const QString file = m_dm.picturesFileFor(id);
        auto it = m_pictures.find(file);
        if (it == m_pictures.end()) {
            // A pictures database that does not exist yet is made by copying the empty-handed
            // template G_PICN.DAT from the folder of the texts database.
            if (!QFileInfo::exists(file)) {
                const QString pictureTemplate = QFileInfo(m_dm.textsFile()).absolutePath() + QStringLiteral("/G_PICN.DAT");
                if (!QFile::copy(pictureTemplate, file)) {
                    throw Fb::Error(QStringLiteral("cannot make the pictures database %1 from %2").arg(file, pictureTemplate));
                }
            }
            auto attachment = std::make_unique<Fb::Attachment>(file, m_dm.connectParams());
            attachment->connect();
            it = m_pictures.emplace(file, std::move(attachment)).first;
        }
        return *it->second;
    }

    // A missing row, a null and a negative number all count as 0, meaning that no block has been
    // applied. BlockRun::begin() reads the value again inside its writer transaction, as another
    // run may have moved it by then.
    quint32 storedLastBlock()
    {
        Fb::Transaction reader(main, Fb::TransactionKind::Reader);
        Fb::Statement q(reader, QStringLiteral("select LAST_BLOCK from BASE_INFO where ID = 1"));
        const qint64 stored = q.executeFirst() && !q.isNull(0) ? q.value(0).toLongLong() : 0;
        q.close();
        reader.commit();
        return quint32(qMax<qint64>(0, stored));
    }

    TDM &m_dm;
    Fb::Attachment main;
    Fb::Attachment texts;
    Fb::Attachment index;
    std::map<QString, std::unique_ptr<Fb::Attachment>> m_pictures;
};

// New documents come with numbers above all others: their postings go at the end of a single
// row's, with nothing to take out, as the base builder would have written them.
bool appendOnly(const std::vector<QByteArray> &payloads, const BlockFile::IndexChange &change, bool titles, QByteArray &merged)
{
    // False sends the caller to mergedPostings(), which handles the general case. The output is
    // assigned after the last check, so a refusal leaves it as it was.
    if (!change.removed.empty() || payloads.size() > 1 || change.added.empty()) {
        return false;
    }
    qint32 lowest = change.added.front().document;
    // The additions must rise strictly; otherwise the first one would not be the lowest, and
    // appending would break the row's document order.
    for (std::size_t i = 1; i < change.added.size(); ++i) {
        if (change.added[i].document <= change.added[i - 1].document) {
            return false;
        }
    }
    // Starts below every 32-bit document number, so an absent or empty row passes the comparison
    // further down.
    qint64 last = std::numeric_limits<qint64>::min();
    if (!payloads.empty()) {
        const QByteArray &payload = payloads.front();
        // Title records vary in length, so the whole row is walked to find its highest document. A
        // malformed row is refused here and left to the full merge, which reports the damage.
        if (titles) {
            if (!Search::Postings::forEachTitleRecord(payload, [&last](std::int32_t id, const char *, int) { last = qMax<qint64>(last, id); })) {
                return false;
            }
        } else {
            if (payload.size() % 4 != 0) {
                return false;
            }
            // A plain row is a rising list of four-byte numbers, so its last four bytes hold the
            // highest one and the rest need not be read.
            if (!payload.isEmpty()) {
                last = Search::Postings::readInt(payload.constData() + payload.size() - 4);
            }
        }
    }
    // With a row of 5 and 9, adding 12 and 15 passes, since 9 is below 12. Adding 9 again does
    // not, because the old entry has to be replaced first.
    if (last >= lowest) {
        return false;
    }
    merged = payloads.empty() ? QByteArray() : payloads.front();
    for (const auto &added : change.added) {
        if (titles) {
            Search::Postings::appendTitleRecord(merged, added.document, added.positions);
        } else {
            Search::Postings::appendInt(merged, added.document);
        }
    }
    return true;
}

// The postings with the change's documents taken out, then those it puts in, in document order.
QByteArray mergedPostings(const std::vector<QByteArray> &payloads, const BlockFile::IndexChange &change, bool titles, const QString &table)
{
    // Added documents are taken out along with the removed ones, so a document that is already
    // present is replaced, not doubled. A row of 3, 7, 9 with 7 removed and 9, 12 added keeps 3
    // and becomes 3, 9, 12.
    std::unordered_set<qint32> out(change.removed.begin(), change.removed.end());
    for (const auto &added : change.added) {
        out.insert(added.document);
    }
    std::vector<std::pair<qint32, std::vector<qint32>>> records;
    std::vector<qint32> documents;
    for (const QByteArray &payload : payloads) {
        bool whole = true;
        if (titles) {
            whole = Search::Postings::forEachTitleRecord(payload, [&](std::int32_t id, const char *positions, int count) {
                if (!out.count(id)) {
                    // The callback gets a pointer into the payload, so the positions are copied,
                    // four bytes each, before the records are sorted and written out again.
                    std::vector<qint32> p(static_cast<std::size_t>(count));
                    for (int i = 0; i < count; ++i) {
                        p[std::size_t(i)] = Search::Postings::readInt(positions + 4 * i);
                    }
                    records.emplace_back(id, std::move(p));
                }
            });
        } else {
            whole = Search::Postings::forEachDocument(payload, [&](std::int32_t id) {
                if (!out.count(id)) {
                    documents.push_back(id);
                }
            });
        }
        if (!whole) {
            throw Fb::Error(QStringLiteral("the word index row %1 of %2 is damaged").arg(QString::fromLatin1(change.form.toHex()), table));
        }
    }
    QByteArray merged;
    if (titles) {
        for (const auto &added : change.added) {
            records.emplace_back(added.document, added.positions);
        }
        // Stable, so records with the same document number stay in the order they were read. Title
        // records are not made unique, as the plain list of documents below is.
        std::stable_sort(records.begin(), records.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &record : records) {
            Search::Postings::appendTitleRecord(merged, record.first, record.second);
        }
    } else {
        for (const auto &added : change.added) {
            documents.push_back(added.document);
        }
        std::sort(documents.begin(), documents.end());
        documents.erase(std::unique(documents.begin(), documents.end()), documents.end());
        for (const qint32 id : documents) {
            Search::Postings::appendInt(merged, id);
        }
    }
    return merged;
}

// One block's work: a writer transaction on each database it touches, committed together.
class BlockRun
{
public:
    BlockRun(BaseConnections &base, quint32 number)
        : m_base(base)
        , m_number(number)
    {
    }

    // False when the base holds the block already (another run applied it meanwhile).
    bool begin()
    {
        // Asked through the block's own writer transaction on the main database, the one in which
        // commit() later raises LAST_BLOCK.
        Fb::Statement &q = statement(mainTransaction(), QStringLiteral("select LAST_BLOCK from BASE_INFO where ID = 1"));
        if (!q.executeFirst()) {
            throw Fb::Error(QStringLiteral("the base has no BASE_INFO row"));
        }
        const qint64 stored = q.isNull(0) ? 0 : q.value(0).toLongLong();
        q.close();
        return TDM::correctedLastBlock(stored) < m_number;
    }

    void apply(const BlockFile::Record &record)
    {
        switch (record.kind) {
        case BlockFile::Record::Kind::BaseInfo:
            // A block must carry this record once and with its own number. The values are kept in
            // memory and written by commit(), so LAST_BLOCK changes after all the rows.
            if (m_sawBaseInfo || record.baseInfo.lastBlock != m_number) {
                throw DamagedBlock("its base information does not belong to it");
            }
            m_sawBaseInfo = true;
            m_baseInfo = record.baseInfo;
            return;
        case BlockFile::Record::Kind::Upsert:
            upsert(record.upsert);
            return;
        case BlockFile::Record::Kind::Delete:
            remove(record.remove);
            return;
        case BlockFile::Record::Kind::Index:
            changeIndex(record.index);
            return;
        }
    }

    void commit()
    {
        // Without this record there would be no new LAST_BLOCK to store, and the rows would be
        // committed with nothing to say that the block had been applied.
        if (!m_sawBaseInfo) {
            throw DamagedBlock("it carries no base information");
        }
        Fb::Statement &info = statement(mainTransaction(),
                                        QStringLiteral("update BASE_INFO set LAST_BLOCK = ?LAST, DOC_COUNT = ?DOCS, "
                                                       "DATE_ACTUAL = ?ACTUAL where ID = 1"));
        info.bind(QStringLiteral("LAST"), qint64(m_baseInfo.lastBlock));
        info.bind(QStringLiteral("DOCS"), m_baseInfo.documentCount);
        // A date the block leaves invalid is stored as null.
        info.bind(QStringLiteral("ACTUAL"), m_baseInfo.dateActual.isValid() ? QVariant(m_baseInfo.dateActual) : QVariant());
        info.execute();
        // The main database decides: it is prepared last and committed first.
        std::vector<Fb::Transaction *> participants;
        // The map is ordered by address, so the order of this list carries no meaning; the main
        // transaction is singled out by the second argument below.
        for (auto &entry : m_transactions) {
            if (entry.second->isActive()) {
                participants.push_back(entry.second.get());
            }
        }
        Fb::TwoPhaseCommit commit(participants, &mainTransaction());
        // Statements are released before their transactions end. References handed out by
        // statement(), the one above included, are dead from here on.
        m_statements.clear();
        commit.commit();
    }

private:
    // A transaction begins when a record first needs its database, so databases the block does not
    // touch take no part in the commit. The main one is already begun by begin().
    Fb::Transaction &transaction(Fb::Attachment &attachment)
    {
        auto &slot = m_transactions[&attachment];
        if (!slot) {
            slot = std::make_unique<Fb::Transaction>(attachment, Fb::TransactionKind::Writer);
        }
        return *slot;
    }
    Fb::Transaction &mainTransaction() { return transaction(m_base.main); }

    Fb::Statement &statement(Fb::Transaction &transaction, const QString &sql)
    {
        // The transaction's address is part of the key because the same SQL may run on several
        // databases, for instance two picture files. Transactions live as long as the run, so an
        // address cannot come to mean another one.
        const QString key = QString::number(quintptr(&transaction)) + QLatin1Char('|') + sql;
        auto &slot = m_statements[key];
        if (!slot) {
            slot = std::make_unique<Fb::Statement>(transaction, sql);
        }
        return *slot;
    }

    Fb::Attachment &attachmentFor(BlockFile::Database database, const QVariantList &keyValues)
    {
        switch (database) {
        case BlockFile::Database::Main:
            return m_base.main;
        case BlockFile::Database::Texts:
            return m_base.texts;
        // Word index rows may not be written as plain rows; they go through changeIndex(), which
        // keeps the postings in order.
        case BlockFile::Database::Index:
            break;
        case BlockFile::Database::Pictures: {
            bool ok = false;
            // The first key value picks the picture file, so key columns have to lead the list of
            // values. An empty list, a value that is no number, or one outside 0 to 2147483647 is
            // refused before it is narrowed to int.
            const qint64 id = keyValues.value(0).toLongLong(&ok);
            if (!ok || id < 0 || id > 0x7fffffff) {
                throw DamagedBlock("a picture without a valid number");
            }
            return m_base.pictures(int(id));
        }
        }
        throw DamagedBlock("a row for the word index database");
    }

    // The table's columns as the database has them; a block naming another is refused.
    void checkColumns(Fb::Attachment &attachment, const QString &table, const QStringList &columns)
    {
        // Column names become part of the SQL text and cannot be bound as parameters, so each is
        // matched against the system tables first. The answer is cached per database file and
        // table; a table the database lacks yields an empty set, and then every column is refused.
        const QString key = attachment.location() + QLatin1Char('|') + table;
        auto it = m_columns.find(key);
        if (it == m_columns.end()) {
            Fb::Transaction reader(attachment, Fb::TransactionKind::Reader);
            Fb::Statement q(reader, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ?T"));
            q.bind(QStringLiteral("T"), table);
            q.execute();
            QSet<QString> names;
            while (q.next()) {
                names.insert(q.text(0));
            }
            q.close();
            reader.commit();
            it = m_columns.insert(key, names);
        }
        for (const QString &column : columns) {
            if (!it->contains(column)) {
                throw DamagedBlock(QStringLiteral("table %1 has no column %2").arg(table, column).toStdString());
            }
        }
    }

    // Quotes inside a name are not doubled, so callers pass names that have already been matched
    // against the known tables and columns.
    static QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

    // A block may change just the tables BlockTables lists. The key columns must match in names
    // and in order, which stops a row from being matched, or deleted, by part of its key.
    const BlockTables::Table &tableOf(BlockFile::Database database, const QString &name, const QStringList &keyColumns)
    {
        const BlockTables::Table *table = BlockTables::find(database, name);
        if (!table) {
            throw DamagedBlock(QStringLiteral("a block may not change the table %1").arg(name).toStdString());
        }
        if (keyColumns != table->key) {
            throw DamagedBlock(QStringLiteral("rows of %1 are not named by their key").arg(name).toStdString());
        }
        return *table;
    }

    // The key columns come first in the row. Columns ID and NAME with the key ID give: update or
    // insert into "T" ("ID","NAME") values (?P0,?P1) matching ("ID"). A row that exists is
    // overwritten, and rows with the same columns reuse the prepared statement.
    void upsert(const BlockFile::RowUpsert &row)
    {
        const BlockTables::Table &table = tableOf(row.database, row.table, row.columns.mid(0, row.keyColumns));
        Fb::Attachment &attachment = attachmentFor(row.database, row.values);
        checkColumns(attachment, row.table, row.columns);
        QStringList names;
        QStringList params;
        for (qsizetype i = 0; i < row.columns.size(); ++i) {
            names << quoted(row.columns.at(i));
            params << QStringLiteral("?P%1").arg(i);
        }
        QStringList keys;
        for (const QString &key : table.key) {
            keys << quoted(key);
        }
        Fb::Statement &q = statement(transaction(attachment),
                                     QStringLiteral("update or insert into %1 (%2) values (%3) matching (%4)")
                                         .arg(quoted(row.table), names.join(QLatin1Char(',')), params.join(QLatin1Char(',')),
                                              keys.join(QLatin1Char(','))));
        for (qsizetype i = 0; i < row.values.size(); ++i) {
            q.bind(QStringLiteral("P%1").arg(i), row.values.at(i));
        }
        q.execute();
    }

    // The columns must be exactly the table's key, which tableOf() checks, so the where clause
    // names the full key. A row that is not there is no error: the delete then affects nothing.
    void remove(const BlockFile::RowDelete &row)
    {
        tableOf(row.database, row.table, row.columns);
        Fb::Attachment &attachment = attachmentFor(row.database, row.values);
        QStringList where;
        for (qsizetype i = 0; i < row.columns.size(); ++i) {
            where << QStringLiteral("%1 = ?P%2").arg(quoted(row.columns.at(i))).arg(i);
        }
        Fb::Statement &q = statement(transaction(attachment), QStringLiteral("delete from %1 where %2")
                                                                  .arg(quoted(row.table), where.join(QStringLiteral(" and "))));
        for (qsizetype i = 0; i < row.values.size(); ++i) {
            q.bind(QStringLiteral("P%1").arg(i), row.values.at(i));
        }
        q.execute();
    }

    // Reads every row stored for one word form, works out the new postings and writes them back as
    // at most one row. An empty result leaves no row at all.
    void changeIndex(const BlockFile::IndexChange &change)
    {
        const QString table = BlockTables::indexTableName(change.table);
        // Tables other than the one for texts keep positions with each document, and so use the
        // title record layout.
        const bool titles = change.table != BlockFile::IndexTable::Texts;
        Fb::Transaction &writer = transaction(m_base.index);
        Fb::Statement &select = statement(writer, QStringLiteral("select DOCS from %1 where NAME = ?NAME").arg(table));
        select.bind(QStringLiteral("NAME"), change.form);
        select.execute();
        int rows = 0;
        QByteArray merged;
        std::vector<QByteArray> payloads;
        // A form may be spread over several rows. All are unpacked here, and a single one that
        // cannot be unpacked fails the block.
        while (select.next()) {
            ++rows;
            std::optional<QByteArray> payload = Search::Postings::payload(select.bytes(0));
            if (!payload) {
                throw Fb::Error(QStringLiteral("the word index row %1 of %2 is damaged").arg(QString::fromLatin1(change.form.toHex()), table));
            }
            payloads.push_back(std::move(*payload));
        }
        // The cursor is closed before the same rows are changed, and the cached statement is
        // executed again for the next form.
        select.close();
        if (!appendOnly(payloads, change, titles, merged)) {
            merged = mergedPostings(payloads, change, titles, table);
        }
        // The limit is measured before packing: 1024 plain documents make 4096 bytes and are
        // packed, while one more is stored as it is.
        const QByteArray stored = merged.size() <= s_packLimit ? PackedBlob::pack(merged) : merged;
        if (rows == 1 && !merged.isEmpty()) {
            Fb::Statement &update = statement(writer, QStringLiteral("update %1 set DOCS = ?DOCS where NAME = ?NAME").arg(table));
            update.bind(QStringLiteral("NAME"), change.form);
            update.bind(QStringLiteral("DOCS"), stored);
            update.execute();
            return;
        }
        // Reached with several rows, which are folded into one, or with a result that came out
        // empty. With no row stored, the delete is skipped and the insert below is all that
        // happens.
        if (rows > 0) {
            Fb::Statement &drop = statement(writer, QStringLiteral("delete from %1 where NAME = ?NAME").arg(table));
            drop.bind(QStringLiteral("NAME"), change.form);
            drop.execute();
        }
        if (!merged.isEmpty()) {
            Fb::Statement &insert = statement(writer, QStringLiteral("insert into %1 (NAME, DOCS) values (?NAME, ?DOCS)").arg(table));
            insert.bind(QStringLiteral("NAME"), change.form);
            insert.bind(QStringLiteral("DOCS"), stored);
            insert.execute();
        }
    }

    BaseConnections &m_base;
    quint32 m_number;
    bool m_sawBaseInfo = false;
    BlockFile::BaseInfoValues m_baseInfo;
    // Statements are declared after the transactions so that they go first.
    std::map<Fb::Attachment *, std::unique_ptr<Fb::Transaction>> m_transactions;
    std::map<QString, std::unique_ptr<Fb::Statement>> m_statements;
    QHash<QString, QSet<QString>> m_columns;
};

// Stands beside the main database while a block is being applied: a process killed before its
// commits leaves record versions that nothing will ever commit, which the next start sweeps away.
QString markerOf(const TDM &dm)
{
    return dm.mainFile() + QStringLiteral(".applying");
}

void setMarker(const TDM &dm, quint32 number)
{
    // QSaveFile puts the finished file in place on commit, so recovery does not meet a
    // half-written number. A failure throws before the block has begun a transaction.
    QSaveFile marker(markerOf(dm));
    const QByteArray text = QByteArray::number(number) + '\n';
    if (!marker.open(QIODevice::WriteOnly) || marker.write(text) != text.size() || !marker.commit()) {
        throw Fb::Error(QStringLiteral("cannot write %1").arg(markerOf(dm)));
    }
}

bool enoughSpace(const QString &databaseFile, qint64 blockSize)
{
    // Asks for eight times the block plus 64 MB on the volume of the given file: a block of 50 MB
    // needs more than 464 MB free. When the volume cannot be queried, the block is let through.
    const QStorageInfo storage(QFileInfo(databaseFile).absolutePath());
    if (!storage.isValid()) {
        return true;
    }
    // The engine grows the files by about what the block carries unpacked; packed blocks hold
    // bodies at a few times their size, so room for several times the file is asked for.
    return storage.bytesAvailable() < 0 || storage.bytesAvailable() > 8 * blockSize + (qint64(64) << 20);
}

} // namespace

ApplyResult applyDownloadedBlocks(TDM &dm, const QList<VerifiedBlock> &given, const ApplyCallbacks &callbacks)
{
    const auto say = [&](const QString &line) {
        if (callbacks.message) {
            callbacks.message(line);
        }
    };
    const auto cancelled = [&] { return callbacks.cancelRequested && callbacks.cancelRequested(); };

    QList<VerifiedBlock> blocks = given;
    // LAST_BLOCK is a single number that says everything up to it is held. If 12 were applied
    // before 11, then 11 would be skipped as already present.
    std::sort(blocks.begin(), blocks.end(), [](const VerifiedBlock &a, const VerifiedBlock &b) { return a.number < b.number; });

    ApplyResult result;
    BaseConnections base(dm);
    QString current;
    try {
        base.connect();
        result.lastBlock = TDM::correctedLastBlock(base.storedLastBlock());
        for (int i = 0; i < blocks.size(); ++i) {
            const VerifiedBlock &block = blocks.at(i);
            // Skips what the base holds, and also a second entry with the same number, since
            // lastBlock has moved up by then.
            if (block.number <= result.lastBlock) {
                continue;
            }
            if (cancelled()) {
                throw Stopped();
            }
            current = block.name.isEmpty() ? QFileInfo(block.filePath).fileName() : block.name;
            result.blockName = current;
            say(text(QT_TRANSLATE_NOOP("TBlockApplier", "Обработка блока:")) + QLatin1Char(' ') + current);
            const QFileInfo info(block.filePath);
            // Missing files and lack of space end the run by a plain return; blocks committed
            // earlier in the loop stay applied and counted.
            if (!info.isFile()) {
                result.code = ApplyCode::Missing;
                result.message = text(QT_TRANSLATE_NOOP("TBlockApplier", "Нет блока с №")) + QLatin1Char(' ') + QString::number(block.number);
                return result;
            }
            if (!enoughSpace(dm.mainFile(), info.size())) {
                result.code = ApplyCode::NoFreeSpace;
                result.message = text(QT_TRANSLATE_NOOP("TBlockApplier", "Для выполнения операции недостаточно свободного места"));
                return result;
            }
            // The whole file is checked before the base is touched.
            QString why;
            quint32 number = 0;
            quint64 records = 0;
            if (!BlockFile::check(block.filePath, &why, &number, &records)) {
                throw DamagedBlock(why.toStdString());
            }
            // The number inside the file decides, so a file that was given the wrong number is
            // refused.
            if (number != block.number) {
                throw DamagedBlock(QStringLiteral("it holds block %1").arg(number).toStdString());
            }
            BlockFile::Reader reader(block.filePath);
            if (!reader.open()) {
                throw DamagedBlock(reader.error().toStdString());
            }
            // Written after all the checks but before the first writer transaction, so a run
            // killed at any later point leaves its trace.
            setMarker(dm, block.number);
            // The run lives inside the loop body, so an exception destroys it before a handler
            // removes the marker.
            BlockRun run(base, block.number);
            if (run.begin()) {
                ApplyProgress progress {i, int(blocks.size()), block.number, 0, qint64(records)};
                while (const std::optional<BlockFile::Record> record = reader.next()) {
                    run.apply(*record);
                    // Progress and the stop request are looked at every 256 records. A stop
                    // therefore takes effect inside a block, which is then left uncommitted as a
                    // whole.
                    if (++progress.done % 256 == 0) {
                        if (callbacks.progress) {
                            callbacks.progress(progress);
                        }
                        if (cancelled()) {
                            throw Stopped();
                        }
                    }
                }
                // next() yields nothing both at the end and on a read error. Without this test, a
                // file that broke off halfway would be committed as complete.
                if (!reader.atEnd()) {
                    throw DamagedBlock(reader.error().toStdString());
                }
                run.commit();
                QFile::remove(markerOf(dm));
                if (callbacks.progress) {
                    callbacks.progress(progress);
                }
                ++result.applied;
            }
            // Also reached when begin() found the block already in the base: it is not counted as
            // applied, but the run moves on past it.
            QFile::remove(markerOf(dm));
            result.lastBlock = block.number;
            say(text(QT_TRANSLATE_NOOP("TBlockApplier", "Отработан блок:")) + QLatin1Char(' ') + current);
        }
        result.code = result.applied > 0 ? ApplyCode::Applied : ApplyCode::NothingToDo;
        // The name stays in the result when a block fails; after a full run there is none to name.
        result.blockName.clear();
        if (result.applied > 0) {
            // Program files the blocks carried are written at once, not at the next start only; the
            // blocks stay applied whatever becomes of a file.
            try {
                extractUpdateFiles(base.main, dm.programFolder(), dm.driveKind());
            } catch (const std::exception &error) {
                ErrorLog::LogErrorAtPlace(QString::fromUtf8(error.what()), QStringLiteral("applyDownloadedBlocks: carried files"));
            }
        }
        say(text(QT_TRANSLATE_NOOP("TBlockApplier", "Обновление завершено.")));
    } catch (const Stopped &) {
        // Harmless if the stop came before a marker was written, as removing a missing file merely
        // returns false.
        QFile::remove(markerOf(dm));
        result.code = ApplyCode::Stopped;
        result.message = text(QT_TRANSLATE_NOOP("TBlockApplier", "Процесс обновления прерван!"));
    } catch (const DamagedBlock &damaged) {
        QFile::remove(markerOf(dm));
        result.code = ApplyCode::Damaged;
        result.message = text(QT_TRANSLATE_NOOP("TBlockApplier", "Поврежден блок:")) + QLatin1Char(' ') + current + QStringLiteral(" (") + QString::fromUtf8(damaged.what())
            + QLatin1Char(')');
        ErrorLog::LogErrorAtPlace(result.message, QStringLiteral("applyDownloadedBlocks"));
    } catch (const std::exception &error) {
        // The marker is left in place here: the error may have come from within the two-phase
        // commit, and recovery needs the number for prepared transactions that carry no
        // description.
        result.code = ApplyCode::Failed;
        result.message = text(QT_TRANSLATE_NOOP("TBlockApplier", "Ошибка обновления!")) + QLatin1Char(' ') + QString::fromUtf8(error.what());
        ErrorLog::LogErrorAtPlace(result.message, QStringLiteral("applyDownloadedBlocks"));
    }
    return result;
}

void settleInterruptedWrites(TDM &dm)
{
    // Only a base on a local drive is settled; on other drives nothing is touched.
    if (dm.driveKind() != DriveKind::Local) {
        return;
    }
    // The journal's transactions first: they are named there exactly, and a block's recovery takes
    // every undescribed transaction in limbo for its own when its marker is there.
    try {
        const Fb::JournalSettlement settled = Fb::settleJournal(dm.commitJournalFile(), dm.connectParams());
        if (settled.committed + settled.rolledBack > 0 || settled.live) {
            ErrorLog::LogErrorAtPlace(QStringLiteral("an interrupted commit was settled: ") + settled.report,
                                      QStringLiteral("Update::settleInterruptedWrites"));
        }
    } catch (const std::exception &e) {
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("Update::settleInterruptedWrites journal"));
    }
    // A try block of its own, so a journal that cannot be settled does not keep the block's
    // recovery from running. Both failures are logged and neither reaches the caller.
    try {
        recoverInterruptedBlock(dm);
    } catch (const std::exception &e) {
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("Update::settleInterruptedWrites"));
    }
}

QString recoverInterruptedBlock(TDM &dm)
{
    QStringList done;
    if (!QFileInfo::exists(dm.mainFile())) {
        return {};
    }
    // The block a killed run was applying, as its marker says; a prepared transaction's own
    // description says it too, when the engine lets it be read.
    std::optional<quint32> marked;
    {
        // The inner scope closes the file before it is removed further down. A marker without a
        // readable number leaves the value unset, yet its presence still brings on the sweep.
        QFile marker(markerOf(dm));
        if (marker.open(QIODevice::ReadOnly)) {
            bool ok = false;
            const quint32 n = marker.read(32).trimmed().toUInt(&ok);
            if (ok) {
                marked = n;
            }
        }
    }
    // The tag followed by 57 gives 57, and an empty description gives the marker's number. Any
    // other description gives nothing, so transactions of other origin are left alone.
    const auto blockOf = [&marked](const QByteArray &description) -> std::optional<quint32> {
        if (description.startsWith(s_limboTag)) {
            bool ok = false;
            const quint32 n = description.mid(s_limboTag.size()).trimmed().toUInt(&ok);
            if (ok) {
                return n;
            }
        }
        return description.isEmpty() ? marked : std::nullopt;
    };
    Fb::Attachment main(dm.mainFile(), dm.connectParams());
    main.connect();
    // The main database commits first: a block still in limbo there was never decided.
    for (const Fb::LimboTransaction &limbo : Fb::limboTransactions(main)) {
        if (const auto n = blockOf(limbo.description)) {
            // False rolls back. This is done before LAST_BLOCK is read, so the number read below
            // is settled and can decide for the other databases.
            Fb::settleLimbo(main, limbo.id, false);
            done << QStringLiteral("block %1 rolled back in %2").arg(*n).arg(main.location());
        }
    }
    quint32 stored = 0;
    {
        Fb::Transaction reader(main, Fb::TransactionKind::Reader);
        Fb::Statement q(reader, QStringLiteral("select LAST_BLOCK from BASE_INFO where ID = 1"));
        stored = q.executeFirst() && !q.isNull(0) ? quint32(qMax<qint64>(0, q.value(0).toLongLong())) : 0;
        q.close();
        reader.commit();
    }
    main.disconnect();

    QStringList others {dm.textsFile(), dm.indexFile()};
    // Tries the picture numbers 0, 1000000 and so on up to 10000000 to collect the picture files.
    // Numbers that lead to the same file are reduced to one entry, and files that do not exist are
    // skipped later.
    for (int million = 0; million <= 10; ++million) {
        others << dm.picturesFileFor(million * 1000000);
    }
    others.removeDuplicates();
    for (const QString &file : std::as_const(others)) {
        if (!QFileInfo::exists(file)) {
            continue;
        }
        Fb::Attachment attachment(file, dm.connectParams());
        attachment.connect();
        for (const Fb::LimboTransaction &limbo : Fb::limboTransactions(attachment)) {
            if (const auto n = blockOf(limbo.description)) {
                // If the main database holds 57, a transaction of block 57 left here is committed
                // to match it. If it still holds 56, the same transaction is rolled back.
                const bool commit = stored >= *n;
                Fb::settleLimbo(attachment, limbo.id, commit);
                done << QStringLiteral("block %1 %2 in %3").arg(*n).arg(commit ? QStringLiteral("committed") : QStringLiteral("rolled back"), file);
            }
        }
        attachment.disconnect();
    }
    // A killed run leaves versions of its uncommitted rows, some of them never entered in the
    // indexes; nothing reads them, but they are swept before the base is used again.
    if (QFileInfo::exists(markerOf(dm))) {
        for (const QString &file : QStringList {dm.mainFile()} + others) {
            if (QFileInfo::exists(file)) {
                Fb::Service::sweep(file, dm.connectParams());
            }
        }
        // Removed after the last sweep: should one of them throw, the marker remains and the next
        // recovery sweeps again.
        QFile::remove(markerOf(dm));
        done << QStringLiteral("the base was swept");
    }
    // Empty when there was nothing to settle, in which case nothing is logged either.
    const QString report = done.join(QStringLiteral("; "));
    if (!report.isEmpty()) {
        ErrorLog::LogErrorAtPlace(QStringLiteral("an interrupted update was settled: ") + report, QStringLiteral("recoverInterruptedBlock"));
    }
    return report;
}

} // namespace Update
