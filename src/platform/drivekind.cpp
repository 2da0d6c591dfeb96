/*
 * Decides what kind of medium a path lies on. A forced answer comes first, then the properties of
 * the mounted filesystem, then the write permission of the folder itself; the first test that
 * matches settles it.
 */
#include "drivekind.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace Platform {

namespace {

QString s_override;

// Ignores case and surrounding blanks. Unknown text returns false and leaves *kind untouched, so
// the caller may read it only after true.
bool parseKind(const QString &text, DriveKind *kind)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("local")) {
        *kind = DriveKind::Local;
    } else if (t == QLatin1String("cd")) {
        *kind = DriveKind::CD;
    } else if (t == QLatin1String("other")) {
        *kind = DriveKind::Other;
    } else {
        return false;
    }
    return true;
}

} // namespace

void setDriveKindOverride(const QString &kind)
{
    s_override = kind;
}

QString driveKindName(DriveKind kind)
{
    switch (kind) {
    case DriveKind::Local: return QStringLiteral("local");
    case DriveKind::CD: return QStringLiteral("cd");
    case DriveKind::Other: return QStringLiteral("other");
    }
    return QString();
}

DriveKind driveKindOf(const QString &path)
{
    DriveKind forced;
    // The override wins over the environment variable; text that neither parses falls through to
    // detection.
    if (parseKind(s_override, &forced) || parseKind(qEnvironmentVariable("TOVIRA_DRIVE_KIND"), &forced)) {
        return forced;
    }
    const QStorageInfo storage(path);
    if (!storage.isValid()) {
        return DriveKind::Other;
    }
    const QByteArray type = storage.fileSystemType().toLower();
    // Tested before the network types, so a network share mounted read-only counts as CD.
    if (storage.isReadOnly() || type == "iso9660" || type == "udf") {
        return DriveKind::CD;
    }
    if (type.startsWith("nfs") || type == "cifs" || type.startsWith("smb") || type == "fuse.sshfs" || type == "sshfs"
        || type == "9p" || type == "afs") {
        return DriveKind::Other;
    }
    // A folder we cannot write to behaves like a CD: nothing may be written there.
    const QFileInfo info(path);
    // isWritable() is false for a missing path too, hence the exists() test.
    if (info.exists() && !info.isWritable()) {
        return DriveKind::CD;
    }
    return DriveKind::Local;
}

} // namespace Platform
