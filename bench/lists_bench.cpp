// Document lists on a large base: time to the first screen of rows, to the last row, and of a full
// sort, each against the physical floor, a plain SELECT of the same rows through the access layer.
// Prints medians and the ratios.
//
//   tovira-bench-lists --program-folder DIR [--runs N]

#include <app/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <lists/documentlist.h>
#include <lists/listcomposer.h>
#include <location/baselist.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double measure(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"), QStringLiteral("Program folder with the base."), QStringLiteral("DIR"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions (default 7)."), QStringLiteral("N"), QStringLiteral("7"));
    parser.addOptions({folderOption, runsOption});
    parser.process(app);
    QTextStream out(stdout);
    const QString folder = parser.value(folderOption);
    const int runs = qMax(3, parser.value(runsOption).toInt());
    const QList<BaseListItem> bases = BaseList::load(folder + QStringLiteral("/Inf"), false);
    if (bases.isEmpty()) {
        out << "no base description in " << folder << "/Inf\n";
        return 2;
    }
    QTemporaryDir scratch;
    TempFolder::setBaseForTests(scratch.path());
    const TXMLBASEINFOType &description = bases.first().description;
    TDM dm;
    dm.setProgramFolder(folder);
    dm.setDriveKind(DriveKind::CD);
    dm.setBaseLocations(description.location.main, description.location.second, description.location.index);
    dm.OpenDatabases();
    TListContext context;
    context.dateMod = dm.ReadBaseInfo().DateMod;
    // Every listed document of the base: a search without conditions.
    TTreeRec request;
    request.Kind = 9;
    request.Id = -1;
    const TListQuery query = TListComposer(dm, context).compose(request);
    const int screen = 40;

    int count = 0;
    const double first = measure(runs, [&] {
        TDocumentList list(dm, query);
        list.open();
        for (int i = 0; i < screen && i < list.count(); ++i) {
            list.row(i);
        }
        count = list.count();
    });
    const double firstFloor = measure(runs, [&] { plainSelect(dm, query, query.orderText, screen); });

    TDocumentList opened(dm, query);
    opened.open();
    const double last = measure(runs, [&] {
        TDocumentList list(dm, query);
        list.open();
        list.row(list.count() - 1);
    });
    const double lastFloor = measure(runs, [&] { plainSelect(dm, query, query.orderText, -1); });

    const double sort = measure(runs, [&] {
        opened.sortBy(10, true); // by title
        opened.row(0);
    });
    const double sortFloor = measure(runs, [&] { plainSelect(dm, query, QStringLiteral(" order by a.NAME collate PXW_CYRL"), -1); });

    out << "list of " << count << " documents, medians of " << runs << " runs\n";
    out << QStringLiteral("first screen  %1 ms, plain select %2 ms, ratio %3\n").arg(first, 0, 'f', 1).arg(firstFloor, 0, 'f', 1).arg(first / firstFloor, 0, 'f', 2);
    out << QStringLiteral("to last row   %1 ms, plain select %2 ms, ratio %3\n").arg(last, 0, 'f', 1).arg(lastFloor, 0, 'f', 1).arg(last / lastFloor, 0, 'f', 2);
    out << QStringLiteral("full sort     %1 ms, plain select %2 ms, ratio %3\n").arg(sort, 0, 'f', 1).arg(sortFloor, 0, 'f', 1).arg(sort / sortFloor, 0, 'f', 2);
    return 0;
}
