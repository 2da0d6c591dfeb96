#pragma once

#include <QString>

// What a window asks to export.
struct TWordExportRequest
{
    enum class Kind { Document, Fragment, Page };
    Kind What = Kind::Document;
    qint32 Id = 0;              // the edition (0: a page of the program's own)
    bool NewestEdition = false; // from a list: the family's newest edition, as opening it shows
    QString Html;               // the fragment, or the page that is no document's text
    QString Caption;
};
