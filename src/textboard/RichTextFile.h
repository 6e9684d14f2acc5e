#pragma once

#include "rules/fonts/Charset.h"

#include <QString>

class RichTextBox;

// The rich-text twin's files: plain text files, 8-bit text in a charset (see Charset.h) with
// their line breaks as they are, and RTF files through our reader and writer. A failed load
// or save reports why (errorString()) and leaves the twin, and the file, as they were.
// Loading refuses a FIFO, a device or a folder without waiting on it. Saving writes a
// temporary file beside the target and renames it over the target only when everything was
// written.
class RichTextFile final
{
    Q_DISABLE_COPY_MOVE(RichTextFile)

public:
    enum class Kind { PlainText, Rtf };

    // The largest plain text file LoadFile reads; a longer one loads its first part (the
    // TextBoard takes no more than 61,440 characters anyway). RTF files are bounded by
    // RtfLimits::kMaxInputBytes and refused beyond it.
    static constexpr qint64 kMaxPlainTextBytes = 1024 * 1024;

    explicit RichTextFile(RichTextBox &box)
        : m_box(box)
    {
    }

    bool LoadFile(const QString &path, Kind kind, FontCharset charset = FontCharset::Ansi);
    bool SaveFile(const QString &path, Kind kind, FontCharset charset = FontCharset::Ansi);
    QString errorString() const { return m_error; }

private:
    RichTextBox &m_box;
    QString m_error;
};
