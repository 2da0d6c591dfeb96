#include "singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QByteArray s_activate = "activate\n";

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketName() const
{
    return QStringLiteral("%1-%2").arg(m_key).arg(getuid());
}

bool SingleInstance::acquire()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    m_lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + socketName() + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0); // a lock left by a crashed copy is taken over by its PID check
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            notifyRunningCopy();
            return false;
        }
        // The lock folder is unusable: run rather than refuse to start.
    }
    m_primary = true;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketName()); // a socket file left by a crashed copy
    if (m_server->listen(socketName())) {
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = m_server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    // Only the one command is understood; anything else is ignored.
                    if (socket->canReadLine() && socket->readLine() == s_activate) {
                        Q_EMIT activationRequested();
                    }
                    socket->disconnectFromServer();
                });
            }
        });
    }
    return true;
}

bool SingleInstance::notifyRunningCopy() const
{
    QLocalSocket socket;
    socket.connectToServer(socketName());
    if (!socket.waitForConnected(2000)) {
        return false;
    }
    socket.write(s_activate);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return true;
}
