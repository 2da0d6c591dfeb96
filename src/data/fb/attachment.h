#pragma once

#include "handle.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Firebird {
class IAttachment;
}

namespace Fb {

class Error;
class Transaction;

// Where a database lives: a local file, or "host:/path" / "host/port:/path" on a Firebird server.
struct Location
{
    QString host;  // empty for a local file; may carry "/port"
    QString path;  // the file, as the engine that opens it sees it

    static Location parse(const QString &location);
    bool isServer() const { return !host.isEmpty(); }
    // The service manager's name for this location ("service_mgr" or "host:service_mgr").
    QString serviceManager() const;
};

struct ConnectParams
{
    QString user = QStringLiteral("SYSDBA");
    QString password;           // an embedded attach checks none
    QString charset = QStringLiteral("WIN1251");
    QString role;
    // Pages of the engine's cache for this connection; 0 keeps the database's default. A bulk load
    // and its index builds want far more than the default of a Classic engine.
    int pageBuffers = 0;
    // Sets the database's forced-writes flag (kept in its header) on connecting or creating; unset
    // leaves it alone. A bulk load turns it off and on again once the load is complete.
    std::optional<bool> forcedWrites;
};

// One connection to a database. Like a connection component it can be connected, disconnected and
// connected again; its transactions and statements stay valid objects across that and re-attach
// lazily. Disconnecting rolls back what is still active.
class Attachment
{
public:
    Attachment();
    explicit Attachment(const QString &location, const ConnectParams &params = {});
    ~Attachment();
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    void setLocation(const QString &location) { m_location = location; }
    QString location() const { return m_location; }
    void setParams(const ConnectParams &params) { m_params = params; }
    const ConnectParams &params() const { return m_params; }

    void connect();
    // Creates the database file (dialect 3, the connection's character set as its default) and stays
    // connected to it.
    void create(int pageSize = 8192);
    void disconnect();
    bool isConnected() const { return bool(m_handle); }

    // The database information item "read-only".
    bool isReadOnly();

    // Called once per failure that means the connection is gone (network error, shutdown).
    void setLostConnectionHandler(std::function<void(const Error &)> handler) { m_lostHandler = std::move(handler); }

    Firebird::IAttachment *handle();
    // Bumped on every connect so that statements know to prepare again.
    quint64 generation() const { return m_generation; }
    void reportError(const Error &error) const;

private:
    friend class Transaction;
    void attachTransaction(Transaction *transaction);
    void detachTransaction(Transaction *transaction);
    std::vector<unsigned char> buildDpb(bool forCreate, int pageSize) const;
    void open(bool create, int pageSize);

    QString m_location;
    ConnectParams m_params;
    detail::Handle<Firebird::IAttachment> m_handle;
    quint64 m_generation = 0;
    std::vector<Transaction *> m_transactions;
    std::function<void(const Error &)> m_lostHandler;
};

} // namespace Fb
