/*
 * Owns the buffer and the rich-text twin. Every view edit goes through edited, which marks the
 * document changed only when the buffer reports a change. setText marks it changed unconditionally
 * and hands the old text to textReplaced. setModified emits modifiedChanged only when the flag
 * actually flips, and setLoadedFile emits pathChanged only when the path differs. setOpenFile
 * records the file about to load and emits nothing.
 */
#include "textboard/TextBoardDocument.h"

#include "textboard/RichTextBox.h"

TextBoardDocument::TextBoardDocument(QObject *parent)
    : QObject(parent)
    , m_rtf(std::make_unique<RichTextBox>())
{
}

TextBoardDocument::~TextBoardDocument() = default;

void TextBoardDocument::setText(const QString &text)
{
    // The old text is captured before it is replaced, so views can report the replacement to
    // accessibility.
    const QString before = m_buffer.text();
    m_buffer.setText(text);
    // Setting the text is always a change, as in the classic box, even to the same text.
    setModified(true);
    Q_EMIT textReplaced(before);
}

void TextBoardDocument::clear()
{
    // The text is emptied through setText, so clearing marks the document changed and views follow
    // textReplaced. The twin is emptied afterwards.
    setText(QString());
    m_rtf->setText(QString());
}

bool TextBoardDocument::setCharset(FontCharset charset)
{
    return m_buffer.setCharset(charset);
}

std::optional<TextBoardDocument::Change> TextBoardDocument::edited(std::optional<Change> change)
{
    // A refused or empty edit returns nullopt, which leaves the changed flag as it was. The same
    // optional is passed back so the view can lay out the change.
    if (change)
        setModified(true);
    return change;
}

std::optional<TextBoardDocument::Change> TextBoardDocument::insert(const QString &text, EditHistory::Kind kind,
                                                                   TextBoardBuffer::Overflow overflow)
{
    return edited(m_buffer.insert(text, kind, overflow));
}

std::optional<TextBoardDocument::Change> TextBoardDocument::remove(qsizetype from, qsizetype to, EditHistory::Kind kind)
{
    return edited(m_buffer.remove(from, to, kind));
}

std::optional<TextBoardDocument::Change> TextBoardDocument::undo()
{
    return edited(m_buffer.undo());
}

std::optional<TextBoardDocument::Change> TextBoardDocument::redo()
{
    return edited(m_buffer.redo());
}

void TextBoardDocument::setModified(bool changed)
{
    // Repeated calls with the same value emit nothing.
    if (changed == m_changed)
        return;
    m_changed = changed;
    Q_EMIT modifiedChanged(changed);
}

void TextBoardDocument::setOpenFile(const QString &path, const QString &name)
{
    m_openPath = path;
    m_openName = name;
}

void TextBoardDocument::setLoadedFile(const QString &path, const QString &name)
{
    // The comparison is made before assigning. A new name for the same path emits nothing.
    const bool moved = path != m_loadedPath;
    m_loadedPath = path;
    m_loadedName = name;
    if (moved)
        Q_EMIT pathChanged(path);
}
