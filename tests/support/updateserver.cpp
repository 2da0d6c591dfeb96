/*
 * Answers HTTP requests on the loopback address with files from a root folder, or with faults set
 * per path. Each connection feeds onData, which collects bytes per socket until a blank line ends
 * a request head; answer then picks a challenge, a fault, a file or part of one, and reply logs
 * the request and writes the response. This runs from socket signals, so the thread needs a
 * running event loop. An entry in m_buffers also tells onData that the connection is still in use.
 */
#include "updateserver.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

// The cleaned root has no trailing slash, which the prefix test in answer counts on when it
// appends one.
UpdateTestServer::UpdateTestServer(const QString &root, QObject *parent)
    : QObject(parent)
    , m_root(QDir::cleanPath(root))
{
    connect(&m_server, &QTcpServer::newConnection, this, &UpdateTestServer::onConnection);
}

UpdateTestServer::~UpdateTestServer()
{
    m_server.close();
}

bool UpdateTestServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 UpdateTestServer::port() const
{
    return m_server.serverPort();
}

QString UpdateTestServer::hostPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void UpdateTestServer::requireProxyAuthorization(const QString &login, const QString &password, bool always407)
{
    // Kept in the form the header carries, so answer can compare bytes: "u" and "p" become "u:p"
    // and then "dTpw". The colon keeps the value from being empty, so calling this turns the proxy
    // role on even with an empty login and password.
    m_proxyCredentials = (login + u':' + password).toUtf8().toBase64();
    m_always407 = always407;
}

QList<UpdateTestServer::Request> UpdateTestServer::requestsFor(const QString &path) const
{
    QList<Request> found;
    for (const Request &r : m_requests) {
        if (r.path == path) {
            found.append(r);
        }
    }
    return found;
}

void UpdateTestServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void UpdateTestServer::onData(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    // One request at a time per connection; the answer says "Connection: close" unless it is a
    // challenge, which the client answers on the same connection.
    for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        answer(socket, head);
        // reply drops the buffer entry when it closes the connection, which leaves `buffer`
        // dangling. The loop must stop here, before its next indexOf.
        if (!m_buffers.contains(socket)) {
            return;
        }
    }
}

void UpdateTestServer::answer(QTcpSocket *socket, const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = QString::fromLatin1(first.value(0));
    const QString target = QString::fromLatin1(first.value(1));
    // A client talking to a proxy sends the whole URL; reducing it to its path lets faults and
    // requestsFor use one key for both forms.
    request.path = target.startsWith(u'/') ? target : QUrl(target).path();
    QByteArray proxyAuthorization;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "range") {
            request.range = value;
        } else if (name == "proxy-authorization") {
            request.proxyAuthorization = true;
            proxyAuthorization = value;
        }
    }

    // The proxy check comes before faults and files, so a refused request is logged as 407
    // whatever its path would have given.
    if (!m_proxyCredentials.isEmpty()) {
        if (m_always407 || proxyAuthorization != "Basic " + m_proxyCredentials) {
            reply(socket, request, 407, "Proxy-Authenticate: Basic realm=\"t\"\r\n", {});
            return;
        }
    }
    const Fault fault = m_faults.value(request.path);
    if (fault.status != 0) {
        reply(socket, request, fault.status, {}, {});
        return;
    }
    const QString local = QDir::cleanPath(m_root + request.path);
    QFile file(local);
    // The open comes last in the condition, so it is tried only for a path that passed both checks
    // before it.
    if (!local.startsWith(m_root + u'/') || request.path.contains(QLatin1String("..")) || !file.open(QIODevice::ReadOnly)) {
        reply(socket, request, 404, {}, {});
        return;
    }
    const QByteArray bytes = file.readAll();
    const qint64 size = bytes.size();
    static const QRegularExpression range(QStringLiteral("^bytes=([0-9]+)-([0-9]*)$"));
    const QRegularExpressionMatch m = range.match(QString::fromLatin1(request.range));
    // Negative means the whole body. A stall replaces any dropAfter of the same fault.
    qint64 cut = fault.dropAfter;
    const bool stall = fault.stallAfter >= 0;
    if (stall) {
        cut = fault.stallAfter;
    }
    if (m.hasMatch() && !fault.ignoreRange) {
        const qint64 from = m.captured(1).toLongLong();
        if (from >= size) {
            reply(socket, request, 416, "Content-Range: bytes */" + QByteArray::number(size) + "\r\n", {});
            return;
        }
        // For a 10-byte file, "bytes=4-" gives 6 bytes and "bytes 4-9/10"; a start of 10 has
        // already been answered with 416.
        const QByteArray part = bytes.mid(from);
        reply(socket, request, 206,
              "Content-Range: bytes " + QByteArray::number(from) + '-' + QByteArray::number(size - 1) + '/' + QByteArray::number(size)
                  + "\r\n",
              part, cut, stall);
        return;
    }
    reply(socket, request, 200, {}, request.method == QLatin1String("HEAD") ? QByteArray() : bytes, cut, stall);
}

void UpdateTestServer::reply(QTcpSocket *socket, Request &request, int status, const QByteArray &headers, const QByteArray &body,
                             qint64 cut, bool stall)
{
    request.status = status;
    // Logged before anything is written, so a test that has seen the answer also finds its
    // request.
    m_requests.append(request);
    const bool challenge = status == 407;
    QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + " X\r\n" + headers;
    // The length is that of the uncut body, so after a cut the client can tell that bytes are
    // missing.
    text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    text += challenge ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    text += cut >= 0 ? body.left(cut) : body;
    socket->write(text);
    if (stall) {
        return; // silent and open until the client gives up
    }
    if (!challenge) {
        m_buffers.remove(socket);
        socket->disconnectFromHost();
    }
}
