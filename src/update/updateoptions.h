#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// Where the update client goes and how: the server, the proxy and the publisher's key.
struct TUpdateServer
{
    QUrl base; // scheme, host and port; the paths below it are fixed ("/tovira/...")

    // "host", "host:port", "http://host[:port]" or "https://host[:port]". With https the server's
    // certificate is checked as the system's trust store says; nothing turns that off.
    static std::optional<TUpdateServer> fromText(const QString &text, QString *error = nullptr);
    QString text() const;
};

// The proxy as the user keeps it on the update window. Server and port apply only when useProxy is
// on; login and password only when useUserName is on as well.
struct TProxySettings
{
    bool useProxy = false;
    QString server;
    QString port;
    bool useUserName = false;
    QString login;
    QString password; // from the keychain, never from the settings file
};

struct TUpdateOptions
{
    TUpdateServer server;
    TProxySettings proxy;
    QByteArray publicKey;   // raw Ed25519 public key of the publisher; without it no list is trusted
    int watchdogMs = 20000; // a transfer that received nothing over a whole period is abandoned
};

// The system's proxy for plain HTTP, read the Qt way (on Linux the http_proxy variable; on Windows
// the system's settings), split into server and port. Nothing when the system names no proxy.
std::optional<std::pair<QString, QString>> systemHttpProxy();

// The publisher's key: a key file named on the command line, else the setting, else the base's own
// (its description's Base64 text). Nothing, with the reason, when the chosen one is not a key.
std::optional<QByteArray> resolvePublicKey(const QString &keyFile, const QString &settingText, const QString &baseText,
                                           QString *error = nullptr);
