/*
 * Builds a .docx package: one growing array holds the main document part, and two lists hold its
 * relationships and pictures. The array always ends with the closing tags except between
 * takeBody() and giveBody(), so every append takes the tags off, adds its XML and puts them back.
 * Links and pictures are registered first, and the body XML then refers to them by the ids they
 * got. save() makes the remaining parts from the lists, zips everything in memory and replaces the
 * target file, changing nothing in the document.
 */
#include "docxdocument.h"

#include <QBuffer>
#include <QDateTime>
#include <QSaveFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Declared once on the root element, so XML appended to the body can use the prefixes w, r, wp, a
// and pic without declaring them.
constexpr char WordNamespaces[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                                  "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                                  "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                                  "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

constexpr char XmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

const QString HyperlinkType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink");
const QString ImageType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");

// The fixed relationships of the document part; the others are numbered after them.
constexpr char StylesId[] = "rIdStyles";
// The letters after "rId" keep the two fixed ids apart from rId1, rId2 and so on, which the
// counter gives out.
constexpr char FooterId[] = "rIdFooter";

// bodySize() subtracts the length of this head, so it has to be the same bytes for the whole run.
const QByteArray &documentHead()
{
    static const QByteArray head = QByteArray(XmlHead) + "<w:document " + WordNamespaces + "><w:body>";
    return head;
}

// A4 portrait, margins of 2 cm; the footer holds the page number. The body ends with a paragraph,
// as Word writes it.
const QByteArray &documentTail()
{
    // Sizes are in twentieths of a point: 1134 is 56.7 points, or 2 cm, and 567 is 1 cm. The
    // section properties must be the last element of the body, which is why new content goes in
    // before this tail and not after it.
    static const QByteArray tail = QByteArray("<w:p/><w:sectPr><w:footerReference w:type=\"default\" r:id=\"") + FooterId
        + "\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
          "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" "
          "w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>"
          "</w:body></w:document>";
    return tail;
}

// Ids are local to one relationships part, so rId1 and rId2 here do not clash with the same ids
// given to links and pictures of the document part.
QByteArray packageRelationships()
{
    return QByteArray(XmlHead)
        + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
          "Target=\"word/document.xml\"/>"
          "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
          "Target=\"docProps/core.xml\"/>"
          "</Relationships>";
}

QByteArray coreProperties()
{
    // Taken anew at each save, in UTC, so the text ends in "Z" as the W3CDTF type allows. Both the
    // created and the modified time get this one value.
    const QByteArray now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
    return QByteArray(XmlHead)
        + "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
          "<dc:creator>Tovira</dc:creator>"
          "<dcterms:created xsi:type=\"dcterms:W3CDTF\">"
        + now
        + "</dcterms:created>"
          "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">"
        + now
        + "</dcterms:modified>"
          "</cp:coreProperties>";
}

// The match is exact and in lower case. Whatever is not png, jpeg or gif is declared a bmp, so
// addPicture() must be given one of its four extensions.
QString contentTypeOf(const QString &extension)
{
    if (extension == QLatin1String("png")) {
        return QStringLiteral("image/png");
    }
    if (extension == QLatin1String("jpeg")) {
        return QStringLiteral("image/jpeg");
    }
    if (extension == QLatin1String("gif")) {
        return QStringLiteral("image/gif");
    }
    return QStringLiteral("image/bmp");
}

// Raw deflate of a large part in pieces on several threads, as pigz does: every piece but the last
// ends on a byte boundary (a sync flush), so the pieces put together are one stream. Each piece's
// check sum is made on its thread too, and the part's made of them.
struct Deflated
{
    // In the order of the source bytes; they must be written one after another in this order to
    // form a valid stream. The check sum is that of the uncompressed bytes.
    QList<QByteArray> pieces;
    quint32 crc = 0;
};

// Needs at least one byte of input, since the sums are joined starting from the first piece;
// addEntry() calls it only above 1 MB. If any piece fails, the answer is empty and the caller
// compresses the part on one thread instead.
std::optional<Deflated> deflateInParallel(const QByteArray &bytes)
{
    constexpr qsizetype Piece = 512 * 1024;
    // Rounded up, so the last piece takes the rest: 1,300,000 bytes make 3 pieces, two of 524,288
    // and one of 251,424.
    const qsizetype pieces = (bytes.size() + Piece - 1) / Piece;
    QList<QByteArray> out(pieces);
    std::vector<uLong> crcs(size_t(pieces), 0);
    // One char for each piece, not a vector of bool: that packs its flags into shared words, and
    // threads setting neighbouring flags would race.
    std::vector<char> failed(size_t(pieces), 0);
    const auto compress = [&](qsizetype index) {
        z_stream z {};
        // Negative window bits make raw deflate without the zlib header and trailer, which is the
        // form a zip entry holds.
        if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            failed[size_t(index)] = 1;
            return;
        }
        const qsizetype from = index * Piece;
        const qsizetype size = std::min(Piece, bytes.size() - from);
        const auto *in = reinterpret_cast<const Bytef *>(bytes.constData() + from);
        crcs[size_t(index)] = crc32_z(0L, in, size_t(size));
        // The list has its full length before the threads start, and each index is compressed by
        // one thread only, so no lock is needed.
        QByteArray &result = out[index];
        // deflateBound() reckons with a stream that is finished, while a sync flush adds an empty
        // block of its own; the extra bytes leave room for it. The whole piece has to fit, as
        // deflate() is called just once.
        result.resize(qsizetype(deflateBound(&z, uLong(size))) + 16);
        z.next_in = const_cast<Bytef *>(in);
        z.avail_in = uInt(size);
        z.next_out = reinterpret_cast<Bytef *>(result.data());
        z.avail_out = uInt(result.size());
        // Only the last piece may carry the end-of-stream mark: a reader would stop at the first
        // one it met and lose the pieces after it.
        const bool last = index == pieces - 1;
        const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
        if ((last && status != Z_STREAM_END) || (!last && status != Z_OK) || z.avail_in != 0) {
            failed[size_t(index)] = 1;
        }
        result.resize(result.size() - qsizetype(z.avail_out));
        deflateEnd(&z);
    };
    // hardware_concurrency() may answer 0 when the number is not known, hence at least one thread.
    // With 3 pieces on 16 cores the inner limit gives 8, and the number of pieces brings it down
    // to 3.
    const qsizetype threads = std::min<qsizetype>(pieces, std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    std::vector<std::thread> workers;
    std::atomic<qsizetype> next {0};
    for (qsizetype t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            // The shared counter hands out each index once, so a thread that finishes early takes
            // the next piece and none waits for a fixed share.
            for (qsizetype i = next++; i < pieces; i = next++) {
                compress(i);
            }
        });
    }
    // The flags and the sums are read only after every thread has ended.
    for (std::thread &worker : workers) {
        worker.join();
    }
    if (std::find(failed.begin(), failed.end(), 1) != failed.end()) {
        return std::nullopt;
    }
    uLong crc = crcs.front();
    for (qsizetype i = 1; i < pieces; ++i) {
        // Joining two sums needs the uncompressed length of the second piece, and the order
        // matters. For 1,300,000 bytes the lengths passed are 524,288 and then 251,424.
        crc = crc32_combine(crc, crcs[size_t(i)], z_off_t(std::min(Piece, bytes.size() - i * Piece)));
    }
    return Deflated {std::move(out), quint32(crc)};
}

// Writes one entry and closes it. With `compress` unset the bytes are stored as they are. A part
// above 1 MB is tried on several threads first, and when that gives nothing the code falls through
// to the ordinary way below.
bool addEntry(QuaZip &zip, const QString &name, const QByteArray &bytes, bool compress)
{
    if (compress && bytes.size() > 1024 * 1024) {
        if (const std::optional<Deflated> deflated = deflateInParallel(bytes)) {
            QuaZipFile entry(&zip);
            QuaZipNewInfo info(name);
            info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
            info.uncompressedSize = ulong(bytes.size());
            // The last argument opens the entry raw: QuaZip writes the bytes as given and never
            // sees the original text, so the check sum and the uncompressed size have to be
            // supplied here.
            if (!entry.open(QIODevice::WriteOnly, info, nullptr, deflated->crc, Z_DEFLATED, 1, true)) {
                return false;
            }
            bool written = true;
            for (const QByteArray &piece : deflated->pieces) {
                // After the first short write the remaining pieces are skipped, but the entry is
                // still closed.
                written = written && entry.write(piece) == piece.size();
            }
            entry.close();
            return written && entry.getZipError() == ZIP_OK;
        }
    }
    QuaZipFile entry(&zip);
    QuaZipNewInfo info(name);
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // The text compresses well at the quickest level; pictures are compressed already.
    if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, compress ? Z_DEFLATED : 0, compress ? 1 : 0)) {
        return false;
    }
    const bool written = entry.write(bytes) == bytes.size();
    entry.close();
    return written && entry.getZipError() == ZIP_OK;
}

} // namespace

// Head and tail together are already a complete document with an empty body, so even a document
// nothing was added to can be saved.
TDocxDocument::TDocxDocument()
    : m_documentXml(documentHead() + documentTail())
{
}

QString TDocxDocument::escaped(QStringView text)
{
    QByteArray out;
    appendEscaped(out, text);
    return QString::fromUtf8(out);
}

void TDocxDocument::appendEscaped(QByteArray &out, QStringView text)
{
    // Straight into the array's room.
    const qsizetype start = out.size();
    // Six bytes a character is the worst case, that of "&quot;"; UTF-8 itself needs at most three
    // for one UTF-16 unit. For "a<b" 18 bytes are set aside, 6 are written ("a&lt;b"), and the
    // array is then cut to what was used.
    out.resize(start + text.size() * 6);
    char *const end = writeEscaped(out.data() + start, text);
    out.resize(end - out.constData());
}

// Writes no closing zero and checks no room: the caller must provide six bytes for each UTF-16
// unit, and learns the length from the pointer returned.
char *TDocxDocument::writeEscaped(char *o, QStringView text)
{
    // Escaping and encoding in one pass. Of the ASCII characters, XML 1.0 carries no control
    // characters but tab and line ends: the others are left out.
    static constexpr auto plain = [] {
        // Built at compile time. A true entry is copied as one byte; the rest go to the switch,
        // which writes an entity or, for a control character, nothing.
        std::array<bool, 128> table {};
        for (int c = 0x20; c < 0x80; ++c) {
            table[size_t(c)] = c != '<' && c != '>' && c != '&' && c != '"';
        }
        table['\t'] = table['\n'] = table['\r'] = true;
        return table;
    }();
    const auto put = [&o](const char *s, int n) {
        std::memcpy(o, s, size_t(n));
        o += n;
    };
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        const char16_t u = *p++;
        if (u < 0x80) {
            if (plain[u]) {
                *o++ = char(u);
                continue;
            }
            switch (u) {
            case u'<':
                put("&lt;", 4);
                break;
            case u'>':
                put("&gt;", 4);
                break;
            case u'&':
                put("&amp;", 5);
                break;
            case u'"':
                put("&quot;", 6);
                break;
            default:
                break;
            }
        } else if (u < 0x800) {
            // Two bytes, for example U+0456 becomes D1 96.
            o[0] = char(0xC0 | (u >> 6));
            o[1] = char(0x80 | (u & 0x3F));
            o += 2;
        } else if (QChar::isSurrogate(u)) {
            // The bound is tested before the next unit is read, so a high half at the very end of
            // the text counts as a lone one. The pair D83D DE00 becomes the four bytes F0 9F 98
            // 80.
            if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) {
                const char32_t c = QChar::surrogateToUcs4(u, *p++);
                o[0] = char(0xF0 | (c >> 18));
                o[1] = char(0x80 | ((c >> 12) & 0x3F));
                o[2] = char(0x80 | ((c >> 6) & 0x3F));
                o[3] = char(0x80 | (c & 0x3F));
                o += 4;
            } else {
                // A lone half, as the UTF-8 encoder writes it.
                put("\xEF\xBF\xBD", 3);
            }
        } else if (u != 0xFFFE && u != 0xFFFF) {
            // Three bytes, for example U+2116 becomes E2 84 96. U+FFFE and U+FFFF are not XML
            // characters and are dropped by the test above.
            o[0] = char(0xE0 | (u >> 12));
            o[1] = char(0x80 | ((u >> 6) & 0x3F));
            o[2] = char(0x80 | (u & 0x3F));
            o += 3;
        }
    }
    return o;
}

void TDocxDocument::appendBody(QByteArrayView xml)
{
    QByteArray part = takeBody();
    part.append(xml);
    giveBody(std::move(part));
}

bool TDocxDocument::isEmpty() const
{
    return bodySize() == 0;
}

// Has meaning only while the body is in place: between takeBody() and giveBody() the array is
// empty and the result would be negative.
qsizetype TDocxDocument::bodySize() const
{
    return m_documentXml.size() - documentHead().size() - documentTail().size();
}

// The array returned starts with the document head, not with the first paragraph, and lacks only
// the closing tags. It is moved out, so the caller appends to it without copying the text already
// there.
QByteArray TDocxDocument::takeBody()
{
    m_documentXml.chop(documentTail().size());
    return std::exchange(m_documentXml, QByteArray());
}

// Expects the array from takeBody() with its head intact. Each take needs one give: without it the
// part would be saved without its closing tags, or with nothing at all.
void TDocxDocument::giveBody(QByteArray &&part)
{
    m_documentXml = std::move(part);
    m_documentXml.append(documentTail());
}

void TDocxDocument::appendPageBreak()
{
    appendBody("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>");
}

void TDocxDocument::appendDescriptionLine(const QString &text)
{
    QByteArray part = takeBody();
    // xml:space="preserve" keeps spaces at the ends of the text, which a word processor would
    // otherwise drop.
    part.append("<w:p><w:r><w:rPr><w:i/><w:color w:val=\"0000FF\"/></w:rPr><w:t xml:space=\"preserve\">");
    appendEscaped(part, text);
    part.append("</w:t></w:r></w:p>");
    giveBody(std::move(part));
}

QString TDocxDocument::addHyperlink(const QString &target)
{
    // A target linked many times gets a single relationship. Only external ones are compared, so a
    // link never takes the id of a picture.
    for (const Relationship &existing : std::as_const(m_relationships)) {
        if (existing.external && existing.target == target) {
            return existing.id;
        }
    }
    const QString id = QStringLiteral("rId%1").arg(m_nextRelationship++);
    m_relationships.append({id, HyperlinkType, target, true});
    return id;
}

// Names come from the number of pictures so far: the third one, a png, is image3.png. The same
// bytes added twice make two parts. The id comes from the counter that links use too, so ids never
// repeat within the document.
QString TDocxDocument::addPicture(const QByteArray &bytes, const QString &extension)
{
    const QString name = QStringLiteral("image%1.%2").arg(m_media.size() + 1).arg(extension);
    m_media.append({name, bytes});
    const QString id = QStringLiteral("rId%1").arg(m_nextRelationship++);
    m_relationships.append({id, ImageType, QStringLiteral("media/") + name, false});
    return id;
}

// Font sizes are in half-points, so 20 is 10 points, and a line of 240 is single spacing. Runs and
// paragraphs name a style by its styleId, so changing an id here breaks the text that uses it.
QByteArray TDocxDocument::stylesXml()
{
    return QByteArray(XmlHead)
        + "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
          "<w:docDefaults><w:rPrDefault><w:rPr>"
          "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\" w:eastAsia=\"Times New Roman\"/>"
          "<w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/><w:lang w:val=\"uk-UA\"/>"
          "</w:rPr></w:rPrDefault>"
          "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
          "</w:docDefaults>"
          "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
          "<w:style w:type=\"paragraph\" w:styleId=\"Footer\"><w:name w:val=\"footer\"/><w:basedOn w:val=\"Normal\"/>"
          "<w:pPr><w:jc w:val=\"center\"/></w:pPr></w:style>"
          "<w:style w:type=\"character\" w:styleId=\"Hyperlink\"><w:name w:val=\"Hyperlink\"/>"
          "<w:rPr><w:color w:val=\"0000FF\"/><w:u w:val=\"single\"/></w:rPr></w:style>"
          "<w:style w:type=\"character\" w:styleId=\"Mono\"><w:name w:val=\"Monospaced\"/>"
          "<w:rPr><w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\" w:cs=\"Courier New\" w:eastAsia=\"Courier "
          "New\"/></w:rPr></w:style>"
          "<w:style w:type=\"character\" w:styleId=\"HyperlinkMono\"><w:name w:val=\"Monospaced hyperlink\"/><w:basedOn w:val=\"Mono\"/>"
          "<w:rPr><w:color w:val=\"0000FF\"/><w:u w:val=\"single\"/></w:rPr></w:style>"
          "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
          "<w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/>"
          "<w:left w:w=\"108\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
          "</w:tblCellMar></w:tblPr></w:style>"
          "</w:styles>";
}

QByteArray TDocxDocument::footerXml()
{
    // PAGE is a field: the "1" between "separate" and "end" is only its stored result, which the
    // word processor replaces with the number of each page.
    return QByteArray(XmlHead)
        + "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
          "<w:p><w:pPr><w:pStyle w:val=\"Footer\"/><w:jc w:val=\"center\"/></w:pPr>"
          "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
          "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
          "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
          "<w:r><w:t>1</w:t></w:r>"
          "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
          "</w:p></w:ftr>";
}

QByteArray TDocxDocument::contentTypesXml() const
{
    QByteArray out = QByteArray(XmlHead)
        + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    // A package may declare an extension only once, so ten png pictures still give one Default
    // entry.
    QStringList extensions;
    for (const Media &media : m_media) {
        const QString extension = media.name.section(QLatin1Char('.'), -1);
        if (!extensions.contains(extension)) {
            extensions.append(extension);
            out += "<Default Extension=\"" + extension.toLatin1() + "\" ContentType=\"" + contentTypeOf(extension).toLatin1() + "\"/>";
        }
    }
    out += "<Override PartName=\"/word/document.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
           "<Override PartName=\"/word/styles.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
           "<Override PartName=\"/word/footer1.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
           "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
           "</Types>";
    return out;
}

QByteArray TDocxDocument::documentRelationshipsXml() const
{
    QString out = QString::fromLatin1(XmlHead)
        + QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                         "Target=\"styles.xml\"/>"
                         "<Relationship Id=\"%2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
                         "Target=\"footer1.xml\"/>")
              .arg(QLatin1String(StylesId), QLatin1String(FooterId));
    for (const Relationship &relationship : m_relationships) {
        // All four values go in by one arg() call, so a "%20" inside an address is not taken for a
        // placeholder. The target is escaped because "&" is common in addresses: "a=1&b=2" is
        // written as "a=1&amp;b=2".
        out += QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"%4/>")
                   .arg(relationship.id, relationship.type, escaped(relationship.target),
                        relationship.external ? QStringLiteral(" TargetMode=\"External\"") : QString());
    }
    out += QStringLiteral("</Relationships>");
    return out.toUtf8();
}

bool TDocxDocument::save(const QString &path, QString *error) const
{
    const auto fail = [&](const QString &why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    // The package is made in memory (QuaZip closes the device it wrote), then the file replaced whole.
    QByteArray package;
    {
        QBuffer buffer(&package);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate)) {
            return fail(QStringLiteral("zip: %1").arg(zip.getZipError()));
        }
        // The chain stops at the first entry that fails, and the pictures are then skipped as
        // well, but the archive is still closed below.
        bool ok = addEntry(zip, QStringLiteral("[Content_Types].xml"), contentTypesXml(), true)
            && addEntry(zip, QStringLiteral("_rels/.rels"), packageRelationships(), true)
            && addEntry(zip, QStringLiteral("docProps/core.xml"), coreProperties(), true)
            && addEntry(zip, QStringLiteral("word/document.xml"), documentXml(), true)
            && addEntry(zip, QStringLiteral("word/styles.xml"), stylesXml(), true)
            && addEntry(zip, QStringLiteral("word/footer1.xml"), footerXml(), true)
            && addEntry(zip, QStringLiteral("word/_rels/document.xml.rels"), documentRelationshipsXml(), true);
        for (const Media &media : m_media) {
            ok = ok && addEntry(zip, QStringLiteral("word/media/") + media.name, media.bytes, false);
        }
        // Closing writes the zip directory, so the error is looked at after it and not only after
        // the entries.
        zip.close();
        if (!ok || zip.getZipError() != ZIP_OK) {
            return fail(QStringLiteral("zip: %1").arg(zip.getZipError()));
        }
    }
    // QSaveFile writes to a temporary file and puts it in place at commit(), so on any failure
    // before that the old file at `path` stays whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(file.errorString());
    }
    if (file.write(package) != package.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit()) {
        return fail(file.errorString());
    }
    return true;
}
