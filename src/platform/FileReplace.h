#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// Who may read a file that a replace creates: the settings store holds the paths of its
// user's files and is that user's alone; a document gets the mode every new file gets (0666
// less the umask). A file that exists keeps its own mode either way.
enum class NewFileAccess { Default, Private };

// Writes `bytes` as the whole new content of the file that `path` names, through symbolic
// links (the link stays, its target is replaced): into a temporary file beside it (see
// SaveTemporary), synced to the disk and renamed over the file only when every byte was
// written; what earlier writes of the file that were killed on the way left is then removed.
// A name that exists but is no regular file (a folder, a named pipe, a device, also behind a
// link) is refused and left as it is. A failed write (a read-only folder, a full disk) leaves
// the old file, if there was one, as it was and no temporary behind; `error` then says why.
// On success `written`, when given, is the new file's status.
bool replaceFileContents(const QString &path, const QByteArray &bytes, QString *error,
                         NewFileAccess access = NewFileAccess::Default, struct stat *written = nullptr);
