/*
 * Shows and edits a TextBoardDocument as a vertically scrolling, word-wrapped board on white
 * paper. Text, caret and selection are read from the document's buffer, and every edit is sent
 * through the document. The returned change goes to applied, which updates the TextBoardLayout
 * incrementally, scrolls to the caret, restarts blinking, informs accessibility and emits Change.
 * Whole-text replacements arrive through the textReplaced signal instead and are laid out from
 * scratch. Key, mouse, drag and input-method handlers all end in moveCaret, select or an edit
 * helper. These also keep m_goalX and m_upstream, which vertical moves and wrapped-line ends
 * depend on.
 */
#include "textboard/TextBoardEdit.h"

#include "rules/textboard/BoardText.h"
#include "rules/textboard/ClipboardText.h"
#include "rules/textboard/WordRule.h"
#include "textboard/TextBoardAccessible.h"
#include "widgets/Contrast.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAutoScrollInterval = 50;     // ms between steps while a drag selects past the edge
constexpr qsizetype kSurroundingText = 512; // characters the input method sees on each side

// The text's colours are the 16 fixed colours that its files store, chosen against white, so
// the page stays white under any desktop palette, as a word processor's page does; the text
// is black until a colour is given.
const QColor kPaperInk(Qt::black);
// How far a caret or a selection must stand out from the paper to be seen.
constexpr double kVisibleOnPaper = 3.0;

// The keys the box acts on itself, so that no shortcut of the window takes them away.
constexpr QKeySequence::StandardKey kOwnKeys[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToNextLine,
    QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,
    QKeySequence::MoveToPreviousPage,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,
    QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage,
    QKeySequence::SelectPreviousPage,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
};

// Shift is allowed, but Ctrl, Alt and Meta make a key a command. Surrogates count so that
// characters outside the Basic Multilingual Plane, whose halves are not printable on their own,
// are still typed.
bool isTypedText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return text.at(0).isPrint() || text.at(0).isSurrogate();
}

// Tab passes the focus on, as the classic box does; Ctrl+Tab types a tab.
bool isTypedTab(const QKeyEvent *event)
{
    // Only the keypad flag is ignored, so Ctrl+Shift+Tab is not a typed tab.
    return event->key() == Qt::Key_Tab && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool isEnter(const QKeyEvent *event)
{
    // Both Return and the keypad's Enter count, and Shift may be held.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The hard line (between CR LF breaks) around `position`, as [start, end).
std::pair<qsizetype, qsizetype> paragraphAt(const QString &text, qsizetype position)
{
    // Unlike the accessibility paragraph, the break is excluded from the range. For "ab\r\ncd",
    // position 2 gives [0, 2) and position 4 gives [4, 6). The position > 0 test keeps lastIndexOf
    // away from -1.
    const qsizetype before = position > 0 ? text.lastIndexOf(QLatin1String("\r\n"), position - 1) : -1;
    const qsizetype start = before < 0 ? 0 : before + 2;
    const qsizetype after = text.indexOf(QLatin1String("\r\n"), position);
    return {start, after < 0 ? text.size() : after};
}

QString menuText(const char *text, QKeySequence::StandardKey key)
{
    // Qt's own captions, so that its translations apply.
    QString caption = QCoreApplication::translate("QWidgetTextControl", text);
    // QKeySequence::UnknownKey gives an empty sequence, so a caption such as Delete gets no
    // shortcut after its tab.
    const QKeySequence shortcut(key);
    if (!shortcut.isEmpty())
        caption += QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText);
    return caption;
}

} // namespace

TextBoardEdit::TextBoardEdit(TextBoardDocument &document, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_document(document)
    , m_buffer(document.buffer())
    , m_layout(font())
{
    setObjectName(QStringLiteral("TextBoard"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setAcceptDrops(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    // The palette is set to paper white and black ink, whatever the desktop theme. The viewport
    // then fills with that Base colour.
    QPalette onPaper = palette();
    onPaper.setColor(QPalette::Base, paper());
    onPaper.setColor(QPalette::Text, kPaperInk);
    setPalette(onPaper);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The width has to be known before the first layout, because lines are broken to it.
    m_layout.setWidth(viewport()->width());
    m_layout.layout(m_buffer.text());
    // Whole-text replacements reach every view through this signal rather than through the call
    // that made them.
    connect(&m_document, &TextBoardDocument::textReplaced, this, &TextBoardEdit::textReplaced);
    // install registers the accessibility factory only once, however many boards are built.
    TextBoardAccessible::install();
}

// ---- The classic box's interface ---------------------------------------------------------

void TextBoardEdit::setText(const QString &text)
{
    // The view does not redraw here. It follows textReplaced like any other view of the document.
    m_document.setText(text);
}

void TextBoardEdit::textReplaced(const QString &before)
{
    // A replaced text starts fresh: the caret is shown plainly, any remembered column is forgotten
    // and the view scrolls to the top.
    m_upstream = false;
    m_goalX = -1;
    m_layout.layout(m_buffer.text());
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    // The change is announced from position 0, with the old and new full texts.
    TextBoardAccessible::textChanged(this, 0, before, m_buffer.text());
    selectionMoved();
    Q_EMIT Change();
}

void TextBoardEdit::setSelStart(int start)
{
    // This collapses the selection to a caret at the given position, as a validPosition-checked
    // move.
    moveCaret(BoardText::validPosition(m_buffer.text(), start), false);
}

void TextBoardEdit::setSelLength(int length)
{
    // The selection's start stays as the anchor, and a negative length counts as 0. With a start
    // of 5, a length of 3 selects 5 to 8, and a length of -2 leaves a caret at 5.
    const qsizetype start = m_buffer.selectionStart();
    select(int(start), int(start + std::max(0, length)));
}

bool TextBoardEdit::setSelText(const QString &text)
{
    // The text's size after BoardText::withBoardBreaks is compared with the room left. Text that
    // does not fit is refused whole: nothing is inserted and false is returned.
    if (BoardText::withBoardBreaks(text).size() > m_buffer.room())
        return false;
    applied(m_document.insert(text, EditHistory::Kind::Other, TextBoardBuffer::Overflow::Refuse));
    return true;
}

void TextBoardEdit::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // A read-only board also stops taking input-method text.
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
}

void TextBoardEdit::setAlignment(int code)
{
    // Code 1 aligns right, 2 centres, and any other value aligns left. The code itself is stored
    // as given.
    m_alignment = code;
    Qt::Alignment align = Qt::AlignLeft;
    if (code == 1)
        align = Qt::AlignRight;
    else if (code == 2)
        align = Qt::AlignHCenter;
    // Alignment places the lines; it does not break them differently.
    if (align == m_layout.alignment())
        return;
    // Only the alignment is changed and the view repainted, because the line breaks stay the same.
    m_layout.setAlignment(align);
    viewport()->update();
}

void TextBoardEdit::setCharset(FontCharset charset)
{
    // The scroll position is saved before recoding, because relaying out and resetting the scroll
    // range may move it. It is restored afterwards.
    const int scroll = scrollY();
    // When the document reports false, nothing is laid out again.
    if (!m_document.setCharset(charset))
        return;
    m_layout.layout(m_buffer.text());
    updateScrollBars();
    verticalScrollBar()->setValue(scroll);
    viewport()->update();
}

// ---- Positions -------------------------------------------------------------------------

int TextBoardEdit::scrollY() const
{
    return verticalScrollBar()->value();
}

void TextBoardEdit::select(int anchor, int caret)
{
    // Setting a selection closes the buffer's edit run, clears the upstream flag and forgets the
    // column that Up and Down aim at, before the view scrolls to the caret and repaints.
    m_document.setSelection(anchor, caret);
    m_document.closeEditRun();
    m_upstream = false;
    m_goalX = -1;
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
    selectionMoved();
}

QRect TextBoardEdit::characterRect(int position) const
{
    const QString &text = m_buffer.text();
    // The rect spans one character, but is cut at its visual line's end, so a position at a break
    // or at the text's end gives an empty-width rect. The rect is then moved from layout to
    // viewport coordinates.
    const qsizetype p = BoardText::validPosition(text, position);
    const qsizetype line = m_layout.lines().lineOf(p);
    const qsizetype next = std::min(BoardText::nextPosition(text, p), m_layout.lines().end(text, line));
    return m_layout.spanRect(text, line, p, std::max(p, next)).toAlignedRect().translated(0, -scrollY());
}

int TextBoardEdit::positionAt(const QPoint &viewportPoint) const
{
    return int(caretInViewport(viewportPoint));
}

qsizetype TextBoardEdit::caretInViewport(const QPoint &point, bool *upstream) const
{
    // Layout coordinates run over the whole text, so the scroll offset is added to a viewport
    // point before the layout is asked.
    return m_layout.caretAt(m_buffer.text(), QPointF(point) + QPointF(0, scrollY()), upstream);
}

QRect TextBoardEdit::caretRect() const
{
    const QPointF at = m_layout.caretPoint(m_buffer.text(), m_buffer.caret(), m_upstream);
    // The style's caret width is used, but never less than 1 pixel.
    const int width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    return QRect(int(std::floor(at.x())), int(at.y()), width, m_layout.lineHeight());
}

void TextBoardEdit::ensureVisible(int position)
{
    // The downstream point is used, so a position at a wrapped line's break is shown on the
    // following line.
    const int top = int(m_layout.caretPoint(m_buffer.text(), position, false).y());
    scrollToShow(top, top + m_layout.lineHeight());
}

void TextBoardEdit::ensureCaretVisible()
{
    const QRect caret = caretRect();
    scrollToShow(caret.top(), caret.bottom() + 1);
}

void TextBoardEdit::scrollToShow(int top, int bottom)
{
    // The first and the last line show with the margin around the text.
    QScrollBar *bar = verticalScrollBar();
    // A span touching the top or bottom margin is widened to the very edge, so scrolling to the
    // first or last line shows the margin as well.
    if (top <= TextBoardLayout::kMargin)
        top = 0;
    if (bottom >= m_layout.height() - TextBoardLayout::kMargin)
        bottom = m_layout.height();
    const int height = viewport()->height();
    // The view scrolls only as far as needed: up to the top edge when the span starts above the
    // view, and down to the bottom edge when it ends below it.
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + height)
        bar->setValue(bottom - height);
}

// ---- Editing -----------------------------------------------------------------------------

void TextBoardEdit::applied(const std::optional<TextBoardBuffer::Change> &change)
{
    // A refused or empty edit leaves the view untouched, and Change is not emitted.
    if (!change)
        return;
    const QString &text = m_buffer.text();
    // Only the changed part is laid out again, from the change the document returned, instead of
    // the whole text.
    m_layout.update(text, *change);
    m_upstream = false;
    m_goalX = -1;
    updateScrollBars();
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
    // The inserted text is read back from the new buffer, using the change's position and inserted
    // count.
    TextBoardAccessible::textChanged(this, int(change->position), change->removedText,
                                     text.mid(change->position, change->inserted));
    selectionMoved();
    Q_EMIT Change();
}

bool TextBoardEdit::insertTyped(const QString &text)
{
    if (m_readOnly)
        return false;
    // Typing beyond the maximum length is refused, as the classic box did.
    if (BoardText::withBoardBreaks(text).size() > m_buffer.room())
        return false;
    // Typing is recorded as its own history kind, and text that does not fit has already been
    // refused above.
    applied(m_document.insert(text, EditHistory::Kind::Typing, TextBoardBuffer::Overflow::Refuse));
    return true;
}

void TextBoardEdit::insertFromMimeData(const QMimeData *source)
{
    // Drops and the box's own paste stay within the limit too (cut to the room left).
    if (m_readOnly || !source || !source->hasText())
        return;
    // With Overflow::Cut, a paste or drop larger than the room left is cut down rather than
    // refused.
    applied(m_document.insert(source->text(), EditHistory::Kind::Other, TextBoardBuffer::Overflow::Cut));
}

void TextBoardEdit::removeSelection()
{
    // With no selection, the range is empty, and the document decides what such a removal returns.
    applied(m_document.remove(m_buffer.selectionStart(), m_buffer.selectionEnd(), EditHistory::Kind::Other));
}

void TextBoardEdit::deleteFromCaret(Direction direction, Unit unit)
{
    if (m_readOnly)
        return;
    // A selection goes whole, whichever way the key deletes.
    if (m_buffer.hasSelection()) {
        removeSelection();
        return;
    }
    const QString &text = m_buffer.text();
    const qsizetype caret = m_buffer.caret();
    if (direction == Direction::Back) {
        // Backward deletion removes back to the previous word start or the previous character
        // position, and forward deletion up to the next one. Each direction is recorded as its own
        // history kind.
        const qsizetype from =
            unit == Unit::Word ? WordRule::previousWordStart(text, caret) : BoardText::previousPosition(text, caret);
        applied(m_document.remove(from, caret, EditHistory::Kind::DeletingBack));
    } else {
        const qsizetype to =
            unit == Unit::Word ? WordRule::nextWordStart(text, caret) : BoardText::nextPosition(text, caret);
        applied(m_document.remove(caret, to, EditHistory::Kind::DeletingForward));
    }
}

void TextBoardEdit::undo()
{
    // Undo and redo are ignored on a read-only board.
    if (!m_readOnly)
        applied(m_document.undo());
}

void TextBoardEdit::redo()
{
    if (!m_readOnly)
        applied(m_document.redo());
}

void TextBoardEdit::copy() const
{
    // The copy goes through toClipboardText, and nothing is copied without a selection.
    if (m_buffer.hasSelection())
        QGuiApplication::clipboard()->setText(toClipboardText(m_buffer.selectedText()));
}

void TextBoardEdit::cut()
{
    if (m_readOnly || !m_buffer.hasSelection())
        return;
    // The text is copied before the selection is removed.
    copy();
    removeSelection();
}

void TextBoardEdit::paste()
{
    // Paste shares the drop path, so the read-only check and the cutting to the room left apply to
    // it as well.
    insertFromMimeData(QGuiApplication::clipboard()->mimeData());
}

void TextBoardEdit::selectAll()
{
    // The anchor is placed at 0 and the caret at the end.
    select(0, length());
}

// ---- Caret and selection -------------------------------------------------------------------

void TextBoardEdit::moveCaret(qsizetype position, bool keepAnchor, bool upstream)
{
    // Without keepAnchor, the anchor moves with the caret and the selection collapses.
    m_document.setSelection(keepAnchor ? m_buffer.anchor() : position, position);
    m_document.closeEditRun();
    // The upstream flag is kept only when the caret landed exactly on the requested position.
    m_upstream = upstream && m_buffer.caret() == position;
    m_goalX = -1;
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
    selectionMoved();
}

// Every caret or selection move ends here, so accessibility hears about each one.
void TextBoardEdit::selectionMoved()
{
    TextBoardAccessible::selectionChanged(this);
}

void TextBoardEdit::publishSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The primary selection is set only on platforms that have one, and only when there is a
    // selection.
    if (clipboard->supportsSelection() && m_buffer.hasSelection())
        clipboard->setText(toClipboardText(m_buffer.selectedText()), QClipboard::Selection);
}

qsizetype TextBoardEdit::verticalTarget(int lines, bool *upstream)
{
    // Up and Down aim at the x the caret had before a run of them, over shorter lines.
    const QString &text = m_buffer.text();
    const VisualLines &visual = m_layout.lines();
    const qsizetype line = visual.caretLine(text, m_buffer.caret(), m_upstream);
    // The goal x is taken only at the start of a run. navigate restores it after moveCaret clears
    // it, so a run of Up and Down keeps its column.
    if (m_goalX < 0)
        m_goalX = m_layout.caretPoint(text, m_buffer.caret(), m_upstream).x();
    *upstream = m_upstream;
    const qsizetype target = line + lines;
    // A page beyond the first or last line goes to the text's start or end.
    if (target < 0)
        return std::abs(lines) > 1 ? 0 : m_buffer.caret();
    if (target >= visual.count())
        return std::abs(lines) > 1 ? text.size() : m_buffer.caret();
    // The caret goes to the goal x on the target line's top. The layout may set upstream when that
    // lands at a wrapped line's end.
    return m_layout.caretAt(text, QPointF(m_goalX, m_layout.lineTop(target)), upstream);
}

bool TextBoardEdit::navigate(QKeyEvent *event)
{
    struct Move
    {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
    };
    enum Target {
        NextChar,
        PreviousChar,
        NextWord,
        PreviousWord,
        NextLine,
        PreviousLine,
        NextPage,
        PreviousPage,
        LineStart,
        LineEnd,
        DocumentStart,
        DocumentEnd
    };
    // Each row's index must match the Target enumerator of the same position, because the switch
    // converts the index into a Target.
    static constexpr Move kMoves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument},
    };
    int found = -1;
    bool selecting = false;
    // For each row, the Shift form is checked before the plain move, and the first row that
    // matches decides.
    for (int i = 0; i < int(std::size(kMoves)); ++i) {
        if (event->matches(kMoves[i].select)) {
            found = i;
            selecting = true;
            break;
        }
        if (event->matches(kMoves[i].move)) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return false;

    const QString &text = m_buffer.text();
    const VisualLines &visual = m_layout.lines();
    const qsizetype caret = m_buffer.caret();
    const qsizetype line = visual.caretLine(text, caret, m_upstream);
    // A viewport shorter than one line still pages by one line.
    const int pageLines = std::max(1, viewport()->height() / m_layout.lineHeight());
    qsizetype position = caret;
    bool upstream = false;
    bool vertical = false;
    switch (Target(found)) {
    case NextChar:
        // An arrow without Shift first ends a selection at its side.
        position =
            !selecting && m_buffer.hasSelection() ? m_buffer.selectionEnd() : BoardText::nextPosition(text, caret);
        break;
    case PreviousChar:
        position = !selecting && m_buffer.hasSelection() ? m_buffer.selectionStart()
                                                         : BoardText::previousPosition(text, caret);
        break;
    // Word moves do not collapse a selection to its edge first, as the character moves do.
    case NextWord: position = WordRule::nextWordStart(text, caret); break;
    case PreviousWord: position = WordRule::previousWordStart(text, caret); break;
    case NextLine:
    case PreviousLine:
    case NextPage:
    case PreviousPage: {
        // Page moves step by whole lines that fit in the viewport, with a positive step going
        // down.
        const int step = found == NextLine       ? 1
                         : found == PreviousLine ? -1
                         : found == NextPage     ? pageLines
                                                 : -pageLines;
        position = verticalTarget(step, &upstream);
        vertical = true;
        break;
    }
    case LineStart: position = visual.start(line); break;
    case LineEnd:
        // On a wrapped line, the last caret position can equal the next line's start. Upstream
        // then keeps the caret drawn at this line's end instead of the next line's start.
        position = visual.lastCaret(text, line);
        upstream = line + 1 < visual.count() && position == visual.start(line + 1);
        break;
    case DocumentStart: position = 0; break;
    case DocumentEnd: position = text.size(); break;
    }
    // moveCaret clears m_goalX. The value verticalTarget set is saved and put back after vertical
    // moves, so the next Up or Down keeps the column.
    const qreal goal = m_goalX;
    moveCaret(position, selecting, upstream);
    if (vertical)
        m_goalX = goal;
    // A keyboard selection also becomes the primary selection.
    if (selecting)
        publishSelection();
    return true;
}

// ---- Showing --------------------------------------------------------------------------------

void TextBoardEdit::relayout()
{
    // The whole text is laid out again at the current width and font.
    m_layout.layout(m_buffer.text());
    updateScrollBars();
    viewport()->update();
}

void TextBoardEdit::updateScrollBars()
{
    QScrollBar *bar = verticalScrollBar();
    const int height = viewport()->height();
    bar->setSingleStep(m_layout.lineHeight());
    bar->setPageStep(height);
    // The range runs up to the text height less one viewport. For example, a layout of 1000 pixels
    // in a 300-pixel viewport scrolls from 0 to 700.
    bar->setRange(0, std::max(0, m_layout.height() - height));
}

void TextBoardEdit::restartBlinking()
{
    // Any caret change shows the caret at once.
    m_caretShown = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // Each tick toggles the caret, so half the flash time gives one on-off cycle per flash time. A
    // flash time of 0, or no focus, stops the blinking and leaves m_caretShown true.
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void TextBoardEdit::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const int y = scrollY();
    // Painting is done in layout coordinates: the painter is shifted up by the scroll, and the
    // exposed area is shifted down by the same amount.
    painter.translate(0, -y);
    const QRectF area = QRectF(event->rect()).translated(0, y);
    const QString &text = m_buffer.text();
    m_layout.paint(painter, area, text, m_buffer.selectionStart(), m_buffer.selectionEnd(), paperPalette());
    // The caret, the preedit caret and the drop caret share one colour.
    const QColor caretColor = caretOnPaper();

    const QRect caret = caretRect();
    if (!m_preedit.isEmpty()) {
        // What the input method composes shows at the caret, underlined, over the text.
        const QFontMetricsF metrics(m_layout.font());
        // The preedit box starts at the caret and is as wide as the composed text, so the text it
        // covers is blanked with the paper colour first.
        const QRectF box(caret.left(), caret.top(), metrics.horizontalAdvance(m_preedit), caret.height());
        painter.fillRect(box, palette().brush(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
        painter.setFont(m_layout.font());
        const qreal baseline = caret.top() + metrics.ascent();
        painter.drawText(QPointF(box.left(), baseline), m_preedit);
        // The composed text is underlined 2 pixels below its baseline.
        painter.drawLine(QPointF(box.left(), baseline + 2), QPointF(box.right(), baseline + 2));
        // The composing caret sits after the m_preeditCaret characters that the input method
        // placed it after.
        const qreal x = box.left() + metrics.horizontalAdvance(m_preedit.left(m_preeditCaret));
        painter.fillRect(QRectF(x, caret.top(), caret.width(), caret.height()), caretColor);
    } else if (hasFocus() && m_caretShown) {
        painter.fillRect(caret, caretColor);
    }
    // The drop caret is shown whenever a drag hovers, with or without focus.
    if (m_dropCaret >= 0) {
        const QPointF at = m_layout.caretPoint(text, m_dropCaret, false);
        painter.fillRect(QRectF(at.x(), at.y(), caret.width(), m_layout.lineHeight()), caretColor);
    }
}

QPalette TextBoardEdit::paperPalette() const
{
    // The desktop's selection colours where they show on the paper; a high-contrast theme's
    // light selection would vanish on it, and the classic navy selection takes its place.
    QPalette p = palette();
    // The desktop highlight is tested against the paper, and the navy pair with white text
    // replaces it when the ratio falls under kVisibleOnPaper.
    if (contrastRatio(p.color(QPalette::Highlight), paper()) < kVisibleOnPaper) {
        p.setColor(QPalette::Highlight, QColor(0, 0, 128));
        p.setColor(QPalette::HighlightedText, Qt::white);
    }
    return p;
}

QColor TextBoardEdit::caretOnPaper() const
{
    // The caret takes the text's colour, unless that colour hardly shows on the paper
    // (yellow, white, silver): a caret must be seen whatever the text looks like.
    const QColor text = palette().color(QPalette::Text);
    // Below the contrast threshold, the caret falls back to black ink.
    return contrastRatio(text, paper()) >= kVisibleOnPaper ? text : kPaperInk;
}

void TextBoardEdit::scrollContentsBy(int dx, int dy)
{
    // There is no horizontal scrolling, so only dy is applied. viewport()->scroll moves the drawn
    // pixels and repaints only the strip uncovered.
    Q_UNUSED(dx)
    viewport()->scroll(0, dy);
}

void TextBoardEdit::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The text is broken again only when setWidth reports a change. Otherwise only the scroll
    // range follows the new height.
    if (m_layout.setWidth(viewport()->width()))
        relayout();
    else
        updateScrollBars();
}

void TextBoardEdit::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font changes every line, so the layout is redone and the caret is brought back into
    // view.
    if (event->type() == QEvent::FontChange) {
        m_layout.setFont(font());
        relayout();
        ensureCaretVisible();
    }
}

void TextBoardEdit::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
    viewport()->update();
}

void TextBoardEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Without focus, the caret is hidden and stays hidden until focus returns.
    m_blink.stop();
    m_caretShown = false;
    viewport()->update();
}

void TextBoardEdit::timerEvent(QTimerEvent *event)
{
    // A blink repaints only the caret's rect, moved from layout to viewport coordinates.
    if (event->timerId() == m_blink.timerId()) {
        m_caretShown = !m_caretShown;
        viewport()->update(caretRect().translated(0, -scrollY()));
    } else if (event->timerId() == m_autoScroll.timerId()) {
        QScrollBar *bar = verticalScrollBar();
        if (m_lastMouse.y() < 0)
            bar->setValue(bar->value() - m_layout.lineHeight());
        else if (m_lastMouse.y() > viewport()->height())
            bar->setValue(bar->value() + m_layout.lineHeight());
        bool upstream = false;
        const qsizetype position = caretInViewport(m_lastMouse, &upstream);
        moveCaret(position, true, upstream);
    } else if (event->timerId() == m_tripleClick.timerId()) {
        m_tripleClick.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

// ---- Keys -------------------------------------------------------------------------------

bool TextBoardEdit::event(QEvent *event)
{
    // Accepting a ShortcutOverride makes Qt send the key to this widget as a key press, instead of
    // firing a window shortcut for it. Editing keys are claimed only while the board can be
    // edited.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool own = std::any_of(std::begin(kOwnKeys), std::end(kOwnKeys),
                                     [key](QKeySequence::StandardKey k) { return key->matches(k); });
        const bool editing = isTypedText(key) || isEnter(key) || isTypedTab(key)
                             || ((key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier
                                 && key->key() == Qt::Key_Backspace);
        if (own || (editing && !m_readOnly)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TextBoardEdit::keyPressEvent(QKeyEvent *event)
{
    // Standard actions are tried first, then movement, so both still work when read-only. Only
    // after those are the editing keys tried.
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Redo))
        redo();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (navigate(event))
        ;
    else if (m_readOnly) {
        // Keys that would edit go on to the window, as a read-only box leaves them.
        QAbstractScrollArea::keyPressEvent(event);
        // A key that would edit is passed on, unaccepted, to the base class and the window.
        return;
    } else if (event->matches(QKeySequence::DeleteStartOfWord))
        deleteFromCaret(Direction::Back, Unit::Word);
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        deleteFromCaret(Direction::Forward, Unit::Word);
    else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        deleteFromCaret(Direction::Back, Unit::Character);
    else if (event->matches(QKeySequence::Delete))
        deleteFromCaret(Direction::Forward, Unit::Character);
    else if (isEnter(event))
        insertTyped(QStringLiteral("\r\n"));
    else if (isTypedTab(event))
        insertTyped(QStringLiteral("\t"));
    else if (isTypedText(event))
        insertTyped(event->text());
    else {
        // Keys left unhandled go to the base class and are not accepted here.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TextBoardEdit::keyReleaseEvent(QKeyEvent *event)
{
    QAbstractScrollArea::keyReleaseEvent(event);
    // keyReleased is emitted after every key release, handled or not.
    Q_EMIT keyReleased();
}

// ---- The mouse -----------------------------------------------------------------------------

void TextBoardEdit::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    bool upstream = false;
    const qsizetype position = caretInViewport(point, &upstream);
    if (event->button() == Qt::LeftButton) {
        // A press within the double-click interval, close to the double-clicked point, counts as a
        // third click. It selects the hard line around the caret, which the double click left at
        // the word's end, without the break.
        if (m_tripleClick.isActive()
            && (point - m_doubleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
            // A third click selects the whole line, up to its break.
            m_tripleClick.stop();
            const auto [start, end] = paragraphAt(m_buffer.text(), m_buffer.caret());
            select(int(start), int(end));
            return;
        }
        // The selection is tested half-open, so a press exactly at its end places the caret
        // instead of starting a drag.
        const bool inSelection =
            m_buffer.hasSelection() && position >= m_buffer.selectionStart() && position < m_buffer.selectionEnd();
        // A press inside the selection only arms a drag. The move or release that follows decides
        // whether it is a drag or a click.
        if (inSelection && !(event->modifiers() & Qt::ShiftModifier)) {
            m_mayDrag = true;
            m_pressPoint = point;
            return;
        }
        // Shift extends the selection from the anchor, and any other press places the caret.
        moveCaret(position, event->modifiers() & Qt::ShiftModifier, upstream);
        m_selecting = true;
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        moveCaret(position, false, upstream);
        insertFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
    }
}

void TextBoardEdit::mouseMoveEvent(QMouseEvent *event)
{
    // Only a left-button drag selects or drags text.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    if (m_mayDrag) {
        // Movement shorter than the drag distance still counts as a click.
        if ((point - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        m_mayDrag = false;
        // Dragging the selection out: a move takes it away once another place took it in.
        const qsizetype start = m_buffer.selectionStart();
        const QString dragged = m_buffer.selectedText();
        auto *data = new QMimeData;
        data->setText(toClipboardText(dragged));
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        // QDrag::exec runs its own event loop until the drop ends. A read-only board offers only a
        // copy, and an editable one offers a move by default.
        const Qt::DropAction action =
            m_readOnly ? drag->exec(Qt::CopyAction) : drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        // Drops on this widget are handled in dropEvent, so only a move into another place removes
        // text here.
        const bool movedOut = action == Qt::MoveAction && drag->target() != viewport() && drag->target() != this;
        // The text could change during the nested drag loop, so the dragged text is removed only
        // when it still stands at its old start.
        if (movedOut && m_buffer.text().mid(start, dragged.size()) == dragged)
            applied(m_document.remove(start, start + dragged.size(), EditHistory::Kind::Other));
        return;
    }
    if (!m_selecting)
        return;
    m_lastMouse = point;
    // Leaving the viewport vertically starts auto-scroll, and coming back inside stops it.
    if (point.y() < 0 || point.y() > viewport()->height()) {
        if (!m_autoScroll.isActive())
            m_autoScroll.start(kAutoScrollInterval, this);
    } else {
        m_autoScroll.stop();
    }
    bool upstream = false;
    const qsizetype position = caretInViewport(point, &upstream);
    // Movement inside the same caret position does not move the caret again.
    if (position != m_buffer.caret())
        moveCaret(position, true, upstream);
}

void TextBoardEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_autoScroll.stop();
        // A press that armed a drag but never moved far enough was a click, so the caret is placed
        // there and the selection dropped.
        if (m_mayDrag) {
            // A click inside the selection, not a drag: the caret goes there.
            m_mayDrag = false;
            bool upstream = false;
            const qsizetype position = caretInViewport(event->position().toPoint(), &upstream);
            moveCaret(position, false, upstream);
        }
        m_selecting = false;
        // A mouse selection becomes the primary selection when the button is released.
        publishSelection();
    }
    // mouseReleased is emitted for every button.
    Q_EMIT mouseReleased();
}

void TextBoardEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double clicks with other buttons act as plain presses.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const QString &text = m_buffer.text();
    // characterAt picks the character under the point, not the caret gap nearest it, and the word
    // is taken around that character.
    const qsizetype character = m_layout.characterAt(text, QPointF(point) + QPointF(0, scrollY()));
    const auto [start, end] = WordRule::wordAt(text, character);
    select(int(start), int(end));
    m_selecting = false;
    m_mayDrag = false;
    m_doubleClickPoint = point;
    // The triple-click window opens for one double-click interval from this point.
    m_tripleClick.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    publishSelection();
}

void TextBoardEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    const bool selected = m_buffer.hasSelection();
    bool clipboardHasText = false;
    // A clipboard test installed in m_clipboardHasText is used when present. Otherwise the
    // clipboard's data is read directly.
    if (m_clipboardHasText) {
        clipboardHasText = m_clipboardHasText();
    } else {
        const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
        clipboardHasText = clipboard && clipboard->hasText();
    }
    const bool editable = !m_readOnly;
    menu.addAction(menuText("&Undo", QKeySequence::Undo), this, &TextBoardEdit::undo)
        ->setEnabled(editable && m_buffer.canUndo());
    menu.addAction(menuText("&Redo", QKeySequence::Redo), this, &TextBoardEdit::redo)
        ->setEnabled(editable && m_buffer.canRedo());
    menu.addSeparator();
    menu.addAction(menuText("Cu&t", QKeySequence::Cut), this, &TextBoardEdit::cut)->setEnabled(editable && selected);
    menu.addAction(menuText("&Copy", QKeySequence::Copy), this, &TextBoardEdit::copy)->setEnabled(selected);
    menu.addAction(menuText("&Paste", QKeySequence::Paste), this, &TextBoardEdit::paste)
        ->setEnabled(editable && clipboardHasText);
    // Delete is enabled only with a selection. Given a selection, deleteFromCaret removes it
    // whole.
    menu.addAction(menuText("Delete", QKeySequence::UnknownKey), this,
                   [this] { deleteFromCaret(Direction::Forward, Unit::Character); })
        ->setEnabled(editable && selected);
    menu.addSeparator();
    // Select All is enabled only when the board has text.
    menu.addAction(menuText("Select All", QKeySequence::SelectAll), this, &TextBoardEdit::selectAll)
        ->setEnabled(length() > 0);
    menu.exec(event->globalPos());
}

// ---- Drag and drop ---------------------------------------------------------------------------

void TextBoardEdit::dragEnterEvent(QDragEnterEvent *event)
{
    // A read-only board, or data without text, refuses the drag, so no drop caret is shown.
    if (!m_readOnly && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TextBoardEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasText())
        return;
    // The drop caret follows the mouse and is drawn by paintEvent until the drag leaves or drops.
    m_dropCaret = caretInViewport(event->position().toPoint());
    viewport()->update();
    event->acceptProposedAction();
}

void TextBoardEdit::dragLeaveEvent(QDragLeaveEvent *event)
{
    Q_UNUSED(event)
    m_dropCaret = -1;
    viewport()->update();
}

void TextBoardEdit::dropEvent(QDropEvent *event)
{
    m_dropCaret = -1;
    viewport()->update();
    if (!event->mimeData()->hasText())
        return;
    qsizetype position = caretInViewport(event->position().toPoint());
    // A move from this same board is a move within the text. Any other drop is an insertion.
    const bool within = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (within) {
        // Moved inside the box: taken out here and put in there.
        const qsizetype start = m_buffer.selectionStart();
        const qsizetype end = m_buffer.selectionEnd();
        // Dropping inside the moved text, or at either of its edges, changes nothing. The drop is
        // ignored, so the drag reports no move.
        if (position >= start && position <= end) {
            event->ignore();
            return;
        }
        const QString moved = m_buffer.selectedText();
        applied(m_document.remove(start, end, EditHistory::Kind::Other));
        // Removing the moved text shifts later positions back by its length. For example, with [2,
        // 5) moved and a drop at 9, the text goes in at 6.
        if (position > end)
            position -= end - start;
        m_document.setCaret(position);
        // The moved text goes in at the caret, which was just placed at the drop position.
        applied(m_document.insert(moved, EditHistory::Kind::Other, TextBoardBuffer::Overflow::Cut));
    } else {
        // An outside drop inserts at the drop point, through the same path as paste.
        m_document.setCaret(position);
        insertFromMimeData(event->mimeData());
    }
    event->acceptProposedAction();
}

// ---- Input methods ---------------------------------------------------------------------------

void TextBoardEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Ignored events let the input method know the board takes no text.
    if (m_readOnly) {
        event->ignore();
        return;
    }
    const QString &text = m_buffer.text();
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        // The input method's replacement is measured from the caret, so that range is selected and
        // the commit replaces it. For example, with the caret at 10, start -2 and length 2, the
        // range 8 to 10 is replaced.
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            const qsizetype from = BoardText::validPosition(text, m_buffer.caret() + event->replacementStart());
            m_document.setSelection(from, from + event->replacementLength());
        }
        // Held to the limit as typing is: what does not fit is refused.
        insertTyped(event->commitString());
    } else if (!event->preeditString().isEmpty() && m_buffer.hasSelection()) {
        // Composing replaces the selection, as typing does.
        deleteFromCaret(Direction::Forward, Unit::Character);
    }
    // The composing caret defaults to the end of the composed text, unless a Cursor attribute
    // places it. That position is clamped into the text.
    m_preedit = event->preeditString();
    m_preeditCaret = int(m_preedit.size());
    for (const QInputMethodEvent::Attribute &a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor)
            m_preeditCaret = std::clamp(a.start, 0, int(m_preedit.size()));
    }
    viewport()->update();
    event->accept();
}

QVariant TextBoardEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The input method sees the caret's hard line, or a window of it on a long one.
    const QString &text = m_buffer.text();
    const qsizetype caret = m_buffer.caret();
    // The window is the caret's hard line, cut to kSurroundingText characters each side. For
    // example, a caret at 2000 in a 5000-character line gives 1488 to 2512.
    auto [start, end] = paragraphAt(text, caret);
    start = BoardText::validPosition(text, std::max(start, caret - kSurroundingText));
    end = BoardText::validPosition(text, std::min(end, caret + kSurroundingText));
    // Rects are reported in widget coordinates, so the viewport's offset inside the widget is
    // added and the scroll subtracted.
    const QPoint offset = viewport()->pos();
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle: return caretRect().translated(offset.x(), offset.y() - scrollY());
    case Qt::ImAnchorRectangle: {
        const QPointF at = m_layout.caretPoint(text, m_buffer.anchor(), false);
        return QRect(int(at.x()), int(at.y()) - scrollY(), 1, m_layout.lineHeight()).translated(offset);
    }
    case Qt::ImFont: return m_layout.font();
    // Positions are relative to the window's start, which is how the surrounding text is reported.
    case Qt::ImCursorPosition: return int(caret - start);
    // An anchor outside the window is clamped to its nearest edge.
    case Qt::ImAnchorPosition: return int(std::clamp(m_buffer.anchor(), start, end) - start);
    case Qt::ImSurroundingText: return text.mid(start, end - start);
    case Qt::ImTextBeforeCursor: return text.mid(start, caret - start);
    case Qt::ImTextAfterCursor: return text.mid(caret, end - caret);
    case Qt::ImCurrentSelection: return m_buffer.selectedText();
    // A limit of 0 or less is reported as no limit, with an invalid QVariant.
    case Qt::ImMaximumTextLength: return MaxLength() > 0 ? QVariant(MaxLength()) : QVariant();
    // The absolute position counts from the start of the whole text, unlike the window-relative
    // positions above.
    case Qt::ImAbsolutePosition: return int(caret);
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}
