#pragma once

#include <core/records.h>
#include <fb/attachment.h>
#include <fb/statement.h>
#include <fb/transaction.h>
#include <platform/drivekind.h>

#include <QDate>
#include <QObject>
#include <QString>

#include <stdexcept>

// The user database could not be opened from a local drive: the program cannot keep personal
// folders and must stop (the start-up tells the user).
class UserDatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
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

// The data module: every connection, transaction and shared statement of the program, and the
// opening and closing of a base. Windows borrow its statements; none opens a connection itself.
class TDM : public QObject
{
    Q_OBJECT

public:
    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    QString programFolder() const { return m_programFolder; }
    void setDriveKind(DriveKind kind) { m_driveKind = kind; }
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

    // Opens the base whose locations are set. Throws Fb::Error when the main, texts or index
    // database cannot be opened (everything is closed again), UserDatabaseError when the user
    // database cannot be opened from a local drive.
    void OpenDatabases();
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

    bool IsServerConnection() const;
    QString HistoryUserKey() const;
    // The identification of the open base's description: personal folders belong to it.
    void setBaseId(const QString &id) { m_baseId = id; }
    QString baseId() const { return m_baseId; }

    // Shared document operations. Reads answer 0 or false on failure unless said otherwise.
    int DocumentBodyType(int id);
    int DocumentBodyClass(int id);
    bool IsPictureBody(int id);
    // Links a document (its family) to a section of the kind. Answers false when the database
    // refused (a link that is already there counts as made); nothing is written unless the
    // program runs from a local drive.
    bool LinkDocument(int section, int document, int kind);
    // Removes one document (or all, with document -1) from a section of the kind.
    bool UnlinkDocument(int section, int document, int kind);
    // Throws Fb::Error.
    TBaseInfo ReadBaseInfo();
    static quint32 correctedLastBlock(qint64 stored);
    bool PictureExists(int id);
    // Stores the file as picture `id` in its pictures database (packed); false with the reason in *error.
    bool StorePicture(int id, const QString &file, QString *error = nullptr);
    // True when the document must not be shown: its type or the document itself is excluded. Throws Fb::Error.
    bool IsExcludedDocument(int id);
    // Records that the document was viewed today; failures are ignored.
    void RecordView(const QString &number);
    void RecordView(const QString &number, const QDate &day);

    TBaseInfo BaseInfo;

    static QString TreeTable(int kind);
    static QString RelationTable(int kind);
    Fb::Statement *TreeReadStatement(int kind);
    Fb::Statement *TreeWriteStatement(int kind);

    // The exchange tables are temporary tables of the main database: always ready.
    bool ExchangeFilesReady = true;
    TGerbInfo GerbInfo;

    // Connections.
    Fb::Attachment DataBase;
    Fb::Attachment DatabaseHTML;
    Fb::Attachment DataBaseIndex;
    Fb::Attachment DataBasePic;
    Fb::Attachment DataBaseUser;

    // Transactions.
    Fb::Transaction T_KVIR;
    Fb::Transaction T_KVIR_WRITE;
    Fb::Transaction T_MAIN_W;
    Fb::Transaction T_HTML_READ;
    Fb::Transaction T_HTML_WRITE;
    Fb::Transaction T_INDEX_READ;
    Fb::Transaction T_PIC_READ;
    Fb::Transaction T_PIC_WRITE;
    Fb::Transaction T_USER_R;
    Fb::Transaction T_USER_W;

    // Shared statements; the text is set by the user of the statement before it runs.
    Fb::Statement QMain;
    Fb::Statement QSecond;
    Fb::Statement QMainTemp;
    Fb::Statement QMainTemp1;
    Fb::Statement QTEMPTABLE;
    Fb::Statement QMAINW;
    Fb::Statement QHTML;
    Fb::Statement QHTML_WRITE;
    Fb::Statement QIndex;
    Fb::Statement QPICS;
    Fb::Statement QPICS_WRITE;
    Fb::Statement QUser;
    Fb::Statement QUser_W;

Q_SIGNALS:
    // Once per opened base: the server or the network dropped a connection.
    void connectionLost(const QString &detail);

private:
    void connectWritable(Fb::Attachment &attachment);
    void makeWritable(Fb::Attachment &attachment);
    void onLost(const Fb::Error &error);
    void loadEmblem();
    int storedBodyType(int id);

    QString m_programFolder;
    DriveKind m_driveKind = DriveKind::Local;
    Fb::ConnectParams m_params;
    QString m_mainFile;
    QString m_textsFile;
    QString m_indexFile;
    bool m_lostReported = false;
    QString m_baseId;
};
