// Generating a large base, in documents per second: the whole bulk build of a base of N documents
// (tovira-basegen --large) against its floor, a plain insert of as many ARTICLES rows and raw
// bodies of the same drawn sizes into the empty tables of fresh databases, through the access
// layer, with the same connection settings and commits. Prints medians and the ratio, and a BENCH
// line (see benchreport.h). The floor's tables have their indices switched off: it is the bare
// writing of the rows.
//
//   tovira-bench-load [--docs N] [--runs N] [--work DIR]

#include "benchreport.h"

#include <basefiles.h>
#include <bodyfiller.h>
#include <demobase.h>
#include <indexsuspension.h>
#include <largebase.h>
#include <largeload.h>
#include <loadprogress.h>

#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

double generate(const QString &folder, int documents, int *editions)
{
    QDir(folder).removeRecursively();
    QElapsedTimer timer;
    timer.start();
    DemoOptions options;
    options.documents = documents;
    LoadProgress silent(nullptr);
    const LargeBaseReport report = buildLargeBase(BaseFiles {folder}, options, true, silent);
    const double ms = timer.nsecsElapsed() / 1e6;
    *editions = report.build.editions;
    QDir(folder).removeRecursively();
    return ms;
}

// The same number of document rows and bodies, with nothing to generate, relate or pack.
double plainInsert(const QString &folder, int rows)
{
    QDir(folder).removeRecursively();
    QElapsedTimer timer;
    timer.start();
    const BaseFiles files {folder};
    const Fb::ConnectParams params = LargeLoad::loadingConnection();
    BaseCreation::createDatabase(files.mainFile(), Schema::Database::Main, {}, params);
    BaseCreation::createDatabase(files.textsFile(), Schema::Database::Texts, {}, params);
    Fb::Attachment main(files.mainFile(), params);
    Fb::Attachment texts(files.textsFile(), params);
    main.connect();
    texts.connect();
    IndexSuspension().suspend(main, {QStringLiteral("ARTICLES")});
    IndexSuspension().suspend(texts, {QStringLiteral("TEXTS")});
    Fb::Transaction mainWriter(main, Fb::TransactionKind::Writer);
    Fb::Transaction textsWriter(texts, Fb::TransactionKind::Writer);
    Fb::Statement article(mainWriter, QStringLiteral(
        "insert into ARTICLES (ID, DOC_ID, NAME, NAME_RU, NUMBER_VED, DATE_VED, NUMBER_MU, DATE_MU, DATE_ACTUAL, "
        "ACTUAL, SPECIAL, STATUS, SORTINDEX, DOCTYPE_ID, AUTHOR_ID, DATEIN, DATE_INPUT, FOND_NUM, FOND_EXISTS, BODYTYPE) "
        "values (?ID, ?DOC_ID, ?NAME, ?NAME_RU, ?NUMBER_VED, ?DATE_VED, ?NUMBER_MU, ?DATE_MU, ?DATE_ACTUAL, "
        "?ACTUAL, ?SPECIAL, ?STATUS, ?SORTINDEX, ?DOCTYPE_ID, ?AUTHOR_ID, ?DATEIN, ?DATE_INPUT, ?FOND_NUM, ?FOND_EXISTS, ?BODYTYPE)"));
    Fb::Statement text(textsWriter, QStringLiteral("insert into TEXTS (ID, HTML) values (?ID, ?HTML)"));
    BodyFiller::Sizes sizes(1);
    const QByteArray filler = QByteArray("<p>Текст документа, рядок заповнення.</p>\n").repeated(BodyFiller::MaximumSize / 40 + 1);
    const QString name = QStringLiteral("Про затвердження Порядку ведення державного реєстру нормативно-правових актів");
    const QDate date(2020, 5, 17);
    for (int i = 0; i < rows; ++i) {
        const int id = 5000001 + i;
        article.bind(QStringLiteral("ID"), id);
        article.bind(QStringLiteral("DOC_ID"), id);
        article.bind(QStringLiteral("NAME"), name);
        article.bind(QStringLiteral("NAME_RU"), name);
        article.bind(QStringLiteral("NUMBER_VED"), QStringLiteral("1234/5"));
        article.bind(QStringLiteral("DATE_VED"), date);
        article.bind(QStringLiteral("NUMBER_MU"), QString());
        article.bind(QStringLiteral("DATE_MU"), QVariant(QMetaType(QMetaType::QDate)));
        article.bind(QStringLiteral("DATE_ACTUAL"), QVariant(QMetaType(QMetaType::QDate)));
        article.bind(QStringLiteral("ACTUAL"), QStringLiteral("T"));
        article.bind(QStringLiteral("SPECIAL"), QStringLiteral("F"));
        article.bind(QStringLiteral("STATUS"), 1);
        article.bind(QStringLiteral("SORTINDEX"), 0);
        article.bind(QStringLiteral("DOCTYPE_ID"), 10);
        article.bind(QStringLiteral("AUTHOR_ID"), 100);
        article.bind(QStringLiteral("DATEIN"), date);
        article.bind(QStringLiteral("DATE_INPUT"), date);
        article.bind(QStringLiteral("FOND_NUM"), QString());
        article.bind(QStringLiteral("FOND_EXISTS"), 0);
        article.bind(QStringLiteral("BODYTYPE"), 0);
        article.execute();
        text.bind(QStringLiteral("ID"), id);
        text.bind(QStringLiteral("HTML"), filler.left(sizes.next()));
        text.execute();
        if ((i + 1) % 2000 == 0) {
            mainWriter.commit();
            textsWriter.commit();
        }
    }
    mainWriter.commit();
    textsWriter.commit();
    main.disconnect();
    texts.disconnect();
    const double ms = timer.nsecsElapsed() / 1e6;
    QDir(folder).removeRecursively();
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    // The builder draws its pictures with Qt's painter; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption docsOption(QStringLiteral("docs"), QStringLiteral("Documents per build (default 20000)."), QStringLiteral("N"),
                                        QStringLiteral("20000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions (default 3)."), QStringLiteral("N"),
                                        QStringLiteral("3"));
    const QCommandLineOption workOption(QStringLiteral("work"), QStringLiteral("Folder for the bases built (default: a temporary one)."),
                                        QStringLiteral("DIR"));
    parser.addOptions({docsOption, runsOption, workOption});
    parser.process(app);
    QTextStream out(stdout);
    const int documents = qMax(100, parser.value(docsOption).toInt());
    const int runs = qMax(1, parser.value(runsOption).toInt());
    QTemporaryDir temporary;
    const QString work = parser.isSet(workOption) ? parser.value(workOption) : temporary.path();
    const QString folder = work + QStringLiteral("/load-bench");

    // The two take turns, so that both see the same state of a shared machine.
    QList<double> builds, floors;
    int editions = 0;
    for (int run = 0; run < runs; ++run) {
        builds << generate(folder, documents, &editions);
        floors << plainInsert(folder, editions);
    }
    const BenchReport::Sample build = BenchReport::summarize(builds);
    const BenchReport::Sample floor = BenchReport::summarize(floors);
    out << QStringLiteral("large base of %1 documents (%2 editions): %3 documents/s; plain insert of the rows and bodies: %4 rows/s; ratio %5\n")
               .arg(documents)
               .arg(editions)
               .arg(qRound(documents / build.median * 1000))
               .arg(qRound(editions / floor.median * 1000))
               .arg(build.median / floor.median, 0, 'f', 2);
    BenchReport::printLine(out, QStringLiteral("generate-%1-docs").arg(documents), build,
                           QStringLiteral("plain-insert-%1-rows").arg(editions), floor);
    return 0;
}
