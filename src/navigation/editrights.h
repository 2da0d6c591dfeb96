#pragma once

#include <data/adminright.h>
#include <data/tdm.h>
#include <settings/settings.h>

// Who may edit the catalog trees of the main database: the administrator's tools, shown where the
// open base grants the right (AdminRight: the database decides, and refuses a write without it)
// and the "BaseAdmin" preference asks for them. Every window asks here.
namespace TEditRights {

inline bool catalogEditing(const TSettings &settings, const TDM &dm)
{
    return AdminRight::toolsShown(dm.adminRight(), settings.BaseAdmin);
}

} // namespace TEditRights
