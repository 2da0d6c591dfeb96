/*
 * Opens and closes the databases of one base and hands out the transactions that the rest of the
 * program reads and writes through. The locations and credentials are set first; OpenDatabases
 * then refuses an unfinished or damaged base, connects texts, main, index and user databases,
 * loads the emblem and works out what this connection may change. The pictures database is left
 * out of that and connected when a picture id is selected, because the id decides the file.
 * Start-up additions and migrations bring older metadata up to date afterwards, and migrations
 * rely on the right found during opening. The attachments, connection parameters and admin right
 * are shared state that CloseDatabases and OpenDatabases reset between bases.
 */
#include "tdm.h"

#include <core/errorlog.h>
#include <core/tempfolder.h>
#include <core/textutils.h>
#include <fb/fberror.h>
#include <fb/service.h>
#include <location/basedescription.h>
#include <location/buildstate.h>
#include <platform/system.h>
#include <schema/schema.h>
#include <schema/sectionkinds.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

// The base class is initialised before the members, so the message is built from the parameters.
// The two-argument arg() fills both places in one pass; a "%2" inside a file path is therefore not
// replaced by the detail. The result is UTF-8, which is why what() is read back with fromUtf8 for
// the log.
UnusableBaseError::UnusableBaseError(Reason reason, const QString &file, const QString &detail)
    : std::runtime_error((reason == Reason::Damaged ? QStringLiteral("the base is damaged: %1 cannot be read whole (%2)")
                                                    : QStringLiteral("the base is incomplete: the build of %1 was stopped before it ended (%2)"))
                             .arg(QDir::toNativeSeparators(file), detail)
                             .toStdString())
    , m_reason(reason)
    , m_file(file)
    , m_detail(detail)
{
}

// The technical detail is appended, after an empty line, to the damaged text alone; for an
// unfinished base the advice to rebuild is enough.
QString UnusableBaseError::userText() const
{
    const QString file = QDir::toNativeSeparators(m_file);
    if (m_reason == Reason::Incomplete) {
        return QCoreApplication::translate("UnusableBaseError",
                                           "База не достроена: её построение было прервано (%1). Постройте базу заново.")
            .arg(file);
    }
    return QCoreApplication::translate("UnusableBaseError", "База повреждена: файл %1 не читается целиком.").arg(file)
        + QStringLiteral("\n\n") + m_detail;
}

// The transactions are tied to attachments that the class declares before them, so each attachment
// is constructed before its transactions and destroyed after them. Moving the declarations in the
// header would break that.
TDM::TDM(QObject *parent)
    : QObject(parent)
    , T_KVIR(DataBase, Fb::TransactionKind::Reader)
    , T_MAIN_W(DataBase, Fb::TransactionKind::Writer)
    , T_HTML_READ(DatabaseHTML, Fb::TransactionKind::Reader)
    , T_INDEX_READ(DataBaseIndex, Fb::TransactionKind::Reader)
    , T_PIC_READ(DataBasePic, Fb::TransactionKind::Reader)
    , T_PIC_WRITE(DataBasePic, Fb::TransactionKind::Writer)
    , T_USER_R(DataBaseUser, Fb::TransactionKind::Reader)
    , T_USER_W(DataBaseUser, Fb::TransactionKind::Writer)
{
    // The user database gets no handler: it is a file below the program folder, and its loss does
    // not raise connectionLost.
    for (Fb::Attachment *attachment : {&DataBase, &DatabaseHTML, &DataBaseIndex, &DataBasePic}) {
        attachment->setLostConnectionHandler([this](const Fb::Error &error) { onLost(error); });
    }
}

TDM::~TDM()
{
    // Closing here happens while the transactions and attachments still exist; CloseDatabases
    // swallows Fb::Error from each disconnect, so such a failure does not leave the destructor.
    CloseDatabases();
}

// Stored only. Connections already open keep what they were made with; OpenDatabases passes the
// new values on and decides the role itself.
void TDM::setCredentials(const QString &user, const QString &password)
{
    m_params.user = user;
    m_params.password = password;
}

// Relative locations are resolved against the program folder at this moment, so setProgramFolder
// has to be called first.
void TDM::setBaseLocations(const QString &main, const QString &texts, const QString &index)
{
    m_mainFile = BaseLocation::resolve(m_programFolder, main);
    m_textsFile = BaseLocation::resolve(m_programFolder, texts);
    m_indexFile = BaseLocation::resolve(m_programFolder, index);
}

void TDM::onLost(const Fb::Error &error)
{
    // One outage can be noticed by several attachments; the flag lets the first one through and is
    // cleared by the next OpenDatabases.
    if (m_lostReported) {
        return;
    }
    m_lostReported = true;
    Q_EMIT connectionLost(error.message());
}

// Switches a read-only database on a local drive to read-write, which takes a disconnect, a
// service call and a reconnect. Does nothing for an attachment that is not connected, so it can
// follow a failed connect.
void TDM::makeWritable(Fb::Attachment &attachment)
{
    if (m_driveKind != DriveKind::Local || !attachment.isConnected()) {
        return;
    }
    try {
        if (!attachment.isReadOnly()) {
            return;
        }
        // Firebird changes the access mode only when nobody else is attached, and our own
        // connection would count.
        attachment.disconnect();
        try {
            Fb::Service::setAccessMode(attachment.location(), m_params, Fb::Service::AccessMode::ReadWrite);
        } catch (const Fb::Error &) {
            // The base then stays read-only; writes fail where they are made.
        }
        // Runs whether or not the mode was changed, so a refused change still leaves the database
        // connected.
        attachment.connect();
    } catch (const Fb::Error &) {
        if (!attachment.isConnected()) {
            attachment.connect(); // one more try; its failure goes to the caller
        }
    }
}

void TDM::connectWritable(Fb::Attachment &attachment)
{
    attachment.setParams(m_params);
    attachment.connect();
    makeWritable(attachment);
}

// Needs the combination of codes, not the I/O error alone. IoError with IoReadError is damage;
// IoError with IoOpenError is a file that could not be opened and is not; BadPage by itself is
// enough.
bool TDM::isDamage(const Fb::Error &error)
{
    const QList<long> codes = error.codes();
    // A file cut short fails a read with the engine's own text ("File size is less than
    // expected") after the I/O error; a missing or refused file fails its opening instead.
    const bool readFailed = codes.contains(Fb::Code::IoError)
        && (codes.contains(Fb::Code::IoReadError) || codes.contains(Fb::Code::EngineText)) && !codes.contains(Fb::Code::IoOpenError);
    return readFailed || codes.contains(Fb::Code::BadDbFormat) || codes.contains(Fb::Code::DbCorrupt)
        || codes.contains(Fb::Code::BadPage) || codes.contains(Fb::Code::BugCheck);
}

// Closes everything before throwing, so the caller is not left with a half-open base. It does not
// return, and callers rely on that to skip their own error handling.
void TDM::refuseDamaged(const QString &file, const Fb::Error &error)
{
    CloseDatabases();
    const UnusableBaseError damaged(UnusableBaseError::Reason::Damaged, file, error.message());
    ErrorLog::LogErrorAtPlace(QString::fromUtf8(damaged.what()), QStringLiteral("TDM::OpenDatabases"));
    throw damaged;
}

void TDM::OpenDatabases()
{
    CloseDatabases();
    m_lostReported = false;
    m_adminRight = TAdminRight();
    // A server applies a role only when the connection names it; one the user was not granted is
    // ignored there, so asking for it always is harmless and lets the grants decide.
    if (m_params.role.isEmpty() || m_params.role == AdminRight::roleName()) {
        // Set anew at each opening: after a server base the role must be emptied again for a local
        // one. A role of another name would be left as it is.
        m_params.role = Fb::Location::parse(m_mainFile).isServer() ? AdminRight::roleName() : QString();
    }
    // The builder's marker lies beside the main file it writes; a server's files are not ours to look at.
    if (!Fb::Location::parse(m_mainFile).isServer()) {
        // Checked before the first connection, so a base still marked as being built is refused
        // without touching its databases.
        const BuildState::Marker marker = BuildState::read(QFileInfo(m_mainFile).absolutePath());
        if (marker.state == BuildState::State::Building) {
            const UnusableBaseError incomplete(UnusableBaseError::Reason::Incomplete, m_mainFile,
                                               BuildState::filePath(QFileInfo(m_mainFile).absolutePath())
                                                   + QStringLiteral(" says \"building\""));
            ErrorLog::LogErrorAtPlace(QString::fromUtf8(incomplete.what()), QStringLiteral("TDM::OpenDatabases"));
            throw incomplete;
        }
    }
    DatabaseHTML.setLocation(m_textsFile);
    DataBase.setLocation(m_mainFile);
    DataBaseIndex.setLocation(m_indexFile);
    DataBaseUser.setLocation(userFile());
    for (Fb::Attachment *attachment : {&DatabaseHTML, &DataBase, &DataBaseIndex}) {
        try {
            connectWritable(*attachment);
        } catch (const Fb::Error &error) {
            // Damage leaves through refuseDamaged as UnusableBaseError; any other failure closes
            // what was already connected and goes on to the caller as the original Fb::Error.
            if (isDamage(error)) {
                refuseDamaged(attachment->location(), error);
            }
            CloseDatabases();
            throw;
        }
    }

    try {
        DataBaseUser.setParams(m_params);
        DataBaseUser.connect();
    } catch (const Fb::Error &error) {
        // The same failure is fatal or tolerated depending on the drive. When tolerated,
        // userDatabaseAvailable() returns false and the opening continues.
        if (m_driveKind == DriveKind::Local) {
            CloseDatabases();
            throw UserDatabaseError(error.what());
        }
        // From a CD or a network folder the program runs without personal folders.
    }

    // loadEmblem writes the file only when the base has an emblem, so the previous base's picture
    // is removed first or it would be shown for this one.
    QFile::remove(m_programFolder + QLatin1Char('/') + TempFolder::EmblemFile);
    loadEmblem();
    // Comes last because the check works on this module's open connections, and CloseDatabases has
    // reset the earlier answer.
    RefreshAdminRight();
}

void TDM::RefreshAdminRight()
{
    m_adminRight = AdminRight::check(*this);
}

void TDM::loadEmblem()
{
    // Cleared before the query, so a base without the record does not keep the previous base's
    // lines.
    GerbInfo.Lines.clear();
    try {
        Fb::Statement q(T_KVIR, QStringLiteral("select GERB, GERB_INFO from BASE_INFO where ID = ?ID"));
        q.bind(QStringLiteral("ID"), 1);
        if (q.executeFirst()) {
            const QByteArray gif = q.bytes(0);
            GerbInfo.load(q.text(1));
            if (!gif.isEmpty()) {
                // QSaveFile puts the new file in place only on commit(); after a short write
                // nothing is committed and no partial emblem appears. A program folder that
                // refuses writing is passed over, and the temporary copy below is still made.
                QSaveFile programCopy(m_programFolder + QLatin1Char('/') + TempFolder::EmblemFile);
                if (programCopy.open(QIODevice::WriteOnly) && programCopy.write(gif) == gif.size()) {
                    programCopy.commit();
                }
                TempFolder::WriteTempTextFile(gif, TempFolder::EmblemFile, true);
            }
        }
    } catch (const Fb::Error &error) {
        // The first read of the main database: a file cut short or overwritten fails here, and
        // would otherwise open as an empty catalog.
        if (isDamage(error)) {
            // The exception thrown here is itself a std::exception, but a handler does not catch
            // what a neighbouring handler of the same try throws, so it reaches the caller of
            // OpenDatabases.
            refuseDamaged(m_mainFile, error);
        }
        // A base without an emblem shows its documents without one.
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(error.what()), QStringLiteral("TDM::loadEmblem"));
    } catch (const std::exception &e) {
        ErrorLog::LogErrorAtPlace(QString::fromUtf8(e.what()), QStringLiteral("TDM::loadEmblem"));
    }
}

// Each disconnect has its own try, so one failure does not keep the others open. Locations and
// parameters stay, and the admin right falls back to its default until the next opening.
void TDM::CloseDatabases()
{
    m_adminRight = TAdminRight();
    for (Fb::Attachment *attachment : {&DataBaseUser, &DataBaseIndex, &DatabaseHTML, &DataBase, &DataBasePic}) {
        try {
            attachment->disconnect();
        } catch (const Fb::Error &) {
            // A connection that will not close cleanly is dropped all the same.
        }
    }
}

QString TDM::picturesFileFor(int id) const
{
    // One file per million ids: 999999 gives PIC_0, 3456789 gives PIC_3 and 9999999 gives PIC_9.
    // From 10000000 on, all ids share PIC_10_0.
    const QString part = id > 9999999 ? QStringLiteral("PIC_10_0") : QStringLiteral("PIC_%1").arg(id / 1000000);
    // Only the file name changes: a folder whose name holds "second" stays as it is.
    const qsizetype slash = qMax(m_textsFile.lastIndexOf(QLatin1Char('/')), m_textsFile.lastIndexOf(QLatin1Char('\\')));
    // Without a separator slash is -1, so the whole location is taken as the name and the folder
    // part is empty.
    QString name = m_textsFile.mid(slash + 1);
    name.replace(QStringLiteral("second"), part, Qt::CaseInsensitive);
    return m_textsFile.left(slash + 1) + name;
}

void TDM::SelectPicturesDatabase(int id)
{
    const QString target = picturesFileFor(id);
    // Pictures of the same million share a file, so going from id 3000000 to 3999999 keeps the
    // connection.
    if (target != DataBasePic.location()) {
        try {
            DataBasePic.disconnect();
        } catch (const Fb::Error &) {
            // A connection that will not close cleanly is dropped all the same.
        }
        DataBasePic.setLocation(target);
        DataBasePic.setParams(m_params);
        try {
            DataBasePic.connect();
        } catch (const Fb::Error &) {
            // The fallback differs by place. Locally a missing file is copied from the template
            // beside the texts file; on a server the PIC0 database is tried instead. That changes
            // the stored location, so the next call tries the id's own file first again.
            if (!Fb::Location::parse(target).isServer()) {
                // Made from the template only when the file is not there: an existing pictures
                // file that failed to open (locked, damaged) must never be replaced by an empty one.
                if (!m_readOnlyUse && !QFileInfo::exists(target)) {
                    const QString folder = QFileInfo(m_textsFile).absolutePath();
                    QFile::copy(folder + QStringLiteral("/G_PICN.DAT"), target);
                }
            } else {
                const qsizetype slash = m_textsFile.lastIndexOf(QLatin1Char('/'));
                QString name = m_textsFile.mid(slash + 1);
                name.replace(QStringLiteral("second"), QStringLiteral("PIC0"), Qt::CaseInsensitive);
                DataBasePic.setLocation(m_textsFile.left(slash + 1) + name);
            }
            try {
                DataBasePic.connect();
            } catch (const Fb::Error &) {
                // Picture reads fail where they are made.
            }
        }
    } else if (!DataBasePic.isConnected()) {
        // The right file is already set but closed, as after CloseDatabases, which keeps the
        // location.
        try {
            DataBasePic.connect();
        } catch (const Fb::Error &error) {
            // Picture reads fail where they are made; the log keeps why.
            ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDM::SelectPicturesDatabase"));
        }
    }
    makeWritable(DataBasePic);
}

QStringList TDM::MakeStartupAdditions()
{
    QStringList added;
    if (m_driveKind != DriveKind::Local || !DataBase.isConnected()) {
        return added;
    }
    added << makeAdditions(DataBase, Schema::startupAdditions());
    T_KVIR.commit(); // let the reader see the new metadata
    if (DataBaseIndex.isConnected()) {
        added << makeAdditions(DataBaseIndex, Schema::indexStartupAdditions());
        T_INDEX_READ.commit();
    }
    return added;
}

// Uses a reader of its own, so the result does not depend on how old the snapshot of a shared
// transaction is.
int TDM::SchemaVersion(Fb::Attachment &database)
{
    Fb::Transaction reader(database, Fb::TransactionKind::Reader);
    {
        // Selecting from a table that does not exist is an error, so its presence is asked first;
        // a database without it counts as version 0, as does one with an empty table.
        Fb::Statement present(reader, QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?NAME"));
        present.bind(QStringLiteral("NAME"), Schema::versionTable());
        if (!present.executeFirst()) {
            return 0;
        }
    }
    Fb::Statement q(reader, Schema::versionQuery());
    return q.executeFirst() ? q.integer(0, 0) : 0;
}

QStringList TDM::RunMigrations()
{
    QStringList ran;
    // Taken from the right stored at opening or by RefreshAdminRight; with the default right of a
    // closed base nothing runs.
    const bool mayChangeMetadata = m_adminRight.basis == TAdminRight::Basis::LocalFiles
        || m_adminRight.basis == TAdminRight::Basis::ServerOwner;
    if (!mayChangeMetadata) {
        return ran;
    }
    const std::pair<Fb::Attachment *, Schema::Database> databases[] = {
        {&DataBase, Schema::Database::Main}, {&DatabaseHTML, Schema::Database::Texts}, {&DataBaseIndex, Schema::Database::Index}};
    for (const auto &[attachment, kind] : databases) {
        if (attachment->isConnected()) {
            // A step that fails ends the work on its own database, and the loop goes on to the
            // next. The kind travels as int because the header declares only Schema::Addition from
            // that namespace.
            ran << migrate(*attachment, int(kind));
        }
    }
    // The shared readers see the new metadata once something ran; otherwise they stay as they are.
    if (!ran.isEmpty()) {
        T_KVIR.commit();
        T_HTML_READ.commit();
        T_INDEX_READ.commit();
    }
    return ran;
}

// Applies the newer migrations in order and stops at the first failure, since later ones may build
// on it. With version 1 recorded and migrations 1, 2 and 3 listed, 1 is skipped; if 2 fails, 3 is
// not tried and the recorded version stays 1.
QStringList TDM::migrate(Fb::Attachment &database, int kind)
{
    QStringList ran;
    int version = 0;
    try {
        version = SchemaVersion(database);
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDM::RunMigrations"));
        return ran;
    }
    for (const Schema::Migration &migration : Schema::migrations(Schema::Database(kind))) {
        if (migration.version <= version) {
            continue;
        }
        for (const Schema::Addition &step : migration.steps) {
            // A step without a presence query runs each time its migration is attempted, so its
            // statements must bear repeating.
            if (!step.presenceQuery.isEmpty()) {
                try {
                    Fb::Transaction reader(database, Fb::TransactionKind::Reader);
                    Fb::Statement q(reader, step.presenceQuery);
                    if (q.executeFirst()) {
                        // Already made, for instance by a run that stopped before recording the
                        // version. Only this step is skipped, and the reader ends before any
                        // writer starts.
                        continue;
                    }
                } catch (const Fb::Error &error) {
                    ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDM::RunMigrations"));
                    // Whether the step is there is unknown, so its statements are not tried
                    // blindly.
                    return ran;
                }
            }
            // Each statement in a transaction of its own: later ones refer to what it made.
            for (const QString &sql : step.statements) {
                Fb::Transaction writer(database, Fb::TransactionKind::Writer);
                try {
                    Fb::Statement write(writer, sql);
                    write.execute();
                    writer.commit();
                    // Added after the commit, so the list names only statements that took effect.
                    ran << sql;
                } catch (const Fb::Error &error) {
                    // The version stays unrecorded: the next run by someone allowed tries again.
                    ErrorLog::LogErrorAtPlace(error.message() + QStringLiteral(" (") + sql + QLatin1Char(')'),
                                              QStringLiteral("TDM::RunMigrations"));
                    writer.rollback();
                    return ran;
                }
            }
        }
        // Reached only when each step was found present or committed. If recording fails, the
        // steps stay, and the next run finds those with a presence query and skips them.
        Fb::Transaction writer(database, Fb::TransactionKind::Writer);
        try {
            // The table is named literally here while SchemaVersion takes it from
            // Schema::versionTable(); a rename has to cover both.
            Fb::Statement record(writer, QStringLiteral("insert into SCHEMA_VERSIONS (VERSION, APPLIED) values (?VERSION, CURRENT_TIMESTAMP)"));
            record.bind(QStringLiteral("VERSION"), migration.version);
            record.execute();
            writer.commit();
            ran << QStringLiteral("SCHEMA_VERSIONS %1").arg(migration.version);
        } catch (const Fb::Error &error) {
            ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDM::RunMigrations"));
            writer.rollback();
            return ran;
        }
    }
    return ran;
}

// Unlike migrate, a failure here does not stop the rest: additions are independent, each in one
// transaction with its check and all its statements, so a refused one is rolled back whole.
QStringList TDM::makeAdditions(Fb::Attachment &database, const QList<Schema::Addition> &additions)
{
    QStringList added;
    for (const Schema::Addition &addition : additions) {
        Fb::Transaction writer(database, Fb::TransactionKind::Writer);
        try {
            bool present = false;
            {
                // The inner block ends the query before the statements that change the metadata
                // run in the same transaction.
                Fb::Statement q(writer, addition.presenceQuery);
                present = q.executeFirst();
            }
            for (const QString &sql : addition.statements) {
                if (present) {
                    break;
                }
                Fb::Statement write(writer, sql);
                write.execute();
                added << sql;
            }
            writer.commit();
        } catch (const Fb::Error &error) {
            ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDM::MakeStartupAdditions"));
            writer.rollback();
        }
    }
    return added;
}

QString TDM::commitJournalFile() const
{
    if (!IsServerConnection()) {
        return m_mainFile + QStringLiteral(".commit");
    }
    // A server location holds characters a file name may not, so its hash stands in: "server-", 32
    // hex digits, ".commit". The same location must be spelled the same way to find its journal
    // again.
    const QByteArray key = QCryptographicHash::hash(m_mainFile.toUtf8(), QCryptographicHash::Md5).toHex();
    return m_programFolder + QStringLiteral("/Data/server-") + QString::fromLatin1(key) + QStringLiteral(".commit");
}

// Judged from the location text, so it answers before any connection is made.
bool TDM::IsServerConnection() const
{
    return Fb::Location::parse(m_mainFile).isServer();
}

// Empty for a local base. On a server the key comes from the system's user name, with outer blanks
// dropped and letters in upper case so that these differences do not split one user's history.
QString TDM::HistoryUserKey() const
{
    if (!IsServerConnection()) {
        return QString();
    }
    return TextUtils::Transliterate(Platform::userName()).trimmed().toUpper();
}

// The pointer belongs to this module; callers must check for null and must not delete it.
Fb::Transaction *TDM::TreeReadTransaction(int kind)
{
    if (SectionKind::treeTable(kind).isEmpty()) {
        return nullptr;
    }
    return SectionKind::inUserDatabase(kind) ? &T_USER_R : &T_KVIR;
}

Fb::Transaction *TDM::TreeWriteTransaction(int kind)
{
    // Adoption dates and telephones have a tree to read but no writer, so a null here does not
    // mean that the kind has no tree.
    if (SectionKind::treeTable(kind).isEmpty() || kind == SectionKind::AdoptionDates || kind == SectionKind::Telephones) {
        return nullptr;
    }
    return SectionKind::inUserDatabase(kind) ? &T_USER_W : &T_MAIN_W;
}

quint32 TDM::correctedLastBlock(qint64 stored)
{
    // Blocks 67, 231 and 567 were recorded one short by the update that applied them.
    switch (stored) {
    case 67: return 68;
    case 231: return 232;
    case 567: return 568;
    // Clamped before the conversion to unsigned: -1 becomes 0 instead of 4294967295.
    default: return quint32(qMax<qint64>(0, stored));
    }
}

// Fills a local record and copies it to BaseInfo only at the end, so a failed read leaves the
// previous values. Without a row both are reset to zeros and null dates.
TBaseInfo TDM::ReadBaseInfo()
{
    Fb::Statement q(T_KVIR, QStringLiteral("select DOC_COUNT, DATE_ACTUAL, DATEIN, DATEMOD, LAST_BLOCK, DB_VERSION from BASE_INFO where ID = ?ID"));
    q.bind(QStringLiteral("ID"), 1);
    TBaseInfo info;
    if (q.executeFirst()) {
        info.DocumentCount = q.integer(0, 0);
        info.DateActual = q.date(1);
        info.DateIn = q.date(2);
        info.DateMod = q.date(3);
        info.LastBlock = correctedLastBlock(q.isNull(4) ? 0 : q.value(4).toLongLong());
        info.DbVersion = q.integer(5, 0);
    }
    BaseInfo = info;
    return info;
}
