/*
 * Exposes a TextBoardEdit to assistive tools through Qt's accessibility interfaces. A factory,
 * installed once, creates a TextBoardAccessible for each TextBoardEdit. That object answers text,
 * selection, caret, boundary, geometry and attribute queries by reading the edit widget, and
 * carries out edits by driving it. The edit calls the static textChanged and selectionChanged
 * helpers to announce its changes, and they send nothing while no accessibility client is active.
 * Every boundary query goes through boundaryAt, and the before and after queries step to the
 * neighbouring piece from that piece's edges. Edits made through the interface select a range and
 * then replace the selection, so they meet the same length limit as setSelText.
 */
#include "textboard/TextBoardAccessible.h"

#include "rules/textboard/BoardText.h"
#include "rules/textboard/WordRule.h"
#include "textboard/TextBoardEdit.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Factory handed to QAccessible. The class-name key is ignored and qobject_cast decides. Returning
// nullptr for any other object lets Qt build that object's interface some other way.
QAccessibleInterface *createFor(const QString &key, QObject *object)
{
    Q_UNUSED(key)
    if (auto *edit = qobject_cast<TextBoardEdit *>(object))
        return new TextBoardAccessible(edit);
    return nullptr;
}

// [start, end) of the piece QTextBoundaryFinder finds around `offset`.
std::pair<int, int> finderBoundary(const QString &text, int offset, QTextBoundaryFinder::BoundaryType type)
{
    // The finder is positioned at the offset. If the offset already lies on a boundary, that
    // boundary starts the piece. Otherwise the finder steps back to the previous one. For example,
    // an offset of 5 between sentence boundaries 4 and 7 gives [4, 7).
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(offset);
    const int start = finder.isAtBoundary() ? offset : int(finder.toPreviousBoundary());
    // toPreviousBoundary moved the finder, so it is put back at the offset before searching
    // forward.
    finder.setPosition(offset);
    const int end = int(finder.toNextBoundary());
    // Both searches return -1 when no boundary exists in that direction, so the start is held at 0
    // and a missing end becomes the text's length.
    return {std::max(0, start), end < 0 ? int(text.size()) : end};
}

} // namespace

// The EditableText role, together with the text interfaces that interface_cast returns, is what
// lets screen readers treat the board as an editable text field.
TextBoardAccessible::TextBoardAccessible(TextBoardEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

void TextBoardAccessible::install()
{
    // A function-local static runs its initializer once per process. Every TextBoardEdit
    // constructor calls install, but the factory is registered only the first time.
    static const bool installed = [] {
        QAccessible::installFactory(createFor);
        return true;
    }();
    Q_UNUSED(installed)
}

void TextBoardAccessible::textChanged(TextBoardEdit *edit, int position, const QString &removed,
                                      const QString &inserted)
{
    // Building and sending the events is skipped when no accessibility client listens.
    if (!QAccessible::isActive())
        return;
    // The event carries where the change begins, the text it took out and the text it put in. A
    // whole-text replacement is reported as position 0 with the old and new full texts.
    QAccessibleTextUpdateEvent event(edit, position, removed, inserted);
    QAccessible::updateAccessibility(&event);
}

void TextBoardAccessible::selectionChanged(TextBoardEdit *edit)
{
    if (!QAccessible::isActive())
        return;
    // The caret event goes out first, then the selection event. An empty selection is reported
    // with equal start and end, at SelStart.
    QAccessibleTextCursorEvent cursor(edit, edit->caretPosition());
    QAccessible::updateAccessibility(&cursor);
    QAccessibleTextSelectionEvent selection(edit, edit->SelStart(), edit->SelStart() + edit->SelLength());
    QAccessible::updateAccessibility(&selection);
}

TextBoardEdit *TextBoardAccessible::edit() const
{
    // widget() is the TextBoardEdit given to the constructor, and the factory creates this class
    // only for such objects, so the static_cast holds.
    return static_cast<TextBoardEdit *>(widget());
}

void *TextBoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Both text interfaces are implemented by this object itself. Any other interface type is
    // answered by QAccessibleWidget.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextBoardAccessible::state() const
{
    // The widget's own state (focus, enabled and so on) is kept, and only the editing flags are
    // added.
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString TextBoardAccessible::text(QAccessible::Text type) const
{
    // Value is the whole text. Name, Description and the other kinds come from the widget as
    // usual.
    if (type == QAccessible::Value)
        return edit()->Text();
    return QAccessibleWidget::text(type);
}

void TextBoardAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The outputs are zeroed first, so an unknown index or an empty selection reports 0, 0. The
    // edit has at most one selection, so only index 0 exists.
    if (selectionIndex != 0 || edit()->SelLength() == 0)
        return;
    *startOffset = edit()->SelStart();
    *endOffset = edit()->SelStart() + edit()->SelLength();
}

int TextBoardAccessible::selectionCount() const
{
    // An empty selection counts as no selection, which matches what selection() reports.
    return edit()->SelLength() > 0 ? 1 : 0;
}

void TextBoardAccessible::addSelection(int startOffset, int endOffset)
{
    // The board holds a single selection, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

void TextBoardAccessible::removeSelection(int selectionIndex)
{
    // Removing the selection collapses it onto the caret, so the caret does not move.
    if (selectionIndex == 0)
        edit()->select(edit()->caretPosition(), edit()->caretPosition());
}

void TextBoardAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // select takes (anchor, caret), so endOffset becomes the caret position.
    if (selectionIndex == 0)
        edit()->select(startOffset, endOffset);
}

int TextBoardAccessible::cursorPosition() const
{
    return edit()->caretPosition();
}

void TextBoardAccessible::setCursorPosition(int position)
{
    // Setting the cursor also drops any selection.
    edit()->select(position, position);
}

QString TextBoardAccessible::text(int startOffset, int endOffset) const
{
    const QString text = edit()->Text();
    // The start is clamped into the text. A negative end means the end of the text, and the end is
    // never allowed before the start. With 10 characters, text(3, -1) is mid(3, 7), and text(8, 4)
    // is empty at 8.
    const int start = std::clamp(startOffset, 0, int(text.size()));
    const int end = std::clamp(endOffset < 0 ? int(text.size()) : endOffset, start, int(text.size()));
    return text.mid(start, end - start);
}

std::pair<int, int> TextBoardAccessible::boundaryAt(int offset, QAccessible::TextBoundaryType type) const
{
    const QString text = edit()->Text();
    const int n = int(text.size());
    // The offset first goes through BoardText::validPosition, so every case works from the
    // position that function returns rather than from the raw offset.
    offset = int(BoardText::validPosition(text, offset));
    switch (type) {
    case QAccessible::CharBoundary: return {offset, int(BoardText::nextPosition(text, offset))};
    case QAccessible::WordBoundary: {
        const auto [start, end] = WordRule::wordAt(text, offset);
        // The end is pushed to at least the position after the start, so a word piece is never
        // empty even when wordAt returns an empty range.
        return {int(start), int(std::max(end, BoardText::nextPosition(text, start)))};
    }
    case QAccessible::SentenceBoundary: return finderBoundary(text, offset, QTextBoundaryFinder::Sentence);
    case QAccessible::LineBoundary: {
        // Lines are the wrapped, visual lines of the layout, not the CR LF lines. The last line
        // ends at the text's length.
        const VisualLines &lines = edit()->textLayout().lines();
        const qsizetype line = lines.lineOf(offset);
        return {int(lines.start(line)), line + 1 < lines.count() ? int(lines.start(line + 1)) : n};
    }
    case QAccessible::ParagraphBoundary: {
        // A paragraph runs past its own CR LF. For "ab\r\ncd", offset 1 gives [0, 4) and offset 5
        // gives [4, 6). The offset > 0 test keeps lastIndexOf from receiving -1, which would make
        // it search from the end of the text.
        const qsizetype before = offset > 0 ? text.lastIndexOf(QLatin1String("\r\n"), offset - 1) : -1;
        const qsizetype after = text.indexOf(QLatin1String("\r\n"), offset);
        return {before < 0 ? 0 : int(before) + 2, after < 0 ? n : int(after) + 2};
    }
    // NoBoundary, like any type not handled above, yields the whole text.
    case QAccessible::NoBoundary: break;
    }
    return {0, n};
}

QString TextBoardAccessible::piece(std::pair<int, int> range, int *startOffset, int *endOffset) const
{
    *startOffset = range.first;
    *endOffset = range.second;
    // The offsets are reported as given, while the returned text goes through text(), which clamps
    // to the string.
    return text(range.first, range.second);
}

QString TextBoardAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    return piece(boundaryAt(offset, boundaryType), startOffset, endOffset);
}

QString TextBoardAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                              int *endOffset) const
{
    // The previous piece is the one containing the position just before the current piece's start.
    // When the current piece starts the text, the answer is empty at 0.
    const int start = boundaryAt(offset, boundaryType).first;
    if (start <= 0)
        return piece({0, 0}, startOffset, endOffset);
    return piece(boundaryAt(int(BoardText::previousPosition(edit()->Text(), start)), boundaryType), startOffset,
                 endOffset);
}

QString TextBoardAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                             int *endOffset) const
{
    // The next piece is the one that starts where the current piece ends. When the current piece
    // already reaches the end, the answer is empty at the character count.
    const int end = boundaryAt(offset, boundaryType).second;
    const int n = characterCount();
    if (end >= n)
        return piece({n, n}, startOffset, endOffset);
    return piece(boundaryAt(end, boundaryType), startOffset, endOffset);
}

int TextBoardAccessible::characterCount() const
{
    return edit()->length();
}

QRect TextBoardAccessible::characterRect(int offset) const
{
    // The edit gives viewport coordinates, and accessibility wants screen coordinates. The size is
    // unchanged.
    const QRect inViewport = edit()->characterRect(offset);
    return QRect(edit()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

int TextBoardAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inViewport = edit()->viewport()->mapFromGlobal(point);
    // Points outside the visible viewport map to no character (-1), even when text lies there
    // beyond the scroll.
    if (!edit()->viewport()->rect().contains(inViewport))
        return -1;
    return edit()->positionAt(inViewport);
}

void TextBoardAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is shown first and the start second. When the range cannot fit in the view, the
    // second call wins and the start stays visible.
    edit()->ensureVisible(endIndex);
    edit()->ensureVisible(startIndex);
}

QString TextBoardAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One format over the whole text.
    Q_UNUSED(offset)
    *startOffset = 0;
    *endOffset = characterCount();
    const QFont font = edit()->font();
    // The attributes are built from the widget's font as semicolon-terminated pairs, for example
    // font-family:"Sans";font-size:10pt; followed by font-weight:bold; when the font is bold.
    QString attributes = QStringLiteral("font-family:\"%1\";font-size:%2pt;").arg(font.family()).arg(font.pointSizeF());
    if (font.bold())
        attributes += QStringLiteral("font-weight:bold;");
    if (font.italic())
        attributes += QStringLiteral("font-style:italic;");
    return attributes;
}

void TextBoardAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting is a replacement with nothing.
    replaceText(startOffset, endOffset, QString());
}

void TextBoardAccessible::insertText(int offset, const QString &text)
{
    // Inserting is a replacement of an empty range at the offset.
    replaceText(offset, offset, text);
}

void TextBoardAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // When setSelText refuses a text that would pass the maximum length, the range stays selected
    // and the text is unchanged.
    edit()->select(startOffset, endOffset);
    edit()->setSelText(text);
}
