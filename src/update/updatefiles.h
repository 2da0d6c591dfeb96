#pragma once

#include <platform/drivekind.h>

#include <QDateTime>
#include <QFileInfo>
#include <QString>

class TDM;

namespace Fb {
class Attachment;
}

namespace Update {

// Where a row of UPDATEFILES is written: the program folder + FPATH + FILENAME, with "\" read as
// "/". Empty when the row would leave the program folder (an absolute path, a drive, "." or ".."
// parts, a name with a separator) or pass through a link on its way.
QString updateFileTarget(const QString &programFolder, const QString &fpath, const QString &fileName);

// Whether a carried file replaces the one on disk: a file that is absent is always written; an
// existing one only when the carried time is not earlier than the file's (a null time never).
bool carriedFileWins(const QDateTime &carried, const QFileInfo &onDisk);

struct ExtractReport
{
    int written = 0;
    int skipped = 0;   // not newer than the file on disk
    int refused = 0;   // outside the program folder, the program itself, or not written
};

// Writes the program files the main database carries (UPDATEFILES) into the program folder, each
// atomically; only from a local drive. The program's own executable is never replaced: on Linux
// the package manager owns it (the row is logged). A failing row is logged and the others go on.
ExtractReport extractUpdateFiles(Fb::Attachment &main, const QString &programFolder, DriveKind kind,
                                 const QString &ownExecutable = QString());

// The start-up step, over the data module's main connection.
ExtractReport ExtractUpdateFiles(TDM &dm);

} // namespace Update
