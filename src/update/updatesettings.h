#pragma once

#include "updateoptions.h"

#include <QDate>

class TSettings;

// The update client's options from the stored ones: the server, the proxy (its password given by
// the caller, from the keychain) and the publisher's key (the setting over the base's own). Nothing,
// with the reason, when no server is set or no key is usable.
// The server of this run: --update-server over the stored one.
QString updateServerText(const TSettings &settings);

// `local`: blocks brought on a disk, so no server is needed.
std::optional<TUpdateOptions> updateOptionsFrom(const TSettings &settings, const QString &proxyPassword, const QString &baseKeyText,
                                                QString *error, bool local = false);

// "январь 2003" for a base current in December 2002: the month after DATE_ACTUAL's, named in the
// nominative of the interface language (0 Russian, 1 Ukrainian), from fixed tables.
QString actualityMonth(const QDate &dateActual, int language);
