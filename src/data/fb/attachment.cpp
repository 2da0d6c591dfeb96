/*
 * Opens, creates and closes one database connection through the Firebird client interface. Opening
 * packs the connection parameters into a parameter block, clears dead lock files of a local base,
 * and then attaches or creates. The transactions registered here are told to let go before the
 * connection is detached. Failures become Error exceptions, and those that mean a lost connection
 * also reach the installed handler through reportError.
 */
#include "attachment.h"

#include "environment.h"
#include "fberror.h"
#include "status.h"
#include "transaction.h"

#include <core/errorlog.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <firebird/Interface.h>

#include <algorithm>

namespace Fb {

using namespace Firebird;

// Splits on the server form only: "srv/3051:/data/a.fdb" gives host "srv/3051" and path
// "/data/a.fdb", while "/data/a:b.fdb" stays local because a host cannot contain a slash at its
// start.
Location Location::parse(const QString &location)
{
    // A host needs at least two characters, so "C:\..." stays a (Windows) local path.
    static const QRegularExpression serverForm(QStringLiteral("^([^:/\\\\]{2,}(?:/[0-9A-Za-z_]+)?):(.+)$"));
    const QRegularExpressionMatch match = serverForm.match(location);
    if (match.hasMatch()) {
        return {match.captured(1), match.captured(2)};
    }
    return {QString(), location};
}

QString Location::serviceManager() const
{
    return host.isEmpty() ? QStringLiteral("service_mgr") : host + QStringLiteral(":service_mgr");
}

Attachment::Attachment() = default;

Attachment::Attachment(const QString &location, const ConnectParams &params)
    : m_location(location)
    , m_params(params)
{
}

Attachment::~Attachment()
{
    try {
        disconnect();
    } catch (const Error &error) {
        // Nothing more can be done with a connection that will not close; support should know.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("Fb::Attachment closing ") + m_location);
    }
    // The list does not own its transactions, and they may outlive this object, so their back
    // pointers are cleared even when closing failed.
    for (Transaction *transaction : m_transactions) {
        transaction->m_attachment = nullptr;
    }
}

std::vector<unsigned char> Attachment::buildDpb(bool forCreate, int pageSize) const
{
    detail::Status status;
    IUtil *util = Environment::master()->getUtilInterface();
    const detail::Handle<IXpbBuilder> dpb(util->getXpbBuilder(status.get(), IXpbBuilder::DPB, nullptr, 0));
    status.check(QStringLiteral("building connection parameters"));
    const QByteArray user = m_params.user.toUtf8();
    const QByteArray password = m_params.password.toUtf8();
    const QByteArray charset = m_params.charset.toLatin1();
    dpb->insertString(status.get(), isc_dpb_user_name, user.constData());
    if (!password.isEmpty()) {
        dpb->insertString(status.get(), isc_dpb_password, password.constData());
    }
    if (!m_params.role.isEmpty()) {
        const QByteArray role = m_params.role.toUtf8();
        dpb->insertString(status.get(), isc_dpb_sql_role_name, role.constData());
    }
    dpb->insertString(status.get(), isc_dpb_lc_ctype, charset.constData());
    dpb->insertInt(status.get(), isc_dpb_sql_dialect, 3);
    if (m_params.pageBuffers > 0) {
        dpb->insertInt(status.get(), isc_dpb_num_buffers, m_params.pageBuffers);
    }
    // Three states: unset writes no item, whereas false writes 0 and so changes the flag in the
    // database.
    if (m_params.forcedWrites.has_value()) {
        dpb->insertInt(status.get(), isc_dpb_force_write, *m_params.forcedWrites ? 1 : 0);
    }
    if (forCreate) {
        dpb->insertString(status.get(), isc_dpb_set_db_charset, charset.constData());
        dpb->insertInt(status.get(), isc_dpb_page_size, pageSize);
    }
    status.check(QStringLiteral("building connection parameters"));
    const unsigned length = dpb->getBufferLength(status.get());
    const unsigned char *buffer = dpb->getBuffer(status.get());
    // The buffer belongs to the builder, which goes away on return, so the bytes are copied out.
    return std::vector<unsigned char>(buffer, buffer + length);
}

void Attachment::open(bool create, int pageSize)
{
    const std::vector<unsigned char> dpb = buildDpb(create, pageSize);
    detail::Status status;
    const detail::Handle<IProvider> provider(Environment::master()->getDispatcher());
    // A file whose mutex a killed process took with it would hold this attachment for ever. A base
    // on a server meets the server's files, not ours.
    if (QFileInfo::exists(m_location)) {
        Environment::removeDeadLocksOf(m_location);
    }
    const QByteArray name = QFile::encodeName(m_location);
    const auto length = static_cast<unsigned>(dpb.size());
    // The whole location is passed, host included; the client library picks the server out of it.
    m_handle.reset(create ? provider->createDatabase(status.get(), name.constData(), length, dpb.data())
                          : provider->attachDatabase(status.get(), name.constData(), length, dpb.data()));
    if (status.failed()) {
        Error error = status.take((create ? QStringLiteral("creating %1") : QStringLiteral("opening %1")).arg(m_location));
        reportError(error);
        throw error;
    }
    // Reached only on success, so a failed attempt leaves the number unchanged.
    ++m_generation;
}

void Attachment::connect()
{
    // Does nothing while connected: a changed location or parameters take effect only after a
    // disconnect. The page size of 0 is unused, since only creation writes it.
    if (!m_handle) {
        open(false, 0);
    }
}

void Attachment::create(int pageSize)
{
    if (m_handle) {
        throw Error(QStringLiteral("already connected"), 0, QStringLiteral("creating %1").arg(m_location));
    }
    open(true, pageSize);
}

void Attachment::disconnect()
{
    if (!m_handle) {
        return;
    }
    // Must come before the detach, while the connection these objects depend on still exists.
    // Neither call may change m_transactions, which would invalidate this loop.
    for (Transaction *transaction : m_transactions) {
        transaction->abandon();
        transaction->releaseStatements();
    }
    detail::Status status;
    m_handle->detach(status.get());
    if (status.failed()) {
        // A broken connection cannot be detached cleanly; release the handle all the same.
        const Error error = status.take(QStringLiteral("closing %1").arg(m_location));
        m_handle.drop();
        // A lost connection is already closed, which is what the caller wanted; other errors are
        // thrown, but only after the handle has been dropped.
        if (!error.isLostConnection()) {
            throw error;
        }
        return;
    }
    m_handle.ended();
}

// Never connects by itself: callers must have called connect or create first.
IAttachment *Attachment::handle()
{
    if (!m_handle) {
        throw Error(QStringLiteral("the database is not connected"), 0, m_location);
    }
    return m_handle.get();
}

bool Attachment::isReadOnly()
{
    detail::Status status([this](const Error &e) { reportError(e); });
    const unsigned char items[] = {isc_info_db_read_only, isc_info_end};
    unsigned char buffer[32] = {};
    handle()->getInfo(status.get(), sizeof(items), items, sizeof(buffer), buffer);
    status.check(QStringLiteral("asking %1 for its access mode").arg(m_location));
    // item, 2-byte length, value
    if (buffer[0] != isc_info_db_read_only) {
        throw Error(QStringLiteral("the server did not report the access mode"), 0, m_location);
    }
    // Length and value arrive low byte first: after the item byte, 1, 0, 1 means length 1 and
    // value 1, so true. The limit of four bytes keeps the value within an int.
    const int length = buffer[1] | (buffer[2] << 8);
    int value = 0;
    for (int i = 0; i < length && i < 4; ++i) {
        value |= buffer[3 + i] << (8 * i);
    }
    return value != 0;
}

void Attachment::reportError(const Error &error) const
{
    // Other errors are left to the exception alone. The handler runs synchronously, so in open it
    // has finished before the caller sees the throw.
    if (error.isLostConnection() && m_lostHandler) {
        m_lostHandler(error);
    }
}

void Attachment::attachTransaction(Transaction *transaction)
{
    m_transactions.push_back(transaction);
}

void Attachment::detachTransaction(Transaction *transaction)
{
    // A transaction that is not in the list is simply ignored.
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), transaction), m_transactions.end());
}

} // namespace Fb
