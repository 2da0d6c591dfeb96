/*
 * Reads a whole file into memory under a size bound. One descriptor serves from the type check to
 * the last byte, so renaming or replacing the path meanwhile does not change which file is read.
 * Failures go through a helper that fills the optional reason and returns an empty optional,
 * whereas an empty file gives an empty array.
 */
#include "regularfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

// Closes the descriptor on each early return. Copying is deleted because two owners would close
// the same number twice.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::optional<QByteArray> refuse(QString *error, const QString &reason)
{
    if (error) {
        *error = reason;
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> read(const QString &path, qint64 maxSize, QString *error)
{
    // Without O_NONBLOCK opening a pipe would wait for a writer that may never come.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        return refuse(error, QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat st {};
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return refuse(error, QStringLiteral("cannot read %1: not a regular file").arg(path));
    }
    if (st.st_size > maxSize) {
        return refuse(error, QStringLiteral("cannot read %1: larger than %2 bytes").arg(path).arg(maxSize));
    }
    // The size may change while reading: one byte beyond the bound is read to notice growth.
    QByteArray content(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype used = 0;
    while (used <= maxSize) {
        // Growing before the read keeps the requested length above zero; a zero-length read would
        // return 0 and look like the end of the file. With maxSize 10 and 4 bytes reported, the
        // buffer goes 5, 10, 11, and an eleventh byte proves the file too large.
        if (used == content.size()) {
            content.resize(qsizetype(std::min<qint64>(maxSize + 1, qint64(content.size()) * 2)));
        }
        const ssize_t got = ::read(file.get(), content.data() + used, size_t(content.size() - used));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refuse(error, QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (got == 0) {
            break;
        }
        used += got;
    }
    if (used > maxSize) {
        return refuse(error, QStringLiteral("cannot read %1: larger than %2 bytes").arg(path).arg(maxSize));
    }
    // Drops the tail that no read has filled, which is still uninitialized.
    content.truncate(used);
    return content;
}

} // namespace RegularFile
