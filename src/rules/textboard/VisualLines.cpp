/*
 * Breaks the board's text into display lines, kept as a sorted vector of line start positions
 * whose first entry is 0. layout rebuilds the vector by calling fill line after line. update keeps
 * the starts before the change and fills again from there until a new line begins where an old one
 * did, then reuses the remaining old starts, shifted by the change's size. The position queries
 * read only that vector, the text and CharAdvances, so they rely on the vector matching the text
 * last given to layout or update.
 */
#include "rules/textboard/VisualLines.h"

#include "rules/textboard/BoardText.h"
#include "rules/textboard/WordRule.h"

#include <algorithm>
#include <cmath>

namespace {

// Only space and tab count; unlike in WordRule, a no-break space is not a blank here, so a line
// never breaks after one.
bool isBlank(QChar ch)
{
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\t');
}

// A line may break before `i` (never at a line's own start).
bool mayBreakBefore(const QString &text, qsizetype start, qsizetype i)
{
    // A break at the line's own start would make an empty line, and none is allowed before a
    // blank, so a run of blanks stays on the line it follows.
    if (i <= start || isBlank(text.at(i)))
        return false;
    const QChar before = text.at(i - 1);
    if (isBlank(before))
        return true;
    // Inside a hyphenated word: "well-|known".
    return before == QLatin1Char('-') && i - 2 >= start && WordRule::isWordChar(text.at(i - 2))
           && WordRule::isWordChar(text.at(i));
}

} // namespace

void VisualLines::setGeometry(qreal width, qreal tabStop)
{
    m_width = width;
    // A tab stop of zero or less falls back to 80, which keeps tabAdvance from dividing by zero.
    m_tabStop = tabStop > 0 ? tabStop : 80;
}

qreal VisualLines::tabAdvance(qreal x) const
{
    // Example: tab stop 80 and x 100 give (1 + 1) × 80 − 100 = 60. A tab that starts exactly on a
    // stop (x 80) advances a full 80 to the next stop.
    return (std::floor(x / m_tabStop) + 1) * m_tabStop - x;
}

qreal VisualLines::advanceAt(const QString &text, const CharAdvances &advances, qsizetype i, qreal x) const
{
    return text.at(i) == QLatin1Char('\t') ? tabAdvance(x) : advances.at(text, i);
}

VisualLines::LineEnd VisualLines::fill(const QString &text, const CharAdvances &advances, qsizetype start) const
{
    const qsizetype n = text.size();
    const bool wraps = m_width > 0;
    qreal x = 0;
    qsizetype lastBreak = start;
    for (qsizetype i = start; i < n; ++i) {
        // The next line starts past both CR and LF, and last stays false, so text ending in a
        // break gets an empty final line.
        if (BoardText::isBreakAt(text, i))
            return {i + 2, false};
        const qreal w = advanceAt(text, advances, i, x);
        // The break point is noted before the overflow test, so a character that both allows a
        // break and overflows moves to the next line by itself.
        if (wraps && mayBreakBefore(text, start, i))
            lastBreak = i;
        // Blanks never push a line over; a character that does not fit goes to the next
        // line with its word, or alone when its word began the line.
        if (wraps && i > start && x + w > m_width && !isBlank(text.at(i)) && !text.at(i).isLowSurrogate())
            return {lastBreak > start ? lastBreak : BoardText::validPosition(text, i), false};
        // Reached when the character fits or is a blank or low surrogate, so blanks may push x
        // past the width and a surrogate pair is never split. The i > start test keeps at least
        // one character per line, so layout always moves forward.
        x += w;
    }
    return {n, true};
}

void VisualLines::layout(const QString &text, const CharAdvances &advances)
{
    m_starts.assign(1, 0);
    for (qsizetype p = 0;;) {
        const LineEnd e = fill(text, advances, p);
        if (e.last)
            return;
        m_starts.push_back(e.next);
        p = e.next;
    }
}

void VisualLines::update(const QString &text, const CharAdvances &advances, qsizetype position, qsizetype removed,
                         qsizetype inserted)
{
    // The line before the change may take the start of a shortened word back.
    const qsizetype from = std::max<qsizetype>(0, lineOf(position) - 1);
    // The old starts after line `from` are positions in the old text; they are kept to compare
    // with the new line starts shifted back by delta.
    std::vector<qsizetype> old(m_starts.begin() + from + 1, m_starts.end());
    m_starts.resize(std::size_t(from) + 1);
    // Example: 3 characters replace 1 at position 50, giving delta 2 and changedEnd 53. An old
    // start at 120 then matches a new start at 122.
    const qsizetype delta = inserted - removed;
    const qsizetype changedEnd = position + inserted;
    for (qsizetype p = m_starts.back();;) {
        const LineEnd e = fill(text, advances, p);
        if (e.last)
            return;
        // Past the change, a line that starts where an old one did is followed by the old
        // lines, moved along with the text.
        if (e.next >= changedEnd) {
            // lower_bound relies on old being sorted. Only a match at or past changedEnd is
            // trusted, because before it the new text differs from the old.
            const auto same = std::lower_bound(old.cbegin(), old.cend(), e.next - delta);
            if (same != old.cend() && *same == e.next - delta) {
                for (auto it = same; it != old.cend(); ++it)
                    m_starts.push_back(*it + delta);
                return;
            }
        }
        m_starts.push_back(e.next);
        p = e.next;
    }
}

qsizetype VisualLines::end(const QString &text, qsizetype line) const
{
    // The last line ends at the end of the text.
    if (line + 1 >= count())
        return text.size();
    const qsizetype next = start(line + 1);
    // If a CR LF sits just before the next line's start, the line ended a paragraph; otherwise it
    // was wrapped and ends at that start.
    return BoardText::isBreakAt(text, next - 2) ? next - 2 : next;
}

bool VisualLines::isWrapped(const QString &text, qsizetype line) const
{
    // A line counts as wrapped when no CR LF lies between its end and the next line's start.
    return line + 1 < count() && end(text, line) == start(line + 1);
}

qsizetype VisualLines::lineOf(qsizetype position) const
{
    const auto it = std::upper_bound(m_starts.cbegin() + 1, m_starts.cend(), position);
    return qsizetype(it - m_starts.cbegin()) - 1;
}

qsizetype VisualLines::caretLine(const QString &text, qsizetype position, bool upstream) const
{
    const qsizetype line = lineOf(position);
    // The caret shows at the end of the previous line only when that line was wrapped, never after
    // a CR LF.
    if (upstream && line > 0 && position == start(line) && isWrapped(text, line - 1))
        return line - 1;
    return line;
}

qsizetype VisualLines::lastCaret(const QString &text, qsizetype line) const
{
    const qsizetype e = end(text, line);
    // Example: "abc def" wrapped after "abc " has end 4 and a blank at 3, so the last caret is 3
    // and End does not land on the next line's start.
    if (isWrapped(text, line) && e > start(line) && isBlank(text.at(e - 1)))
        return e - 1;
    return e;
}

qreal VisualLines::xOf(const QString &text, const CharAdvances &advances, qsizetype line, qsizetype position) const
{
    qreal x = 0;
    // Positions past the line's end are measured to the end.
    const qsizetype to = std::min(position, end(text, line));
    for (qsizetype i = start(line); i < to; ++i)
        x += advanceAt(text, advances, i, x);
    return x;
}

qsizetype VisualLines::caretAt(const QString &text, const CharAdvances &advances, qsizetype line, qreal x) const
{
    const qsizetype last = lastCaret(text, line);
    qreal at = 0;
    // The scan steps by nextPosition, so a surrogate pair or CR LF is one unit and the caret never
    // lands inside it.
    for (qsizetype i = start(line); i < last;) {
        const qsizetype next = BoardText::nextPosition(text, i);
        qreal w = 0;
        for (qsizetype j = i; j < next; ++j)
            w += advanceAt(text, advances, j, at + w);
        // Example: a unit 10 wide starting at 0 returns its own position for x 4 and the next
        // position for x 6.
        if (x < at + w / 2)
            return i;
        at += w;
        i = next;
    }
    return last;
}

qsizetype VisualLines::characterAt(const QString &text, const CharAdvances &advances, qsizetype line, qreal x) const
{
    const qsizetype e = end(text, line);
    qreal at = 0;
    for (qsizetype i = start(line); i < e; ++i) {
        at += advanceAt(text, advances, i, at);
        // The first character whose right edge is past x is the one under it; validPosition moves
        // a low surrogate back to the start of its pair.
        if (x < at)
            return BoardText::validPosition(text, i);
    }
    // An x past the last character gives the line's end.
    return e;
}

qreal VisualLines::textWidth(const QString &text, const CharAdvances &advances, qsizetype line) const
{
    qsizetype e = end(text, line);
    // Trailing blanks are left out so that right and centre alignment ignore them.
    while (e > start(line) && isBlank(text.at(e - 1)))
        --e;
    return xOf(text, advances, line, e);
}
