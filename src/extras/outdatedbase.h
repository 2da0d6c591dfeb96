#pragma once

#include <QDate>
#include <QDateTime>

// A base not brought up to date for more than 150 days is pointed out to the user.
namespace OutdatedBase {

inline constexpr qint64 AllowedDays = 150;

// More than 150 days from `actual` to `now`: exactly 150 days is not outdated yet.
bool IsOutdated(const QDateTime &actual, const QDateTime &now);
// The base's date counts from its midnight. A base without a date is never outdated.
bool IsOutdated(const QDate &actual, const QDateTime &now);

} // namespace OutdatedBase
