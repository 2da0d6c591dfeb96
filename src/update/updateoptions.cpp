/*
 * Turns what the user or the system supplies as text into checked values for the update client: a
 * server address, a proxy's host and port, and the publisher's key. The parsers return nothing for
 * unusable input and put a translated reason in `error` when the caller passes one.
 */
#include "updateoptions.h"

#include "signature.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QRegularExpression>

std::optional<TUpdateServer> TUpdateServer::fromText(const QString &text, QString *error)
{
    const QString trimmed = text.trimmed();
    QUrl url = QUrl(trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("http://") + trimmed, QUrl::StrictMode);
    const bool schemeOk = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (trimmed.isEmpty() || !url.isValid() || !schemeOk || url.host().isEmpty() || !url.userInfo().isEmpty()
        || (!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery() || url.hasFragment()) {
        if (error) {
            *error = QCoreApplication::translate("TUpdateServer", "Неверный адрес сервера обновлений: %1").arg(trimmed);
        }
        return std::nullopt;
    }
    url.setPath(QString());
    return TUpdateServer {url};
}

QString TUpdateServer::text() const
{
    return base.toString();
}

std::optional<std::pair<QString, QString>> systemHttpProxy()
{
    // The address only poses the question to the system's proxy rules; no request is sent to it.
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(QStringLiteral("http://update.invalid/"))));
    for (const QNetworkProxy &proxy : proxies) {
        // The first HTTP proxy with a host name wins, and entries of other types are passed over.
        // A port of 0 is returned as empty text.
        if (proxy.type() == QNetworkProxy::HttpProxy && !proxy.hostName().isEmpty()) {
            return std::make_pair(proxy.hostName(), proxy.port() > 0 ? QString::number(proxy.port()) : QString());
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> resolvePublicKey(const QString &keyFile, const QString &settingText, const QString &baseText, QString *error)
{
    // The chosen source is final. A key file that cannot be read does not fall back to the
    // setting, nor a malformed setting to the base's key; only a blank setting lets the base's
    // text through.
    if (!keyFile.isEmpty()) {
        return UpdateSignature::readKeyFile(keyFile, UpdateSignature::PublicKeySize, error);
    }
    const QString text = !settingText.trimmed().isEmpty() ? settingText : baseText;
    if (text.trimmed().isEmpty()) {
        if (error) {
            *error = QCoreApplication::translate("TUpdateServer", "Нет ключа издателя для проверки списка блоков.");
        }
        return std::nullopt;
    }
    std::optional<QByteArray> key = UpdateSignature::fromText(text.toLatin1(), UpdateSignature::PublicKeySize);
    if (!key && error) {
        *error = QCoreApplication::translate("TUpdateServer", "Ключ издателя записан неверно.");
    }
    return key;
}
