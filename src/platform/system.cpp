/*
 * Reads the login name from the account entry of the real user ID, or from USER when there is
 * none.
 */
#include "system.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace Platform {

QString userName()
{
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_name) {
        return QString::fromLocal8Bit(entry->pw_name).left(253);
    }
    return qEnvironmentVariable("USER").left(253);
}

QString computerName()
{
    return QSysInfo::machineHostName().left(253);
}

} // namespace Platform
