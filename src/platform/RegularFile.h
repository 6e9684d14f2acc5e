#pragma once

#include <QString>

#include <sys/types.h>

// Why a file of this mode (st_mode) is neither read nor replaced: the program reads and
// writes regular files only (a named pipe would wait for a writer, a device may act on being
// opened, and a replace would put a file in its place). The empty text for a regular file.
QString notRegularFileReason(mode_t mode);
