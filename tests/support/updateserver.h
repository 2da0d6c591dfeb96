#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A small update server for tests on 127.0.0.1 (a free port): it serves a folder laid out as the
// publisher's tool writes it (ROOT/tovira/blocks.php, blocks.sig, updates/...), with faults to
// switch on per served path, and it can play a forward proxy that wants Basic authentication.
class UpdateTestServer : public QObject
{
    Q_OBJECT

public:
    struct Fault
    {
        qint64 dropAfter = -1;    // send the headers (whole length) and this many bytes, then close
        qint64 stallAfter = -1;   // send this many bytes, then keep the connection open and silent
        bool ignoreRange = false; // answer 200 with the whole file to a Range request
        int status = 0;           // answer this status (500, 404...) with an empty body
    };

    struct Request
    {
        QString method;
        QString path; // "/tovira/updates/1001.blk", also when asked through the proxy
        QByteArray range;
        bool proxyAuthorization = false;
        int status = 0;
    };

    explicit UpdateTestServer(const QString &root, QObject *parent = nullptr);
    ~UpdateTestServer() override;

    bool listen(quint16 port = 0);
    quint16 port() const;
    QString hostPort() const;

    void setFault(const QString &path, const Fault &fault) { m_faults.insert(path, fault); }
    void clearFaults() { m_faults.clear(); }
    // As a proxy: requests must carry "Proxy-Authorization: Basic base64(login:password)";
    // `always407` refuses every one of them whatever they carry.
    void requireProxyAuthorization(const QString &login, const QString &password, bool always407 = false);

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requestsFor(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

private:
    void onConnection();
    void onData(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &head);
    void reply(QTcpSocket *socket, Request &request, int status, const QByteArray &headers, const QByteArray &body, qint64 cut = -1,
               bool stall = false);

    QString m_root;
    QTcpServer m_server;
    QHash<QString, Fault> m_faults;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QByteArray m_proxyCredentials; // base64, empty: no proxy
    bool m_always407 = false;
};
