/*
 * Works out whether the current connection may change the open base and keeps the reason for a
 * refusal as text for the user. A server connection is judged by the identity the server reports,
 * a local one by drive, read-only state and file permissions. Both paths start from a TAdminRight
 * that grants nothing and set CanWrite after the last test, so an early return leaves the right
 * refused. require() asks the database nothing: it reads the answer TDM keeps, so check() must
 * have run first.
 */
#include "adminright.h"

#include "tdm.h"

#include <core/errorlog.h>
#include <fb/fberror.h>
#include <fb/statement.h>

#include <QFileInfo>

// The base class keeps the text as UTF-8 for what(), while m_reason keeps the QString for the
// interface.
AdminRightError::AdminRightError(const QString &reason)
    : std::runtime_error(reason.toStdString())
    , m_reason(reason)
{
}

namespace AdminRight {

namespace {

// A missing file or a folder fails isFile() and so counts as not writable.
bool localFileWritable(const QString &file)
{
    const QFileInfo info(file);
    return info.isFile() && info.isWritable();
}

TAdminRight checkServer(TDM &dm)
{
    TAdminRight right;
    try {
        // RDB$DATABASE holds exactly one row, so the three values come back as one row even when
        // no ARTICLES table is found.
        Fb::Statement who(dm.T_KVIR, QStringLiteral("select CURRENT_USER, CURRENT_ROLE, "
                                                    "(select first 1 RDB$OWNER_NAME from RDB$RELATIONS where RDB$RELATION_NAME = ?TABLE) "
                                                    "from RDB$DATABASE"));
        who.bind(QStringLiteral("TABLE"), QStringLiteral("ARTICLES"));
        if (!who.executeFirst()) {
            right.Reason = QCoreApplication::translate("AdminRight", "Сервер не ответил, кто подключён.");
            return right;
        }
        // RDB$OWNER_NAME is a blank-padded CHAR column; untrimmed it would not equal the user
        // name.
        right.User = who.text(0).trimmed();
        right.Role = who.text(1).trimmed();
        const QString owner = who.text(2).trimmed();
        // Ownership is tested before the role, so SYSDBA connected with the administrator's role
        // is still reported as ServerOwner.
        if (right.User.compare(QStringLiteral("SYSDBA"), Qt::CaseInsensitive) == 0
            || (!owner.isEmpty() && right.User.compare(owner, Qt::CaseInsensitive) == 0)) {
            right.basis = TAdminRight::Basis::ServerOwner;
        } else if (right.Role.compare(roleName(), Qt::CaseInsensitive) == 0
                   || right.Role.compare(QStringLiteral("RDB$ADMIN"), Qt::CaseInsensitive) == 0) {
            right.basis = TAdminRight::Basis::ServerRole;
        } else {
            right.Reason = QCoreApplication::translate("AdminRight", "Пользователю %1 не предоставлена роль %2: изменять базу может только администратор.")
                               .arg(right.User, roleName());
            return right;
        }
        if (dm.DataBase.isReadOnly()) {
            // The basis was already set above and must be taken back, or it would name a right
            // that CanWrite denies.
            right.basis = TAdminRight::Basis::None;
            right.Reason = QCoreApplication::translate("AdminRight", "База открыта только для чтения.");
            return right;
        }
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("AdminRight::check"));
        // The read-only query can fail after the basis was set, hence the reset here too.
        right.basis = TAdminRight::Basis::None;
        right.Reason = QCoreApplication::translate("AdminRight", "Не удалось узнать права пользователя: %1").arg(error.message());
        return right;
    }
    right.CanWrite = true;
    return right;
}

TAdminRight checkLocal(TDM &dm)
{
    TAdminRight right;
    right.User = dm.connectParams().user;
    if (dm.driveKind() != DriveKind::Local) {
        right.Reason = QCoreApplication::translate("AdminRight", "База открыта не с локального диска: изменять её нельзя.");
        return right;
    }
    try {
        if (dm.DataBase.isReadOnly() || (dm.DatabaseHTML.isConnected() && dm.DatabaseHTML.isReadOnly())) {
            right.Reason = QCoreApplication::translate("AdminRight", "База открыта только для чтения.");
            return right;
        }
    } catch (const Fb::Error &error) {
        right.Reason = QCoreApplication::translate("AdminRight", "Не удалось узнать права пользователя: %1").arg(error.message());
        return right;
    }
    if (!localFileWritable(dm.mainFile()) || !localFileWritable(dm.textsFile())) {
        right.Reason = QCoreApplication::translate("AdminRight", "Файлы базы недоступны для записи этому пользователю.");
        return right;
    }
    right.basis = TAdminRight::Basis::LocalFiles;
    right.CanWrite = true;
    return right;
}

} // namespace

QString roleName()
{
    return QStringLiteral("TOVIRA_ADMIN");
}

TAdminRight check(TDM &dm)
{
    if (!dm.isOpen()) {
        TAdminRight none;
        none.Reason = QCoreApplication::translate("AdminRight", "База не открыта.");
        return none;
    }
    return dm.IsServerConnection() ? checkServer(dm) : checkLocal(dm);
}

bool toolsShown(const TAdminRight &right, bool baseAdminPreference)
{
    return right.CanWrite && baseAdminPreference;
}

void require(const TDM &dm)
{
    const TAdminRight &right = dm.adminRight();
    if (!right.CanWrite) {
        // A default TAdminRight has no Reason, so a general text stands in.
        throw AdminRightError(right.Reason.isEmpty() ? QCoreApplication::translate("AdminRight", "Изменять базу может только администратор.") : right.Reason);
    }
}

} // namespace AdminRight
