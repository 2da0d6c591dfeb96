// tovira-shot: a picture of the viewer window showing one document, for reviewing pages.
//   tovira-shot --program-folder DIR --document ID --out FILE.png [--dark] [--size WxH] [--scroll Y]
//               [--pdf FILE.pdf]

#include <data/tdm.h>
#include <location/basedescription.h>
#include <location/baselist.h>
#include <settings/settings.h>
#include <settings/themes.h>
#include <viewer/documentnumbers.h>
#include <viewer/htmlview.h>
#include <viewer/pagerendering.h>
#include <viewer/tf_htmlviewer.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QPrinter>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Works on the raw arguments because the parser can run only once the application object
    // exists, while the rendering choice is made before that object is built.
    PageRendering::setUp(PageRendering::askedForGraphicsCard(argc, argv));
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the viewer window showing a document into a PNG file."));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("program-folder"), QStringLiteral("The program folder."), QStringLiteral("DIR"));
    const QCommandLineOption document(QStringLiteral("document"), QStringLiteral("The document number."), QStringLiteral("ID"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The PNG file to write."), QStringLiteral("FILE"));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("The dark theme: a dark window and, with the default page colours, a dark page."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size (default 1000x700)."), QStringLiteral("WxH"),
                                  QStringLiteral("1000x700"));
    const QCommandLineOption scroll(QStringLiteral("scroll"), QStringLiteral("Scroll the page down by Y pixels first."), QStringLiteral("Y"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("Also print the page into a PDF file, as printing to a file does."),
                                 QStringLiteral("FILE"));
    // The parser's answer for this option is never asked for; the choice was already made from
    // argv above. It is declared so that process() accepts it and --help lists it.
    const QCommandLineOption gpu(QStringLiteral("gpu"), QStringLiteral("Draw the page with the graphics card, as the program's --gpu."));
    parser.addOptions({folder, document, out, dark, size, scroll, pdf, gpu});
    parser.process(app);
    QTextStream err(stderr);
    if (!parser.isSet(folder) || !parser.isSet(document) || !parser.isSet(out)) {
        err << "tovira-shot: --program-folder, --document and --out are needed\n";
        return 2;
    }
    // Made absolute once, so the paths built from it below do not depend on the working directory.
    const QString programFolder = QFileInfo(parser.value(folder)).absoluteFilePath();
    const QList<BaseListItem> bases = BaseList::load(programFolder + QStringLiteral("/Inf"), false);
    if (bases.isEmpty()) {
        err << "tovira-shot: no base description in " << programFolder << "/Inf\n";
        return 1;
    }
    // dm and settings are declared before the viewer that is built on them, so they are destroyed
    // after it.
    TDM dm;
    TSettings settings(programFolder, programFolder + QStringLiteral("/shot-settings.ini"));
    try {
        // Only the first base of the list is opened. The folder, drive kind, locations and id are
        // set before OpenDatabases, and the base info is read once the databases are open. An
        // exception from any of these steps ends the run with code 1.
        const TXMLBASEINFOType description = TXMLBASEINFOType::load(bases.first().file);
        dm.setProgramFolder(programFolder);
        dm.setDriveKind(DriveKind::CD);
        dm.setBaseLocations(description.location.main, description.location.second, description.location.index);
        dm.setBaseId(description.identification.id);
        dm.OpenDatabases();
        dm.BaseInfo = dm.ReadBaseInfo();
    } catch (const std::exception &e) {
        err << "tovira-shot: " << e.what() << "\n";
        return 1;
    }
    settings.DarkTheme = TThemes::apply(parser.isSet(dark) ? TThemes::Dark : 0);
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    TF_HTMLViewer viewer(settings, dm, 0);
    // The viewer lives on the stack; deleting itself on close would destroy it a second time at
    // the end of main.
    viewer.setAttribute(Qt::WA_DeleteOnClose, false);
    viewer.setHasWindowButton(true);
    // Each side falls back on its own when it is missing, not a number or not positive: "800x600"
    // gives 800 by 600, "800" gives 800 by 700, and "axb" gives 1000 by 700.
    viewer.resize(wh.value(0).toInt() > 0 ? wh.value(0).toInt() : 1000, wh.value(1).toInt() > 0 ? wh.value(1).toInt() : 700);
    viewer.show();
    int status = 0;
    // Connected before LoadDocument is called, so the signal cannot be missed. The handlers
    // capture locals of main by reference, which stay alive while app.exec() runs.
    QObject::connect(&viewer, &TF_HTMLViewer::pageShown, &app, [&](bool ok) {
        if (!ok) {
            err << "tovira-shot: the page did not load\n";
            status = 1;
            app.quit();
            return;
        }
        if (parser.isSet(scroll)) {
            // Scrolling comes before the delay below, so the picture shows the page at its new
            // place. Text that is no number counts as 0.
            viewer.browser()->setScrollTop(parser.value(scroll).toInt());
        }
        // Let the engine paint the loaded page before the picture is taken.
        QTimer::singleShot(1500, &app, [&] {
            // A picture that cannot be saved sets the status but does not stop the run; a
            // requested PDF is still printed.
            if (!viewer.grab().save(parser.value(out))) {
                err << "tovira-shot: cannot write " << parser.value(out) << "\n";
                status = 1;
            }
            // Without --pdf the work ends here. With it, quitting is left to the printed handler,
            // so the event loop keeps running until the print has reported back.
            if (!parser.isSet(pdf)) {
                app.quit();
                return;
            }
            // Connected before printOn, so the result is caught even if it is reported during that
            // call.
            QObject::connect(&viewer, &TF_HTMLViewer::printed, &app, [&](bool printed) {
                if (!printed) {
                    err << "tovira-shot: cannot print into " << parser.value(pdf) << "\n";
                    status = 1;
                }
                app.quit();
            });
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QFileInfo(parser.value(pdf)).absoluteFilePath());
            TF_HTMLViewer::setDefaultMargins(printer);
            viewer.printOn(printer);
        });
    });
    const std::optional<qint32> id = DocumentNumbers::parse(parser.value(document).trimmed());
    // The id is tested first, so it is dereferenced only when the number could be parsed. Either
    // failure returns before the event loop starts, since no page would arrive to end it.
    if (!id || !viewer.LoadDocument(TDocumentRequest::fromList(*id))) {
        err << "tovira-shot: document " << parser.value(document) << " has no page to show\n";
        return 1;
    }
    app.exec();
    // The handlers leave their failures in status because quit() always ends the loop with code 0.
    return status;
}
