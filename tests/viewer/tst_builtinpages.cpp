// The program's own pages: the telephone directory card and the help pages.

#include <core/tempfolder.h>
#include <edgebase.h>
#include <settings/settings.h>
#include <support/testbase.h>
#include <support/testfolder.h>
#include <viewer/builtinpages.h>
#include <viewer/helpfolder.h>
#include <viewer/htmlview.h>
#include <viewer/telephonecard.h>
#include <viewer/tf_helpwindow.h>
#include <viewer/tf_htmlviewer.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineHistory>

// Checks pages the program makes or ships itself, from the HTML text up to the window that shows
// it. The telephone tests read the edge base opened once in initTestCase(); the help tests write
// small pages into a folder of their own, so they do not depend on the shipped ones, which the
// last test reads in place. Pages load and scripts answer asynchronously, so the window tests wait
// for a caption, a signal or a script's answer before they compare.
class TestBuiltInPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void telephoneCardAsReviewed();
    void telephoneCardInAViewer();
    void helpPagesByLanguage_data();
    void helpPagesByLanguage();
    void helpPagesRunTheirScriptsInsideTheirFolder();
    void pageOptions_data();
    void pageOptions();
    void expressPanelBoxIsStoredAndNoWindowOpens();
    void documentLinks_data();
    void documentLinks();
    void shippedHelpPages_data();
    void shippedHelpPages();

private:
    QString bodyText(HtmlView *view);

    QTemporaryDir m_temp;
    // Declared before m_dm, so that the data module opened on this folder is destroyed first.
    TestFolder m_edge;
    TDM m_dm;
    std::unique_ptr<TSettings> m_settings;
};

void TestBuiltInPages::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_edge.baseFiles());
    openTestBase(m_dm, m_edge.path(), EdgeBase::BaseId);
    m_settings = std::make_unique<TSettings>(m_edge.path(), m_edge.file(QStringLiteral("settings.ini")));
}

// Returns the text of the page as the reader sees it, with entities decoded and tags gone. The
// script answers through a callback, so the method waits up to 10 seconds for it; without an
// answer the test fails and the text returned is empty.
QString TestBuiltInPages::bodyText(HtmlView *view)
{
    QString text;
    bool answered = false;
    view->runScript(QStringLiteral("document.body.innerText"), this, [&](const QVariant &value) {
        text = value.toString();
        answered = true;
    });
    // The macro leaves its function with a bare return, which a method returning QString does not
    // allow; the void lambda gives it one to leave.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answered, 10000); }();
    return text;
}

void TestBuiltInPages::telephoneCardAsReviewed()
{
    const QString card = TelephoneCard::build(TelephoneCard::read(m_dm, EdgeBase::TelephoneSection));
    const QString path = QStringLiteral(TOVIRA_GOLDEN_DIR "/teldict.htm");
    // With the variable set, the card just built becomes the expected file, and the comparison
    // below then passes by itself. Read the changed file before keeping it. The inner scope closes
    // the file, so its bytes are on disk before it is read again.
    if (qEnvironmentVariableIsSet("TOVIRA_WRITE_GOLDEN")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(card.toUtf8());
    }
    QFile expected(path);
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(card, QString::fromUtf8(expected.readAll()));
    // Texts of the base are text, never markup.
    QVERIFY(card.contains(QStringLiteral("Служба &lt;b&gt;&quot;Довідка&quot;&lt;/b&gt; &amp; Ко")));
    QVERIFY(!card.contains(QStringLiteral("<script>")));
    // A blank telephone gives no line; the fax and the other entry's telephone do, untrimmed.
    QCOMPARE(card.count(QStringLiteral("тел. ")), 1);
    // Of the two spaces after the label one belongs to the label and the other to the stored
    // number, as does the space before the tag.
    QVERIFY(card.contains(QStringLiteral("тел.  (044) 765-43-21 <BR>")));
    QVERIFY(card.contains(QStringLiteral("факс. (044) 123-45-67<BR>")));
    QCOMPARE(card.count(QStringLiteral("факс. ")), 1);
}

void TestBuiltInPages::telephoneCardInAViewer()
{
    TF_HTMLViewer viewer(*m_settings, m_dm);
    viewer.resize(800, 500);
    viewer.show();
    // A section without entries opens no card.
    QCOMPARE(viewer.ShowTelephoneCard(EdgeBase::EmptyTelephoneSection, QStringLiteral("Порожній"), false), 0);
    QVERIFY(!viewer.browser()->hasDocument());

    // The spy is in place before the card is asked for, so the signal cannot be missed.
    QSignalSpy shown(&viewer, &TF_HTMLViewer::pageShown);
    QCOMPARE(viewer.ShowTelephoneCard(EdgeBase::TelephoneSection, QStringLiteral("Довідкові служби"), false), 2);
    QVERIFY(shown.wait(30000));
    QCOMPARE(viewer.caption(), QStringLiteral("Довідкові служби"));
    QCOMPARE(viewer.mode(), 9);
    QVERIFY(!viewer.action(QStringLiteral("ButtHistory"))->isVisible());
    const QString text = bodyText(viewer.browser());
    // In the visible text the escaped brackets are brackets again. Had the page taken them as
    // markup, the tags would be missing here.
    QVERIFY2(text.contains(QStringLiteral("Служба <b>\"Довідка\"</b> & Ко")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("<script>x()</script>")));

    // The open card takes a section without entries: its caption, and no rows of the other one.
    shown.clear();
    // With true the card already open is replaced even though the section has 0 entries. The empty
    // caption passed in gives way to the default one.
    QCOMPARE(viewer.ShowTelephoneCard(EdgeBase::EmptyTelephoneSection, QString(), true), 0);
    QVERIFY(shown.wait(30000));
    QCOMPARE(viewer.caption(), QStringLiteral("Телефоны"));
    const QString empty = bodyText(viewer.browser());
    QVERIFY2(!empty.contains(QStringLiteral("Приймальня")), qPrintable(empty));
    QVERIFY(empty.contains(QStringLiteral("В разделе нет записей.")));
}

void TestBuiltInPages::helpPagesByLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("found");

    QTest::newRow("russian") << "help.htm" << 0 << "help/help.htm";
    QTest::newRow("ukrainian") << "help.htm" << 1 << "help/uk/help.htm";
    QTest::newRow("ukrainian falls back") << "only.htm" << 1 << "help/only.htm";
    QTest::newRow("missing") << "none.htm" << 0 << "";
    // The last two rows name files that the test does create, so an empty answer means the name
    // was refused and not that nothing was found.
    QTest::newRow("a path is no page") << "../settings.ini" << 0 << "";
    QTest::newRow("nor a folder's page") << "uk/help.htm" << 0 << "";
}

void TestBuiltInPages::helpPagesByLanguage()
{
    QFETCH(QString, file);
    QFETCH(int, language);
    QFETCH(QString, found);
    TestFolder program;
    QDir(program.path()).mkpath(QStringLiteral("help/uk"));
    // only.htm has no Ukrainian copy, which makes language 1 fall back to the page in help itself.
    for (const char *name : {"help/help.htm", "help/uk/help.htm", "help/only.htm", "settings.ini"}) {
        QFile page(program.path() + QLatin1Char('/') + QString::fromLatin1(name));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    const QString page = HelpFolder::page(program.path(), file, language);
    // The page comes back as a canonical path, so the expected one is resolved too; a temporary
    // folder reached through a symbolic link would otherwise differ. An empty answer compares
    // equal to a null string.
    QCOMPARE(page, found.isEmpty() ? QString() : QFileInfo(program.path() + QLatin1Char('/') + found).canonicalFilePath());
}

void TestBuiltInPages::helpPagesRunTheirScriptsInsideTheirFolder()
{
    TestFolder program;
    QDir(program.path()).mkpath(QStringLiteral("help"));
    QFile page(program.path() + QStringLiteral("/help/help.htm"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The script replaces the title, so the caption can become "Script ran" only if scripts run in
    // the help window. The target of the outward link is created below, so that a missing file
    // cannot be why it is not opened.
    page.write("<html><head><title>Start</title></head><body><a id='out' href='../outside.htm'>out</a>"
               "<a id='in' href='second.htm'>in</a><script>document.title = 'Script ran';</script></body></html>");
    page.close();
    QFile second(program.path() + QStringLiteral("/help/second.htm"));
    QVERIFY(second.open(QIODevice::WriteOnly));
    second.write("<html><head><title>Second</title></head><body>second</body></html>");
    second.close();
    QFile outside(program.path() + QStringLiteral("/outside.htm"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("<html><head><title>Outside</title></head><body>outside</body></html>");
    outside.close();

    const QString folder = HelpFolder::path(program.path());
    TF_HelpWindow window(folder, HelpFolder::page(program.path(), QStringLiteral("help.htm"), 0));
    window.resize(700, 400);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(window.caption(), QStringLiteral("Script ran"), 30000);
    // A link out of the help folder is not followed; one inside it is.
    window.browser()->runScript(QStringLiteral("document.getElementById('out').click()"), this, {});
    // The inner link is clicked second, and its arrival marks the point at which the history can
    // be judged.
    window.browser()->runScript(QStringLiteral("document.getElementById('in').click()"), this, {});
    QTRY_COMPARE_WITH_TIMEOUT(window.caption(), QStringLiteral("Second"), 30000);
    // The caption alone would not show a short visit to the outside page, since the second page
    // replaces it; the history would still list it.
    const QList<QWebEngineHistoryItem> visited = window.browser()->history()->items();
    for (const QWebEngineHistoryItem &item : visited) {
        QVERIFY2(!item.url().toLocalFile().endsWith(QLatin1String("outside.htm")), qPrintable(item.url().toString()));
    }
    QVERIFY(window.browser()->currentFile().endsWith(QLatin1String("help/second.htm")));
}

void TestBuiltInPages::pageOptions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("hasBox");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("stored");
    // Empty where no option changes. The column "stored" is the expected result of the call, which
    // can be true with no change, as in the row with the box not ticked.
    QTest::addColumn<QString>("option"); // the one that changes, to false
    QTest::newRow("announcement ticked") << "Announc" << true << true << true << "Announcement";
    QTest::newRow("express panel ticked") << "WebPanel" << true << true << true << "WebPanel";
    QTest::newRow("new documents ticked") << "NewDocs" << true << true << true << "NewDocs";
    QTest::newRow("express panel not ticked") << "WebPanel" << true << false << true << "";
    QTest::newRow("a page without the box") << "WebPanel" << false << true << false << "";
    QTest::newRow("the full list keeps none") << "AllDocs" << true << true << false << "";
}

void TestBuiltInPages::pageOptions()
{
    QFETCH(QString, kind);
    QFETCH(bool, hasBox);
    QFETCH(bool, ticked);
    QFETCH(bool, stored);
    QFETCH(QString, option);
    TestFolder folder;
    TSettings settings(folder.path(), folder.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    settings.WebPanel = true; // not yet saved: a stored option saves every value
    QCOMPARE(BuiltInPages::StorePageOption(settings, kind, hasBox, ticked), stored);
    TSettings reread(folder.path(), settings.fileName());
    reread.LoadSettings();
    // An option is true unless the row names it. For "Announc" with the box ticked, Announcement
    // is read back as false while WebPanel and NewDocs stay true.
    QCOMPARE(reread.Announcement, option != QLatin1String("Announcement"));
    QCOMPARE(reread.WebPanel, option != QLatin1String("WebPanel"));
    QCOMPARE(reread.NewDocs, option != QLatin1String("NewDocs"));
}

void TestBuiltInPages::expressPanelBoxIsStoredAndNoWindowOpens()
{
    TestFolder program;
    QDir(program.path()).mkpath(QStringLiteral("help"));
    QFile page(program.path() + QStringLiteral("/help/webpanel.htm"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // A click ticks the box before its handler runs, so the box is already ticked when window.open
    // asks for a window. The refusal carries that state out of the page.
    page.write("<html><head><title>Panel</title></head><body><form><input type='checkbox' id='box'"
               " onclick='window.open(\"about:blank\")'></form><a id='doc' href='300001.htm'>doc</a></body></html>");
    page.close();
    // Declared before the window, since the lambda below holds a reference to it and must not be
    // called once it is gone.
    TSettings settings(program.path(), program.file(QStringLiteral("s.ini")));
    settings.LoadSettings();
    QVERIFY(settings.WebPanel);
    const QString folder = HelpFolder::path(program.path());
    TF_HelpWindow window(folder, HelpFolder::page(program.path(), QStringLiteral("webpanel.htm"), 0), true);
    QSignalSpy refused(&window, &TF_HelpWindow::newWindowRefused);
    // Connected after the spy and called in the same emission, so the option is already stored
    // when the wait for the spy's count ends.
    connect(&window, &TF_HelpWindow::newWindowRefused, this,
            [&settings](bool hasBox, bool ticked) { BuiltInPages::StorePageOption(settings, QStringLiteral("WebPanel"), hasBox, ticked); });
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(window.caption(), QStringLiteral("Panel"), 30000);
    window.browser()->runScript(QStringLiteral("document.getElementById('box').click()"), this, {});
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 30000);
    // The two arguments say that the page has a box and that it is ticked, which together turn
    // WebPanel off.
    QCOMPARE(refused.first().at(0).toBool(), true);
    QCOMPARE(refused.first().at(1).toBool(), true);
    TSettings reread(program.path(), settings.fileName());
    reread.LoadSettings();
    QCOMPARE(reread.WebPanel, false);
    // A link to a document is asked for, not followed.
    QSignalSpy document(&window, &TF_HelpWindow::documentRequested);
    // No file 300001.htm exists in the folder. The number is taken from the link's address, and
    // the window stays on its page.
    window.browser()->runScript(QStringLiteral("document.getElementById('doc').click()"), this, {});
    QTRY_COMPARE_WITH_TIMEOUT(document.size(), 1, 30000);
    QCOMPARE(document.first().first().toInt(), 300001);
    QVERIFY(window.browser()->currentFile().endsWith(QLatin1String("webpanel.htm")));
}

void TestBuiltInPages::documentLinks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("document");
    // Only a file address whose last part is digits, alone or with .htm in either case, names a
    // document. The answer 0 means no document, so a link to number 0 counts as none.
    QTest::newRow("bare number") << "file:///opt/tovira/help/12345" << 12345;
    QTest::newRow("page of a number") << "file:///opt/tovira/help/12345.HTM" << 12345;
    QTest::newRow("other extension") << "file:///opt/tovira/help/12345.html" << 0;
    QTest::newRow("a page") << "file:///opt/tovira/help/help.htm" << 0;
    QTest::newRow("zero") << "file:///opt/tovira/help/0" << 0;
    // An ordinary conversion to a number would accept the plus sign and give 12; the row keeps the
    // rule at digits only.
    QTest::newRow("signed") << "file:///opt/tovira/help/+12" << 0;
    QTest::newRow("web address") << "http://example.org/12345" << 0;
}

void TestBuiltInPages::documentLinks()
{
    QFETCH(QString, address);
    QFETCH(int, document);
    QCOMPARE(BuiltInPages::documentOfLink(QUrl(address)), document);
}

void TestBuiltInPages::shippedHelpPages_data()
{
    QTest::addColumn<QString>("page");
    // Two languages by eight names give 16 rows, tagged by their path, such as "uk/help.htm". A
    // page added to the help has to be named here to be checked.
    for (const char *language : {"", "uk/"}) {
        for (const char *name : {"help.htm", "advicesearch.htm", "updaterules.htm", "webpanel.htm", "announce.htm", "alldocs.htm",
                                 "newdocs.htm", "humor.htm"}) {
            const QString page = QString::fromLatin1(language) + QString::fromLatin1(name);
            QTest::newRow(qPrintable(page)) << page;
        }
    }
}

void TestBuiltInPages::shippedHelpPages()
{
    // Every page the menus name is there in both languages, titled, and links only to pages of
    // its own folder that are there.
    QFETCH(QString, page);
    const QString path = QStringLiteral(TOVIRA_HELP_DIR "/") + page;
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(QRegularExpression(QStringLiteral("<title>[^<]+</title>")).match(text).hasMatch());
    // The capture stops at a quote or a hash: "help.htm#top" gives "help.htm", and a link that is
    // only an anchor does not match at all. Only double-quoted attributes are seen.
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)"));
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        // A target is resolved from the page's own folder, as a browser would do it. A web address
        // is no file there, so it fails the check below.
        const QFileInfo linked(QFileInfo(path).dir(), target);
        QVERIFY2(linked.isFile(), qPrintable(page + QStringLiteral(" -> ") + target));
        // Pages of both languages are held to the top help folder, not to the language's own.
        QVERIFY2(HelpFolder::contains(QFileInfo(QStringLiteral(TOVIRA_HELP_DIR)).canonicalFilePath(), linked.filePath()),
                 qPrintable(target));
    }
}

QTEST_MAIN(TestBuiltInPages)
#include "tst_builtinpages.moc"
