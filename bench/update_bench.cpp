// Applying an update block to a large base, through the code the update window calls, against its
// floor: the same rows and word index changes written straight into the databases with no check
// of the file, no check of tables and columns, no LAST_BLOCK guard and one plain commit per
// database. The block holds new documents (about 5 KB bodies of the base's own words). Each run
// works on a fresh copy of the base's main, texts and index files; the copying is not timed.
//
//   tovira-bench-update --program-folder DIR --work DIR [--docs N] [--runs N]

#include "benchreport.h"

#include <core/cp1251.h>
#include <core/packedblob.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <indexchanges.h>
#include <location/basedescription.h>
#include <search/postings.h>
#include <search/wordforms.h>
#include <update/blockapplier.h>
#include <update/blockfile.h>
#include <update/blocktables.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <map>
#include <stdexcept>

namespace {

using namespace Update::BlockFile;

// Builds one update block out of a base's own data and times two ways of bringing it into a copy
// of that base. makeBlock reads the source base through Reader transactions and returns the
// records it has also written to a block file. The applier gets the file and writeFloor gets the
// records in memory, so both sides start from the same content. The block's number and document
// IDs are derived from the source base as it stands, so each timed step needs a copy in that same
// state, and main calls copyBase before each. The helpers report failure by throwing, and main
// turns that into a message and exit code 1.
const QStringList s_files {BaseLocation::MainFile, BaseLocation::TextsFile, BaseLocation::IndexFile};

// Puts the three files from one folder into another, creating the target folder if needed. Throws
// on the first file that cannot be copied, which leaves the target with only some of the files
// replaced.
void copyBase(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : s_files) {
        // QFile::copy refuses to overwrite, so the file of the previous run must go first.
        // Removing a file that does not exist merely returns false, which is what happens on the
        // first run.
        QFile::remove(to + QLatin1Char('/') + name);
        if (!QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name)) {
            throw std::runtime_error(QStringLiteral("cannot copy %1").arg(name).toStdString());
        }
    }
}

// The block's records in memory, and the block file made of them.
struct Block
{
    // One more than the source base's last block. The same number goes into the block file, the
    // BaseInfo record and the call to the applier.
    quint32 number = 0;
    // Ordered as the file is written: an ARTICLES and a TEXTS row for each document in turn, then
    // the index changes, then a single BaseInfo record. With 1000 documents that is 2000 rows, the
    // index records and one more.
    std::vector<Record> records;
};

// Collects a model row and word lists from the base, generates the documents with their index
// changes, and writes the records to path. Throws if the base has no BASE_INFO row, no document to
// copy or no words, or if the file cannot be written.
Block makeBlock(const QString &folder, int documents, const QString &path)
{
    Fb::Attachment main(folder + QLatin1Char('/') + BaseLocation::MainFile);
    Fb::Attachment texts(folder + QLatin1Char('/') + BaseLocation::TextsFile);
    main.connect();
    texts.connect();
    Fb::Transaction mainReader(main, Fb::TransactionKind::Reader);
    Fb::Transaction textsReader(texts, Fb::TransactionKind::Reader);

    Fb::Statement info(mainReader, QStringLiteral("select coalesce(LAST_BLOCK, 0), coalesce(DOC_COUNT, 0), (select max(ID) from ARTICLES) from BASE_INFO where ID = 1"));
    if (!info.executeFirst()) {
        throw std::runtime_error("the base has no BASE_INFO row");
    }
    Block block;
    // If the corrected stored value is 41, the block gets number 42.
    block.number = quint32(TDM::correctedLastBlock(info.value(0).toLongLong())) + 1;
    const int documentCount = info.integer(1);
    // Numbering goes on from the highest ID in use: with a maximum of 8000000 the first document
    // is 8000001 and the third 8000003. No generated row can then meet an existing one, which the
    // floor's plain inserts and appended postings rely on.
    const qint32 firstId = info.integer(2) + 1;
    info.close();

    // A row to copy the attributes from, and the words of the base's own titles and texts.
    Fb::Statement model(mainReader, QStringLiteral("select first 1 * from ARTICLES where ID = DOC_ID and BODYTYPE = 0 and ID > 4999999"));
    if (!model.executeFirst()) {
        throw std::runtime_error("the base has no document to copy");
    }
    // Names and values are kept in parallel lists, so position i in one belongs to position i in
    // the other. Attributes not overwritten further down reach every generated document unchanged
    // from this row.
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < model.columnCount(); ++i) {
        columns << model.columnName(i);
        values << model.value(i);
    }
    model.close();
    QByteArrayList titleWords;
    Fb::Statement titles(mainReader, QStringLiteral("select first 2000 NAME from ARTICLES"));
    titles.execute();
    while (titles.next()) {
        // Words are cut from the stored bytes and those of one or two bytes are dropped. Repeats
        // stay in the list, so a word common in the base's titles is also picked more often.
        for (const QByteArray &w : titles.bytes(0).split(' ')) {
            if (w.size() > 2) {
                titleWords << w;
            }
        }
    }
    QByteArrayList bodyWords;
    Fb::Statement bodies(textsReader, QStringLiteral("select first 200 HTML from TEXTS"));
    bodies.execute();
    while (bodies.next()) {
        const std::optional<QByteArray> html = PackedBlob::unpack(bodies.bytes(0));
        // A body that does not unpack is skipped; it only makes the word list shorter.
        if (html) {
            Search::WordForms::forEachHtmlForm(html->constData(), std::size_t(html->size()),
                                               [&](const char *form, int length) { bodyWords << QByteArray(form, length); });
        }
    }
    // pick draws an index below the list's size, so both lists must have at least one entry from
    // here on.
    if (titleWords.isEmpty() || bodyWords.isEmpty()) {
        throw std::runtime_error("the base has no words to make documents of");
    }

    // The fixed seed repeats the same sequence of draws, so the same base and document count give
    // the same titles and bodies and results can be compared between launches.
    QRandomGenerator random(7);
    const auto pick = [&random](const QByteArrayList &words) { return words.at(int(random.bounded(quint32(words.size())))); };
    IndexChanges index;
    const int idColumn = int(columns.indexOf(QStringLiteral("ID")));
    const int docIdColumn = int(columns.indexOf(QStringLiteral("DOC_ID")));
    const int nameColumn = int(columns.indexOf(QStringLiteral("NAME")));
    const int nameRuColumn = int(columns.indexOf(QStringLiteral("NAME_RU")));
    for (int d = 0; d < documents; ++d) {
        const qint32 id = firstId + d;
        QByteArray title;
        for (int w = 0; w < 8; ++w) {
            title += (w ? " " : "") + pick(titleWords);
        }
        QByteArray html = "<html><body><p>";
        // The size is checked before each word, so a body ends slightly above 5000 bytes. About
        // one word in twelve closes a paragraph.
        while (html.size() < 5000) {
            html += pick(bodyWords) + (random.bounded(12) == 0 ? ".</p><p>" : " ");
        }
        html += "</p></body></html>";
        QVariantList row = values;
        row[idColumn] = id;
        row[docIdColumn] = id;
        row[nameColumn] = Cp1251::toUnicode(title.left(500));
        row[nameRuColumn] = Cp1251::toUnicode(title.left(500));
        // Key first, as a block carries it.
        QStringList orderedColumns = columns;
        // Both lists get the same move, so names and values stay paired: A, B, ID becomes ID, A, B
        // in each. It has to come after the assignments above, whose column positions refer to the
        // unmoved order.
        orderedColumns.move(idColumn, 0);
        row.move(idColumn, 0);
        Record article;
        article.kind = Record::Kind::Upsert;
        article.upsert = {Database::Main, QStringLiteral("ARTICLES"), 1, orderedColumns, row};
        block.records.push_back(article);
        Record text;
        text.kind = Record::Kind::Upsert;
        text.upsert = {Database::Texts, QStringLiteral("TEXTS"), 1, {QStringLiteral("ID"), QStringLiteral("HTML")},
                       {QVariant(qint64(id)), PackedBlob::pack(html)}};
        block.records.push_back(text);
        // The words handed to the index must be those of the stored rows: the same title cut at
        // 500 bytes for both name columns, and the body before packing. The empty second argument
        // below stands for the state before the update, as a new document has none.
        DocumentWords after;
        after.present = true;
        after.titles[0] = title.left(500);
        after.titles[1] = title.left(500);
        after.html = true;
        after.body = html;
        addIndexChanges(id, {}, after, index);
    }
    // The changes were gathered over all documents, so these records can be made only after the
    // loop. Their contents are moved out, and index is not read again.
    for (auto &entry : index) {
        Record record;
        record.kind = Record::Kind::Index;
        record.index = std::move(entry.second);
        block.records.push_back(std::move(record));
    }
    Record baseInfo;
    baseInfo.kind = Record::Kind::BaseInfo;
    // The new total is the stored count plus the generated documents: 120000 and 1000 give 121000.
    baseInfo.baseInfo = {block.number, documentCount + documents, QDate::currentDate()};
    block.records.push_back(baseInfo);

    Writer writer(path, block.number);
    QString error;
    if (!writer.open(&error)) {
        throw std::runtime_error(error.toStdString());
    }
    for (const Record &record : block.records) {
        writer.add(record);
    }
    if (!writer.finish(&error)) {
        throw std::runtime_error(error.toStdString());
    }
    return block;
}

// The floor: the block's rows and postings written as plainly as they can be.
void writeFloor(const QString &folder, const Block &block)
{
    Fb::Attachment main(folder + QLatin1Char('/') + BaseLocation::MainFile);
    Fb::Attachment texts(folder + QLatin1Char('/') + BaseLocation::TextsFile);
    Fb::Attachment index(folder + QLatin1Char('/') + BaseLocation::IndexFile);
    main.connect();
    texts.connect();
    index.connect();
    Fb::Transaction mainWriter(main, Fb::TransactionKind::Writer);
    Fb::Transaction textsWriter(texts, Fb::TransactionKind::Writer);
    Fb::Transaction indexWriter(index, Fb::TransactionKind::Writer);
    // Declared after the attachments and transactions, so the statements are destroyed before them
    // even when an exception leaves the function.
    std::map<QString, std::unique_ptr<Fb::Statement>> statements;
    // Prepares each distinct SQL text once and reuses it. The key is the text alone, without the
    // transaction, so one text must always belong to one database; here the table names in it see
    // to that. The returned references stay valid while others are added, because each statement
    // lives on the heap.
    const auto statement = [&statements](Fb::Transaction &transaction, const QString &sql) -> Fb::Statement & {
        auto &slot = statements[sql];
        if (!slot) {
            slot = std::make_unique<Fb::Statement>(transaction, sql);
        }
        return *slot;
    };
    for (const Record &record : block.records) {
        if (record.kind == Record::Kind::Upsert) {
            const RowUpsert &row = record.upsert;
            QStringList params;
            for (int i = 0; i < row.columns.size(); ++i) {
                params << QStringLiteral("?P%1").arg(i);
            }
            // The two columns of a text row give "insert into TEXTS (ID,HTML) values (?P0,?P1)".
            // Rows with the same table and columns share that statement and only bind new values.
            Fb::Statement &q = statement(row.database == Database::Main ? mainWriter : textsWriter,
                                         QStringLiteral("insert into %1 (%2) values (%3)").arg(row.table, row.columns.join(QLatin1Char(',')),
                                                                                                params.join(QLatin1Char(','))));
            for (int i = 0; i < row.values.size(); ++i) {
                q.bind(QStringLiteral("P%1").arg(i), row.values.at(i));
            }
            q.execute();
        } else if (record.kind == Record::Kind::Index) {
            // New documents have the highest numbers: their postings go at the end.
            const IndexChange &change = record.index;
            const QString table = Update::BlockTables::indexTableName(change.table);
            Fb::Statement &select = statement(indexWriter, QStringLiteral("select DOCS from %1 where NAME = ?NAME").arg(table));
            select.bind(QStringLiteral("NAME"), change.form);
            // Stays empty for a word the index does not have yet; found then selects the insert
            // instead of the update below.
            QByteArray payload;
            const bool found = select.executeFirst();
            if (found) {
                payload = Search::Postings::payload(select.bytes(0)).value_or(QByteArray());
            }
            select.close();
            for (const IndexChange::Added &added : change.added) {
                // The texts index takes bare document numbers, while title records also carry the
                // word's positions.
                if (change.table == IndexTable::Texts) {
                    Search::Postings::appendInt(payload, added.document);
                } else {
                    Search::Postings::appendTitleRecord(payload, added.document, added.positions);
                }
            }
            // A payload of 4096 bytes is still packed; one of 4097 is stored as it is.
            const QByteArray stored = payload.size() <= 4096 ? PackedBlob::pack(payload) : payload;
            Fb::Statement &write = statement(indexWriter, found ? QStringLiteral("update %1 set DOCS = ?DOCS where NAME = ?NAME").arg(table)
                                                                : QStringLiteral("insert into %1 (NAME, DOCS) values (?NAME, ?DOCS)").arg(table));
            write.bind(QStringLiteral("NAME"), change.form);
            write.bind(QStringLiteral("DOCS"), stored);
            write.execute();
        } else if (record.kind == Record::Kind::BaseInfo) {
            Fb::Statement &q = statement(mainWriter, QStringLiteral("update BASE_INFO set LAST_BLOCK = ?B, DOC_COUNT = ?C, DATE_ACTUAL = ?D where ID = 1"));
            q.bind(QStringLiteral("B"), qint64(record.baseInfo.lastBlock));
            q.bind(QStringLiteral("C"), record.baseInfo.documentCount);
            q.bind(QStringLiteral("D"), record.baseInfo.dateActual);
            q.execute();
        }
    }
    // The cached statements were made on these transactions, so they are released before the
    // transactions end.
    statements.clear();
    textsWriter.commit();
    indexWriter.commit();
    // Main carries the new LAST_BLOCK and goes last: if a commit before it throws, the number is
    // not committed.
    mainWriter.commit();
}

} // namespace

// Returns 2 when a required option is missing, 1 when the block cannot be made or applied, and 0
// after all runs.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QCommandLineParser parser;
    const QCommandLineOption folderOption(QStringLiteral("program-folder"), QStringLiteral("The large base."), QStringLiteral("DIR"));
    const QCommandLineOption workOption(QStringLiteral("work"), QStringLiteral("Where the copies go."), QStringLiteral("DIR"));
    const QCommandLineOption docsOption(QStringLiteral("docs"), QStringLiteral("New documents in the block."), QStringLiteral("N"),
                                        QStringLiteral("1000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions."), QStringLiteral("N"), QStringLiteral("3"));
    parser.addOptions({folderOption, workOption, docsOption, runsOption});
    parser.process(app);
    if (!parser.isSet(folderOption) || !parser.isSet(workOption)) {
        out << "tovira-bench-update: --program-folder and --work are required\n";
        return 2;
    }
    const QString base = parser.value(folderOption);
    const QString work = parser.value(workOption) + QStringLiteral("/update-bench");
    const int documents = parser.value(docsOption).toInt();
    // Text that is not a number converts to 0, which is raised to one run.
    const int runs = qMax(1, parser.value(runsOption).toInt());
    try {
        QDir().mkpath(work);
        TempFolder::setBaseForTests(work);
        const QString blockPath = work + QStringLiteral("/block.blk");
        QElapsedTimer made;
        made.start();
        // Made once, outside the timed part, and shared by all runs; it stays valid because each
        // copy is taken from the unchanged source base.
        const Block block = makeBlock(base, documents, blockPath);
        out << "block " << block.number << ": " << documents << " documents, " << block.records.size() << " records, "
            << QFile(blockPath).size() / 1024 << " KiB, made in " << made.elapsed() << " ms\n";
        out.flush();
        QList<double> applied;
        QList<double> floor;
        const QString copy = work + QStringLiteral("/base");
        for (int r = 0; r < runs; ++r) {
            copyBase(base, copy);
            TDM dm;
            dm.setProgramFolder(copy);
            dm.setBaseLocations(BaseLocation::MainFile, BaseLocation::TextsFile, BaseLocation::IndexFile);
            QElapsedTimer timer;
            // Started after the copy and the data module's setup, so only the applier's call is
            // measured. Nanoseconds divided by 1e6 give milliseconds.
            timer.start();
            const Update::ApplyResult result = Update::applyDownloadedBlocks(dm, {{blockPath, QStringLiteral("block.blk"), block.number, documents}});
            applied << double(timer.nsecsElapsed()) / 1e6;
            if (result.code != Update::ApplyCode::Applied) {
                out << "tovira-bench-update: " << result.message << "\n";
                return 1;
            }
            // The applier has already brought the block into this copy. The floor inserts the same
            // IDs, so it needs the files as they were before.
            copyBase(base, copy);
            timer.restart();
            writeFloor(copy, block);
            floor << double(timer.nsecsElapsed()) / 1e6;
            out << "run " << r + 1 << ": apply " << applied.last() << " ms, floor " << floor.last() << " ms\n";
            out.flush();
        }
        for (const QString &name : s_files) {
            QFile::remove(copy + QLatin1Char('/') + name);
        }
        BenchReport::printLine(out, QStringLiteral("update-apply-%1-docs").arg(documents), BenchReport::summarize(applied),
                               QStringLiteral("update-floor-%1-docs").arg(documents), BenchReport::summarize(floor));
    } catch (const std::exception &e) {
        out << "tovira-bench-update: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
