// Exporting a document of about 1 MB to a word-processor file (.docx: its text converted and the
// package written), against writing the same text as a plain file (the floor: decoding the stored
// text and writing it out). Both start from the stored Windows-1251 bytes. Prints BENCH lines (see
// benchreport.h).
//
//   tovira-bench-export [--runs N]

#include "benchreport.h"

#include <core/cp1251.h>
#include <democontent.h>
#include <export/docxdocument.h>
#include <export/htmltodocx.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Repetitions (default 15)."), QStringLiteral("N"),
                                        QStringLiteral("15"));
    parser.addOption(runsOption);
    parser.process(app);
    const int runs = qMax(3, parser.value(runsOption).toInt());

    // A composed text as the base holds them: headings, articles, tables and links, about 1 MB.
    DemoContent::Generator generator(17);
    DemoContent::Generator::BodyOptions options;
    options.table = true;
    options.linkTargets = {300001, 300002, 300003};
    QByteArray stored;
    const DemoContent::Title title =
        generator.documentTitle(DemoContent::Family::Normative, DemoContent::Generator::documentTypes().first());
    while (stored.size() < 1024 * 1024) {
        options.articles = 40;
        stored += Cp1251::fromUnicode(generator.bodyFragment(title, options));
    }
    QTemporaryDir dir;
    QTextStream out(stdout);
    out << "stored text: " << stored.size() << " bytes\n";

    qint64 docxSize = 0;
    const BenchReport::Sample plain = BenchReport::measure(runs, [&] {
        QSaveFile file(dir.filePath(QStringLiteral("plain.txt")));
        file.open(QIODevice::WriteOnly);
        file.write(Cp1251::toUnicode(stored).toUtf8());
        file.commit();
    });
    const BenchReport::Sample docx = BenchReport::measure(runs, [&] {
        TDocxDocument document;
        THtmlToDocx converter(document);
        converter.append(Cp1251::toUnicode(stored), true);
        document.save(dir.filePath(QStringLiteral("export.docx")));
        docxSize = QFileInfo(dir.filePath(QStringLiteral("export.docx"))).size();
    });
    out << "docx: " << docxSize << " bytes\n";
    BenchReport::printLine(out, QStringLiteral("export_docx_1MB"), docx, QStringLiteral("plain_text_file_1MB"), plain);
    return 0;
}
