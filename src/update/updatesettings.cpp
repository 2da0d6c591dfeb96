/*
 * Builds the downloader's options from the stored settings and words the month shown for the
 * base's data. The server and the key are checked on the way, and the first one that fails ends
 * the work with its reason in `error`.
 */
#include "updatesettings.h"

#include <settings/settings.h>

#include <QCoreApplication>

// The value for this run wins unless it is blank. The text is returned untrimmed;
// TUpdateServer::fromText() trims it.
QString updateServerText(const TSettings &settings)
{
    return settings.UpdateServerForRun.trimmed().isEmpty() ? settings.UpdateServer : settings.UpdateServerForRun;
}

std::optional<TUpdateOptions> updateOptionsFrom(const TSettings &settings, const QString &proxyPassword, const QString &baseKeyText,
                                                QString *error, bool local)
{
    TUpdateOptions options;
    if (!local && updateServerText(settings).trimmed().isEmpty()) {
        if (error) {
            *error = QCoreApplication::translate("TUpdateServer", "Сервер обновлений не задан (параметр UpdateServer).");
        }
        return std::nullopt;
    }
    // A local run leaves the server at its default, but still needs the key below, because the
    // list on the disk is signed too.
    if (!local) {
        const std::optional<TUpdateServer> server = TUpdateServer::fromText(updateServerText(settings), error);
        if (!server) {
            return std::nullopt;
        }
        options.server = *server;
    }
    const std::optional<QByteArray> key = resolvePublicKey(QString(), settings.UpdatePublicKey, baseKeyText, error);
    if (!key) {
        return std::nullopt;
    }
    options.publicKey = *key;
    // The order must follow the fields of TProxySettings: server, port, login and password are all
    // strings, so a swap would still compile. Values are copied even when their switches are off.
    options.proxy = {settings.UseProxy,    settings.ProxyServerName, settings.ProxyPort,
                     settings.UseUserName, settings.ProxyLogin,      proxyPassword};
    return options;
}

QString actualityMonth(const QDate &dateActual, int language)
{
    static const char16_t *const russian[] = {u"январь", u"февраль", u"март",     u"апрель",  u"май",    u"июнь",
                                              u"июль",   u"август",  u"сентябрь", u"октябрь", u"ноябрь", u"декабрь"};
    static const char16_t *const ukrainian[] = {u"січень", u"лютий",   u"березень", u"квітень", u"травень",  u"червень",
                                                u"липень", u"серпень", u"вересень", u"жовтень", u"листопад", u"грудень"};
    if (!dateActual.isValid()) {
        return QStringLiteral("-");
    }
    // The month named is the one after the given date. addMonths() shortens the day where needed,
    // so 31 January gives the end of February, not March; a December date gives index 0, January,
    // with the following year's number.
    const QDate next = dateActual.addMonths(1);
    const auto &names = language == 1 ? ukrainian : russian;
    return QString::fromUtf16(names[next.month() - 1]) + u' ' + QString::number(next.year());
}
