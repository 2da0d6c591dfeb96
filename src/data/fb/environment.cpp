#include "environment.h"

#include "fberror.h"

#include <QDir>
#include <QFileInfoList>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <firebird/Interface.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

static void initFbResources()
{
    Q_INIT_RESOURCE(fbconfig);
}

namespace Fb {

namespace {

// Every process of the user must meet in the same lock folder, or two engines would work on one
// base without knowing of each other. So the place never comes from the environment (TMPDIR
// differs between a terminal and a desktop launcher): the user's runtime folder when the system
// keeps one, else /tmp.
QString userFolder()
{
    const QString runtime = QStringLiteral("/run/user/") + QString::number(getuid());
    struct stat st {};
    const bool ours = ::lstat(QFile::encodeName(runtime).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
    return (ours ? runtime : QStringLiteral("/tmp")) + QStringLiteral("/tovira-fb-") + QString::number(getuid());
}

// A folder only this user can use: created with mode 0700; an existing one must be a real
// folder owned by us (not a link planted by someone else).
void ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        throw Error(QStringLiteral("cannot create the folder %1").arg(path), 0, QStringLiteral("Firebird set-up"));
    }
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
        throw Error(QStringLiteral("%1 is not a private folder of this user").arg(path), 0,
                    QStringLiteral("Firebird set-up"));
    }
    if ((st.st_mode & 0077) != 0) {
        ::chmod(native.constData(), 0700);
    }
}

// Writes the file only when its content differs, atomically, so that several processes
// starting at once never see a half-written configuration.
void writeIfChanged(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink() && existing.open(QIODevice::ReadOnly)
        && existing.readAll() == content) {
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        throw Error(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()), 0,
                    QStringLiteral("Firebird set-up"));
    }
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()), 0,
                    QStringLiteral("Firebird set-up"));
    }
    return file.readAll();
}

void linkTo(const QString &link, const QString &target)
{
    const QFileInfo info(link);
    if (info.isSymLink() && info.symLinkTarget() == target) {
        return;
    }
    QFile::remove(link);
    if (!QFile::link(target, link)) {
        throw Error(QStringLiteral("cannot link %1 to %2").arg(link, target), 0, QStringLiteral("Firebird set-up"));
    }
}

std::once_flag s_prepared;

// The engine's shared files begin with a header of 16 bytes (its type, version and time) and then
// the mutex that guards them: a
// process-shared glibc mutex, whose lock word, owner thread and kind stand at its bytes 0, 8 and
// 16.
constexpr qint64 MutexOffset = 16;
constexpr int SharedMutexKind = 0x80;

bool heldByTheDead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The header: a type of the engine's (0xF0 and above), header version 1.
    std::array<unsigned char, MutexOffset + 20> header {};
    if (file.read(reinterpret_cast<char *>(header.data()), qint64(header.size())) != qint64(header.size()) || header[0] < 0xF0
        || header[1] != 0 || header[2] != 1 || header[3] != 0) {
        return false;
    }
    qint32 lock = 0;
    qint32 owner = 0;
    qint32 kind = 0;
    std::memcpy(&lock, header.data() + MutexOffset, sizeof lock);
    std::memcpy(&owner, header.data() + MutexOffset + 8, sizeof owner);
    std::memcpy(&kind, header.data() + MutexOffset + 16, sizeof kind);
    if (lock == 0 || owner <= 0 || (kind & SharedMutexKind) == 0) {
        return false;
    }
    // A thread's number names it under /proc whichever process it belongs to.
    struct stat st {};
    return ::stat(QByteArray("/proc/" + QByteArray::number(owner)).constData(), &st) != 0 && errno == ENOENT;
}

} // namespace

QString Environment::systemFolder()
{
    const QByteArray fromEnv = qgetenv("TOVIRA_FIREBIRD_SYSTEM_ROOT");
    if (!fromEnv.isEmpty()) {
        return QString::fromLocal8Bit(fromEnv);
    }
    return QStringLiteral(TOVIRA_FIREBIRD_SYSTEM_ROOT);
}

QString Environment::rootFolder()
{
    return userFolder() + QStringLiteral("/root");
}

QString Environment::lockFolder()
{
    return userFolder() + QStringLiteral("/lock");
}

void Environment::prepare()
{
    std::call_once(s_prepared, [] {
        initFbResources();
        const QString system = systemFolder();
        const QString root = rootFolder();
        ensurePrivateFolder(userFolder());
        ensurePrivateFolder(root);
        ensurePrivateFolder(root + QStringLiteral("/intl"));
        ensurePrivateFolder(lockFolder());

        writeIfChanged(root + QStringLiteral("/firebird.conf"), readFile(QStringLiteral(":/firebird/firebird.conf")));
        // The engine refuses a character-set module reached through a link: it must be a real copy.
        writeIfChanged(root + QStringLiteral("/intl/libfbintl.so"), readFile(system + QStringLiteral("/intl/libfbintl.so")));
        writeIfChanged(root + QStringLiteral("/intl/fbintl.conf"), readFile(system + QStringLiteral("/intl/fbintl.conf")));
        linkTo(root + QStringLiteral("/firebird.msg"), system + QStringLiteral("/firebird.msg"));
        linkTo(root + QStringLiteral("/plugins.conf"), QFileInfo(system + QStringLiteral("/plugins.conf")).canonicalFilePath());

        qputenv("FIREBIRD", QFile::encodeName(root));
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder()));
    });
}

int Environment::removeDeadLocks(const QString &folder)
{
    const QDir dir(folder.isEmpty() ? lockFolder() : folder);
    int removed = 0;
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("fb*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files) {
        if (!file.isSymLink() && heldByTheDead(file.absoluteFilePath()) && QFile::remove(file.absoluteFilePath())) {
            ++removed;
        }
    }
    return removed;
}

int Environment::removeDeadLocksOf(const QString &database, const QString &folder)
{
    const QDir dir(folder.isEmpty() ? lockFolder() : folder);
    QStringList names {QStringLiteral("fb12_trace"), QStringLiteral("fb_user_mapping")};
    // The engine names a base's files by its file's device and inode, each as eight bytes in the
    // machine's order (little-endian here), in hexadecimal.
    struct stat st {};
    if (::stat(QFile::encodeName(database).constData(), &st) == 0) {
        const quint64 device = quint64(st.st_dev);
        const quint64 inode = quint64(st.st_ino);
        QByteArray id(reinterpret_cast<const char *>(&device), sizeof device);
        id.append(reinterpret_cast<const char *>(&inode), sizeof inode);
        const QString hex = QString::fromLatin1(id.toHex());
        names << QStringLiteral("fb_lock_") + hex << QStringLiteral("fb12_monitor_") + hex;
    }
    int removed = 0;
    for (const QString &name : std::as_const(names)) {
        const QFileInfo file(dir.filePath(name));
        if (file.isFile() && !file.isSymLink() && heldByTheDead(file.absoluteFilePath()) && QFile::remove(file.absoluteFilePath())) {
            ++removed;
        }
    }
    return removed;
}

Firebird::IMaster *Environment::master()
{
    prepare();
    return Firebird::fb_get_master_interface();
}

} // namespace Fb
