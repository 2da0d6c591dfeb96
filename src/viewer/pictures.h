#pragma once

#include <QByteArray>
#include <QString>

class TDocumentStore;

// Pictures of a page: its texts refer to them as "img\<number>.<extension>", and they are written
// from the texts database into the folder "img" of the temporary folder, beside the page file,
// once each until the folder is cleaned.
namespace Pictures {

// The folder "img" of the temporary folder; created when missing. Empty when it cannot be made.
QString folder();

// The picture's file name for a reference, or empty when the reference names no picture of the
// base (only "<digits>.<letters or digits>" after the last separator is one).
QString fileNameFor(const QByteArray &reference);

// Writes the picture a reference names, unless its file exists. Answers whether the file exists
// afterwards. A picture without a row writes nothing (the page shows it as missing and the next
// page tries again).
bool ExtractImage(const QByteArray &reference, TDocumentStore &store);

// Every picture the text refers to; errors of single pictures are logged, never thrown.
void ExtractImages(const QByteArray &text, TDocumentStore &store);

} // namespace Pictures
