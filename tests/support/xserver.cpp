/*
 * Runs Xvfb as a child process and builds the environment that points a program at it. start
 * launches the server and waits for the display number on its output; programEnvironment uses that
 * number, so it must come after a successful start.
 */
#include "xserver.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

namespace {

QString xvfb()
{
    return QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
}

} // namespace

TestXServer::~TestXServer()
{
    kill();
}

bool TestXServer::available()
{
    return !xvfb().isEmpty();
}

bool TestXServer::start()
{
    // The server picks a free display and writes its number on standard output.
    m_server.start(xvfb(), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
    if (!m_server.waitForStarted()) {
        return false;
    }
    const QDeadlineTimer deadline(15000);
    while (!m_server.canReadLine() && !deadline.hasExpired()) {
        // Output may arrive in pieces, so the loop waits for a full line under one 15 second
        // limit. The minimum of 1 keeps a negative value, which means no time limit, out of the
        // call.
        m_server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    if (!m_server.canReadLine()) {
        return false;
    }
    // A line of "99" becomes the display name ":99".
    m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
    return true;
}

void TestXServer::kill()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QProcessEnvironment TestXServer::programEnvironment(const QString &home) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("TMPDIR"), home);
    return env;
}
