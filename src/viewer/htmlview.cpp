// The HTML view: our adapter over the web engine view. One unit past the usual size because every
// piece of it (loading, the script bridge, finding, highlighting, printing) talks to the same page
// and its asynchronous answers; the page script itself is a resource of its own.

#include "htmlview.h"

#include "compatstyle.h"
#include "localfileguard.h"

#include <core/leakcheck.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QString HelperScriptName = QStringLiteral("tovira-helper");
const QString CompatibilityScriptName = QStringLiteral("tovira-compat-style");
const QString ColourSchemeScriptName = QStringLiteral("tovira-colour-scheme");

// Marks the page's root element with the class "tovira-dark" while the window around it is dark,
// so that pages of our own (the help pages' style sheet) can follow; other pages have no rules for
// it. At the document's creation there is no root element yet: it is marked once it comes.
//
// With `darken` a light page of someone else's making (a document the base keeps whole, with its
// own colours) is shown with its lightness turned over, its pictures as they are, so that a dark
// window does not frame a white sheet; printed, it is as written. A page that is dark already, or
// marks itself "tovira-own-colours", stays as it is.
QString colourSchemeSource(bool dark, bool darken)
{
    return QStringLiteral("(function (dark, darken) {"
                          " function light(colour) { const m = /rgba?\\(([\\d.]+), ([\\d.]+), ([\\d.]+)(?:, ([\\d.]+))?\\)/.exec(colour);"
                          "  if (!m || (m[4] !== undefined && Number(m[4]) === 0)) { return true; }"
                          "  return 0.2126 * m[1] + 0.7152 * m[2] + 0.0722 * m[3] > 128; }"
                          " function turn() { const root = document.documentElement; const body = document.body;"
                          "  if (!root || !body) { return false; }"
                          "  if (!(dark && darken)) { root.classList.remove('tovira-turned'); return true; }"
                          "  const own = root.classList.contains('tovira-own-colours') || root.classList.contains('tovira-help');"
                          "  const background = getComputedStyle(body).backgroundColor;"
                          "  const rootBackground = getComputedStyle(root).backgroundColor;"
                          "  root.classList.toggle('tovira-turned', !own && light(background) && light(rootBackground));"
                          "  if (!document.getElementById('tovira-turned-style')) { const style = document.createElement('style');"
                          "   style.id = 'tovira-turned-style';"
                          "   style.textContent = '@media screen { html.tovira-turned { filter: invert(0.9) hue-rotate(180deg); background: #FFFFFF; }'"
                          "    + ' html.tovira-turned img, html.tovira-turned video, html.tovira-turned object, html.tovira-turned embed'"
                          "    + ' { filter: invert(1) hue-rotate(180deg); } }';"
                          "   (document.head || root).appendChild(style); }"
                          "  return true; }"
                          " function mark() { const root = document.documentElement;"
                          "  if (!root) { return false; } root.classList.toggle('tovira-dark', dark);"
                          "  if (document.readyState === 'loading') { document.addEventListener('DOMContentLoaded', turn, { once: true }); }"
                          "  else { turn(); }"
                          "  return true; }"
                          " if (!mark()) { const watch = new MutationObserver(function () { if (mark()) { watch.disconnect(); } });"
                          "  watch.observe(document, { childList: true }); }"
                          "})(%1, %2);")
        .arg(dark ? QStringLiteral("true") : QStringLiteral("false"), darken ? QStringLiteral("true") : QStringLiteral("false"));
}

// Zoom factors of the text size levels; the middle one shows the page as written.
constexpr std::array<qreal, HtmlView::MaxTextSize + 1> TextSizeFactors = {0.8, 0.9, 1.0, 1.15, 1.3};

// IE showed a <PRE> with a narrow fixed width (inside <DIV align=center>) as wide as its text,
// centred; the engine keeps the fixed width, so the text starts mid-page and runs off the right
// edge. As wide as its content but never wider than the page, wrapped where it must.
const QString DefaultCompatibilityStyle = QString::fromLatin1(CompatStyle::Css);

// A string as a JavaScript (JSON) literal.
QString scriptLiteral(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString scriptLiteral(const QStringList &texts)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

QString helperSource()
{
    QFile file(QStringLiteral(":/viewer/htmlview.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("The HTML view's helper script is missing from the resources");
    }
    QString source = QString::fromUtf8(file.readAll());
    source.replace(QStringLiteral("'%DEFAULT_COMPATIBILITY_STYLE%'"), scriptLiteral(DefaultCompatibilityStyle));
    return source;
}

QUrl urlOfAddress(const QString &address)
{
    // "C:\…" is a path, not a URL with the scheme "c".
    if (address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("about:"), Qt::CaseInsensitive) || address.contains(QLatin1String("://"))) {
        return QUrl(address);
    }
    return QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath());
}

std::unique_ptr<QPrinter> copyOfPrinter(const QPrinter &printer)
{
    auto copy = std::make_unique<QPrinter>(QPrinter::HighResolution);
    copy->setPrinterName(printer.printerName());
    copy->setPageLayout(printer.pageLayout());
    copy->setPageRanges(printer.pageRanges());
    copy->setColorMode(printer.colorMode());
    copy->setCopyCount(printer.copyCount());
    copy->setCollateCopies(printer.collateCopies());
    copy->setDuplex(printer.duplex());
    copy->setResolution(printer.resolution());
    copy->setFullPage(printer.fullPage());
    copy->setDocName(printer.docName());
    return copy;
}

bool isBlank(const QUrl &url)
{
    return url.isEmpty() || url.toString() == QLatin1String("about:blank");
}

} // namespace

// The page hands its navigation and window requests to the view, which decides.
class HtmlView::Page : public QWebEnginePage
{
public:
    Page(QWebEngineProfile *profile, HtmlView *view)
        : QWebEnginePage(profile, view)
        , m_view(view)
    {
    }

    // The engine must not lose a page while it prints it: a view destroyed meanwhile leaves the page
    // to finish its jobs and go by itself.
    void printJobStarted() { ++m_printJobs; }
    void printJobFinished()
    {
        if (--m_printJobs == 0 && m_orphaned) {
            deleteLater();
        }
    }
    // The engine prints on the printer it is given after the call has returned: the page keeps its own.
    QPrinter *keepPrinter(std::unique_ptr<QPrinter> printer)
    {
        m_printer = std::move(printer);
        return m_printer.get();
    }
    void releasePrinter() { m_printer.reset(); }
    // False when the page may go with its view at once.
    bool orphanIfPrinting()
    {
        if (m_printJobs == 0) {
            return false;
        }
        m_orphaned = true;
        setParent(nullptr);
        // The engine may never say that the job ended (it tells the view, which is gone): the page
        // and its printer may stay until the program ends.
        LeakCheck::keptUntilExit(this);
        return true;
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        return m_view->acceptNavigation(url, isMainFrame, type == NavigationTypeTyped, type == NavigationTypeLinkClicked);
    }

private:
    HtmlView *m_view;
    int m_printJobs = 0;
    bool m_orphaned = false;
    std::unique_ptr<QPrinter> m_printer;
};

HtmlView::HtmlView(QWidget *parent)
    : QWebEngineView(parent)
{
    prepareProfile();
    m_page = new Page(QWebEngineProfile::defaultProfile(), this);
    setPage(m_page);
    // The page's child: a page left printing after its view is gone still asks it.
    m_guard = new LocalFileGuard(m_page);
    m_page->setUrlRequestInterceptor(m_guard);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { Q_EMIT contextMenuRequested(mapToGlobal(pos)); });

    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
            // The engine does not ask about every load of ours (about:blank): its start is enough.
            if (m_ownNavigationPending && info.url() == m_requestedUrl) {
                m_ownNavigationPending = false;
            }
            onLoadStarted();
            m_loadUrl = info.url();
        } else if (info.url() == m_refusedUrl) {
            // The engine reports a refused navigation as a stopped load; the page shown stays.
            m_refusedUrl.clear();
            if (!m_ownNavigationPending && m_loadUrl == info.url()) {
                m_loadUrl.clear();
                m_loading = false;
                onLoadFinished(m_lastLoadOk, false);
            }
        } else if ((!m_ownNavigationPending && info.url() == m_loadUrl) || (m_loading && info.url() == m_requestedUrl)) {
            // A load of ours asked for while a refused link was still starting takes that load's
            // place: the engine reports no start of its own for it.
            m_ownNavigationPending = false;
            onLoadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus, true);
        }
    });
    connect(m_page, &QWebEnginePage::urlChanged, this, &HtmlView::onUrlChanged);
    connect(m_page, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        // Not calling request.openIn() leaves it unanswered: no window appears.
        Q_EMIT newWindowRequested(request.requestedUrl());
    });

    m_compatibilityStyle = DefaultCompatibilityStyle;
    followPalette();
}

HtmlView::~HtmlView()
{
    // Script and print callbacks the engine still holds may be run while the page goes away.
    m_alive.reset();
    m_loadCallbacks.clear();
    if (m_page->orphanIfPrinting()) {
        // Pages' requests still come to the view through it until the engine unbinds it below.
        disconnect(m_page, nullptr, this, nullptr);
    }
}

void HtmlView::prepareProfile()
{
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    // The resource lives in a static library: nothing else would pull it into the program.
    Q_INIT_RESOURCE(htmlview);

    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);

    QWebEngineSettings *settings = profile->settings();
    // Switches off the page's own world only: the helper's isolated world still runs.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setDefaultTextEncoding(QStringLiteral("windows-1251"));

    QWebEngineScript helper;
    helper.setName(HelperScriptName);
    helper.setWorldId(QWebEngineScript::ApplicationWorld);
    helper.setInjectionPoint(QWebEngineScript::DocumentReady);
    helper.setRunsOnSubFrames(false);
    helper.setSourceCode(helperSource());
    profile->scripts()->insert(helper);
}

bool HtmlView::darkPages() const
{
    return m_darkPages;
}

void HtmlView::setDarkensLightPages(bool darken)
{
    if (darken == m_darkensLightPages) {
        return;
    }
    m_darkensLightPages = darken;
    m_colourSchemeSet = false;
    followPalette();
}

bool HtmlView::darkensLightPages() const
{
    return m_darkensLightPages;
}

void HtmlView::followPalette()
{
    const QPalette colours = palette();
    const bool dark = colours.color(QPalette::Window).lightness() < 128 && colours.color(QPalette::WindowText).lightness() > 128;
    if (m_colourSchemeSet && dark == m_darkPages) {
        return;
    }
    m_colourSchemeSet = true;
    m_darkPages = dark;
    QWebEngineScriptCollection &scripts = m_page->scripts();
    for (const QWebEngineScript &old : scripts.find(ColourSchemeScriptName)) {
        scripts.remove(old);
    }
    QWebEngineScript script;
    script.setName(ColourSchemeScriptName);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(colourSchemeSource(dark, m_darkensLightPages));
    scripts.insert(script);
    // The page shown now follows too.
    m_page->runJavaScript(colourSchemeSource(dark, m_darkensLightPages), QWebEngineScript::ApplicationWorld);
}

QString HtmlView::defaultCompatibilityStyle()
{
    return DefaultCompatibilityStyle;
}

void HtmlView::setCompatibilityStyle(const QString &css)
{
    m_compatibilityStyle = css;
    QWebEngineScriptCollection &scripts = m_page->scripts();
    for (const QWebEngineScript &old : scripts.find(CompatibilityScriptName)) {
        scripts.remove(old);
    }
    // Runs before the profile's helper, which reads the style when it sets up each page.
    QWebEngineScript script;
    script.setName(CompatibilityScriptName);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QStringLiteral("window.toviraCompatibilityStyle = %1;").arg(scriptLiteral(css)));
    scripts.insert(script);
    callHelper(QStringLiteral("applyCompatibilityStyle(%1)").arg(scriptLiteral(css)), this, {});
}

void HtmlView::navigate(const QString &address, int flags)
{
    m_started = true;
    m_loading = true;
    m_ownNavigationPending = true;
    m_flagsOfLoad = flags;
    m_refusedUrl.clear();
    if (address.startsWith(QLatin1String("about:"), Qt::CaseInsensitive)
        && address.compare(QLatin1String("about:blank"), Qt::CaseInsensitive) != 0) {
        m_content = Content::Text;
        m_shown.clear();
        m_page->setHtml(address.mid(6));
        m_requestedUrl = m_page->requestedUrl();
        return;
    }
    const QUrl url = urlOfAddress(address);
    m_content = isBlank(url) ? Content::Blank : Content::Url;
    m_shown = url.adjusted(QUrl::RemoveFragment);
    m_requestedUrl = url;
    m_page->load(url);
}

void HtmlView::setAllowedLocalPaths(const QStringList &paths)
{
    m_guard->setAllowedPaths(paths);
}

void HtmlView::setPageScriptsEnabled(bool enabled)
{
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
}

bool HtmlView::acceptNavigation(const QUrl &url, bool isMainFrame, bool typed, bool link)
{
    if (!isMainFrame) {
        // A link followed in a frame is asked about as one in the page itself would be; whatever a
        // frame then loads, it loads only what a page may.
        if (link) {
            bool cancel = false;
            Q_EMIT beforeNavigate(url, &cancel);
            if (cancel) {
                return false;
            }
        }
        return m_guard->allows(url);
    }
    // Only navigate() starts typed navigations here (load() and setHtml()).
    if (typed && m_ownNavigationPending) {
        m_ownNavigationPending = false;
        return true;
    }
    bool cancel = false;
    Q_EMIT beforeNavigate(url, &cancel);
    if (cancel) {
        m_refusedUrl = url;
        return false;
    }
    m_flagsOfLoad = 0;
    return true;
}

void HtmlView::onLoadStarted()
{
    m_started = true;
    m_loading = true;
}

void HtmlView::onLoadFinished(bool ok, bool newDocument)
{
    m_loading = false;
    m_loadUrl.clear();
    if (newDocument) {
        m_lastLoadOk = ok;
        // The engine has no load that leaves no trace in its history: the entries before this page go.
        if (ok && (m_flagsOfLoad & NoHistoryEntry)) {
            history()->clear();
        }
        m_flagsOfLoad = 0;
        emitCommandStateIfChanged();
    }

    const QList<PendingLoadCallback> callbacks = std::exchange(m_loadCallbacks, {});
    const std::weak_ptr<int> alive = m_alive;
    for (const PendingLoadCallback &callback : callbacks) {
        if (alive.expired()) {
            return;
        }
        if (callback.context) {
            callback.done(ok);
        }
    }
    if (newDocument && !alive.expired()) {
        Q_EMIT documentLoaded(ok);
    }
}

void HtmlView::onUrlChanged(const QUrl &url)
{
    if (url.scheme() == QLatin1String("data")) {
        // setHtml()'s page: navigate() has already recorded it as text.
        emitCommandStateIfChanged();
        return;
    }
    if (isBlank(url)) {
        if (m_content != Content::Text) {
            m_content = Content::Blank;
            m_shown.clear();
        }
    } else {
        m_content = Content::Url;
        m_shown = url.adjusted(QUrl::RemoveFragment);
    }
    emitCommandStateIfChanged();
}

void HtmlView::emitCommandStateIfChanged()
{
    const bool back = canGoBack();
    const bool forward = canGoForward();
    if (back != m_canBackReported || forward != m_canForwardReported) {
        m_canBackReported = back;
        m_canForwardReported = forward;
        Q_EMIT commandStateChanged(back, forward);
    }
}

HtmlView::ReadyState HtmlView::readyState() const
{
    if (!m_started) {
        return ReadyState::Uninitialized;
    }
    return m_loading ? ReadyState::Loading : ReadyState::Complete;
}

bool HtmlView::hasDocument() const
{
    return m_content != Content::Blank;
}

QString HtmlView::currentFile() const
{
    return m_content == Content::Url && m_shown.isLocalFile() ? m_shown.toLocalFile() : QString();
}

void HtmlView::whenLoaded(QObject *context, std::function<void(bool ok)> done)
{
    if (!done) {
        return;
    }
    if (m_loading) {
        m_loadCallbacks.append({QPointer<QObject>(context ? context : this), std::move(done)});
        return;
    }
    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(0, context ? context : this, [alive, ok = m_lastLoadOk, done = std::move(done)] {
        if (!alive.expired()) {
            done(ok);
        }
    });
}

std::function<void(const QVariant &)> HtmlView::guarded(QObject *context,
                                                        std::function<void(const QVariant &)> done) const
{
    return [alive = std::weak_ptr<int>(m_alive), guard = QPointer<QObject>(context), done = std::move(done)](
               const QVariant &value) {
        if (!alive.expired() && guard && done) {
            done(value);
        }
    };
}

void HtmlView::callHelper(const QString &call, QObject *context, std::function<void(const QVariant &)> done)
{
    // Before the helper is set up (a page still loading) the call answers nothing (an invalid value).
    const QString script = QStringLiteral("window.toviraView ? window.toviraView.%1 : undefined").arg(call);
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, guarded(context ? context : this, std::move(done)));
}

void HtmlView::runScript(const QString &script, QObject *context, std::function<void(QVariant)> done)
{
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                          guarded(context ? context : this, [done = std::move(done)](const QVariant &value) {
                              if (done) {
                                  done(value);
                              }
                          }));
}

void HtmlView::completeBody(const QString &wholeFile, QObject *context, std::function<void(bool)> done)
{
    askCompleteBody(wholeFile, currentFile(), 0, context ? context : this, std::move(done));
}

void HtmlView::askCompleteBody(const QString &wholeFile, const QString &partFile, int attempt, QObject *context,
                               std::function<void(bool)> done)
{
    // A frame every 16 ms: the first part is painted within a few of them. A view that paints
    // nothing (hidden, minimised) gets the whole page after a little while all the same.
    constexpr int PaintInterval = 16;
    constexpr int PaintAttempts = 25;
    // Another page shown meanwhile keeps its own body.
    if (m_loading || partFile.isEmpty() || currentFile() != partFile) {
        if (done) {
            done(false);
        }
        return;
    }
    const bool force = attempt >= PaintAttempts;
    const QString address = QUrl::fromLocalFile(QFileInfo(wholeFile).absoluteFilePath()).toString(QUrl::FullyEncoded);
    const QString call = QStringLiteral("completeBody(%1, %2, %3)")
                             .arg(scriptLiteral(address), scriptLiteral(QFileInfo(partFile).fileName()),
                                  force ? QStringLiteral("true") : QStringLiteral("false"));
    QPointer<QObject> guard(context);
    callHelper(call, context, [this, wholeFile, partFile, attempt, guard, done = std::move(done)](const QVariant &value) mutable {
        if (value.toString() == QLatin1String("wait")) {
            QTimer::singleShot(PaintInterval, this, [this, wholeFile, partFile, attempt, guard, done = std::move(done)]() mutable {
                if (guard) {
                    askCompleteBody(wholeFile, partFile, attempt + 1, guard.data(), std::move(done));
                }
            });
            return;
        }
        if (done) {
            done(value.toBool());
        }
    });
}

void HtmlView::anchors(QObject *context, std::function<void(QStringList)> done)
{
    callHelper(QStringLiteral("anchors()"), context,
               [done = std::move(done)](const QVariant &value) { done(value.toStringList()); });
}

void HtmlView::scrollToAnchor(const QString &name)
{
    callHelper(QStringLiteral("scrollToAnchor(%1)").arg(scriptLiteral(name)), this, {});
}

void HtmlView::locationHash(QObject *context, std::function<void(QString)> done)
{
    runScript(QStringLiteral("location.hash"), context,
              [done = std::move(done)](const QVariant &value) { done(value.toString()); });
}

void HtmlView::setLocationHash(const QString &hash)
{
    runScript(QStringLiteral("location.hash = %1").arg(scriptLiteral(hash)), this, {});
}

void HtmlView::scrollTop(QObject *context, std::function<void(int)> done)
{
    callHelper(QStringLiteral("scrollTop()"), context,
               [done = std::move(done)](const QVariant &value) { done(value.toInt()); });
}

void HtmlView::setScrollTop(int y)
{
    callHelper(QStringLiteral("setScrollTop(%1)").arg(y), this, {});
}

void HtmlView::elementOuterHtml(const QString &id, QObject *context, std::function<void(QString)> done)
{
    callHelper(QStringLiteral("elementOuterHtml(%1)").arg(scriptLiteral(id)), context,
               [done = std::move(done)](const QVariant &value) { done(value.toString()); });
}

void HtmlView::bodyInnerHtml(QObject *context, std::function<void(QString)> done)
{
    callHelper(QStringLiteral("bodyInnerHtml()"), context,
               [done = std::move(done)](const QVariant &value) { done(value.toString()); });
}

void HtmlView::highlightWords(const QStringList &words, bool caseSensitive, QObject *context,
                              std::function<void(int)> done)
{
    const QString call = QStringLiteral("highlight(%1, %2)")
                             .arg(scriptLiteral(words), caseSensitive ? QStringLiteral("true") : QStringLiteral("false"));
    callHelper(call, context, [done = std::move(done)](const QVariant &value) {
        if (done) {
            done(value.toInt());
        }
    });
}

void HtmlView::clearHighlight()
{
    callHelper(QStringLiteral("clearHighlight()"), this, {});
}

void HtmlView::setCurrentMatch(int n)
{
    callHelper(QStringLiteral("setCurrentMatch(%1)").arg(n), this, {});
}

void HtmlView::findWords(const QStringList &words, bool caseSensitive, const QString &color, QObject *context,
                         std::function<void(int)> done)
{
    const QString call = QStringLiteral("findWords(%1, %2, %3)")
                             .arg(scriptLiteral(words), caseSensitive ? QStringLiteral("true") : QStringLiteral("false"),
                                  scriptLiteral(color));
    callHelper(call, context, [done = std::move(done)](const QVariant &value) {
        if (done) {
            done(value.toInt());
        }
    });
}

void HtmlView::setFindCurrent(int n, int previous, const QString &color)
{
    callHelper(QStringLiteral("setFindCurrent(%1, %2, %3)").arg(n).arg(previous).arg(scriptLiteral(color)), this, {});
}

bool HtmlView::hasSelectionNow() const
{
    return hasSelection();
}

QString HtmlView::selectionText() const
{
    return selectedText();
}

void HtmlView::selectionHtml(QObject *context, std::function<void(QString)> done)
{
    callHelper(QStringLiteral("selectionHtml()"), context,
               [done = std::move(done)](const QVariant &value) { done(value.toString()); });
}

void HtmlView::selectionFragment(bool withoutMarks, QObject *context, std::function<void(QString)> done)
{
    callHelper(QStringLiteral("selectionFragment(%1)").arg(withoutMarks ? QStringLiteral("true") : QStringLiteral("false")), context,
               [done = std::move(done)](const QVariant &value) { done(value.toString()); });
}

void HtmlView::copySelection()
{
    triggerPageAction(QWebEnginePage::Copy);
}

void HtmlView::selectAllText()
{
    triggerPageAction(QWebEnginePage::SelectAll);
}

void HtmlView::setTextSizeLevel(int level)
{
    m_textSizeLevel = std::clamp(level, 0, MaxTextSize);
    setZoomFactor(TextSizeFactors[m_textSizeLevel]);
}

int HtmlView::textSizeLevel() const
{
    return m_textSizeLevel;
}

void HtmlView::goBack()
{
    back();
}

void HtmlView::goForward()
{
    forward();
}

bool HtmlView::canGoBack() const
{
    return history()->canGoBack();
}

bool HtmlView::canGoForward() const
{
    return history()->canGoForward();
}

void HtmlView::printToPdf(const QString &filePath, QObject *context, std::function<void(bool)> done)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                             QPageLayout::Millimeter);
    printToPdf(filePath, layout, {}, context, std::move(done));
}

void HtmlView::printToPdf(const QString &filePath, const QPageLayout &layout, const QPageRanges &ranges, QObject *context,
                          std::function<void(bool)> done)
{
    // The engine hands the bytes over (empty on failure); the file is written here, whole or not at all.
    auto write = [filePath, done = std::move(done)](const QVariant &value) {
        const QByteArray pdf = value.toByteArray();
        bool ok = !pdf.isEmpty();
        if (ok) {
            QSaveFile file(filePath);
            ok = file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
        }
        if (done) {
            done(ok);
        }
    };
    m_page->printJobStarted();
    QWebEngineView::printToPdf(
        [guard = guarded(context ? context : this, std::move(write)), page = QPointer<Page>(m_page)](
            const QByteArray &pdf) {
            guard(pdf);
            if (page) {
                page->printJobFinished();
            }
        },
        layout, ranges);
}

void HtmlView::print(QPrinter *printer, QObject *context, std::function<void(bool)> done)
{
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        printToPdf(printer->outputFileName(), printer->pageLayout(), printer->pageRanges(), context, std::move(done));
        return;
    }
    // One answer per call: the connection goes with the first printFinished, or with the context.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &QWebEngineView::printFinished, context ? context : this,
                          [connection, done = std::move(done)](bool ok) {
                              QObject::disconnect(*connection);
                              if (done) {
                                  done(ok);
                              }
                          });
    m_page->printJobStarted();
    auto finished = std::make_shared<QMetaObject::Connection>();
    *finished = connect(this, &QWebEngineView::printFinished, m_page, [finished, page = m_page] {
        QObject::disconnect(*finished);
        page->releasePrinter();
        page->printJobFinished();
    });
    // A page whose view went while it printed stays (with its printer) until the program ends: the
    // engine tells only the view when a printer job is done.
    QWebEngineView::print(m_page->keepPrinter(copyOfPrinter(*printer)));
}

void HtmlView::focusPage()
{
    setFocus(Qt::OtherFocusReason);
    if (QWidget *proxy = focusProxy()) {
        proxy->setFocus(Qt::OtherFocusReason);
    }
}

bool HtmlView::event(QEvent *event)
{
    // The engine puts its render widget in as a child (anew after a renderer restarts); keys reach
    // the page through it.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child())) {
            child->installEventFilter(this);
        }
    }
    if (event->type() == QEvent::PaletteChange) {
        followPalette();
    }
    return QWebEngineView::event(event);
}

bool HtmlView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (keyFilter && !keyFilter(static_cast<QKeyEvent *>(event))) {
            // An ignored shortcut override lets the window's shortcuts have the key; a withheld key
            // press has been dealt with by the filter and goes no further (its parents would see it
            // again).
            if (event->type() == QEvent::ShortcutOverride) {
                event->ignore();
            } else {
                event->accept();
            }
            return true;
        }
        break;
    default:
        break;
    }
    return QWebEngineView::eventFilter(watched, event);
}
