#pragma once

#include <QString>

// The kind of medium a folder lies on. Databases are written only from a local drive.
enum class DriveKind { Local, CD, Other };

namespace Platform {

// Local: a writable local filesystem; CD: read-only media or a read-only mount; Other: a network
// filesystem. The environment variable TOVIRA_DRIVE_KIND (local, cd, other) or setDriveKindOverride
// forces the answer, for checks and tests.
DriveKind driveKindOf(const QString &path);
void setDriveKindOverride(const QString &kind); // empty clears it
QString driveKindName(DriveKind kind);

} // namespace Platform
