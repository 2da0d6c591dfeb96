// Records, text helpers and the private temporary folder.

#include <support/testfolder.h>

#include <core/records.h>
#include <core/tempfolder.h>
#include <core/textutils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <memory>

#include <signal.h>
#include <sys/stat.h>

using namespace TextUtils;

// Checks the text, colour and shortcut helpers and two record types against fixed values, then
// puts the temporary folder through writing, registering, cleaning and leftovers of other
// processes. TempFolder keeps its base in static state, so initTestCase() has to point it at
// m_base before any case touches it. The cases share that folder and run in the order declared
// here, so files and register lines of one can still be there in the next. The leftovers case
// moves to a base of its own, starts real second processes and puts m_base back at its end.
class TestUtilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void transliterate_data();
    void transliterate();
    void shortenCaption_data();
    void shortenCaption();
    void fixInnerQuotes_data();
    void fixInnerQuotes();
    void colours();
    void shiftLetters_data();
    void shiftLetters();
    void emblemExclusion();
    void temporaryFolderIsPrivate();
    void registerKeepsOneLinePerFile();
    void writeKeepsAnExistingFileUnlessAsked();
    void cleaningDeletesOnlyInsideTheFolder();
    void writingReplacesAPlantedLink_data();
    void writingReplacesAPlantedLink();
    void leftoversOfGoneRunsAreCleanedAtStart();

private:
    // A member, so the folder outlives all the cases that TempFolder serves from it.
    TestFolder m_base;
};

// Qt Test runs this before the first case. Without it the cases would write and clean in the
// program's ordinary temporary place.
void TestUtilities::initTestCase()
{
    TempFolder::setBaseForTests(m_base.path());
}

void TestUtilities::transliterate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latin");
    QTest::newRow("name") << QStringLiteral("Иванов Пётр") << QStringLiteral("Ivanov Pyotr");
    // One capital may give several Latin letters, and only the first of them is a capital: Щ
    // becomes Shch, not SHCH.
    QTest::newRow("capitals") << QStringLiteral("ЁЖХЦЧШЩЮЯ") << QStringLiteral("YoZhKhTsChShShchYuYa");
    // The hard sign turns into an apostrophe.
    QTest::newRow("signs") << QStringLiteral("объём, Съезд") << QStringLiteral("ob'yom, S'ezd");
    // Latin letters, digits and the Ukrainian і and ї pass through unchanged.
    QTest::newRow("kept") << QStringLiteral("User42 і ї") << QStringLiteral("User42 і ї");
}

void TestUtilities::transliterate()
{
    QFETCH(QString, text);
    QFETCH(QString, latin);
    QCOMPARE(Transliterate(text), latin);
}

void TestUtilities::shortenCaption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("charWidth");
    QTest::addColumn<QString>("expected");
    const QString forty = QStringLiteral("Закон України про захист прав споживачів");
    // The "cut" row is worked out for exactly this length.
    QCOMPARE(forty.size(), 40);
    // 120 / 8 gives room for 15 letters, which 40 exceed. The expected text keeps 13 of them, two
    // fewer than fit, and adds the dots.
    QTest::newRow("cut") << forty << 120 << 8 << forty.left(13) + QStringLiteral(" ...");
    QTest::newRow("fits") << QStringLiteral("Закон") << 120 << 8 << QStringLiteral("Закон");
    QTest::newRow("empty") << QString() << 120 << 8 << QString();
    // 5 / 8 is 0, so not one letter fits. The dots alone remain, and the letter count must not go
    // below zero.
    QTest::newRow("too narrow") << QStringLiteral("Закон") << 5 << 8 << QStringLiteral(" ...");
}

void TestUtilities::shortenCaption()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, charWidth);
    QFETCH(QString, expected);
    QCOMPARE(ShortenCaption(text, width, charWidth), expected);
}

void TestUtilities::fixInnerQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fixed");
    // A double quote between two letters is taken for an apostrophe.
    QTest::newRow("inner") << QStringLiteral("м\"ясо") << QStringLiteral("м'ясо");
    // The spaces at the ends go. The quotes stay, each having a space or the end of the text on
    // one side.
    QTest::newRow("around a word") << QStringLiteral(" Закон \"Про освіту\" ") << QStringLiteral("Закон \"Про освіту\"");
    // Three quotes, one change: the first and last stand at the edges and stay, while the one
    // between a and b becomes an apostrophe.
    QTest::newRow("edges") << QStringLiteral("\"a\"b\"") << QStringLiteral("\"a'b\"");
}

void TestUtilities::fixInnerQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, fixed);
    QCOMPARE(FixInnerQuotes(text), fixed);
}

void TestUtilities::colours()
{
    // The number holds red in its lowest byte and blue in its highest: 14778438 is 0xE18046, the
    // HTML bytes 46 80 E1 in reverse.
    QCOMPARE(HtmlToColor(QStringLiteral("4680E1")), qint64(14778438));
    QCOMPARE(ColorToHtml(14778438), QStringLiteral("4680E1"));
    // A pure red shows the order best: 0x0000FF as a number, FF0000 in HTML.
    QCOMPARE(ColorToHtml(0x0000FF), QStringLiteral("FF0000"));
    // Six characters, so the length alone does not give it away. The error value -1 lies outside
    // the colours, which run from 0 to 0xFFFFFF.
    QCOMPARE(HtmlToColor(QStringLiteral("#12345")), qint64(-1));
    QCOMPARE(HtmlToColor(QStringLiteral("GGGGGG")), qint64(-1));
}

void TestUtilities::shiftLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("ctrl shift lower case") << "cs" << true << int(Qt::ControlModifier | Qt::ShiftModifier);
    // "N" is a valid way to say "no modifiers", whereas the empty text further down is refused.
    QTest::newRow("none") << "N" << true << int(Qt::NoModifier);
    QTest::newRow("alt") << "a" << true << int(Qt::AltModifier);
    QTest::newRow("nothing known") << "xyz" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestUtilities::shiftLetters()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, modifiers);
    Qt::KeyboardModifiers read;
    QCOMPARE(ShiftFromLetters(text, &read), valid);
    // For a refused text only the return value counts; what is left in read is not looked at.
    if (valid) {
        QCOMPARE(int(read), modifiers);
        // Round trip: the letters written for these modifiers must read back as the same ones,
        // whatever their order or case was in the row.
        QVERIFY(ShiftFromLetters(ShiftLetters(read), &read));
        QCOMPARE(int(read), modifiers);
    }
    // The written order is fixed, S before C, however the flags were combined.
    QCOMPARE(ShiftLetters(Qt::ControlModifier | Qt::ShiftModifier), QStringLiteral("SC"));
}

void TestUtilities::emblemExclusion()
{
    TGerbInfo info;
    // Lines end in CR LF, and the empty one at the end must not count, which leaves two.
    info.load(QStringLiteral("A:120\r\nD:15\r\n\r\n"));
    QCOMPARE(info.Lines.size(), 2);
    QVERIFY(!info.ShowsEmblem(120, 1));
    QVERIFY(!info.ShowsEmblem(1, 15));
    // Numbers are compared whole: 12 is only the beginning of 120, and 150 only begins with 15, so
    // neither excludes the emblem.
    QVERIFY(info.ShowsEmblem(12, 150));
    const TDocumentRequest doc = TDocumentRequest::fromList(5000001, 5000001, QStringLiteral("Закон"), {QStringLiteral("слово")});
    QCOMPARE(doc.family, 5000001);
    QCOMPARE(doc.origin, TDocumentRequest::Origin::List);
    QCOMPARE(doc.words, QStringList {QStringLiteral("слово")});
}

void TestUtilities::temporaryFolderIsPrivate()
{
    const QString folder = TempFolder::path();
    QVERIFY(folder.startsWith(m_base.path()));
    QVERIFY(QFileInfo(folder).fileName().startsWith(QLatin1String("MorvelTV")));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
    // The mask leaves the permission bits alone. 0700 lets only the owner list, read or write the
    // folder.
    QCOMPARE(st.st_mode & 0777, 0700u);
    // An empty path is the refusal of a name that climbs out of the folder. A name in a subfolder
    // is fine.
    QVERIFY(TempFolder::filePath(QStringLiteral("../escape.htm")).isEmpty());
    QVERIFY(!TempFolder::filePath(QStringLiteral("img/1.jpg")).isEmpty());
}

void TestUtilities::registerKeepsOneLinePerFile()
{
    TempFolder::RegisterTempFile(QStringLiteral("5000001.htm"), TempFolder::ListFiles);
    TempFolder::RegisterTempFile(QStringLiteral("5000001.htm"), TempFolder::ListFiles);
    QFile file(TempFolder::RegisterFile(TempFolder::ListFiles));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Counts in the raw file rather than through registered(), so a doubled line could not be
    // hidden by the reading side.
    QCOMPARE(file.readAll().count("5000001.htm"), 1);
}

void TestUtilities::writeKeepsAnExistingFileUnlessAsked()
{
    QVERIFY(TempFolder::WriteTempTextFile("first", QStringLiteral("page.htm"), false));
    // Leaving the existing file alone still counts as success, so true does not mean that this
    // text was written.
    QVERIFY(TempFolder::WriteTempTextFile("second", QStringLiteral("page.htm"), false));
    QFile file(TempFolder::filePath(QStringLiteral("page.htm")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("first"));
    // The same QFile is opened again below, and it must be closed first to read the new contents.
    file.close();
    QVERIFY(TempFolder::WriteTempTextFile("second", QStringLiteral("page.htm"), true));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("second"));
}

// Fills the folder with things that must go and the register with paths that must not be followed,
// then cleans once and checks both sides.
void TestUtilities::cleaningDeletesOnlyInsideTheFolder()
{
    const QString folder = TempFolder::path();
    TestFolder outside;
    const QString victim = outside.file(QStringLiteral("victim.txt"));
    const QString victimDir = outside.file(QStringLiteral("dir"));
    QDir().mkpath(victimDir);
    for (const QString &path : {victim, victimDir + QStringLiteral("/inner.txt")}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    QVERIFY(TempFolder::WriteTempTextFile("page", QStringLiteral("1.htm"), true));
    QDir().mkpath(folder + QStringLiteral("/img"));
    // Neither this picture nor the emblem below is registered here, yet cleaning the file list has
    // to remove them along with the pages.
    QFile picture(folder + QStringLiteral("/img/1.jpg"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();
    QFile emblem(folder + QLatin1Char('/') + TempFolder::EmblemFile);
    QVERIFY(emblem.open(QIODevice::WriteOnly));
    emblem.close();
    // Someone plants paths outside, a link to a file outside and a linked folder.
    QVERIFY(QFile::link(victim, folder + QStringLiteral("/link.htm")));
    QVERIFY(QFile::link(victimDir, folder + QStringLiteral("/linkdir")));
    QFile reg(TempFolder::RegisterFile(TempFolder::ListFiles));
    QVERIFY(reg.open(QIODevice::Append));
    reg.write((victim + QLatin1Char('\n')).toUtf8());
    // This path begins with the folder's own but climbs out through "..", so comparing the
    // beginning of a path is not enough.
    reg.write((folder + QStringLiteral("/../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/victim.txt\n")).toUtf8());
    reg.write((folder + QStringLiteral("/link.htm\n")).toUtf8());
    // No ".." here: the path looks as if it lay inside, and only resolving the linked folder shows
    // that the file is elsewhere.
    reg.write((folder + QStringLiteral("/linkdir/inner.txt\n")).toUtf8());
    // Closing flushes the planted lines, so that the cleaning reads them.
    reg.close();

    TempFolder::CleanTempFiles(TempFolder::ListFiles);
    QVERIFY(!QFile::exists(folder + QStringLiteral("/1.htm")));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/img")));
    QVERIFY(!QFile::exists(folder + QLatin1Char('/') + TempFolder::EmblemFile));
    QVERIFY(!QFile::exists(TempFolder::RegisterFile(TempFolder::ListFiles)));
    QVERIFY(!QFileInfo(folder + QStringLiteral("/link.htm")).isSymLink()); // the link itself goes
    QVERIFY(QFile::exists(victim));
    QVERIFY(QFile::exists(victimDir + QStringLiteral("/inner.txt")));
    QVERIFY(TempFolder::registered(TempFolder::ListFiles).isEmpty());
}

void TestUtilities::writingReplacesAPlantedLink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("the emblem") << TempFolder::EmblemFile << true;
    // With overwrite off an existing file is kept, but a link is not such a file: the page must
    // still be written in its place.
    QTest::newRow("a page kept when present") << QStringLiteral("5000002.htm") << false;
    // The register is written by RegisterTempFile(), which takes no overwrite flag, so the value
    // here goes unused.
    QTest::newRow("the register") << TempFolder::ListFiles << true;
}

// Someone who can write to the temporary folder's parent before us, or a stale link, must not make
// the program write through a link to a file of the user's outside the folder.
void TestUtilities::writingReplacesAPlantedLink()
{
    QFETCH(QString, name);
    QFETCH(bool, overwrite);
    const QString folder = TempFolder::path();
    TestFolder outside;
    const QString victim = outside.file(QStringLiteral("victim.txt"));
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    // The register's real file name differs from the list name, so its path has to be asked for.
    const QString planted = name == TempFolder::ListFiles ? TempFolder::RegisterFile(name) : folder + QLatin1Char('/') + name;
    // An earlier case may have left a file under this name, and QFile::link() does not replace
    // one.
    QFile::remove(planted);
    QVERIFY(QFile::link(victim, planted));

    if (name == TempFolder::ListFiles) {
        TempFolder::RegisterTempFile(QStringLiteral("5000003.htm"), name);
    } else {
        QVERIFY(TempFolder::WriteTempTextFile("GIF89a written", name, overwrite));
    }
    QFile kept(victim);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    const QFileInfo written(planted);
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    // The register holds paths rather than the test text, so its contents are not compared.
    if (name != TempFolder::ListFiles) {
        QFile page(planted);
        QVERIFY(page.open(QIODevice::ReadOnly));
        QCOMPARE(page.readAll(), QByteArray("GIF89a written"));
    }
    // Nothing of the writing is left behind but the file itself.
    const QStringList leftovers = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral(".tmp"));
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(' '))));
    // Takes the file away again so that later cases do not meet it.
    QFile::remove(planted);
}

namespace {

// Another run of a program on the same temporary folder, in a process of its own.
std::unique_ptr<QProcess> startRun(const QString &base, const QStringList &names)
{
    auto run = std::make_unique<QProcess>();
    run->start(QStringLiteral(TEMPFOLDER_RUN), QStringList {base} + names);
    // The helper says "ready" only once its pages and picture are written, so the caller can count
    // on them being there.
    if (!run->waitForStarted() || !run->waitForReadyRead(10000) || !run->readAll().startsWith("ready")) {
        // The QProcess destructor kills a process that is still running, so a failed start leaves
        // none behind.
        return nullptr;
    }
    return run;
}

} // namespace

// A run killed with its pages open leaves them; the next start removes them, and the register of
// an older version, but never what a run still going has registered, nor the pictures it shares.
void TestUtilities::leftoversOfGoneRunsAreCleanedAtStart()
{
    TestFolder base;
    // A fresh base, so that at the end the folder can be expected to be entirely empty.
    TempFolder::setBaseForTests(base.path());
    const QString folder = TempFolder::path();
    const auto file = [&folder](const QString &name) { return folder + QLatin1Char('/') + name; };

    // shared.htm is written by the live run below as well, so two registers will name it.
    std::unique_ptr<QProcess> killed = startRun(base.path(), {QStringLiteral("killed.htm"), QStringLiteral("shared.htm")});
    QVERIFY(killed);
    // Taken while the process runs: processId() is 0 once it has finished, and the names of its
    // files are checked by this number.
    const qint64 killedPid = killed->processId();
    ::kill(pid_t(killedPid), SIGKILL);
    QVERIFY(killed->waitForFinished(10000));
    QVERIFY(QFile::exists(file(QStringLiteral("killed.htm"))));
    // What the killed run's register names outside the folder stays where it is.
    TestFolder outside;
    const QString victim = outside.file(QStringLiteral("victim.htm"));
    {
        QFile keep(victim);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        QFile reg(file(QStringLiteral("listfiles.%1").arg(killedPid)));
        QVERIFY(reg.exists());
        QVERIFY(reg.open(QIODevice::Append));
        reg.write((victim + QLatin1Char('\n')).toUtf8());
        // The relative path climbs from the folder with "..", so the line begins inside the folder
        // but names the file outside.
        reg.write((folder + QLatin1Char('/') + QDir(folder).relativeFilePath(victim) + QLatin1Char('\n')).toUtf8());
    }

    std::unique_ptr<QProcess> live = startRun(base.path(), {QStringLiteral("live.htm"), QStringLiteral("shared.htm")});
    QVERIFY(live);
    {
        // An older version's single register, of a run long gone.
        QFile page(file(QStringLiteral("old.htm")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        // The plain list name without a process number, unlike listfiles.PID of the runs above.
        QFile old(file(TempFolder::ListFiles));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write((file(QStringLiteral("old.htm")) + QLatin1Char('\n')).toUtf8());
    }

    TempFolder::CleanLeftovers();
    QVERIFY(!QFile::exists(file(QStringLiteral("killed.htm"))));
    QVERIFY(QFile::exists(victim));
    // Nothing of the killed run is left: neither its register nor its lock.
    const QStringList ofKilled = QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QString::number(killedPid));
    QVERIFY2(ofKilled.isEmpty(), qPrintable(ofKilled.join(QLatin1Char(' '))));
    QVERIFY(!QFile::exists(file(QStringLiteral("old.htm"))));
    QVERIFY(!QFile::exists(file(TempFolder::ListFiles)));
    QVERIFY(QFile::exists(file(QStringLiteral("live.htm"))));
    // The killed run's register names this page too, but the claim of the live run keeps it.
    QVERIFY(QFile::exists(file(QStringLiteral("shared.htm"))));
    // Both runs wrote this picture. It stays as long as one of them is still going.
    QVERIFY(QFile::exists(file(QStringLiteral("img/1.gif"))));

    // This run ends normally while the other still goes: only what is this run's alone goes.
    QVERIFY(TempFolder::WriteTempTextFile("mine", QStringLiteral("mine.htm"), true));
    QVERIFY(TempFolder::WriteTempTextFile("shared", QStringLiteral("shared.htm"), true));
    // The same two calls, in the same order, with which the helper ends a run normally.
    TempFolder::CleanTempFiles(TempFolder::ListFiles);
    TempFolder::CleanTempFiles(TempFolder::ListTree);
    QVERIFY(!QFile::exists(file(QStringLiteral("mine.htm"))));
    QVERIFY(QFile::exists(file(QStringLiteral("shared.htm"))));
    QVERIFY(QFile::exists(file(QStringLiteral("live.htm"))));
    QVERIFY(QFile::exists(file(QStringLiteral("img/1.gif"))));

    // The last run to end leaves nothing behind.
    live->closeWriteChannel();
    QVERIFY(live->waitForFinished(10000));
    QCOMPARE(live->exitCode(), 0);
    // Hidden and system entries are included, so a forgotten lock or dangling link would show up
    // too.
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    // The local base is deleted on return, so TempFolder must not go on pointing at it.
    TempFolder::setBaseForTests(m_base.path());
}

// No windows here: a QCoreApplication is enough, also for QProcess, and no display is needed.
QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
