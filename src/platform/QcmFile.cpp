/*
 * Reads custom map files no further than QcmFormat's record limit, either once through
 * readRegularFile or through the slot, which keeps the file open and records its path only after a
 * successful read.
 */
#include "platform/QcmFile.h"

#include "rules/fonts/QcmFormat.h"

namespace {

constexpr qint64 kReadLimit = QcmFormat::kMaxRecordBytes;

} // namespace

std::optional<QByteArray> readQcmFile(const QString &path, QString *error)
{
    return readRegularFile(path, kReadLimit, error);
}

std::optional<QByteArray> CustomMapFileSlot::open(const QString &path, QString *error)
{
    close();
    if (!m_file.open(path, error))
        return std::nullopt;
    std::optional<QByteArray> bytes = m_file.read(kReadLimit, error);
    if (!bytes) {
        close();
        return std::nullopt;
    }
    m_path = path;
    return bytes;
}

void CustomMapFileSlot::close()
{
    m_file.close();
    m_path.clear();
}
