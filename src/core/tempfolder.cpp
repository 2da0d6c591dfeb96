#include "tempfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace TempFolder {

namespace {

QString s_base;
QString s_path;
QHash<QString, QStringList> s_registers;

// Several runs of the program share the folder (one per program folder may run at once). Each run
// keeps registers of its own, named after its process, and holds a lock on "run.<pid>.lock" for
// as long as it lives: the kernel lets the lock go when the process ends, however it ends, so a
// register whose lock can be taken belongs to a run that is gone.
int s_runLock = -1;
QString s_runLockFile;

QString runLockName(qint64 pid)
{
    return QStringLiteral("run.%1.lock").arg(pid);
}

QString registerName(const QString &registerName, qint64 pid)
{
    return QStringLiteral("%1.%2").arg(registerName).arg(pid);
}

bool isInside(const QString &folder, const QString &file)
{
    const QString clean = QDir::cleanPath(file);
    return clean.startsWith(folder + QLatin1Char('/')) && !clean.contains(QLatin1String("/../"));
}

// Deletes a path only when it is a regular file (or a link, which is removed itself) inside the folder.
bool removeInside(const QString &folder, const QString &file)
{
    if (!isInside(folder, file)) {
        return false;
    }
    // The file's own folder, links resolved, must still lie in ours: a linked folder inside it
    // could otherwise lead anywhere.
    const QString parent = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (parent.isEmpty() || root.isEmpty() || (parent != root && !parent.startsWith(root + QLatin1Char('/')))) {
        return false;
    }
    struct stat st {};
    const QByteArray native = QFile::encodeName(file);
    if (::lstat(native.constData(), &st) != 0) {
        return true;
    }
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        return false;
    }
    return ::unlink(native.constData()) == 0;
}

// True when the path names a regular file itself, not a link to one.
bool isPlainFile(const QString &file)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes a new file beside the target and renames it over the name. A link found under the name
// is replaced, never written through (QSaveFile would follow it to its target), and a reader never
// sees half a file. The target's folder, links resolved, must lie in ours.
bool writeNewFile(const QString &file, const QByteArray &bytes)
{
    const QString folder = path();
    const QString parent = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (!isInside(folder, file) || parent.isEmpty() || root.isEmpty()
        || (parent != root && !parent.startsWith(root + QLatin1Char('/')))) {
        return false;
    }
    // Made with O_EXCL under a name of its own, so no planted path can stand in for it.
    QTemporaryFile out(parent + QStringLiteral("/.write-XXXXXX.tmp"));
    if (!out.open() || out.write(bytes) != bytes.size() || !out.flush()) {
        return false;
    }
    if (::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(file).constData()) != 0) {
        return false;
    }
    out.setAutoRemove(false);
    return true;
}

QStringList readRegister(const QString &file)
{
    QStringList entries;
    QFile stored(file);
    if (!isPlainFile(file) || !stored.open(QIODevice::ReadOnly)) {
        return entries;
    }
    const QList<QByteArray> lines = stored.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.trimmed().isEmpty()) {
            entries << QString::fromUtf8(line.trimmed());
        }
    }
    return entries;
}

bool sameFile(int fd, const QString &file)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(QFile::encodeName(file).constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

// Takes the lock of a run that may be gone; -1 when its run still holds it. The caller closes the
// descriptor, which lets the lock go.
int takeLockOfGoneRun(const QString &lockFile)
{
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !sameFile(fd, lockFile)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct OtherRuns
{
    QList<qint64> live;
    QList<qint64> gone;      // their lock is free or missing
    QStringList oldRegisters; // registers without a run, as older versions kept them
};

// The runs other than this one that left registers or locks in the folder.
OtherRuns otherRuns(const QString &folder)
{
    static const QRegularExpression registerFile(QStringLiteral("^(?:listfiles|listtree)(?:\\.(\\d+))?$"));
    static const QRegularExpression lockFile(QStringLiteral("^run\\.(\\d+)\\.lock$"));
    const qint64 own = ::getpid();
    QSet<qint64> seen;
    OtherRuns runs;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        QRegularExpressionMatch match = registerFile.match(name);
        if (!match.hasMatch()) {
            match = lockFile.match(name);
            if (!match.hasMatch()) {
                continue;
            }
        }
        if (match.captured(1).isEmpty()) {
            runs.oldRegisters << folder + QLatin1Char('/') + name;
            continue;
        }
        const qint64 pid = match.captured(1).toLongLong();
        if (pid == own || seen.contains(pid)) {
            continue;
        }
        seen.insert(pid);
        const QString lock = folder + QLatin1Char('/') + runLockName(pid);
        const int fd = QFileInfo::exists(lock) ? takeLockOfGoneRun(lock) : -2;
        if (fd == -1) {
            runs.live << pid;
        } else {
            runs.gone << pid;
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    return runs;
}

// What the live runs have registered: a file two runs showed stays while one of them lives.
QSet<QString> filesOfLiveRuns(const QString &folder, const QList<qint64> &live)
{
    QSet<QString> files;
    for (qint64 pid : live) {
        for (const QString &name : {ListFiles, ListTree}) {
            for (const QString &entry : readRegister(folder + QLatin1Char('/') + registerName(name, pid))) {
                files.insert(QDir::cleanPath(entry));
            }
        }
    }
    return files;
}

void removeEntries(const QString &folder, const QStringList &entries, const QSet<QString> &kept)
{
    for (const QString &entry : entries) {
        if (!kept.contains(QDir::cleanPath(entry))) {
            removeInside(folder, entry);
        }
    }
}

// Removes what a gone run registered, its registers and its lock, holding the lock meanwhile so
// that a new run given the same process number waits and then makes a lock of its own.
void cleanGoneRun(const QString &folder, qint64 pid, const QSet<QString> &kept)
{
    const QString lock = folder + QLatin1Char('/') + runLockName(pid);
    const int fd = QFileInfo::exists(lock) ? takeLockOfGoneRun(lock) : -2;
    if (fd == -1) {
        return; // it came to life meanwhile: a new run with that number
    }
    for (const QString &name : {ListFiles, ListTree}) {
        const QString file = folder + QLatin1Char('/') + registerName(name, pid);
        removeEntries(folder, readRegister(file), kept);
        removeInside(folder, file);
    }
    if (fd >= 0) {
        removeInside(folder, lock);
        ::close(fd);
    }
}

// What all runs share, the pictures and the emblem: removed only when no other run lives.
void cleanShared(const QString &folder)
{
    DeleteFolderTree(folder + QStringLiteral("/img"));
    removeInside(folder, folder + QLatin1Char('/') + EmblemFile);
}

// This run's lock, taken before it writes its first register.
void holdRunLock()
{
    const QString folder = path();
    const QString lock = folder + QLatin1Char('/') + runLockName(::getpid());
    if (s_runLock >= 0 && s_runLockFile == lock && sameFile(s_runLock, lock)) {
        return;
    }
    if (s_runLock >= 0) {
        ::close(s_runLock);
        s_runLock = -1;
    }
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            return;
        }
        // A cleaner holds the lock of a gone run with our number only while it removes it.
        if (::flock(fd, LOCK_EX) == 0 && sameFile(fd, lock)) {
            s_runLock = fd;
            s_runLockFile = lock;
            break;
        }
        ::close(fd);
    }
    // Registers under our number that this run has not written were left by a gone run that had
    // the number before.
    if (s_runLock >= 0) {
        for (const QString &name : {ListFiles, ListTree}) {
            const QString file = folder + QLatin1Char('/') + registerName(name, ::getpid());
            if (s_registers.value(name).isEmpty() && QFileInfo::exists(file)) {
                const OtherRuns runs = otherRuns(folder);
                removeEntries(folder, readRegister(file), filesOfLiveRuns(folder, runs.live));
                removeInside(folder, file);
            }
        }
    }
}

// The lock goes with the last register of this run: nothing is left to clean after it.
void releaseRunLockWhenDone()
{
    if (s_runLock < 0) {
        return;
    }
    for (const QString &name : {ListFiles, ListTree}) {
        if (QFileInfo::exists(filePath(registerName(name, ::getpid())))) {
            return;
        }
    }
    if (sameFile(s_runLock, s_runLockFile)) {
        ::unlink(QFile::encodeName(s_runLockFile).constData());
    }
    ::close(s_runLock);
    s_runLock = -1;
    s_runLockFile.clear();
}

void writeRegister(const QString &name)
{
    holdRunLock();
    QByteArray text;
    for (const QString &entry : std::as_const(s_registers[name])) {
        text += entry.toUtf8() + '\n';
    }
    writeNewFile(RegisterFile(name), text);
}

} // namespace

bool WriteNewFile(const QString &file, const QByteArray &bytes)
{
    return writeNewFile(file, bytes);
}

bool IsOwnFile(const QString &file)
{
    const QFileInfo info(file);
    return info.isFile() && !info.isSymLink();
}

void setBaseForTests(const QString &base)
{
    s_base = base;
    s_path.clear();
    s_registers.clear();
    if (s_runLock >= 0) {
        ::close(s_runLock);
        s_runLock = -1;
        s_runLockFile.clear();
    }
}

QString RegisterFile(const QString &name)
{
    return filePath(registerName(name, ::getpid()));
}

QString path()
{
    if (!s_path.isEmpty() && QFileInfo(s_path).isDir()) {
        return s_path;
    }
    const QString base = s_base.isEmpty() ? QDir::tempPath() : s_base;
    const QString folder = QStringLiteral("%1/MorvelTV-%2").arg(base).arg(getuid());
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error(QStringLiteral("cannot create %1").arg(folder).toStdString());
    }
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
        throw std::runtime_error(QStringLiteral("%1 is not a private folder of this user").arg(folder).toStdString());
    }
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        throw std::runtime_error(QStringLiteral("cannot make %1 private").arg(folder).toStdString());
    }
    s_path = folder;
    return s_path;
}

QString filePath(const QString &name)
{
    const QString folder = path();
    const QString file = QDir::cleanPath(folder + QLatin1Char('/') + name);
    return isInside(folder, file) ? file : QString();
}

void RegisterTempFile(const QString &name, const QString &registerName)
{
    const QString file = filePath(name);
    if (file.isEmpty()) {
        return;
    }
    // The lock first: a register left under this process number by a gone run is cleaned before
    // this run's entries go into it.
    holdRunLock();
    QStringList &entries = s_registers[registerName];
    if (entries.contains(file) && QFileInfo::exists(RegisterFile(registerName))) {
        return;
    }
    if (!entries.contains(file)) {
        entries << file;
    }
    writeRegister(registerName);
}

bool WriteTempTextFile(const QByteArray &text, const QString &name, bool overwrite)
{
    const QString file = filePath(name);
    if (file.isEmpty()) {
        return false;
    }
    // Only a file of our own is kept; a link under the name is replaced.
    if (!overwrite && isPlainFile(file)) {
        RegisterTempFile(name, ListFiles);
        return true;
    }
    if (!writeNewFile(file, text)) {
        return false;
    }
    RegisterTempFile(name, ListFiles);
    return true;
}

void CleanTempFiles(const QString &registerName)
{
    const QString folder = path();
    const QString registerFile = RegisterFile(registerName);
    if (QFileInfo::exists(registerFile)) {
        s_registers[registerName] = readRegister(registerFile);
    }
    const OtherRuns runs = otherRuns(folder);
    if (runs.live.isEmpty()) {
        cleanShared(folder);
    }
    removeEntries(folder, s_registers[registerName], filesOfLiveRuns(folder, runs.live));
    s_registers[registerName].clear();
    removeInside(folder, registerFile);
    releaseRunLockWhenDone();
}

void CleanLeftovers()
{
    const QString folder = path();
    holdRunLock();
    const OtherRuns runs = otherRuns(folder);
    const QSet<QString> kept = filesOfLiveRuns(folder, runs.live);
    for (qint64 pid : runs.gone) {
        cleanGoneRun(folder, pid, kept);
    }
    for (const QString &file : runs.oldRegisters) {
        removeEntries(folder, readRegister(file), kept);
        removeInside(folder, file);
    }
    if (runs.live.isEmpty()) {
        cleanShared(folder);
        // What a write cut short left beside its target.
        static const QRegularExpression partial(QStringLiteral("^\\.write-.*\\.tmp$"));
        const QStringList hidden = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : hidden) {
            if (partial.match(name).hasMatch()) {
                removeInside(folder, folder + QLatin1Char('/') + name);
            }
        }
    }
    releaseRunLockWhenDone();
}

bool DeleteFolderTree(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        return QFile::remove(folder);
    }
    if (!info.isDir()) {
        return !info.exists();
    }
    bool all = true;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            all = DeleteFolderTree(entry.filePath()) && all;
        } else {
            all = QFile::remove(entry.filePath()) && all;
        }
    }
    return QDir().rmdir(folder) && all;
}

bool DeleteFileIfExists(const QString &path)
{
    return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink() ? true : QFile::remove(path);
}

QStringList registered(const QString &registerName)
{
    return s_registers.value(registerName);
}

} // namespace TempFolder
