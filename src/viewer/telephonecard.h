#pragma once

#include <QList>
#include <QString>

class TDM;

// One entry of the telephone directory.
struct TTelephoneEntry
{
    QString Name;
    QString Address;
    QString Tel;
    QString Fax;
};

// The card of a telephone directory section: its entries as a table, every text escaped.
namespace TelephoneCard {

QList<TTelephoneEntry> read(TDM &dm, qint32 section);
// The card's text; a card without entries says so, never keeps another section's rows.
QString build(const QList<TTelephoneEntry> &entries);
// The name the card's page is written under in the temporary folder.
inline QString pageName()
{
    return QStringLiteral("teldict");
}

} // namespace TelephoneCard
