#pragma once

#include <update/blockfile.h>

#include <QByteArray>

#include <map>
#include <utility>

// The word index changes that a block carries, computed from the titles and texts of its
// documents before and after with the forms the index is built of (Search::WordForms).

// What a document gives the word index in one base.
struct DocumentWords
{
    bool present = false;
    QByteArray titles[2]; // NAME, NAME_RU
    bool html = false;    // its body is HTML (indexed), not a file
    QByteArray body;      // unpacked
};

using IndexChanges = std::map<std::pair<int, QByteArray>, Update::BlockFile::IndexChange>;

// Adds the changes that take document `id` from `before` to `after`; nothing where the title or
// the text stays the same.
void addIndexChanges(qint32 id, const DocumentWords &before, const DocumentWords &after, IndexChanges &changes);
