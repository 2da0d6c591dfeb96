#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

// Secrets (the proxy password, a server password) go to the desktop's keychain, never into the
// settings file or a log. Where no keychain service runs, a secret is kept for this run only and
// remembered() says so, so the user can be told.
class SecretStore : public QObject
{
    Q_OBJECT

public:
    explicit SecretStore(const QString &service, QObject *parent = nullptr);

    // Asynchronous: the callback runs when the keychain has answered.
    void write(const QString &key, const QString &secret, std::function<void(bool remembered)> done = {});
    void read(const QString &key, std::function<void(const QString &secret)> done);
    void remove(const QString &key);

    // False once the keychain refused a write: secrets then live only as long as the program.
    bool remembered() const { return m_keychainWorks; }
    // Tests and headless runs skip the keychain altogether.
    void setKeychainEnabled(bool enabled) { m_keychainEnabled = enabled; m_keychainWorks = enabled; }

private:
    QString m_service;
    QHash<QString, QString> m_session;
    bool m_keychainEnabled = true;
    bool m_keychainWorks = true;
};
