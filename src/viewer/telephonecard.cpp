/*
 * Turns one section of the telephone directory into an HTML table in two steps: a query fills a
 * list of entries, and a separate builder that needs no database writes the list out as rows. The
 * result is only a fragment, with no head or body of its own.
 */
#include "telephonecard.h"

#include <data/tdm.h>
#include <fb/statement.h>

#include <QCoreApplication>

namespace TelephoneCard {

QList<TTelephoneEntry> read(TDM &dm, qint32 section)
{
    Fb::Statement q(dm.T_KVIR,
                    QStringLiteral("select NAME, ADRESSFULL, TEL, FAX from TELEPHONES where TREELEVEL_ID = ?SECTION order by ID"));
    q.bind(QStringLiteral("SECTION"), section);
    q.execute();
    QList<TTelephoneEntry> out;
    while (q.next()) {
        // The fields are filled by position, so the column order of the query must match the
        // member order of TTelephoneEntry.
        out.append({q.text(0), q.text(1), q.text(2), q.text(3)});
    }
    return out;
}

QString build(const QList<TTelephoneEntry> &entries)
{
    // Three nested tables: the outer one gives padding, and the middle one is black with a padding
    // of 1, which shows as a thin border around the inner table's coloured rows.
    QString out = QStringLiteral("<TABLE cellPadding=5 width=\"100%\" border=0><TR><TD>"
                                 "<TABLE cellSpacing=0 cellPadding=1 bgColor=#000000 border=0  align=\"center\" width=\"100%\">"
                                 "<TBODY><TR><TD><TABLE cellSpacing=0 cellPadding=3 width=\"100%\" border=0><TBODY>");
    for (const TTelephoneEntry &entry : entries) {
        // The page's dark style recognises these exact bgColor values and replaces them, so a
        // changed shade needs a matching entry there.
        out += QStringLiteral("<TR bgColor=#E6F3FF><TD class=\"stylelarge\">") + entry.Name.toHtmlEscaped() + QStringLiteral("</TD></TR>");
        out += QStringLiteral("<TR bgColor=#FFFFFF><TD class=\"stylesmall\">") + entry.Address.toHtmlEscaped() + QStringLiteral("<BR>");
        // A number made only of blanks drops its whole line, label included.
        if (!entry.Tel.trimmed().isEmpty()) {
            out += QCoreApplication::translate("TelephoneCard", "тел. ") + entry.Tel.toHtmlEscaped() + QStringLiteral("<BR>");
        }
        if (!entry.Fax.trimmed().isEmpty()) {
            out += QCoreApplication::translate("TelephoneCard", "факс. ") + entry.Fax.toHtmlEscaped() + QStringLiteral("<BR>");
        }
        out += QStringLiteral("</TD></TR>");
    }
    if (entries.isEmpty()) {
        out += QStringLiteral("<TR bgColor=#FFFFFF><TD class=\"stylesmall\">")
            + QCoreApplication::translate("TelephoneCard", "В разделе нет записей.").toHtmlEscaped() + QStringLiteral("</TD></TR>");
    }
    out += QStringLiteral("</TBODY></TABLE></TD></TR></TBODY></TABLE></TD></TR></TABLE>");
    return out;
}

} // namespace TelephoneCard
