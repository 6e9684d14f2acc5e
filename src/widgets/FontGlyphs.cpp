/*
 * Measures and draws text from the font's raw glyphs, which are loaded on first use and then kept
 * for every later call.
 */
#include "widgets/FontGlyphs.h"

#include <QPainter>
#include <QRectF>

qreal FontGlyphs::ascent() const
{
    return rawFont().ascent();
}

qreal FontGlyphs::descent() const
{
    return rawFont().descent();
}

qreal FontGlyphs::advance(QStringView character) const
{
    return run(character).width;
}

FontGlyphs::Run FontGlyphs::run(QStringView text) const
{
    Run r;
    const QRawFont &font = rawFont();
    // An empty text, or a font that could not be loaded, gives an empty run of width 0, which
    // drawCentred skips.
    if (text.isEmpty() || !font.isValid())
        return r;
    const QList<quint32> indexes = font.glyphIndexesForString(text.toString());
    const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
    QList<QPointF> positions;
    positions.reserve(indexes.size());
    QPointF at;
    // Each glyph is placed at the sum of the advances before it: advances 5, 7 and 6 place the
    // glyphs at 0, 5 and 12 and give width 18.
    for (const QPointF &advance : advances) {
        positions.append(at);
        at += advance;
    }
    r.glyphs.setRawFont(font);
    r.glyphs.setGlyphIndexes(indexes);
    r.glyphs.setPositions(positions);
    r.glyphs.setUnderline(m_font.underline());
    r.glyphs.setStrikeOut(m_font.strikeOut());
    r.width = at.x();
    return r;
}

void FontGlyphs::drawCentred(QPainter &painter, const QRectF &box, const Run &run) const
{
    if (run.glyphs.isEmpty())
        return;
    const qreal x = box.left() + (box.width() - run.width) / 2;
    // The line box is ascent plus descent tall: in a box 30 tall with ascent 12 and descent 4, top
    // is 7 and the baseline sits at 19.
    const qreal top = box.top() + (box.height() - (ascent() + descent())) / 2;
    painter.drawGlyphRun(QPointF(x, top + ascent()), run.glyphs);
}

const QRawFont &FontGlyphs::rawFont() const
{
    // The font's own glyphs only: a raw font has no fallback to other fonts.
    if (!m_rawFont)
        m_rawFont = QRawFont::fromFont(m_font);
    return *m_rawFont;
}
