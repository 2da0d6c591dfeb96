// tovira-bench-search: the word index against Xapian on the same base.
//   tovira-bench-search --program-folder DIR --work DIR [--runs N] [--docs N]
//   tovira-bench-search --index FILE [--runs N]      (our queries alone, on an index already built)
//
// Both indexes are built from the same documents of the base (titles in both languages, the text
// of every HTML body), read the same way and cut into the same word forms; each side's build time
// includes that reading. The same queries then run on both, each giving every document found in
// ascending order: a word finds every form beginning with it (Xapian: a wildcard), words of a query
// all, a phrase in titles. Our titles also find forms containing the word, which Xapian cannot;
// the counts are printed so the two sides' answers can be compared.

// Xapian before any Qt header: Qt's "slots" keyword would break it.
#include <xapian.h>

#include "benchreport.h"

#include <core/packedblob.h>
#include <basefiles.h>
#include <core/cp1251.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <search/docset.h>
#include <search/querytext.h>
#include <search/tindex.h>
#include <search/wordforms.h>
#include <wordindex.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// One query, put to both sides. The kind picks the index on our side, and on Xapian's side both
// the database and the one-letter term prefix.
struct QueryCase
{
    // Becomes part of the names on the BENCH lines, as in "search-one-word-p95". Fields there are
    // parted by spaces, so a name must hold none.
    QString name;
    Search::IndexKind kind;
    QString text;
    Search::MatchMode mode;
};

const QList<QueryCase> s_cases = {
    {QStringLiteral("one-word"), Search::IndexKind::Text, QStringLiteral("порядок"), Search::MatchMode::AllWords},
    {QStringLiteral("two-words-and"), Search::IndexKind::Text, QStringLiteral("набирає чинності"), Search::MatchMode::AllWords},
    {QStringLiteral("three-words"), Search::IndexKind::Text, QStringLiteral("порядок набирає чинності"), Search::MatchMode::AllWords},
    {QStringLiteral("short-prefix"), Search::IndexKind::Text, QStringLiteral("по"), Search::MatchMode::AllWords},
    {QStringLiteral("title-phrase"), Search::IndexKind::Title, QStringLiteral("про затвердження"), Search::MatchMode::Phrase},
};

// Builds a Xapian term from a field letter and the bytes of a form. The length is passed because
// the form is a slice, not a terminated string. The build and the queries both go through here, so
// a changed layout stays the same for both, but needs the databases rebuilt.
std::string term(char prefix, const char *form, int length)
{
    std::string t(1, prefix);
    t.append(form, std::size_t(length));
    return t;
}

// Xapian's side: a database of titles (U: Ukrainian, R: Russian, with positions) and one of texts.
double buildXapian(const BaseFiles &files, const QString &folder, qint64 limit)
{
    // Starts before the databases are created and is read after both commits, so the result in
    // milliseconds covers reading, unpacking, cutting into forms and writing.
    QElapsedTimer timer;
    timer.start();
    Xapian::WritableDatabase titles((folder + QStringLiteral("/titles")).toStdString(), Xapian::DB_CREATE_OR_OVERWRITE);
    Xapian::WritableDatabase texts((folder + QStringLiteral("/texts")).toStdString(), Xapian::DB_CREATE_OR_OVERWRITE);
    // Ids of the articles with an HTML body, gathered while titles are read. The texts pass below
    // filters by this set, so the titles pass must come first.
    TDocSet html;
    qint64 htmlCount = 0;
    {
        Fb::Attachment main(files.mainFile());
        main.connect();
        Fb::Transaction t(main, Fb::TransactionKind::Reader);
        Fb::Statement rows(t, QStringLiteral("select ID, NAME, NAME_RU, BODYTYPE from ARTICLES order by ID"));
        rows.execute();
        qint64 n = 0;
        // A limit of 0 or less takes all rows. With a limit of 2, rows are taken at n = 0 and n =
        // 1, and the loop ends at n = 2.
        while (rows.next() && (limit <= 0 || n < limit)) {
            ++n;
            const int id = rows.integer(0);
            Xapian::Document doc;
            for (const auto &[column, prefix] : {std::pair {1, 'U'}, std::pair {2, 'R'}}) {
                const QByteArray title = rows.bytes(column);
                // Positions restart for each language and the first form gets 1. The two titles
                // may share positions because their terms differ in prefix, so a phrase of U terms
                // cannot run into the Russian title.
                Xapian::termpos position = 0;
                Search::WordForms::forEachForm(title.constData(), std::size_t(title.size()),
                                               [&](const char *form, int length) { doc.add_posting(term(prefix, form, length), ++position); });
            }
            // The article's ID is used as Xapian's document number. This is what makes the ids
            // found by the two sides comparable and lets document order stand for ID order;
            // add_document would hand out numbers of its own.
            titles.replace_document(Xapian::docid(id), doc);
            if (rows.integer(3, 0) == 0) {
                html.insert(id);
                ++htmlCount;
            }
        }
    }
    {
        Fb::Attachment textsDb(files.textsFile());
        textsDb.connect();
        Fb::Transaction t(textsDb, Fb::TransactionKind::Reader);
        Fb::Statement rows(t, QStringLiteral("select ID, HTML from TEXTS order by ID"));
        rows.execute();
        qint64 n = 0;
        // Stops as soon as the last expected HTML body has been read, leaving the remaining rows
        // unfetched. If some id of the set has no row in TEXTS, the count is not reached and the
        // loop runs to the end of the table.
        while (rows.next() && n < htmlCount) {
            const int id = rows.integer(0);
            if (!html.contains(id)) {
                continue;
            }
            ++n;
            // A body that cannot be unpacked is indexed as an empty one: it still counts towards
            // n, and the build goes on.
            const QByteArray body = PackedBlob::unpack(rows.bytes(1)).value_or(QByteArray());
            Xapian::Document doc;
            // Terms go in without positions, unlike the titles, since the text queries ask only
            // for all words. A phrase query on texts would need add_posting here.
            Search::WordForms::forEachHtmlForm(body.constData(), std::size_t(body.size()),
                                               [&](const char *form, int length) { doc.add_term(term('X', form, length)); });
            texts.replace_document(Xapian::docid(id), doc);
        }
    }
    // Both commits belong inside the measured time. Left to the destructors, the pending writes
    // would happen after the timer had been read.
    titles.commit();
    texts.commit();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Turns each query word into one part matching any term that begins with it, joins the parts by
// AND or as a phrase, and returns the matching article ids in ascending order.
QVector<int> xapianSearch(Xapian::Database &db, const QueryCase &c)
{
    const QList<Search::QueryWord> words = Search::SplitQuery(Search::NormalizeQuery(c.text), c.mode);
    std::vector<Xapian::Query> parts;
    for (const Search::QueryWord &word : words) {
        // The indexed terms are the bytes of the base's own text, so the word must be brought to
        // the same encoding before the prefixes can match.
        const QByteArray form = Cp1251::fromUnicode(word.word);
        const std::string prefix = term(c.kind == Search::IndexKind::Text ? 'X' : 'U', form.constData(), int(form.size()));
        if (c.mode != Search::MatchMode::Phrase) {
            parts.emplace_back(Xapian::Query::OP_WILDCARD, prefix);
            continue;
        }
        // A phrase takes no wildcard: the forms of the prefix are listed here, inside the timing.
        std::vector<Xapian::Query> forms;
        // The field letter is part of the prefix, so the listing stays within the Ukrainian titles
        // or the texts. If no term begins with it, the OR below is empty and matches nothing.
        for (auto it = db.allterms_begin(prefix); it != db.allterms_end(prefix); ++it) {
            forms.emplace_back(*it);
        }
        // One OR for each word keeps the number of parts equal to the number of words, which the
        // phrase window below relies on.
        parts.emplace_back(Xapian::Query::OP_OR, forms.begin(), forms.end());
    }
    // The window equals the number of words, so they must stand side by side and in order: two
    // words match at positions 4 and 5, but not at 4 and 6 or at 5 and 4.
    const Xapian::Query query = c.mode == Search::MatchMode::Phrase
        ? Xapian::Query(Xapian::Query::OP_PHRASE, parts.begin(), parts.end(), Xapian::termcount(parts.size()))
        : Xapian::Query(Xapian::Query::OP_AND, parts.begin(), parts.end());
    Xapian::Enquire enquire(db);
    enquire.set_query(query);
    // Gives every match the same zero weight. No ranking is computed, and the order is decided by
    // document number alone, as set on the next line.
    enquire.set_weighting_scheme(Xapian::BoolWeight());
    enquire.set_docid_order(Xapian::Enquire::ASCENDING);
    // Asking for as many results as the database has documents means that no match is cut off.
    const Xapian::MSet found = enquire.get_mset(0, db.get_doccount());
    QVector<int> ids;
    ids.reserve(int(found.size()));
    for (auto it = found.begin(); it != found.end(); ++it) {
        ids.append(int(*it));
    }
    return ids;
}

// All three values are in milliseconds.
struct Timing
{
    double first = 0; // the warm-up run
    double median = 0;
    double p95 = 0;
};

// Runs the work once to warm up and then `runs` times more; the warm-up is reported apart and
// stays out of the median and p95. `runs` must be at least 1, since both are picked from the list
// of times; main raises it to 3 or more.
Timing time(int runs, const std::function<void()> &work)
{
    QElapsedTimer warm;
    warm.start();
    work();
    const double first = double(warm.nsecsElapsed()) / 1e6;
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms << double(timer.nsecsElapsed()) / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    Timing t;
    t.first = first;
    // With 21 runs this is ms[10], the middle one; with 4 runs it is the mean of ms[1] and ms[2].
    t.median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    // Nearest rank: 21 runs give ceil(19.95) = 20, so ms[19], the second slowest. With 3 runs the
    // rank is 3, the slowest run.
    t.p95 = ms[qMin(qsizetype(std::ceil(0.95 * double(ms.size()))) - 1, ms.size() - 1)];
    return t;
}

// Prints name, our value, a dash, peer, its value and the ratio: 2 against 4 ends in 0.50, so
// below 1 means ours was faster. A peer value of 0 prints a ratio of 0.00 instead of dividing by
// it.
void line(QTextStream &out, const QString &name, double ours, const QString &peer, double theirs)
{
    out << "BENCH " << name << ' ' << QString::number(ours, 'f', 3) << " - " << peer << ' ' << QString::number(theirs, 'f', 3) << ' '
        << QString::number(theirs > 0 ? ours / theirs : 0, 'f', 2) << "\n";
}

// A quick loop for work on the queries: our side alone, on an index that is already there.
int timeOursOnly(const QString &indexFile, int runs, QTextStream &out)
{
    try {
        Fb::Attachment index(indexFile);
        index.connect();
        Fb::Transaction reader(index, Fb::TransactionKind::Reader);
        Fb::Statement query(reader);
        for (const QueryCase &c : s_cases) {
            QVector<int> ids;
            // Built outside the timed work, so its construction is not counted. The kind is fixed
            // at construction, hence a new one for each case, all sharing one statement.
            Search::TIndex ours(c.kind, query);
            const Timing a = time(runs, [&] { ids = ours.SearchWords(c.text, c.mode, 4).ids; });
            out << c.name << " \"" << c.text << "\": " << ids.size() << " documents, median " << QString::number(a.median, 'f', 3)
                << " ms, p95 " << QString::number(a.p95, 'f', 3)
                << " ms, first run " << QString::number(a.first, 'f', 3) << " ms\n";
            out.flush();
        }
    } catch (const std::exception &e) {
        QTextStream(stderr) << "tovira-bench-search: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

// Returns 0 on success, 1 when a build or query throws and 2 when a needed folder is not given.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption folderOption(QStringLiteral("program-folder"), QStringLiteral("The base."), QStringLiteral("DIR"));
    const QCommandLineOption workOption(QStringLiteral("work"), QStringLiteral("Where both indexes are built."), QStringLiteral("DIR"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Timed runs of each query."), QStringLiteral("N"), QStringLiteral("21"));
    const QCommandLineOption docsOption(QStringLiteral("docs"), QStringLiteral("Index only the first N documents (0: all)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption indexOption(QStringLiteral("index"),
                                         QStringLiteral("Time only our queries, on this index already built (no Xapian, no build)."),
                                         QStringLiteral("FILE"));
    parser.addOptions({folderOption, workOption, runsOption, docsOption, indexOption});
    parser.process(app);
    QTextStream out(stdout);
    // Checked before the folder options, which this mode neither needs nor reads. A run count that
    // is not a number parses as 0 and so becomes 3.
    if (parser.isSet(indexOption)) {
        return timeOursOnly(parser.value(indexOption), qMax(3, parser.value(runsOption).toInt()), out);
    }
    if (!parser.isSet(folderOption) || !parser.isSet(workOption)) {
        QTextStream(stderr) << "tovira-bench-search: --program-folder DIR and --work DIR are needed\n";
        return 2;
    }
    const BaseFiles files {QDir(parser.value(folderOption)).absolutePath()};
    // The folder of its own matters: it is deleted with all its contents before and after the run,
    // and DIR itself may hold other files.
    const QString work = QDir(parser.value(workOption)).absolutePath() + QStringLiteral("/search-bench");
    const int runs = qMax(3, parser.value(runsOption).toInt());
    const qint64 limit = parser.value(docsOption).toLongLong();
    // Clears what an earlier failed run left behind. The next line creates the parent folder as
    // well, which must exist before our index file is created in it.
    QDir(work).removeRecursively();
    QDir().mkpath(work + QStringLiteral("/xapian"));
    // Xapian writes out pending changes after this many changed documents. It reads the variable
    // when a writable database is opened, so it must be set before buildXapian.
    qputenv("XAPIAN_FLUSH_THRESHOLD", "100000");

    try {
        const QString ourIndex = work + QStringLiteral("/tv_index.dat");
        QElapsedTimer timer;
        timer.start();
        BaseCreation::createDatabase(ourIndex, Schema::Database::Index);
        WordIndexOptions options;
        options.indexFile = ourIndex;
        options.workFolder = work;
        options.documentLimit = limit;
        const WordIndexReport report = buildWordIndex(files, options);
        const double ourBuild = double(timer.nsecsElapsed()) / 1e6;
        out << "ours: " << report.titles << " titles, " << report.texts << " texts, " << report.forms[0] << "+" << report.forms[1] << "+"
            << report.forms[2] << " forms, " << report.packed << " packed rows, " << report.postingsBytes / 1048576 << " MiB of postings, "
            << report.runs << " runs, " << ourBuild / 1000 << " s\n";
        out.flush();
        const double xapianBuild = buildXapian(files, work + QStringLiteral("/xapian"), limit);
        out << "xapian: " << xapianBuild / 1000 << " s\n";
        line(out, QStringLiteral("search-index-build"), ourBuild, QStringLiteral("xapian-index-build"), xapianBuild);
        out.flush();

        // Searching starts only after both builds are finished; the Xapian databases are opened
        // anew for reading, and see what buildXapian committed.
        Fb::Attachment index(ourIndex);
        index.connect();
        Fb::Transaction reader(index, Fb::TransactionKind::Reader);
        Fb::Statement query(reader);
        Xapian::Database titles((work + QStringLiteral("/xapian/titles")).toStdString());
        Xapian::Database texts((work + QStringLiteral("/xapian/texts")).toStdString());
        for (const QueryCase &c : s_cases) {
            QVector<int> ourIds;
            QVector<int> theirIds;
            Search::TIndex ours(c.kind, query);
            // Each run overwrites the list, so the count printed below comes from the last one.
            const Timing a = time(runs, [&] { ourIds = ours.SearchWords(c.text, c.mode, 4).ids; });
            Xapian::Database &db = c.kind == Search::IndexKind::Text ? texts : titles;
            const Timing b = time(runs, [&] { theirIds = xapianSearch(db, c); });
            out << c.name << " \"" << c.text << "\": ours " << ourIds.size() << " documents, xapian " << theirIds.size()
                << "; first run ours " << QString::number(a.first, 'f', 1) << " ms, xapian " << QString::number(b.first, 'f', 1) << " ms\n";
            line(out, QStringLiteral("search-%1").arg(c.name), a.median, QStringLiteral("xapian-%1").arg(c.name), b.median);
            line(out, QStringLiteral("search-%1-p95").arg(c.name), a.p95, QStringLiteral("xapian-%1-p95").arg(c.name), b.p95);
            out.flush();
        }
    } catch (const std::exception &e) {
        QTextStream(stderr) << "tovira-bench-search: " << e.what() << "\n";
        return 1;
    } catch (const Xapian::Error &e) {
        QTextStream(stderr) << "tovira-bench-search: " << QString::fromStdString(e.get_description()) << "\n";
        return 1;
    }
    // Reached only on success, when the end of the try block has already closed the databases.
    // After an error the folder stays until the next run.
    QDir(work).removeRecursively();
    return 0;
}
