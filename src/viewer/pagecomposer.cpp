/*
 * Wraps a stored text in a complete HTML page by appending byte pieces in document order: frame
 * macros, title, style block, BODY tag, the text, closing macro. The style marker is tested before
 * anything else, and a text that carries it passes through unchanged. Strings from the settings
 * and macros are converted to Windows-1251 on the way in, so they can be joined to the text's
 * bytes directly. The window mode decides whether the text goes in as it is or as preformatted
 * text, and the dark flag selects a second set of style rules. Cutting a publisher's header is a
 * separate step that callers apply to the text themselves.
 */
#include "pagecomposer.h"

#include <core/cp1251.h>

#include <QByteArrayMatcher>

namespace PageComposer {

namespace {

constexpr char CrLf[] = "\r\n";
const QByteArray EmblemPath = QByteArrayLiteral("/images/Gerb.gif");
// Counted in bytes from the "h" of the scheme to the end of EmblemPath. The path itself takes 16
// of the 44, so the address starts 28 bytes before the place where the path is found.
constexpr int EmblemAddressLength = 44;
constexpr int HeaderAfterAddress = 25;
constexpr int TrailerLength = 30;

QByteArray bytes(const QString &text)
{
    return Cp1251::fromUnicode(text);
}

// A frame without a Macro callback yields empty pieces. The check is needed because calling an
// empty std::function throws.
QByteArray macro(const TPageFrame &frame, const QString &name)
{
    return frame.Macro ? bytes(frame.Macro(name)) : QByteArray();
}

// The table parts that carry the attribute, and with `cells` the cells inside them too.
QByteArray shaded(const QByteArray &attribute, bool cells)
{
    // For the attribute [bgcolor] the list runs "TABLE[bgcolor], TR[bgcolor], ...". With `cells`,
    // each owner is followed by its descendants, as in "TABLE[bgcolor] TD, TABLE[bgcolor] TH",
    // because a shade set on a table or row also lies behind cells that have none of their own.
    QByteArray out;
    for (const char *element : {"TABLE", "TR", "TD", "TH"}) {
        const QByteArray owner = element + attribute;
        out += (out.isEmpty() ? "" : ", ") + owner;
        if (cells) {
            out += ", " + owner + " TD, " + owner + " TH";
        }
    }
    return out;
}

} // namespace

QString ValidColor(const QString &value, const QString &fallback)
{
    // The leading "#" is not part of a setting: "1A2B3C" passes, while "#1A2B3C" has seven
    // characters and gives the fallback. Callers add the "#" themselves.
    if (value.size() != 6) {
        return fallback;
    }
    for (const QChar c : value) {
        if (!c.isDigit() && !(c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'))) {
            return fallback;
        }
    }
    return value;
}

// The rules are written in an order that matters: where two are equally specific and equally
// important, the browser takes the later one. The dark branch relies on this for its shades and
// for printing, so new rules should be placed with care.
QByteArray BuildStyleBlock(const QString &fontColor, bool dark)
{
    // Checked before it is pasted into the rules, so a malformed setting cannot end a declaration
    // early and spoil the rest of the block.
    const QByteArray color = bytes(ValidColor(fontColor, QStringLiteral("000000")));
    QByteArray out;
    out.reserve(dark ? 3600 : 2400);
    out += "<STYLE><!-- \r\nPRE {";
    // One side of each "+" has to be a QByteArray, since two character pointers cannot be added.
    // That is why CrLf is wrapped here but not after an expression that is already a QByteArray.
    out += "font-size:100%;" + QByteArray(CrLf);
    out += "font-family:Courier New;" + QByteArray(CrLf);
    out += "height: 100%; width: 100px; text-align: left;";
    out += "color:#" + color + "}" + CrLf;
    out += "TABLE, TR, TD {";
    out += "font-size:100%;" + QByteArray(CrLf);
    out += "font-family:Courier New;" + QByteArray(CrLf);
    out += "color:#" + color + "}" + CrLf;
    if (!dark) {
        out += "A:hover{COLOR:RED;TEXT-DECORATION:underline;}";
        out += "A{COLOR:blue;TEXT-DECORATION:underline;}";
    } else {
        out += "A:hover{COLOR:#FF8A80;TEXT-DECORATION:underline;}";
        out += "A{COLOR:#8AB4F8;TEXT-DECORATION:underline;}";
    }
    out += "BODY{" + QByteArray(CrLf);
    if (dark) {
        out += "color:#" + color + ";" + CrLf;
    }
    // The last string of this list also closes the BODY rule opened above, so a new declaration
    // belongs before it.
    for (const char *line : {"scrollbar-face-color:#7C7C9E;", "scrollbar-shadow-color:#CCCCCC;",
                             "scrollbar-highlight-color:#FFFFFF;", "scrollbar-3dlight-color:#999999;",
                             "scrollbar-darkshadow-color:#999999;", "scrollbar-track-color:#E2E2E2;",
                             "scrollbar-arrow-color:#FFFFFF}"}) {
        out += line;
        out += CrLf;
    }
    if (!dark) {
        for (const char *line :
             {".stylesmall{COLOR:#000000;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:100%}",
              ".stylelink:hover{COLOR:RED;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:100%;TEXT-DECORATION:underline}",
              ".stylelink{COLOR:#000000;font-weight:normal;FONT-SIZE:100%;FONT-FAMILY:Times New Roman,Times,serif;TEXT-DECORATION:none}",
              ".stylelarge{COLOR:#0000FF;font-weight:bold;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:110%}",
              ".stRed{COLOR:#FF0000;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:110%}",
              ".stgreen{COLOR:#006600;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:110%}",
              ".stblue{COLOR:#0033FF;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:110%}",
              ".trmTitle{COLOR: #00008B;font-weight:bold;FONT-SIZE:110%;FONT-FAMILY:Times New Roman,Times,serif;TEXT-DECORATION:none}",
              ".trmTxt{COLOR:#00008B;font-weight:italic;FONT-SIZE:100%;FONT-FAMILY:Times New Roman,Times,serif;TEXT-DECORATION:none}"}) {
            out += line;
            out += CrLf;
        }
    } else {
        // The same classes in colours readable on a dark page, over the shades' colours below.
        out += ".stylesmall{COLOR:#" + color + " !important;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:100%}" + CrLf;
        // The dark classes need "!important": a plain class selector is less specific than the
        // "TD[bgcolor]" rules further down, which would otherwise repaint the text of shaded
        // cells.
        out += ".stylelink:hover{COLOR:#FF8A80 !important;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:100%;"
               "TEXT-DECORATION:underline}" + QByteArray(CrLf);
        out += ".stylelink{COLOR:#" + color + " !important;font-weight:normal;FONT-SIZE:100%;FONT-FAMILY:Times New Roman,Times,serif;"
               "TEXT-DECORATION:none}" + CrLf;
        for (const char *line :
             {".stylelarge{COLOR:#8AB4F8 !important;font-weight:bold;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:110%}",
              ".stRed{COLOR:#FF7B72 !important;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:110%}",
              ".stgreen{COLOR:#7EE787 !important;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:110%}",
              ".stblue{COLOR:#79A6FF !important;font-weight:normal;FONT-FAMILY:Times New Roman,Times,serif;FONT-SIZE:110%}",
              ".trmTitle{COLOR:#A5C8FF !important;font-weight:bold;FONT-SIZE:110%;FONT-FAMILY:Times New Roman,Times,serif;TEXT-DECORATION:none}",
              ".trmTxt{COLOR:#A5C8FF !important;font-weight:italic;FONT-SIZE:100%;FONT-FAMILY:Times New Roman,Times,serif;TEXT-DECORATION:none}"}) {
            out += line;
            out += CrLf;
        }
        // Tables, rows and cells with a shade of their own: a text's are light shades, so their
        // text stays dark on them; the card's own shades and the white of a text turn dark, with
        // the page's text on them. Later rules win over earlier ones; the page's BODY keeps its own.
        out += shaded("[bgcolor]", true) + "{COLOR:#000000}" + CrLf;
        const struct
        {
            const char *shade;
            const char *dark;
        } shades[] = {{"#000000", "#4A5263"}, {"#FFFFFF", "#23272E"}, {"#E6F3FF", "#2B3545"}, {"#F2F4FF", "#272D39"}};
        // Each shade gets two rules. The background goes only to the elements that carry the
        // shade; the text colour also goes to the cells inside them. For "#E6F3FF" the first rule
        // starts with TABLE[bgcolor="#E6F3FF" i] and sets #2B3545. The "i" ignores letter case, so
        // "#ffffff" in a card matches as well. These rules must follow the general [bgcolor] one,
        // which is equally specific and would otherwise keep the text black.
        for (const auto &shade : shades) {
            const QByteArray attribute = QByteArray("[bgcolor=\"") + shade.shade + "\" i]";
            out += shaded(attribute, false) + "{BACKGROUND-COLOR:" + shade.dark + "}" + CrLf;
            out += shaded(attribute, true) + "{COLOR:#" + color + "}" + CrLf;
        }
        // Paper stays white whatever the screen shows: printed, a dark page is black text on
        // white, without the shades and colours chosen for the dark.
        out += "@media print{BODY,PRE,TABLE,THEAD,TBODY,TR,TD,TH,DIV,P,SPAN,FONT,A,B,I,U,"
               ".stylesmall,.stylelink,.stylelarge,.stRed,.stgreen,.stblue,.trmTitle,.trmTxt"
               "{COLOR:#000000 !important;BACKGROUND-COLOR:#FFFFFF !important}}" + QByteArray(CrLf);
    }
    out += "-->" + QByteArray(CrLf) + "</STYLE>";
    return out;
}

bool HasOwnStyle(const QByteArray &text)
{
    // Built once and reused, as both composing and cutting run this search. It compares bytes
    // exactly, so a marker with other letter case or spacing does not count.
    static const QByteArrayMatcher matcher {QByteArray(OwnStyleMarker)};
    return matcher.indexIn(text) >= 0;
}

QByteArray ComposePage(const QByteArray &text, int mode, const TPageFrame &frame)
{
    // ComposePageInto makes the same test, but returning here hands back the shared byte array
    // instead of copying a long text into a new one.
    if (HasOwnStyle(text)) {
        return text;
    }
    QByteArray page;
    ComposePageInto(page, text, mode, frame);
    return page;
}

// Only appends, so whatever `page` already holds stays in front. A text with its own style is
// added bare, without macros, style block or BODY tag.
void ComposePageInto(QByteArray &page, const QByteArray &text, int mode, const TPageFrame &frame, qsizetype reserve)
{
    if (HasOwnStyle(text)) {
        page.reserve(page.size() + text.size() + reserve);
        page += text;
        return;
    }
    // The 4096 bytes are an allowance for the frame. A longer frame still works, at the price of
    // another allocation.
    page.reserve(page.size() + text.size() + 4096 + reserve);
    page += macro(frame, QStringLiteral("PAGE_BEGIN"));
    page += macro(frame, QStringLiteral("HEAD_BEGIN"));
    page += macro(frame, QStringLiteral("META"));
    page += "<TITLE>Tovira</TITLE>";
    page += BuildStyleBlock(frame.FontColor, frame.Dark);
    page += CrLf;
    page += macro(frame, QStringLiteral("HEAD_END"));

    // The colour stands unquoted in the tag, where a blank or ">" would end the value. ValidColor
    // lets through six characters without either.
    page += "<BODY bgColor=#" + bytes(ValidColor(frame.BgColor, QStringLiteral("FFFFFF")));
    page += " LEFTMARGIN=0 TOPMARGIN=\"0\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" MARGINRIGHT=\"0\"";
    // Both branches have to supply the ">" that ends the BODY tag begun above.
    if (frame.BackgroundPicture) {
        page += " background=\"" + bytes(frame.GroundAddress) + "\">";
    } else {
        page += ">";
    }
    page += "<DIV align=center>";
    if (mode == DocumentWithEmblem && !frame.EmblemAddress.isEmpty()) {
        page += "<br><IMG src=\"" + bytes(frame.EmblemAddress) + "\">";
    }
    // Cards bring their own tables and go in directly. Any other mode, including a number the enum
    // does not list, is treated as preformatted text, which keeps its line breaks. Markup inside
    // the text stays active in both cases.
    if (mode == TermCard || mode == DocumentCard || mode == TelephoneCard) {
        page += text;
        page += CrLf;
    } else {
        page += "<DIV align=center><PRE>";
        page += text;
        page += CrLf;
        page += "</DIV>";
    }
    page += "</DIV>";
    page += CrLf;
    page += macro(frame, QStringLiteral("PAGE_END"));
}

// Finds the picture's path first and works back to the start of the address. If the path is at
// 100, the address starts at 100 + 16 - 44 = 72 and the kept text begins at 72 + 44 + 25 = 141,
// before the trailer is taken off.
QByteArray CutEmblemHeader(const QByteArray &text)
{
    if (text.isEmpty() || HasOwnStyle(text)) {
        return text;
    }
    static const QByteArrayMatcher matcher(EmblemPath);
    // The emblem's address has a fixed length and ends with the picture's path; its start is
    // what the cut counts from.
    qsizetype from = 0;
    qsizetype start = -1;
    while (true) {
        const qsizetype at = matcher.indexIn(text, from);
        if (at < 0) {
            return text;
        }
        start = at + EmblemPath.size() - EmblemAddressLength;
        // A path too near the beginning gives a negative start, and a path under an address of
        // another length has no scheme at the computed place. Both are passed over and the search
        // goes on one byte later.
        if (start >= 0 && (text.mid(start, 7) == "http://" || text.mid(start, 8) == "https://")) {
            break;
        }
        from = at + 1;
    }
    QByteArray out = text.mid(start + EmblemAddressLength + HeaderAfterAddress);
    // The minimum covers a text that has fewer bytes left than the trailer; the result is then
    // empty.
    out.chop(qMin<qsizetype>(TrailerLength, out.size()));
    return out;
}

} // namespace PageComposer
