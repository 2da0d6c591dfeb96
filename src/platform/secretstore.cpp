/*
 * Keeps secrets in a session table backed by keychain jobs. A write fills the table first, so
 * later reads in the same run are answered from it whatever the keychain says. The jobs run
 * asynchronously, belong to this object and delete themselves when finished.
 */
#include "secretstore.h"

#include <qt6keychain/keychain.h>

SecretStore::SecretStore(const QString &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{
}

void SecretStore::write(const QString &key, const QString &secret, std::function<void(bool)> done)
{
    m_session.insert(key, secret);
    if (!m_keychainEnabled) {
        if (done) {
            done(false);
        }
        return;
    }
    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setKey(key);
    job->setTextData(secret);
    // One failed write turns remembered() false, and later successes do not turn it back.
    connect(job, &QKeychain::Job::finished, this, [this, done](QKeychain::Job *finished) {
        const bool ok = finished->error() == QKeychain::NoError;
        if (!ok) {
            m_keychainWorks = false;
        }
        if (done) {
            done(ok);
        }
    });
    job->start();
}

void SecretStore::read(const QString &key, std::function<void(const QString &)> done)
{
    // Here the callback runs before read() returns, with an empty string for an unknown key.
    // Unlike in write(), it must not be empty.
    if (m_session.contains(key) || !m_keychainEnabled) {
        done(m_session.value(key));
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [this, key, done](QKeychain::Job *finished) {
        const auto *readJob = static_cast<QKeychain::ReadPasswordJob *>(finished);
        // A keychain error and a missing entry both give an empty string. That is not cached, so
        // the next read asks again.
        const QString secret = finished->error() == QKeychain::NoError ? readJob->textData() : QString();
        if (!secret.isEmpty()) {
            m_session.insert(key, secret);
        }
        done(secret);
    });
    job->start();
}

void SecretStore::remove(const QString &key)
{
    m_session.remove(key);
    if (!m_keychainEnabled) {
        return;
    }
    auto *job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setKey(key);
    job->start();
}
