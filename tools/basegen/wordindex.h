#pragma once

#include "basefiles.h"

#include <fb/attachment.h>

#include <QString>

#include <functional>

// Builds the word index of a base (TITLE_INDEX, TITLE_INDEXRU, DOC_INDEX in the index database)
// from the titles of its main database and the HTML bodies of its texts database, in the forms and
// postings formats that the search reads (src/search). Documents are read once in identifier
// order; postings are held up to a memory budget and spilled to sorted runs on disk beside the
// index, which are merged into the tables at the end, so a base of any size is indexed in bounded
// memory. The index tables must be empty.
struct WordIndexOptions
{
    enum class Packing {
        WhenSmaller, // packed when that is smaller and the postings are small enough to unpack at once
        Alternate,   // every other row packed whatever its size, so that a small base has both forms
    };
    Packing packing = Packing::WhenSmaller;
    qint64 memoryBudget = qint64(256) << 20; // bytes of postings held before a spill
    QString workFolder;                      // for the runs; default: the index file's folder
    QString indexFile;                       // where the tables are written; default: the base's index database
    qint64 documentLimit = 0;                // only the first so many documents by number (0: all), for measurements
    Fb::ConnectParams connection;
};

struct WordIndexReport
{
    qint64 titles = 0;  // documents whose titles were read
    qint64 texts = 0;   // HTML bodies read
    qint64 forms[3] = {0, 0, 0}; // rows of TITLE_INDEX, TITLE_INDEXRU, DOC_INDEX
    qint64 packed = 0;
    qint64 postingsBytes = 0;
    int runs = 0;       // spills to disk
};

// `progress(phase, done, total)` is called as the work goes on (total 0 when not known).
using WordIndexProgress = std::function<void(const QString &phase, qint64 done, qint64 total)>;

// Throws Fb::Error or std::runtime_error.
WordIndexReport buildWordIndex(const BaseFiles &files, const WordIndexOptions &options, const WordIndexProgress &progress = {});
