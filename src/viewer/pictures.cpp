/*
 * Turns picture references in a page's text into files in the "img" folder. TImgParser supplies
 * the references, fileNameFor reduces each to a strict name, and ExtractImage reads the bytes from
 * the store by the number in that name.
 */
#include "pictures.h"

#include "documentstore.h"
#include "imageparser.h"

#include <core/errorlog.h>
#include <core/tempfolder.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Pictures {

QString folder()
{
    const QString base = TempFolder::path();
    const QString img = base + QStringLiteral("/img");
    const QFileInfo info(img);
    // A symbolic link is refused even if it leads to a folder, since pictures would then be
    // written outside the temporary folder.
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        return QString();
    }
    if (!info.exists() && !QDir(base).mkdir(img)) {
        return QString();
    }
    return img;
}

QString fileNameFor(const QByteArray &reference)
{
    const QString value = QString::fromLatin1(reference).trimmed();
    // With no separator both searches give -1, and mid(0) keeps the whole value.
    const qsizetype cut = qMax(value.lastIndexOf(QLatin1Char('/')), value.lastIndexOf(QLatin1Char('\\')));
    const QString name = value.mid(cut + 1);
    // At most nine digits, so the number fits an int: 999999999 is below 2147483647. The pattern
    // also keeps separators and ".." out of the path.
    static const QRegularExpression valid(QStringLiteral("^([0-9]{1,9})\\.([A-Za-z0-9]{1,5})$"));
    return valid.match(name).hasMatch() ? name : QString();
}

bool ExtractImage(const QByteArray &reference, TDocumentStore &store)
{
    const QString name = fileNameFor(reference);
    if (name.isEmpty()) {
        return false;
    }
    const QString dir = folder();
    if (dir.isEmpty()) {
        ErrorLog::LogErrorAtPlace(QStringLiteral("the picture folder cannot be made"), QStringLiteral("U_Viewer 2239"));
        return false;
    }
    const QString path = dir + QLatin1Char('/') + name;
    // Written once and kept; a link someone planted under the name is replaced, never followed.
    if (TempFolder::IsOwnFile(path)) {
        return true;
    }
    // For "1234.gif" the part before the dot gives picture 1234; the extension plays no part in
    // the lookup.
    const std::optional<QByteArray> bytes = store.picture(name.section(QLatin1Char('.'), 0, 0).toInt());
    if (!bytes) {
        return false;
    }
    if (!TempFolder::WriteNewFile(path, *bytes)) {
        ErrorLog::LogErrorAtPlace(QStringLiteral("cannot write %1").arg(path), QStringLiteral("U_Viewer 2239"));
        return false;
    }
    return true;
}

void ExtractImages(const QByteArray &text, TDocumentStore &store)
{
    TImgParser parser(text);
    parser.OnImage = [&store](QByteArray &value) {
        // Caught for each picture, so one failure does not stop the parser from reaching the rest.
        // The value is left unchanged, so the parser edits nothing.
        try {
            ExtractImage(value, store);
        } catch (const std::exception &error) {
            ErrorLog::LogErrorAtPlace(QString::fromLocal8Bit(error.what()), QStringLiteral("U_Viewer 2239"));
        }
    };
    parser.Parse();
}

} // namespace Pictures
