/*
 * Builds the docx and xlsx packages by writing their XML parts as strings and zipping them in
 * memory. docx() and xlsx() compose the parts with the append helpers, which escape text through
 * xmlText(), and hand them to zip() as named entries. The parts refer to one another by path and
 * relationship id, so renaming one means changing its content type and relationship too. A failure
 * while zipping surfaces as an empty array.
 */
#include "demofiles.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace DemoFiles {

namespace {

// One package part: its path inside the archive, with forward slashes and no leading slash, and
// its uncompressed bytes.
struct ZipEntry
{
    QString name;
    QByteArray data;
};

// Writes the entries in the given order and returns the archive bytes. The first error gives up
// the whole package, so a caller never receives a partial one.
QByteArray zip(const QList<ZipEntry> &entries)
{
    QBuffer buffer;
    {
        // The inner scope destroys the archive before the buffer is read below.
        QuaZip archive(&buffer);
        if (!archive.open(QuaZip::mdCreate)) {
            return {};
        }
        for (const ZipEntry &entry : entries) {
            QuaZipNewInfo info(entry.name);
            // QuaZipNewInfo stamps the current time; a fixed one keeps the
            // package byte-identical for the same input.
            info.dateTime = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
            info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                | QFileDevice::ReadOther);
            QuaZipFile file(&archive);
            if (!file.open(QIODevice::WriteOnly, info)) {
                return {};
            }
            // A short write counts as failure, since it would leave a truncated part.
            if (file.write(entry.data) != entry.data.size()) {
                return {};
            }
            file.close();
            // Closing the entry flushes the remaining compressed data, so errors from that stage
            // can only be seen after close().
            if (file.getZipError() != ZIP_OK) {
                return {};
            }
        }
        // Closing writes the zip central directory, without which the archive cannot be read;
        // hence the second error check.
        archive.close();
        if (archive.getZipError() != ZIP_OK) {
            return {};
        }
    }
    return buffer.data();
}

// XML 1.0 forbids most control characters even when escaped.
QString xmlText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text) {
        // Carriage returns are dropped here as well, so CRLF text split at line feeds leaves no
        // stray characters. Tab is the only control character below U+0020 that is kept.
        if (ch.unicode() >= 0x20 || ch == u'\t') {
            kept += ch;
        }
    }
    return kept.toHtmlEscaped();
}

// Pure ASCII, so it can start both the byte-array parts and, through fromLatin1, the QString parts
// that are converted to UTF-8 at the end.
constexpr char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char kRelationshipsType[] = "application/vnd.openxmlformats-package.relationships+xml";
constexpr char kOfficeDocumentRelation[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

// The root relationship by which a reader finds the main part. The target is relative to the
// package root and is inserted unescaped, so it must not contain XML special characters.
QByteArray packageRelationships(const char *target)
{
    QByteArray out(kXmlDeclaration);
    out += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"";
    out += kOfficeDocumentRelation;
    out += "\" Target=\"";
    out += target;
    out += "\"/></Relationships>";
    return out;
}

void appendWordParagraph(QString &out, const QString &text, bool title)
{
    if (title) {
        // Word rejects paragraph properties out of schema order: spacing, ind, jc.
        out += u"<w:p><w:pPr><w:spacing w:after=\"240\"/><w:jc w:val=\"center\"/></w:pPr>"
               u"<w:r><w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr>";
    } else {
        out += u"<w:p><w:pPr><w:spacing w:after=\"120\"/><w:ind w:firstLine=\"567\"/><w:jc w:val=\"both\"/></w:pPr>"
               u"<w:r>";
    }
    // Without xml:space, leading and trailing spaces in the text would be lost.
    out += u"<w:t xml:space=\"preserve\">";
    out += xmlText(text);
    out += u"</w:t></w:r></w:p>";
}

// Turns a zero-based column into spreadsheet letters, a base-26 system without a zero digit; that
// is why 1 is subtracted before each division. Column 0 gives A and 25 gives Z. Column 26 becomes
// 27, yields A, leaves 1, yields A again, and the result is AA.
QString columnName(int column)
{
    QString name;
    ++column;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        name.prepend(QChar(u'A' + rest));
        column = (column - 1) / 26;
    }
    return name;
}

// Only plain decimal numbers become numeric cells: anything with spaces,
// commas or letters (codes, dates, "12-а") must stay text as written.
bool isPlainNumber(const QString &text)
{
    // A double holds 15 significant decimal digits reliably, so longer values stay text to avoid
    // being rounded. The limit counts the sign and the point too.
    if (text.isEmpty() || text.size() > 15) {
        return false;
    }
    qsizetype i = text.at(0) == u'-' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // isDigit() also accepts digits of other scripts, so the range is narrowed to ASCII.
        if (ch.isDigit() && ch.unicode() < 0x80) {
            digits = true;
        } else if (ch == u'.' && !point && digits) {
            point = true;
        } else {
            return false;
        }
    }
    // Rejects a lone "-" and a trailing point such as "5."; ".5" has already failed in the loop
    // because a point needs a digit before it.
    if (!digits || text.endsWith(u'.')) {
        return false;
    }
    // "0012" is a code, not twelve.
    const QStringView magnitude = QStringView(text).mid(text.at(0) == u'-' ? 1 : 0);
    // A leading zero is allowed only alone or before the point: "0", "-0" and "0.5" pass, "007"
    // and "-012" do not.
    return !(magnitude.size() > 1 && magnitude.at(0) == u'0' && magnitude.at(1) != u'.');
}

// Row is one-based and column zero-based, so row 1 with column 0 addresses A1.
void appendCell(QString &out, int row, int column, const QString &value)
{
    out += u"<c r=\"";
    out += columnName(column);
    out += QString::number(row);
    if (isPlainNumber(value)) {
        out += u"\"><v>";
        // No escaping is needed: isPlainNumber() lets through nothing but ASCII digits, a minus
        // sign and a point.
        out += value;
        out += u"</v></c>";
    } else {
        // Inline strings keep the text in the sheet itself, so the package needs no shared string
        // part.
        out += u"\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
        out += xmlText(value);
        out += u"</t></is></c>";
    }
}

} // namespace

QByteArray docx(const QString &title, const QString &text)
{
    QByteArray contentTypes(kXmlDeclaration);
    contentTypes += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                    "<Default Extension=\"rels\" ContentType=\"";
    contentTypes += kRelationshipsType;
    contentTypes += "\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                    "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";

    QString document = QString::fromLatin1(kXmlDeclaration);
    document += u"<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    appendWordParagraph(document, title, true);
    // Blank lines become empty paragraphs, and an empty text still yields one.
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        appendWordParagraph(document, line, false);
    }
    // Section properties must be the last child of the body. Sizes are in twentieths of a point:
    // 11906 by 16838 is A4, and 1134 is a 2 cm margin.
    document += u"<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"850\" "
                u"w:bottom=\"1134\" w:left=\"1701\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>"
                u"</w:sectPr></w:body></w:document>";

    return zip({
        {QStringLiteral("[Content_Types].xml"), contentTypes},
        {QStringLiteral("_rels/.rels"), packageRelationships("word/document.xml")},
        {QStringLiteral("word/document.xml"), document.toUtf8()},
    });
}

QByteArray xlsx(const QString &title, const QList<QStringList> &rows)
{
    QByteArray contentTypes(kXmlDeclaration);
    contentTypes += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                    "<Default Extension=\"rels\" ContentType=\"";
    contentTypes += kRelationshipsType;
    contentTypes += "\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                    "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
                    "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>";

    QByteArray workbook(kXmlDeclaration);
    workbook += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                "<sheets><sheet name=\"";
    workbook += QStringLiteral("Аркуш1").toUtf8();
    // The r:id must match the Id in the workbook relationships below, which leads to the sheet.
    workbook += "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

    QByteArray workbookRelationships(kXmlDeclaration);
    workbookRelationships +=
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/></Relationships>";

    // Starts at 1 because the title always occupies column A, even when there are no rows.
    qsizetype columns = 1;
    for (const QStringList &row : rows) {
        columns = qMax(columns, row.size());
    }
    QString sheet = QString::fromLatin1(kXmlDeclaration);
    sheet += u"<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cols>"
             u"<col min=\"1\" max=\"1\" width=\"40\" customWidth=\"1\"/>";
    // With a single column the range would run from 2 to 1, which is invalid, so the element is
    // left out. Five columns give min 2 and max 5.
    if (columns > 1) {
        sheet += u"<col min=\"2\" max=\"";
        sheet += QString::number(columns);
        sheet += u"\" width=\"16\" customWidth=\"1\"/>";
    }
    sheet += u"</cols><sheetData><row r=\"1\">";
    appendCell(sheet, 1, 0, title);
    sheet += u"</row>";
    // Row 1 holds the title. The number also advances for an empty row, which therefore stays as a
    // blank line in the sheet.
    int rowNumber = 2;
    for (const QStringList &row : rows) {
        sheet += u"<row r=\"";
        sheet += QString::number(rowNumber);
        sheet += u"\">";
        for (int column = 0; column < row.size(); ++column) {
            appendCell(sheet, rowNumber, column, row.at(column));
        }
        sheet += u"</row>";
        ++rowNumber;
    }
    sheet += u"</sheetData></worksheet>";

    return zip({
        {QStringLiteral("[Content_Types].xml"), contentTypes},
        {QStringLiteral("_rels/.rels"), packageRelationships("xl/workbook.xml")},
        {QStringLiteral("xl/workbook.xml"), workbook},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelationships},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet.toUtf8()},
    });
}

} // namespace DemoFiles
