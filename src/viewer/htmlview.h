#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWebEngineView>

#include <functional>
#include <memory>

class LocalFileGuard;
class QKeyEvent;
class QPageLayout;
class QPageRanges;
class QPrinter;

// The view the viewer windows show pages in: our adapter over the web engine view. It knows pages,
// anchors and words, never documents. Everything that touches the page's DOM goes through the helper
// script (":/viewer/htmlview.js", global object "toviraView") that runs in the application's own
// script world, and answers asynchronously. Every callback takes a context object: it is called only
// while both the context and this view are alive; no call here waits in a nested event loop.
//
// Pages' own scripts never run: JavaScript is off for the page's world, while the helper's isolated
// world still runs (checked by the view's tests).
class HtmlView : public QWebEngineView
{
    Q_OBJECT

public:
    enum NavigationFlag { NoHistoryEntry = 2, NoCacheWrite = 8 };
    enum class ReadyState { Uninitialized, Loading, Complete };

    // Text size levels: 0 smallest, NormalTextSize the page as written, MaxTextSize largest.
    static constexpr int NormalTextSize = 2;
    static constexpr int MaxTextSize = 4;

    explicit HtmlView(QWidget *parent = nullptr);
    ~HtmlView() override;

    // The shared profile's settings, once per process before the first view (the constructor calls it):
    // no JavaScript of pages, local pages cannot reach remote addresses, no HTTP cache, Windows-1251 as
    // the encoding of pages that name none, and the helper script in every page.
    static void prepareProfile();

    // What pages may load from the disk, their frames included: files below these folders and these
    // files themselves. A picture, style sheet or frame from anywhere else is refused, and a frame
    // goes only where these allow. Unset, the engine's settings alone decide.
    void setAllowedLocalPaths(const QStringList &paths);
    // Lets this view's pages run their own scripts: only for pages of the program's own help
    // folder, in a view whose navigation is kept inside that folder.
    void setPageScriptsEnabled(bool enabled);

    // Shows a local file path, a file:// URL, or "about:" followed by text (HTML) to show;
    // "about:blank" is the empty page. Flags are NavigationFlag values.
    void navigate(const QString &address, int flags = 0);
    ReadyState readyState() const;
    // A page other than about:blank is shown or being loaded.
    bool hasDocument() const;
    // The local file shown; empty for built-in text and the empty page.
    QString currentFile() const;

    // Calls done(ok) once the current load has finished; when nothing loads, at once (queued) with the
    // result of the last load.
    void whenLoaded(QObject *context, std::function<void(bool ok)> done);

    // For a page shown from a file holding its first part: once that part has been painted (or
    // after a short while when nothing paints), the body of the whole page read from `wholeFile`
    // takes its place. done(ok) says whether the page is whole now.
    void completeBody(const QString &wholeFile, QObject *context, std::function<void(bool ok)> done);

    // <a name=…> anchors and elements with an id, in document order (the name when an anchor has both).
    void anchors(QObject *context, std::function<void(QStringList names)> done);
    void scrollToAnchor(const QString &name);
    void locationHash(QObject *context, std::function<void(QString)> done);
    void setLocationHash(const QString &hash);
    void scrollTop(QObject *context, std::function<void(int)> done);
    void setScrollTop(int y);
    void elementOuterHtml(const QString &id, QObject *context, std::function<void(QString)> done);
    void bodyInnerHtml(QObject *context, std::function<void(QString)> done);

    // Marks every occurrence of the words (parts of longer words too) in elements of the class
    // "tovira-match" with ids "tovira-match-1"… in document order, and answers their count. Text split
    // over several text nodes is not found; scripts and style sheets are skipped. A new call first
    // removes the previous marks; clearHighlight() puts the original text nodes back.
    void highlightWords(const QStringList &words, bool caseSensitive, QObject *context,
                        std::function<void(int count)> done);
    void clearHighlight();
    // Finding in the page: each word in turn (skipping words of one character), every match wrapped
    // as <a _find="k" id="find"> in the find colour (RRGGBB), numbered after the earlier words'
    // matches; answers the count. Words are found in the text as it reads: across inline elements
    // (a match split by <b> or a link is wrapped piece by piece, each piece numbered k), never
    // across paragraphs, cells or line breaks, and a run of blanks reads as one. clearHighlight()
    // removes them as well.
    void findWords(const QStringList &words, bool caseSensitive, const QString &color, QObject *context,
                   std::function<void(int count)> done);
    // Match n is shown current (red, its first piece scrolled into view); match `previous` gets the
    // find colour back.
    void setFindCurrent(int n, int previous, const QString &color);
    // Marks match n (from 1) as the current one and scrolls it into view.
    void setCurrentMatch(int n);

    bool hasSelectionNow() const;
    QString selectionText() const;
    void selectionHtml(QObject *context, std::function<void(QString)> done);
    // The selection's HTML inside shallow copies of the elements around it (a PRE block, a table),
    // so that it keeps how it looks; `withoutMarks` leaves out the marks of found words. Empty
    // without a selection.
    void selectionFragment(bool withoutMarks, QObject *context, std::function<void(QString)> done);
    void copySelection();
    void selectAllText();

    void setTextSizeLevel(int level);
    int textSizeLevel() const;

    void goBack();
    void goForward();
    bool canGoBack() const;
    bool canGoForward() const;

    // The page as an A4 PDF file, written whole or not at all: the engine's own PDF, with its text
    // and fonts.
    void printToPdf(const QString &filePath, QObject *context, std::function<void(bool ok)> done);
    void printToPdf(const QString &filePath, const QPageLayout &layout, const QPageRanges &ranges, QObject *context,
                    std::function<void(bool ok)> done);
    // Prints with the settings of a printer the caller has set up (and shown its dialog for); the
    // view prints on a copy of it, so the caller's printer may go as soon as this returns. A
    // printer that writes a PDF file gets the engine's own PDF in its page layout and ranges: the
    // engine would draw the pages on it as pictures, without their text.
    void print(QPrinter *printer, QObject *context, std::function<void(bool ok)> done);

    // Runs a script in the helper's world; done gets its value.
    void runScript(const QString &script, QObject *context, std::function<void(QVariant)> done);
    // Keyboard focus into the page, so that arrow keys scroll it.
    void focusPage();

    // The style sheet added to every page of this view as <style id="tovira-compat"> (and to the page
    // shown now); the default one makes IE-era pages render as that browser showed them.
    void setCompatibilityStyle(const QString &css);
    static QString defaultCompatibilityStyle();

    // While the view's palette is dark, its pages' root element carries the class "tovira-dark"
    // (the help pages' style sheet has a dark variant for it); pages follow a change at once.
    bool darkPages() const;
    // While the view is dark, a light page that is not the program's own is shown darkened on the
    // screen (its lightness turned over, its pictures kept); printed, it is as written. Off: every
    // page in its own colours.
    void setDarkensLightPages(bool darken);
    bool darkensLightPages() const;

    // Called for every key press and release (and shortcut override) that would reach the page: true
    // lets the page have it, false withholds it (a withheld shortcut override is left to the window's
    // shortcuts). Unset: every key reaches the page.
    std::function<bool(QKeyEvent *)> keyFilter;

Q_SIGNALS:
    // Before every main-frame navigation other than navigate()'s own: link clicks, back and forward,
    // redirects, location changes; and before a link followed inside a frame. Emitted synchronously;
    // setting *cancel refuses the navigation. Jumps to an anchor of the same page do not pass here
    // (the engine does not ask for them).
    void beforeNavigate(const QUrl &url, bool *cancel);
    // A link asked for a new window (target=_blank, Ctrl- or Shift-click). Nothing is opened.
    void newWindowRequested(const QUrl &url);
    void commandStateChanged(bool canBack, bool canForward);
    // The engine's own context menu is never shown; this says where one was asked for.
    void contextMenuRequested(const QPoint &globalPos);
    // Each main-frame load finished, ours or a followed link's.
    void documentLoaded(bool ok);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    class Page;
    friend class Page;

    struct PendingLoadCallback
    {
        QPointer<QObject> context;
        std::function<void(bool)> done;
    };

    bool acceptNavigation(const QUrl &url, bool isMainFrame, bool typed, bool link);
    void onLoadStarted();
    // newDocument false: a refused navigation ended, the page shown stays as it was.
    void onLoadFinished(bool ok, bool newDocument);
    void onUrlChanged(const QUrl &url);
    void emitCommandStateIfChanged();
    void followPalette();
    // Runs a call on the helper object; done gets the value when view and context are still alive.
    void callHelper(const QString &call, QObject *context, std::function<void(const QVariant &)> done);
    std::function<void(const QVariant &)> guarded(QObject *context, std::function<void(const QVariant &)> done) const;
    void askCompleteBody(const QString &wholeFile, const QString &partFile, int attempt, QObject *context,
                         std::function<void(bool)> done);

    enum class Content { Blank, Text, Url };

    Page *m_page = nullptr;
    LocalFileGuard *m_guard = nullptr;
    // Expires when the view starts being destroyed: callbacks that outlive it check this first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    Content m_content = Content::Blank;
    // The address shown (without its fragment) when the content is a URL.
    QUrl m_shown;
    // navigate()'s last address, the main-frame load under way, and a navigation refused through
    // beforeNavigate.
    QUrl m_requestedUrl;
    QUrl m_loadUrl;
    QUrl m_refusedUrl;
    bool m_started = false;
    bool m_loading = false;
    bool m_lastLoadOk = true;
    // navigate()'s own request, not reported through beforeNavigate.
    bool m_ownNavigationPending = false;
    int m_flagsOfLoad = 0;
    int m_textSizeLevel = NormalTextSize;
    QString m_compatibilityStyle;
    bool m_darkPages = false;
    bool m_colourSchemeSet = false;
    bool m_darkensLightPages = false;
    QList<PendingLoadCallback> m_loadCallbacks;
    bool m_canBackReported = false;
    bool m_canForwardReported = false;
};
