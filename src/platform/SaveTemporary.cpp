#include "platform/SaveTemporary.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 100;
constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kRandomLength = 12;

// What a temporary file's name has between its target's name and the random part.
QByteArray prefixOf(const QByteArray &target)
{
    return target + ".tmp-";
}

QByteArray randomPart()
{
    QByteArray part(kRandomLength, Qt::Uninitialized);
    for (char &c : part)
        c = kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet - 1))];
    return part;
}

// Whether `name` is `prefix` and a random part.
bool isTemporaryName(const char *name, const QByteArray &prefix)
{
    if (std::strlen(name) != size_t(prefix.size() + kRandomLength)
        || std::strncmp(name, prefix.constData(), size_t(prefix.size())) != 0)
        return false;
    const char *random = name + prefix.size();
    return std::strspn(random, kAlphabet) == size_t(kRandomLength);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SaveTemporary::SaveTemporary(const QByteArray &target, mode_t mode)
    : m_target(target)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        m_name = prefixOf(target) + randomPart();
        // O_EXCL fails on any name that exists, a planted link included, so nothing but a
        // new file of ours is written.
        const int fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return;
        // A sweep that came between the creation and the lock found the file without a
        // writer: it holds the lock, or has removed the name. Then another name is taken. A
        // file system without locks gives no protection, and no sweep removes anything there.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        struct stat opened;
        struct stat named;
        if ((locked || errno != EWOULDBLOCK) && ::fstat(fd, &opened) == 0 && ::lstat(m_name.constData(), &named) == 0
            && sameFile(opened, named)) {
            m_fd = fd;
            return;
        }
        ::close(fd);
    }
    errno = EEXIST;
}

SaveTemporary::~SaveTemporary()
{
    if (m_fd < 0)
        return;
    if (!m_renamed)
        ::unlink(m_name.constData());
    ::close(m_fd);
}

bool SaveTemporary::renameOverTarget()
{
    m_renamed = std::rename(m_name.constData(), m_target.constData()) == 0;
    return m_renamed;
}

void removeStaleTemporaries(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray prefix = prefixOf(target.mid(slash + 1));
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name, prefix))
            continue;
        // Looked at before it is opened: a link is not followed, and nothing but a regular
        // file is opened.
        struct stat named;
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)
            || named.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Its writer holds the lock while it lives. Under the lock, the name is looked at once
        // more: it still names the file that was locked.
        struct stat opened;
        struct stat still;
        if (::fstat(fd, &opened) == 0 && sameFile(opened, named) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, entry->d_name, &still, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(still, opened))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}
