#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Everything around a document's text that a composed page takes from the settings and the folders.
struct TPageFrame
{
    QString FontColor = QStringLiteral("000000");
    QString BgColor = QStringLiteral("FFFFFF");
    bool BackgroundPicture = true;
    // A dark page: links, the program's own classes and the card's rows take colours readable on
    // dark (the text and background colours above are the page's all the same).
    bool Dark = false;
    // Addresses of the background picture and of the publisher's emblem (the emblem's is empty
    // when there is none to show).
    QString GroundAddress;
    QString EmblemAddress;
    // A piece of the page frame by name; empty when the base has none.
    std::function<QString(const QString &name)> Macro;
};

// Builds the pages the viewer shows from stored texts. Texts and pages are Windows-1251 bytes:
// a stored text is never decoded as a whole, only its frame is added.
namespace PageComposer {

// Window modes that decide how a text is wrapped.
enum Mode : int {
    DocumentWithEmblem = 0,
    Document = 1,
    TermCard = 3,
    DocumentCard = 4,
    HelpPage = 5,
    BuiltInPage = 6,
    NewDocumentsPage = 7,
    HumorPage = 8,
    TelephoneCard = 9,
};

// The marker of a text that is a complete page with its own style.
inline constexpr char OwnStyleMarker[] = "table.visTbl{";

QByteArray BuildStyleBlock(const QString &fontColor, bool dark = false);
QByteArray ComposePage(const QByteArray &text, int mode, const TPageFrame &frame);
// The same page appended to `out` (which may hold what goes before it), with `reserve` bytes more
// room for what the caller adds after it: a long text is copied once.
void ComposePageInto(QByteArray &out, const QByteArray &text, int mode, const TPageFrame &frame, qsizetype reserve = 0);
bool HasOwnStyle(const QByteArray &text);

// Texts of publishers that carry their emblem from a web address begin with a header showing it
// and end with a trailer: both are cut (the address, what precedes it and 25 characters after it,
// and the last 30 characters). Texts without the address and texts with their own style stay as
// they are.
QByteArray CutEmblemHeader(const QByteArray &text);

// A colour setting as six hexadecimal digits; anything else gives the fallback.
QString ValidColor(const QString &value, const QString &fallback);

} // namespace PageComposer
