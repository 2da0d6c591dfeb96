#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A forgiving reader of the HTML that stored texts hold: tags, text and entities, one token at a
// time, in one pass. Texts are outside input, written by hand over the years: a '<' that starts no
// tag is text, an unclosed comment or tag ends the text, unknown entities stay as written, and
// every name and value is bounded, so no text makes it fail or grow without end.
class THtmlReader
{
public:
    enum class Token { End, StartTag, EndTag, Text };

    explicit THtmlReader(QStringView html);

    Token next();

    // The tag's name in lower case (start and end tags). Valid until the next token.
    const QString &name() const { return m_name; }
    bool selfClosing() const { return m_selfClosing; }
    // The attribute's value with its entities decoded; empty when the tag has none. Names are
    // matched in any letter case. Valid until the next token.
    QStringView attribute(QStringView name) const;
    bool hasAttribute(QStringView name) const;
    bool hasAttributes() const { return !m_attributes.isEmpty(); }
    // Text with its entities decoded; whitespace as written. Valid until the next token.
    QStringView text() const { return m_textView; }
    // How far the reading has come, in characters.
    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_html.size(); }

    static QString decodeEntities(QStringView text);

    static constexpr int MaxAttributes = 64;
    static constexpr qsizetype MaxNameLength = 64;
    static constexpr qsizetype MaxValueLength = 64 * 1024;

private:
    struct Attribute
    {
        QStringView name;
        QStringView value;
    };

    bool readTag();
    void readRawTextUntil(QStringView endTag);
    // Decodes into `out` (emptied first, its room kept).
    static void decodeEntities(QStringView text, QString &out);
    QStringView decodedValue(QStringView raw);

    QStringView m_html;
    qsizetype m_pos = 0;
    QString m_name;
    bool m_selfClosing = false;
    bool m_endTag = false;
    // Names and values where they stand in the text; a value with entities points into m_decoded.
    QList<Attribute> m_attributes;
    QList<QString> m_decoded;
    qsizetype m_decodedUsed = 0;
    QString m_text;
    QStringView m_textView;
    // After <script> or <style>: their content is skipped as a whole.
    QString m_rawUntil;
};
