// Opening documents in the viewer: composing a page against the floor of unpacking its body and
// writing it, and opening it in a viewer window against a bare view loading the same page file.
// Bodies of 10 KB, 1 MB and 5 MB are written into a small generated base.
//   tovira-bench-viewer [--runs N] [--compose-only]

#include "benchreport.h"

#include <core/packedblob.h>
#include <core/tempfolder.h>
#include <data/tdm.h>
#include <basefiles.h>
#include <demobase.h>
#include <core/cp1251.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <location/basedescription.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>
#include <viewer/htmlview.h>
#include <viewer/tf_htmlviewer.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

// A body of about `bytes` bytes made of articles as the base's texts are.
QByteArray body(qsizetype bytes, int seed)
{
    QString text;
    int article = 1;
    while (text.size() < bytes) {
        text += QStringLiteral("<a name=\"S%1\"></a><p><b>Стаття %1.</b> Порядок застосування</p>\r\n").arg(article);
        for (int p = 1; p <= 4; ++p) {
            text += QStringLiteral("<p>%1. Уповноважений орган погоджує проектну документацію у межах бюджетних призначень "
                                   "у строк, що не перевищує %2 днів з дня надходження заяви. Відомості подаються за формою, "
                                   "наведеною в додатку %3.</p>\r\n")
                        .arg(p)
                        .arg((article * 7 + p + seed) % 30 + 1)
                        .arg(article % 5 + 1);
        }
        ++article;
    }
    return Cp1251::fromUnicode(text.left(bytes));
}

void removePageFiles(qint32 id)
{
    QDir folder(TempFolder::path());
    for (const QString &name : folder.entryList({QStringLiteral("%1-*.htm").arg(id)}, QDir::Files)) {
        folder.remove(name);
    }
}

// Waits for the signal's first emission (a bench may wait; the program never does).
template<typename Sender, typename Signal>
bool waitFor(Sender *sender, Signal signal, int timeoutMs = 60000)
{
    QEventLoop loop;
    bool ok = false;
    auto connection = QObject::connect(sender, signal, &loop, [&](bool loaded) {
        ok = loaded;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return ok;
}

bool waitLoaded(HtmlView &view)
{
    QEventLoop loop;
    bool ok = false;
    view.whenLoaded(&loop, [&](bool loaded) {
        ok = loaded;
        loop.quit();
    });
    loop.exec();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    int runs = 9;
    const QStringList args = app.arguments();
    if (const int at = int(args.indexOf(QStringLiteral("--runs"))); at >= 0 && at + 1 < args.size()) {
        runs = qMax(3, args.at(at + 1).toInt());
    }
    const bool composeOnly = args.contains(QStringLiteral("--compose-only"));
    QTextStream out(stdout);
    QTemporaryDir folder;
    QTemporaryDir temp;
    TempFolder::setBaseForTests(temp.path());
    const BaseFiles files {folder.path()};
    DemoOptions options;
    options.documents = 400;
    buildDemoBase(files, options, {});

    TDM dm;
    dm.setProgramFolder(folder.path());
    dm.setDriveKind(DriveKind::CD);
    dm.setBaseLocations(BaseLocation::MainFile, BaseLocation::TextsFile, BaseLocation::IndexFile);
    dm.setBaseId(options.baseId);
    dm.OpenDatabases();
    dm.BaseInfo = dm.ReadBaseInfo();

    // Three documents of the composed range get bodies of the measured sizes.
    QList<qint32> ids;
    {
        Fb::Statement pick(dm.T_KVIR, QStringLiteral(
            "select first 3 ID from ARTICLES where BODYTYPE = 0 and (ID < 700000 or ID between 6700000 and 7999999) "
            "and not exists (select 1 from ARTICLES e where e.DOC_ID = ARTICLES.DOC_ID and e.ID <> ARTICLES.ID) order by ID"));
        pick.execute();
        while (pick.next()) {
            ids << pick.integer(0);
        }
        pick.close();
    }
    if (ids.size() < 3) {
        QTextStream(stderr) << "the generated base has too few single-edition documents\n";
        return 1;
    }
    const QList<QPair<QString, qsizetype>> sizes = {{QStringLiteral("10k"), 10 * 1024},
                                                    {QStringLiteral("1m"), 1024 * 1024},
                                                    {QStringLiteral("5m"), 5 * 1024 * 1024}};
    {
        Fb::Attachment texts(dm.textsFile());
        texts.connect();
        Fb::Transaction writer(texts, Fb::TransactionKind::Writer);
        Fb::Statement update(writer, QStringLiteral("update TEXTS set HTML = ?HTML where ID = ?ID"));
        for (int i = 0; i < sizes.size(); ++i) {
            update.bind(QStringLiteral("ID"), ids.at(i));
            update.bind(QStringLiteral("HTML"), PackedBlob::pack(body(sizes.at(i).second, i)));
            update.execute();
        }
        writer.commit();
        texts.disconnect();
    }

    TSettings settings(folder.path(), folder.filePath(QStringLiteral("settings.ini")));
    TDocumentLoader loader(dm, settings);
    for (int i = 0; i < sizes.size(); ++i) {
        const qint32 id = ids.at(i);
        const QString size = sizes.at(i).first;
        const int n = sizes.at(i).second > 2 * 1024 * 1024 ? qMax(3, runs / 2) : runs;

        const BenchReport::Sample floor = BenchReport::measure(n, [&] {
            const QByteArray text = loader.store().text(id).value_or(QByteArray());
            QSaveFile file(temp.filePath(QStringLiteral("floor.htm")));
            file.open(QIODevice::WriteOnly);
            file.write(text);
            file.commit();
        });
        const BenchReport::Sample compose = BenchReport::measure(n, [&] {
            removePageFiles(id);
            loader.load(id, 0, false);
        });
        BenchReport::printLine(out, QStringLiteral("viewer.compose.") + size, compose, QStringLiteral("unpack+write"), floor);
        if (composeOnly) {
            continue;
        }

        // A bare view loading the page file, and the viewer window opening the document.
        const TLoadedDocument page = loader.load(id, 0, false);
        if (page.Result != TLoadedDocument::Outcome::Shown) {
            QTextStream(stderr) << "document " << id << " has no page: " << page.Error << "\n";
            return 1;
        }
        const QString pageFile = page.PageFile;
        HtmlView bare;
        bare.resize(1000, 700);
        bare.show();
        QList<double> viewTimes;
        for (int r = 0; r <= n; ++r) {
            bare.navigate(QStringLiteral("about:blank"));
            waitLoaded(bare);
            QElapsedTimer timer;
            timer.start();
            bare.navigate(pageFile, HtmlView::NoHistoryEntry | HtmlView::NoCacheWrite);
            waitLoaded(bare);
            if (r > 0) { // the first load warms the engine up
                viewTimes << timer.nsecsElapsed() / 1e6;
            }
        }
        const BenchReport::Sample view = BenchReport::summarize(viewTimes);
        TF_HTMLViewer viewer(settings, dm, 0);
        viewer.setAttribute(Qt::WA_DeleteOnClose, false);
        viewer.resize(1000, 700);
        viewer.show();
        const BenchReport::Sample open = BenchReport::measure(n, [&] {
            removePageFiles(id);
            viewer.LoadDocument(TDocumentRequest::fromList(id));
            waitFor(&viewer, &TF_HTMLViewer::pageShown);
        });
        BenchReport::printLine(out, QStringLiteral("viewer.open.") + size, open, QStringLiteral("bare-view-load"), view);
    }
    return 0;
}
