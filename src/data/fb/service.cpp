/*
 * Changes a database's access mode or sweeps it through Firebird's services manager. Both public
 * methods hand runAction() a callback that writes the action's own parameters; runAction()
 * attaches to the manager, has the callback fill the start block, starts the action and waits in
 * drain() for its output to end. A failure found by a status check leaves as Fb::Error with the
 * context text.
 */
#include "service.h"

#include "environment.h"
#include "fberror.h"
#include "handle.h"
#include "status.h"

#include <QFile>

#include <functional>

#include <firebird/Interface.h>

namespace Fb {

using namespace Firebird;

namespace {

// Waits for the service to finish its action: it has nothing more to say once a line comes back empty.
void drain(IService *service, detail::Status &status, const QString &context)
{
    const unsigned char items[] = {isc_info_svc_line};
    unsigned char buffer[1024];
    for (int guard = 0; guard < 10000; ++guard) {
        service->query(status.get(), 0, nullptr, sizeof(items), items, sizeof(buffer), buffer);
        status.check(context);
        if (buffer[0] != isc_info_svc_line) {
            return;
        }
        // After the tag come a 2-byte little-endian length and the text, which is ignored: bytes
        // 44 and 1 mean 44 + 256 = 300 bytes.
        const int length = buffer[1] | (buffer[2] << 8);
        if (length == 0) {
            return;
        }
    }
}

} // namespace

namespace {

// Runs one action of the services manager on a database and waits for its end.
void runAction(const QString &location, const ConnectParams &params, const QString &context,
               const std::function<void(IXpbBuilder *, detail::Status &, const QByteArray &)> &fill)
{
    const Location where = Location::parse(location);
    detail::Status status;
    IUtil *util = Environment::master()->getUtilInterface();

    detail::Handle<IXpbBuilder> spb(util->getXpbBuilder(status.get(), IXpbBuilder::SPB_ATTACH, nullptr, 0));
    status.check(context);
    const QByteArray user = params.user.toUtf8();
    const QByteArray password = params.password.toUtf8();
    spb->insertString(status.get(), isc_spb_user_name, user.constData());
    if (!password.isEmpty()) {
        spb->insertString(status.get(), isc_spb_password, password.constData());
    }
    status.check(context);
    // Declared before the service and so destroyed after it: the service detaches while the
    // provider is still held.
    const detail::Handle<IProvider> provider(Environment::master()->getDispatcher());
    const QByteArray manager = where.serviceManager().toUtf8();
    // Detached (or only released when that fails) however the action ends.
    const detail::Handle<IService> service(provider->attachServiceManager(status.get(), manager.constData(),
                                                                          spb->getBufferLength(status.get()),
                                                                          spb->getBuffer(status.get())));
    // The attach call has read the block by now. Disposing the builder does not touch `status`, so
    // the check below still judges the attach.
    spb.reset();
    status.check(context);

    const detail::Handle<IXpbBuilder> start(util->getXpbBuilder(status.get(), IXpbBuilder::SPB_START, nullptr, 0));
    status.check(context);
    // A server gets the path as UTF-8, a local engine gets it in the system's encoding for file
    // names.
    const QByteArray path = where.isServer() ? where.path.toUtf8() : QFile::encodeName(where.path);
    fill(start.get(), status, path);
    status.check(context);
    // This only sets the action going; without the drain below, the service would be detached
    // while the action may still run.
    service->start(status.get(), start->getBufferLength(status.get()), start->getBuffer(status.get()));
    status.check(context);
    drain(service.get(), status, context);
}

} // namespace

void Service::setAccessMode(const QString &location, const ConnectParams &params, AccessMode mode)
{
    runAction(location, params, QStringLiteral("changing the access mode of %1").arg(location),
              [mode](IXpbBuilder *start, detail::Status &status, const QByteArray &path) {
                  const unsigned char value = mode == AccessMode::ReadWrite ? isc_spb_prp_am_readwrite : isc_spb_prp_am_readonly;
                  // The action tag goes first, because it decides how the items after it are read.
                  start->insertTag(status.get(), isc_action_svc_properties);
                  start->insertString(status.get(), isc_spb_dbname, path.constData());
                  start->insertBytes(status.get(), isc_spb_prp_access_mode, &value, 1);
              });
}

void Service::sweep(const QString &location, const ConnectParams &params)
{
    runAction(location, params, QStringLiteral("sweeping %1").arg(location),
              [](IXpbBuilder *start, detail::Status &status, const QByteArray &path) {
                  start->insertTag(status.get(), isc_action_svc_repair);
                  start->insertString(status.get(), isc_spb_dbname, path.constData());
                  // The options are a bit mask; with the sweep bit alone, no other repair is asked
                  // for.
                  start->insertInt(status.get(), isc_spb_options, isc_spb_rpr_sweep_db);
              });
}

} // namespace Fb
