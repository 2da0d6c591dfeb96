#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class TDocxDocument;

// A picture a text refers to: its file's bytes and its extension (as stored).
struct TPictureFile
{
    QByteArray Bytes;
    QString Extension;
};

// Turns the HTML of a document's text into WordprocessingML appended to a document: paragraphs,
// monospaced blocks with their line breaks and blanks, tables with their cell shading and spans,
// bold, italic, underline, colour, links and pictures. What the text holds beyond that (scripts,
// forms, styles of its own) is left out; nothing in a text makes the conversion fail.
class THtmlToDocx
{
public:
    // The picture a reference (the "src" value) names; nothing when there is none.
    using PictureSource = std::function<std::optional<TPictureFile>(const QString &reference)>;
    // Called now and then with the characters read so far; false stops the conversion.
    using Progress = std::function<bool(qsizetype done, qsizetype total)>;

    explicit THtmlToDocx(TDocxDocument &document);

    void setPictureSource(PictureSource source) { m_pictures = std::move(source); }
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Appends the HTML; `monospaced` reads all of it as a PRE block (the text of a composed page).
    // False when the progress callback stopped it: the body then has nothing of it, and the
    // document is to be dropped (its pictures may be in it already).
    bool append(QStringView html, bool monospaced);

    // Nesting deeper than this is read as text of the level reached (tables within tables...).
    static constexpr int MaxDepth = 64;
    static constexpr int MaxTableDepth = 8;
    static constexpr int MaxPictures = 2000;
    static constexpr qsizetype MaxPictureBytes = 32 * 1024 * 1024;

private:
    class Converter;
    TDocxDocument &m_document;
    PictureSource m_pictures;
    Progress m_progress;
};
