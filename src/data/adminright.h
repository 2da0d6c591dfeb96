#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

class TDM;

// Who may change the catalog and the documents of the open base. The database decides, not an
// option: on a server base a user the role TOVIRA_ADMIN was granted to (connected with it, which
// TDM always asks for), the database's owner or SYSDBA; every table the administrator writes is
// granted to that role alone, so the server refuses a write that went round the program's checks.
// On a local base opened by the embedded engine, which checks no password, the right is the file
// system's: the program folder on a local drive, the database files writable by this user and not
// set read-only. The "BaseAdmin" option only shows or hides the administrator's tools where the
// right is held; it never grants one.
struct TAdminRight
{
    enum class Basis {
        None,        // no base, or the right is not held
        LocalFiles,  // a local base whose files this user may write
        ServerRole,  // a server user connected with TOVIRA_ADMIN (or RDB$ADMIN)
        ServerOwner, // SYSDBA or the owner of the main database's tables
    };

    bool CanWrite = false;
    Basis basis = Basis::None;
    QString User; // the user the database sees (upper case on a server)
    QString Role; // the role in use ("NONE" when none)
    // Why the right is not held, in the interface language (empty when it is).
    QString Reason;
};

// Raised by a write path asked to run without the right; Reason() is the interface text.
class AdminRightError : public std::runtime_error
{
public:
    explicit AdminRightError(const QString &reason);
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};

namespace AdminRight {

// The role the server grants the administrator's writes to.
QString roleName();

// Asks the open base who this connection is and whether it may write (TDM::OpenDatabases calls it
// and keeps the answer in TDM::adminRight()). Never throws: a failed look-up holds no right.
TAdminRight check(TDM &dm);

// Whether the administrator's tools (the editor, catalog editing, the menu items) are shown: the
// right held and the "BaseAdmin" preference on. Without the right the preference shows nothing.
bool toolsShown(const TAdminRight &right, bool baseAdminPreference);

// Every write path of the administrator calls this first; it throws AdminRightError when the open
// base grants no right. It is a courtesy that names the reason early: the database refuses the
// write all the same.
void require(const TDM &dm);

} // namespace AdminRight
