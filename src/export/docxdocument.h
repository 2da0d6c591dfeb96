#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// A word-processor document in the Office Open XML format (.docx) that Word and LibreOffice open:
// a body of WordprocessingML, the pictures and hyperlinks it refers to, a default style and a
// footer with the page number, centred. Parts are added to the body as they come; save() writes the
// whole package, so a document kept in memory can be extended and written again.
class TDocxDocument
{
public:
    TDocxDocument();

    // WordprocessingML of block level (paragraphs, tables), in UTF-8, appended to the body as it
    // stands.
    void appendBody(QByteArrayView xml);
    bool isEmpty() const;
    qsizetype bodySize() const;

    // A writer that appends much (a long text is megabytes) takes the document part as far as
    // its body goes, appends to it in place and gives it back, grown or as it was; meanwhile the
    // document is not used otherwise.
    QByteArray takeBody();
    void giveBody(QByteArray &&part);

    // The next page begins here (between whole documents of a collection).
    void appendPageBreak();
    // The blue italic line that names where an exported fragment comes from.
    void appendDescriptionLine(const QString &text);

    // A hyperlink's relationship; answers its id.
    QString addHyperlink(const QString &target);
    // A picture's part; answers the relationship id. `extension` is png, jpeg, gif or bmp.
    QString addPicture(const QByteArray &bytes, const QString &extension);
    // Numbers of drawing objects are unique within a document.
    int nextDrawingId() { return ++m_drawingIds; }

    // Writes the package into a new file at `path` (replacing it as a whole, never in part). False
    // with `error` set when it cannot be written.
    bool save(const QString &path, QString *error = nullptr) const;

    // The parts as they go into the package (for tests and for save()).
    QByteArray documentXml() const { return m_documentXml; }
    static QByteArray stylesXml();
    static QByteArray footerXml();
    QByteArray contentTypesXml() const;
    QByteArray documentRelationshipsXml() const;

    // Text escaped for XML, characters XML cannot carry left out; appendEscaped() writes it in
    // UTF-8 (a lone surrogate as the replacement character, as the UTF-8 encoder writes it).
    static QString escaped(QStringView text);
    static void appendEscaped(QByteArray &out, QStringView text);
    // The same written at `out`, which has room for six bytes a character ("&quot;"); answers
    // where it ends.
    static char *writeEscaped(char *out, QStringView text);

private:
    struct Relationship
    {
        QString id;
        QString type;
        QString target;
        bool external = false;
    };
    struct Media
    {
        QString name; // within word/media
        QByteArray bytes;
    };

    // The whole document part, its closing tags included: the body is appended before them, and
    // the part is compressed where it stands.
    QByteArray m_documentXml;
    QList<Relationship> m_relationships;
    QList<Media> m_media;
    int m_nextRelationship = 1;
    int m_drawingIds = 0;
};
