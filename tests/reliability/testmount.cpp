/*
 * Mounts file systems for tests with Linux mount calls and hands each one back as a TMount, whose
 * destructor unmounts it. enterPrivateNamespace has to succeed first, or the mounts land in the
 * namespace the process started in. A failed step puts its reason in *why and gives false or null.
 */
#include "testmount.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace TestMount {

namespace {

// Reads errno, so it must be called right after the failing call, before another one can overwrite
// it.
QString reason(const char *what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

bool enterPrivateNamespace(QString *why)
{
    if (::unshare(CLONE_NEWNS) != 0) {
        *why = reason("a private mount namespace cannot be made (root is needed)");
        return false;
    }
    // Without this a mount made here would still reach the namespace we came from.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *why = reason("mounts cannot be made private");
        return false;
    }
    return true;
}

TMount::~TMount()
{
    // A file the engine still holds keeps the file system busy: detach it all the same.
    if (::umount2(QFile::encodeName(m_folder).constData(), 0) != 0) {
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
}

std::unique_ptr<TMount> tmpfs(const QString &folder, qint64 bytes, QString *why)
{
    QDir().mkpath(folder);
    // For 4 << 20 bytes this gives "size=4194304,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        *why = reason("a tmpfs cannot be mounted");
        return {};
    }
    return std::make_unique<TMount>(folder);
}

std::unique_ptr<TMount> readOnlyView(const QString &source, const QString &folder, QString *why)
{
    QDir().mkpath(folder);
    const QByteArray target = QFile::encodeName(folder);
    if (::mount(QFile::encodeName(source).constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0) {
        *why = reason("a folder cannot be bound");
        return {};
    }
    // Owned before the remount, so that the early return below also undoes the bind.
    auto mounted = std::make_unique<TMount>(folder);
    // A bind mount ignores MS_RDONLY when it is first made; only this second call makes it
    // read-only.
    if (::mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        *why = reason("a bound folder cannot be made read-only");
        return {};
    }
    return mounted;
}

QString fillUp(const QString &folder)
{
    const QString file = folder + QStringLiteral("/filler");
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        return file;
    }
    // Large pieces first, then single pages, until not one more byte fits.
    const QByteArray block(1 << 20, 'x');
    // The sizes run 1048576, 65536, 4096, 256, 16, 1; then 1 / 16 is 0 and the loop ends. A short
    // or failed write moves on to the next smaller size.
    for (qsizetype size = block.size(); size >= 1; size /= 16) {
        while (::write(fd, block.constData(), size_t(size)) == size) {
        }
    }
    ::close(fd);
    return file;
}

} // namespace TestMount
