// Document lists on a large base: time to the first screen of rows, to the last row, and of a full
// sort, each against the physical floor, a plain SELECT of the same rows through the access layer.
// Prints medians and the ratios, and a BENCH line for each (see benchreport.h). Also the pass over
// the titles and numbers that a search by title words makes, against reading the same columns
// plainly and against the server's own case-blind CONTAINING on them.
//
//   tovira-bench-lists --program-folder DIR [--runs N]

#include "benchbase.h"
#include "benchreport.h"

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <lists/documentlist.h>
#include <lists/documentlistmodel.h>
#include <lists/listcomposer.h>
#include <lists/listwords.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using BenchReport::Sample;

Sample measure(int runs, const std::function<void()> &work)
{
    return BenchReport::measure(runs, work, 0);
}

// The floor: the same statement, plain, fetching `rows` rows (all when negative).
void plainSelect(TDM &dm, const TListQuery &query, const QString &order, int rows)
{
    Fb::Transaction transaction(dm.DataBase, Fb::TransactionKind::Reader);
    Fb::Statement select(transaction, query.selectText + query.fromText + query.whereText + order);
    for (auto it = query.values.cbegin(); it != query.values.cend(); ++it) {
        select.bind(it.key(), it.value());
    }
    select.execute();
    int fetched = 0;
    while ((rows < 0 || fetched < rows) && select.next()) {
        select.text(9); // the title, as a grid shows it
        ++fetched;
    }
    select.close();
    transaction.commit();
}

int benchLists(TDM &dm, int runs, QTextStream &out);
void benchTitleText(TDM &dm, int runs, QTextStream &out);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"), QStringLiteral("Program folder with the base."), QStringLiteral("DIR"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions (default 7)."), QStringLiteral("N"), QStringLiteral("7"));
    const QCommandLineOption titlesOption(QStringLiteral("titles-only"), QStringLiteral("Only the pass over the titles."));
    parser.addOptions({folderOption, runsOption, titlesOption});
    parser.process(app);
    QTextStream out(stdout);
    const QString folder = parser.value(folderOption);
    const int runs = qMax(3, parser.value(runsOption).toInt());
    QTemporaryDir scratch;
    TempFolder::setBaseForTests(scratch.path());
    TDM dm;
    if (!BenchBase::open(dm, folder, out)) {
        return 2;
    }
    if (!parser.isSet(titlesOption)) {
        const int status = benchLists(dm, runs, out);
        if (status != 0) {
            return status;
        }
    }
    benchTitleText(dm, runs, out);
    return 0;
}

namespace {

int benchLists(TDM &dm, int runs, QTextStream &out)
{
    TListContext context;
    context.dateMod = dm.ReadBaseInfo().DateMod;
    // Every listed document of the base: a search without conditions.
    TListRequest request;
    request.Kind = 9;
    request.Id = -1;
    const TListQuery query = TListComposer(dm, context).compose(request);
    const int screen = 40;

    int count = 0;
    // As a list window opens it: the first identifiers at once, the rows of the first screen.
    const Sample first = measure(runs, [&] {
        TDocumentList list(dm, query);
        list.openFirst(TDocumentListModel::FirstChunk);
        for (int i = 0; i < screen && i < list.count(); ++i) {
            list.row(i);
        }
    });
    {
        TDocumentList whole(dm, query);
        whole.open();
        count = whole.count();
    }
    const Sample firstFloor = measure(runs, [&] { plainSelect(dm, query, query.orderText, screen); });

    TDocumentList opened(dm, query);
    opened.open();
    const Sample last = measure(runs, [&] {
        TDocumentList list(dm, query);
        list.open();
        list.row(list.count() - 1);
    });
    const Sample lastFloor = measure(runs, [&] { plainSelect(dm, query, query.orderText, -1); });

    const Sample sort = measure(runs, [&] {
        opened.sortBy(10, true); // by title
        opened.row(0);
    });
    const Sample sortFloor = measure(runs, [&] { plainSelect(dm, query, QStringLiteral(" order by a.NAME collate PXW_CYRL"), -1); });

    out << "list of " << count << " documents, medians of " << runs << " runs\n";
    const auto line = [&](const char *caption, const Sample &value, const Sample &floor) {
        out << QStringLiteral("%1 %2 ms, plain select %3 ms, ratio %4\n")
                   .arg(QLatin1String(caption))
                   .arg(value.median, 0, 'f', 1)
                   .arg(floor.median, 0, 'f', 1)
                   .arg(value.median / floor.median, 0, 'f', 2);
    };
    line("first screen ", first, firstFloor);
    line("to last row  ", last, lastFloor);
    line("full sort    ", sort, sortFloor);
    BenchReport::printLine(out, QStringLiteral("list-first-screen"), first, QStringLiteral("plain-select-40-rows"), firstFloor);
    BenchReport::printLine(out, QStringLiteral("list-to-last-row"), last, QStringLiteral("plain-select-all-rows"), lastFloor);
    BenchReport::printLine(out, QStringLiteral("list-sort-by-title"), sort, QStringLiteral("plain-select-sorted"), sortFloor);
    return 0;
}

void benchTitleText(TDM &dm, int runs, QTextStream &out)
{
    const QString typed = QStringLiteral("затвердження");
    TListContext context;
    context.dateMod = dm.ReadBaseInfo().DateMod;
    TListRequest request;
    request.Kind = 9;
    request.Id = -1;
    request.TitleWords = typed;
    const TListQuery query = TListComposer(dm, context).compose(request);
    int found = 0;
    const Sample pass = measure(runs, [&] {
        Fb::Transaction transaction(dm.DataBase, Fb::TransactionKind::Reader);
        found = int(ListWords::holdingText(transaction, query, typed).size());
    });
    // A search over the whole base reads the titles of every row: the floors read the same rows.
    const QString plainSql = QStringLiteral("select ID, NAME, NAME_RU, NUMBER_VED from ARTICLES");
    const Sample plain = measure(runs, [&] {
        Fb::Transaction transaction(dm.DataBase, Fb::TransactionKind::Reader);
        Fb::Statement rows(transaction, plainSql);
        rows.execute();
        while (rows.next()) {
            rows.integer(0);
            rows.bytes(1);
            rows.bytes(2);
            rows.bytes(3);
        }
    });
    int serverFound = 0;
    const Sample server = measure(runs, [&] {
        Fb::Transaction transaction(dm.DataBase, Fb::TransactionKind::Reader);
        Fb::Statement rows(transaction, QStringLiteral("select ID from ARTICLES where NAME containing ?W or NAME_RU containing ?W "
                                                       "or NUMBER_VED containing ?W"));
        rows.bind(QStringLiteral("W"), typed);
        rows.execute();
        serverFound = 0;
        while (rows.next()) {
            ++serverFound;
        }
    });
    out << "titles and numbers holding \"" << typed << "\": " << found << " documents (the server's CONTAINING: " << serverFound
        << "), " << QString::number(pass.median, 'f', 1) << " ms, plain read " << QString::number(plain.median, 'f', 1)
        << " ms, the server's CONTAINING " << QString::number(server.median, 'f', 1) << " ms\n";
    BenchReport::printLine(out, QStringLiteral("search-title-text-pass"), pass, QStringLiteral("plain-read-titles"), plain);
    BenchReport::printLine(out, QStringLiteral("search-title-text-pass"), pass, QStringLiteral("server-containing"), server);
}

} // namespace
