// Pages made from stored texts: composition against reviewed pages, which edition a load shows,
// the header cut, the page cache and the pictures written beside a page.

#include <core/tempfolder.h>
#include <edgebase.h>
#include <core/cp1251.h>
#include <settings/pagecolours.h>
#include <settings/settings.h>
#include <core/errorlog.h>
#include <support/replacedtext.h>
#include <support/testbase.h>
#include <support/testfolder.h>
#include <viewer/documentloader.h>
#include <viewer/documentnumbers.h>
#include <viewer/imageparser.h>
#include <viewer/pictures.h>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTest>
#include <QUrl>

// Loads documents from a small test base through TDocumentLoader and checks the result: page
// bytes, colours, editions, outcomes, cached files and pictures. One base, one settings object and
// one temporary folder, made in initTestCase, serve the whole run, so settings and written files
// carry over from one test to the next. Qt Test runs the slots in the order they are declared, and
// each _data slot feeds the slot of the same name row by row. A test that depends on a colour or
// mode therefore sets it before its load. The header cut and the picture parser are also called
// directly, without a load.
class TestPageComposition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pagesAsReviewed_data();
    void pagesAsReviewed();
    void pagesFollowADarkTheme_data();
    void pagesFollowADarkTheme();
    void headerCut_data();
    void headerCut();
    void editions();
    void nothingToShow_data();
    void nothingToShow();
    void damagedBodiesAreReportedAndLogged_data();
    void damagedBodiesAreReportedAndLogged();
    void pageFileIsACacheKeyedBySettings();
    void picturesWrittenOnceAndOnlyForValidNames();
    void imageParser_data();
    void imageParser();

private:
    QByteArray placeholders(QByteArray page) const;
    QString goldenPath(const QString &name) const;

    // Members are destroyed in reverse order, so the settings and the data module go before the
    // folders they were opened on.
    QTemporaryDir m_temp;
    TestFolder m_edge;
    TDM m_dm;
    // Built in initTestCase, once the base's folder has been filled. Tests write to its fields
    // directly, and a value stays until another test or row replaces it.
    std::unique_ptr<TSettings> m_settings;
};

// The temporary folder is redirected first, so that no page or picture lands outside m_temp. The
// base has to be built before it can be opened, and the settings take the same folder as their
// program path.
void TestPageComposition::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_edge.baseFiles());
    openTestBase(m_dm, m_edge.path(), EdgeBase::BaseId);
    m_settings = std::make_unique<TSettings>(m_edge.path(), m_edge.file(QStringLiteral("settings.ini")));
}

// TOVIRA_GOLDEN_DIR has to be a string literal defined by the build, because it is joined to the
// pattern at compile time. The name "composed-dark" gives composed-dark.htm in that folder.
QString TestPageComposition::goldenPath(const QString &name) const
{
    return QStringLiteral(TOVIRA_GOLDEN_DIR "/%1.htm").arg(name);
}

// The folders differ from run to run; the reviewed pages name them by placeholders.
QByteArray TestPageComposition::placeholders(QByteArray page) const
{
    page.replace(QUrl::fromLocalFile(TempFolder::path()).toString(QUrl::FullyEncoded).toUtf8(), "@TEMP@");
    page.replace(QUrl::fromLocalFile(m_edge.path()).toString(QUrl::FullyEncoded).toUtf8(), "@PROGRAM@");
    return page;
}

// The golden column is a bare file name for goldenPath. The mode column is what the load must
// report: 1 in the two rows where the emblem is excluded, 0 in the others.
void TestPageComposition::pagesAsReviewed_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("golden");

    QTest::newRow("composed, emblem shown") << EdgeBase::EmblemShown << false << 0 << "composed-emblem";
    QTest::newRow("publisher excluded by an A: line") << EdgeBase::EmblemByAuthor << false << 1 << "composed-no-emblem-author";
    QTest::newRow("type excluded by a D: line") << EdgeBase::EmblemByType << false << 1 << "composed-no-emblem-type";
    QTest::newRow("dark colours, no background picture") << EdgeBase::EmblemShown << true << 0 << "composed-dark";
    QTest::newRow("stored page") << EdgeBase::StoredPage << false << 0 << "stored-page";
    QTest::newRow("own style, shown as stored") << EdgeBase::OwnStylePage << false << 0 << "own-style";
    QTest::newRow("header cut, short text") << EdgeBase::HeaderAtStart << false << 0 << "header-cut-short";
    QTest::newRow("header cut, long text") << EdgeBase::HeaderInside << false << 0 << "header-cut-long";
}

// Compares a composed page with its reviewed copy after checking that the file on disk holds the
// same page.
void TestPageComposition::pagesAsReviewed()
{
    QFETCH(int, id);
    QFETCH(bool, dark);
    QFETCH(int, mode);
    QFETCH(QString, golden);

    // All three settings are written for every row, since the dark row would otherwise colour the
    // rows after it. The background picture goes with the light colours only.
    m_settings->FontColor = dark ? QStringLiteral("E0E0E0") : QStringLiteral("000000");
    m_settings->BgColor = dark ? QStringLiteral("202428") : QStringLiteral("FFFFFF");
    m_settings->BgroundMode = !dark;
    TDocumentLoader loader(m_dm, *m_settings);
    const TLoadedDocument document = loader.load(id, 0, true);
    QCOMPARE(int(document.Result), int(TLoadedDocument::Outcome::Shown));
    QCOMPARE(document.Id, id);
    QCOMPARE(document.Mode, mode);

    QFile written(document.PageFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray page = written.readAll();
    // The file carries one line break more than Page, so the two are compared with it added.
    QCOMPARE(page, document.Page + "\r\n");

    // The program writes the page in windows-1251, as it declares; the reviewed pages are kept in
    // UTF-8 so that their diffs can be read, and the page is compared once decoded.
    // TOVIRA_WRITE_GOLDEN=1 rewrites them from what the program makes now.
    const QString actual = Cp1251::toUnicode(placeholders(document.Page));
    // Any value of the variable counts, even an empty one. The file is closed at the end of this
    // block, so the read below sees all of it, and the comparison in such a run only checks the
    // page against itself.
    if (qEnvironmentVariableIsSet("TOVIRA_WRITE_GOLDEN")) {
        QFile out(goldenPath(golden));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(actual.toUtf8());
    }
    QFile expected(goldenPath(golden));
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
    // Neither side is opened in text mode, so line endings count as part of the page.
    QCOMPARE(actual, QString::fromUtf8(expected.readAll()));
}

namespace {

// The first capture of a pattern in a page, as six hexadecimal digits; "blue" and "red" are the
// names the page style uses.
QString colourIn(const QString &page, const QString &pattern)
{
    // A pattern that finds nothing gives an empty string, which the card check below relies on.
    // Upper case makes the result comparable with the constants: "blue" becomes "BLUE" and then
    // "0000FF".
    const QString found = QRegularExpression(pattern).match(page).captured(1).toUpper();
    return found == QLatin1String("BLUE") ? QStringLiteral("0000FF") : found == QLatin1String("RED") ? QStringLiteral("FF0000") : found;
}

} // namespace

// Black on white stands for colours the user has not changed. Only that pair gives way to the dark
// page; in the third row a changed font colour alone is enough to keep the white background and
// the picture.
void TestPageComposition::pagesFollowADarkTheme_data()
{
    QTest::addColumn<bool>("darkTheme");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("pageBackground");
    QTest::addColumn<bool>("picture");

    QTest::newRow("dark theme, default colours") << true << "000000" << "FFFFFF" << "1E2228" << false;
    QTest::newRow("dark theme, the user's colours win") << true << "000080" << "FFFFE0" << "FFFFE0" << true;
    QTest::newRow("dark theme, a user's colour and a default one") << true << "800000" << "FFFFFF" << "FFFFFF" << true;
    QTest::newRow("light theme, default colours") << false << "000000" << "FFFFFF" << "FFFFFF" << true;
}

void TestPageComposition::pagesFollowADarkTheme()
{
    QFETCH(bool, darkTheme);
    QFETCH(QString, font);
    QFETCH(QString, background);
    QFETCH(QString, pageBackground);
    QFETCH(bool, picture);

    m_settings->DarkTheme = darkTheme;
    m_settings->FontColor = font;
    m_settings->BgColor = background;
    // The picture is switched on in every row, so where it is absent the dark page is the reason
    // and not this setting.
    m_settings->BgroundMode = true;
    m_settings->FindTextColor = QStringLiteral("4680E1");
    TDocumentLoader loader(m_dm, *m_settings);
    const TLoadedDocument document = loader.load(EdgeBase::EmblemShown, 0, true);
    // The card is made under the same settings as the page, so both must be loaded before the
    // theme is put back.
    const TLoadedDocument card = loader.loadCard(EdgeBase::EmblemShown, DataLanguage::Ukrainian);
    // The colour the view marks found words in.
    const QString find = PageColours::of(*m_settings).FindTextColor;
    // Put back before the first check, because a failed check leaves the function at once and the
    // dark theme would reach the tests that follow. The find colour is read above for the same
    // reason: it is worked out from the current settings.
    m_settings->DarkTheme = false;
    QCOMPARE(int(document.Result), int(TLoadedDocument::Outcome::Shown));
    QCOMPARE(int(card.Result), int(TLoadedDocument::Outcome::Shown));

    const QString page = Cp1251::toUnicode(document.Page);
    const QString bg = colourIn(page, QStringLiteral("<BODY bgColor=#([0-9A-Fa-f]{6})"));
    QCOMPARE(bg, pageBackground);
    QCOMPARE(page.contains(QStringLiteral(" background=\"")), picture);
    // Staying clear of closing braces keeps the match inside the PRE rule, and the colour has to
    // be the last thing in it.
    const QString text = colourIn(page, QStringLiteral("PRE \\{[^}]*color:#([0-9A-Fa-f]{6})\\}"));
    // Link colours may be names or digits, hence the optional # and the wider set of letters. The
    // word boundary keeps the pattern from matching a longer selector that merely ends in A.
    const QString link = colourIn(page, QStringLiteral("\\bA\\{COLOR:#?([0-9A-Za-z]+)[;}]"));
    const QString hover = colourIn(page, QStringLiteral("A:hover\\{COLOR:#?([0-9A-Za-z]+)[;}]"));
    QVERIFY2(PageColours::contrast(text, bg) >= 4.5, qPrintable(text + QLatin1Char('/') + bg));
    QVERIFY2(PageColours::contrast(link, bg) >= 4.5, qPrintable(link + QLatin1Char('/') + bg));
    QVERIFY2(PageColours::contrast(hover, bg) >= 3.0, qPrintable(hover + QLatin1Char('/') + bg));
    // Found words are white on the find colour (on a light page the stored default, which the
    // user chose or kept, stays), and the mark stands out of the page.
    const bool darkPage = bg == QLatin1String("1E2228");
    // Judged by the page's own background and not by the theme: with the user's colours the page
    // stays light under a dark theme, and the stored find colour must then stay too.
    QCOMPARE(find == QLatin1String("4680E1"), !darkPage);
    // White on 4680E1 comes to about 3.86 by the WCAG formula, so the kept default is held to 3.8,
    // while a colour picked for the dark page must reach 4.5.
    QVERIFY2(PageColours::contrast(QStringLiteral("FFFFFF"), find) >= (darkPage ? 4.5 : 3.8), qPrintable(find));
    QVERIFY(PageColours::contrast(find, bg) >= 2.0);

    // The card: its labels and values on its shaded rows, whatever shade they end in.
    const QString cardPage = Cp1251::toUnicode(card.Page);
    // The rows carry their shade as a bgcolor attribute, and a dark page overrides it by a style
    // rule. Without such a rule the attribute's own E6F3FF is what the reader sees.
    QString shade = colourIn(cardPage, QStringLiteral("TH\\[bgcolor=\"#E6F3FF\" i\\]\\{BACKGROUND-COLOR:#([0-9A-Fa-f]{6})\\}"));
    if (shade.isEmpty()) {
        shade = QStringLiteral("E6F3FF");
    }
    const QString label = colourIn(cardPage, QStringLiteral("\\.stylelarge\\{COLOR:#([0-9A-Fa-f]{6})"));
    const QString value = colourIn(cardPage, QStringLiteral("\\.stylesmall\\{COLOR:#([0-9A-Fa-f]{6})"));
    QVERIFY2(PageColours::contrast(label, shade) >= 4.5, qPrintable(label + QLatin1Char('/') + shade));
    QVERIFY2(PageColours::contrast(value, shade) >= 4.5, qPrintable(value + QLatin1Char('/') + shade));
    // Ties the two together: the rows are reshaded exactly when the page is dark.
    QCOMPARE(shade != QLatin1String("E6F3FF"), darkPage);
}

// The address is 44 characters long and 25 more go with it, so 69 leave the front, and 30 leave
// the end. In the first row 104 characters shrink to the 5 of the middle word. Windows-1251 uses
// one byte a character, so the counts hold for the bytes that are cut.
void TestPageComposition::headerCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString address = QStringLiteral("http://www.tovira-demo.ua/vr/images/Gerb.gif");
    const QString after = QString(25, QLatin1Char('a'));
    const QString tail = QString(30, QLatin1Char('z'));
    QTest::newRow("address at the start") << address + after + QStringLiteral("Текст") + tail << QStringLiteral("Текст");
    // What stands before the address goes as well: 3 + 44 + 25 characters in front and 30 behind
    // leave one of 103.
    QTest::newRow("address after other text") << QStringLiteral("<p>") + address + after + QStringLiteral("Т") + tail << QStringLiteral("Т");
    QTest::newRow("no address") << QStringLiteral("Текст без герба") << QStringLiteral("Текст без герба");
    QTest::newRow("relative path is no address") << QStringLiteral("<img src=\"img/images/Gerb.gif\">") << QStringLiteral("<img src=\"img/images/Gerb.gif\">");
    // Only 47 characters, fewer than the cut takes away, so the result is empty. A null and an
    // empty QString compare equal here.
    QTest::newRow("shorter than the cut") << address + QStringLiteral("abc") << QString();
    // The table.visTbl rule marks a text with its own style, which must come back whole although
    // the address is in it.
    QTest::newRow("own style is kept") << address + after + QStringLiteral("table.visTbl{}") + tail
                                       << address + after + QStringLiteral("table.visTbl{}") + tail;
}

void TestPageComposition::headerCut()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Cp1251::toUnicode(PageComposer::CutEmblemHeader(Cp1251::fromUnicode(text))), expected);
}

// The editions have consecutive numbers, so ThreeEditions + 2 is the newest. The second argument
// of load is the family and the third asks for the newest edition and the list for the tabs.
void TestPageComposition::editions()
{
    TDocumentLoader loader(m_dm, *m_settings);
    // From a list: the newest edition, with every edition for the tabs.
    TLoadedDocument newest = loader.load(EdgeBase::ThreeEditions, EdgeBase::ThreeEditions, true);
    QCOMPARE(int(newest.Result), int(TLoadedDocument::Outcome::Shown));
    QCOMPARE(newest.Id, EdgeBase::ThreeEditions + 2);
    QCOMPARE(newest.Editions.size(), 3);
    QCOMPARE(newest.Editions.last().Id, EdgeBase::ThreeEditions + 2);
    QVERIFY(newest.PageText.contains(Cp1251::fromUnicode(QStringLiteral("Редакція 3"))));
    // By a link to the first edition (no family given): still the newest, described by its own row.
    TLoadedDocument linked = loader.load(EdgeBase::ThreeEditions, 0, true);
    QCOMPARE(linked.Id, EdgeBase::ThreeEditions + 2);
    QVERIFY(linked.Name.contains(QStringLiteral("редакція 3")));
    // A tab: exactly that edition, the tabs left alone.
    TLoadedDocument tab = loader.load(EdgeBase::ThreeEditions + 1, 0, false);
    QCOMPARE(tab.Id, EdgeBase::ThreeEditions + 1);
    QVERIFY(tab.Editions.isEmpty());
    QVERIFY(tab.PageText.contains(Cp1251::fromUnicode(QStringLiteral("Редакція 2"))));
    // A document of one edition lists it, and the tab row stays hidden (fewer than two).
    TLoadedDocument single = loader.load(EdgeBase::EmblemShown, EdgeBase::EmblemShown, true);
    QCOMPARE(single.Editions.size(), 1);
    // Depth in the contents is given by leading tabs, here 0, 1, 2 and 0. Lines are parted by CR
    // LF, with none after the last.
    QCOMPARE(single.Contents, QStringLiteral("Стаття 1\r\n\tПоказники\r\n\t\tСтавка\r\nСтаття 2"));
}

// Numbers are given as text so that rows which are no number can go through the same parsing as
// the real ones.
void TestPageComposition::nothingToShow_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("outcome");

    const int none = int(TLoadedDocument::Outcome::NotAvailable);
    const int damaged = int(TLoadedDocument::Outcome::Damaged);
    // A body whose row is there but holds nothing is damage, not absence.
    QTest::newRow("empty stored page") << QString::number(EdgeBase::EmptyStoredPage) << damaged;
    QTest::newRow("empty body") << QString::number(EdgeBase::EmptyBody) << damaged;
    // A well-formed number, so unlike the two rows below it this one reaches the loader and fails
    // there.
    QTest::newRow("no such row") << QStringLiteral("4999999") << none;
    QTest::newRow("not a number") << QStringLiteral("12a") << none;
    QTest::newRow("injected text") << QStringLiteral("1 or 1=1") << none;
    QTest::newRow("picture body without its pictures file") << QString::number(EdgeBase::PictureBody) << none;
}

void TestPageComposition::nothingToShow()
{
    QFETCH(QString, number);
    QFETCH(int, outcome);
    TDocumentLoader loader(m_dm, *m_settings);
    // A number arriving as text is read at the edge; text that is no number asks for nothing.
    const std::optional<qint32> id = DocumentNumbers::parse(number);
    // Text that does not parse never gets to the loader. A default TLoadedDocument stands in, so
    // its Result must start out as NotAvailable for those rows to pass.
    const TLoadedDocument document = id ? loader.load(*id, 0, true) : TLoadedDocument();
    QCOMPARE(int(document.Result), outcome);
    QVERIFY(document.PageFile.isEmpty());
}

// One row for each entry of the shared damagedBodies list, so a new kind of damage added there is
// tested here without further change.
void TestPageComposition::damagedBodiesAreReportedAndLogged_data()
{
    QTest::addColumn<QByteArray>("stored");
    for (const auto &[name, stored] : damagedBodies()) {
        QTest::newRow(name.constData()) << stored;
    }
}

void TestPageComposition::damagedBodiesAreReportedAndLogged()
{
    QFETCH(QByteArray, stored);
    const qint32 id = EdgeBase::HeaderMissing;
    // Kept in a named object so that it lives to the end of the test; a temporary would be gone
    // before the load.
    const ReplacedText damage(m_edge.baseFiles().textsFile(), id, stored);
    // A fresh folder for each row, so a number found in the log can only have come from this row's
    // load.
    QTemporaryDir logs;
    ErrorLog::setFolder(logs.path());
    TDocumentLoader loader(m_dm, *m_settings);
    const TLoadedDocument document = loader.load(id, 0, true);
    // Set again straight after the load, before any check can leave the function, because the
    // folder is deleted together with logs.
    ErrorLog::setFolder(QString());
    QCOMPARE(int(document.Result), int(TLoadedDocument::Outcome::Damaged));
    QCOMPARE(document.Id, id);
    QVERIFY2(document.Error.contains(QString::number(id)), qPrintable(document.Error));
    QVERIFY(document.PageFile.isEmpty());
    QFile log(logs.filePath(QStringLiteral("ELError.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log has to name the document, as the error text does, so that the damaged row can be
    // found from either.
    QVERIFY(log.readAll().contains(QByteArray::number(id)));
}

// Shows that a file is reused by planting bytes in it that no composer would write and looking for
// them after a second load.
void TestPageComposition::pageFileIsACacheKeyedBySettings()
{
    m_settings->FontColor = QStringLiteral("000000");
    m_settings->BgroundMode = true;
    TDocumentLoader loader(m_dm, *m_settings);
    const TLoadedDocument first = loader.load(EdgeBase::EmblemByType, 0, true);
    // The file written first serves again while the settings are the same...
    QFile file(first.PageFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("cached");
    // Closed before the next load so that the planted bytes are on disk by then.
    file.close();
    const TLoadedDocument again = loader.load(EdgeBase::EmblemByType, 0, true);
    QCOMPARE(again.PageFile, first.PageFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes would be gone if the second load had written the page again. They stay in the
    // file, so a later test loading this document with the same settings would be given them.
    QCOMPARE(file.readAll(), QByteArray("cached"));
    file.close();
    // ...and a changed colour makes a page of its own.
    m_settings->FontColor = QStringLiteral("112233");
    const TLoadedDocument recoloured = loader.load(EdgeBase::EmblemByType, 0, true);
    QVERIFY(recoloured.PageFile != first.PageFile);
    QFile fresh(recoloured.PageFile);
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QVERIFY(fresh.readAll().contains("color:#112233"));
    m_settings->FontColor = QStringLiteral("000000");
}

// Works on the img folder under the temporary folder, which all loads of this run share.
void TestPageComposition::picturesWrittenOnceAndOnlyForValidNames()
{
    TDocumentLoader loader(m_dm, *m_settings);
    QVERIFY(loader.load(EdgeBase::EmblemShown, 0, true).Result == TLoadedDocument::Outcome::Shown);
    const QString img = TempFolder::path() + QStringLiteral("/img/");
    // Both a quoted SRC and a bare background value; the bytes are the rows' bytes.
    for (int id : {1, 3}) {
        QFile picture(img + QStringLiteral("%1.png").arg(id));
        QVERIFY2(picture.open(QIODevice::ReadOnly), qPrintable(picture.fileName()));
        QCOMPARE(picture.readAll(), loader.store().picture(id).value());
    }
    // A picture already written is not read again.
    {
        QFile picture(img + QStringLiteral("1.png"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        // The block closes the file before the next load, which must leave these bytes alone.
        picture.write("kept");
    }
    QVERIFY(loader.load(EdgeBase::StoredPage, 0, true).Result == TLoadedDocument::Outcome::Shown);
    QVERIFY(QFile::exists(img + QStringLiteral("2.png")));
    QFile kept(img + QStringLiteral("1.png"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
    // A missing row leaves no empty file behind; a crafted name writes nothing.
    QVERIFY(!QFile::exists(img + QStringLiteral("99.png")));
    // The files are 1.png, 2.png and 3.png. The count covers the whole run, so a page loaded by an
    // earlier test that brings a fourth picture would change it.
    QCOMPARE(QDir(img).entryList(QDir::Files).size(), 3);
    // An empty name means that the value is refused. An accepted one keeps only the file part, as
    // img\12.gif becomes 12.gif.
    QVERIFY(Pictures::fileNameFor("img\\1 or 1=1.png").isEmpty());
    QVERIFY(Pictures::fileNameFor("img/../../x.png").isEmpty());
    QCOMPARE(Pictures::fileNameFor("img\\12.gif"), QStringLiteral("12.gif"));
}

// Each row gives the text, the values the parser must report in order, and the text after every
// reported value has become X.
void TestPageComposition::imageParser_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("values");
    QTest::addColumn<QByteArray>("replaced");

    QTest::newRow("quoted src") << QByteArray("<IMG SRC=\"img\\12.gif\">") << QByteArrayList {"img\\12.gif"}
                                << QByteArray("<IMG SRC=\"X\">");
    QTest::newRow("bare background ends at a blank")
        << QByteArray("<td background=img\\7.jpg bgcolor=#fff>") << QByteArrayList {"img\\7.jpg"}
        << QByteArray("<td background=X bgcolor=#fff>");
    // Outside a tag the attribute's name is plain text, so nothing is reported and nothing
    // replaced.
    QTest::newRow("src in running text") << QByteArray("x <b>src=\"a.gif\" outside</b> src") << QByteArrayList {}
                                         << QByteArray("x <b>src=\"a.gif\" outside</b> src");
    QTest::newRow("text beginning with the attribute") << QByteArray("src=\"a.gif\">") << QByteArrayList {}
                                                       << QByteArray("src=\"a.gif\">");
    QTest::newRow("two values, single quotes") << QByteArray("<img src='1.png'><img src=\"2.png\">")
                                               << QByteArrayList {"1.png", "2.png"} << QByteArray("<img src='X'><img src=\"X\">");
    // The quote never ends, so there is no value to report and the text must stay unchanged.
    QTest::newRow("never closed") << QByteArray("<img src=\"1.png") << QByteArrayList {} << QByteArray("<img src=\"1.png");
    // 8000 bytes of attribute names without values, enough to show a search that starts over for
    // every name.
    const QByteArray names = QByteArray("src ").repeated(2000);
    QTest::newRow("many names in running text, then a tag")
        << "<p>" + names + "<img src=3.gif>" << QByteArrayList {"3.gif"} << "<p>" + names + "<img src=X>";
    // The last bare src is followed by a=1, and the value after that equals sign is reported for
    // it. It must come once, not once for each of the 2000 names.
    QTest::newRow("many names in one tag") << "<p " + names + "a=1 src=4.gif>" << QByteArrayList {"1", "4.gif"}
                                           << "<p " + names + "a=X src=X>";
}

// The callback gets each value by reference, and what it leaves there goes into the parser's Text.
// The value is noted before it is overwritten. X is shorter than most values, so rows with two of
// them also check that the parser keeps its place after a replacement.
void TestPageComposition::imageParser()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, values);
    QFETCH(QByteArray, replaced);
    TImgParser parser(text);
    QByteArrayList seen;
    parser.OnImage = [&seen](QByteArray &value) {
        seen << value;
        value = "X";
    };
    parser.Parse();
    QCOMPARE(seen, values);
    QCOMPARE(parser.Text, replaced);
}

// Starts a core application without a GUI, so nothing in this class may create a widget or a
// pixmap.
QTEST_GUILESS_MAIN(TestPageComposition)
#include "tst_pagecomposition.moc"
