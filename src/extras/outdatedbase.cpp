#include "outdatedbase.h"

namespace OutdatedBase {

namespace {

// Counted on the clock as it reads, so that a change to or from summer time on the way does not
// move the boundary by an hour.
bool beyondAllowed(const QDate &fromDate, const QTime &fromTime, const QDateTime &now)
{
    const qint64 seconds = fromDate.daysTo(now.date()) * 86400 + fromTime.secsTo(now.time());
    return seconds > AllowedDays * 86400;
}

} // namespace

bool IsOutdated(const QDateTime &actual, const QDateTime &now)
{
    return actual.isValid() && now.isValid() && beyondAllowed(actual.date(), actual.time(), now);
}

bool IsOutdated(const QDate &actual, const QDateTime &now)
{
    return actual.isValid() && now.isValid() && beyondAllowed(actual, QTime(0, 0), now);
}

} // namespace OutdatedBase
