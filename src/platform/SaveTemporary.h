#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <sys/types.h>

// The temporary file that a replace writes beside the file it replaces, then renames over it.
// Its name is the file's, ".tmp-" and 12 random lower-case letters and digits; it is created
// exclusively and never through a link, and its writer holds a lock on it (flock) for as long
// as it lives. So one that a killed writer left can be told from one that another program is
// writing, and from a file of the user's whose name only begins the same way.
class SaveTemporary final
{
    Q_DISABLE_COPY_MOVE(SaveTemporary)

public:
    // Creates it beside `target` (a path in the system's bytes) with `mode`, less the umask.
    // On failure fd() is -1 and errno says why.
    SaveTemporary(const QByteArray &target, mode_t mode);
    // Removes it, unless it became the target.
    ~SaveTemporary();

    int fd() const { return m_fd; }
    // Renames it over the target; false, with errno set, when that failed.
    bool renameOverTarget();

private:
    QByteArray m_target;
    QByteArray m_name;
    int m_fd = -1;
    bool m_renamed = false;
};

// Removes what killed writers of `target` left: regular files of this user's with the name of
// one of its temporary files that no writer holds. Links, files of other users' and names that
// only begin the same way are left alone.
void removeStaleTemporaries(const QByteArray &target);
