// The viewer window over a real page view: what it shows around a document, its edition tabs and
// contents panel, its keys, and closing it while a page loads.

#include <app/interfacelanguage.h>
#include <core/tempfolder.h>
#include <edgebase.h>
#include <settings/settings.h>
#include <support/replacedtext.h>
#include <support/testbase.h>
#include <support/testfolder.h>
#include <viewer/contentspanel.h>
#include <viewer/documentstatus.h>
#include <viewer/htmlview.h>
#include <viewer/tf_htmlviewer.h>
#include <viewer/tf_textsearch.h>
#include <viewer/viewerkeys.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QFile>
#include <QUrl>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Answers the find question in place of the user.
class FixedAnswer : public TFindPrompt
{
public:
    explicit FixedAnswer(const QString &answer)
        : m_answer(answer)
    {
    }
    // Ignores the parent widget and opens no dialog, so a search started by findInDocument() goes
    // on without a user. Each call gives the same text.
    QString askText(QWidget *) override { return m_answer; }

private:
    QString m_answer;
};

} // namespace

// Qt Test runs the slots in the order declared here, initTestCase() first, and calls a slot ending
// in _data for the rows of the slot it is named after. All tests share one base and one settings
// object, so a setting that a test changes and leaves is still changed for the tests after it.
// Viewers are not shared: each test makes its own.
class TestViewerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void documentWithItsStatusAndCaption();
    void damagedTextIsSaidToBeDamaged();
    void documentShowsNoOtherLocalFiles();
    void editionTabs();
    void contentsPanel();
    void headingAnchors_data();
    void headingAnchors();
    void contentsJumpOnOneClick();
    void keys();
    void hotKeys();
    void hintsNameTheirOwnKeys();
    void escape();
    void findInDocument();
    void findOverElementBoundaries();
    void printedPdfKeepsTheText_data();
    void printedPdfKeepsTheText();
    void wordExportOfPageAndSelection();
    void closedWhileLoading();
    void openWindowFollowsTheLanguage();

private:
    // Gives a shown viewer with its page loaded, or null when the load is refused, fails or takes
    // over 30 seconds. Callers check the pointer with QVERIFY before they use it.
    std::unique_ptr<TF_HTMLViewer> open(int id, qint32 family = 0);

    // Members are destroyed in reverse order, so the settings and the data module go before the
    // folders that hold their files.
    QTemporaryDir m_temp;
    TestFolder m_edge;
    TDM m_dm;
    std::unique_ptr<TSettings> m_settings;
};

void TestViewerWindow::initTestCase()
{
    // The order matters here: the temporary folder is set before any viewer can write a page, and
    // the base files are built before the data module opens them. The settings come last, on the
    // path of the finished base.
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_edge.baseFiles());
    openTestBase(m_dm, m_edge.path(), EdgeBase::BaseId);
    m_settings = std::make_unique<TSettings>(m_edge.path(), m_edge.file(QStringLiteral("settings.ini")));
}

// Shows the window first, because isVisible() on a tab bar or a tree is false as long as the
// window around it is hidden. Several tests rely on that, and the scroll test relies on the height
// of 600 being small against its spacers of 3000 pixels.
std::unique_ptr<TF_HTMLViewer> TestViewerWindow::open(int id, qint32 family)
{
    auto viewer = std::make_unique<TF_HTMLViewer>(*m_settings, m_dm);
    viewer->setHasWindowButton(true);
    viewer->resize(900, 600);
    viewer->show();
    // The spy has to exist before the load starts. wait() counts only signals that arrive while it
    // runs, so this works because pageShown comes from the event loop after LoadDocument() has
    // returned.
    QSignalSpy shown(viewer.get(), &TF_HTMLViewer::pageShown);
    if (!viewer->LoadDocument(TDocumentRequest::fromList(id, family))) {
        return nullptr;
    }
    // The first argument of pageShown says whether the page loaded. A page that arrives with false
    // is treated like one that never arrives.
    if (!shown.wait(30000) || !shown.first().first().toBool()) {
        return nullptr;
    }
    return viewer;
}

void TestViewerWindow::documentWithItsStatusAndCaption()
{
    auto viewer = open(EdgeBase::EmblemShown);
    QVERIFY(viewer);
    QCOMPARE(viewer->currentId(), EdgeBase::EmblemShown);
    // The type names the window; the name's inner quotes become apostrophes.
    QCOMPARE(viewer->caption(), QStringLiteral("Закон - Закон про \"герб\" і м'ясо"));
    QCOMPARE(viewer->statusText(), QStringLiteral("Статус:\nДействующий"));
    QVERIFY(viewer->browser()->currentFile().endsWith(QStringLiteral(".htm")));
    // The title is polled because it comes from the page itself and may reach the browser object
    // later than pageShown.
    QTRY_COMPARE_WITH_TIMEOUT(viewer->browser()->title(), QStringLiteral("Tovira"), 10000);

    // A status of 0 reads "not yet in force"; lost force names its date.
    QCOMPARE(TDocumentStatus::text(0, QString()), QStringLiteral("Статус:\nНе вступил в силу"));
    QCOMPARE(TDocumentStatus::text(2, QStringLiteral("01.02.2020")), QStringLiteral("Статус:\nУтративший силу\nс 01.02.2020"));
}

void TestViewerWindow::damagedTextIsSaidToBeDamaged()
{
    // A cut packed text: the user learns that the base is damaged, not that the text is missing.
    const ReplacedText damage(m_edge.baseFiles().textsFile(), EdgeBase::HeaderMissing, damagedBodies().at(1).second);
    // Made by hand rather than through open(), which would return null for the refused load and
    // lose the outcome and the notice checked below.
    TF_HTMLViewer viewer(*m_settings, m_dm);
    QSignalSpy notices(&viewer, &TF_HTMLViewer::notice);
    QVERIFY(!viewer.LoadDocument(TDocumentRequest::fromList(EdgeBase::HeaderMissing, 0)));
    // Compared as integers, so that a mismatch prints both values.
    QCOMPARE(int(viewer.lastOutcome()), int(TLoadedDocument::Outcome::Damaged));
    QCOMPARE(notices.size(), 1);
    // Only the beginning of the notice is fixed, with the document's number put in for %1.
    // Whatever follows it may change without breaking this check.
    QVERIFY2(notices.first().first().toString().startsWith(
                 QStringLiteral("Текст документа %1 в базе повреждён.").arg(EdgeBase::HeaderMissing)),
             qPrintable(notices.first().first().toString()));
}

// A document's HTML comes from the base: a frame or a picture naming a file of the user's elsewhere
// on the disk shows nothing of it, while the document's own pictures and the emblem still show.
void TestViewerWindow::documentShowsNoOtherLocalFiles()
{
    TestFolder outside;
    {
        // Both files are opened in a block of their own, so their destructors flush and close them
        // before the page is asked to load them.
        QFile secret(outside.file(QStringLiteral("secret.txt")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("secret-of-the-user");
        QFile picture(outside.file(QStringLiteral("pic.gif")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
        picture.write(gif);
    }
    // The encoded form is a file URL with blanks and other special characters escaped, so any
    // temporary path fits into the quoted src attributes below.
    const QByteArray outsideUrl = QUrl::fromLocalFile(outside.path()).toEncoded();
    const QByteArray body = "<P>Text.</P><IMG id=own SRC=\"img\\1.png\">"
                            "<iframe id=secret src=\"" + outsideUrl + "/secret.txt\"></iframe>"
                            "<img id=outside src=\"" + outsideUrl + "/pic.gif\">";
    // The planted text must not outlive this test: later tests load the same document and look for
    // words of its usual text.
    const ReplacedText planted(m_edge.baseFiles().textsFile(), EdgeBase::EmblemShown, body);
    // A page written for the document before or here would be shown again as it is.
    TempFolder::CleanTempFiles(TempFolder::ListFiles);
    // Locals are destroyed in reverse order, so this runs after the viewer is gone and before the
    // planted text goes. The page written from the planted body is therefore removed, and the next
    // test to open this document gets a newly written one.
    const auto forget = qScopeGuard([] { TempFolder::CleanTempFiles(TempFolder::ListFiles); });
    auto viewer = open(EdgeBase::EmblemShown);
    QVERIFY(viewer);
    // Turns the asynchronous runScript() into a plain call by running the event loop until the
    // callback has come, for 10 seconds at most. A separate flag marks the answer, since a script
    // that yields null also gives an invalid QVariant and validity alone could not tell the two
    // apart.
    const auto value = [&viewer](const QString &script) {
        QVariant answer;
        bool answered = false;
        viewer->browser()->runScript(script, viewer.get(), [&](const QVariant &v) {
            answer = v;
            answered = true;
        });
        [[maybe_unused]] const bool done = QTest::qWaitFor([&answered] { return answered; }, 10000);
        return answer;
    };
    // naturalWidth stays 0 until a picture has loaded. The two permitted pictures are waited for
    // first, which shows that this page does load pictures before the 0 of the outside one is
    // read.
    QTRY_VERIFY_WITH_TIMEOUT(value(QStringLiteral("document.getElementById('own').naturalWidth")).toInt() > 0, 10000);
    // The planted body names no gerb.gif, so this picture comes from the page built around the
    // body. The selector matches the end of src, because the folder in front differs from run to
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(value(QStringLiteral("document.querySelector('img[src$=\"gerb.gif\"]').naturalWidth")).toInt() > 0, 10000);
    QCOMPARE(value(QStringLiteral("document.getElementById('outside').naturalWidth")).toInt(), 0);
    // contentDocument is null when the page may not look into the frame. The script turns that,
    // and a document without a body, into an empty string, so an empty frame and one with an error
    // text both pass as long as the secret is not in it.
    const QString frame = value(QStringLiteral("(() => { const d = document.getElementById('secret').contentDocument;"
                                               " return d && d.body ? d.body.innerText : ''; })()"))
                              .toString();
    QVERIFY2(!frame.contains(QLatin1String("secret-of-the-user")), qPrintable(frame));
}

void TestViewerWindow::editionTabs()
{
    auto viewer = open(EdgeBase::ThreeEditions, EdgeBase::ThreeEditions);
    QVERIFY(viewer);
    QTabBar *tabs = viewer->editionTabs();
    // The request names ThreeEditions itself, yet with a family given the viewer opens
    // ThreeEditions + 2, the edition of the last tab. That is why the current index is 2 of 0 to
    // 2.
    QCOMPARE(viewer->currentId(), EdgeBase::ThreeEditions + 2);
    QCOMPARE(tabs->count(), 3);
    QVERIFY(tabs->isVisible());
    QCOMPARE(tabs->currentIndex(), 2);

    // A tab shows exactly its edition and leaves the tabs as they are.
    QSignalSpy shown(viewer.get(), &TF_HTMLViewer::pageShown);
    // Changing the index in code emits currentChanged just as a click does, so the viewer's own
    // handler loads the page. It must load this very edition: going through the family's default
    // again would end at ThreeEditions + 2.
    tabs->setCurrentIndex(0);
    QVERIFY(shown.wait(30000));
    QCOMPARE(viewer->currentId(), EdgeBase::ThreeEditions);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 0);

    // One edition: no tabs.
    auto single = open(EdgeBase::EmblemByType, EdgeBase::EmblemByType);
    QVERIFY(single);
    QVERIFY(!single->editionTabs()->isVisible());
}

void TestViewerWindow::contentsPanel()
{
    // Set before the window opens, and not put back afterwards: later tests run with the same
    // value.
    m_settings->ContentState = 1;
    auto viewer = open(EdgeBase::EmblemShown);
    QVERIFY(viewer);
    QTreeWidget *tree = viewer->contentsTree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    // The contents are three levels deep here: the heading is a child of a child of the first top
    // item.
    QCOMPARE(tree->topLevelItem(0)->child(0)->child(0)->text(0), QStringLiteral("Ставка"));
    QVERIFY(tree->isVisible());

    // An anchor is a Latin letter for the kind of heading followed by its number without the
    // closing full stop, so "Стаття 12. Права" gives S12. A heading of another kind gives an empty
    // string.
    QCOMPARE(TContentsPanel::headingAnchor(QStringLiteral("Стаття 12. Права")), QStringLiteral("S12"));
    QCOMPARE(TContentsPanel::headingAnchor(QStringLiteral("Глава 3 Загальне")), QStringLiteral("G3"));
    QCOMPARE(TContentsPanel::headingAnchor(QStringLiteral("Додаток 1")), QString());
    QVERIFY(TContentsPanel::nodeAnchor(tree->topLevelItem(0)->child(0)).startsWith(QStringLiteral("cnode_")));
    // The six characters are the prefix "cnode_" checked above, with 32 more after it.
    QCOMPARE(TContentsPanel::nodeAnchor(tree->topLevelItem(0)->child(0)).size(), 6 + 32);

    // Without contents: a narrow strip whose button says there is none.
    auto plain = open(EdgeBase::EmblemByAuthor);
    QVERIFY(plain);
    // Child widgets are found by object name here and in other tests, so renaming such a widget in
    // the viewer makes these lookups return null.
    auto *button = plain->findChild<QToolButton *>(QStringLiteral("ButtOpenTreePanel"));
    QVERIFY(button);
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("Отсутствует содержание для данного документа"));
    QVERIFY(!plain->contentsTree()->isVisible());
}

// Each row is one run of headingAnchors(). Numbers are kept as they are written: IV gives GIV and
// not G4, and the Cyrillic letter in 7-Б stays Cyrillic. "Главами 3" starts with the letters of
// "Глава" but has no blank after them, so it gets no anchor.
void TestViewerWindow::headingAnchors_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("inserted article") << QStringLiteral("Стаття 12-1. Права") << QStringLiteral("S12-1");
    QTest::newRow("number at the end") << QStringLiteral("Стаття 5") << QStringLiteral("S5");
    QTest::newRow("roman chapter") << QStringLiteral("Глава IV. Загальні положення") << QStringLiteral("GIV");
    QTest::newRow("arabic chapter") << QStringLiteral("Глава 3 Загальне") << QStringLiteral("G3");
    QTest::newRow("roman section") << QStringLiteral("Розділ XII ПРИКІНЦЕВІ") << QStringLiteral("RXII");
    QTest::newRow("lettered article") << QStringLiteral("Стаття 7-Б. Додаткова") << QStringLiteral("S7-Б");
    QTest::newRow("chapter wants a blank") << QStringLiteral("Главами 3") << QString();
    QTest::newRow("other heading") << QStringLiteral("Додаток 1") << QString();
}

void TestViewerWindow::headingAnchors()
{
    QFETCH(QString, heading);
    QFETCH(QString, anchor);
    QCOMPARE(TContentsPanel::headingAnchor(heading), anchor);
}

void TestViewerWindow::contentsJumpOnOneClick()
{
    // The tree must be visible for the clicks below, as they go to real positions in its viewport.
    m_settings->ContentState = 1;
    auto viewer = open(EdgeBase::EmblemShown);
    QVERIFY(viewer);
    // Headings far down the page, each behind its anchor.
    QVariant added;
    // Each anchor gets 3000 pixels of empty space in front of it, and 3000 more follow the last
    // one, so that even this one can be scrolled to the top of the window. The closing true gives
    // the callback a value that shows the script ran to its end.
    viewer->browser()->runScript(
        QStringLiteral("for (const name of ['S12-1', 'GIV']) {"
                       "  const space = document.createElement('div'); space.style.height = '3000px';"
                       "  const anchor = document.createElement('a'); anchor.name = name;"
                       "  document.body.append(space, anchor, name);"
                       "}"
                       "document.body.append(Object.assign(document.createElement('div'), {style: 'height:3000px'})); true"),
        this, [&added](const QVariant &value) { added = value; });
    QTRY_VERIFY_WITH_TIMEOUT(added.toBool(), 10000);
    auto *panel = viewer->findChild<TContentsPanel *>();
    // These two headings give the anchors S12-1 and GIV, the names the script has just put into
    // the page. They replace the document's own contents, and each becomes a top item of the tree.
    panel->setContents(QStringLiteral("Стаття 12-1. Права\r\nГлава IV. Загальні"), {});
    QTreeWidget *tree = viewer->contentsTree();
    QVERIFY(tree->isVisible());
    // Asks the page for its scroll position and runs the event loop until the answer is there, up
    // to 5 seconds. A position is never negative, so -1 stands for no answer yet and is also what
    // a timeout returns.
    const auto scrollTop = [&] {
        int top = -1;
        viewer->browser()->scrollTop(this, [&top](int y) { top = y; });
        for (int wait = 0; wait < 100 && top < 0; ++wait) {
            QTest::qWait(50);
        }
        return top;
    };
    int previous = 0;
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        // visualItemRect() is in viewport coordinates, so the click is sent to the viewport and
        // not to the tree. It is a single click, with no double click and no Enter after it.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        int top = previous;
        // Waits until the page has moved from where the previous jump left it. An unanswered
        // scrollTop() gives -1, which also ends the loop and then fails the check below.
        for (int wait = 0; wait < 50 && top == previous; ++wait) {
            QTest::qWait(100);
            top = scrollTop();
        }
        // The spacer is 3000 pixels, and asking for 2000 leaves room for the layout. If the first
        // jump ends at 3100, say, the second must pass 5100, which the next anchor at about 6100
        // does.
        QVERIFY2(top > previous + 2000, qPrintable(item->text(0)));
        previous = top;
    }
}

void TestViewerWindow::keys()
{
    auto viewer = open(EdgeBase::EmblemByAuthor);
    QVERIFY(viewer);
    // The key in the hint is written as the platform writes it, so the expected text is built with
    // NativeText and not typed in.
    QCOMPARE(viewer->action(QStringLiteral("ButtFind"))->toolTip(),
             QStringLiteral("Поиск текста в документе (%1)").arg(QKeySequence(Qt::CTRL | Qt::Key_F).toString(QKeySequence::NativeText)));

    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool reachesPage;
    };
    // The last column is what keyFilter() returns: true lets the key through to the page, false
    // keeps it from the page. The modifiers decide as much as the key: Left alone scrolls the
    // page, while Ctrl + Left and Alt + Left stay with the window.
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, true},     {Qt::Key_PageDown, Qt::NoModifier, true},
        {Qt::Key_Left, Qt::ControlModifier, false}, // history back
        {Qt::Key_Left, Qt::AltModifier, false},   {Qt::Key_R, Qt::ControlModifier, false},
        {Qt::Key_F5, Qt::NoModifier, false},      {Qt::Key_A, Qt::NoModifier, false},
    };
    for (const Case &c : cases) {
        // The filter is called directly with an event made here, so the result depends neither on
        // the keyboard focus nor on which window is active.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QCOMPARE(viewer->browser()->keyFilter(&press), c.reachesPage);
    }
    // In a document card every key reaches the page, but never Alt + arrows.
    auto card = std::make_unique<TF_HTMLViewer>(*m_settings, m_dm);
    card->show();
    QSignalSpy cardShown(card.get(), &TF_HTMLViewer::pageShown);
    QVERIFY(card->ShowDocumentCard(EdgeBase::EmblemShown));
    QVERIFY(cardShown.wait(30000));
    // The same plain A that the document view above holds back.
    QKeyEvent plainKey(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QVERIFY(card->browser()->keyFilter(&plainKey));
    QKeyEvent altLeft(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(!card->browser()->keyFilter(&altLeft));

    // The text size buttons follow the level and stop at its ends.
    m_settings->FontSize800 = 3;
    // The level runs from 0 to 4. The first call goes from 3 to 4 and disables the button, and the
    // second call shows that the method keeps to the limit by itself, without the button's help.
    viewer->textLarger();
    QCOMPARE(m_settings->FontSize800, 4);
    QVERIFY(!viewer->action(QStringLiteral("ButtLarge"))->isEnabled());
    viewer->textLarger();
    QCOMPARE(m_settings->FontSize800, 4);
    QCOMPARE(viewer->browser()->textSizeLevel(), 4);
    // Written straight into the settings while the page stands at level 4. The next call gives 0
    // and not 3, so the level is taken from the settings at each step and not from a copy in the
    // viewer.
    m_settings->FontSize800 = 1;
    viewer->textSmaller();
    QCOMPARE(m_settings->FontSize800, 0);
    QVERIFY(!viewer->action(QStringLiteral("ButtSmall"))->isEnabled());
    QVERIFY(viewer->action(QStringLiteral("ButtLarge"))->isEnabled());
}

void TestViewerWindow::hotKeys()
{
    using Kind = ViewerKeys::TKeyCommand::Kind;
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int mode;
        Kind kind;
        const char *action;
    };
    // The mode says what the window shows, since the same key can mean different things in a
    // document and in its card: see the two rows for Ctrl + I.
    const int text = PageComposer::Document;
    const int card = PageComposer::DocumentCard;
    // Modifiers must match exactly: Ctrl + Shift + F is not Ctrl + F, and Shift + Backspace is not
    // Backspace. Rows of a kind other than Action expect no action name.
    const Case cases[] = {
        {Qt::Key_F, Qt::ControlModifier, text, Kind::Action, "ButtFind"},
        {Qt::Key_Left, Qt::ControlModifier, text, Kind::Action, "ButtPrevPage"},
        {Qt::Key_F3, Qt::NoModifier, text, Kind::Action, "ButtFindNext"},
        {Qt::Key_A, Qt::ControlModifier, text, Kind::Action, "mSelectAll"}, // not a setting
        {Qt::Key_I, Qt::ControlModifier, text, Kind::Action, "ButtDocInfo"},
        {Qt::Key_I, Qt::ControlModifier, card, Kind::Taken, ""},           // a card has no card
        {Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, text, Kind::None, ""},
        {Qt::Key_Escape, Qt::NoModifier, text, Kind::Close, ""},
        {Qt::Key_F1, Qt::NoModifier, text, Kind::None, ""}, // the main window's help
        {Qt::Key_F1, Qt::ControlModifier, text, Kind::None, ""}, // the main window's catalog
        {Qt::Key_Menu, Qt::NoModifier, text, Kind::ContextMenu, ""},
        {Qt::Key_F4, Qt::AltModifier, text, Kind::CloseMain, ""},
        {Qt::Key_S, Qt::ControlModifier, text, Kind::SearchMain, ""},
        {Qt::Key_A, Qt::NoModifier, text, Kind::None, ""},
        // Keys every document window and every browser knows.
        {Qt::Key_W, Qt::ControlModifier, text, Kind::Close, ""},
        {Qt::Key_F4, Qt::ControlModifier, text, Kind::Close, ""},
        {Qt::Key_Left, Qt::AltModifier, text, Kind::Action, "ButtPrevPage"},
        {Qt::Key_Right, Qt::AltModifier, text, Kind::Action, "ButtNextPage"},
        {Qt::Key_Backspace, Qt::NoModifier, text, Kind::Action, "ButtPrevPage"},
        {Qt::Key_Backspace, Qt::ShiftModifier, text, Kind::None, ""},
        {Qt::Key_E, Qt::ControlModifier, text, Kind::Action, "ButtToWord"},
        {Qt::Key_Q, Qt::ControlModifier, text, Kind::Action, "Buttfavorite"},
        {Qt::Key_Left, Qt::AltModifier, card, Kind::Action, "ButtPrevPage"},
    };
    for (const Case &c : cases) {
        const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        // No window is needed, as the command follows from the event, the key table and the mode
        // alone. The default table is passed in, so changes to the shared settings have no effect
        // here.
        const ViewerKeys::TKeyCommand command = ViewerKeys::commandFor(&press, TSettings::defaultHotKeys(), c.mode);
        QCOMPARE(int(command.Command), int(c.kind));
        QCOMPARE(command.ActionName, QString::fromLatin1(c.action));
    }
    // Adding to the personal folders stays quiet while its button is hidden (a base on a CD).
    const QKeyEvent favorite(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(ViewerKeys::commandFor(&favorite, TSettings::defaultHotKeys(), text).OnlyWhenVisible);

    // A hint names the key that runs its command, and no other: a key the window keeps, or one an
    // earlier command has, is named by nobody.
    struct HintCase
    {
        const char *setting;
        THotKey key;
        const char *action;
        const char *shown;
    };
    // A null setting means the default keys; otherwise that one command is given the key of the
    // row. The last two rows belong together: with find next also put on Ctrl + F, its own hint
    // names no key, while the hint for find still says Ctrl+F.
    const HintCase hints[] = {
        {nullptr, {}, "ButtFind", "Ctrl+F"},
        {nullptr, {}, "ButtToWord", "Ctrl+E"},
        {nullptr, {}, "Buttfavorite", "Ctrl+Q"},
        {nullptr, {}, "ButtLarge", ""},
        {"HKeyToWord", {87, Qt::ControlModifier}, "ButtToWord", ""},   // Ctrl+W closes the window
        {"HKeyFindNext", {70, Qt::ControlModifier}, "ButtFindNext", ""}, // find has Ctrl+F first
        {"HKeyFindNext", {70, Qt::ControlModifier}, "ButtFind", "Ctrl+F"},
    };
    for (const HintCase &hint : hints) {
        // A fresh copy for each row, so a key changed for one row is not carried over to the next.
        QMap<QString, THotKey> keys = TSettings::defaultHotKeys();
        if (hint.setting) {
            keys.insert(QString::fromLatin1(hint.setting), hint.key);
        }
        const QString shown = ViewerKeys::hotKeyText(QString::fromLatin1(hint.action), keys);
        // The table holds portable names. Passing them through QKeySequence turns them into the
        // platform's own spelling, which is what the hints use.
        QCOMPARE(shown, QKeySequence::fromString(QString::fromLatin1(hint.shown), QKeySequence::PortableText).toString(QKeySequence::NativeText));
    }
}

void TestViewerWindow::hintsNameTheirOwnKeys()
{
    // Neither shown nor loaded: the hints must be complete as soon as the window is constructed.
    auto viewer = std::make_unique<TF_HTMLViewer>(*m_settings, m_dm);
    // Every key a hint names runs that hint's command; no key is named twice.
    QSet<QString> named;
    QStringList names = {QStringLiteral("ButtPrevPage"), QStringLiteral("ButtNextPage"), QStringLiteral("ButtClipboard"),
                         QStringLiteral("ButtToWord"), QStringLiteral("ButtPrint"), QStringLiteral("ButtFind"),
                         QStringLiteral("ButtFindPrev"), QStringLiteral("ButtFindNext"), QStringLiteral("ButtHistory"),
                         QStringLiteral("ButtDocInfo"), QStringLiteral("Buttfavorite")};
    for (const QString &name : std::as_const(names)) {
        const QString hint = viewer->action(name)->toolTip();
        // The last bracket is searched for, because the hint's own words could contain one as
        // well. Inside this loop the name open is this index and hides the member function open().
        const qsizetype open = hint.lastIndexOf(QLatin1Char('('));
        QVERIFY2(open > 0 && hint.endsWith(QLatin1Char(')')), qPrintable(hint));
        // Cuts out what stands between the brackets. In "Поиск текста в документе (Ctrl+F)" the
        // bracket is at 25 and the length is 33, so 33 - 25 - 2 = 6 characters are taken from 26
        // on, which is Ctrl+F.
        const QString text = hint.mid(open + 1, hint.size() - open - 2);
        const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::NativeText);
        // Must come before sequence[0] is read below, as an empty sequence has no first key.
        QVERIFY2(!sequence.isEmpty(), qPrintable(hint));
        const QKeyEvent press(QEvent::KeyPress, sequence[0].key(), sequence[0].keyboardModifiers());
        // The key read from the hint goes back through the same lookup that a key press uses, with
        // the window's own key table. Hint and behaviour therefore cannot drift apart unnoticed.
        const ViewerKeys::TKeyCommand command = ViewerKeys::commandFor(&press, m_settings->HotKeys, PageComposer::Document);
        QCOMPARE(command.ActionName, name);
        QVERIFY2(!named.contains(text), qPrintable(text));
        named.insert(text);
    }
    // The page's own back and forward are not the document history's.
    QVERIFY(viewer->action(QStringLiteral("BtnLocalGoBack"))->toolTip() != viewer->action(QStringLiteral("ButtPrevPage"))->toolTip().section(QStringLiteral(" ("), 0, 0));
    // section() drops the key in brackets, so here and in the line above the wording alone is
    // compared. With the key left in, the hints would differ even if their words were the same.
    QVERIFY(viewer->action(QStringLiteral("BtnLocalGoForw"))->toolTip() != viewer->action(QStringLiteral("ButtNextPage"))->toolTip().section(QStringLiteral(" ("), 0, 0));
}

void TestViewerWindow::escape()
{
    auto viewer = open(EdgeBase::EmblemByAuthor);
    QVERIFY(viewer);
    // Escape only asks for closing. The viewer emits the signal and stays alive, so it can be used
    // for the other cases below.
    QSignalSpy close(viewer.get(), &TF_HTMLViewer::closeRequested);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    viewer->browser()->keyFilter(&esc);
    QCOMPARE(close.count(), 1);
    // Not in a preview pane, and not while a load keeps the hourglass up.
    viewer->setPreviewMode(true);
    viewer->browser()->keyFilter(&esc);
    QCOMPARE(close.count(), 1);
    // Preview mode is switched off first, so that in the next case only the wait cursor can be
    // what holds Escape back.
    viewer->setPreviewMode(false);
    // The override cursor belongs to the whole application. It is restored before the QCOMPARE,
    // because a failing check returns from the function and would leave the cursor set for the
    // tests that follow.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    viewer->browser()->keyFilter(&esc);
    QApplication::restoreOverrideCursor();
    QCOMPARE(close.count(), 1);
}

void TestViewerWindow::findInDocument()
{
    auto viewer = open(EdgeBase::EmblemByAuthor);
    QVERIFY(viewer);
    // The body before any mark is set, kept for comparison once the highlight has been removed.
    QString before;
    viewer->browser()->bodyInnerHtml(this, [&before](const QString &html) { before = html; });
    QTRY_VERIFY_WITH_TIMEOUT(!before.isEmpty(), 10000);

    QSignalSpy done(viewer.get(), &TF_HTMLViewer::highlighted);
    QSignalSpy notices(viewer.get(), &TF_HTMLViewer::notice);
    // Runs one search the way a user does, the prompt included, and returns the number of matches,
    // or -1 when no answer comes in 10 seconds. The spy is cleared first, so its first entry
    // belongs to this search.
    auto find = [&](const QString &asked) {
        done.clear();
        viewer->setFindPrompt(std::make_unique<FixedAnswer>(asked));
        viewer->findInDocument();
        return done.wait(10000) ? done.first().first().toInt() : -1;
    };
    // Lists the match numbers in the order in which the marks stand in the page. A mark whose id
    // is not "find" gets a question mark after its number, so a lost id shows up in the
    // comparison.
    auto numbers = [&] {
        QVariant order;
        viewer->browser()->runScript(QStringLiteral("Array.from(document.querySelectorAll('a[_find]')).map(a => a.getAttribute('_find') + (a.id === 'find' ? '' : '?')).join(',')"),
                                     this, [&order](const QVariant &value) { order = value; });
        for (int wait = 0; wait < 100 && !order.isValid(); ++wait) {
            QTest::qWait(100);
        }
        return order.toString();
    };

    // Two words: the first word's matches are numbered first, wherever they stand.
    QCOMPARE(find(QStringLiteral("текст")), 1);
    QCOMPARE(numbers(), QStringLiteral("1"));
    // Goes past the prompt with two words. The word текст has one match and gets 1, наказ has two
    // and gets 2 and 3. The expected "2,1,3" is the page order: one наказ stands before текст, the
    // other after it.
    viewer->highlight({QStringLiteral("текст"), QStringLiteral("наказ")}, true);
    QVERIFY(done.wait(10000));
    QCOMPARE(viewer->matchCount(), 3);
    QCOMPARE(numbers(), QStringLiteral("2,1,3"));
    // The first match is current; previous stops at it, next at the last.
    QCOMPARE(viewer->currentMatch(), 1);
    QVERIFY(!viewer->action(QStringLiteral("ButtFindPrev"))->isEnabled());
    // Two steps lead from match 1 to match 3, the last one. The third call below must leave it at
    // 3 and not wrap round to 1.
    viewer->findNext();
    viewer->findNext();
    QCOMPARE(viewer->currentMatch(), 3);
    QVERIFY(!viewer->action(QStringLiteral("ButtFindNext"))->isEnabled());
    viewer->findNext();
    QCOMPARE(viewer->currentMatch(), 3);
    viewer->findPrevious();
    QCOMPARE(viewer->currentMatch(), 2);

    // Case matters only when asked for; one character is never looked for.
    QCOMPARE(find(QString(TF_TextSearch::CaseMark) + QStringLiteral("наказ")), 1);
    // Ignoring case, this letter occurs in every наказ of the page, so 0 comes from the rule on
    // length and not from the text. The highlighted signal must arrive for 0 matches too, or
    // find() would return -1.
    QCOMPARE(find(QStringLiteral("Н")), 0);
    QCOMPARE(notices.last().first().toString(), QStringLiteral("Текст \"Н\" в документе не найден."));

    // Removing the highlight gives the page back as it was.
    QCOMPARE(find(QStringLiteral("наказ")), 2);
    viewer->cancelHighlight();
    QString after;
    viewer->browser()->bodyInnerHtml(this, [&after](const QString &html) { after = html; });
    QTRY_VERIFY_WITH_TIMEOUT(!after.isEmpty(), 10000);
    // Compares the whole markup, so a mark left behind or an attribute still set on some element
    // makes it fail.
    QCOMPARE(after, before);
    QVERIFY(!viewer->action(QStringLiteral("ButtCancelFind"))->isEnabled());

    // Words of a search arrive highlighted with the document.
    auto searched = std::make_unique<TF_HTMLViewer>(*m_settings, m_dm);
    searched->show();
    QSignalSpy arrived(searched.get(), &TF_HTMLViewer::highlighted);
    // The words travel with the request, which open() has no parameter for. The load is therefore
    // started here, and the wait is for highlighted instead of pageShown.
    QVERIFY(searched->LoadDocument(TDocumentRequest::fromList(EdgeBase::EmblemShown, 0, QString(), {QStringLiteral("закон")})));
    QVERIFY(arrived.wait(30000));
    QCOMPARE(arrived.first().first().toInt(), 1);
    QCOMPARE(searched->currentMatch(), 1);
}

void TestViewerWindow::wordExportOfPageAndSelection()
{
    auto viewer = open(EdgeBase::EmblemShown);
    QVERIFY(viewer);
    // The viewer only emits a request that describes the export. Collecting the requests is enough
    // here, and no word processor is started.
    QList<TWordExportRequest> asked;
    connect(viewer.get(), &TF_HTMLViewer::wordExportRequested, this, [&asked](const TWordExportRequest &r) { asked.append(r); });
    // The page: the document's text, read from the base by its number.
    QVERIFY(viewer->action(QStringLiteral("ButtToWord"))->isEnabled());
    QVERIFY(viewer->action(QStringLiteral("mWord"))->isEnabled());
    viewer->action(QStringLiteral("ButtToWord"))->trigger();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().What, TWordExportRequest::Kind::Document);
    QCOMPARE(asked.first().Id, EdgeBase::EmblemShown);

    // No selection, no fragment.
    asked.clear();
    viewer->action(QStringLiteral("mWordFragment"))->trigger();
    // The fragment is put together asynchronously, so a request sent by mistake could still be on
    // its way. The pause gives it time to arrive before the list is checked.
    QTest::qWait(200);
    QVERIFY(asked.isEmpty());

    // A selection over found words: inside the PRE block it was in, without the marks.
    QSignalSpy found(viewer.get(), &TF_HTMLViewer::highlighted);
    // The word is marked before anything is selected, so that the selection below has marks inside
    // it to be taken out.
    viewer->highlight({QStringLiteral("набирає")}, false);
    QVERIFY(found.wait(10000));
    QVariant selected;
    // Finds the text node in the PRE block that contains "Закон" and selects from there to just
    // after the first mark. The selected text is returned, so the check below confirms the
    // selection before anything is exported from it.
    viewer->browser()->runScript(QStringLiteral(
                                     "(() => { const pre = document.querySelector('pre');"
                                     " const walker = document.createTreeWalker(pre, NodeFilter.SHOW_TEXT); let n;"
                                     " while ((n = walker.nextNode()) && !n.data.includes('Закон')) {}"
                                     " const mark = pre.querySelector('a[_find], .tovira-match');"
                                     " const r = document.createRange(); r.setStart(n, n.data.indexOf('Закон')); r.setEndAfter(mark);"
                                     " getSelection().removeAllRanges(); getSelection().addRange(r); return getSelection().toString(); })()"),
                                 this, [&selected](const QVariant &v) { selected = v; });
    QTRY_VERIFY_WITH_TIMEOUT(selected.isValid(), 10000);
    QCOMPARE(selected.toString(), QStringLiteral("Закон набирає"));
    // The browser object learns of the page's selection a little later than the page. Triggered
    // too early, the action would see no selection and send nothing, as in the case above.
    QTRY_VERIFY_WITH_TIMEOUT(viewer->browser()->hasSelectionNow(), 10000);
    viewer->action(QStringLiteral("mWordFragment"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 10000);
    const TWordExportRequest fragment = asked.first();
    QCOMPARE(fragment.What, TWordExportRequest::Kind::Fragment);
    QCOMPARE(fragment.Id, EdgeBase::EmblemShown);
    QVERIFY2(fragment.Html.contains(QLatin1String("<pre")), qPrintable(fragment.Html));
    // The two words must stand together in the HTML. A tag left from the mark round the second
    // word would come between them and break this match.
    QVERIFY2(fragment.Html.contains(QStringLiteral("Закон набирає")), qPrintable(fragment.Html));
    QVERIFY2(!fragment.Html.contains(QLatin1String("_find")) && !fragment.Html.contains(QLatin1String("tovira-match")), qPrintable(fragment.Html));
    // A word outside the selection: its absence shows that the fragment is not the whole document.
    QVERIFY(!fragment.Html.contains(QStringLiteral("Показник")));
}

void TestViewerWindow::findOverElementBoundaries()
{
    auto viewer = open(EdgeBase::EmblemByAuthor);
    QVERIFY(viewer);
    // Runs a script and waits up to 10 seconds for its value. The wait ends when the value is
    // valid, so each script passed in has to yield something other than null or undefined.
    const auto script = [&](const QString &code) {
        QVariant answer;
        viewer->browser()->runScript(code, this, [&answer](const QVariant &value) { answer = value; });
        for (int wait = 0; wait < 200 && !answer.isValid(); ++wait) {
            QTest::qWait(50);
        }
        return answer;
    };
    QSignalSpy done(viewer.get(), &TF_HTMLViewer::highlighted);
    const QLabel *position = viewer->findChild<QLabel *>(QStringLiteral("lbFindPosition"));
    QVERIFY(position);

    struct Case
    {
        // matches counts whole matches, while marked lists the marked pieces. One match that runs
        // over element borders has several pieces, so the two numbers can differ.
        const char *body;
        const char *word;
        int matches;
        const char *marked; // the marked pieces, "|" between them
    };
    // In the first row "законом" is found twice, but the B element cuts the first match into За,
    // кон and ом, which makes four pieces. Line breaks, runs of blanks and a no-break space count
    // as one blank, as the third row shows. Paragraphs, BR and table cells end a word, so the
    // halves of "кінець" in the fourth row are never joined.
    const Case cases[] = {
        {"<p>За<b>кон</b>ом і законом</p>", "законом", 2, "За|кон|ом|законом"},
        {"<p>Див. <a href=\"300003\">лист</a>, <i>не</i> лист</p>", "див. лист", 1, "Див. |лист"},
        {"<p>Стаття\n   5 і <b>стаття</b>&nbsp;5</p>", "стаття 5", 2, "Стаття\n   5|стаття|\u00a05"},
        {"<p>кін</p><p>ець</p><p>кін<br>ець</p><table><tr><td>кін</td><td>ець</td></tr></table>", "кінець", 0, ""},
        {"<p>ІНСТРУКЦІЯ <u>Інструкція</u></p>", "інструкція", 2, "ІНСТРУКЦІЯ|Інструкція"},
    };
    for (const Case &c : cases) {
        const QString body = QString::fromUtf8(c.body);
        // The body is turned into a JavaScript string by way of JSON: an array of one string is
        // written as ["..."], then the outer brackets are cut off. Quotes and line breaks inside
        // come out escaped.
        QVERIFY(script(QStringLiteral("document.body.innerHTML = %1; true").arg(QString::fromUtf8(QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact)).mid(1).chopped(1))).toBool());
        // Read back from the page and not taken from the row, since the browser writes markup in
        // its own form. The table in the fourth row, for example, gains a TBODY.
        const QString before = script(QStringLiteral("document.body.innerHTML")).toString();
        done.clear();
        viewer->highlight({QString::fromUtf8(c.word)}, false);
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().first().toInt(), c.matches);
        const QString marked = script(QStringLiteral("Array.from(document.querySelectorAll('a[_find]')).map(a => a.textContent).join('|')")).toString();
        QCOMPARE(marked, QString::fromUtf8(c.marked));
        // With a single match there is no second one to step to, and with none there is no
        // position to show.
        if (c.matches > 1) {
            // Every piece of a match carries its number; the current match is all red.
            QCOMPARE(position->text(), QStringLiteral("1 из %1").arg(c.matches));
            viewer->findNext();
            QCOMPARE(position->text(), QStringLiteral("2 из %1").arg(c.matches));
            // Polled, because the colour is changed in the page, some time after findNext() has
            // returned.
            QTRY_COMPARE_WITH_TIMEOUT(script(QStringLiteral("Array.from(document.querySelectorAll('a[_find=\"2\"]')).every(a => a.style.backgroundColor === 'red')")).toBool(), true, 5000);
        }
        viewer->cancelHighlight();
        // The position label is emptied at once, so it is read without waiting. The page must then
        // have its old markup again, which includes joining up the pieces of a match that was cut.
        QCOMPARE(position->text(), QString());
        QCOMPARE(script(QStringLiteral("document.body.innerHTML")).toString(), before);
    }
}

void TestViewerWindow::printedPdfKeepsTheText_data()
{
    QTest::addColumn<bool>("darkTheme");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true; // the screen's page is dark, the paper is not
}

void TestViewerWindow::printedPdfKeepsTheText()
{
    QFETCH(bool, darkTheme);
    // Set only for the time of loading. It is put back before the QVERIFY, which returns on
    // failure and would otherwise leave the later tests with a dark theme.
    m_settings->DarkTheme = darkTheme;
    auto viewer = open(EdgeBase::EmblemShown);
    m_settings->DarkTheme = false;
    QVERIFY(viewer);
    const QString pdf = QDir(m_temp.path()).filePath(QStringLiteral("printed.pdf"));
    QSignalSpy printed(viewer.get(), &TF_HTMLViewer::printed);
    {
        // As the print dialog hands it over for "print to file".
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The printer is destroyed at the end of this block, while the printed signal arrives only
        // during the wait below. printOn() therefore has to take what it needs from the printer
        // before it returns.
        viewer->printOn(printer);
    }
    QVERIFY(printed.wait(30000));
    QVERIFY(printed.first().first().toBool());
    // The text is there to find and copy, in its fonts, not a picture of the pages.
    const auto run = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            return QString();
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // A missing tool fails the test and does not skip it, so the check of the PDF cannot drop out
    // unnoticed. The other two programs used below come in the same package.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QFAIL("pdftotext (poppler-utils) is needed to read the PDF");
    }
    // The dash as the last argument sends the text to standard output, which is where run() reads
    // it.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Закон набирає чинності з дня опублікування")), qPrintable(text));
    const QStringList fonts = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n')))); // two heading lines, then the fonts
    // An upper limit in bytes, which pages stored as pictures would easily exceed.
    QVERIFY2(QFileInfo(pdf).size() < 1000000, qPrintable(QString::number(QFileInfo(pdf).size())));

    // Dark text on white paper: the first page drawn small is light on the whole.
    const QString picture = QDir(m_temp.path()).filePath(QStringLiteral("printed"));
    // Draws page 1 only, in grey, at 20 dots per inch, which is enough for an average. With
    // -singlefile no page number is added to the name, so the file is exactly the given path plus
    // .png.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, picture});
    const QImage page(picture + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // Summed in 64 bits, and one factor of the pixel count below is widened too, so neither can
    // overflow on a larger picture.
    qint64 sum = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            sum += qGray(page.pixel(x, y));
        }
    }
    const double mean = double(sum) / (qint64(page.width()) * page.height());
    // Black is 0 and white is 255. A white page with 5 percent black ink averages about 242, well
    // above 200, while a dark background would pull the average far below it.
    QVERIFY2(mean > 200, qPrintable(QString::number(mean)));
}

// Destroys the window 0, 20 and 40 milliseconds after the load began, to meet the load at
// different stages. open() is of no use here, as it returns only once the page is there.
void TestViewerWindow::closedWhileLoading()
{
    for (int round = 0; round < 3; ++round) {
        auto viewer = std::make_unique<TF_HTMLViewer>(*m_settings, m_dm);
        viewer->show();
        // The spy outlives the viewer and still records what its destructor emits, so it can be
        // read after reset(). Each emission is one switch of the indicator, which makes an even
        // count mean that on and off are balanced.
        QSignalSpy busy(viewer.get(), &TF_HTMLViewer::busyChanged);
        QVERIFY(viewer->LoadDocument(TDocumentRequest::fromList(EdgeBase::HeaderInside)));
        QTest::qWait(round * 20);
        viewer.reset();
        // The busy indicator the load switched on is switched off again.
        QCOMPARE(busy.count() % 2, 0);
    }
    QTest::qWait(500); // callbacks of the destroyed views arrive and find nothing
}

void TestViewerWindow::openWindowFollowsTheLanguage()
{
    auto viewer = open(EdgeBase::EmblemShown);
    QVERIFY(viewer);
    // Reads the texts from the live widgets at each call, in the same order as the two lists
    // below. A new entry here needs its counterpart in both lists at the same place.
    const auto texts = [&viewer] {
        const auto *contents = viewer->findChild<TContentsPanel *>();
        return QStringList {viewer->findChild<QLabel *>(QStringLiteral("lbDocState1"))->text(),
                            QString(viewer->action(QStringLiteral("mCopy"))->text()).remove(u'&'), // with its mnemonic
                            viewer->action(QStringLiteral("ButtCancelFind"))->toolTip(),
                            viewer->action(QStringLiteral("previewClose"))->toolTip(),
                            contents->findChild<QToolButton *>(QStringLiteral("ButtTreeIndex"))->toolTip(),
                            viewer->caption()};
    };
    const QStringList russian = {QStringLiteral("Статус:\nДействующий"),
                                 QStringLiteral("Копировать"),
                                 QStringLiteral("Отменить выделение поиска по тексту"),
                                 QStringLiteral("Переход в 2-х оконный режим"),
                                 QStringLiteral("Скрыть содержание"),
                                 QStringLiteral("Закон - Закон про \"герб\" і м'ясо")};
    // The last entry equals the Russian one: the caption is made of the document's own type and
    // name, which come from the base and are not translated.
    const QStringList ukrainian = {QStringLiteral("Статус:\nЧинний"),
                                   QStringLiteral("Копіювати"),
                                   QStringLiteral("Скасувати виділення пошуку за текстом"),
                                   QStringLiteral("Перехід у 2-віконний режим"),
                                   QStringLiteral("Приховати зміст"),
                                   QStringLiteral("Закон - Закон про \"герб\" і м'ясо")};
    QCOMPARE(texts(), russian);
    // The viewer is not told of this object. It has to notice the change through the application
    // and renew its texts without loading the document again. Language 1 is Ukrainian here and 0
    // is Russian.
    TInterfaceLanguage language;
    QVERIFY(language.setLanguage(1));
    // The same window, the same document: only its own words changed.
    QCOMPARE(viewer->currentId(), EdgeBase::EmblemShown);
    QCOMPARE(texts(), ukrainian);
    // Switching back shows that the texts change in both directions, and it leaves the application
    // in the language it started with.
    QVERIFY(language.setLanguage(0));
    QCOMPARE(texts(), russian);
}

// Provides main() with the application object that the widgets need. The include after it is
// required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestViewerWindow)
#include "tst_viewerwindow.moc"
