#pragma once

#include <QString>

namespace Firebird {
class IMaster;
}

namespace Fb {

// Prepares the client before its first use: the configuration folder that the project ships
// (copied to a private per-user folder together with the character-set module the engine needs)
// and the per-user lock folder that every process of the user shares. Idempotent; throws Fb::Error
// when the folders cannot be made.
class Environment
{
public:
    static void prepare();
    static Firebird::IMaster *master();

    static QString rootFolder();
    static QString lockFolder();
    // The system's Firebird folder (plugins, intl module, messages).
    static QString systemFolder();
};

} // namespace Fb
