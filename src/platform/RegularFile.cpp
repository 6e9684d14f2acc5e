/*
 * Maps a file mode to a refusal text: empty for a regular file, the system's EISDIR message for a
 * directory.
 */
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

QString notRegularFileReason(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    return QStringLiteral("Not a regular file");
}
