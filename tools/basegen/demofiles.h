#ifndef TOVIRA_BASEGEN_DEMOFILES_H
#define TOVIRA_BASEGEN_DEMOFILES_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Small but genuine files of every body kind the base can hold, made with Qt
// alone so that a demo base exercises each viewer path.
//
// Anything that draws text (pdf(), and the captions of the pictures) needs a
// QGuiApplication to exist, since Qt only loads fonts through one; the
// offscreen platform is enough. Without it pdf() returns an empty array and
// pictures come out without captions.
//
// An empty QByteArray always means "this kind could not be made here"; the
// caller then stores a body of another kind.
//
// The office packages are made in demofiles.cpp, the PDF in demopdf.cpp, the
// drawings and the DjVu picture in demopictures.cpp, the emblem in demogif.cpp.
namespace DemoFiles {

// Office Open XML word-processing document: one bold centred title paragraph,
// then one paragraph per line of text.
QByteArray docx(const QString &title, const QString &text);

// Office Open XML workbook with one sheet: the title in A1, then the rows.
// Cells that look like plain numbers ("-12", "3.5") are stored as numbers.
QByteArray xlsx(const QString &title, const QList<QStringList> &rows);

// A4 PDF with the title and the text, paginated as needed.
QByteArray pdf(const QString &title, const QString &text);

// A coloured drawing (chart or floor plan) with the caption at the bottom.
QByteArray jpeg(const QString &caption, int width, int height, quint32 seed);
QByteArray tiff(const QString &caption, int width, int height, quint32 seed);
QByteArray png(const QString &caption, int width, int height, quint32 seed);
// A banner of the document area's cell (200 × 100) as a Windows bitmap: a coloured band with
// the caption and the address under it.
QByteArray bannerBmp(const QString &caption, const QString &address, quint32 seed);

// A publisher emblem (a small shield) as GIF89a with a transparent
// background; Qt cannot write GIF, so this has its own encoder.
QByteArray gif(int width, int height, quint32 seed);

// A DjVu picture made by c44 (djvulibre-bin); empty when c44 is not on PATH.
QByteArray djvu(const QString &caption, quint32 seed);

} // namespace DemoFiles

#endif // TOVIRA_BASEGEN_DEMOFILES_H
