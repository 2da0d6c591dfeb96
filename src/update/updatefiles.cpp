/*
 * Copies program files held as rows of a database table into the program folder, one row at a
 * time. A row's folder and name are first turned into a checked path, then its time is weighed
 * against the file on disk, and a row that passes is written whole or not at all. Every row read
 * raises exactly one of the report's three counters, so their sum is the number of rows.
 */
#include "updatefiles.h"

#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Update {

namespace {

void logRow(const QString &what, const QString &target)
{
    ErrorLog::LogErrorAtPlace(QStringLiteral("%1: %2").arg(what, target), QStringLiteral("ExtractUpdateFiles"));
}

// Compares path text only: "." parts and doubled separators are cleaned away, but links are not
// followed. Letter case is ignored, so a name differing from the executable's by case alone counts
// as the executable even where the file system tells them apart.
bool samePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

} // namespace

// "\reports\" with "a.txt" becomes "/reports/", splits into the one part "reports" and gives
// "<program folder>/reports/a.txt"; "\" alone leaves no parts, so the file lands directly in the
// program folder.
QString updateFileTarget(const QString &programFolder, const QString &fpath, const QString &fileName)
{
    QString folder = fpath.trimmed();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = fileName.trimmed();
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) || folder.contains(QLatin1Char(':'))) {
        return {};
    }
    // The carried form begins and ends with a separator ("\" alone for the program folder itself).
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The split above drops empty parts, so without this test "\\host\share" would quietly turn
    // into "host/share" below the program folder.
    if (folder.contains(QStringLiteral("//"))) {
        return {};
    }
    QString path = QDir::cleanPath(programFolder);
    for (const QString &part : parts) {
        if (part == QStringLiteral(".") || part == QStringLiteral("..")) {
            return {};
        }
        path += QLatin1Char('/') + part;
        // Tested after each part is added, because a link halfway down can lead out of the folder
        // though the text holds no "..". A part that does not exist yet is not a link and passes.
        // The program folder itself is not tested, so it may be a link.
        if (QFileInfo(path).isSymLink()) {
            return {};
        }
    }
    path += QLatin1Char('/') + name;
    if (QFileInfo(path).isSymLink()) {
        return {};
    }
    return path;
}

bool carriedFileWins(const QDateTime &carried, const QFileInfo &onDisk)
{
    if (!onDisk.exists()) {
        return true;
    }
    if (!carried.isValid()) {
        return false;
    }
    // Both as local time without a zone, to the second (equal times write again).
    const QDateTime file = onDisk.lastModified().toLocalTime();
    // Rebuilding both values from date and time drops any zone the carried one has, so clock
    // readings are compared. Fractions of a second are dropped too: 12:00:05.1 carried against
    // 12:00:05.9 on disk counts as equal, and the file is written.
    return QDateTime(carried.date(), carried.time()).toSecsSinceEpoch() >= QDateTime(file.date(), file.time()).toSecsSinceEpoch();
}

ExtractReport extractUpdateFiles(Fb::Attachment &main, const QString &programFolder, DriveKind kind, const QString &ownExecutable)
{
    ExtractReport report;
    // Leaves all counters at zero, before the database is touched.
    if (kind != DriveKind::Local || programFolder.isEmpty()) {
        return report;
    }
    const QString executable = ownExecutable.isEmpty() ? QCoreApplication::applicationFilePath() : ownExecutable;
    Fb::Transaction reader(main, Fb::TransactionKind::Reader);
    Fb::Statement rows(reader, QStringLiteral("select FPATH, FILENAME, DATEMOD, CONTENT from UPDATEFILES"));
    rows.execute();
    while (rows.next()) {
        const QString target = updateFileTarget(programFolder, rows.text(0), rows.text(1));
        if (target.isEmpty()) {
            logRow(QStringLiteral("a carried file outside the program folder is refused"), rows.text(0) + rows.text(1));
            ++report.refused;
            continue;
        }
        if (!executable.isEmpty() && samePath(target, executable)) {
            logRow(QStringLiteral("the program itself is not replaced from the database (the package manager owns it)"), target);
            ++report.refused;
            continue;
        }
        const QFileInfo info(target);
        // A null time goes in as an invalid QDateTime, which wins only when the file is absent.
        // Writing gives a file the current time, so a row with a past time is skipped at the next
        // start.
        if (!carriedFileWins(rows.isNull(2) ? QDateTime() : rows.value(2).toDateTime(), info)) {
            ++report.skipped;
            continue;
        }
        // The folder is made one level deep only, as the carried rows expect.
        const QString folder = info.absolutePath();
        // mkdir() makes just the last level: for "\a\b\" with "a" missing it fails, and the row is
        // refused.
        if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
            logRow(QStringLiteral("cannot create the folder of a carried file"), target);
            ++report.refused;
            continue;
        }
        if (info.exists() && !info.isFile()) {
            logRow(QStringLiteral("a carried file would replace what is not a file"), target);
            ++report.refused;
            continue;
        }
        QSaveFile file(target);
        const QByteArray content = rows.bytes(3);
        // The order matters: QSaveFile writes to a temporary file and commit() puts it in place of
        // the target. If opening or a full write fails, commit() is never reached and the old file
        // stays as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
            logRow(QStringLiteral("cannot write a carried file"), target);
            ++report.refused;
            continue;
        }
        ++report.written;
    }
    rows.close();
    reader.commit();
    return report;
}

ExtractReport ExtractUpdateFiles(TDM &dm)
{
    return extractUpdateFiles(dm.DataBase, dm.programFolder(), dm.driveKind());
}

} // namespace Update
