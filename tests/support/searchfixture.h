#pragma once

#include <basefiles.h>
#include <wordindex.h>

#include <QList>
#include <QString>

// A base made of chosen titles and texts and its word index, for tests of the word search: the
// main, texts and index databases only.
namespace SearchFixture {

struct Document
{
    int id = 0;
    QString title;   // NAME (Ukrainian)
    QString titleRu; // NAME_RU
    QString html;    // the body; stored packed for every other document
    int bodyType = 0; // anything but 0 is a file body, whose text is not indexed
};

// Throws Fb::Error or std::runtime_error.
WordIndexReport build(const BaseFiles &files, const QList<Document> &documents,
                      WordIndexOptions::Packing packing = WordIndexOptions::Packing::Alternate);

} // namespace SearchFixture
