// Pages the program composes itself (cards of the terminology and the telephone directory).

#include "documentloader.h"

#include <core/tempfolder.h>

// The text must already be Windows-1251. When the write fails the result is ReadError, but Page,
// PageText and PageFile are filled all the same.
TLoadedDocument TDocumentLoader::loadComposedPage(const QByteArray &text, int mode, const QString &pageName)
{
    TLoadedDocument out;
    out.Mode = mode;
    out.PageText = text;
    out.Page = withHead(text, false, mode);
    const QString name = pageName + QStringLiteral(".htm");
    out.PageFile = TempFolder::filePath(name);
    // The line break belongs to the file alone, so it is cut off again after the write.
    out.Page += "\r\n";
    const bool written = TempFolder::WriteTempTextFile(out.Page, name, true);
    out.Page.chop(2);
    if (!written) {
        out.Result = TLoadedDocument::Outcome::ReadError;
        out.Error = QStringLiteral("the page file %1 cannot be written").arg(out.PageFile);
        return out;
    }
    out.Result = TLoadedDocument::Outcome::Shown;
    return out;
}
