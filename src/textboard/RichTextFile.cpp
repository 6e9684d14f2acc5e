#include "textboard/RichTextFile.h"

#include "platform/FileReplace.h"
#include "platform/ReadOnlyFile.h"
#include "rules/textboard/RtfReader.h"
#include "textboard/RichTextBox.h"

bool RichTextFile::LoadFile(const QString &path, Kind kind, FontCharset charset)
{
    // One byte more than an RTF file may have, so the reader can tell it is too long.
    const qint64 limit = kind == Kind::Rtf ? RtfLimits::kMaxInputBytes + 1 : kMaxPlainTextBytes;
    const std::optional<QByteArray> bytes = readRegularFile(path, limit, &m_error);
    if (!bytes)
        return false;
    if (kind == Kind::Rtf)
        return m_box.setTextRTF(*bytes, &m_error);
    m_box.setText(decodeText(*bytes, charset));
    return true;
}

bool RichTextFile::SaveFile(const QString &path, Kind kind, FontCharset charset)
{
    const QByteArray bytes = kind == Kind::Rtf ? m_box.TextRTF() : encodeText(m_box.Text(), charset);
    // A short write (a full disk) fails the save and leaves the old file whole.
    return replaceFileContents(path, bytes, &m_error);
}
