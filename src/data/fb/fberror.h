#pragma once

#include <QList>
#include <QString>

#include <stdexcept>

namespace Fb {

// A failure reported by the Firebird client or raised by this layer. Carries Firebird's own text
// (all lines of the status vector) and its primary error code, plus what we were doing when it failed.
class Error : public std::runtime_error
{
public:
    Error(const QString &message, long code = 0, const QString &context = QString(), const QList<long> &allCodes = {});

    QString message() const { return m_message; }
    // The first gds code of the status vector (isc_...), 0 for errors raised by this layer.
    long code() const { return m_code; }
    QString context() const { return m_context; }
    // Every gds code of the status vector, the primary one first.
    QList<long> codes() const { return m_codes; }
    // True for the codes that mean the server or network dropped the attachment.
    bool isLostConnection() const;

private:
    QString m_message;
    long m_code = 0;
    QString m_context;
    QList<long> m_codes;
};

// Codes that the callers test for.
namespace Code {
constexpr long NetworkError = 335544721;      // isc_network_error
constexpr long LostDbConnection = 335544741;  // isc_lost_db_connection
constexpr long AttachmentShutdown = 335544856; // isc_att_shutdown
constexpr long NetReadError = 335544726;      // isc_net_read_err
constexpr long NetWriteError = 335544727;     // isc_net_write_err
constexpr long ConnectionLost = 335544648;    // isc_conn_lost
constexpr long Shutdown = 335544528;          // isc_shutdown
constexpr long ReadOnlyDatabase = 335544765;  // isc_read_only_database
constexpr long LockConflict = 335544345;      // isc_lock_conflict
constexpr long UniqueKeyViolation = 335544665; // isc_unique_key_violation
constexpr long NoDuplicates = 335544349;      // isc_no_dup
constexpr long DsqlError = 335544569;         // isc_dsql_error
constexpr long UnavailableDatabase = 335544375; // isc_unavailable
constexpr long IoError = 335544344;           // isc_io_error
constexpr long IoReadError = 335544736;       // isc_io_read_err
constexpr long IoOpenError = 335544734;       // isc_io_open_err
constexpr long EngineText = 335544382;        // isc_random: a text of the engine's own
constexpr long BadDbFormat = 335544323;       // isc_bad_db_format
constexpr long DbCorrupt = 335544335;         // isc_db_corrupt
constexpr long BadPage = 335544405;           // isc_badpage
constexpr long BugCheck = 335544333;          // isc_bug_check
} // namespace Code

} // namespace Fb
