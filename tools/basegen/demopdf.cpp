/*
 * Renders a title and text to an A4 PDF in memory, then replaces its time stamps and ids so that
 * they do not vary between runs. pdf() lays out and draws the paragraphs, and normalizePdf() edits
 * the finished bytes, using blankAfter() for the XMP and trailer values. Those edits must keep the
 * length of the data, because the cross-reference table stores byte offsets.
 */
#include "demofiles.h"
#include "demofiles_p.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cctype>

namespace DemoFiles {

namespace {

// QPdfWriter stamps the creation time (and, in newer Qt versions, XMP dates
// and a random document id). They are overwritten in place with fixed values
// of the same length, so the cross-reference offsets stay valid. Only short
// runs of date/id characters right after a known key are touched, so that
// nothing inside content or font streams can be hit by accident.
void blankAfter(QByteArray &pdf, const QByteArray &key, char end)
{
    constexpr qsizetype longestValue = 64;
    qsizetype from = 0;
    while ((from = pdf.indexOf(key, from)) >= 0) {
        from += key.size();
        const qsizetype to = pdf.indexOf(end, from);
        // The search resumes just past the key, so a value that is skipped cannot stall the loop.
        if (to < 0 || to - from > longestValue) {
            continue;
        }
        // The whole value is checked before anything is changed, so a value with an unexpected
        // character is left entirely as it was.
        bool plain = true;
        for (qsizetype i = from; i < to && plain; ++i) {
            const char ch = pdf.at(i);
            plain = std::isxdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == ':' || ch == '+'
                    || ch == '.' || ch == 'T' || ch == 'Z' || ch == '\'' || ch == ' ';
        }
        if (!plain) {
            continue;
        }
        for (qsizetype i = from; i < to; ++i) {
            // Only hex digits are zeroed and the punctuation stays: 2024-05-17T09:30:00+02:00
            // becomes 0000-00-00T00:00:00+00:00.
            if (std::isxdigit(static_cast<unsigned char>(pdf.at(i)))) {
                pdf[i] = '0';
            }
        }
    }
}

void normalizePdf(QByteArray &pdf)
{
    const QByteArray creation = QByteArrayLiteral("/CreationDate (D:");
    const qsizetype at = pdf.indexOf(creation);
    if (at >= 0) {
        const qsizetype from = at + creation.size();
        const qsizetype to = pdf.indexOf(')', from);
        const qsizetype length = to - from;
        // Qt writes local time with its UTC offset ("+02'00'") or "Z".
        QByteArray stamp = QByteArrayLiteral("20200101000000");
        // The bare stamp has 14 characters, so a length of 15 means a "Z" suffix and 21 an offset.
        // An unrecognised length, or a missing closing bracket, leaves the date untouched.
        if (length == stamp.size() + 1) {
            stamp += 'Z';
        } else if (length == stamp.size() + 7) {
            stamp += "+00'00'";
        }
        if (to > from && stamp.size() == length) {
            pdf.replace(from, length, stamp);
        }
    }
    // A key that does not occur in the document makes its call do nothing.
    blankAfter(pdf, QByteArrayLiteral("<xmp:CreateDate>"), '<');
    blankAfter(pdf, QByteArrayLiteral("<xmp:ModifyDate>"), '<');
    blankAfter(pdf, QByteArrayLiteral("<xmp:MetadataDate>"), '<');
    blankAfter(pdf, QByteArrayLiteral("<xmpMM:DocumentID>uuid:"), '<');
    blankAfter(pdf, QByteArrayLiteral("<xmpMM:InstanceID>uuid:"), '<');
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (trailer >= 0) {
        // The id patterns are short enough to turn up in stream data, so the search is confined to
        // a copy of the bytes from the last trailer on. The second pattern reaches the second id
        // of the pair. The copy keeps its length, so putting it back shifts nothing.
        QByteArray tail = pdf.mid(trailer);
        blankAfter(tail, QByteArrayLiteral("/ID [<"), '>');
        blankAfter(tail, QByteArrayLiteral("> <"), '>');
        pdf.replace(trailer, tail.size(), tail);
    }
}

} // namespace

QByteArray pdf(const QString &title, const QString &text)
{
    if (!canDrawText()) {
        return {};
    }
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(25, 20, 15, 20), QPageLayout::Millimeter);
        // Set before the viewport is read, because layout coordinates are in units of this
        // resolution, 150 to the inch.
        writer.setResolution(150);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tovira"));

        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        const QRect page = painter.viewport();
        QFont titleFont(QStringLiteral("DejaVu Sans"));
        titleFont.setPointSizeF(13);
        titleFont.setBold(true);
        QFont textFont(QStringLiteral("DejaVu Sans"));
        textFont.setPointSizeF(10.5);

        painter.setFont(titleFont);
        QRect used = painter.boundingRect(page, Qt::AlignHCenter | Qt::TextWordWrap, title);
        painter.drawText(used, Qt::AlignHCenter | Qt::TextWordWrap, title);
        // The text starts one title line height below the title.
        int y = used.bottom() + painter.fontMetrics().height();

        painter.setFont(textFont);
        const int spacing = painter.fontMetrics().height() / 2;
        const QStringList paragraphs = text.split(u'\n');
        for (const QString &paragraph : paragraphs) {
            // Blank lines are dropped; the gap between paragraphs comes from the half-line spacing
            // instead.
            if (paragraph.trimmed().isEmpty()) {
                continue;
            }
            QRect area(page.left(), y, page.width(), page.bottom() - y);
            // Measured against a full page height rather than the space left, so that the
            // paragraph's real height is known before deciding where it goes.
            QRect needed = painter.boundingRect(QRect(page.left(), y, page.width(), page.height()),
                                                Qt::TextWordWrap, paragraph);
            // A paragraph that does not fit moves as a whole to a new page. One already at the top
            // stays there, since another page would offer no more room.
            if (needed.bottom() > page.bottom() && y > page.top()) {
                writer.newPage();
                y = page.top();
                area = QRect(page.left(), y, page.width(), page.height());
                needed = painter.boundingRect(area, Qt::TextWordWrap, paragraph);
            }
            painter.drawText(area, Qt::TextWordWrap, paragraph);
            y = needed.bottom() + spacing;
        }
        painter.end();
    }
    buffer.close();
    QByteArray out = buffer.data();
    // Runs on the finished bytes, after the painter, the writer and the buffer are done with them.
    normalizePdf(out);
    return out;
}

} // namespace DemoFiles
