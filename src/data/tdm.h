#pragma once

#include "adminright.h"

#include <core/records.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <platform/drivekind.h>

#include <QDate>
#include <QObject>
#include <QString>

#include <stdexcept>

namespace Schema {
struct Addition;
}

// The user database could not be opened from a local drive: the program cannot keep personal
// folders and must stop (the start-up tells the user).
class UserDatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The base's files are there but must not be used: a database that cannot be read as a whole (cut
// short, overwritten), or a base whose build was stopped before it ended. what() names the file
// and says why in English for logs and tools; windows build their own text from the parts.
class UnusableBaseError : public std::runtime_error
{
public:
    enum class Reason { Damaged, Incomplete };

    UnusableBaseError(Reason reason, const QString &file, const QString &detail);
    Reason reason() const { return m_reason; }
    // What the user is told: what is wrong, with which file, in the interface language.
    QString userText() const;
    QString file() const { return m_file; }
    QString detail() const { return m_detail; }

private:
    Reason m_reason;
    QString m_file;
    QString m_detail;
};

// The base information record (BASE_INFO, ID 1).
struct TBaseInfo
{
    qint32 DocumentCount = 0;
    QDate DateActual;
    QDate DateIn;
    QDate DateMod;
    quint32 LastBlock = 0;
    qint32 DbVersion = 0;
};

// The data module: the connections and transactions of the open base, and its opening and closing.
// Queries are statements of their own users (TDocumentOps, the stores, the list composer) over these
// transactions; no window opens a connection itself.
class TDM : public QObject
{
    Q_OBJECT

public:
    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    QString programFolder() const { return m_programFolder; }
    void setDriveKind(DriveKind kind) { m_driveKind = kind; }
    // A reader that must change nothing on disk (the command-line tool): a missing pictures file
    // is not made from the template.
    void setReadOnlyUse(bool readOnly) { m_readOnlyUse = readOnly; }
    DriveKind driveKind() const { return m_driveKind; }
    void setCredentials(const QString &user, const QString &password);
    // What every connection of the base is made with (a search on a connection of its own too).
    const Fb::ConnectParams &connectParams() const { return m_params; }
    // The three locations of a base as its description gives them ("#" absolute, or below the program folder).
    void setBaseLocations(const QString &main, const QString &texts, const QString &index);
    QString mainFile() const { return m_mainFile; }
    QString textsFile() const { return m_textsFile; }
    QString indexFile() const { return m_indexFile; }
    QString userFile() const { return m_programFolder + QStringLiteral("/Data/user.dat"); }
    // The journal of a commit across the base's databases (Fb::CommitJournal): beside a local main
    // file; in the program folder's Data for a server base, whose files are not on this machine.
    QString commitJournalFile() const;

    // Opens the base whose locations are set. Throws UnusableBaseError for a base whose build was
    // stopped or whose main, texts or index file is damaged (logged), Fb::Error when one of them
    // cannot be opened otherwise (everything is closed again in both cases), UserDatabaseError
    // when the user database cannot be opened from a local drive.
    void OpenDatabases();
    // Whether the failure says a database file's content is damaged (cut short, overwritten),
    // as against a file that is missing, locked or refused.
    static bool isDamage(const Fb::Error &error);
    // Disconnects the user, index, texts, main and pictures connections, in that order.
    void CloseDatabases();
    bool isOpen() const { return DataBase.isConnected(); }
    bool userDatabaseAvailable() const { return DataBaseUser.isConnected(); }

    // Makes DataBasePic the pictures database of picture `id` and connects it. A missing pictures
    // file next to a local texts file is made from the template; an existing one is never replaced.
    void SelectPicturesDatabase(int id);
    // The pictures file that holds picture `id`: the texts file's name with "second" replaced.
    QString picturesFileFor(int id) const;

    // The start-up additions to an older main database, made only when missing. Returns what was added.
    QStringList MakeStartupAdditions();
    // Applies the migrations of the main, texts and index databases that SCHEMA_VERSIONS does not
    // record, when this connection may change their metadata (the owner of a local base, SYSDBA or
    // the owner on a server). Each step commits on its own and is safe to repeat; the version is
    // recorded last, so a run cut short is finished by the next one. Returns the statements run.
    QStringList RunMigrations();
    // The newest migration recorded in a database (0 for none).
    static int SchemaVersion(Fb::Attachment &database);

    bool IsServerConnection() const;
    // What the open base lets this connection change (AdminRight::check, asked at every opening).
    const TAdminRight &adminRight() const { return m_adminRight; }
    // Asks again (after the base's access mode or the user's grants changed).
    void RefreshAdminRight();
    QString HistoryUserKey() const;
    // The identification of the open base's description: personal folders belong to it.
    void setBaseId(const QString &id) { m_baseId = id; }
    QString baseId() const { return m_baseId; }

    // Throws Fb::Error.
    TBaseInfo ReadBaseInfo();
    static quint32 correctedLastBlock(qint64 stored);
    TBaseInfo BaseInfo;
    TGerbInfo GerbInfo;

    // The transactions that read and write a tree of the kind (the user database for personal
    // folders); null for kinds without a tree table, and for writing the trees that are not edited.
    Fb::Transaction *TreeReadTransaction(int kind);
    Fb::Transaction *TreeWriteTransaction(int kind);

    // Connections.
    Fb::Attachment DataBase;
    Fb::Attachment DatabaseHTML;
    Fb::Attachment DataBaseIndex;
    Fb::Attachment DataBasePic;
    Fb::Attachment DataBaseUser;

    // Transactions; statements are local to their users and run in one of these.
    Fb::Transaction T_KVIR;    // main database, reader
    Fb::Transaction T_MAIN_W;  // main database, writer
    Fb::Transaction T_HTML_READ;
    Fb::Transaction T_INDEX_READ;
    Fb::Transaction T_PIC_READ;
    Fb::Transaction T_PIC_WRITE;
    Fb::Transaction T_USER_R;
    Fb::Transaction T_USER_W;

Q_SIGNALS:
    // Once per opened base: the server or the network dropped a connection.
    void connectionLost(const QString &detail);

private:
    // Each missing addition in a transaction of its own; a refused one is logged and left out.
    static QStringList makeAdditions(Fb::Attachment &database, const QList<Schema::Addition> &additions);
    static QStringList migrate(Fb::Attachment &database, int kind);
    void connectWritable(Fb::Attachment &attachment);
    void makeWritable(Fb::Attachment &attachment);
    void onLost(const Fb::Error &error);
    void loadEmblem();
    [[noreturn]] void refuseDamaged(const QString &file, const Fb::Error &error);

    QString m_programFolder;
    DriveKind m_driveKind = DriveKind::Local;
    bool m_readOnlyUse = false;
    Fb::ConnectParams m_params;
    QString m_mainFile;
    QString m_textsFile;
    QString m_indexFile;
    bool m_lostReported = false;
    QString m_baseId;
    TAdminRight m_adminRight;
};
