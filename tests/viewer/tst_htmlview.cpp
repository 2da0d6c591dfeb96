/*
 * Drives a live HtmlView in a shown window through loading, highlighting, scrolling, links, text
 * size, printing, keys, styling and teardown, and checks its answers and signals. Pages in
 * Windows-1251 are first written to a temporary folder; folder and view are then shared by the
 * tests, with part of the view's state put back before each one. The view answers asynchronously,
 * so a test typically loads a page, sends a request through a helper that runs the event loop
 * until a callback delivers a value or time runs out, and compares the result. Simulated mouse and
 * key events play the user.
 */
#include "viewer/htmlview.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Milliseconds, the upper limit of a wait. Waits end as soon as their condition holds, so the
// large value costs time only when something does not happen.
constexpr int Timeout = 15000;

// Pages as the program writes them: IE-era markup in Windows-1251, no DOCTYPE.
const QString MainPage = QStringLiteral(
    "<HTML><HEAD><META http-equiv=Content-Type content=\"text/html; charset=windows-1251\">"
    "<TITLE>Правила</TITLE><STYLE>p { margin: 4px }</STYLE></HEAD>\n"
    "<BODY bgColor=#FFFFFF LEFTMARGIN=0 TOPMARGIN=0>\n"
    "<A name=top></A><P id=intro>Закон о законах. ЗАКОН и Законодательство.</P>\n"
    "<SCRIPT>var s = 'закон Закон';</SCRIPT>\n"
    "<P>Ёлка, ёлка и <B>еще</B> одна ЁЛКА.</P>\n"
    "<A name=s1></A><H2 id=part2>Раздел 2</H2>\n"
    "<A id=next href=\"other.html\">Дальше</A> <A id=away href=\"other.html\" target=_blank>Отдельно</A>\n"
    "<DIV style=\"height: 4000px\"></DIV>\n"
    "<P id=last>Последний закон.</P><A name=end></A>\n"
    "</BODY></HTML>\n");

// No META: the profile's default encoding decides.
const QString PageWithoutCharset = QStringLiteral(
    "<HTML><HEAD><TITLE>Без кодировки</TITLE></HEAD><BODY>"
    "<P id=text>Настоящие правила устанавливают порядок применения норм при проектировании зданий.</P>"
    "</BODY></HTML>");

const QString OtherPage = QStringLiteral("<HTML><HEAD><TITLE>Другая</TITLE></HEAD><BODY><P>Другая страница</P></BODY></HTML>");

// The quirk of old pages: a narrow fixed-width PRE in a centred DIV.
const QString QuirksPage = QStringLiteral(
    "<HTML><HEAD><STYLE>PRE { font-family: monospace; width: 100px; text-align: left }</STYLE></HEAD>"
    "<BODY bgColor=#FFFFFF LEFTMARGIN=0 TOPMARGIN=0><DIV align=center><PRE id=text>"
    "Длинный текст статьи, который в старом браузере начинался у левого края окна и переносился, "
    "а не уходил за правый край страницы; строка длиннее любого окна просмотра, что бывает в документах часто.\n"
    "Вторая строка.</PRE></DIV></BODY></HTML>");

// Encodes a page the way its META names it. This encoding is not one of those built into
// QStringConverter, so Qt has to be able to supply it by name.
QByteArray windows1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    // The call operator returns a lazy object that refers to the encoder. The QByteArray return
    // type turns it into bytes here, while the encoder still exists; a return type of auto would
    // not.
    return encoder(text);
}

// Waits for an asynchronous answer of the view. The context dies on return, so an answer that comes
// after the time-out is dropped by the view, not written into a dead frame.
template <typename T, typename Call>
std::optional<T> answerOf(Call call)
{
    QObject context;
    std::optional<T> result;
    // The caller's lambda starts the request and hands the view both the context and the callback.
    // The answer is taken by value so that it can be moved into the result.
    call(&context, [&result](T value) { result = std::move(value); });
    // Runs the event loop, without which no answer could be delivered. The returned flag is not
    // needed, because the state of the result says the same.
    [[maybe_unused]] const bool answered = QTest::qWaitFor([&result] { return result.has_value(); }, Timeout);
    // Empty after a time-out, so a caller can tell "no answer" from an answer of false, 0 or an
    // empty string.
    return result;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data first, to fill the table of rows for the test of the same name. The tests share one view,
// so a test that changes view state which init() does not reset has to put it back itself.
class TestHtmlView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void loadsPageWithTitleAnchorsAndText_data();
    void loadsPageWithTitleAnchorsAndText();
    void builtInPages();
    void whenLoadedAnswersQueuedWhenIdle();
    void highlightsWords_data();
    void highlightsWords();
    void currentMatchScrollsIntoView();
    void refusedLinkStaysOnPage();
    void newWindowRequestOpensNothing_data();
    void newWindowRequestOpensNothing();
    void textSizeLevels_data();
    void textSizeLevels();
    void printsToPdf();
    void keyFilterWithholdsKeys();
    void compatibilityStyleForQuirksPages();
    void contextMenuIsOnlyReported();
    void destroyedViewCallsNothingBack_data();
    void destroyedViewCallsNothingBack();
    void pagesLoadOnlyAllowedLocalFiles();

private:
    QString pagePath(const QString &name) const { return m_dir.filePath(name); }
    bool show(const QString &name);
    QVariant script(const QString &source);
    int scrollTop();
    void clickOn(const QString &id, Qt::KeyboardModifiers modifiers = {});

    // Declared before the view, so it is destroyed after it: the folder is removed when the view
    // that shows its pages is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<HtmlView> m_view;
};

void TestHtmlView::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QList<std::pair<QString, QString>> pages = {{QStringLiteral("page.html"), MainPage},
                                                      {QStringLiteral("nocharset.html"), PageWithoutCharset},
                                                      {QStringLiteral("other.html"), OtherPage},
                                                      {QStringLiteral("quirks.html"), QuirksPage}};
    // The names matter: the links in the main page are relative and point at other.html, so the
    // pages have to lie side by side. Each file is closed, and so flushed, at the end of its turn
    // of the loop, before any page is loaded.
    for (const auto &[name, text] : pages) {
        QFile file(pagePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(windows1251(text));
    }
    m_view = std::make_unique<HtmlView>();
    // Several checks count on this size: click positions, the centred column of the quirks page
    // and the distance that PageDown scrolls.
    m_view->resize(800, 600);
    m_view->show();
    // Simulated clicks and keys need a window that is really on the screen, so no test starts
    // before that.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestHtmlView::cleanupTestCase()
{
    m_view.reset();
}

// Runs before every test and again before each data row. It undoes what an earlier test may have
// left, also one that returned early on a failed check. The compatibility style is not reset here,
// so the test that changes it sets the default again at its end.
void TestHtmlView::init()
{
    m_view->keyFilter = nullptr;
    m_view->setAllowedLocalPaths({});
    m_view->setTextSizeLevel(HtmlView::NormalTextSize);
    // Drops the connections made with this object as context. Their lambdas refer to local
    // variables of the test that made them, so they must not be called in a later test.
    m_view->disconnect(this);
}

// Loads a page of the temporary folder and returns the success flag carried by documentLoaded, or
// false on a time-out.
bool TestHtmlView::show(const QString &name)
{
    // The spy has to exist before navigate(). Its wait() counts only signals that arrive after the
    // wait starts, so this relies on the view reporting the load from the event loop and not from
    // inside navigate().
    QSignalSpy loaded(m_view.get(), &HtmlView::documentLoaded);
    m_view->navigate(pagePath(name));
    if (!loaded.wait(Timeout)) {
        return false;
    }
    return loaded.constFirst().constFirst().toBool();
}

QVariant TestHtmlView::script(const QString &source)
{
    // The substitute text keeps a time-out from passing for an empty string in a comparison and
    // shows up in the failure message.
    return answerOf<QVariant>([&](QObject *context, auto done) { m_view->runScript(source, context, done); })
        .value_or(QVariant(QStringLiteral("<no answer>")));
}

int TestHtmlView::scrollTop()
{
    // A scroll position is not negative here, so -1 stands for a missing answer. It also fails the
    // "greater than" checks, which makes this usable in a polling loop.
    return answerOf<int>([&](QObject *context, auto done) { m_view->scrollTop(context, done); }).value_or(-1);
}

// Clicks the middle of an element with a simulated user's click. The page gives the position in
// CSS pixels of its viewport, which match widget coordinates only at the normal text size and for
// an element scrolled into view.
void TestHtmlView::clickOn(const QString &id, Qt::KeyboardModifiers modifiers)
{
    const QVariantList box = script(QStringLiteral(
        "(() => { const r = document.getElementById('%1').getBoundingClientRect();"
        " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()").arg(id)).toList();
    // A failed check returns from this function only, not from the test that called it. Callers
    // therefore ask QTest::currentTestFailed() afterwards.
    QCOMPARE(box.size(), 2);
    // Input goes to the focus proxy, the widget that takes it on behalf of the view.
    QTest::mouseClick(m_view->focusProxy(), Qt::LeftButton, modifiers, QPoint(box[0].toInt(), box[1].toInt()));
}

void TestHtmlView::loadsPageWithTitleAnchorsAndText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("elementId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("anchors");

    // The expected anchors mix the name of an A element with the id of any element, in document
    // order: "top" is a name, "intro" the id of the paragraph after it, "s1" a name again, "part2"
    // the id of a heading.
    QTest::newRow("charset named") << QStringLiteral("page.html") << QStringLiteral("Правила") << QStringLiteral("intro")
                                   << QStringLiteral("Закон о законах. ЗАКОН и Законодательство.")
                                   << QStringList {QStringLiteral("top"),   QStringLiteral("intro"), QStringLiteral("s1"),
                                                   QStringLiteral("part2"), QStringLiteral("next"),  QStringLiteral("away"),
                                                   QStringLiteral("last"),  QStringLiteral("end")};
    QTest::newRow("default charset") << QStringLiteral("nocharset.html") << QStringLiteral("Без кодировки") << QStringLiteral("text")
                                     << QStringLiteral("Настоящие правила устанавливают порядок применения норм при проектировании зданий.")
                                     << QStringList {QStringLiteral("text")};
}

void TestHtmlView::loadsPageWithTitleAnchorsAndText()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, elementId);
    QFETCH(QString, text);
    QFETCH(QStringList, anchors);

    QVERIFY(show(file));
    QCOMPARE(m_view->readyState(), HtmlView::ReadyState::Complete);
    QVERIFY(m_view->hasDocument());
    QCOMPARE(m_view->currentFile(), pagePath(file));
    QCOMPARE(m_view->title(), title);
    // Both rows expect the same encoding. For the page without a META this can only come from the
    // view's default, and the text comparison below shows that the bytes were really decoded with
    // it.
    QCOMPARE(script(QStringLiteral("document.characterSet")).toString(), QStringLiteral("windows-1251"));
    QCOMPARE(script(QStringLiteral("document.getElementById('%1').textContent").arg(elementId)).toString(), text);
    const auto names = answerOf<QStringList>([&](QObject *context, auto done) { m_view->anchors(context, done); });
    QVERIFY(names);
    QCOMPARE(*names, anchors);
}

void TestHtmlView::builtInPages()
{
    QSignalSpy loaded(m_view.get(), &HtmlView::documentLoaded);
    // What follows "about:" is markup to be shown as a page. Such a page counts as a document but
    // has no file, so currentFile() stays empty.
    m_view->navigate(QStringLiteral("about:<P id=note>Документ не найден</P>"));
    // Holds right after the call, before the event loop has run: navigate() itself switches the
    // state, and a caller need not wait to see it.
    QCOMPARE(m_view->readyState(), HtmlView::ReadyState::Loading);
    QVERIFY(loaded.wait(Timeout));
    QVERIFY(m_view->hasDocument());
    QVERIFY(m_view->currentFile().isEmpty());
    const auto html = answerOf<QString>(
        [&](QObject *context, auto done) { m_view->elementOuterHtml(QStringLiteral("note"), context, done); });
    // The markup comes back as the engine writes it out, not as it was given: the tag in lower
    // case and the attribute in quotes.
    QCOMPARE(html.value_or(QString()), QStringLiteral("<p id=\"note\">Документ не найден</p>"));

    m_view->navigate(QStringLiteral("about:blank"));
    QVERIFY(loaded.wait(Timeout));
    // A blank page finishes loading like any other and emits documentLoaded, yet it counts as no
    // document.
    QVERIFY(!m_view->hasDocument());
    QVERIFY(m_view->currentFile().isEmpty());
}

void TestHtmlView::whenLoadedAnswersQueuedWhenIdle()
{
    QVERIFY(show(QStringLiteral("other.html")));
    std::optional<bool> result;
    // With the page already loaded there is no further signal to wait for, so the view has to
    // produce this answer by itself.
    m_view->whenLoaded(this, [&result](bool ok) { result = ok; });
    QVERIFY(!result); // never from inside the call: the caller may not be ready for it
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), Timeout);
    QVERIFY(*result);

    // A page still loading: the answer waits for it, and the page is there when it comes.
    std::optional<QString> fileWhenCalled;
    m_view->navigate(pagePath(QStringLiteral("page.html")));
    // Stores the title at the moment of the answer. Had the previous page still been in place,
    // this would be "Другая". A failed load stores an empty string, which ends the wait below and
    // fails the comparison after it.
    m_view->whenLoaded(this, [&](bool ok) { fileWhenCalled = ok ? m_view->title() : QString(); });
    QTRY_VERIFY_WITH_TIMEOUT(fileWhenCalled.has_value(), Timeout);
    QCOMPARE(*fileWhenCalled, QStringLiteral("Правила"));
}

void TestHtmlView::highlightsWords_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("count");

    // The page has the word in the SCRIPT too; only the text counts.
    QTest::newRow("any case") << QStringList {QStringLiteral("закон")} << false << 5;
    // Of the five matches above, two are spelt with just the first letter in upper case: "Закон"
    // and the start of "Законодательство". The others are "законах", "ЗАКОН" and the last
    // paragraph's "закон".
    QTest::newRow("case kept") << QStringList {QStringLiteral("Закон")} << true << 2;
    // "Ёлка", "ёлка" and "ЁЛКА": ignoring case has to work for this letter too, which lies outside
    // the run from А to я in Unicode.
    QTest::newRow("yo folds") << QStringList {QStringLiteral("ёлка")} << false << 3;
    // The counts of the words add up: five for the first and one for the heading "Раздел 2".
    QTest::newRow("two words") << QStringList {QStringLiteral("закон"), QStringLiteral("раздел")} << false << 6;
    QTest::newRow("absent") << QStringList {QStringLiteral("отсутствует")} << false << 0;
    // An empty word would fit at every position of the text, so it has to be left out of the
    // search.
    QTest::newRow("empty word") << QStringList {QString()} << false << 0;
}

void TestHtmlView::highlightsWords()
{
    QFETCH(QStringList, words);
    QFETCH(bool, caseSensitive);
    QFETCH(int, count);

    QVERIFY(show(QStringLiteral("page.html")));
    // Taken before anything is marked, as the reference for the state after clearHighlight().
    const auto original = answerOf<QString>([&](QObject *context, auto done) { m_view->bodyInnerHtml(context, done); });
    QVERIFY(original);

    const auto found = answerOf<int>(
        [&](QObject *context, auto done) { m_view->highlightWords(words, caseSensitive, context, done); });
    QCOMPARE(found.value_or(-1), count);
    // Numbered from 1 in document order, each one a marked element holding a word.
    QCOMPARE(script(QStringLiteral("Array.from(document.querySelectorAll('.tovira-match')).map(e => e.id).join()")).toString(),
             [count] {
                 QStringList ids;
                 for (int i = 1; i <= count; ++i) {
                     ids << QStringLiteral("tovira-match-%1").arg(i);
                 }
                 return ids.join(QLatin1Char(','));
             }());
    if (count > 0) {
        QCOMPARE(script(QStringLiteral("getComputedStyle(document.getElementById('tovira-match-1')).backgroundColor")),
                 QVariant(QStringLiteral("rgb(255, 255, 0)")));
        const QString firstWord = script(QStringLiteral("document.getElementById('tovira-match-1').textContent")).toString();
        // The mark encloses just the letters searched for, not the whole word around them: for
        // "законах" it would hold "закон". That is why its text must equal one of the words.
        QVERIFY2(words.contains(firstWord, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive), qPrintable(firstWord));
    }

    m_view->clearHighlight();
    const auto restored = answerOf<QString>([&](QObject *context, auto done) { m_view->bodyInnerHtml(context, done); });
    // Both sides are optional values. The original is known to hold one, so a time-out here fails
    // the comparison.
    QCOMPARE(restored, original);
    // The same nodes, not merely the same markup: no text node was left split.
    QCOMPARE(script(QStringLiteral("document.getElementById('intro').childNodes.length")).toInt(), 1);
}

void TestHtmlView::currentMatchScrollsIntoView()
{
    QVERIFY(show(QStringLiteral("page.html")));
    QCOMPARE(scrollTop(), 0);
    const auto found = answerOf<int>(
        [&](QObject *context, auto done) { m_view->highlightWords({QStringLiteral("закон")}, false, context, done); });
    QCOMPARE(found.value_or(-1), 5);

    m_view->setCurrentMatch(5); // the one below the tall block
    // Scrolling may take a while, so the position is polled. The block above the match is 4000px
    // high, hence a position beyond 3000 cannot be reached without bringing the end of the page
    // into view.
    QTRY_VERIFY_WITH_TIMEOUT(scrollTop() > 3000, Timeout);
    // One id in the list means that the mark of the current match moves: setting a new one takes
    // it from the old one.
    QCOMPARE(script(QStringLiteral("Array.from(document.querySelectorAll('.tovira-current')).map(e => e.id).join()")).toString(),
             QStringLiteral("tovira-match-5"));
    m_view->setCurrentMatch(1);
    QTRY_COMPARE_WITH_TIMEOUT(scrollTop(), 0, Timeout);
    QCOMPARE(script(QStringLiteral("Array.from(document.querySelectorAll('.tovira-current')).map(e => e.id).join()")).toString(),
             QStringLiteral("tovira-match-1"));
    m_view->clearHighlight();
}

void TestHtmlView::refusedLinkStaysOnPage()
{
    QSignalSpy fresh(m_view.get(), &HtmlView::documentLoaded);
    // Replaces the entry of the page shown before, so that the history starts empty and the later
    // checks of canGoBack() speak about this test's navigation alone.
    m_view->navigate(pagePath(QStringLiteral("page.html")), HtmlView::NoHistoryEntry);
    QVERIFY(fresh.wait(Timeout));
    QVERIFY(!m_view->canGoBack());
    bool refuse = true;
    QList<QUrl> asked;
    // The handler answers through the pointer, so it has to run inside the emit; a queued call
    // would write too late for the view to see it. It refers to local variables, and init()
    // disconnects it before the next test.
    connect(m_view.get(), &HtmlView::beforeNavigate, this,
            [&](const QUrl &url, bool *cancel) {
                asked << url;
                *cancel = refuse;
            },
            Qt::DirectConnection);
    QSignalSpy loaded(m_view.get(), &HtmlView::documentLoaded);
    QSignalSpy commands(m_view.get(), &HtmlView::commandStateChanged);
    const QUrl other = QUrl::fromLocalFile(pagePath(QStringLiteral("other.html")));

    // A click made by script is enough here, since the navigation is to be refused and leaves no
    // history entry.
    script(QStringLiteral("document.getElementById('next').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Timeout);
    QCOMPARE(asked.constFirst(), other);
    QTRY_COMPARE_WITH_TIMEOUT(m_view->readyState(), HtmlView::ReadyState::Complete, Timeout);
    // After a refusal the view must not stay in the loading state: whenLoaded() still answers,
    // with true, for the page that remained.
    const auto ok = answerOf<bool>([&](QObject *context, auto done) { m_view->whenLoaded(context, done); });
    QCOMPARE(ok, std::optional<bool>(true));
    QCOMPARE(m_view->currentFile(), pagePath(QStringLiteral("page.html")));
    QCOMPARE(script(QStringLiteral("document.title")).toString(), QStringLiteral("Правила"));
    QCOMPARE(loaded.size(), 0); // the refusal is no load of a document

    // Let through, a user's click follows the link and the way back opens (the engine skips entries
    // that scripts added without a user's gesture when going back).
    refuse = false;
    // Restores no state from the refused attempt: the second question, counted below, shows that a
    // link refused once is asked about again.
    clickOn(QStringLiteral("next"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(loaded.wait(Timeout));
    QCOMPARE(loaded.constFirst().constFirst().toBool(), true);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(m_view->currentFile(), pagePath(QStringLiteral("other.html")));
    QVERIFY(m_view->canGoBack());
    QVERIFY(!commands.isEmpty());
    // The signal carries whether back is possible, then whether forward is. Following a link opens
    // the way back and leaves nothing ahead.
    QCOMPARE(commands.constLast(), (QVariantList{true, false}));

    // Back is a navigation the viewer is asked about too.
    m_view->goBack();
    QVERIFY(loaded.wait(Timeout));
    QCOMPARE(asked.size(), 3);
    QCOMPARE(m_view->currentFile(), pagePath(QStringLiteral("page.html")));
    QVERIFY(m_view->canGoForward());

    // Our own navigation with "no history entry" leaves no way back.
    m_view->navigate(pagePath(QStringLiteral("other.html")), HtmlView::NoHistoryEntry | HtmlView::NoCacheWrite);
    QVERIFY(loaded.wait(Timeout));
    // Still three questions, for the refused link, the followed link and the way back. A
    // navigation started by the program is not put to beforeNavigate.
    QCOMPARE(asked.size(), 3);
    QVERIFY(!m_view->canGoBack());
    QVERIFY(!m_view->canGoForward());
    QCOMPARE(commands.constLast(), (QVariantList{false, false}));
}

void TestHtmlView::newWindowRequestOpensNothing_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("target _blank") << "away" << Qt::KeyboardModifiers();
    QTest::newRow("ctrl-click") << "next" << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("shift-click") << "next" << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestHtmlView::newWindowRequestOpensNothing()
{
    QFETCH(QString, link);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QVERIFY(show(QStringLiteral("page.html")));
    // Counted before the click, so that a window opened by the request would show as a difference.
    const int windows = QApplication::topLevelWidgets().size();
    QSignalSpy requested(m_view.get(), &HtmlView::newWindowRequested);
    QSignalSpy asked(m_view.get(), &HtmlView::beforeNavigate);

    // A user's click: the engine opens windows for user gestures only.
    clickOn(link, modifiers);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(requested.wait(Timeout));
    QCOMPARE(requested.constFirst().constFirst().toUrl(), QUrl::fromLocalFile(pagePath(QStringLiteral("other.html"))));
    // A request for a new window is reported by its own signal and not also as a navigation, so a
    // handler of both is not told twice about one click.
    QCOMPARE(asked.size(), 0);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QCOMPARE(m_view->currentFile(), pagePath(QStringLiteral("page.html")));
    QCOMPARE(script(QStringLiteral("document.title")).toString(), QStringLiteral("Правила"));
}

void TestHtmlView::textSizeLevels_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("level");

    // Levels run from 0 to 4, and a request outside that range takes the nearest end: -3 gives 0
    // and 9 gives 4.
    QTest::newRow("below range") << -3 << 0;
    QTest::newRow("smallest") << 0 << 0;
    QTest::newRow("normal") << 2 << 2;
    QTest::newRow("largest") << 4 << 4;
    QTest::newRow("above range") << 9 << 4;
}

void TestHtmlView::textSizeLevels()
{
    QFETCH(int, requested);
    QFETCH(int, level);

    QVERIFY(show(QStringLiteral("page.html")));
    // Measured at the normal level, which init() has set, as the base for the expected widths.
    const int normalWidth = script(QStringLiteral("window.innerWidth")).toInt();
    m_view->setTextSizeLevel(requested);
    QCOMPARE(m_view->textSizeLevel(), level);
    // The page sees the size change (its CSS width shrinks as text grows), and keeps it on the next page.
    const QList<qreal> factors = {0.8, 0.9, 1.0, 1.15, 1.3};
    // With a base of 800, level 0 gives 800 / 0.8 = 1000 and level 4 gives 800 / 1.3 = 615.4,
    // rounded to 615. The list of factors is indexed by level and has to agree with the view's
    // own.
    QTRY_COMPARE_WITH_TIMEOUT(script(QStringLiteral("window.innerWidth")).toInt(), qRound(normalWidth / factors[level]), Timeout);
    QVERIFY(show(QStringLiteral("other.html")));
    QCOMPARE(m_view->textSizeLevel(), level);
    // innerWidth includes the scroll bar, so the tall first page and this short one can be
    // measured against the same base.
    QTRY_COMPARE_WITH_TIMEOUT(script(QStringLiteral("window.innerWidth")).toInt(), qRound(normalWidth / factors[level]), Timeout);
}

void TestHtmlView::printsToPdf()
{
    QVERIFY(show(QStringLiteral("page.html")));
    const QString pdfPath = m_dir.filePath(QStringLiteral("page.pdf"));
    const auto ok = answerOf<bool>([&](QObject *context, auto done) { m_view->printToPdf(pdfPath, context, done); });
    // Comparing with a filled optional requires an answer of true; a time-out leaves the optional
    // empty and fails as well.
    QCOMPARE(ok, std::optional<bool>(true));
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.size() > 1000);
    QCOMPARE(pdf.read(4), QByteArray("%PDF"));

    // On a printer that the caller lets go at once, as a dialog's printer goes.
    const QString printedPath = m_dir.filePath(QStringLiteral("printed.pdf"));
    std::optional<bool> printed;
    {
        // The block ends the printer's life before the wait below starts the event loop. Whatever
        // the view needs of its settings has to be taken over during print().
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printedPath);
        m_view->print(&printer, this, [&printed](bool ok) { printed = ok; });
    }
    QTRY_VERIFY_WITH_TIMEOUT(printed.has_value(), Timeout);
    QVERIFY(*printed);
    QFile printedPdf(printedPath);
    QVERIFY(printedPdf.open(QIODevice::ReadOnly));
    QCOMPARE(printedPdf.read(4), QByteArray("%PDF"));

    const QString unwritable = m_dir.filePath(QStringLiteral("missing-folder/page.pdf"));
    const auto failed = answerOf<bool>([&](QObject *context, auto done) { m_view->printToPdf(unwritable, context, done); });
    // An explicit false is required: a failure to write has to be answered too, or the caller
    // would wait for ever.
    QCOMPARE(failed, std::optional<bool>(false));
    QVERIFY(!QFile::exists(unwritable));
}

void TestHtmlView::keyFilterWithholdsKeys()
{
    QVERIFY(show(QStringLiteral("page.html")));
    m_view->focusPage();
    QWidget *keys = m_view->focusProxy();
    QVERIFY(keys);
    // The largest scroll position: the height of the whole content less the part visible at once.
    const int bottom = script(QStringLiteral("document.scrollingElement.scrollHeight - window.innerHeight")).toInt();
    QVERIFY(bottom > 3000);

    QList<int> seen;
    // The filter returns true to let a key through and false to withhold it. It sees other key
    // events besides presses, so only presses are noted. The lambda refers to the local list and
    // must be removed before that goes out of scope.
    m_view->keyFilter = [&seen](QKeyEvent *event) {
        if (event->type() == QEvent::KeyPress) {
            seen << event->key();
        }
        return event->key() != Qt::Key_End;
    };
    // Had End reached the page, PageDown after it would leave the page at its bottom.
    QTest::keyClick(keys, Qt::Key_End);
    QTest::keyClick(keys, Qt::Key_PageDown);
    QTRY_VERIFY_WITH_TIMEOUT(scrollTop() > 0, Timeout);
    // PageDown moves by less than one window height, about 600px, while half of the bottom
    // position is more than 1500. A position below the half therefore proves that End had no
    // effect.
    QVERIFY2(scrollTop() < bottom / 2, qPrintable(QString::number(scrollTop())));
    QVERIFY(seen.contains(Qt::Key_End));
    QVERIFY(seen.contains(Qt::Key_PageDown));

    m_view->keyFilter = nullptr;
    // The counter-check: without the filter the same key takes the page to its bottom, so it was
    // the filter that held it back.
    QTest::keyClick(keys, Qt::Key_End);
    QTRY_COMPARE_WITH_TIMEOUT(scrollTop(), bottom, Timeout);
}

void TestHtmlView::compatibilityStyleForQuirksPages()
{
    // Returns four numbers: left edge and width of the text, how far the content runs beyond the
    // window to the right, and how many compatibility style elements the head holds.
    const QString measure = QStringLiteral(
        "(() => { const r = document.getElementById('text').getBoundingClientRect();"
        " const s = document.scrollingElement;"
        " return [Math.round(r.left), Math.round(r.width), s.scrollWidth - s.clientWidth,"
        "         document.head.querySelectorAll('style#tovira-compat').length]; })()");

    QVERIFY(show(QStringLiteral("quirks.html")));
    QVariantList box = script(measure).toList();
    QCOMPARE(box.size(), 4);
    QCOMPARE(box[0].toInt(), 0);   // starts at the left margin (LEFTMARGIN=0)
    QVERIFY(box[1].toInt() > 400); // as wide as the text can be, not 100px
    QCOMPARE(box[2].toInt(), 0);   // nothing runs off to the right
    // Exactly one element: the style is present and was not inserted twice.
    QCOMPARE(box[3].toInt(), 1);

    // Without it the engine shows the quirk: a 100px column in the middle, text overflowing to the right.
    m_view->setCompatibilityStyle(QString());
    // The change reaches the page already shown, without a reload, but not at once, hence the
    // polling. value(1) on an empty list gives an invalid variant and so 0, where an index would
    // run past the end.
    QTRY_COMPARE_WITH_TIMEOUT(script(measure).toList().value(1).toInt(), 100, Timeout);
    // A 100px column centred in a window 800px wide starts at (800 - 100) / 2 = 350.
    QVERIFY(script(measure).toList().value(0).toInt() > 300);
    QVERIFY(show(QStringLiteral("quirks.html"))); // and the view's style holds for the next page
    QCOMPARE(script(measure).toList().value(1).toInt(), 100);

    // Puts back the default for the tests that follow, since init() does not do it.
    m_view->setCompatibilityStyle(HtmlView::defaultCompatibilityStyle());
    QTRY_COMPARE_WITH_TIMEOUT(script(measure).toList().value(0).toInt(), 0, Timeout);
}

void TestHtmlView::contextMenuIsOnlyReported()
{
    QVERIFY(show(QStringLiteral("page.html")));
    QSignalSpy requested(m_view.get(), &HtmlView::contextMenuRequested);
    const QPoint inside(200, 200);
    QTest::mouseClick(m_view->focusProxy(), Qt::RightButton, {}, inside);
    QVERIFY(requested.wait(Timeout));
    // The signal gives the position in screen coordinates, ready for opening a menu there. The
    // comparison holds because the focus proxy, which got the click, starts at the view's own
    // corner.
    QCOMPARE(requested.constFirst().constFirst().toPoint(), m_view->mapToGlobal(inside));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestHtmlView::destroyedViewCallsNothingBack_data()
{
    QTest::addColumn<QString>("pending");
    QTest::newRow("page loading") << "load";
    QTest::newRow("script running") << "script";
    QTest::newRow("pdf printing") << "pdf";
    QTest::newRow("printer printing") << "printer";
    QTest::newRow("context gone") << "context";
}

void TestHtmlView::destroyedViewCallsNothingBack()
{
    QFETCH(QString, pending);

    auto view = std::make_unique<HtmlView>();
    view->resize(400, 300);
    view->show();
    // Context, printer and counter outlive the view in the rows that destroy it. A callback that
    // stays away there is held back by the end of the view, not by the end of its context.
    QObject context;
    QPrinter printer;
    int calls = 0;
    connect(view.get(), &HtmlView::documentLoaded, &context, [&calls] { ++calls; });
    view->navigate(pagePath(QStringLiteral("page.html")));
    if (pending != QLatin1String("load")) {
        QSignalSpy loaded(view.get(), &HtmlView::documentLoaded);
        QVERIFY(loaded.wait(Timeout));
        // The load just awaited was counted by the connection above, so the count starts again
        // from zero.
        calls = 0;
    }

    // Each pending answer would count a call.
    if (pending == QLatin1String("load")) {
        view->whenLoaded(&context, [&calls](bool) { ++calls; });
        view->anchors(&context, [&calls](const QStringList &) { ++calls; });
    } else if (pending == QLatin1String("script")) {
        // The loop keeps the page busy, so that the view is destroyed while the script is likely
        // still running and the highlighting behind it has not begun.
        view->runScript(QStringLiteral("let n = 0; for (let i = 0; i < 2e7; ++i) { n += i; } n"), &context,
                        [&calls](const QVariant &) { ++calls; });
        view->highlightWords({QStringLiteral("закон")}, false, &context, [&calls](int) { ++calls; });
    } else if (pending == QLatin1String("pdf")) {
        view->printToPdf(m_dir.filePath(QStringLiteral("gone.pdf")), &context, [&calls](bool) { ++calls; });
    } else if (pending == QLatin1String("printer")) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(QStringLiteral("printer.pdf")));
        view->print(&printer, &context, [&calls](bool) { ++calls; });
    } else {
        // The view lives on, the context does not: its answer is dropped, a later one still comes.
        auto gone = std::make_unique<QObject>();
        view->runScript(QStringLiteral("1"), gone.get(), [&calls](const QVariant &) { ++calls; });
        // The context goes before the event loop runs again, so the answer finds it gone when it
        // arrives.
        gone.reset();
        std::optional<QVariant> later;
        // The second answer marks the time by which the first should have come, so the zero
        // checked below is not just a matter of looking too early.
        view->runScript(QStringLiteral("2"), &context, [&later](const QVariant &value) { later = value; });
        QTRY_VERIFY_WITH_TIMEOUT(later.has_value(), Timeout);
        QCOMPARE(later->toInt(), 2);
        QCOMPARE(calls, 0);
        return;
    }
    view.reset();

    // Whatever the engine still had under way settles on the shared view's next load.
    QVERIFY(show(QStringLiteral("other.html")));
    QCOMPARE(calls, 0);
}

// A page may show the files of its own folder only: a frame or a picture from anywhere else on the
// disk shows nothing of it, and a link followed inside a frame is asked about like any other.
void TestHtmlView::pagesLoadOnlyAllowedLocalFiles()
{
    const QString own = m_dir.filePath(QStringLiteral("own"));
    const QString outside = m_dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(own) && QDir().mkpath(outside));
    // Reports success only if every byte was taken. The file closes on return, so the content is
    // on the disk before the page asks for it.
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(picture.save(&buffer, "PNG"));
    const QString outsideUrl = QUrl::fromLocalFile(outside).toString();
    QVERIFY(write(outside + QStringLiteral("/secret.txt"), "secret-of-the-user"));
    QVERIFY(write(outside + QStringLiteral("/pic.png"), png));
    QVERIFY(write(outside + QStringLiteral("/away.htm"), "<html><body>outside-page</body></html>"));
    QVERIFY(write(own + QStringLiteral("/pic.png"), png));
    // A link in the frame fills it, so that a click anywhere in the frame follows it.
    QVERIFY(write(own + QStringLiteral("/inner.htm"),
                  "<html><body style=\"margin:0\"><a id=away href=\"" + outsideUrl.toUtf8()
                      + "/away.htm\" style=\"display:block;width:300px;height:100px\">away</a></body></html>"));
    QVERIFY(write(own + QStringLiteral("/frames.htm"),
                  "<html><body style=\"margin:0\">"
                  "<iframe id=secret src=\"" + outsideUrl.toUtf8() + "/secret.txt\""
                  " style=\"position:absolute;left:0;top:0;width:300px;height:100px;border:0\"></iframe>"
                  "<iframe id=inner src=\"inner.htm\" style=\"position:absolute;left:0;top:120px;width:300px;height:100px;border:0\"></iframe>"
                  "<img id=ownpic src=\"pic.png\" style=\"position:absolute;top:240px\">"
                  "<img id=outpic src=\"" + outsideUrl.toUtf8() + "/pic.png\" style=\"position:absolute;top:260px\">"
                  "</body></html>"));

    m_view->setAllowedLocalPaths({own});
    QSignalSpy loaded(m_view.get(), &HtmlView::documentLoaded);
    m_view->navigate(own + QStringLiteral("/frames.htm"));
    QVERIFY(loaded.wait(Timeout));
    // Gives an empty string when the page cannot reach the frame's document or it has no body, so
    // polling can start before the frame has loaded.
    const auto frameText = [this](const QString &id) {
        return script(QStringLiteral("(() => { const d = document.getElementById('%1').contentDocument;"
                                     " return d && d.body ? d.body.innerText : ''; })()").arg(id)).toString();
    };
    // Our own frame is readable from the page: the outside one would be too, had it loaded.
    QTRY_COMPARE_WITH_TIMEOUT(frameText(QStringLiteral("inner")), QStringLiteral("away"), Timeout);
    QVERIFY2(!frameText(QStringLiteral("secret")).contains(QLatin1String("secret-of-the-user")),
             qPrintable(frameText(QStringLiteral("secret"))));
    // naturalWidth is the picture's own width, 8 here, and 0 for one that did not load. The
    // outside picture is looked at after its neighbour has arrived, because nothing signals that a
    // picture stays away.
    QTRY_COMPARE_WITH_TIMEOUT(script(QStringLiteral("document.getElementById('ownpic').naturalWidth")).toInt(), 8, Timeout);
    QCOMPARE(script(QStringLiteral("document.getElementById('outpic').naturalWidth")).toInt(), 0);

    QList<QUrl> asked;
    bool refuse = true;
    // Connected after the page and its frames have loaded, so the count of questions begins with
    // the clicks below.
    connect(m_view.get(), &HtmlView::beforeNavigate, this,
            [&](const QUrl &url, bool *cancel) {
                asked << url;
                *cancel = refuse;
            },
            Qt::DirectConnection);
    const QUrl away(outsideUrl + QStringLiteral("/away.htm"));
    // The inner frame covers 0 to 300 across and 120 to 220 down, so this point is its centre, and
    // the link inside it fills the frame.
    QTest::mouseClick(m_view->focusProxy(), Qt::LeftButton, {}, QPoint(150, 170));
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, Timeout);
    QCOMPARE(asked.constFirst(), away);
    // Let through by the window, a frame still goes nowhere outside the allowed folder.
    refuse = false;
    QTest::mouseClick(m_view->focusProxy(), Qt::LeftButton, {}, QPoint(150, 170));
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 2, Timeout);
    // A navigation that does not happen sends no signal to wait for, so a fixed pause gives it
    // time to show. The outside page would read "outside-page", while the frame has to keep the
    // text of its link.
    QTest::qWait(500);
    QCOMPARE(frameText(QStringLiteral("inner")), QStringLiteral("away"));
    QCOMPARE(m_view->currentFile(), own + QStringLiteral("/frames.htm"));
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestHtmlView)
#include "tst_htmlview.moc"
