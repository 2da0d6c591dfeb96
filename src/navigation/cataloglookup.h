#pragma once

#include <core/records.h>

#include <QList>

#include <optional>

class TDM;

// Single look-ups in the section trees for other windows: the catalog sections a document is in,
// and the number of documents a section holds. Every value is bound; failures are logged.
class TCatalogLookup
{
public:
    explicit TCatalogLookup(TDM &dm)
        : m_dm(dm)
    {
    }

    // The visible thematic-catalog sections the document is linked to, in the order of their
    // number; double quotation marks in their names become apostrophes. Empty on failure.
    QList<TListRec> DocumentSections(qint32 document);
    // The documents a section of the kind holds as its tree row counts them; nothing when the row
    // is missing or cannot be read.
    std::optional<int> SectionDocCount(int kind, qint32 section);

private:
    TDM &m_dm;
};
