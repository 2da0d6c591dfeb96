// The document card, links between pages, the window's own history and documents that are files.

#include <app/interfacelanguage.h>
#include <core/cp1251.h>
#include <core/tempfolder.h>
#include <edgebase.h>
#include <settings/settings.h>
#include <support/testbase.h>
#include <support/testfolder.h>
#include <viewer/doccard.h>
#include <viewer/documentstore.h>
#include <viewer/filebody.h>
#include <viewer/htmlview.h>
#include <viewer/linkrules.h>
#include <viewer/tf_htmlviewer.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

// Qt Test cases that drive the document viewer, its history, the link rules and the opener of file
// bodies against a small base built on disk. The base, its connection and the settings are made
// once in initTestCase and shared, so a test that changes a setting has to put it back. Window
// tests load a document and then wait for pageShown before they look at the page, while history
// and link rules are also tried as plain objects without a window. The tests with a _data partner
// run once per row, and file bodies run through replaced callbacks, so no dialog or outside
// program takes part.
class TestCardLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cardAsReviewed_data();
    void cardAsReviewed();
    void linkRules_data();
    void linkRules();
    void linkTargets_data();
    void linkTargets();
    void historyOverEditionsAndItsLimit();
    void historyWithoutAWindow();
    void clickedLinkOpensTheLinkedDocument();
    void cardLinksOpenNewWindows();
    void fileBodies();

private:
    std::unique_ptr<TF_HTMLViewer> viewer();
    // Waits for the next pageShown after a load has been started. Returns false after 30 seconds,
    // so callers wrap it in QVERIFY.
    bool waitShown(TF_HTMLViewer *viewer);

    // Members are destroyed in reverse order, so the settings and the base connection go before
    // the folders that hold their files.
    QTemporaryDir m_temp;
    TestFolder m_edge;
    TDM m_dm;
    std::unique_ptr<TSettings> m_settings;
};

// Runs before the data functions too, which lets linkRules_data ask for the temporary folder. The
// base files must be written before openTestBase opens them.
void TestCardLinks::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_edge.baseFiles());
    openTestBase(m_dm, m_edge.path(), EdgeBase::BaseId);
    m_settings = std::make_unique<TSettings>(m_edge.path(), m_edge.file(QStringLiteral("settings.ini")));
    // Cards in the viewers show Ukrainian titles.
    m_settings->Language = 1;
}

std::unique_ptr<TF_HTMLViewer> TestCardLinks::viewer()
{
    auto result = std::make_unique<TF_HTMLViewer>(*m_settings, m_dm);
    result->resize(900, 600);
    result->show();
    return result;
}

bool TestCardLinks::waitShown(TF_HTMLViewer *viewer)
{
    // The spy starts only here, after the caller's load, so this relies on the page being reported
    // later from the event loop. A signal sent inside LoadDocument itself would be missed and the
    // wait would time out.
    QSignalSpy shown(viewer, &TF_HTMLViewer::pageShown);
    return shown.wait(30000);
}

void TestCardLinks::cardAsReviewed_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("golden");
    // The number is the interface language and the text is the file name without its extension, so
    // 1 reads card-uk.htm and 0 reads card-ru.htm.
    QTest::newRow("ukrainian") << 1 << "card-uk";
    QTest::newRow("russian") << 0 << "card-ru";
}

void TestCardLinks::cardAsReviewed()
{
    QFETCH(int, language);
    QFETCH(QString, golden);
    // The card's words follow the installed translation, its titles the data language.
    TInterfaceLanguage interface;
    // The translation has to be in place before BuildCard runs, because the card's words are fixed
    // in the returned text.
    QVERIFY(interface.setLanguage(language));
    const QString card = DocCard::BuildCard(m_dm, EdgeBase::EmblemShown, dataLanguageOf(language));
    const QString path = QStringLiteral(TOVIRA_GOLDEN_DIR "/%1.htm").arg(golden);
    // With the variable set, the expected file is first rewritten from the current card. The
    // comparison below then matches the card with its own output, and only the two markup checks
    // at the end still test its content. The inner scope closes the file, so the text is on disk
    // before it is read back.
    if (qEnvironmentVariableIsSet("TOVIRA_WRITE_GOLDEN")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(card.toUtf8());
    }
    QFile expected(path);
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(path));
    // The whole text is compared and the file is read without text mode, so a difference in line
    // endings also counts.
    QCOMPARE(card, QString::fromUtf8(expected.readAll()));
    // Texts of the base are text, never markup.
    QVERIFY(card.contains(QStringLiteral("Примітка &lt;b&gt;не тег&lt;/b&gt;")));
    QVERIFY(!card.contains(QStringLiteral("<b>не тег")));
}

void TestCardLinks::linkRules_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("card");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("number");

    using K = TLinkTarget::Kind;
    // Local rows are built on the real temporary folder, since the rules tell the program's own
    // pages from other files by that folder.
    const QString own = TempFolder::path();
    QTest::newRow("bare number") << own + QStringLiteral("/12345") << 1000 << false << int(K::Document) << 12345;
    // A page link met in a renumbered document gets 3000000 added: 12345 becomes 3012345. The row
    // from 1500000 below shows that an ordinary document gets no such shift, and there the page is
    // simply followed.
    QTest::newRow("renumbered page link") << own + QStringLiteral("/12345.htm") << 2500000 << false << int(K::Document) << 3012345;
    // The long extension and capital letters are accepted just as .htm is.
    QTest::newRow("renumbered .html link") << own + QStringLiteral("/12345.HTML") << 2500000 << false << int(K::Document) << 3012345;
    QTest::newRow("page link from an ordinary document") << own + QStringLiteral("/12345.htm") << 1500000 << false << int(K::Follow) << 0;
    // The shift belongs to page links only. A number without an extension is taken as it stands,
    // even from document 2500000.
    QTest::newRow("bare number from a renumbered one") << own + QStringLiteral("/12345") << 2500000 << false << int(K::Document) << 12345;
    // The linked number matters as well as the current one: 2000001 is already too high to be
    // shifted, so the link stays a plain page to follow.
    QTest::newRow("high page number is not renumbered") << own + QStringLiteral("/2000001.htm") << 2500000 << false << int(K::Follow) << 0;
    // The page extension alone is not enough; outside the temporary folder the link leads nowhere.
    QTest::newRow("page of another folder") << QStringLiteral("/etc/passwd.htm") << 1000 << false << int(K::Nothing) << 0;
    QTest::newRow("catalog section") << own + QStringLiteral("/KVIR1300") << 1000 << false << int(K::Section) << 1300;
    QTest::newRow("adoption month") << own + QStringLiteral("/DATE200903") << 1000 << false << int(K::Section) << 200903;
    QTest::newRow("section zero") << own + QStringLiteral("/KVIR0") << 1000 << false << int(K::Nothing) << 0;
    // Trailing digits make a document number only in a local address. The same digits on a web
    // address go to the browser.
    QTest::newRow("web page ending in digits") << QStringLiteral("http://example.org/12345") << 1000 << false << int(K::Browser) << 0;
    QTest::newRow("mail") << QStringLiteral("mailto:info@example.org") << 1000 << false << int(K::Browser) << 0;
    QTest::newRow("other scheme") << QStringLiteral("javascript:alert(1)") << 1000 << false << int(K::Nothing) << 0;
    QTest::newRow("text") << own + QStringLiteral("/readme") << 1000 << false << int(K::Nothing) << 0;
    // These two rows pass card as true. A number still means a document, and the card's own page
    // is followed so that its anchors work.
    QTest::newRow("card: document") << own + QStringLiteral("/300002") << 1000 << true << int(K::Document) << 300002;
    QTest::newRow("card: its anchors") << own + QStringLiteral("/links300001.htm") << 1000 << true << int(K::Follow) << 0;
}

void TestCardLinks::linkRules()
{
    QFETCH(QString, address);
    QFETCH(int, current);
    QFETCH(bool, card);
    QFETCH(int, target);
    QFETCH(int, number);
    // A leading slash marks a local path. Given straight to QUrl it would carry no file scheme, so
    // it is converted first.
    const QUrl url = address.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(address) : QUrl(address);
    const TLinkTarget found = LinkRules::classify(url, current, TempFolder::path(), card);
    QCOMPARE(int(found.Target), target);
    QCOMPARE(found.Number, number);
}

void TestCardLinks::linkTargets_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("family"); // of the document a window opens for the link; 0 none
    QTest::addColumn<QString>("caption");

    QTest::newRow("a document of its own") << EdgeBase::EmblemByType << EdgeBase::EmblemByType << EdgeBase::EmblemByType
                                           << QStringLiteral("Лист - Лист без герба типу");
    // An edition keeps its own number as current, but the family is the number of the first
    // edition, and the caption adds which edition it is.
    QTest::newRow("an edition names its family") << EdgeBase::ThreeEditions + 1 << EdgeBase::ThreeEditions + 1 << EdgeBase::ThreeEditions
                                                 << QStringLiteral("Закон - Закон про три редакції (редакція 2)");
    // The merged number resolves to its successor, yet asking for a linked document by the merged
    // number itself gives nothing. A caller has to resolve the number first and look up the
    // result.
    QTest::newRow("merged into another") << EdgeBase::MergedNumber << EdgeBase::EmblemByType << 0 << QString();
    // An unknown number comes back unchanged from currentVersion, so only the empty linked
    // document tells that it does not exist.
    QTest::newRow("no row and no version") << 4999999 << 4999999 << 0 << QString();
}

void TestCardLinks::linkTargets()
{
    QFETCH(int, number);
    QFETCH(int, current);
    QFETCH(int, family);
    QFETCH(QString, caption);
    // Read without a window.
    TDocumentStore store(m_dm);
    QCOMPARE(store.currentVersion(number), current);
    const std::optional<TLinkedDocument> linked = store.linkedDocument(number);
    QCOMPARE(bool(linked), family != 0);
    if (linked) {
        QCOMPARE(linked->Id, number);
        QCOMPARE(linked->Family, family);
        QCOMPARE(linked->Caption, caption);
    }
}

void TestCardLinks::historyOverEditionsAndItsLimit()
{
    auto view = viewer();
    QVERIFY(view->LoadDocument(TDocumentRequest::fromList(EdgeBase::ThreeEditions, EdgeBase::ThreeEditions)));
    QVERIFY(waitShown(view.get()));
    // The first edition through its tab: the entry is replaced, not added.
    view->editionTabs()->setCurrentIndex(0);
    // QTabBar signals only a change of tab, so this page arrives because the document first opened
    // on another edition than the first.
    QVERIFY(waitShown(view.get()));
    QCOMPARE(view->history().entries().size(), 1);
    QVERIFY(view->LoadDocument(TDocumentRequest::fromList(EdgeBase::EmblemShown)));
    QVERIFY(waitShown(view.get()));
    QCOMPARE(view->history().entries().size(), 2);

    // Back returns to the edition that was shown, with its family's tabs.
    view->goBack();
    QVERIFY(waitShown(view.get()));
    QCOMPARE(view->currentId(), EdgeBase::ThreeEditions);
    QCOMPARE(view->editionTabs()->count(), 3);
    QCOMPARE(view->editionTabs()->currentIndex(), 0);
    // The step back left an entry ahead, which is what enables the forward button.
    QVERIFY(view->action(QStringLiteral("ButtNextPage"))->isEnabled());
    view->goForward();
    QVERIFY(waitShown(view.get()));
    QCOMPARE(view->currentId(), EdgeBase::EmblemShown);

    // Ten entries at most: the eleventh document drops the first.
    const int documents[] = {EdgeBase::EmblemByAuthor, EdgeBase::EmblemByType, EdgeBase::HeaderMissing, EdgeBase::StoredPage};
    // Two entries plus nine loads make eleven, so the three-edition document falls out and
    // EmblemShown becomes the first. The four documents repeat in turn, and each repeat takes an
    // entry of its own. There is no wait between loads because an entry is recorded by the time
    // LoadDocument returns.
    for (int i = 0; i < 9; ++i) {
        QVERIFY(view->LoadDocument(TDocumentRequest::fromList(documents[i % 4])));
    }
    QCOMPARE(view->history().entries().size(), TViewerHistory::Limit);
    QCOMPARE(view->history().index(), TViewerHistory::Limit - 1);
    QCOMPARE(view->history().entries().first().Id, EdgeBase::EmblemShown);

    // Going back twice and opening another document drops the two entries ahead.
    view->goBack();
    view->goBack();
    // Two steps back go from index 9 to 7, which cuts the entries at 8 and 9. Eight remain and the
    // new one makes nine, or Limit - 1.
    QVERIFY(view->LoadDocument(TDocumentRequest::fromList(EdgeBase::HeaderAtStart)));
    QCOMPARE(view->history().entries().size(), TViewerHistory::Limit - 1);
    QCOMPARE(view->history().entries().last().Id, EdgeBase::HeaderAtStart);
    QVERIFY(!view->action(QStringLiteral("ButtNextPage"))->isEnabled());
    QVERIFY(waitShown(view.get()));

    // The list of entries names each of them.
    view->showHistoryPopup();
    // The menu holds one action for each entry in the same order, oldest first. The call returns
    // while the menu is open, so the test closes it below.
    QCOMPARE(view->historyPopup()->actions().size(), view->history().entries().size());
    QCOMPARE(view->historyPopup()->actions().first()->text(), TViewerHistory::menuText(view->history().entries().first()));
    view->historyPopup()->close();
}

void TestCardLinks::historyWithoutAWindow()
{
    TViewerHistory history;
    // An empty history has no current entry and nowhere to go back to; both calls give a value
    // that tests as false.
    QVERIFY(!history.current());
    QVERIFY(!history.back());
    auto ids = [&history] {
        QList<qint32> out;
        for (const TLink &entry : history.entries()) {
            out << entry.Id;
        }
        return out;
    };
    // An edition chosen takes the place of the entry it replaces.
    history.record(1, 1, QStringLiteral("one"), false);
    // The arguments are the id, the family, the caption and whether the entry replaces the current
    // one. With true in the next call, id 3 takes the place of id 2 and the list stays at two.
    history.record(2, 2, QStringLiteral("two"), false);
    history.record(3, 2, QStringLiteral("two, its second edition"), true);
    QCOMPARE(ids(), (QList<qint32> {1, 3}));
    QCOMPARE(history.current()->Family, 2);

    // Back and forward stop at the ends; another document after a step back drops the rest.
    QCOMPARE(history.back()->Id, 1);
    // A refused step leaves the index where it was, at 0 here, so the later step forward still
    // reaches id 3.
    QVERIFY(!history.back());
    QCOMPARE(history.index(), 0);
    QCOMPARE(history.forward()->Id, 3);
    QVERIFY(!history.forward());
    history.back();
    // The step back stands on id 1, so recording 4 removes id 3 before adding the new entry.
    history.record(4, 4, QStringLiteral("four"), false);
    QCOMPARE(ids(), (QList<qint32> {1, 4}));
    QVERIFY(!history.canGoForward());

    // At the limit the oldest entry goes; a document shown twice is found at its first entry.
    for (int id = 10; id < 10 + TViewerHistory::Limit; ++id) {
        // The list holds 1 and 4 before the loop. Ten more push both out and leave 10 to 19, and
        // the extra 12 after the loop pushes out 10. The result is 11 to 19 followed by 12, with
        // id 12 at indexes 1 and 9.
        history.record(id, id, QString(), false);
    }
    history.record(12, 12, QString(), false);
    QCOMPARE(history.entries().size(), TViewerHistory::Limit);
    QCOMPARE(history.entries().first().Id, 11);
    QCOMPARE(history.index(), TViewerHistory::Limit - 1);
    // The search runs from the oldest entry, so it stops at index 1 and not at the newer 12 at
    // index 9.
    history.moveTo(12);
    QCOMPARE(history.index(), 1);
    history.moveTo(999);
    // An id that is not in the list moves to the first entry instead of leaving the index at 1.
    QCOMPARE(history.index(), 0);

    // A card window's entry names no document to go to.
    TViewerHistory card;
    card.recordCard(EdgeBase::EmblemShown);
    card.moveTo(EdgeBase::EmblemShown);
    QCOMPARE(card.index(), 0);
    QVERIFY(card.current()->Card);

    // The list of entries shortens long captions and names an entry without one by its number.
    TLink entry;
    entry.Id = EdgeBase::EmblemShown;
    QCOMPARE(TViewerHistory::menuText(entry), QStringLiteral("300001"));
    // A card entry without a caption is named after its page, links and the number, which keeps it
    // apart from the document with the same number.
    QCOMPARE(TViewerHistory::menuText(card.entries().first()), QStringLiteral("links300001"));
    entry.Caption = QString(70, QLatin1Char('a'));
    QCOMPARE(TViewerHistory::menuText(entry), entry.Caption);
    entry.Caption = QString(75, QLatin1Char('a'));
    // A caption of 70 characters stays whole. One of 75 is cut to its first 70 and three dots are
    // added, 73 in all.
    QCOMPARE(TViewerHistory::menuText(entry), QString(70, QLatin1Char('a')) + QStringLiteral("..."));
}

void TestCardLinks::clickedLinkOpensTheLinkedDocument()
{
    auto view = viewer();
    QVERIFY(view->LoadDocument(TDocumentRequest::fromList(EdgeBase::EmblemByAuthor)));
    QVERIFY(waitShown(view.get()));
    // The page's own link, clicked in the page: the view asks the viewer, which opens the target.
    QSignalSpy asked(view->browser(), &HtmlView::beforeNavigate);
    // Both spies exist before the click, because the script runs in the page and its signals
    // arrive later through the event loop.
    QSignalSpy shown(view.get(), &TF_HTMLViewer::pageShown);
    view->browser()->runScript(QStringLiteral("document.getElementById('go').click()"), this, {});
    QVERIFY(shown.wait(30000));
    QCOMPARE(asked.count(), 1);
    // The address ends in a bare number, so the link rules make it a document, and the viewer
    // loads it as a second history entry.
    QVERIFY(asked.first().first().toUrl().path().endsWith(QStringLiteral("/300003")));
    QCOMPARE(view->currentId(), EdgeBase::EmblemByType);
    QCOMPARE(view->history().entries().size(), 2);

    // A number merged into another document opens that one.
    QVERIFY(!view->LoadDocument(TDocumentRequest::fromList(EdgeBase::MergedNumber)));
    // False tells the view not to navigate, because the viewer handles the link itself. The direct
    // load above refuses the merged number and adds no entry; followLink resolves the number
    // first.
    QVERIFY(!view->followLink(QUrl::fromLocalFile(TempFolder::path() + QStringLiteral("/4999990"))));
    QVERIFY(waitShown(view.get()));
    QCOMPARE(view->currentId(), EdgeBase::EmblemByType);
    // The target was already on show, yet following the link still adds an entry, from two to
    // three.
    QCOMPARE(view->history().entries().size(), 3);
    // A catalog link asks the main window for its section.
    QSignalSpy section(view.get(), &TF_HTMLViewer::sectionRequested);
    QVERIFY(!view->followLink(QUrl::fromLocalFile(TempFolder::path() + QStringLiteral("/KVIR1300"))));
    QCOMPARE(section.count(), 1);
    // The second argument of the signal carries the section number read from the end of the link.
    QCOMPARE(section.first().at(1).toInt(), EdgeBase::QuotedSection);
}

void TestCardLinks::cardLinksOpenNewWindows()
{
    auto card = viewer();
    QVERIFY(card->ShowDocumentCard(EdgeBase::EmblemShown));
    QVERIFY(waitShown(card.get()));
    QCOMPARE(card->mode(), 4);
    // The card is a page in the temporary folder, named by its document number. This is the name
    // the link rules recognise as the card's own.
    QVERIFY(card->browser()->currentFile().endsWith(QStringLiteral("links300001.htm")));
    QSignalSpy opened(card.get(), &TF_HTMLViewer::openDocumentRequested);
    // In a card window a document link is turned into a request and the window itself loads
    // nothing, so the card's id is still current afterwards.
    QVERIFY(!card->followLink(QUrl::fromLocalFile(TempFolder::path() + QStringLiteral("/300002"))));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().value<TDocumentRequest>().id, 300002);
    QCOMPARE(card->currentId(), EdgeBase::EmblemShown); // the card stays
    // True lets the view go on by itself, as is needed for a jump within the card's own page.
    QVERIFY(card->followLink(QUrl::fromLocalFile(TempFolder::path() + QStringLiteral("/links300001.htm"))));

    // A preview pane set to open links in windows of their own asks for one, named as a list names
    // the document, the merged number leading to the document it went into.
    m_settings->OpenLinkInNewWin = true;
    auto pane = viewer();
    pane->setPreviewMode(true);
    QSignalSpy asked(pane.get(), &TF_HTMLViewer::openDocumentRequested);
    // The pane has loaded nothing, so the request is built from the link and the base alone.
    QVERIFY(!pane->followLink(QUrl::fromLocalFile(TempFolder::path() + QStringLiteral("/%1").arg(EdgeBase::MergedNumber))));
    // Put back at once, since the settings object is shared by the other tests.
    m_settings->OpenLinkInNewWin = false;
    QCOMPARE(asked.count(), 1);
    const auto request = asked.first().first().value<TDocumentRequest>();
    QCOMPARE(request.id, EdgeBase::EmblemByType);
    // The id, family and caption are those of the document the merged number leads to, the same
    // values as in the first row of linkTargets_data. The origin marks the request as coming from
    // a link.
    QCOMPARE(request.family, EdgeBase::EmblemByType);
    QCOMPARE(request.caption, QStringLiteral("Лист - Лист без герба типу"));
    QCOMPARE(request.origin, TDocumentRequest::Origin::Link);
}

void TestCardLinks::fileBodies()
{
    TDocumentStore store(m_dm);
    struct Hooks
    {
        // The counters are shared by every opener made below, so the expected values are running
        // totals for the whole test.
        int opened = 0;
        int pictured = 0;
        QString askedFor;
        QStringList notices;
    } hooks;
    auto opener = [&](bool program, const QString &saveAs) {
        // Each call makes a fresh opener, so whatever is kept between two openings is kept on
        // disk. The callbacks refer to the local counters and must not outlive this test.
        auto result = std::make_unique<TFileBodyOpener>(store, *m_settings);
        // Captured by value, as the parameter is gone once the lambda returns the opener.
        result->hasProgram = [program](const QString &) { return program; };
        result->openFile = [&hooks](const QString &file) {
            ++hooks.opened;
            // Success depends on the file being there, so an opener that called the program before
            // writing the file would fail.
            return QFile::exists(file);
        };
        result->showPicture = [&hooks](const QString &, const QString &) { ++hooks.pictured; };
        result->askSave = [&hooks](const QString &extension) {
            hooks.askedFor = extension;
            return true;
        };
        // An empty name stands for a save dialog that was cancelled.
        result->chooseSaveFile = [saveAs](const QString &) { return saveAs; };
        result->notice = [&hooks](const QString &message) { hooks.notices << message; };
        return result;
    };
    using R = TFileBodyOpener::Result;
    // A PDF opened twice is written once and opened both times.
    const QString pdf = TempFolder::path() + QStringLiteral("/300010.pdf");
    QCOMPARE(opener(true, {})->OpenFileBody(EdgeBase::FilePdf, true), R::Opened);
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadWrite));
    QVERIFY(written.readAll().startsWith("%PDF-1.4"));
    // The mark overwrites the first four bytes in place and leaves the file's length unchanged. If
    // the second opening wrote the body again, %PDF would return in place of KEPT.
    written.seek(0);
    written.write("KEPT");
    written.close();
    QCOMPARE(opener(true, {})->OpenFileBody(EdgeBase::FilePdf, true), R::Opened);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith("KEPT"));
    QCOMPARE(hooks.opened, 2);
    // Without the open flag the file is only written.
    QCOMPARE(opener(true, {})->OpenFileBody(EdgeBase::FilePdf, false), R::Written);
    // A link planted under the file's name, to a file or to nothing, is replaced: neither written
    // through nor opened in the document's place.
    written.close();
    const QString outside = m_temp.filePath(QStringLiteral("outside.txt"));
    for (const bool dangling : {false, true}) {
        // Removes what the first pass left, so that in the second pass the link really points to
        // nothing.
        QFile::remove(outside);
        if (!dangling) {
            QFile target(outside);
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write("OUTSIDE");
        }
        QVERIFY(QFile::remove(pdf));
        // The link takes the exact name the opener will use. The dangling case needs its own pass
        // because an existence check follows links and reports such a name as free.
        QVERIFY(QFile::link(outside, pdf));
        QCOMPARE(opener(true, {})->OpenFileBody(EdgeBase::FilePdf, true), R::Opened);
        QVERIFY(!QFileInfo(pdf).isSymLink());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF-1.4"));
        written.close();
        // In the dangling pass the target must still be absent, because writing through the link
        // would have created it.
        QCOMPARE(QFileInfo::exists(outside), !dangling);
        if (!dangling) {
            QFile target(outside);
            QVERIFY(target.open(QIODevice::ReadOnly));
            QCOMPARE(target.readAll(), QByteArray("OUTSIDE"));
        }
    }

    // 26 bytes count as missing; 27 do not. A file no program takes is offered for saving.
    QCOMPARE(opener(true, {})->OpenFileBody(EdgeBase::FileTooShort, true), R::NotAvailable);
    QCOMPARE(hooks.notices.size(), 1);
    const QString saveAs = m_temp.filePath(QStringLiteral("saved"));
    // With no program for the type, the opener asks about saving, takes the chosen name and adds
    // the extension itself: saved becomes saved.djvu.
    QCOMPARE(opener(false, saveAs)->OpenFileBody(EdgeBase::FileDjvu, true), R::Saved);
    QCOMPARE(hooks.askedFor, QStringLiteral(".djvu"));
    QFile saved(saveAs + QStringLiteral(".djvu"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.size(), 27);
    QCOMPARE(opener(false, QString())->OpenFileBody(EdgeBase::FileDjvu, true), R::NotSaved);

    // A picture is shown by the program itself; a program that fails to start is reported.
    QCOMPARE(opener(false, {})->OpenFileBody(EdgeBase::FileJpeg, true), R::Pictured);
    QCOMPARE(hooks.pictured, 1);
    auto failing = opener(true, {});
    // Only this opener's callback is replaced. The body is written as before and the start alone
    // fails.
    failing->openFile = [](const QString &) { return false; };
    QCOMPARE(failing->OpenFileBody(EdgeBase::FilePdf, true), R::Failed);
    // One notice came from the body that was too short and one from this failure. The save that
    // was cancelled added none.
    QCOMPARE(hooks.notices.size(), 2);
    QCOMPARE(FileBody::extensionFor(1, true), QStringLiteral(".dov"));
    QCOMPARE(FileBody::extensionFor(1, false), QStringLiteral(".doc"));
    // An unknown type number gives an empty extension.
    QCOMPARE(FileBody::extensionFor(42, false), QString());
}

// The class is declared in a source file, so the generated moc code has to be included below for
// its slots to be found.
QTEST_MAIN(TestCardLinks)
#include "tst_cardlinks.moc"
