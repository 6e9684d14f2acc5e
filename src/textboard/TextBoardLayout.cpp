/*
 * Places and paints the TextBoard's text for one font, width and alignment. setFont measures the
 * font once (line height, ascent, per-character advances) and setWidth sets the wrap width inside
 * the margins; layout (whole text) and update (one edit) have VisualLines break the text with
 * those advances. Every geometry query (caret point, hit tests, span rectangles) shifts its line
 * by lineLeft, the alignment's share of the room the line leaves. paint draws only the lines that
 * meet the area, then redraws each selected span clipped, in the highlight colours.
 */
#include "textboard/TextBoardLayout.h"

#include "rules/textboard/BoardText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

TextBoardLayout::TextBoardLayout(const QFont &font)
{
    setFont(font);
}

void TextBoardLayout::setFont(const QFont &font)
{
    m_font = font;
    // Kerning would draw pairs closer than the advances the lines are broken with.
    m_font.setKerning(false);
    const QFontMetrics metrics(m_font);
    // The larger of line spacing and height, and at least 1, so lineAtY never divides by zero.
    m_lineHeight = std::max({1, metrics.lineSpacing(), metrics.height()});
    m_ascent = metrics.ascent();
    // The glyphs are placed at the advances the lines are broken with, so a line's width is
    // exactly the sum of its characters'.
    m_glyphs = FontGlyphs(m_font);
    m_breakWidth = m_glyphs.advance(u" ");
    // The lambda holds its own copy of the glyphs (an init-capture by value), so the advances do
    // not read through this object.
    m_advances = CharAdvances([glyphs = m_glyphs](QStringView ch) { return glyphs.advance(ch); });
    // The wrap width stays as it was; only the font's measures change.
    m_lines.setGeometry(m_lines.width(), kTabStop);
}

bool TextBoardLayout::setWidth(int width)
{
    // An unchanged width returns false, which lets the caller skip breaking the lines again.
    if (width == m_width)
        return false;
    m_width = width;
    // The wrap width is the box less both margins, never below 0: a width of 100 wraps at 92.
    m_lines.setGeometry(std::max(0, width - 2 * kMargin), kTabStop);
    return true;
}

void TextBoardLayout::layout(const QString &text)
{
    m_lines.layout(text, m_advances);
}

void TextBoardLayout::update(const QString &text, const TextBoardBuffer::Change &change)
{
    m_lines.update(text, m_advances, change.position, change.removed, change.inserted);
}

int TextBoardLayout::height() const
{
    // For example, 3 lines of 16 pixels give 4 + 48 + 4 = 56.
    return 2 * kMargin + int(lineCount()) * m_lineHeight;
}

qsizetype TextBoardLayout::lineAtY(qreal y) const
{
    const qsizetype line = qsizetype(std::floor((y - kMargin) / m_lineHeight));
    return std::clamp<qsizetype>(line, 0, lineCount() - 1);
}

qreal TextBoardLayout::lineLeft(const QString &text, qsizetype line) const
{
    const qreal room = m_lines.width() - m_lines.textWidth(text, m_advances, line);
    if (room <= 0)
        return kMargin;
    if (m_alignment & Qt::AlignRight)
        return kMargin + room;
    if (m_alignment & Qt::AlignHCenter)
        return kMargin + room / 2;
    return kMargin;
}

QPointF TextBoardLayout::caretPoint(const QString &text, qsizetype position, bool upstream) const
{
    // At a wrap point one position ends a line and starts the next; `upstream` picks which line
    // the caret is drawn on.
    const qsizetype line = m_lines.caretLine(text, position, upstream);
    return {lineLeft(text, line) + m_lines.xOf(text, m_advances, line, position), lineTop(line)};
}

qsizetype TextBoardLayout::caretAt(const QString &text, QPointF point, bool *upstream) const
{
    const qsizetype line = lineAtY(point.y());
    const qsizetype caret = m_lines.caretAt(text, m_advances, line, point.x() - lineLeft(text, line));
    if (upstream)
        *upstream = line + 1 < lineCount() && caret == m_lines.start(line + 1);
    return caret;
}

qsizetype TextBoardLayout::characterAt(const QString &text, QPointF point) const
{
    const qsizetype line = lineAtY(point.y());
    // The hit test works in x measured from the line's own left edge, as placed by the alignment.
    return m_lines.characterAt(text, m_advances, line, point.x() - lineLeft(text, line));
}

QRectF TextBoardLayout::spanRect(const QString &text, qsizetype line, qsizetype from, qsizetype to) const
{
    const qreal left = lineLeft(text, line);
    const qreal x1 = m_lines.xOf(text, m_advances, line, from);
    const qreal x2 = m_lines.xOf(text, m_advances, line, to);
    return QRectF(left + x1, lineTop(line), x2 - x1, m_lineHeight);
}

void TextBoardLayout::drawLine(QPainter &painter, const QString &text, qsizetype line, qreal left, qreal baseline) const
{
    // Tabs are placed here, from the line's start; the pieces between them are drawn whole.
    const qsizetype end = m_lines.end(text, line);
    // Each tab and the line's end close a piece; i runs up to end itself so the last piece is
    // drawn.
    qsizetype piece = m_lines.start(line);
    qreal x = 0;
    for (qsizetype i = piece; i <= end; ++i) {
        if (i < end && text.at(i) != QLatin1Char('\t'))
            continue;
        if (i > piece) {
            const FontGlyphs::Run run = m_glyphs.run(QStringView(text).mid(piece, i - piece));
            painter.drawGlyphRun(QPointF(left + x, baseline), run.glyphs);
            // After a piece, x is taken from the line measure at the tab, so drawing and hit
            // testing agree; two tabs in a row draw nothing between them and only advance.
            x = m_lines.xOf(text, m_advances, line, i);
        }
        if (i < end)
            x += m_lines.tabAdvance(x);
        piece = i + 1;
    }
}

void TextBoardLayout::paint(QPainter &painter, const QRectF &area, const QString &text, qsizetype selStart,
                            qsizetype selEnd, const QPalette &palette) const
{
    const qsizetype first = lineAtY(area.top());
    const qsizetype last = lineAtY(area.bottom());
    const QColor textColor = palette.color(QPalette::Text);
    for (qsizetype line = first; line <= last; ++line) {
        const qreal left = lineLeft(text, line);
        const qreal baseline = lineTop(line) + m_ascent;
        painter.setPen(textColor);
        drawLine(painter, text, line, left, baseline);

        const qsizetype start = m_lines.start(line);
        const qsizetype end = m_lines.end(text, line);
        // The selection clamped to this line: from > to means it does not reach the line.
        const qsizetype from = std::max(selStart, start);
        const qsizetype to = std::min(selEnd, end);
        // A selected line break shows as a blank's width at the line's end.
        const bool breakSelected = BoardText::isBreakAt(text, end) && selStart <= end && selEnd > end;
        // An empty overlap is drawn only when the selection covers this line's break.
        if (from > to || (from == to && !breakSelected))
            continue;
        QRectF selected = spanRect(text, line, from, to);
        if (breakSelected)
            selected.setRight(selected.right() + m_breakWidth);
        painter.fillRect(selected, palette.brush(QPalette::Highlight));
        painter.save();
        // The line is drawn again inside the highlight only, so just the selected glyphs take the
        // highlighted colour; restore drops the clip and pen before the next line.
        painter.setClipRect(selected, Qt::IntersectClip);
        painter.setPen(palette.color(QPalette::HighlightedText));
        drawLine(painter, text, line, left, baseline);
        painter.restore();
    }
}
