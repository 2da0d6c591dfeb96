/*
 * Fetches a signed list of blocks, or reads it from a local folder, then goes through the listed
 * blocks one by one and checks each against its hashes. start() queues the first step, the list
 * and its signature meet in acceptList(), and nextFile(), fetchFile() and fileVerified() then loop
 * over m_entries by m_next. A local run joins the same chain at acceptList() and expects the
 * blocks to be in the folder already. One request is in flight at a time; the watchdog, the size
 * limits and cancel() end it by aborting m_reply, and finish() closes the run with completed().
 */
#include "updatedownloader.h"

#include "signature.h"

#include <QAuthenticator>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QRegularExpression>

#include <algorithm>

namespace {

// These absolute paths replace whatever path the server's base address has; see get().
const QString s_listPath = QStringLiteral("/tovira/blocks.php");
const QString s_signaturePath = QStringLiteral("/tovira/blocks.sig");
const QString s_updatesPath = QStringLiteral("/tovira/updates/");
constexpr int MaxProxySends = 6;

// Marks a file still being received. The final name is given after verify() passes, so an
// interrupted download is not mistaken for a whole block.
QString partialSuffix()
{
    return QStringLiteral(".IU");
}

bool isLoopback(const QString &host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

// "bytes START-END/TOTAL": the first byte of a partial answer, or -1 when the header says none.
qint64 contentRangeStart(const QByteArray &header)
{
    static const QRegularExpression range(QStringLiteral("^\\s*bytes\\s+([0-9]+)-([0-9]+)/([0-9]+|\\*)\\s*$"));
    const QRegularExpressionMatch m = range.match(QString::fromLatin1(header));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

TUpdateDownloader::TUpdateDownloader(QObject *parent)
    : QObject(parent)
{
    // It has to repeat: a stall shows only when two ticks in a row see the same byte count.
    m_watchdog.setSingleShot(false);
    connect(&m_watchdog, &QTimer::timeout, this, &TUpdateDownloader::watchdogTick);
    connect(&m_network, &QNetworkAccessManager::proxyAuthenticationRequired, this, &TUpdateDownloader::onProxyAuthentication);
    // Every list and block is checked against the signed list: nothing is to come from a cache.
    m_network.setCache(nullptr);
}

TUpdateDownloader::~TUpdateDownloader()
{
    // Disconnected first, because abort() emits finished() and its handlers would otherwise run on
    // an object that is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void TUpdateDownloader::run(const TUpdateOptions &options, const QString &folder, quint32 lastBlock)
{
    m_folder = QDir::cleanPath(folder);
    m_localSource = false;
    start(options, lastBlock, false);
}

void TUpdateDownloader::checkList(const TUpdateOptions &options, quint32 lastBlock)
{
    m_localSource = false;
    start(options, lastBlock, true);
}

// Takes the blocks from the folder itself. The running check comes before m_folder and
// m_localSource change, since a run in progress reads both.
void TUpdateDownloader::runLocal(const TUpdateOptions &options, const QString &folder, quint32 lastBlock)
{
    if (m_running) {
        return;
    }
    m_folder = QDir::cleanPath(folder);
    m_localSource = true;
    start(options, lastBlock, false);
}

void TUpdateDownloader::readLocalList()
{
    // The publisher's layout (tovira/blocks.php, tovira/updates/...) or everything in one folder.
    QString listFolder = m_folder;
    // m_folder is moved to where the block files lie, as fetchFile() looks there later. Choosing
    // /media/disk with this layout reads the list from /media/disk/tovira and the blocks from
    // /media/disk/tovira/updates. If the updates folder itself was chosen, the list is sought one
    // level up and m_folder stays. Otherwise the list and the blocks share the chosen folder.
    if (QFileInfo(m_folder + QStringLiteral("/tovira/blocks.php")).isFile()) {
        listFolder = m_folder + QStringLiteral("/tovira");
        m_folder = listFolder + QStringLiteral("/updates");
    } else if (QFileInfo(m_folder + QStringLiteral("/../blocks.php")).isFile()
               && QFileInfo(m_folder).fileName() == QLatin1String("updates")) {
        listFolder = QDir::cleanPath(m_folder + QStringLiteral("/.."));
    }
    QFile list(listFolder + QStringLiteral("/blocks.php"));
    QFile signature(listFolder + QStringLiteral("/blocks.sig"));
    // The size is checked before readAll(), so an oversized file is not loaded into memory.
    if (!list.open(QIODevice::ReadOnly) || list.size() > MaxListBytes) {
        finish(TUCompleteResult::Error, tr("Ошибка загрузки файла: %1").arg(QDir::toNativeSeparators(list.fileName())),
               QStringLiteral("blocks.php"));
        return;
    }
    if (!signature.open(QIODevice::ReadOnly)) {
        finish(TUCompleteResult::Error, tr("Ошибка загрузки файла: %1").arg(QDir::toNativeSeparators(signature.fileName())),
               QStringLiteral("blocks.sig"));
        return;
    }
    acceptList(list.readAll(), signature.read(1024));
}

// Common start of all three kinds of run. It does nothing while a run is active; otherwise it
// clears the state of the last run, chooses the proxy and queues the first step. Callers set
// m_folder and m_localSource beforehand, because the queued step reads them.
void TUpdateDownloader::start(const TUpdateOptions &options, quint32 lastBlock, bool listOnly)
{
    if (m_running) {
        return;
    }
    m_options = options;
    m_lastBlock = lastBlock;
    m_listOnly = listOnly;
    m_running = true;
    m_cancelled = false;
    m_entries.clear();
    m_done.clear();
    m_next = 0;
    m_summary = {};
    m_progress = {};
    m_proxyAttempts = 0;
    // The floor of 10 ms keeps a zero or negative setting from making the timer fire without
    // pause.
    m_watchdog.setInterval(std::max(10, options.watchdogMs));

    // The user's proxy comes first, even for a loopback server. Without one, a loopback host is
    // reached directly, and other hosts use the first proxy the system proposes for this address.
    // An empty port means 80.
    if (options.proxy.useProxy && !options.proxy.server.trimmed().isEmpty()) {
        const QString port = options.proxy.port.trimmed();
        QNetworkProxy proxy(QNetworkProxy::HttpProxy, options.proxy.server.trimmed(), port.isEmpty() ? 80 : port.toUShort());
        if (options.proxy.useUserName) {
            // Qt answers the proxy's challenge itself; a hand-made header would go to the origin
            // server too whenever no proxy is in use.
            proxy.setUser(options.proxy.login);
            proxy.setPassword(options.proxy.password);
        }
        m_network.setProxy(proxy);
    } else if (isLoopback(options.server.base.host())) {
        m_network.setProxy(QNetworkProxy::NoProxy);
    } else {
        const QList<QNetworkProxy> system = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(options.server.base));
        m_network.setProxy(system.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : system.first());
    }

    // A run with nothing to do still reports through the event loop, as every other outcome does.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A list-only check runs in the background of its caller, so it sends no opening
            // messages.
            if (!m_listOnly) {
                sendMessage(TUMessage::Info, tr("Начало обновления."));
                sendMessage(TUMessage::Info, tr("Проверка на наличие обновлений"));
            }
            // Checked before any request or file access: without a key of the right size no list
            // could be accepted anyway.
            if (m_options.publicKey.size() != UpdateSignature::PublicKeySize) {
                finish(TUCompleteResult::Error, tr("Нет ключа издателя для проверки списка блоков."));
                return;
            }
            if (m_localSource) {
                readLocalList();
            } else {
                fetchList();
            }
        },
        Qt::QueuedConnection);
}

// Only asks for the stop. With a request in flight the abort leads to its finished() handler;
// between files, the queued nextFile() sees the flag. Either way the run ends through finish(), so
// completed() still comes.
void TUpdateDownloader::cancel()
{
    if (!m_running || m_cancelled) {
        return;
    }
    m_cancelled = true;
    if (m_reply) {
        m_reply->abort(); // its finished() ends the run
    }
}

// Starts a request and makes it the current one, resetting the byte count, the failure text and
// the watchdog for it. A positive `from` asks for the rest of a file: 4096 sends "Range:
// bytes=4096-".
QNetworkReply *TUpdateDownloader::get(const QString &path, qint64 from)
{
    QUrl url = m_options.server.base;
    url.setPath(path);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Setting this header by hand also turns off Qt's own decompression. The signature, the hashes
    // and the resume offsets all refer to the bytes as stored, so a compressed transfer would
    // upset them.
    request.setRawHeader("Accept-Encoding", "identity");
    if (from > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(from) + '-');
    }
    QNetworkReply *reply = m_network.get(request);
    m_reply = reply;
    m_received = from;
    // No byte count equals -1, so the first tick only records a reference and cannot abort. A
    // silent server is thus cut off at the second tick: with an interval of 10 seconds, after
    // about 20.
    m_reference = -1;
    m_failure.clear();
    m_watchdog.start();
    return reply;
}

void TUpdateDownloader::watchdogTick()
{
    if (!m_reply) {
        m_watchdog.stop();
        return;
    }
    if (m_received == m_reference) {
        // Set before abort(), which can run the finished() handler before it returns; that handler
        // reads m_failure to name the cause.
        m_failure = tr("нет данных от сервера");
        m_reply->abort();
        return;
    }
    m_reference = m_received;
}

QString TUpdateDownloader::replyFailure(QNetworkReply *reply) const
{
    // A reason noted here goes first, since after our own abort the reply itself would report just
    // a cancelled operation. The proxy's refusal is told apart next, then an HTTP status such as
    // 404 gives "HTTP 404", and the rest is left to Qt's text.
    if (!m_failure.isEmpty()) {
        return m_failure;
    }
    if (reply->error() == QNetworkReply::ProxyAuthenticationRequiredError) {
        const bool credentials = m_options.proxy.useUserName && !m_options.proxy.login.isEmpty() && !m_options.proxy.password.isEmpty();
        return credentials ? QStringLiteral("Wrong username/password") : QStringLiteral("Need Authorization");
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        return QStringLiteral("HTTP %1").arg(status);
    }
    return reply->errorString();
}

void TUpdateDownloader::onProxyAuthentication(const QNetworkProxy &proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(proxy);
    // Counted over the whole run, not per request. With the limit of 6 the first five challenges
    // are answered and the sixth is not, so wrong credentials cannot be sent round in circles.
    ++m_proxyAttempts;
    // Left unanswered, the challenge fails the request with ProxyAuthenticationRequiredError.
    if (m_options.proxy.useUserName && m_proxyAttempts < MaxProxySends) {
        authenticator->setUser(m_options.proxy.login);
        authenticator->setPassword(m_options.proxy.password);
    }
}

void TUpdateDownloader::fetchList()
{
    QNetworkReply *reply = get(s_listPath);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        // Feeds the watchdog, which would otherwise take a slow but moving download for a stalled
        // one.
        m_received = received;
        if (received > MaxListBytes) {
            m_failure = tr("список блоков слишком велик");
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        m_watchdog.stop();
        // Asked before the error, because a cancelled request also ends with an error and would be
        // reported as a network failure.
        if (m_cancelled) {
            finish(TUCompleteResult::StoppedBeforeAny);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            // A list that did not come is a failure, never "nothing new".
            finish(TUCompleteResult::NetworkFailure,
                   tr("Ошибка загрузки файла: %1").arg(QStringLiteral("blocks.php — ") + replyFailure(reply)),
                   QStringLiteral("blocks.php"));
            return;
        }
        fetchSignature(reply->readAll());
    });
}

void TUpdateDownloader::fetchSignature(const QByteArray &list)
{
    QNetworkReply *reply = get(s_signaturePath);
    // The list is captured by value, so its bytes live until the signature has arrived.
    connect(reply, &QNetworkReply::finished, this, [this, reply, list] {
        reply->deleteLater();
        m_watchdog.stop();
        if (m_cancelled) {
            finish(TUCompleteResult::StoppedBeforeAny);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            finish(TUCompleteResult::NetworkFailure,
                   tr("Ошибка загрузки файла: %1").arg(QStringLiteral("blocks.sig — ") + replyFailure(reply)),
                   QStringLiteral("blocks.sig"));
            return;
        }
        // A signature is short text; reading at most 1024 bytes bounds what a wrong answer can
        // pass on.
        acceptList(list, reply->read(1024));
    });
}

// Both sources meet here. The signature is checked over the raw bytes before anything is parsed,
// so no field of an unsigned list is used. Then the entries are checked and sorted, and the run
// either ends (list only) or goes on to the files.
void TUpdateDownloader::acceptList(const QByteArray &list, const QByteArray &signatureText)
{
    const std::optional<QByteArray> signature = UpdateSignature::fromText(signatureText, UpdateSignature::SignatureSize);
    if (!signature || !UpdateSignature::verify(list, *signature, m_options.publicKey)) {
        finish(TUCompleteResult::Error, tr("Список блоков blocks.php отвергнут: его подпись не подтверждает ключ издателя."),
               QStringLiteral("blocks.php"));
        return;
    }
    const BlockList::Parsed parsed = BlockList::parse(list, QDate::currentDate(), m_lastBlock);
    if (!parsed.ok) {
        finish(TUCompleteResult::Error, parsed.error, QStringLiteral("blocks.php"));
        return;
    }
    for (const BlockList::TDownloadFileInfo &entry : parsed.entries) {
        // SHA-256 is 32 bytes long. One entry without a full hash rejects the whole list before
        // any block is fetched, as verify() could not pass that block later.
        if (entry.sha256.size() != 32) {
            finish(TUCompleteResult::Error, tr("Поврежден блок: %1 (в списке нет его SHA-256)").arg(entry.fileName), entry.fileName);
            return;
        }
    }
    m_entries = parsed.entries;
    // Fetched in block order, so that a run cut short leaves the blocks that come first.
    std::sort(m_entries.begin(), m_entries.end(), [](const auto &a, const auto &b) { return a.blockNumber < b.blockNumber; });
    m_summary = parsed.summary;
    // m_entries is filled before this signal and before completed(), so a listener may read the
    // entries in either.
    Q_EMIT listReceived(m_summary);
    if (m_listOnly) {
        finish(TUCompleteResult::Nothing);
        return;
    }
    // A local run reads from its folder and creates nothing there.
    if (!m_localSource && !QDir().mkpath(m_folder)) {
        finish(TUCompleteResult::Error, tr("Невозможно создать папку %1").arg(QDir::toNativeSeparators(m_folder)));
        return;
    }
    m_progress.minimum = 1;
    m_progress.maximum = int(m_entries.size());
    m_progress.position = 1;
    sendProgress();
    nextFile();
}

// Takes the next step of the loop, and is where a cancel between two files takes effect. The
// result code tells whether any block had been verified by then.
void TUpdateDownloader::nextFile()
{
    if (m_cancelled) {
        finish(m_done.isEmpty() ? TUCompleteResult::StoppedBeforeAny : TUCompleteResult::StoppedAfterSome);
        return;
    }
    // A list without entries comes here at once and ends as AllFetched with nothing done.
    if (m_next >= m_entries.size()) {
        m_progress.position = m_progress.maximum;
        sendProgress();
        finish(TUCompleteResult::AllFetched);
        return;
    }
    const BlockList::TDownloadFileInfo &file = m_entries.at(m_next);
    sendMessage(TUMessage::FileStart, file.fileName);
    // The summary is sent again for each file with its size filled in, so listReceived() comes
    // more than once in a run.
    m_summary.currentFileSize = file.size;
    Q_EMIT listReceived(m_summary);
    fetchFile(file);
}

// Returns an empty string when the file matches, otherwise the reason for the user. Both hashes
// must agree with the list.
QString TUpdateDownloader::verify(const BlockList::TDownloadFileInfo &file, const QString &path) const
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return tr("файл не читается");
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    QCryptographicHash sha(QCryptographicHash::Sha256);
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(1 << 16);
        // An empty read before the end of the file is a read error; without this exit the loop
        // would not end.
        if (chunk.isEmpty()) {
            return tr("файл не читается");
        }
        md5.addData(chunk);
        sha.addData(chunk);
    }
    // toHex() gives lower case, so the list's text is trimmed and lowered first: " 0AFF" and
    // "0aff" compare equal.
    if (md5.result().toHex() != file.checksum.trimmed().toLower().toLatin1()) {
        return tr("MD5 не совпадает со списком");
    }
    if (sha.result() != file.sha256) {
        return tr("SHA-256 не совпадает со списком");
    }
    return QString();
}

// Settles one block: a file already present is verified, a local run without it fails, and
// otherwise the download starts or resumes. The size of the partial file is the resume offset, so
// 4096 bytes on disk ask the server for byte 4096 onwards.
void TUpdateDownloader::fetchFile(const BlockList::TDownloadFileInfo &file)
{
    const QString target = m_folder + u'/' + file.fileName;
    if (QFileInfo(target).isFile()) {
        // A complete file is not fetched again, but it is trusted no more than a new one.
        const QString problem = verify(file, target);
        if (!problem.isEmpty()) {
            // Removed so that it does not block the next run, which would find it and fail again
            // in the same way.
            QFile::remove(target);
            finish(TUCompleteResult::Error, tr("Поврежден блок: %1 (%2)").arg(file.fileName, problem), file.fileName);
            return;
        }
        fileVerified(file, target);
        return;
    }
    if (m_localSource) {
        finish(TUCompleteResult::Error, tr("Нет блока с №") + u' ' + QString::number(file.blockNumber), file.fileName);
        return;
    }
    const QString partial = target + partialSuffix();
    const QFileInfo partialInfo(partial);
    if (partialInfo.exists() && !partialInfo.isFile()) {
        finish(TUCompleteResult::Error, tr("Поврежден блок: %1 (%2)").arg(file.fileName, tr("на месте файла не файл")), file.fileName);
        return;
    }
    m_resumeFrom = partialInfo.exists() ? partialInfo.size() : 0;
    m_headersTaken = false;
    m_partial.setFileName(partial);
    QNetworkReply *reply = get(s_updatesPath + file.fileName, m_resumeFrom);
    connect(reply, &QNetworkReply::metaDataChanged, this, &TUpdateDownloader::onFileHeaders);
    connect(reply, &QNetworkReply::readyRead, this, &TUpdateDownloader::onFileData);
    connect(reply, &QNetworkReply::finished, this, &TUpdateDownloader::onFileFinished);
}

// Decides from the status how the partial file is opened: appended to for 206, emptied for 200,
// left closed otherwise. It acts once per reply, though both metaDataChanged() and onFileData()
// call it, since a second pass could truncate data already written.
void TUpdateDownloader::onFileHeaders()
{
    if (!m_reply || m_headersTaken) {
        return;
    }
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Leaves m_headersTaken unset, so the headers of the final answer are still handled.
    if (status >= 300 && status < 400) {
        return; // a redirect being followed
    }
    m_headersTaken = true;
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (status == 206 && m_resumeFrom > 0) {
        // The part must begin where the partial file ends, or the halves would not join.
        if (contentRangeStart(m_reply->rawHeader("Content-Range")) != m_resumeFrom) {
            m_failure = tr("сервер прислал не ту часть файла (%1)").arg(QString::fromLatin1(m_reply->rawHeader("Content-Range")));
            m_reply->abort();
            return;
        }
        mode |= QIODevice::Append;
    } else if (status == 200) {
        // The server sent the whole file: it replaces what was there, never follows it.
        mode |= QIODevice::Truncate;
        // get() had set the count to the resume offset; a whole file is counted from its first
        // byte.
        m_received = 0;
    } else if (status == 416 && m_resumeFrom > 0) {
        return; // nothing left to send: the partial file may be whole; the check decides
    } else {
        return; // the reply fails with this status
    }
    if (!m_partial.open(mode)) {
        m_failure = tr("невозможно записать %1").arg(QDir::toNativeSeparators(m_partial.fileName()));
        m_reply->abort();
    }
}

void TUpdateDownloader::onFileData()
{
    if (!m_reply) {
        return;
    }
    // Makes sure the file is open before the first write, whichever signal came first.
    onFileHeaders();
    // Asked again because onFileHeaders() may have aborted the reply, and onFileFinished() then
    // clears m_reply.
    if (!m_reply || !m_reply->isOpen()) {
        return;
    }
    // Read even when no file is open, so that the body of an error answer is drained and dropped.
    const QByteArray data = m_reply->readAll();
    if (!m_partial.isOpen()) {
        return;
    }
    const BlockList::TDownloadFileInfo &file = m_entries.at(m_next);
    // The list gives the size in whole kilobytes: a file longer by a kilobyte is not this block.
    if (m_received + data.size() >= file.size + 1024) {
        m_failure = tr("файл длиннее, чем сказано в списке");
        m_reply->abort();
        return;
    }
    if (m_partial.write(data) != data.size()) {
        m_failure = tr("невозможно записать %1").arg(QDir::toNativeSeparators(m_partial.fileName()));
        m_reply->abort();
        return;
    }
    m_received += data.size();
    Q_EMIT fileProgress(m_received, file.size);
}

// Ends one file's transfer: writes the last bytes, closes the partial file, sorts out cancel and
// failure, and gives the file its final name after verify() has passed.
void TUpdateDownloader::onFileFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply) {
        return;
    }
    m_watchdog.stop();
    // Must come before m_reply is cleared, as it reads the remaining data through it. It also
    // opens the file when the answer had no body and readyRead() never came.
    onFileData();
    reply->deleteLater();
    m_reply = nullptr;
    // Buffered data may fail to reach the disk only now, on a full disk for instance, so the
    // result is kept before close().
    const bool flushed = !m_partial.isOpen() || m_partial.flush();
    m_partial.close();
    const BlockList::TDownloadFileInfo file = m_entries.at(m_next);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The server has nothing past the resume offset, as when all 10240 bytes of a block were
    // received but the run stopped before the rename. The reply carries an error, yet the file
    // goes on to verify().
    const bool complete416 = status == 416 && m_resumeFrom > 0;
    // A failure noted before the cancel wins, so its cause is still reported.
    if (m_cancelled && m_failure.isEmpty()) {
        finish(m_done.isEmpty() ? TUCompleteResult::StoppedBeforeAny : TUCompleteResult::StoppedAfterSome);
        return;
    }
    if ((reply->error() != QNetworkReply::NoError && !complete416) || !flushed) {
        // The partial file stays for the next run to resume.
        finish(TUCompleteResult::Error, tr("Ошибка загрузки файла: %1").arg(file.fileName + QStringLiteral(" — ") + replyFailure(reply)),
               file.fileName);
        return;
    }
    const QString partial = m_partial.fileName();
    const QString target = m_folder + u'/' + file.fileName;
    const QString problem = verify(file, partial);
    if (!problem.isEmpty()) {
        // Resuming would only add to wrong bytes, so the next run has to start this block from
        // zero.
        QFile::remove(partial);
        finish(TUCompleteResult::Error, tr("Поврежден блок: %1 (%2)").arg(file.fileName, problem), file.fileName);
        return;
    }
    // QFile::rename() does not overwrite: it fails if a file with the target name has appeared
    // since fetchFile() looked.
    if (!QFile::rename(partial, target)) {
        finish(TUCompleteResult::Error, tr("Невозможно переименовать %1").arg(QDir::toNativeSeparators(partial)), file.fileName);
        return;
    }
    fileVerified(file, target);
}

// Shared end for blocks found in place and blocks just downloaded. m_next must move on before
// nextFile() is queued, or the same block would be taken again.
void TUpdateDownloader::fileVerified(const BlockList::TDownloadFileInfo &file, const QString &path)
{
    m_done.append({path, file.fileName, file.blockNumber, file.documentCount});
    sendMessage(TUMessage::FileDone, file.fileName);
    ++m_next;
    // Starts at 1 and stops at the maximum: with three files the positions after each are 2, 3 and
    // 3.
    m_progress.position = std::min(m_progress.position + 1, std::max(1, m_progress.maximum));
    sendProgress();
    // Through the loop, so that a long list of files already there does not nest.
    QMetaObject::invokeMethod(this, &TUpdateDownloader::nextFile, Qt::QueuedConnection);
}

void TUpdateDownloader::finish(int code, const QString &text, const QString &blockName)
{
    // Lets a run end once: a later call for the same run sends nothing.
    if (!m_running) {
        return;
    }
    m_watchdog.stop();
    if (m_cancelled && (code == TUCompleteResult::StoppedBeforeAny || code == TUCompleteResult::StoppedAfterSome)) {
        sendMessage(TUMessage::Halt, tr("Процесс обновления прерван!"));
    }
    // Cleared before the signal, so that a slot of completed() can start the next run straight
    // away.
    m_running = false;
    Q_EMIT completed({code, text, blockName});
}

void TUpdateDownloader::sendMessage(int kind, const QString &text)
{
    Q_EMIT message({kind, text});
}

void TUpdateDownloader::sendProgress()
{
    Q_EMIT progress(m_progress);
}
