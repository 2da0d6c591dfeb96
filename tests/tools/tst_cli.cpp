// tovira-cli: the base's information and a section's list, in text and JSON, and its refusals.

#include <support/damagedbase.h>
#include <support/replacedtext.h>
#include <support/testbase.h>
#include <support/testfolder.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <demobase.h>
#include <edgebase.h>
#include <fb/statement.h>
#include <viewer/documentstore.h>
#include <core/cp1251.h>
#include <settings/settings.h>
#include <viewer/documentloader.h>
#include <lists/documentlist.h>
#include <lists/listcomposer.h>
#include <navigation/sectionquicksearch.h>
#include <navigation/termdictionary.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <sys/stat.h>

// Runs the tovira-cli executable as a separate process and checks its exit status, standard output
// and standard error. Two bases are built once at the start, a demo base and an edge base, and the
// tests read them from there. A test that must spoil a whole base file works on its own copy of
// the program folder. Expected answers mostly come from the program's own classes, run in this
// process over the same base and closed before the executable starts. Across the tests 0 stands
// for an answer, 1 for a request the base or the file system cannot satisfy, and 2 for a command
// line that is wrong in itself.
Q_DECLARE_METATYPE(FileDamage)

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this slot once before the tests. A slot named with _data fills the table of the
    // slot whose name it extends, and that slot then runs once for each row, so the two names have
    // to stay in step.
    void initTestCase();
    void info();
    void listInTheListsOrder();
    void showPrintsThePage();
    void showWritesAPageForABrowser_data();
    void showWritesAPageForABrowser();
    void showRawWritesTheStoredText();
    void showSaysWhyThereIsNoPage_data(); // or shows the page a merged number leads to
    void showSaysWhyThereIsNoPage();
    void sectionsAndTheirLists_data();
    void sectionsAndTheirLists();
    void showReportsADamagedBody_data();
    void showReportsADamagedBody();
    void descriptionsAreReadOnlyFromRegularFiles_data();
    void descriptionsAreReadOnlyFromRegularFiles();
    void damagedMainDatabaseIsSaidToBeDamaged_data();
    void damagedMainDatabaseIsSaidToBeDamaged();
    void stoppedBuildIsRefused_data();
    void stoppedBuildIsRefused();
    void searchFindsTitleWordsWithConditions();
    void sectionsAndTermsAsTheWindowsFindThem_data();
    void sectionsAndTermsAsTheWindowsFindThem();
    void exportWritesTheDocumentOrLinesOfIt();
    void refusals_data();
    void refusals();

private:
    int run(const QStringList &args, QByteArray *out = nullptr, QByteArray *err = nullptr, int timeout = 60000);

    // The first composed text of the base's documents numbered from `from` to `to`.
    QString firstTextIn(int from, int to);

    // Holds this process's temporary files and the .docx files that the export test writes. Names
    // in it are shared by the whole run, so a new test needs file names of its own.
    TestFolder m_temp;
    // The demo base shared by the tests. Lasting damage done here would reach every later test,
    // which is why the tests of damaged and half-built bases copy the folder first.
    TestFolder m_base;
    // The edge base, whose documents are named by the EdgeBase constants rather than looked up by
    // number range.
    TestFolder m_edge;
};

// Building the bases is the costly part, so it is done once for all the tests. The 120 given here
// is the document count that info() expects back, so the two numbers change together.
void TestCli::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    buildTestDemoBase(m_base.path(), 120);
    EdgeBase::build(m_edge.baseFiles());
}

// Numbers are looked up by range because the caller knows the range of a kind of document, not
// which numbers the demo base got. The result is "0" when the query gives no row, and
// showWritesAPageForABrowser checks for that before it runs the program.
QString TestCli::firstTextIn(int from, int to)
{
    TDM dm;
    openTestBase(dm, m_base.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::CD);
    // ID = DOC_ID keeps the rows whose own number is also their document's number, and BODYTYPE =
    // 0 keeps a single kind of body. Taking the minimum makes the choice the same on each run over
    // the same base.
    Fb::Statement q(dm.T_KVIR, QStringLiteral("select min(ID) from ARTICLES where ID between ?LOW and ?HIGH and ID = DOC_ID and BODYTYPE = 0"));
    q.bind(QStringLiteral("LOW"), from);
    q.bind(QStringLiteral("HIGH"), to);
    const int id = q.executeFirst() ? q.integer(0) : 0;
    // The statement belongs to a database of dm, so it is closed before the databases are.
    q.close();
    dm.CloseDatabases();
    return QString::number(id);
}

// Starts the program, waits for it to end and returns its exit code. A program that cannot start,
// runs past the timeout or crashes gives -1, which no test expects, so each of these fails the
// caller's comparison. out and err may be null. When given, they are replaced rather than appended
// to, so one buffer can serve several runs, but after a timeout they still hold the earlier text.
int TestCli::run(const QStringList &args, QByteArray *out, QByteArray *err, int timeout)
{
    QProcess process;
    // TOVIRA_CLI has to expand to a string literal, since QStringLiteral joins its prefix to it.
    // The arguments go as a list with no shell between, so spaces, quotes and empty words reach
    // the program as they are written in the tests.
    process.start(QStringLiteral(TOVIRA_CLI), args);
    if (!process.waitForFinished(timeout)) {
        // Leaving here destroys the QProcess, which kills a program that is still running, so a
        // hung run does not outlive its test.
        return -1;
    }
    if (out) {
        *out = process.readAllStandardOutput();
    }
    if (err) {
        *err = process.readAllStandardError();
    }
    // exitCode() means something only after a normal exit, so a crash is turned into -1 instead of
    // passing for a status.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Asks for the same facts twice, as JSON and as plain lines, so that a change to one form that
// forgets the other is noticed.
void TestCli::info()
{
    QByteArray out;
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--json"), QStringLiteral("info")}, &out), 0);
    const QJsonObject info = QJsonDocument::fromJson(out).object();
    QCOMPARE(info.value(QStringLiteral("documents")).toInt(), 120);
    QCOMPARE(info.value(QStringLiteral("id")).toString(), QStringLiteral("TOVIRA-DEMO"));
    QCOMPARE(info.value(QStringLiteral("dateActual")).toString(), QStringLiteral("30.11.2026"));
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("info")}, &out), 0);
    QVERIFY(out.contains("documents: 120"));
}

// Composes the list in this process and holds the program's output against it, position by
// position, so a right set of documents in a wrong order fails too. The same section is then asked
// for as plain rows, as a bare number and as its first three rows.
void TestCli::listInTheListsOrder()
{
    // The program's own list of the same section, for comparison.
    TDM dm;
    openTestBase(dm, m_base.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::CD);
    TListContext context;
    // The context is filled by hand here, with the modification date from the base's own
    // information. The list depends on the context given to the composer, so a setting added to it
    // may need a value here as well.
    context.dateMod = dm.ReadBaseInfo().DateMod;
    TListRequest request;
    // Kind and Id are the two numbers that follow "list" on the command lines below: 0 and 99998.
    request.Kind = 0;
    request.Id = 99998;
    context.adminMode = false;
    TDocumentList expected(dm, TListComposer(dm, context).compose(request));
    // The list is opened while the databases are still open. After they are closed only its count
    // and keys are used.
    expected.open();
    dm.CloseDatabases();

    QByteArray out;
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--json"), QStringLiteral("--lang"), QStringLiteral("uk"),
                  QStringLiteral("list"), QStringLiteral("0"), QStringLiteral("99998")},
                 &out),
             0);
    const QJsonObject list = QJsonDocument::fromJson(out).object();
    const QJsonArray documents = list.value(QStringLiteral("documents")).toArray();
    QCOMPARE(list.value(QStringLiteral("count")).toInt(), expected.count());
    // The sizes are compared before the loop because the loop runs over the printed rows: a list
    // cut short would otherwise pass on the rows it does have, and a longer one would index past
    // the expected keys.
    QCOMPARE(documents.size(), expected.count());
    for (int i = 0; i < documents.size(); ++i) {
        QCOMPARE(documents.at(i).toObject().value(QStringLiteral("id")).toInt(), expected.keys().at(i));
    }
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("list"), QStringLiteral("0"), QStringLiteral("99998")}, &out), 0);
    // Plain output is one line for each document with no heading or total, so counting line ends
    // counts the documents.
    QCOMPARE(out.count('\n'), expected.count());
    // The number alone, and the first rows of the same list.
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--count"), QStringLiteral("list"), QStringLiteral("0"),
                  QStringLiteral("99998")},
                 &out),
             0);
    QCOMPARE(out.trimmed().toInt(), expected.count());
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--json"), QStringLiteral("--first"), QStringLiteral("3"),
                  QStringLiteral("list"), QStringLiteral("0"), QStringLiteral("99998")},
                 &out),
             0);
    const QJsonObject firstRows = QJsonDocument::fromJson(out).object();
    // --first limits the rows but not the count: three documents are printed while count stays the
    // size of the whole list. A reader of the JSON can tell from this that rows were left out.
    QCOMPARE(firstRows.value(QStringLiteral("count")).toInt(), expected.count());
    const QJsonArray three = firstRows.value(QStringLiteral("documents")).toArray();
    // This also requires the section to hold at least three documents, so a smaller demo base
    // could fail here with nothing wrong in the program.
    QCOMPARE(three.size(), 3);
    for (int i = 0; i < three.size(); ++i) {
        QCOMPARE(three.at(i).toObject().value(QStringLiteral("id")).toInt(), expected.keys().at(i));
    }
    QByteArray err;
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--first"), QStringLiteral("-1"), QStringLiteral("list"),
                  QStringLiteral("0"), QStringLiteral("99998")},
                 &out, &err),
             2);
    // The message has to name the option at fault, not only end with status 2.
    QVERIFY(err.contains("--first"));
}

// Composes the page of document 28944 in this process and compares it with what show prints. The
// heads are left out of the comparison, as the printed page has a head of its own; everything from
// </HEAD> on must be equal once the background attribute is removed from both.
void TestCli::showPrintsThePage()
{
    // The program's own page of the same document, for comparison.
    TDM dm;
    openTestBase(dm, m_base.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::CD);
    dm.BaseInfo = dm.ReadBaseInfo();
    TSettings settings(m_base.path(), m_temp.file(QStringLiteral("none.ini")));
    const QByteArray expected = TDocumentLoader(dm, settings).compose(28944, 0, true).Page;
    dm.CloseDatabases();
    // An empty page here would mean that the comparison has nothing to compare with.
    QVERIFY(!expected.isEmpty());

    QByteArray out;
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("show"), QStringLiteral("28944")}, &out), 0);
    // UTF-8 on the way out; the family opens at its newest edition. Each process has its own
    // temporary folder, where the background picture lies.
    // The text from the head's end on is the viewer's, byte for byte.
    const QRegularExpression ground(QStringLiteral(" background=\"[^\"]*\""));
    const QString printed = QString::fromUtf8(out).trimmed().remove(ground);
    // The viewer's page is in CP1251 and the printed one in UTF-8, so both are turned into QString
    // before they are compared. Trimming makes a line end after the last tag of no account.
    const QString viewed = Cp1251::toUnicode(expected).trimmed().remove(ground);
    const qsizetype headEnd = viewed.indexOf(QStringLiteral("</HEAD>"));
    // Without this check a page with no head end would give -1, and mid(-1) returns the whole
    // text. The same happens to the printed page if it lacks </HEAD>, and the comparison below
    // then fails, as the expected part begins with that tag.
    QVERIFY(headEnd > 0);
    QCOMPARE(printed.mid(printed.indexOf(QStringLiteral("</HEAD>"))), viewed.mid(headEnd));
    QVERIFY(out.contains("<TITLE>Tovira</TITLE>"));
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--json"), QStringLiteral("show"), QStringLiteral("28944")}, &out), 0);
    // 28944 was asked for and 28946 is reported: the id in the JSON is that of the edition shown,
    // not of the number typed.
    QCOMPARE(QJsonDocument::fromJson(out).object().value(QStringLiteral("id")).toInt(), 28946);
}

// Each row gives a range of numbers in the demo base from which the lowest fitting document is
// taken. The last row uses the sign instead: a negative from names one document of the edge base,
// and its to is not used.
void TestCli::showWritesAPageForABrowser_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("a composed text") << 1 << 499999;
    QTest::newRow("a text under an emblem") << 6700001 << 7999999;
    QTest::newRow("a complete stored page") << 5000001 << 6699999;
    QTest::newRow("a text of a base without page macros") << -EdgeBase::EmblemShown << 0;
}

// Checks what a browser relies on: valid UTF-8, a head at the very start, one charset declaration
// that tells the truth, and the style block inside the head. The same demands are put on composed
// texts and on pages stored complete, which bring a head of their own.
void TestCli::showWritesAPageForABrowser()
{
    QFETCH(int, from);
    QFETCH(int, to);
    // A negative number names a document of the edge base.
    const bool edge = from < 0;
    const QString id = edge ? QString::number(-from) : firstTextIn(from, to);
    QVERIFY(id != QStringLiteral("0"));
    QByteArray out;
    QCOMPARE(run({QStringLiteral("--program-folder"), edge ? m_edge.path() : m_base.path(), QStringLiteral("show"), id}, &out), 0);
    const QString page = QString::fromUtf8(out);
    // Bytes that are not valid UTF-8 decode to the replacement character, which encodes back to
    // other bytes. The round trip is therefore equal only for valid input.
    QCOMPARE(page.toUtf8(), out); // valid UTF-8
    // The anchor allows nothing but white space before <html>, or before <head> where there is no
    // <html>. The lazy group stops at the first </head>, so a later one in the body cannot widen
    // what is examined.
    const QRegularExpression head(QStringLiteral("^\\s*(?:<html[^>]*>\\s*)?<head[^>]*>(.*?)</head>"),
                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = head.match(page);
    QVERIFY2(m.hasMatch(), qPrintable(page.left(300)));
    const QString inside = m.captured(1);
    // One declaration, of UTF-8, and the viewer's style with the head, nothing before <html>.
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([\\w-]+)"), QRegularExpression::CaseInsensitiveOption);
    // All the declarations are gathered rather than the first one found. A page that kept its old
    // charset beside the new one would give two entries and differ from the list of one.
    QStringList declared;
    for (auto it = charset.globalMatch(inside); it.hasNext();) {
        declared << it.next().captured(1).toLower();
    }
    QCOMPARE(declared, QStringList {QStringLiteral("utf-8")});
    QVERIFY(inside.contains(QStringLiteral("<style id=\"tovira-compat\">")));
    // Looked for in the whole page and in any letter case, so an old declaration left outside the
    // head is caught as well.
    QVERIFY(!page.contains(QStringLiteral("windows-1251"), Qt::CaseInsensitive));
}

// Reads the stored bytes of the newest edition through the document store and requires show --raw
// to write exactly those, with no conversion and no line end added.
void TestCli::showRawWritesTheStoredText()
{
    const QString id = QStringLiteral("28944");
    TDM dm;
    openTestBase(dm, m_base.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::CD);
    QByteArray expected;
    {
        // The store works on the open databases, so the inner block ends its life before they are
        // closed.
        TDocumentStore store(dm);
        const QList<TEdition> editions = store.editions(id.toInt());
        QVERIFY(!editions.isEmpty());
        // A missing text becomes an empty array here. The size check below then stops the test, so
        // that an empty expectation is never matched by an empty output.
        expected = store.text(editions.last().Id).value_or(QByteArray());
    }
    dm.CloseDatabases();
    QVERIFY(expected.size() > 26);
    QByteArray out;
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("show"), QStringLiteral("--raw"), id}, &out), 0);
    QCOMPARE(out, expected);
    QByteArray err;
    // Raw bytes and JSON are two different forms of output, so asking for both is refused as a
    // wrong command line.
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--json"), QStringLiteral("show"), QStringLiteral("--raw"), id},
                 &out, &err),
             2);
}

// The column said holds the words that must follow "document" and the number in the message. An
// empty value turns the row round: the program must succeed and print something. The rows of 26
// and 27 bytes stand on the two sides of a limit, where the shorter file counts as no text and the
// longer one as a file.
void TestCli::showSaysWhyThereIsNoPage_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("a file of 26 bytes") << EdgeBase::FileTooShort << QByteArray("has no text");
    QTest::newRow("a picture whose pictures file is not there") << EdgeBase::PictureBody << QByteArray("has no text");
    QTest::newRow("a file of 27 bytes") << EdgeBase::FileDjvu << QByteArray("is a file, not a page");
    QTest::newRow("no such document") << 4999999 << QByteArray("is not in the base");
    QTest::newRow("a number merged into another: that one's page") << EdgeBase::MergedNumber << QByteArray();
}

// Runs each row twice, without and with --raw, since both ways of showing must give the same
// reason. For the missing document the error must contain "document 4999999 is not in the base",
// with status 1 and nothing on standard output.
void TestCli::showSaysWhyThereIsNoPage()
{
    QFETCH(int, id);
    QFETCH(QByteArray, said);
    for (const QString &raw : {QString(), QStringLiteral("--raw")}) {
        if (!raw.isEmpty() && said.startsWith("is a file")) {
            continue; // --raw writes a file's bytes
        }
        // The description is named with --base here, so the test does not depend on how the
        // program finds one in the folder.
        QStringList args {QStringLiteral("--program-folder"), m_edge.path(), QStringLiteral("--base"),
                          m_edge.path() + QStringLiteral("/Inf/edge.xml"), QStringLiteral("show"), QString::number(id)};
        if (!raw.isEmpty()) {
            args << raw;
        }
        QByteArray out;
        QByteArray err;
        if (said.isEmpty()) {
            QCOMPARE(run(args, &out, &err), 0);
            QVERIFY(!out.isEmpty());
            continue;
        }
        QCOMPARE(run(args, &out, &err), 1);
        QVERIFY2(err.contains("document " + QByteArray::number(id) + ' ' + said), err.constData());
        // A refusal leaves standard output empty, so a caller that saves the output to a file does
        // not get half a page.
        QVERIFY(out.isEmpty());
    }
}

// An empty section and a section that does not exist are kept apart: both print no rows, but the
// first ends with 0 and the second with 1 and a message. A tree of kind 15, or of no kind at all,
// is a wrong command line and ends with 2. In rows, -1 asks for at least one line.
void TestCli::sectionsAndTheirLists_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("rows"); // -1: some
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("list of a section holding nothing") << QStringList {QStringLiteral("list"), QStringLiteral("0"), QStringLiteral("1295")} << 0
                                                       << 0 << QByteArray();
    QTest::newRow("list of a section that is not there") << QStringList {QStringLiteral("list"), QStringLiteral("0"), QStringLiteral("1")} << 1
                                                         << 0 << QByteArray("kind 0 has no section 1");
    QTest::newRow("list of a personal folder of no base") << QStringList {QStringLiteral("list"), QStringLiteral("3"), QStringLiteral("987654")}
                                                          << 1 << 0 << QByteArray("kind 3 has no section 987654");
    QTest::newRow("tree's top level") << QStringList {QStringLiteral("tree"), QStringLiteral("0")} << 0 << -1 << QByteArray();
    QTest::newRow("sections below one") << QStringList {QStringLiteral("tree"), QStringLiteral("0"), QStringLiteral("1295")} << 0 << -1
                                        << QByteArray();
    QTest::newRow("below a section that is not there") << QStringList {QStringLiteral("tree"), QStringLiteral("0"), QStringLiteral("1")} << 1
                                                       << 0 << QByteArray("kind 0 has no section 1");
    QTest::newRow("tree of a kind without one") << QStringList {QStringLiteral("tree"), QStringLiteral("15")} << 2 << 0 << QByteArray("see --help");
    QTest::newRow("tree without a kind") << QStringList {QStringLiteral("tree")} << 2 << 0 << QByteArray("see --help");
}

void TestCli::sectionsAndTheirLists()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(int, rows);
    QFETCH(QByteArray, said);
    QByteArray out;
    QByteArray err;
    QCOMPARE(run(QStringList {QStringLiteral("--program-folder"), m_base.path()} + args, &out, &err), status);
    // Rows without a message hold an empty said, and contains() is true for an empty array, so
    // this check binds only the rows that name one.
    QVERIFY2(err.contains(said), err.constData());
    if (rows >= 0) {
        QCOMPARE(out.count('\n'), rows);
    } else {
        QVERIFY(out.count('\n') > 0);
    }
    if (status != 0) {
        return;
    }
    // The same in JSON: an empty list is an empty array; a tree's rows carry their counts.
    QCOMPARE(run(QStringList {QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--json")} + args, &out), 0);
    const QJsonObject printed = QJsonDocument::fromJson(out).object();
    const QJsonArray items = printed.value(args.first() == QLatin1String("list") ? QStringLiteral("documents") : QStringLiteral("sections")).toArray();
    // Only rows of 0 or -1 reach this line with success. With 0 the left side is false and the
    // array must be empty; with -1 it is true and the array must hold something. A row expecting
    // an exact positive number would need another check here.
    QCOMPARE(rows < 0, !items.isEmpty());
    for (const QJsonValue &item : items) {
        // A list that succeeds in this table is empty, so in practice the loop examines the
        // sections of the tree rows.
        QVERIFY(item.toObject().value(QStringLiteral("id")).toInt() > 0);
        QVERIFY(item.toObject().contains(QStringLiteral("documents")));
    }
}

// One row for each damaged body that the support code supplies, so a new kind of damage added
// there is tested here without a change.
void TestCli::showReportsADamagedBody_data()
{
    QTest::addColumn<QByteArray>("stored");
    for (const auto &[name, stored] : damagedBodies()) {
        QTest::newRow(name.constData()) << stored;
    }
}

// Puts a damaged body in the place of a stored text and requires show to say so, quickly and
// without printing a part of the page.
void TestCli::showReportsADamagedBody()
{
    QFETCH(QByteArray, stored);
    // The newest edition of its family: show reads exactly this body.
    const QString id = QStringLiteral("28946");
    // The object is named so that it lives to the end of the test, across the run below. It works
    // on the shared demo base, not on a copy.
    const ReplacedText damage(m_base.baseFiles().textsFile(), id.toInt(), stored);
    QByteArray out;
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(run({QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("show"), id}, &out, &err, 20000), 1);
    // The run is given 20 seconds and must end within 15. A hang shows as status -1 above, and a
    // decoder that ends but takes far too long is caught here.
    QVERIFY(clock.elapsed() < 15000);
    QVERIFY2(err.contains("document " + id.toLatin1() + " is damaged"), err.constData());
    QVERIFY(out.isEmpty());
}

// The same kinds of planted file are tried in two ways: named with --base, or left in Inf for the
// program to find. In planted, "fifo" and "folder" are words the test acts on, and anything else
// is the target of a link.
void TestCli::descriptionsAreReadOnlyFromRegularFiles_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("asBaseOption");
    // Each would make a reader wait for ever or fill the memory.
    QTest::newRow("--base /dev/zero") << "/dev/zero" << true;
    QTest::newRow("--base a pipe") << "fifo" << true;
    QTest::newRow("--base a folder") << "folder" << true;
    QTest::newRow("a pipe in Inf") << "fifo" << false;
    QTest::newRow("a link to /dev/zero in Inf") << "/dev/zero" << false;
}

// Plants something that is not a regular file at Inf/base.xml and asks for info. The path is the
// same in both ways of trying, so with --base /dev/zero the option names the link and not the
// device itself.
void TestCli::descriptionsAreReadOnlyFromRegularFiles()
{
    QFETCH(QString, planted);
    QFETCH(bool, asBaseOption);
    TestFolder program;
    QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Inf")));
    const QString path = program.file(QStringLiteral("Inf/base.xml"));
    if (planted == QLatin1String("fifo")) {
        // Nothing ever writes to this pipe, so a program that simply opened it for reading would
        // wait until the timeout.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (planted == QLatin1String("folder")) {
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Inf/base.xml")));
    } else {
        QVERIFY(QFile::link(planted, path));
    }
    QStringList args {QStringLiteral("--program-folder"), program.path()};
    if (asBaseOption) {
        args << QStringLiteral("--base") << path;
    }
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(run(args << QStringLiteral("info"), nullptr, &err, 20000), 1);
    QVERIFY(clock.elapsed() < 15000);
    // A file named by the user is refused by name of its fault, while one met in Inf is passed
    // over, which leaves the program with no description to use. The two messages differ for that
    // reason.
    QVERIFY2(err.contains(asBaseOption ? "not a regular file" : "no base description"), err.constData());
}

// Takes its rows from the shared list of damages. The metatype declaration at the top is what lets
// a FileDamage be a column.
void TestCli::damagedMainDatabaseIsSaidToBeDamaged_data()
{
    QTest::addColumn<FileDamage>("damage");
    for (const FileDamage &damage : fileDamages()) {
        QTest::newRow(damage.name) << damage;
    }
}

// Before, a main database cut to three quarters or more opened, its reads failing one by one
// into empty answers.
void TestCli::damagedMainDatabaseIsSaidToBeDamaged()
{
    QFETCH(FileDamage, damage);
    TestFolder program;
    // The damage is done to the main database file of a copy, made anew for each row, so neither
    // the shared base nor another row sees it.
    QVERIFY(copyProgramFolder(m_base.path(), program.path()));
    const QString main = program.baseFiles().mainFile();
    QVERIFY(damageFile(main, damage));
    // Two commands are tried because they read different things: info reads the base's facts, and
    // list with --count has to count documents. Neither may turn a read failure into a number or
    // an empty answer.
    for (const QStringList &command : {QStringList {QStringLiteral("info")},
                                       QStringList {QStringLiteral("--count"), QStringLiteral("list"), QStringLiteral("1"), QStringLiteral("10")}}) {
        QByteArray out;
        QByteArray err;
        QCOMPARE(run(QStringList {QStringLiteral("--program-folder"), program.path()} + command, &out, &err, 20000), 1);
        // The full path is part of the expected message, so the user learns which file is damaged.
        QVERIFY2(err.contains("tovira-cli: the base is damaged: " + main.toUtf8() + " cannot be read whole"), err.constData());
        QVERIFY(out.isEmpty());
    }
}

// Of the four rows only state=building is refused. A base with no marker, or with one whose text
// is not understood, must open, because a base may come from elsewhere.
void TestCli::stoppedBuildIsRefused_data()
{
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<int>("status");
    QTest::newRow("a build stopped halfway") << QByteArray("state=building\noptions=demo documents=120 seed=1\n") << 1;
    QTest::newRow("a build that ended") << QByteArray("state=complete\noptions=demo documents=120 seed=1\n") << 0;
    QTest::newRow("no marker: a base made elsewhere") << QByteArray() << 0;
    QTest::newRow("a marker of another kind") << QByteArray("made by hand\n") << 0;
}

// Gives a copy of the demo base the marker of the row, or none, and checks whether info accepts
// it. The data of the base is the same in each row, so the marker alone decides.
void TestCli::stoppedBuildIsRefused()
{
    QFETCH(QByteArray, marker);
    QFETCH(int, status);
    TestFolder program;
    QVERIFY(copyProgramFolder(m_base.path(), program.path()));
    // A marker may have come along with the copy. Removing it first makes the row without a marker
    // really have none.
    QFile::remove(program.baseFiles().stateFile());
    if (!marker.isEmpty()) {
        QFile file(program.baseFiles().stateFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed when the block ends, before the program starts, so the marker is on
        // the disk by the time it is read.
        file.write(marker);
    }
    QByteArray err;
    QCOMPARE(run({QStringLiteral("--program-folder"), program.path(), QStringLiteral("info")}, nullptr, &err, 20000), status);
    if (status != 0) {
        QVERIFY2(err.contains("tovira-cli: the base is incomplete: the build of " + program.baseFiles().mainFile().toUtf8()
                              + " was stopped before it ended"),
                 err.constData());
    }
}

// Works out the expected documents by scanning all the listed titles, without the search code,
// then compares them with what the program finds for the same word, alone and with conditions.
void TestCli::searchFindsTitleWordsWithConditions()
{
    // What a title word must find, read straight from the base: every listed document whose
    // Ukrainian title holds the word anywhere (a word form begins with it or contains it).
    const QString word = QStringLiteral("затвердження");
    TDM dm;
    openTestBase(dm, m_base.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::CD);
    // Maps a document's number to its type. QMap keeps its keys in order, so keys() comes out
    // ascending and can be compared with the sorted answer of the program.
    QMap<int, int> typeOf;
    // The listed documents are those of the same FROM and WHERE parts that the list queries use,
    // so the scan does not count documents a list would never show. The title is tested in C++
    // rather than in SQL, after lower-casing.
    Fb::Statement q(dm.T_KVIR, QStringLiteral("SELECT a.ID, a.NAME, a.DOCTYPE_ID ") + TListQuery::StandardFrom + TListQuery::BaseWhere);
    q.execute();
    while (q.next()) {
        if (q.text(1).toLower().contains(word)) {
            typeOf.insert(q.integer(0), q.integer(2));
        }
    }
    dm.CloseDatabases();
    QVERIFY(typeOf.size() > 1);

    // Returns the numbers found in ascending order, since this test asks which documents are found
    // and not how they are ordered. Duplicates are kept, so a document printed twice makes the
    // comparison fail.
    const auto search = [&](const QStringList &extra) {
        QByteArray out;
        const QStringList args = QStringList {QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--json"), QStringLiteral("--lang"),
                                              QStringLiteral("uk"), QStringLiteral("search")}
            + extra;
        if (run(args, &out) != 0) {
            // No document has the number -1, so a failed run cannot pass for an empty answer where
            // an empty answer is what is expected.
            return QList<int> {-1};
        }
        QList<int> found;
        for (const QJsonValue &document : QJsonDocument::fromJson(out).object().value(QStringLiteral("documents")).toArray()) {
            found << document.toObject().value(QStringLiteral("id")).toInt();
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    // The word is given in capitals while the titles were matched in lower case, so this also
    // requires the search to ignore letter case in Cyrillic.
    QCOMPARE(search({word.toUpper()}), typeOf.keys());

    // A document type as a condition of the same search.
    const int type = typeOf.first();
    QList<int> ofType;
    for (auto it = typeOf.cbegin(); it != typeOf.cend(); ++it) {
        if (it.value() == type) {
            ofType << it.key();
        }
    }
    QCOMPARE(search({QStringLiteral("--type"), QString::number(type), word}), ofType);
    // A word no title has leaves nothing, wherever it stands.
    QCOMPARE(search({word, QStringLiteral("шоколадка")}), QList<int> {});
    // Words in texts are searched with --in text; here it is enough that something is found.
    QVERIFY(!search({QStringLiteral("--in"), QStringLiteral("text"), QStringLiteral("стаття")}).isEmpty());
}

// args is what the program gets, and words is the text the program's own search gets for the
// comparison. The first row gives two arguments, КОНТРОЛЬ and і, and expects them to act as one
// text joined by a space.
void TestCli::sectionsAndTermsAsTheWindowsFindThem_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("words");
    // sections KIND WORDS: the words as one typed text, however the shell split them.
    QTest::newRow("sections, both words") << QStringList {QStringLiteral("sections"), QStringLiteral("0"), QStringLiteral("КОНТРОЛЬ"), QStringLiteral("і")}
                                          << QStringLiteral("КОНТРОЛЬ і");
    QTest::newRow("sections, either word") << QStringList {QStringLiteral("sections"), QStringLiteral("0"), QStringLiteral("права+податок")}
                                           << QStringLiteral("права+податок");
    QTest::newRow("sections, publishers") << QStringList {QStringLiteral("sections"), QStringLiteral("2"), QStringLiteral("міністерство")}
                                          << QStringLiteral("міністерство");
    // The quote and the brackets must be taken as typed characters and not end up as part of a
    // statement. The -- before them ends the options, and it stands after the kind, so the kind is
    // still the second argument.
    QTest::newRow("sections, a statement's fragment")
        << QStringList {QStringLiteral("sections"), QStringLiteral("0"), QStringLiteral("--"), QStringLiteral("') or (1=1 --")}
        << QStringLiteral("') or (1=1 --");
    QTest::newRow("sections, one letter") << QStringList {QStringLiteral("sections"), QStringLiteral("0"), QStringLiteral("п")} << QStringLiteral("п");
    QTest::newRow("term, capitals") << QStringList {QStringLiteral("term"), QStringLiteral("ПОДАТ")} << QStringLiteral("ПОДАТ");
    QTest::newRow("term, apostrophe") << QStringList {QStringLiteral("term"), QStringLiteral("суб'є")} << QStringLiteral("суб'є");
    QTest::newRow("term, the first two") << QStringList {QStringLiteral("--first"), QStringLiteral("2"), QStringLiteral("term"), QStringLiteral("")}
                                         << QString();
    QTest::newRow("term, none") << QStringList {QStringLiteral("term"), QStringLiteral("шоколадка")} << QStringLiteral("шоколадка");
}

// Finds the sections or terms in this process, then compares numbers and order with the JSON rows
// and the number of plain rows. For terms it goes on to check the card of the first one.
void TestCli::sectionsAndTermsAsTheWindowsFindThem()
{
    QFETCH(QStringList, args);
    QFETCH(QString, words);
    const bool sections = args.contains(QStringLiteral("sections"));
    // What the program's own search finds in the same base.
    TDM dm;
    openTestBase(dm, m_base.path(), QStringLiteral("TOVIRA-DEMO"), DriveKind::CD);
    QList<int> expected;
    if (sections) {
        // The kind is read as args.at(1), so a sections row must begin with the command and its
        // kind, with no option in front of them.
        for (const TFoundSection &section : TSectionQuickSearch(dm).find(args.at(1).toInt(), words)) {
            expected << section.Id;
        }
    } else {
        TTermDictionary dictionary;
        dictionary.load(dm);
        // The limit of 2 repeats the number written after --first in the table, and -1 is passed
        // where there is no limit. A row with another number would need this line changed.
        for (const TTerm &term : dictionary.withPrefix(words, args.contains(QStringLiteral("--first")) ? 2 : -1)) {
            expected << term.Id;
        }
    }
    dm.CloseDatabases();

    QByteArray out;
    QCOMPARE(run(QStringList {QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--json")} + args, &out), 0);
    QList<int> printed;
    const QJsonObject answer = QJsonDocument::fromJson(out).object();
    for (const QJsonValue &row : answer.value(sections ? QStringLiteral("sections") : QStringLiteral("terms")).toArray()) {
        printed << row.toObject().value(QStringLiteral("id")).toInt();
    }
    QCOMPARE(printed, expected);
    // With --first the count here is that of the rows printed: the limited term row expects 2 at
    // most. This differs from list, where count stays the size of the whole list.
    QCOMPARE(answer.value(QStringLiteral("count")).toInt(), expected.size());
    // Plain rows: one a line, the number first.
    QCOMPARE(run(QStringList {QStringLiteral("--program-folder"), m_base.path()} + args, &out), 0);
    QCOMPARE(out.count('\n'), expected.size());
    if (!expected.isEmpty()) {
        // The tab is part of the check: without it an expected 12 would also be satisfied by a
        // line that begins with 123.
        QVERIFY(out.startsWith(QByteArray::number(expected.first()) + '\t'));
    }
    // Only terms have a card, and without a first term there is none to show.
    if (sections || expected.isEmpty()) {
        return;
    }
    // The card of the first term, in the language asked for.
    QCOMPARE(run(QStringList {QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--json"), QStringLiteral("--card")} + args, &out), 0);
    const QJsonObject card = QJsonDocument::fromJson(out).object().value(QStringLiteral("card")).toObject();
    QCOMPARE(card.value(QStringLiteral("id")).toInt(), expected.first());
    // No language is given here and the label is the Russian one. The run below asks for uk and
    // must get the Ukrainian label.
    QVERIFY(card.value(QStringLiteral("page")).toString().contains(QStringLiteral("Термин: ") + card.value(QStringLiteral("name")).toString()));
    QCOMPARE(run(QStringList {QStringLiteral("--program-folder"), m_base.path(), QStringLiteral("--lang"), QStringLiteral("uk"), QStringLiteral("--card")}
                     + args,
                 &out),
             0);
    QVERIFY(QString::fromUtf8(out).contains(QStringLiteral("Термін: ")));
    // Without --json the card is a page of its own on standard output, with the same title as the
    // page of a document.
    QVERIFY(out.contains("<TITLE>Tovira</TITLE>"));
}

// Exports a document of the edge base to .docx and looks into the file's XML. It then checks that
// an existing file is left alone, that a fragment holds only its own lines, and that a missing
// document leaves no file behind.
void TestCli::exportWritesTheDocumentOrLinesOfIt()
{
    const QString folder = QStringLiteral("--program-folder");
    const QString out = m_temp.file(QStringLiteral("export.docx"));
    QByteArray err;
    QCOMPARE(run({folder, m_edge.path(), QStringLiteral("export"), QString::number(EdgeBase::EmblemShown), QStringLiteral("--out"), out}, nullptr, &err), 0);
    // A .docx is a zip archive whose text lies in word/document.xml. Any failure to open gives an
    // empty array, so the contains() checks that follow fail instead of crashing. The entry is
    // declared after the archive and is therefore destroyed before it.
    const auto documentXml = [](const QString &file) {
        QuaZip zip(file);
        if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(QStringLiteral("word/document.xml"))) {
            return QByteArray();
        }
        QuaZipFile entry(&zip);
        return entry.open(QIODevice::ReadOnly) ? entry.readAll() : QByteArray();
    };
    const QByteArray whole = documentXml(out);
    // The text and the drawing are both required, so an export that lost the picture would not
    // pass.
    QVERIFY2(whole.contains("Показник") && whole.contains("<w:drawing>"), err.constData());
    // A file that is there is never written over.
    QCOMPARE(run({folder, m_edge.path(), QStringLiteral("export"), QString::number(EdgeBase::HeaderMissing), QStringLiteral("--out"), out}, nullptr, &err), 1);
    QVERIFY(err.contains("not written over"));
    QCOMPARE(documentXml(out), whole);
    // Line 1 of the text, after the line that names the document: nothing of the table.
    const QString lines = m_temp.file(QStringLiteral("lines.docx"));
    // Both ends belong to the fragment and lines are counted from 1, so from 1 to 1 gives one line
    // of the text.
    QCOMPARE(run({folder, m_edge.path(), QStringLiteral("export"), QString::number(EdgeBase::EmblemShown), QStringLiteral("--out"), lines,
                  QStringLiteral("--fragment-from"), QStringLiteral("1"), QStringLiteral("--fragment-to"), QStringLiteral("1")}),
             0);
    const QByteArray fragment = documentXml(lines);
    QVERIFY(fragment.contains("<w:color w:val=\"0000FF\"/>"));
    QVERIFY(fragment.contains("Стаття 1. Закон набирає чинності з дня опублікування."));
    QVERIFY(!fragment.contains("Показник"));
    QCOMPARE(run({folder, m_edge.path(), QStringLiteral("export"), QStringLiteral("4999999"), QStringLiteral("--out"), m_temp.file(QStringLiteral("none.docx"))}), 1);
    // The document is missing, so the export must not leave an empty or half-made file under the
    // name asked for.
    QVERIFY(!QFile::exists(m_temp.file(QStringLiteral("none.docx"))));
}

// The rows fall into two groups. Status 2 is for command lines that are wrong whatever the base
// holds, such as a missing argument, a word for a number or a bad date. Status 1 is for
// well-formed requests that fail on the base, such as a folder that is not there or a missing
// document.
void TestCli::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // The test puts --program-folder in front of this row too, so the program gets an option but
    // no command.
    QTest::newRow("no command") << QStringList {} << 2;
    QTest::newRow("unknown command") << QStringList {QStringLiteral("show-all")} << 2;
    QTest::newRow("list without section") << QStringList {QStringLiteral("list"), QStringLiteral("0")} << 2;
    QTest::newRow("kind not a number") << QStringList {QStringLiteral("list"), QStringLiteral("x"), QStringLiteral("1")} << 2;
    QTest::newRow("negative section") << QStringList {QStringLiteral("list"), QStringLiteral("0"), QStringLiteral("-1")} << 2;
    // After -- a leading minus no longer marks an option, so -1 arrives as a plain argument and
    // must still be refused as a number.
    QTest::newRow("negative section after --") << QStringList {QStringLiteral("list"), QStringLiteral("--"), QStringLiteral("0"),
                                                               QStringLiteral("-1")}
                                               << 2;
    QTest::newRow("negative kind") << QStringList {QStringLiteral("list"), QStringLiteral("-3"), QStringLiteral("1")} << 2;
    QTest::newRow("unknown option") << QStringList {QStringLiteral("--colour"), QStringLiteral("info")} << 2;
    QTest::newRow("unknown short option") << QStringList {QStringLiteral("-x"), QStringLiteral("info")} << 2;
    QTest::newRow("option without its value") << QStringList {QStringLiteral("info"), QStringLiteral("--lang")} << 2;
    QTest::newRow("negative first") << QStringList {QStringLiteral("--first"), QStringLiteral("-1"), QStringLiteral("list"),
                                                    QStringLiteral("0"), QStringLiteral("1")}
                                    << 2;
    QTest::newRow("bad language") << QStringList {QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("info")} << 2;
    QTest::newRow("no base") << QStringList {QStringLiteral("--program-folder"), QStringLiteral("/nonexistent"), QStringLiteral("info")}
                             << 1;
    // As a request the line is well formed, so it ends with 1. The sections command with the same
    // kind 13 ends with 2 further down, as that kind cannot be searched by words.
    QTest::newRow("year opens nothing") << QStringList {QStringLiteral("list"), QStringLiteral("13"), QStringLiteral("2020")} << 1;
    QTest::newRow("show without number") << QStringList {QStringLiteral("show")} << 2;
    QTest::newRow("show of a negative number") << QStringList {QStringLiteral("show"), QStringLiteral("-1")} << 2;
    QTest::newRow("show of a negative number after --") << QStringList {QStringLiteral("show"), QStringLiteral("--"), QStringLiteral("-1")}
                                                        << 2;
    // The whole argument must be a number: the 1 at its start must not be read with the rest
    // dropped.
    QTest::newRow("show with text") << QStringList {QStringLiteral("show"), QStringLiteral("1 or 1=1")} << 2;
    QTest::newRow("show of a missing document") << QStringList {QStringLiteral("show"), QStringLiteral("4999999")} << 1;
    QTest::newRow("search without words") << QStringList {QStringLiteral("search")} << 2;
    QTest::newRow("export without --out") << QStringList {QStringLiteral("export"), QStringLiteral("1")} << 2;
    QTest::newRow("export without number") << QStringList {QStringLiteral("export"), QStringLiteral("--out"), QStringLiteral("x.docx")} << 2;
    // The two ends of a fragment go together, so one of them alone is refused rather than
    // completed by a guess.
    QTest::newRow("export, a fragment's start alone") << QStringList {QStringLiteral("export"), QStringLiteral("1"), QStringLiteral("--out"),
                                                                      QStringLiteral("x.docx"), QStringLiteral("--fragment-from"), QStringLiteral("2")}
                                                      << 2;
    QTest::newRow("export, a fragment backwards") << QStringList {QStringLiteral("export"), QStringLiteral("1"), QStringLiteral("--out"),
                                                                  QStringLiteral("x.docx"), QStringLiteral("--fragment-from"), QStringLiteral("3"),
                                                                  QStringLiteral("--fragment-to"), QStringLiteral("2")}
                                                  << 2;
    QTest::newRow("export, a fragment from line 0") << QStringList {QStringLiteral("export"), QStringLiteral("1"), QStringLiteral("--out"),
                                                                    QStringLiteral("x.docx"), QStringLiteral("--fragment-from"), QStringLiteral("0"),
                                                                    QStringLiteral("--fragment-to"), QStringLiteral("2")}
                                                    << 2;
    // Both options are right in themselves, and it is their combination that is refused.
    QTest::newRow("phrase in texts") << QStringList {QStringLiteral("search"), QStringLiteral("--in"), QStringLiteral("text"),
                                                     QStringLiteral("--mode"), QStringLiteral("phrase"), QStringLiteral("закон")}
                                     << 2;
    // The shape of the date is right but February has no 31st day, so checking the digits and dots
    // is not enough.
    QTest::newRow("search with a bad date") << QStringList {QStringLiteral("search"), QStringLiteral("--from"),
                                                            QStringLiteral("31.02.2020"), QStringLiteral("закон")}
                                            << 2;
    QTest::newRow("sections without words") << QStringList {QStringLiteral("sections"), QStringLiteral("0")} << 2;
    // Two spaces are an argument that is there but holds no word, and it is refused in the same
    // way as a missing one.
    QTest::newRow("sections of blank words") << QStringList {QStringLiteral("sections"), QStringLiteral("0"), QStringLiteral("  ")} << 2;
    QTest::newRow("sections of the dates") << QStringList {QStringLiteral("sections"), QStringLiteral("13"), QStringLiteral("2020")} << 2;
    QTest::newRow("sections of the dictionary") << QStringList {QStringLiteral("sections"), QStringLiteral("4"), QStringLiteral("закон")} << 2;
    QTest::newRow("sections of no kind") << QStringList {QStringLiteral("sections"), QStringLiteral("x"), QStringLiteral("закон")} << 2;
    QTest::newRow("sections of no base") << QStringList {QStringLiteral("--program-folder"), QStringLiteral("/nonexistent"),
                                                         QStringLiteral("sections"), QStringLiteral("0"), QStringLiteral("закон")}
                                         << 1;
    QTest::newRow("term without prefix") << QStringList {QStringLiteral("term")} << 2;
    // Unlike sections, which joins its words into one text, term takes a single prefix and refuses
    // a second.
    QTest::newRow("term of two prefixes") << QStringList {QStringLiteral("term"), QStringLiteral("по"), QStringLiteral("за")} << 2;
    QTest::newRow("term of no base") << QStringList {QStringLiteral("--program-folder"), QStringLiteral("/nonexistent"), QStringLiteral("term"),
                                                     QStringLiteral("по")}
                                     << 1;
    QTest::newRow("search with a bad type") << QStringList {QStringLiteral("search"), QStringLiteral("--type"),
                                                            QStringLiteral("1 or 1=1"), QStringLiteral("закон")}
                                            << 2;
}

// Runs each wrong command line and checks its status and that the message begins with the
// program's name, so nothing else may come before it on standard error.
void TestCli::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    // Rows that name a folder of their own, such as /nonexistent, keep it. The others get the demo
    // base, so a status of 1 there comes from the request and not from a missing base.
    if (!args.contains(QStringLiteral("--program-folder"))) {
        // The path goes in first and the option in front of it, which gives the order
        // --program-folder, path, then the row's arguments. Standing at the front also keeps the
        // option ahead of any -- in the row.
        args.prepend(m_base.path());
        args.prepend(QStringLiteral("--program-folder"));
    }
    QByteArray err;
    QCOMPARE(run(args, nullptr, &err), status);
    QVERIFY(err.startsWith("tovira-cli: "));
    // A number below zero is named as such, not as an unknown option.
    if (!args.filter(QRegularExpression(QStringLiteral("^-[0-9]+$"))).isEmpty()) {
        // The filter picks arguments such as -1 or -3 but not -x, so a negative number must be
        // answered with the lowest value allowed.
        QVERIFY2(err.contains(" or more"), err.constData());
    }
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file is
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
