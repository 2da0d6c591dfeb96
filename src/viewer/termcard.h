#pragma once

#include <QString>

class TDM;

// The card of a term of the terminology dictionary: its name over its definition, and the act
// that defines it when the base names one.
namespace TermCard {

struct TTermCardText
{
    bool Found = false; // false: no such term; the card is built from an empty name
    QString Name;
    QString Definition;
    QString Source;
    QString Html; // the card's text, composed into a page by the loader
};

// Reads the term (its number bound) and builds its card. Throws Fb::Error when the base cannot be
// read; a definition or source that cannot be unpacked is left out (logged).
TTermCardText BuildCard(TDM &dm, qint32 id);

// The card's text from its parts; the parts are written as text, never as markup.
QString CardHtml(const QString &name, const QString &definition, const QString &source);

// The window's caption: "Термин: " and the name.
QString caption(const QString &name);

} // namespace TermCard
