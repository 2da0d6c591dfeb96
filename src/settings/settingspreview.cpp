/*
 * Builds the preview's HTML as one string. page() lets PageColours::of() settle the colours,
 * passes each through colour() before writing it, and adds two translated sample texts. It keeps
 * no state and leaves the choice unchanged. The chosen FontSize is not read here, so the caller
 * has to apply it to the view.
 */
#include "settingspreview.h"

#include "pagecolours.h"
#include "settingschoice.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Colours come from the dialog's own lists; anything else would be written into a style.
QString colour(const QString &value, const char *fallback)
{
    // Six hexadecimal digits without "#": "4680e1" passes and comes out as "4680E1", while "red"
    // or an empty string gives the fallback.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return hex.match(value).hasMatch() ? value.toUpper() : QString::fromLatin1(fallback);
}

} // namespace

namespace SettingsPreview {

QString page(const TSettingsChoice &choice, const QString &groundAddress, bool darkTheme)
{
    // The colours the documents will have: the chosen ones, or the dark theme's over the defaults.
    const TPageColours colours = PageColours::of(choice.FontColor, choice.BgColor, choice.FindTextColor, choice.BgroundMode, darkTheme);
    const QString crlf = QStringLiteral("\r\n");
    QString out = QStringLiteral("<HTML><HEAD><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><STYLE><!-- ") + crlf;
    out += QStringLiteral("PRE, TABLE, TR, TD{font-size: 70%") + crlf + QStringLiteral("font-family: Courier New;") + crlf
        + QStringLiteral("color: #") + colour(colours.FontColor, "000000") + QStringLiteral("}") + crlf;
    out += QStringLiteral(".find{background-color: #") + colour(colours.FindTextColor, "4680E1") + QStringLiteral("; color: #FFFFFF }-->")
        + crlf + QStringLiteral("</STYLE></HEAD>");
    out += QStringLiteral("<BODY bgColor=#") + colour(colours.BgColor, "FFFFFF") + QStringLiteral(" LEFTMARGIN=0 MARGINHEIGHT=\"0\"");
    // Both branches close the BODY tag. The address is escaped so that a quote in it cannot end
    // the attribute.
    if (colours.BackgroundPicture && !groundAddress.isEmpty()) {
        out += QStringLiteral(" background=\"") + groundAddress.toHtmlEscaped() + QStringLiteral("\">");
    } else {
        out += QStringLiteral(">");
    }
    // The translation context is named by hand because a free function has no tr() of the dialog.
    out += QStringLiteral("<PRE>") + QCoreApplication::translate("TF_Settings", "Обычный текст").toHtmlEscaped()
        + QStringLiteral("<BR> <BR><BR><SPAN class=\"find\">")
        + QCoreApplication::translate("TF_Settings", "Найденный текст").toHtmlEscaped() + QStringLiteral("</SPAN></PRE></BODY></HTML>");
    return out;
}

} // namespace SettingsPreview
