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
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <location/basedescription.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>
#include <viewer/htmlview.h>
#include <viewer/pagerendering.h>
#include <viewer/tf_htmlviewer.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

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

// The first screen of a page, as the user sees it: the first frame in which the page has painted
// content (the engine's own first-contentful-paint entry, a presentation time) and its content is at
// least as tall as the view, so the screen is filled rather than showing the page's first lines.
// The probe runs in the helper's script world from the document's creation; the time it keeps is
// on the page's clock, and the bench reads how long ago that was, so a main thread busy parsing
// delays only the reading, not the time read. A page still parsing is laid out by the probe's
// reading of its height, as the engine would lay it out for that frame anyway.
const QString FirstScreenProbe = QStringLiteral(R"((function () {
    if (location.protocol !== 'file:' || window.toviraBenchProbe) {
        return;
    }
    const probe = { filled: -1, at: -1 };
    window.toviraBenchProbe = probe;
    function frame(time) {
        const root = document.documentElement;
        if (probe.filled < 0 && root && document.body && root.scrollHeight >= window.innerHeight) {
            probe.filled = time;
        }
        const paint = performance.getEntriesByName('first-contentful-paint')[0];
        if (probe.filled >= 0 && paint) {
            probe.at = Math.max(probe.filled, paint.startTime);
            return;
        }
        requestAnimationFrame(frame);
    }
    requestAnimationFrame(frame);
})();)");

void addFirstScreenProbe(QWebEnginePage *page)
{
    QWebEngineScript probe;
    probe.setName(QStringLiteral("bench-first-screen"));
    probe.setWorldId(QWebEngineScript::ApplicationWorld);
    probe.setInjectionPoint(QWebEngineScript::DocumentCreation);
    probe.setRunsOnSubFrames(false);
    probe.setSourceCode(FirstScreenProbe);
    page->scripts().insert(probe);
}

// Milliseconds from `timer`'s start until the first screen of a document whose navigation began
// after `startEpochMs` was painted; negative when none came within the time out.
double waitFirstScreen(HtmlView &view, const QElapsedTimer &timer, qint64 startEpochMs, int timeoutMs = 60000)
{
    const QString read = QStringLiteral(
        "(function () { const p = window.toviraBenchProbe;"
        " return p && p.at >= 0 && performance.timeOrigin >= %1 ? performance.now() - p.at : -1; })()")
                             .arg(startEpochMs - 1);
    QEventLoop loop;
    double result = -1;
    QTimer poll;
    poll.setInterval(5);
    bool asking = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (asking) {
            return;
        }
        asking = true;
        view.runScript(read, &loop, [&](const QVariant &value) {
            asking = false;
            const double age = value.isValid() ? value.toDouble() : -1;
            if (age >= 0 && result < 0) {
                result = timer.nsecsElapsed() / 1e6 - age;
                loop.quit();
            }
        });
    });
    poll.start();
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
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
    // Pages drawn as the program draws them; "--gpu" as the program's own switch.
    PageRendering::setUp(PageRendering::askedForGraphicsCard(argc, argv));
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

    // A document whose text links to 50 others and that 50 others link to: the card lists both.
    constexpr int CardLinks = 50;
    qint32 cardId = 0;
    {
        Fb::Attachment main(files.mainFile());
        main.connect();
        Fb::Transaction writer(main, Fb::TransactionKind::Writer);
        QList<qint32> families;
        Fb::Statement pick(writer, QStringLiteral("select first 101 ID from ARTICLES where ID = DOC_ID order by ID"));
        pick.execute();
        while (pick.next()) {
            families << pick.integer(0);
        }
        pick.close();
        if (families.size() < 2 * CardLinks + 1) {
            QTextStream(stderr) << "the generated base has too few documents for a card of " << CardLinks << " links\n";
            return 1;
        }
        cardId = families.takeFirst();
        Fb::Statement clear(writer, QStringLiteral("delete from REL_LINKS where ART_FROM = ?ID or ART_TO = ?ID"));
        clear.bind(QStringLiteral("ID"), cardId);
        clear.execute();
        Fb::Statement link(writer, QStringLiteral("insert into REL_LINKS (ART_FROM, ART_TO) values (?FROM_ID, ?TO_ID)"));
        for (int i = 0; i < CardLinks; ++i) {
            link.bind(QStringLiteral("FROM_ID"), cardId);
            link.bind(QStringLiteral("TO_ID"), families.at(i));
            link.execute();
            link.bind(QStringLiteral("FROM_ID"), families.at(CardLinks + i));
            link.bind(QStringLiteral("TO_ID"), cardId);
            link.execute();
        }
        writer.commit();
        main.disconnect();
    }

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

    // The card of the document with 50 links each way, composed and written as the window asks
    // for it, and shown in a new card window; the floor reads the same link rows plainly.
    {
        const BenchReport::Sample rows = BenchReport::measure(runs * 3, [&] {
            for (const bool from : {true, false}) {
                Fb::Statement q(dm.T_KVIR, from ? QStringLiteral("select a.ID, a.NAME from REL_LINKS r, ARTICLES a where r.ART_FROM = ?ID and a.ID = r.ART_TO")
                                                : QStringLiteral("select a.ID, a.NAME from REL_LINKS r, ARTICLES a where r.ART_TO = ?ID and a.ID = r.ART_FROM"));
                q.bind(QStringLiteral("ID"), cardId);
                q.execute();
                while (q.next()) {
                    q.text(1);
                }
                q.close();
            }
        });
        const BenchReport::Sample compose = BenchReport::measure(runs * 3, [&] { loader.loadCard(cardId, DataLanguage::Ukrainian); });
        BenchReport::printLine(out, QStringLiteral("viewer.card.50links"), compose, QStringLiteral("select-links"), rows, true);
        if (!composeOnly) {
            const BenchReport::Sample window = BenchReport::measure(runs, [&] {
                TF_HTMLViewer card(settings, dm, 0);
                card.setAttribute(Qt::WA_DeleteOnClose, false);
                card.resize(1000, 700);
                card.show();
                bool shown = false;
                QObject::connect(&card, &TF_HTMLViewer::pageShown, &card, [&] { shown = true; });
                card.ShowDocumentCard(cardId);
                if (!shown) {
                    waitFor(&card, &TF_HTMLViewer::pageShown);
                }
            });
            BenchReport::printLine(out, QStringLiteral("viewer.cardwindow.50links"), window, QStringLiteral("select-links"), rows, true);
        }
    }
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
        {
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

        // The first screen as the user waits for it: each time a new window, as choosing a document
        // in a list opens one, against a new bare view loading the page file already written.
        QList<double> bareFirst;
        QList<double> openFirst;
        for (int r = 0; r <= n; ++r) {
            {
                HtmlView fresh;
                addFirstScreenProbe(fresh.page());
                fresh.resize(1000, 700);
                fresh.show();
                waitLoaded(fresh);
                const qint64 startEpoch = QDateTime::currentMSecsSinceEpoch();
                QElapsedTimer timer;
                timer.start();
                fresh.navigate(pageFile, HtmlView::NoHistoryEntry | HtmlView::NoCacheWrite);
                const double first = waitFirstScreen(fresh, timer, startEpoch);
                waitLoaded(fresh);
                if (r > 0) {
                    bareFirst << first;
                }
            }
            {
                removePageFiles(id);
                bool shown = false;
                const qint64 startEpoch = QDateTime::currentMSecsSinceEpoch();
                QElapsedTimer timer;
                timer.start();
                TF_HTMLViewer viewer(settings, dm, 0);
                viewer.setAttribute(Qt::WA_DeleteOnClose, false);
                addFirstScreenProbe(viewer.browser()->page());
                viewer.resize(1000, 700);
                viewer.show();
                QObject::connect(&viewer, &TF_HTMLViewer::pageShown, &viewer, [&] { shown = true; });
                viewer.LoadDocument(TDocumentRequest::fromList(id));
                const double first = waitFirstScreen(*viewer.browser(), timer, startEpoch);
                if (!shown) {
                    waitFor(&viewer, &TF_HTMLViewer::pageShown);
                }
                if (r > 0) {
                    openFirst << first;
                }
            }
        }
        QTextStream(stderr) << "first screens of " << size << ": viewer";
        for (const double t : openFirst) {
            QTextStream(stderr) << ' ' << qRound(t);
        }
        QTextStream(stderr) << "; bare view";
        for (const double t : bareFirst) {
            QTextStream(stderr) << ' ' << qRound(t);
        }
        QTextStream(stderr) << '\n';
        BenchReport::printLine(out, QStringLiteral("viewer.firstscreen.") + size, BenchReport::summarize(openFirst),
                               QStringLiteral("bare-view-firstscreen"), BenchReport::summarize(bareFirst), true);
    }
    return 0;
}
