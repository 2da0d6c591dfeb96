/*
 * Reads a term from the database, unpacks its definition and source, and lays them out as an HTML
 * table. The layout function works on plain strings and does all the escaping, so the reading code
 * hands it raw text. A failed unpacking becomes an empty string, and the card is still built from
 * what remains.
 */
#include "termcard.h"

#include <core/cp1251.h>
#include <core/errorlog.h>
#include <core/packedblob.h>
#include <core/textutils.h>
#include <data/tdm.h>
#include <fb/statement.h>

#include <QCoreApplication>

namespace TermCard {

namespace {

// A function and not a constant, so that the translation is looked up at each use and follows a
// change of language.
QString termWord()
{
    return QCoreApplication::translate("TermCard", "Термин:");
}

QString sourceWord()
{
    return QCoreApplication::translate("TermCard", "Источник:");
}

// Unpacks first and decodes from Windows-1251 afterwards, because the stored bytes are not text
// until unpacked. The column name and term number serve only the log entry.
QString unpacked(const QByteArray &stored, qint32 id, const char *column)
{
    const std::optional<QByteArray> raw = PackedBlob::unpack(stored);
    if (!raw) {
        ErrorLog::LogErrorAtPlace(QStringLiteral("the %1 of term %2 cannot be unpacked").arg(QLatin1String(column)).arg(id),
                                  QStringLiteral("TermCard::BuildCard"));
        return QString();
    }
    return Cp1251::toUnicode(*raw);
}

} // namespace

QString caption(const QString &name)
{
    return termWord() + QLatin1Char(' ') + TextUtils::FixInnerQuotes(name);
}

QString CardHtml(const QString &name, const QString &definition, const QString &source)
{
    const QString title = QStringLiteral("#4282E7");
    QString html = QStringLiteral("<TABLE celpaddind=\"5\" width=100% border=0 align=center><TR><TD>"
                                  "<TABLE cellSpacing=2 cellPadding=5 width=\"100%\" border=0>"
                                  "<TBODY><TR bgColor=")
        + title + QStringLiteral(">");
    html += QStringLiteral("<TD align=left class=\"trmTitle\"><FONT color=#FFFFFF>") + termWord() + QLatin1Char(' ') + name.toHtmlEscaped()
        + QStringLiteral("</FONT></TD>");
    html += QStringLiteral("</TR><TR bgColor=#ffffff>");
    // PRE keeps the line breaks and runs of blanks of the definition, which HTML would otherwise
    // collapse.
    html += QStringLiteral("<TD align=left class=\"trmTxt\"><PRE>") + definition.toHtmlEscaped() + QStringLiteral("</PRE></TD>");
    // The source row begins by closing the definition's row. Without a source that row is ended by
    // the closing TBODY tag, which HTML permits.
    if (!source.isEmpty()) {
        html += QStringLiteral("</TR><TR bgColor=") + title + QStringLiteral(">")
            + QStringLiteral("<TD align=left class=\"trmTxt\"><FONT color=#FFFFFF>") + sourceWord() + source.toHtmlEscaped()
            + QStringLiteral("</FONT></TD></TR>");
    }
    html += QStringLiteral("</TBODY></TABLE>");
    html += QStringLiteral("</TD></TR></TABLE>");
    return html;
}

TTermCardText BuildCard(TDM &dm, qint32 id)
{
    TTermCardText card;
    Fb::Statement q(dm.T_KVIR, QStringLiteral("select NAME, TEXT, SOURCE from TERMIN where ID = ?ID"));
    q.bind(QStringLiteral("ID"), id);
    // When no row is found the strings stay empty and the card below has only its heading and a
    // blank definition; callers tell this case by Found.
    if (q.executeFirst()) {
        card.Found = true;
        card.Name = q.text(0);
        card.Definition = unpacked(q.bytes(1), id, "definition");
        card.Source = unpacked(q.bytes(2), id, "source");
    }
    q.close();
    card.Html = CardHtml(card.Name, card.Definition, card.Source);
    return card;
}

} // namespace TermCard
