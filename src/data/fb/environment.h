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

    // Removes the engine's shared files in `folder` (the lock folder when empty) whose mutex is held
    // by a thread that no longer exists: a process killed while it held one leaves it locked for
    // good (the engine's mutexes are not robust), and every later attachment of the base would wait
    // on it for ever. Such a file serves nobody any more; the engine makes it anew. Returns how many
    // were removed.
    static int removeDeadLocks(const QString &folder = QString());
    // The same for the files an attachment of the local `database` meets: its lock table and
    // monitoring file, and the user's shared trace and mapping files; a handful of reads, where the
    // whole folder may hold hundreds of files of other bases.
    static int removeDeadLocksOf(const QString &database, const QString &folder = QString());

    static QString rootFolder();
    static QString lockFolder();
    // The system's Firebird folder (plugins, intl module, messages).
    static QString systemFolder();
};

} // namespace Fb
