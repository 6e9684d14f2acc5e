#include "platform/FileReplace.h"

#include "core/FileNames.h"
#include "platform/RegularFile.h"
#include "platform/SaveTemporary.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <limits.h>
#include <unistd.h>

static_assert(kMaxPathBytes + 1 == PATH_MAX, "kMaxPathBytes is the system's PATH_MAX less its NUL");

namespace {

constexpr int kMaxLinkHops = 40;

QString errnoText(int error = errno)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file that a path finally names, following symbolic links (to a file that does not exist
// yet, too); nullopt, with errno set, for a loop or a link that cannot be read.
std::optional<QByteArray> followLinks(QByteArray path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0)
            return std::nullopt;
        if (length == ssize_t(sizeof target)) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        // A relative link names a file beside it.
        const QByteArray next(target, length);
        path = next.startsWith('/') ? next : path.left(path.lastIndexOf('/') + 1) + next;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            if (put == 0)
                errno = ENOSPC;
            return false;
        }
        done += put;
    }
    return true;
}

} // namespace

bool replaceFileContents(const QString &path, const QByteArray &bytes, QString *error, NewFileAccess access,
                         struct stat *written)
{
    const std::optional<QByteArray> target = followLinks(encodeFileName(path));
    if (!target) {
        *error = errnoText();
        return false;
    }
    struct stat old;
    const bool exists = ::stat(target->constData(), &old) == 0;
    if (!exists && errno != ENOENT) {
        *error = errnoText();
        return false;
    }
    if (exists) {
        if (QString reason = notRegularFileReason(old.st_mode); !reason.isEmpty()) {
            *error = reason;
            return false;
        }
    }

    // A file that exists keeps its mode, and a new store gets its own, whatever the umask:
    // the temporary file is created private and given that mode before anything is written.
    // A new document is created with the mode that any new file gets.
    const bool ownMode = exists || access == NewFileAccess::Private;
    SaveTemporary temporary(*target, ownMode ? 0600 : 0666);
    if (temporary.fd() < 0) {
        *error = errnoText();
        return false;
    }
    // A file system without modes may refuse; the file then has the mode it was created with.
    if (ownMode)
        ::fchmod(temporary.fd(), exists ? (old.st_mode & 07777) : 0600);
    if (!writeAll(temporary.fd(), bytes) || ::fsync(temporary.fd()) != 0 || !temporary.renameOverTarget()) {
        *error = errnoText();
        return false;
    }
    // After the rename, which moves the status change time.
    if (written && ::fstat(temporary.fd(), written) != 0)
        *written = {};
    removeStaleTemporaries(*target);
    return true;
}
