#pragma once

#include "blocklist.h"
#include "updateoptions.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAuthenticator;
class QNetworkReply;

// What a run tells its window, and how it ended.
struct TUMessage
{
    enum Kind { Info = 0, Halt = 2, FileStart = 7, FileDone = 8 };
    int kind = Info;
    QString text; // ready to show
};

struct TUProgress
{
    int minimum = 1;
    int maximum = 0;  // the accepted entries
    int position = 1; // 1-based number of the next block file
};

struct TUCompleteResult
{
    enum Code { Nothing = 0, AllFetched = 2, Error = 3, StoppedBeforeAny = 5, NetworkFailure = 6, StoppedAfterSome = 7 };
    int code = Nothing;
    QString message;
    QString blockName; // the block a refusal is about
};

// A block file fetched whole and found to match the signed list (MD5 and SHA-256).
struct TDownloadedBlock
{
    QString filePath;
    QString name;
    qint32 number = 0;
    qint32 documentCount = 0;
};

// The update client: the signed block list and the block files, over one network access manager
// on the interface thread. Everything is asynchronous; completed() ends every run exactly once.
//
// A block file goes to "<name>.IU" first and takes its name once it is whole and verified; an
// interrupted transfer resumes with "Range: bytes=N-" (a 206 must start at N; a 200 restarts the
// file). A file whose bytes do not match the list is removed, never kept under its name.
class TUpdateDownloader : public QObject
{
    Q_OBJECT

public:
    explicit TUpdateDownloader(QObject *parent = nullptr);
    ~TUpdateDownloader() override;

    // A whole run: the list, then every accepted block file into `folder`.
    void run(const TUpdateOptions &options, const QString &folder, quint32 lastBlock);
    // The list alone (the availability check): completed() with code 0 and listReceived() before.
    void checkList(const TUpdateOptions &options, quint32 lastBlock);
    // Blocks brought on a disk: `folder` holds blocks.php and blocks.sig beside the block files, as
    // the publisher's "tovira/updates" folder or all in one; nothing goes over the network.
    void runLocal(const TUpdateOptions &options, const QString &folder, quint32 lastBlock);
    void cancel();

    bool isRunning() const { return m_running; }
    const QList<BlockList::TDownloadFileInfo> &entries() const { return m_entries; }
    // The blocks of the last run that are whole and verified, in block-number order.
    const QList<TDownloadedBlock> &downloaded() const { return m_done; }

    // The list's bytes are bounded: far above a real list.
    static constexpr qint64 MaxListBytes = 4 * 1024 * 1024;

Q_SIGNALS:
    void message(const TUMessage &message);
    void progress(const TUProgress &progress);
    void listReceived(const BlockList::TUListInfo &summary);
    // The bytes of the current file so far and the list's size of it.
    void fileProgress(qint64 received, qint64 total);
    void completed(const TUCompleteResult &result);

private:
    void start(const TUpdateOptions &options, quint32 lastBlock, bool listOnly);
    QNetworkReply *get(const QString &path, qint64 from = 0);
    void fetchList();
    void readLocalList();
    void fetchSignature(const QByteArray &list);
    void acceptList(const QByteArray &list, const QByteArray &signatureText);
    void nextFile();
    void fetchFile(const BlockList::TDownloadFileInfo &file);
    void onFileHeaders();
    void onFileData();
    void onFileFinished();
    void fileVerified(const BlockList::TDownloadFileInfo &file, const QString &path);
    QString verify(const BlockList::TDownloadFileInfo &file, const QString &path) const;
    void watchdogTick();
    void onProxyAuthentication(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    QString replyFailure(QNetworkReply *reply) const;
    void finish(int code, const QString &text = QString(), const QString &blockName = QString());
    void sendMessage(int kind, const QString &text);
    void sendProgress();

    QNetworkAccessManager m_network;
    TUpdateOptions m_options;
    QString m_folder;
    quint32 m_lastBlock = 0;
    bool m_listOnly = false;
    bool m_localSource = false;
    bool m_running = false;
    bool m_cancelled = false;
    QList<BlockList::TDownloadFileInfo> m_entries; // in download order (block number)
    QList<TDownloadedBlock> m_done;
    int m_next = 0;
    TUProgress m_progress;
    BlockList::TUListInfo m_summary;

    // The transfer under way.
    QPointer<QNetworkReply> m_reply;
    QFile m_partial;
    qint64 m_resumeFrom = 0;
    qint64 m_received = 0;   // bytes of the file on disk, partial ones included
    qint64 m_reference = -1; // the watchdog's last checkpoint
    bool m_headersTaken = false;
    QString m_failure; // why the current transfer was given up, when we gave it up
    QTimer m_watchdog;
    int m_proxyAttempts = 0;
};
