/*
 * Opens a path read-only as a regular file and reads up to a byte limit from its start with pread,
 * reporting failures as strerror text through `error`, which must not be null. The name is checked
 * with stat before opening and the descriptor with fstat after, so a special file is refused
 * before it is opened and a name swapped in between is still caught. readRegularFile pairs one
 * open with one read and closes when it returns.
 */
#include "platform/ReadOnlyFile.h"

#include "core/FileNames.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

ReadOnlyFile::~ReadOnlyFile()
{
    close();
}

bool ReadOnlyFile::open(const QString &path, QString *error)
{
    close();
    const QByteArray name = encodeFileName(path);
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) != 0) {
        *error = errnoText(errno);
        return false;
    }
    if (QString reason = notRegularFileReason(info.st_mode); !reason.isEmpty()) {
        *error = reason;
        return false;
    }
    // O_NONBLOCK keeps the open from waiting if the name has become a FIFO since stat; O_NOCTTY
    // keeps a terminal from becoming the controlling one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *error = errnoText(errno);
        return false;
    }
    // The name may have been swapped for something else since the check above.
    QString reason = ::fstat(fd, &info) != 0 ? errnoText(errno) : notRegularFileReason(info.st_mode);
    if (!reason.isEmpty()) {
        *error = reason;
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void ReadOnlyFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::optional<QByteArray> ReadOnlyFile::read(qint64 maxBytes, QString *error) const
{
    if (m_fd < 0) {
        *error = errnoText(EBADF);
        return std::nullopt;
    }
    QByteArray bytes;
    // The buffer takes the whole limit up front and is cut back to what was read, which is less at
    // end of file.
    bytes.resize(maxBytes);
    qint64 done = 0;
    while (done < maxBytes) {
        const ssize_t got = ::pread(m_fd, bytes.data() + done, size_t(maxBytes - done), off_t(done));
        // A read interrupted by a signal is retried at the same offset.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = errnoText(errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *error)
{
    ReadOnlyFile file;
    if (!file.open(path, error))
        return std::nullopt;
    return file.read(maxBytes, error);
}
