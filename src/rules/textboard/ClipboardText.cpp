/*
 * Converts board text to clipboard text and back, pairing the charset conversion of textInCharset
 * with the change between CR LF and LF line breaks.
 */
#include "rules/textboard/ClipboardText.h"

#include "rules/textboard/BoardText.h"

QString toClipboardText(const QString &boardText)
{
    QString text = textInCharset(boardText, FontCharset::Ansi);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString fromClipboardText(const QString &clipboardText, FontCharset charset)
{
    return textInCharset(BoardText::withBoardBreaks(clipboardText), charset);
}
