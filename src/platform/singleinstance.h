#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One running copy per user and key: the first copy holds a lock file and listens on a local
// socket only this user can reach; a later copy asks it to come to the front and gives up.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy (it then listens for others). False when another copy runs;
    // that copy has been asked to come to the front.
    bool acquire();
    bool isPrimary() const { return m_primary; }

Q_SIGNALS:
    void activationRequested();

private:
    QString socketName() const;
    bool notifyRunningCopy() const;

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
};
