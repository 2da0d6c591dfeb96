#pragma once

#include "attachment.h"

#include <QString>

namespace Fb {

// The services manager of the engine that holds a database (embedded or on a server).
// Changing a property needs the database file free of other attachments.
class Service
{
public:
    enum class AccessMode { ReadOnly, ReadWrite };

    // Sets the database's access mode; throws Fb::Error when the engine refuses.
    static void setAccessMode(const QString &location, const ConnectParams &params, AccessMode mode);
    // Sweeps the database: record versions of transactions that will never commit (those of a
    // process that died) go, with what refers to them. Throws Fb::Error.
    static void sweep(const QString &location, const ConnectParams &params);
};

} // namespace Fb
