// What a user waits for on a large base, end to end through the code the windows use: the list
// opener (composing, the word search on its worker thread, the list's first identifiers) and the
// first screen of 40 rows. Each action is timed from the request to the last row of that screen;
// its floor is a plain SELECT of those same 40 rows by their identifiers, the least showing them
// can cost, measured in the same run. Prints the median and the 95th percentile.
//
//   tovira-bench-actions --program-folder DIR [--runs N]

#include "benchbase.h"
#include "benchreport.h"

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <lists/articlekeys.h>
#include <lists/documentlist.h>
#include <lists/documentlistmodel.h>
#include <lists/listcomposer.h>
#include <lists/listopener.h>
#include <lists/searchwarmup.h>
#include <lists/titleranks.h>
#include <lists/titletexts.h>
#include <schema/sectionkinds.h>

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>

namespace {

using BenchReport::Sample;

constexpr int Screen = 40;

struct Action
{
    QString name;
    TListRequest request;
    // Where the request searches within another list (the list's own request).
    std::optional<TListRequest> within;
};

class Bench
{
public:
    Bench(TDM &dm, int runs, const QString &only, QTextStream &out)
        : m_dm(dm)
        , m_runs(runs)
        , m_only(only)
        , m_out(out)
        , m_opener(dm)
    {
        m_context.dateMod = dm.ReadBaseInfo().DateMod;
        m_context.today = QDate::currentDate();
        m_opener.setFirstChunk(TDocumentListModel::FirstChunk);
    }

    void run(const Action &action);
    void sort(const QString &name, int column);

private:
    TListQuery compose(const TListRequest &request) const;
    std::unique_ptr<TDocumentList> open(const Action &action);
    static QVector<int> firstScreen(const TDocumentList &list);
    Sample plainRows(const QVector<int> &ids);
    void report(const QString &name, const Sample &action, const Sample &floor, int found);

    bool skipped(const QString &name) const
    {
        return !m_only.pattern().isEmpty() && !m_only.match(name).hasMatch();
    }

    TDM &m_dm;
    int m_runs;
    QRegularExpression m_only;
    QTextStream &m_out;
    TListOpener m_opener;
    TListContext m_context;
};

TListQuery Bench::compose(const TListRequest &request) const
{
    TListQuery query = TListComposer(m_dm, m_context).compose(request);
    if (query.wordSearch) {
        query.language = request.Language == 1 ? 4 : 5;
    }
    return query;
}

std::unique_ptr<TDocumentList> Bench::open(const Action &action)
{
    std::unique_ptr<TDocumentList> opened;
    QEventLoop loop;
    bool finished = false;
    const TListOpener::Done done = [&](TOpenedList result) {
        if (result.outcome == TOpenedList::Outcome::Opened) {
            opened = std::move(result.list);
        } else if (result.outcome == TOpenedList::Outcome::Failed) {
            m_out << action.name << ": " << result.error << '\n';
        }
        finished = true;
        loop.quit();
    };
    if (action.within) {
        const TListQuery list = compose(*action.within);
        m_opener.openWithin(action.request, list, m_context, done);
    } else {
        m_opener.open(compose(action.request), done);
    }
    if (!finished) {
        loop.exec();
    }
    if (opened) {
        for (int i = 0; i < Screen && i < opened->count(); ++i) {
            opened->row(i);
        }
    }
    return opened;
}

QVector<int> Bench::firstScreen(const TDocumentList &list)
{
    return list.keys().mid(0, Screen);
}

Sample Bench::plainRows(const QVector<int> &ids)
{
    QString in;
    for (int i = 0; i < ids.size(); ++i) {
        in += (i ? QStringLiteral(", ?K") : QStringLiteral("?K")) + QString::number(i);
    }
    const QString sql = TListQuery::StandardSelect + TListQuery::StandardFrom + QStringLiteral("where a.ID in (")
        + (ids.isEmpty() ? QStringLiteral("-1") : in) + QStringLiteral(") and (s.id = a.author_id) and (d.id = a.doctype_id)");
    return BenchReport::measure(m_runs, [&] {
        Fb::Transaction transaction(m_dm.DataBase, Fb::TransactionKind::Reader);
        Fb::Statement select(transaction, sql);
        for (int i = 0; i < ids.size(); ++i) {
            select.bind(QStringLiteral("K%1").arg(i), ids[i]);
        }
        select.execute();
        while (select.next()) {
            select.text(9);
        }
        select.close();
        transaction.commit();
    });
}

void Bench::report(const QString &name, const Sample &action, const Sample &floor, int found)
{
    m_out << QStringLiteral("%1: %2 documents, median %3 ms, p95 %4 ms; plain read of the 40 rows %5 ms\n")
                 .arg(name)
                 .arg(found)
                 .arg(action.median, 0, 'f', 1)
                 .arg(action.p95, 0, 'f', 1)
                 .arg(floor.median, 0, 'f', 1);
    BenchReport::printLine(m_out, name, action, QStringLiteral("plain-select-40-rows"), floor, true);
}

void Bench::run(const Action &action)
{
    if (skipped(action.name)) {
        return;
    }
    int found = 0;
    QVector<int> shown;
    const Sample timed = BenchReport::measure(m_runs, [&] {
        const std::unique_ptr<TDocumentList> list = open(action);
        found = !list ? -1 : list->query().wordSearch ? int(list->query().foundIds.size()) : list->expectedCount();
        shown = list ? firstScreen(*list) : QVector<int>();
    });
    report(action.name, timed, plainRows(shown), found);
}

void Bench::sort(const QString &name, int column)
{
    if (skipped(name)) {
        return;
    }
    TListRequest every;
    every.Kind = SectionKind::SearchResults;
    every.Id = -1;
    const TListQuery query = compose(every);
    TDocumentList list(m_dm, query);
    list.openFirst(TDocumentListModel::FirstChunk);
    bool ascending = true;
    const Sample timed = BenchReport::measure(m_runs, [&] {
        // As a header click does: the whole list in the new order, its first chunk and screen read.
        list.sortBy(column, ascending, TDocumentListModel::FirstChunk);
        ascending = !ascending;
        for (int i = 0; i < Screen && i < list.count(); ++i) {
            list.row(i);
        }
    });
    report(name, timed, plainRows(firstScreen(list)), list.expectedCount());
}

int one(TDM &dm, const QString &sql)
{
    Fb::Transaction transaction(dm.DataBase, Fb::TransactionKind::Reader);
    Fb::Statement q(transaction, sql);
    return q.executeFirst() ? q.integer(0) : 0;
}

TListRequest section(int kind, int id)
{
    TListRequest request;
    request.Kind = quint8(kind);
    request.Id = id;
    return request;
}

TListRequest words(const QString &title, const QString &text, int mode, int language)
{
    TListRequest request = section(SectionKind::SearchResults, -1);
    request.Name = title.isEmpty() ? text : title;
    request.TitleWords = title;
    request.TextWords = text;
    request.TitleMode = request.TextMode = mode;
    request.Language = language;
    return request;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"), QStringLiteral("Program folder with the base."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions (default 15)."), QStringLiteral("N"),
                                        QStringLiteral("15"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Only the actions whose names match."),
                                        QStringLiteral("REGEX"));
    parser.addOptions({folderOption, runsOption, onlyOption});
    parser.process(app);
    QTextStream out(stdout);
    const int runs = qMax(3, parser.value(runsOption).toInt());
    QTemporaryDir scratch;
    TempFolder::setBaseForTests(scratch.path());
    TDM dm;
    if (!BenchBase::open(dm, parser.value(folderOption), out)) {
        return 2;
    }
    // As the program does when a base opens: what the searches keep of the base is read in the
    // background, before the user types the first words.
    {
        std::atomic_bool warm {false};
        TSearchWarmUp warmUp(dm);
        QElapsedTimer timer;
        timer.start();
        warmUp.start([&warm] { warm = true; });
        while (!warm.load()) {
            QThread::msleep(20);
        }
        out << QStringLiteral("warm-up after opening the base: %1 ms\n").arg(timer.elapsed());
    }
    Bench bench(dm, runs, parser.value(onlyOption), out);

    // The catalog section with the most documents of its own.
    const int largest = one(dm, QStringLiteral("select first 1 RAZDEL_ID from RELATION group by RAZDEL_ID order by count(*) desc"));
    bench.run({QStringLiteral("open-largest-section"), section(SectionKind::Catalog, largest), {}});

    // Modes: 0 a phrase (titles only), 1 all the words, 2 any of them. Language 1 is Ukrainian.
    bench.run({QStringLiteral("title-one-word-uk"), words(QStringLiteral("затвердження"), {}, 1, 1), {}});
    bench.run({QStringLiteral("title-phrase-uk"), words(QStringLiteral("про затвердження"), {}, 0, 1), {}});
    bench.run({QStringLiteral("title-one-word-ru"), words(QStringLiteral("утверждении"), {}, 1, 0), {}});
    bench.run({QStringLiteral("title-phrase-ru"), words(QStringLiteral("об утверждении"), {}, 0, 0), {}});
    bench.run({QStringLiteral("text-one-word"), words({}, QStringLiteral("порядок"), 1, 1), {}});
    bench.run({QStringLiteral("text-two-words"), words({}, QStringLiteral("набирає чинності"), 1, 1), {}});
    bench.run({QStringLiteral("text-three-words"), words({}, QStringLiteral("порядок набирає чинності"), 1, 1), {}});
    bench.run({QStringLiteral("text-prefix-two-letters"), words({}, QStringLiteral("по"), 1, 1), {}});

    // Attributes: the commonest type with its commonest publisher, over ten years.
    TListRequest attributes = section(SectionKind::SearchResults, -1);
    attributes.Name = QStringLiteral("attributes");
    const int type = one(dm, QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES group by 1 order by count(*) desc"));
    Fb::Transaction reader(dm.DataBase, Fb::TransactionKind::Reader);
    Fb::Statement publisher(reader, QStringLiteral("select first 1 AUTHOR_ID from ARTICLES where DOCTYPE_ID = ?T group by 1 order by count(*) desc"));
    publisher.bind(QStringLiteral("T"), type);
    attributes.Conditions.DocTypeIds = {type};
    attributes.Conditions.AuthorIds = {publisher.executeFirst() ? publisher.integer(0) : 0};
    publisher.close();
    reader.commit();
    attributes.Conditions.AdoptedFrom = QDate(2005, 1, 1);
    attributes.Conditions.AdoptedTo = QDate(2014, 12, 31);
    bench.run({QStringLiteral("attribute-search"), attributes, {}});

    // A search within the list of the type whose list is nearest to 100,000 documents.
    const int typeNear = one(dm, QStringLiteral("select first 1 DOCTYPE_ID from ARTICLES group by 1 order by abs(count(*) - 100000)"));
    bench.run({QStringLiteral("search-within-list"), words({}, QStringLiteral("порядок"), 1, 1),
               section(SectionKind::DocumentTypes, typeNear)});

    // Header sorts of the list of every document (columns of the standard select, 1-based).
    bench.sort(QStringLiteral("sort-by-title"), 10);
    bench.sort(QStringLiteral("sort-by-date"), 5);
    bench.sort(QStringLiteral("sort-by-number"), 6);

    // What the lists keep of the base for these speeds counts in the program's memory.
    const QString main = dm.DataBase.location();
    const auto megabytes = [](qint64 bytes) { return QString::number(double(bytes) / (1 << 20), 'f', 1); };
    const auto keys = TArticleKeys::kept(main);
    const auto texts = TTitleTexts::kept(main);
    const auto ranks = TTitleRanks::kept(main);
    const qint64 total = (keys ? keys->memoryUse() : 0) + (texts ? texts->memoryUse() : 0) + (ranks ? ranks->memoryUse() : 0);
    out << QStringLiteral("kept in memory: article keys %1 MB, title texts %2 MB, title ranks %3 MB, in all %4 MB\n")
               .arg(megabytes(keys ? keys->memoryUse() : 0), megabytes(texts ? texts->memoryUse() : 0),
                    megabytes(ranks ? ranks->memoryUse() : 0), megabytes(total));
    return 0;
}
