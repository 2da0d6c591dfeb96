/*
 * Turns the titles and then the HTML bodies of a base into rows of a word form and its postings.
 * Three PostingsTable objects, two for titles and one for texts, number a form when they first
 * meet it and collect its integers in memory; when their total passes the budget, they move what
 * they hold into RunFile objects. Writing walks the forms in byte order and joins a form's chunks,
 * oldest run first and memory last, so documents stay in reading order. The titles pass must come
 * first, because it collects the identifiers that the texts pass accepts.
 */
#include "wordindex.h"

#include "demobase_p.h"

#include <core/packedblob.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <search/docset.h>
#include <search/postings.h>
#include <search/wordforms.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <bzlib.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Postings are kept in memory and in the runs as native integers and written to the tables as they are.
static_assert(std::endian::native == std::endian::little, "the postings format is little-endian");

namespace {

// A search unpacks a packed row whole, at the speed of bzip2 (tens of MB/s), while a raw row comes
// at the speed of the disk: only rows small enough to unpack in microseconds are packed.
constexpr qsizetype s_packLimit = 4 * 1024;

// Together with std::equal_to<>, is_transparent lets m_forms be searched by a string_view, so a
// std::string is built only for a form not met before. The hash of a string_view equals that of a
// std::string with the same characters, which this lookup relies on.
struct FormHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view form) const { return std::hash<std::string_view> {}(form); }
};

[[noreturn]] void failOn(const QString &what, const QString &path)
{
    // The two-argument arg() fills both places in one pass, so a percent sign with a digit inside
    // the path is left as it is.
    throw std::runtime_error(QStringLiteral("%1 %2").arg(what, path).toStdString());
}

// A run of spilled postings: for each form present, in the order of the forms, its number, the
// count of integers and the integers. Removed with the object.
class RunFile
{
public:
    explicit RunFile(const QString &path)
        : m_path(path)
    {
        // The mode empties a file left under the same name and allows reading back what was
        // written. If opening fails, the constructor throws and the destructor does not run, so
        // fclose never gets a null pointer.
        m_file = std::fopen(QFile::encodeName(path).constData(), "w+b");
        if (!m_file) {
            failOn(QStringLiteral("cannot create the word index run"), path);
        }
        // A buffer of 1 MiB makes the many small headers and chunks cheap to write and read.
        // setvbuf has to come before any other operation on the stream.
        std::setvbuf(m_file, nullptr, _IOFBF, 1 << 20);
    }
    ~RunFile()
    {
        // Closed before removal, since Windows does not delete a file that is still open this way.
        std::fclose(m_file);
        QFile::remove(m_path);
    }
    // A copy would close the same stream and remove the same file a second time.
    RunFile(const RunFile &) = delete;
    RunFile &operator=(const RunFile &) = delete;

    void write(const void *data, std::size_t bytes)
    {
        if (bytes && std::fwrite(data, 1, bytes, m_file) != bytes) {
            failOn(QStringLiteral("cannot write the word index run"), m_path);
        }
    }
    void rewind()
    {
        // C requires a flush or a seek between writing to a stream and reading from it. The flush
        // also brings out write errors that the buffer has held back until now.
        if (std::fflush(m_file) != 0 || std::fseek(m_file, 0, SEEK_SET) != 0) {
            failOn(QStringLiteral("cannot read the word index run"), m_path);
        }
        // Loads the first header, so that holds() can be asked right after rewind().
        advance();
    }
    // The next chunk's header; false at the end.
    bool advance()
    {
        std::uint32_t header[2];
        // Fewer than two integers read means the end of the run. m_has then turns false, and
        // holds() refuses every form whatever m_form contains.
        m_has = std::fread(header, 4, 2, m_file) == 2;
        m_form = header[0];
        m_count = header[1];
        return m_has;
    }
    bool holds(std::uint32_t form) const { return m_has && m_form == form; }
    // Call it only when holds() is true for the wanted form: the header is already consumed and
    // the stream stands at its integers. They are read straight into the grown tail of payload, so
    // a count of 3 adds 12 bytes. The next header is loaded afterwards, which moves the run on to
    // its next form.
    void appendChunk(QByteArray &payload)
    {
        const qsizetype at = payload.size();
        payload.resize(at + qsizetype(m_count) * 4);
        if (std::fread(payload.data() + at, 4, m_count, m_file) != m_count) {
            failOn(QStringLiteral("the word index run is cut short:"), m_path);
        }
        advance();
    }

private:
    QString m_path;
    std::FILE *m_file = nullptr;
    bool m_has = false;
    std::uint32_t m_form = 0;
    std::uint32_t m_count = 0;
};

// Compresses whatever the gain, so the result can be larger than the input. The layout is a
// four-byte marker followed by the bzip2 stream. If bzip2 reports an error, the raw bytes come
// back and the row is stored unpacked.
QByteArray packAlways(const QByteArray &raw)
{
    // bzip2 asks for room of the input size plus 1% plus 600 bytes in the worst case. For 100 raw
    // bytes that gives 701, and the buffer gets 705 with the marker.
    unsigned int capacity = static_cast<unsigned int>(raw.size() + raw.size() / 100 + 600);
    QByteArray packed(qsizetype(capacity) + 4, Qt::Uninitialized);
    const std::int32_t marker = -2;
    std::memcpy(packed.data(), &marker, 4);
    // On entry capacity is the room available; on success bzip2 replaces it with the length
    // written, which the resize below depends on. The const_cast is there because the C interface
    // takes a non-const source, though it only reads it.
    if (BZ2_bzBuffToBuffCompress(packed.data() + 4, &capacity, const_cast<char *>(raw.constData()),
                                 static_cast<unsigned int>(raw.size()), 2, 0, 0)
        != BZ_OK) {
        return raw;
    }
    packed.resize(qsizetype(capacity) + 4);
    return packed;
}

// The postings of one index table while the documents are read.
class PostingsTable
{
public:
    PostingsTable(const QString &table, const QString &runStem)
        : m_table(table)
        , m_runStem(runStem)
    {
    }

    // Returns the number of a form, giving out the next one, from 0 up, at first sight. The number
    // indexes m_names, m_lists and m_lastDocument, so the three must grow together.
    std::uint32_t form(const char *text, int length)
    {
        const std::string_view key(text, std::size_t(length));
        auto it = m_forms.find(key);
        if (it == m_forms.end()) {
            it = m_forms.emplace(std::string(key), std::uint32_t(m_names.size())).first;
            // Points at the key inside the map node. An unordered_map keeps its nodes in place
            // when it rehashes, so the pointer stays valid as long as the form is not erased.
            m_names.push_back(&it->first);
            m_lists.emplace_back();
            m_lastDocument.push_back(0);
        }
        return it->second;
    }

    // Texts: the document once per form.
    void addDocument(std::uint32_t form, std::int32_t id)
    {
        // Comparing with the last document alone is enough because the forms of one document
        // arrive together. If a word occurs five times in document 7, the first occurrence stores
        // 7 and the other four find it already noted.
        if (m_lastDocument[form] != id) {
            m_lastDocument[form] = id;
            m_lists[form].push_back(id);
            ++m_held;
        }
    }

    // Titles: positions of one form in one title, ascending.
    void addRecord(std::uint32_t form, std::int32_t id, const std::int32_t *positions, int count)
    {
        auto &list = m_lists[form];
        // A record is the marker, the document, the number of positions and the positions. A form
        // at places 2 and 5 of document 7 gives marker, 7, 2, 2, 5, which adds 5 to m_held.
        list.push_back(Search::Postings::RecordMarker);
        list.push_back(id);
        list.push_back(count);
        list.insert(list.end(), positions, positions + count);
        m_held += 3 + count;
    }

    // Counts the postings integers only, at four bytes each; the form strings, the map and the
    // spare capacity of the vectors come on top.
    qint64 heldBytes() const { return m_held * 4; }

    void spill()
    {
        // Without this, a table that has gained nothing since its last spill would create an empty
        // run. That is usual for the title tables once the texts are being read.
        if (m_held == 0) {
            return;
        }
        // The number of runs so far makes the name unique within the table: the first run ends in
        // -0.run, the second in -1.run.
        auto run = std::make_unique<RunFile>(QStringLiteral("%1-%2.run").arg(m_runStem).arg(m_runs.size()));
        for (const std::uint32_t form : orderedForms(true)) {
            auto &list = m_lists[form];
            const std::uint32_t header[2] = {form, std::uint32_t(list.size())};
            run->write(header, sizeof header);
            run->write(list.data(), list.size() * 4);
            // Swapping with an empty vector gives the memory back, whereas clear() would keep the
            // capacity and the spill would free nothing. m_lastDocument is left alone, so a
            // document already noted is still recognised.
            std::vector<std::int32_t>().swap(list);
        }
        m_runs.push_back(std::move(run));
        m_held = 0;
    }

    int runs() const { return int(m_runs.size()); }

    // Merges the runs and what is held into rows of the table, forms in order.
    void write(Fb::Attachment &index, WordIndexOptions::Packing packing, WordIndexReport &report, qint64 &rows,
               const std::function<void(qint64)> &rowDone)
    {
        // Places every run at its first chunk. The merge never seeks: runs and forms are both in
        // byte order of the names, so a run's current chunk waits until the loop reaches its form.
        // Forms first met after a spill are simply missing from that run.
        for (auto &run : m_runs) {
            run->rewind();
        }
        BulkWriter writer(index, 1000);
        auto insert = writer.prepare(QStringLiteral("insert into %1 (NAME, DOCS) values (?NAME, ?DOCS)").arg(m_table));
        qint64 n = 0;
        // Asks for all forms, not only those held, since the postings of some may lie entirely in
        // the runs.
        for (const std::uint32_t form : orderedForms(false)) {
            QByteArray payload;
            for (auto &run : m_runs) {
                if (run->holds(form)) {
                    run->appendChunk(payload);
                }
            }
            // What is still in memory was read after the last spill, so it goes behind the chunks
            // of the runs. Another order would break the ascending order of documents.
            const auto &held = m_lists[form];
            payload.append(reinterpret_cast<const char *>(held.data()), qsizetype(held.size() * 4));
            // A form without any integers gets no row, so n counts the rows and not the names.
            if (payload.isEmpty()) {
                continue;
            }
            QByteArray stored = payload;
            if (packing == WordIndexOptions::Packing::Alternate) {
                // n starts at 0 in each table, so rows 0, 2 and 4 stay raw while 1, 3 and 5 are
                // packed.
                if (n % 2 == 1) {
                    stored = packAlways(payload);
                }
            } else if (payload.size() <= s_packLimit) {
                // The limit of 4096 bytes is 1024 integers; longer payloads are stored raw without
                // trying.
                stored = PackedBlob::pack(payload);
            }
            // Asks the stored bytes and not the branch taken, because packAlways can hand back the
            // raw ones.
            report.packed += PackedBlob::isPacked(stored) ? 1 : 0;
            report.postingsBytes += stored.size();
            insert->bind(QStringLiteral("NAME"), QByteArray::fromStdString(*m_names[form]));
            insert->bind(QStringLiteral("DOCS"), stored);
            insert->execute();
            writer.rowDone();
            ++n;
            // The caller's counter runs on through all the tables, unlike n, so progress does not
            // start again with each table.
            rowDone(++rows);
        }
        writer.finish();
        // Deletes the run files of this table before the next one is written. The lists go too
        // while the form numbers remain, so nothing may be added to the table after this.
        m_runs.clear();
        m_lists.clear();
        m_formsWritten = n;
    }

    qint64 formsWritten() const { return m_formsWritten; }
    qint64 formCount() const { return qint64(m_names.size()); }

private:
    std::vector<std::uint32_t> orderedForms(bool heldOnly) const
    {
        std::vector<std::uint32_t> forms;
        forms.reserve(m_names.size());
        for (std::uint32_t f = 0; f < m_names.size(); ++f) {
            if (!heldOnly || !m_lists[f].empty()) {
                forms.push_back(f);
            }
        }
        // Compares the names as bytes, with no locale. Spilling and merging must use this same
        // order, or a run would stop at a chunk whose form the merge has already passed.
        std::sort(forms.begin(), forms.end(), [this](std::uint32_t a, std::uint32_t b) { return *m_names[a] < *m_names[b]; });
        return forms;
    }

    QString m_table;
    QString m_runStem;
    std::unordered_map<std::string, std::uint32_t, FormHash, std::equal_to<>> m_forms;
    std::vector<const std::string *> m_names;
    std::vector<std::vector<std::int32_t>> m_lists;
    std::vector<std::int32_t> m_lastDocument;
    qint64 m_held = 0;
    std::vector<std::unique_ptr<RunFile>> m_runs;
    qint64 m_formsWritten = 0;
};

// A title's forms with their positions (1-based, among the title's forms) as records.
void addTitle(PostingsTable &table, std::int32_t id, const QByteArray &title, std::vector<std::pair<std::uint32_t, std::int32_t>> &scratch,
              std::vector<std::int32_t> &positions)
{
    // The caller lends both vectors for all titles, so their memory is reused from one title to
    // the next.
    scratch.clear();
    std::int32_t position = 0;
    Search::WordForms::forEachForm(title.constData(), std::size_t(title.size()), [&](const char *form, int length) {
        scratch.emplace_back(table.form(form, length), ++position);
    });
    // Sorts by form number and then by position, which brings the places of a form together in
    // ascending order. Forms 0, 1, 0 at places 1, 2, 3 become (0,1), (0,3), (1,2), and so one
    // record for form 0 with 1 and 3, and one for form 1 with 2.
    std::sort(scratch.begin(), scratch.end());
    for (std::size_t i = 0; i < scratch.size();) {
        positions.clear();
        std::size_t j = i;
        for (; j < scratch.size() && scratch[j].first == scratch[i].first; ++j) {
            positions.push_back(scratch[j].second);
        }
        table.addRecord(scratch[i].first, id, positions.data(), int(positions.size()));
        i = j;
    }
}

// Gives the total for the progress reports; a query without a row counts as 0.
qint64 countRows(Fb::Transaction &transaction, const QString &sql)
{
    Fb::Statement count(transaction, sql);
    return count.executeFirst() ? count.value(0).toLongLong() : 0;
}

} // namespace

WordIndexReport buildWordIndex(const BaseFiles &files, const WordIndexOptions &options, const WordIndexProgress &progress)
{
    const auto report = [&](const QString &phase, qint64 done, qint64 total) {
        if (progress) {
            progress(phase, done, total);
        }
    };
    const QString indexFile = options.indexFile.isEmpty() ? files.indexFile() : options.indexFile;
    const QString work = options.workFolder.isEmpty() ? QFileInfo(indexFile).absolutePath() : options.workFolder;
    if (!QDir().mkpath(work)) {
        failOn(QStringLiteral("cannot create the folder"), work);
    }
    // The run names are fixed for a given folder, so two builds at the same time need different
    // work folders, or they would overwrite each other's runs.
    const QString stem = work + QStringLiteral("/.tovira-wordindex-");
    PostingsTable titlesUk(QStringLiteral("TITLE_INDEX"), stem + QStringLiteral("uk"));
    PostingsTable titlesRu(QStringLiteral("TITLE_INDEXRU"), stem + QStringLiteral("ru"));
    PostingsTable texts(QStringLiteral("DOC_INDEX"), stem + QStringLiteral("texts"));
    PostingsTable *tables[] = {&titlesUk, &titlesRu, &texts};
    // The budget covers the three tables together, and all of them spill at once. The default of
    // 256 MiB is about 67 million integers. Since this is called only every 4096 titles or 1024
    // texts, the held postings can pass the budget between two calls.
    const auto spillWhenFull = [&] {
        qint64 held = 0;
        for (const PostingsTable *table : tables) {
            held += table->heldBytes();
        }
        if (held > options.memoryBudget) {
            for (PostingsTable *table : tables) {
                table->spill();
            }
        }
    };

    WordIndexReport result;
    TDocSet htmlBodies;
    qint64 htmlCount = 0;
    {
        Fb::Attachment main(files.mainFile(), options.connection);
        main.connect();
        Fb::Transaction transaction(main, Fb::TransactionKind::Reader);
        const qint64 total = countRows(transaction, QStringLiteral("select count(*) from ARTICLES"));
        Fb::Statement rows(transaction, QStringLiteral("select ID, NAME, NAME_RU, BODYTYPE from ARTICLES order by ID"));
        rows.execute();
        std::vector<std::pair<std::uint32_t, std::int32_t>> scratch;
        std::vector<std::int32_t> positions;
        while (rows.next()) {
            const std::int32_t id = rows.integer(0);
            // Tested before the title is added, so a limit of 100 reads exactly 100 titles.
            if (options.documentLimit > 0 && result.titles >= options.documentLimit) {
                break;
            }
            addTitle(titlesUk, id, rows.bytes(1), scratch, positions);
            addTitle(titlesRu, id, rows.bytes(2), scratch, positions);
            if (rows.integer(3, 0) == 0) {
                // The texts pass has no body type of its own to look at and relies on this set to
                // pick the HTML bodies.
                htmlBodies.insert(id);
                ++htmlCount;
            }
            ++result.titles;
            if (result.titles % 4096 == 0) {
                spillWhenFull();
                report(QStringLiteral("word index: titles"), result.titles, total);
            }
        }
        transaction.commit();
        main.disconnect();
    }
    {
        Fb::Attachment textsDb(files.textsFile(), options.connection);
        textsDb.connect();
        Fb::Transaction transaction(textsDb, Fb::TransactionKind::Reader);
        const qint64 total = countRows(transaction, QStringLiteral("select count(*) from TEXTS"));
        Fb::Statement rows(transaction, QStringLiteral("select ID, HTML from TEXTS order by ID"));
        rows.execute();
        qint64 seen = 0;
        while (rows.next()) {
            const std::int32_t id = rows.integer(0);
            // Counts every row, including those skipped below, to match the total from count(*).
            if (++seen % 1024 == 0) {
                spillWhenFull();
                report(QStringLiteral("word index: texts"), seen, total);
            }
            // With a limit, htmlCount is the number of HTML bodies among the chosen titles. Once
            // that many are read, the rest of the table could only be skipped. Without a limit the
            // pass runs to the end.
            if (options.documentLimit > 0 && result.texts >= htmlCount) {
                break;
            }
            if (!htmlBodies.contains(id)) {
                continue; // a file body: documents, spreadsheets, pictures
            }
            const std::optional<QByteArray> body = PackedBlob::unpack(rows.bytes(1));
            if (!body) {
                // Stops the whole build instead of leaving a document out of the index. The index
                // database is opened only after both reading passes, so such a failure happens
                // before any row is written.
                throw std::runtime_error(QStringLiteral("the body of document %1 cannot be unpacked").arg(id).toStdString());
            }
            Search::WordForms::forEachHtmlForm(body->constData(), std::size_t(body->size()), [&](const char *form, int length) {
                texts.addDocument(texts.form(form, length), id);
            });
            ++result.texts;
        }
        transaction.commit();
        textsDb.disconnect();
    }

    Fb::Attachment index(indexFile, options.connection);
    index.connect();
    qint64 forms = 0;
    for (const PostingsTable *table : tables) {
        // An upper bound for the progress total, as a form without postings gets no row.
        forms += table->formCount();
    }
    qint64 written = 0;
    for (int t = 0; t < 3; ++t) {
        // Taken before write(), which clears the runs. The order of tables matches that of the
        // forms array in the report.
        result.runs += tables[t]->runs();
        tables[t]->write(index, options.packing, result, written,
                         [&](qint64 rows) { report(QStringLiteral("word index: writing"), rows, forms); });
        result.forms[t] = tables[t]->formsWritten();
    }
    index.disconnect();
    return result;
}
