#include "tempfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace TempFolder {

namespace {

QString s_base;
QString s_path;
QHash<QString, QStringList> s_registers;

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

void writeRegister(const QString &registerName)
{
    QByteArray text;
    for (const QString &entry : std::as_const(s_registers[registerName])) {
        text += entry.toUtf8() + '\n';
    }
    writeNewFile(filePath(registerName), text);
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
}

namespace {

// The folder is still the one made: a folder of ours, not a link. Once it has vanished, anyone may
// put something of their own under its name, and a link to a folder would pass for it.
bool stillPrivate(const QString &folder)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()
        && (st.st_mode & 0077) == 0;
}

} // namespace

QString path()
{
    if (!s_path.isEmpty() && stillPrivate(s_path)) {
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
    QStringList &entries = s_registers[registerName];
    if (entries.contains(file) && QFileInfo::exists(filePath(registerName))) {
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
    const QString registerFile = filePath(registerName);
    QFile stored(registerFile);
    if (stored.open(QIODevice::ReadOnly)) {
        QStringList entries;
        const QList<QByteArray> lines = stored.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (!line.trimmed().isEmpty()) {
                entries << QString::fromUtf8(line.trimmed());
            }
        }
        s_registers[registerName] = entries;
    }
    DeleteFolderTree(folder + QStringLiteral("/img"));
    removeInside(folder, folder + QLatin1Char('/') + EmblemFile);
    for (const QString &entry : std::as_const(s_registers[registerName])) {
        removeInside(folder, entry);
    }
    s_registers[registerName].clear();
    removeInside(folder, registerFile);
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
