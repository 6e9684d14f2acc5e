/*
 * Keeps the board's text, selection and undo history in step: every edit enters through insert or
 * remove, which first record a TextEdit in the history and then change the text through replace,
 * and undo and redo replay those steps through replace as well. Incoming text is turned into board
 * breaks and the board's charset before any length check, so room() is measured in the characters
 * that will really be stored. Each edit returns a Change with the position, removed and inserted
 * counts, in the form VisualLines::update takes.
 */
#include "rules/textboard/TextBoardBuffer.h"

#include "rules/textboard/BoardText.h"
#include "rules/textboard/PasteRoom.h"

#include <limits>

void TextBoardBuffer::setText(const QString &text)
{
    // The history is cleared because its steps hold positions and characters of the old text.
    m_text = textInCharset(BoardText::withBoardBreaks(text), m_charset);
    m_anchor = m_caret = 0;
    m_history.clear();
}

bool TextBoardBuffer::setCharset(FontCharset charset)
{
    m_charset = charset;
    QString text = textInCharset(m_text, charset);
    if (text == m_text)
        return false;
    m_text = std::move(text);
    m_history.clear();
    return true;
}

qsizetype TextBoardBuffer::room() const
{
    if (m_maxLength <= 0)
        return std::numeric_limits<int>::max();
    // Example: limit 100, length 90, selection 5 gives 15. After the limit is lowered below the
    // length the result is negative, which insert treats as 0.
    return m_maxLength - (length() - selectionLength());
}

QString TextBoardBuffer::selectedText() const
{
    return m_text.mid(selectionStart(), selectionLength());
}

void TextBoardBuffer::setSelection(qsizetype anchor, qsizetype caret)
{
    m_anchor = BoardText::validPosition(m_text, anchor);
    m_caret = BoardText::validPosition(m_text, caret);
}

TextBoardBuffer::Change TextBoardBuffer::replace(qsizetype position, qsizetype length, const QString &with)
{
    // The removed characters are taken before the replacement so that the Change can still carry
    // them.
    Change change{position, length, with.size(), m_text.mid(position, length)};
    m_text.replace(position, length, with);
    return change;
}

std::optional<TextBoardBuffer::Change> TextBoardBuffer::insert(const QString &text, EditHistory::Kind kind,
                                                               Overflow overflow)
{
    QString inserted = textInCharset(BoardText::withBoardBreaks(text), m_charset);
    const qsizetype free = room();
    if (inserted.size() > free) {
        if (overflow == Overflow::Refuse)
            return std::nullopt;
        // Cut keeps only the part that fits, and partialText is never given less than 0.
        inserted = PasteRoom::partialText(inserted, int(std::max<qsizetype>(0, free)));
    }
    // An empty insertion with no selection would change nothing, so no history step is recorded.
    if (inserted.isEmpty() && !hasSelection())
        return std::nullopt;
    const qsizetype start = selectionStart();
    // The step is recorded before replace because it reads the selection and its text from the
    // state before the edit.
    m_history.record(TextEdit{start, selectedText(), inserted, m_anchor, m_caret}, kind);
    const Change change = replace(start, selectionLength(), inserted);
    m_anchor = m_caret = start + inserted.size();
    return change;
}

std::optional<TextBoardBuffer::Change> TextBoardBuffer::remove(qsizetype from, qsizetype to, EditHistory::Kind kind)
{
    // Both ends are snapped to caret positions, so the range never splits a CR LF.
    from = BoardText::validPosition(m_text, from);
    to = BoardText::validPosition(m_text, to);
    if (from > to)
        std::swap(from, to);
    if (from == to)
        return std::nullopt;
    m_history.record(TextEdit{from, m_text.mid(from, to - from), QString(), m_anchor, m_caret}, kind);
    const Change change = replace(from, to - from, QString());
    m_anchor = m_caret = from;
    return change;
}

std::optional<TextBoardBuffer::Change> TextBoardBuffer::undo()
{
    const std::optional<TextEdit> step = m_history.undo();
    if (!step)
        return std::nullopt;
    // Takes out the inserted characters at the step's position, puts the removed ones back and
    // restores the selection from before the edit.
    const Change change = replace(step->position, step->inserted.size(), step->removed);
    setSelection(step->anchorBefore, step->caretBefore);
    return change;
}

std::optional<TextBoardBuffer::Change> TextBoardBuffer::redo()
{
    const std::optional<TextEdit> step = m_history.redo();
    if (!step)
        return std::nullopt;
    // Like insert and remove, the caret is placed after the inserted text.
    const Change change = replace(step->position, step->removed.size(), step->inserted);
    m_anchor = m_caret = step->position + step->inserted.size();
    return change;
}
