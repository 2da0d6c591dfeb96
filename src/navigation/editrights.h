#pragma once

#include <platform/drivekind.h>
#include <settings/settings.h>

// Who may edit the catalog trees of the main database. Today that is the administrator's mode: the
// stored "BaseAdmin" option, and only from a local drive. Every window asks here, so that a right
// the database itself grants can take the option's place without touching them.
namespace TEditRights {

inline bool catalogEditing(const TSettings &settings, DriveKind drive)
{
    return settings.BaseAdmin && drive == DriveKind::Local;
}

} // namespace TEditRights
