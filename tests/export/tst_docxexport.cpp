// Word-processor files made from documents: what a composed document with a table and a picture
// becomes (checked in the package and, through LibreOffice, on the printed pages), a fragment with
// its description line, file names, hostile texts, and where exports go (new file, collection).

#include <core/tempfolder.h>
#include <edgebase.h>
#include <export/documentexport.h>
#include <export/docxdocument.h>
#include <export/exportfilename.h>
#include <export/htmltodocx.h>
#include <export/tf_wordexportquestion.h>
#include <export/wordexport.h>
#include <settings/settings.h>
#include <support/testbase.h>
#include <support/testfolder.h>
#include <viewer/doccard.h>
#include <viewer/documentstore.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// The parts of a package by name.
QMap<QString, QByteArray> unzip(const QString &file)
{
    QMap<QString, QByteArray> parts;
    QuaZip zip(file);
    // A file that cannot be opened gives an empty map, so the callers fail on the part they look
    // for.
    if (!zip.open(QuaZip::mdUnzip)) {
        return parts;
    }
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        if (entry.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = entry.readAll();
            // The check sum is compared only when the entry is closed, so the error has to be
            // asked for after close() and not after readAll().
            entry.close();
            // A part whose check sum is wrong is no part.
            if (entry.getZipError() == UNZ_OK) {
                parts.insert(zip.getCurrentFileName(), bytes);
            }
        }
    }
    return parts;
}

// The text of the document's paragraphs, one a line; tables' cells each on their own line.
QStringList paragraphs(const QByteArray &documentXml, QString *error = nullptr)
{
    // Text is gathered in current while inside a text element and moved to the list when a
    // paragraph ends. A paragraph without text therefore gives an empty string, and tests that
    // compare the whole list must count it.
    QStringList out;
    QXmlStreamReader xml(documentXml);
    QString current;
    bool inText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // name() is the local name without its prefix, so "t" matches w:t. Characters outside such
        // an element, a field's instruction for example, are left out.
        if (xml.isStartElement() && xml.name() == u"t") {
            inText = true;
        } else if (xml.isEndElement() && xml.name() == u"t") {
            inText = false;
        } else if (xml.isCharacters() && inText) {
            current += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"tab") {
            current += QLatin1Char('\t');
        } else if (xml.isEndElement() && xml.name() == u"p") {
            out.append(current);
            current.clear();
        }
    }
    if (error) {
        *error = xml.hasError() ? xml.errorString() : QString();
    }
    return out;
}

// The reader meets an error only when it gets to it, so the whole part is read before asking. For
// good XML the error string is left empty.
bool wellFormed(const QByteArray &xml, QString *error)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
    }
    *error = reader.errorString();
    return !reader.hasError();
}

} // namespace

// The base, the settings and the temporary folder are made once in initTestCase and shared by the
// tests. Each test writes under file names of its own in m_temp, and only
// exportsGoToNewFilesOrTheCollection changes the export settings, which it sets at its start. The
// checks go from the parts of the package, through LibreOffice's printed page, to the choice of
// file and the question put to the user.
class TestDocxExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void composedDocumentWithTableAndPicture();
    void openedByLibreOffice();
    void fragmentHoldsItsTextAndDescription();
    void fileNames_data();
    void fileNames();
    void takenNamesAreNeverWrittenOver();
    void hostileTexts_data();
    void hostileTexts();
    void exportsGoToNewFilesOrTheCollection();
    void largeDocumentPartIsOneStream();
    void questionAnswers();

private:
    QString exportDocument(qint32 id, const QString &name);

    // Members are destroyed in reverse order, so the folders declared first are removed after the
    // TDM and the settings that use files in them.
    QTemporaryDir m_temp;
    TestFolder m_edge;
    TDM m_dm;
    // Held by pointer because its paths are known only once m_edge exists and initTestCase has
    // built the base.
    std::unique_ptr<TSettings> m_settings;
};

// The base files must be built before they are opened. The export folder lies inside m_temp, so
// whatever the tests export is removed with it.
void TestDocxExport::initTestCase()
{
    TempFolder::setBaseForTests(m_temp.path());
    EdgeBase::build(m_edge.baseFiles());
    openTestBase(m_dm, m_edge.path(), EdgeBase::BaseId);
    m_settings = std::make_unique<TSettings>(m_edge.path(), m_edge.file(QStringLiteral("settings.ini")));
    m_settings->ExportFolder = m_temp.filePath(QStringLiteral("exports"));
}

// Returns the path of the saved file, or an empty string both when nothing was exported and when
// saving failed; callers need only check that it is not empty.
QString TestDocxExport::exportDocument(qint32 id, const QString &name)
{
    TDocumentExport exporter(m_dm, *m_settings);
    TDocxDocument document;
    const TDocumentExport::Result result = exporter.appendDocument(document, id, false);
    if (result.Result != TDocumentExport::Outcome::Done) {
        return {};
    }
    const QString file = m_temp.filePath(name);
    return document.save(file) ? file : QString();
}

void TestDocxExport::composedDocumentWithTableAndPicture()
{
    const QString file = exportDocument(EdgeBase::EmblemShown, QStringLiteral("composed.docx"));
    QVERIFY(!file.isEmpty());
    const QMap<QString, QByteArray> parts = unzip(file);
    // The parts Word wants, each well-formed.
    for (const QString &name :
         {QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"), QStringLiteral("word/document.xml"),
          QStringLiteral("word/_rels/document.xml.rels"), QStringLiteral("word/styles.xml"), QStringLiteral("word/footer1.xml")}) {
        // Presence is checked first, because value() of a missing part is empty and would be
        // reported as bad XML instead of as a missing part.
        QVERIFY2(parts.contains(name), qPrintable(name));
        QString error;
        QVERIFY2(wellFormed(parts.value(name), &error), qPrintable(name + QStringLiteral(": ") + error));
    }
    const QByteArray document = parts.value(QStringLiteral("word/document.xml"));
    const QStringList lines = paragraphs(document);
    // value() returns an empty string past the end of the list, so a document that is too short
    // fails the comparison instead of stopping the program.
    QCOMPARE(lines.value(0), QStringLiteral("Стаття 1. Закон набирає чинності з дня опублікування."));
    // The table's four cells in order, then the text after the picture.
    QCOMPARE(lines.mid(1, 4),
             (QStringList {QStringLiteral("Показник"), QStringLiteral("Значення"), QStringLiteral("Ставка"), QStringLiteral("20%")}));
    // The blank at the start is the one that follows the picture and must survive. The word src in
    // running text must not be taken for an attribute.
    QCOMPARE(lines.value(5), QStringLiteral(" src у тексті не посилання."));
    QCOMPARE(document.count("<w:tbl>"), 1);
    // The closing bracket in the pattern keeps the cells' property elements, which begin with the
    // same letters, out of the count.
    QCOMPARE(document.count("<w:tc>"), 4);
    QVERIFY(document.contains("w:fill=\"FFFFFF\"")); // the shaded cell
    // A composed text is a monospaced block.
    QVERIFY(document.contains("<w:rStyle w:val=\"Mono\"/>"));
    QVERIFY(parts.value(QStringLiteral("word/styles.xml"))
                .contains("w:styleId=\"Mono\"><w:name w:val=\"Monospaced\"/><w:rPr><w:rFonts w:ascii=\"Courier New\""));
    // The picture is picture 1 of the base, byte for byte, and the document refers to it.
    TDocumentStore store(m_dm);
    QCOMPARE(parts.value(QStringLiteral("word/media/image1.png")), store.picture(1).value_or(QByteArray()));
    // A picture needs three things to be shown: the blip in the document, a relationship that
    // leads to the media part, and a content type for its extension. Word treats a package lacking
    // one of them as damaged.
    QVERIFY(document.contains("<a:blip r:embed=\"rId1\"/>"));
    QVERIFY(parts.value(QStringLiteral("word/_rels/document.xml.rels")).contains("Target=\"media/image1.png\""));
    QVERIFY(parts.value(QStringLiteral("[Content_Types].xml")).contains("Extension=\"png\""));
    // The centred page number of every new document.
    const QByteArray footer = parts.value(QStringLiteral("word/footer1.xml"));
    // PAGE is a field that the word processor works out when it lays out the page, so only its
    // instruction can be checked here; the printed number is checked in openedByLibreOffice.
    QVERIFY(footer.contains(" PAGE "));
    QVERIFY(footer.contains("<w:jc w:val=\"center\"/>"));
    QVERIFY(document.contains("<w:footerReference w:type=\"default\""));
}

// Runs the exported file through a real word processor: LibreOffice turns it into a PDF, pdftotext
// gives back the words and pdfimages the picture. This catches a package that is well-formed XML
// but cannot be laid out.
void TestDocxExport::openedByLibreOffice()
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    // A missing LibreOffice fails the test and does not skip it, so the check cannot drop out
    // unnoticed.
    QVERIFY2(!office.isEmpty(), "LibreOffice's writer is a test dependency (scripts/install-deps.sh)");
    const QString file = exportDocument(EdgeBase::EmblemShown, QStringLiteral("office.docx"));
    QVERIFY(!file.isEmpty());
    QProcess convert;
    // A profile of its own: a user's running office, or another test, is left alone.
    convert.start(office,
                  {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_temp.filePath(QStringLiteral("office"))).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                   m_temp.path(), file});
    QVERIFY(convert.waitForFinished(120000));
    const QString pdf = m_temp.filePath(QStringLiteral("office.pdf"));
    // Success is judged by the PDF itself, which takes its name from the input: office.docx
    // becomes office.pdf in the output folder. What LibreOffice wrote to its error stream is shown
    // if the file is not there.
    QVERIFY2(QFile::exists(pdf), convert.readAllStandardError().constData());
    QProcess text;
    // The last argument sends the text to standard output, and -layout keeps the lines as they
    // stand on the page, which the search for the page number at the foot needs.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString &expected : {QStringLiteral("Стаття 1. Закон набирає чинності з дня опублікування."), QStringLiteral("Показник"),
                                    QStringLiteral("Значення"), QStringLiteral("Ставка"), QStringLiteral("20%")}) {
        QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + printed));
    }
    // The page number at the foot of the page.
    QVERIFY2(QRegularExpression(QStringLiteral("\\n\\s*1\\s*\\f")).match(printed).hasMatch(), qPrintable(printed));
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(images.waitForFinished(30000));
    const QStringList listed = QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(listed.size(), 3); // two header lines and the picture
    // Width and height in pixels stand in padded columns of the listing, hence the run of blanks
    // between 40 and 30. A picture scaled down on the way would show other numbers.
    QVERIFY2(listed.at(2).contains(QLatin1String(" 40    30 ")), qPrintable(listed.at(2)));
}

void TestDocxExport::fragmentHoldsItsTextAndDescription()
{
    TDocumentExport exporter(m_dm, *m_settings);
    TDocxDocument document;
    // As the viewer hands a selection over: inside copies of the elements around it.
    const QString selection = QStringLiteral("<div align=\"center\"><pre>Закон набирає\r\nчинності</pre></div>");
    QCOMPARE(exporter.appendFragment(document, EdgeBase::EmblemShown, selection, QString(), true).Result, TDocumentExport::Outcome::Done);
    // The expected line is built from the same card data the exporter reads, so the test does not
    // depend on the wording of the sample base.
    const TDocInfo info = DocCard::FillDocInfo(m_dm, EdgeBase::EmblemShown, dataLanguageOf(m_settings->Language));
    const QString line = TDocumentExport::descriptionLine(info);
    QVERIFY(line.startsWith(info.Name.trimmed()));
    QVERIFY(line.contains(QStringLiteral(", ") + info.Author.trimmed()));
    const QByteArray xml = document.documentXml();
    // The line break inside the pre splits the selection into two paragraphs, and one empty
    // paragraph follows the fragment.
    QCOMPARE(paragraphs(xml), (QStringList {line, QStringLiteral("Закон набирає"), QStringLiteral("чинності"), QString()}));
    // The line is blue and italic; the fragment is not.
    QVERIFY(xml.contains("<w:rPr><w:i/><w:color w:val=\"0000FF\"/></w:rPr>"));
    // Exactly one italic run in the whole document shows that the description's formatting did not
    // spill over into the fragment.
    QCOMPARE(xml.count("<w:i/>"), 1);

    // A page of the program's own is named by its caption; an edition without type, publisher and
    // date by its name alone.
    TDocxDocument own;
    QCOMPARE(exporter.appendFragment(own, 0, QStringLiteral("<b>Текст</b>"), QStringLiteral("Справка"), true).Result,
             TDocumentExport::Outcome::Done);
    QCOMPARE(paragraphs(own.documentXml()).mid(0, 2), (QStringList {QStringLiteral("Справка"), QStringLiteral("Текст")}));
    // Parts that are empty must leave no separator behind: a name alone has no comma after it, and
    // author and date without a name have none in front.
    TDocInfo bare;
    bare.Name = QStringLiteral("Лише назва");
    QCOMPARE(TDocumentExport::descriptionLine(bare), QStringLiteral("Лише назва"));
    bare.Name.clear();
    bare.Author = QStringLiteral("Видавник");
    bare.DateVed = QStringLiteral("01.02.2003");
    QCOMPARE(TDocumentExport::descriptionLine(bare), QStringLiteral("Видавник, 01.02.2003"));

    // Without the description setting, and an empty selection: nothing but the text, or nothing.
    TDocxDocument plain;
    exporter.appendFragment(plain, EdgeBase::EmblemShown, selection, QString(), false);
    QCOMPARE(paragraphs(plain.documentXml()).value(0), QStringLiteral("Закон набирає"));
    // A text of 26 characters or less has nothing to export.
    TDocxDocument shortText;
    QCOMPARE(exporter.appendDocument(shortText, EdgeBase::NullSortDocument, false).Result, TDocumentExport::Outcome::NothingToExport);
    QVERIFY(shortText.isEmpty());
    TDocxDocument empty;
    // The description is asked for here, yet it is not written either: a line describing no text
    // would make the document look non-empty.
    QCOMPARE(exporter.appendFragment(empty, EdgeBase::EmblemShown, QStringLiteral("  "), QString(), true).Result,
             TDocumentExport::Outcome::NothingToExport);
    QVERIFY(empty.isEmpty());
}

// For each title there are two expected results: oldRule is what fromTitle() gives, fileName is
// what safeName() gives with 300001 as the number to fall back on.
void TestDocxExport::fileNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("oldRule");
    QTest::addColumn<QString>("fileName");

    // The replacement is one for one, so the length stays the same and blanks that end up side by
    // side are not merged.
    QTest::newRow("each character of the old rule is a blank")
        << QStringLiteral("a?b*c/d\\e`f'g\"h.i:j") << QStringLiteral("a b c d e f g h i j") << QStringLiteral("a b c d e f g h i j");
    QTest::newRow("nothing removed: a colon and a blank are two blanks")
        << QStringLiteral("Закон: про освіту") << QStringLiteral("Закон  про освiту") << QStringLiteral("Закон  про освiту");
    QTest::newRow("і, І, ї are Latin letters; Ї and є stay")
        << QStringLiteral("Київ Ірпінь Їжак є") << QStringLiteral("Киiв Iрпiнь Їжак є") << QStringLiteral("Киiв Iрпiнь Їжак є");
    // The letter takes two bytes in UTF-8. The old rule cuts at 123 characters, which is 246
    // bytes, and the limit of 240 bytes brings that down to 120 characters.
    QTest::newRow("200 characters are cut to 123, and to 240 bytes")
        << QString(200, QChar(0x0416)) << QString(123, QChar(0x0416)) << QString(120, QChar(0x0416)); // 240 bytes in UTF-8
    QTest::newRow("an empty name is the number") << QString() << QString() << QStringLiteral("300001");
    // All five characters become blanks under the old rule. Trimmed, they leave nothing, so the
    // number takes their place.
    QTest::newRow("blanks only are the number") << QStringLiteral(" . : ") << QStringLiteral("     ") << QStringLiteral("300001");
    // Six characters stand between the 5 and the last word: a bracket, a bar, a control character
    // and three blanks. All turn out as blanks, hence the six in the expected name.
    QTest::newRow("what the old rule leaves, the whitelist takes")
        << QStringLiteral("Наказ <№ 5> | \x01 розділ") << QStringLiteral("Наказ <№ 5> | \x01 роздiл")
        << QStringLiteral("Наказ  № 5      роздiл");
    QTest::newRow("a name Windows reserves is the number") << QStringLiteral("CON") << QStringLiteral("CON") << QStringLiteral("300001");
    QTest::newRow("kept punctuation") << QStringLiteral("ДБН В.2.2-15 (зміна №1); ст. 5, п+2!")
                                      << QStringLiteral("ДБН В 2 2-15 (змiна №1); ст  5, п+2!")
                                      << QStringLiteral("ДБН В 2 2-15 (змiна №1); ст  5, п+2!");
    // The six characters of "../../" become six blanks, which safeName() trims away, and the
    // remaining slash becomes the blank between the two words.
    QTest::newRow("a path is no path") << QStringLiteral("../../etc/passwd") << QStringLiteral("      etc passwd")
                                       << QStringLiteral("etc passwd");
}

void TestDocxExport::fileNames()
{
    QFETCH(QString, title);
    QFETCH(QString, oldRule);
    QFETCH(QString, fileName);
    QCOMPARE(ExportFileName::fromTitle(title), oldRule);
    QCOMPARE(ExportFileName::safeName(title, 300001), fileName);
    // The limit is counted in bytes because file systems commonly count names that way, with 255
    // as the usual most. At 240 bytes there is room left for an ending such as " (2).docx".
    QVERIFY(ExportFileName::safeName(title, 300001).toUtf8().size() <= ExportFileName::MaxUtf8Bytes);
}

// Asks for the same name twice, with the first file written to and a link lying under the second
// name, and expects the third name with both left untouched.
void TestDocxExport::takenNamesAreNeverWrittenOver()
{
    const QString folder = m_temp.filePath(QStringLiteral("taken"));
    // The folder is not made by the test, so reserve() has to make it for the open below to
    // succeed.
    const QString first = ExportFileName::reserve(folder, QStringLiteral("Наказ"), QStringLiteral(".docx"));
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("Наказ.docx"));
    QFile mine(first);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("the user's own");
    mine.close();
    // A link under the next name, pointing at a file elsewhere, is a taken name too.
    const QString elsewhere = m_temp.filePath(QStringLiteral("elsewhere.txt"));
    // The target is removed so that the link points at nothing. QFile::exists() follows links and
    // would call such a name free, and a file opened under it would then be created at the link's
    // target.
    QFile::remove(elsewhere);
    QVERIFY(QFile::link(elsewhere, QDir(folder).filePath(QStringLiteral("Наказ (2).docx"))));
    const QString third = ExportFileName::reserve(folder, QStringLiteral("Наказ"), QStringLiteral(".docx"));
    QCOMPARE(QFileInfo(third).fileName(), QStringLiteral("Наказ (3).docx"));
    // Still absent, so nothing was written through the link.
    QVERIFY(!QFile::exists(elsewhere));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("the user's own"));
}

// Markup that is broken, deeply nested or outsized. No output is listed, because hostileTexts()
// holds all rows to the same rules for the finished document.
void TestDocxExport::hostileTexts_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("unclosed table") << QStringLiteral("<table><tr><td>x");
    QTest::newRow("stray ends") << QStringLiteral("</td></tr></table></b></pre>текст</a>");
    // Three tags repeated 20000 times leave 60000 elements open. A converter that went one call
    // deeper for each would run out of stack.
    QTest::newRow("deep formatting") << QStringLiteral("<b><i><u>").repeated(20000) + QStringLiteral("глибоко");
    QTest::newRow("tables in tables") << QStringLiteral("<table><tr><td>").repeated(200) + QStringLiteral("дно");
    // Spans far beyond the real table must not be turned into that many cells or rows.
    QTest::newRow("huge spans") << QStringLiteral("<table><tr><td colspan=999999 rowspan=99999999>a<td rowspan=3>b<tr><td>c</table>");
    QTest::newRow("unclosed tag and comment") << QStringLiteral("<p>a<img src=\"img\\1.png<!-- b");
    // Zero, a lone surrogate, a number past the end of Unicode and U+FFFF have no place in XML
    // 1.0. Copied as they are, they would make the whole part unreadable.
    QTest::newRow("control characters and bad entities")
        << QStringLiteral("a\x01\x02\x0b b &#0; &#xD800; &#99999999; &#150; &bogus; &amp &lt;&gt;") + QChar(0xFFFF);
    // XML forbids the same attribute twice in one element, so the repeats cannot simply be passed
    // on.
    QTest::newRow("many attributes") << QStringLiteral("<font ") + QStringLiteral("color=red ").repeated(10000)
            + QStringLiteral(">x</font>");
    QTest::newRow("a table without cells") << QStringLiteral("<table><tr></tr></table><table></table>после");
    QTest::newRow("a lone angle bracket") << QStringLiteral("a < b > c <<<< <3 </>");
    QTest::newRow("script and style") << QStringLiteral("<script>document.write('<table>')</script><style>td{}</style>текст");
}

// Runs each text in both the proportional and the monospaced mode. Conversion has to succeed and
// give well-formed XML with its tables and links closed, however poor the input.
void TestDocxExport::hostileTexts()
{
    QFETCH(QString, html);
    for (const bool monospaced : {false, true}) {
        TDocxDocument document;
        THtmlToDocx converter(document);
        // The source hands back bytes that are no picture under the extension png, so a row that
        // names an image also tries the case where the extension does not fit the content.
        converter.setPictureSource([](const QString &) {
            return std::optional<TPictureFile>(TPictureFile {QByteArray("not a picture"), QStringLiteral("png")});
        });
        QVERIFY(converter.append(html, monospaced));
        const QByteArray xml = document.documentXml();
        QString error;
        QVERIFY2(wellFormed(xml, &error), qPrintable(error));
        // Every cell ends with a paragraph, as Word requires.
        QCOMPARE(xml.count("</w:tc>"), xml.count("</w:p></w:tc>") + xml.count("<w:p/></w:tc>"));
        QCOMPARE(xml.count("<w:tbl>"), xml.count("</w:tbl>"));
        QCOMPARE(xml.count("<w:hyperlink"), xml.count("</w:hyperlink>"));
        // Angle brackets in running text are written as entities, so a literal "<table" could only
        // be source markup that got through.
        QVERIFY(!xml.contains("<table"));
    }
}

void TestDocxExport::exportsGoToNewFilesOrTheCollection()
{
    m_settings->ExportWordQuestionNoShowAnother = false;
    m_settings->ExportWordInOneDoc = false;
    // The user's clipboard holds something of its own, and keeps it.
    auto *mine = new QMimeData;
    mine->setText(QStringLiteral("мій текст"));
    mine->setData(QStringLiteral("application/x-own"), QByteArray("own bytes"));
    // The clipboard takes ownership of the object, so it is not deleted here. The private format
    // beside the text lets the end of the test tell an untouched clipboard from one restored as
    // text only.
    QGuiApplication::clipboard()->setMimeData(mine);
    TWordExport exporter(m_dm, *m_settings);
    QStringList opened;
    QStringList asked;
    QList<int> answers;
    bool tick = false;
    // These two callbacks stand in for the outside program and for the question box. They note the
    // files they are given, so the test can count how often a file was opened or a question asked.
    exporter.openFile = [&](const QString &file) {
        opened.append(file);
        return true;
    };
    exporter.askTarget = [&](const QString &file, QWidget *, bool *always) {
        asked.append(file);
        *always = tick;
        // Answers are used up in order, one a question, so the list must be filled before the
        // exports that are expected to ask; a question too many finds it empty.
        return answers.takeFirst();
    };
    TWordExportRequest whole;
    // What is left at its default, which asks for the whole document.
    whole.Id = EdgeBase::EmblemShown;
    TWordExportRequest fragment;
    fragment.What = TWordExportRequest::Kind::Fragment;
    fragment.Id = EdgeBase::EmblemShown;
    fragment.Html = QStringLiteral("<pre>Фрагмент</pre>");

    // The first export makes a new file in the export folder, named after the document, and opens it.
    const QString first = exporter.run(whole, nullptr);
    QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(m_settings->exportFolder()).absoluteFilePath());
    // The expected name comes from the same ExportFileName function the program uses, so this
    // checks that the file is named after the document and not how titles are cleaned.
    QCOMPARE(QFileInfo(first).completeBaseName(),
             ExportFileName::forDocument(*std::make_unique<TDocumentStore>(m_dm), EdgeBase::EmblemShown));
    QCOMPARE(opened, QStringList {first});
    // With no file made yet there is nothing to add to, so the first export does not ask.
    QVERIFY(asked.isEmpty());

    // "Открытый": added to that file, a whole document on a new page, a fragment straight after.
    answers = {TF_WordExportQuestion::Open, TF_WordExportQuestion::Open};
    QCOMPARE(exporter.run(whole, nullptr), first);
    QCOMPARE(exporter.run(fragment, nullptr), first);
    QCOMPARE(asked, (QStringList {first, first}));
    QCOMPARE(opened.size(), 1); // the user reloads it; it is not opened twice
    const QByteArray collected = unzip(first).value(QStringLiteral("word/document.xml"));
    // One page break in all: none before the first document, one before the second, none before
    // the fragment.
    QCOMPARE(collected.count("<w:br w:type=\"page\"/>"), 1);
    // The word occurs once in each copy of the document, so two of them mean that the first was
    // kept and the second added.
    QCOMPARE(collected.count("Показник"), 2);
    QVERIFY(collected.indexOf("Фрагмент") > collected.lastIndexOf("Показник"));

    // "Отмена" writes nothing; "Новый" makes a second file under a free name.
    answers = {TF_WordExportQuestion::Cancel, TF_WordExportQuestion::New};
    QVERIFY(exporter.run(whole, nullptr).isEmpty());
    // The new file also becomes the one that later answers of "Открытый" add to, as the next
    // export shows.
    const QString second = exporter.run(whole, nullptr);
    QVERIFY(second != first);
    QVERIFY(QFileInfo(second).fileName().endsWith(QLatin1String(" (2).docx")));
    // The first file is compared as a whole with its earlier content, so neither the cancelled
    // export nor the new one touched it.
    QCOMPARE(unzip(first).value(QStringLiteral("word/document.xml")), collected);

    // "Всегда поступать таким образом" remembers the answer and stops asking.
    answers = {TF_WordExportQuestion::Open};
    tick = true;
    QCOMPARE(exporter.run(fragment, nullptr), second);
    QVERIFY(m_settings->ExportWordQuestionNoShowAnother);
    QVERIFY(m_settings->ExportWordInOneDoc);
    asked.clear();
    // No answers are left in the list; the export goes to the same file on the strength of the two
    // settings alone.
    QCOMPARE(exporter.run(fragment, nullptr), second);
    QVERIFY(asked.isEmpty());

    // Without a program for the file, the user is told where it is.
    m_settings->ExportWordInOneDoc = false;
    QString told;
    exporter.openFile = [](const QString &) { return false; };
    exporter.noProgram = [&](const QString &file, QWidget *) { told = file; };
    // The question is still switched off while collecting is not, so this makes a new file without
    // asking.
    const QString third = exporter.run(whole, nullptr);
    QCOMPARE(told, third);
    QVERIFY(QFile::exists(third));

    // Nothing to export: no file.
    TWordExportRequest nothing = fragment;
    nothing.Html.clear();
    // Files are counted before and after, because an empty path returned by run() would not reveal
    // a file left behind.
    const int files = int(QDir(m_settings->exportFolder()).entryList(QDir::Files).size());
    QVERIFY(exporter.run(nothing, nullptr).isEmpty());
    QCOMPARE(int(QDir(m_settings->exportFolder()).entryList(QDir::Files).size()), files);

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("мій текст"));
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("application/x-own")), QByteArray("own bytes"));
}

void TestDocxExport::largeDocumentPartIsOneStream()
{
    // A part of megabytes is compressed in pieces on several threads; read back, it is whole.
    TDocxDocument document;
    THtmlToDocx converter(document);
    QString text;
    // Each line has bold text and an ampersand, so formatting and escaping take part in the load
    // as well.
    for (int line = 0; line < 60000; ++line) {
        text += QStringLiteral("Рядок %1 тексту <b>з виділенням</b> & знаками.\n").arg(line);
    }
    QVERIFY(converter.append(text, true));
    const QByteArray xml = document.documentXml();
    // Guards the premise of the test: if the text ever became shorter, the part might no longer be
    // large enough to be compressed in pieces.
    QVERIFY(xml.size() > 4 * 1024 * 1024);
    const QString file = m_temp.filePath(QStringLiteral("large.docx"));
    QVERIFY(document.save(file));
    // Equal bytes show that the pieces were joined in order, and unzip() drops a part whose check
    // sum does not fit, so the sum over all the pieces is covered as well.
    QCOMPARE(unzip(file).value(QStringLiteral("word/document.xml")), xml);
    // A file under a quarter of the XML's size shows that the part was really compressed, not
    // merely stored.
    QVERIFY(QFileInfo(file).size() < xml.size() / 4);

    // "Стоп" during a long conversion leaves the body without any of it.
    TDocxDocument stopped;
    THtmlToDocx stopping(stopped);
    int asked = 0;
    // Returning false asks the converter to stop. With a total of 1000 it goes on up to 499 and
    // stops at the first call with 500 or more, when part of the body has already been converted.
    stopping.setProgress([&asked](qsizetype done, qsizetype total) {
        ++asked;
        return done < total / 2;
    });
    QVERIFY(!stopping.append(text, true));
    // More than one call means that the work was under way when it was stopped, so the empty
    // document below is the result of taking it back.
    QVERIFY(asked > 1);
    QVERIFY(stopped.isEmpty());
}

void TestDocxExport::questionAnswers()
{
    // Esc is "Отмена", whatever the box says; a button with the box ticked is remembered.
    const auto answer = [](const std::function<void(TF_WordExportQuestion *)> &act, bool *always) {
        // AskExportTarget() does not return until the box is answered, so the action is queued
        // first and runs in the box's own event loop. It is captured by value because it runs
        // later, from inside the timer.
        QTimer::singleShot(0, [act] {
            // The box is created inside the call and no pointer to it is handed out, so it is
            // looked for among the visible top-level windows.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *question = qobject_cast<TF_WordExportQuestion *>(w); question && question->isVisible()) {
                    act(question);
                    return;
                }
            }
        });
        return TF_WordExportQuestion::AskExportTarget(QStringLiteral("/tmp/Наказ.docx"), nullptr, always);
    };
    // Starts as true, so that finding false after Esc proves the call wrote to it and did not
    // merely leave it alone.
    bool always = true;
    QCOMPARE(answer(
                 [](TF_WordExportQuestion *q) {
                     // The box is ticked before Esc is pressed: cancelling must drop the tick, or
                     // a refusal would be remembered as the answer for later exports.
                     q->findChild<QCheckBox *>(QStringLiteral("chkNoShowAnother"))->setChecked(true);
                     QTest::keyClick(q, Qt::Key_Escape);
                 },
                 &always),
             int(TF_WordExportQuestion::Cancel));
    QVERIFY(!always);
    QCOMPARE(answer(
                 [](TF_WordExportQuestion *q) {
                     q->findChild<QCheckBox *>(QStringLiteral("chkNoShowAnother"))->setChecked(true);
                     q->findChild<QPushButton *>(QStringLiteral("btNew"))->click();
                 },
                 &always),
             int(TF_WordExportQuestion::New));
    QVERIFY(always);
    // This time the box is not ticked. The variable is still true from the call before, so the
    // check below also shows that it is cleared.
    QCOMPARE(answer([](TF_WordExportQuestion *q) { q->findChild<QPushButton *>(QStringLiteral("btOpen"))->click(); }, &always),
             int(TF_WordExportQuestion::Open));
    QVERIFY(!always);
}

// Widgets and the clipboard need a full QApplication, so the guiless main of the database tests
// will not do here.
QTEST_MAIN(TestDocxExport)
#include "tst_docxexport.moc"
