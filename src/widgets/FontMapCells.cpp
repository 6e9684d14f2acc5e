/*
 * Keeps the cells' data, repaints only a touched cell's rectangle, and caches each caption's glyph
 * run until its caption or the font changes. Setters compare first, so an equal value repaints
 * nothing. paint fetches runs lazily through glyphsOf, and cellAt searches in reverse so the later
 * cell wins.
 */
#include "widgets/FontMapCells.h"

#include "widgets/CellTableAccessible.h"
#include "widgets/ColorResolve.h"
#include "widgets/Twips.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

FontMapCells::FontMapCells(QWidget &owner, int count)
    : m_owner(owner)
    , m_cells(std::size_t(count))
    , m_runs(std::size_t(count))
{
    // Set here as well as in setFont, so the default font never borrows glyphs from another font
    // either.
    m_font.setStyleStrategy(QFont::NoFontMerging);
}

void FontMapCells::changed(int index)
{
    m_owner.update(cellRect(index));
}

template<typename T>
void FontMapCells::setField(int index, T FontMapCell::*field, const T &value)
{
    // A pointer to member lets the colour and border setters share one compare, store and repaint
    // step.
    T &now = m_cells[std::size_t(index)].*field;
    if (now == value)
        return;
    now = value;
    changed(index);
}

void FontMapCells::setCaption(int index, const QString &caption)
{
    FontMapCell &c = m_cells[std::size_t(index)];
    if (c.caption == caption)
        return;
    c.caption = caption;
    // The cached run belongs to the old caption; it is rebuilt at the next paint.
    m_runs[std::size_t(index)].reset();
    changed(index);
    CellTableAccessible::cellChanged(&m_owner, index);
}

void FontMapCells::setForeColor(int index, ColorValue color)
{
    setField(index, &FontMapCell::foreColor, color);
}

void FontMapCells::setBackColor(int index, ColorValue color)
{
    setField(index, &FontMapCell::backColor, color);
}

void FontMapCells::setBorderStyle(int index, int style)
{
    setField(index, &FontMapCell::borderStyle, style);
}

void FontMapCells::setFont(const QFont &font)
{
    m_font = font;
    m_font.setStyleStrategy(QFont::NoFontMerging);
    // Its glyphs are looked up when first drawn: start-up sets the font more than once.
    m_glyphs = FontGlyphs(m_font);
    // Every cached run was made from the old font's glyphs, so all of them are dropped and the
    // whole owner repaints.
    std::fill(m_runs.begin(), m_runs.end(), std::nullopt);
    m_owner.update();
}

QRect FontMapCells::cellRect(int index) const
{
    return Twips::toQt(m_cells[std::size_t(index)].twips);
}

int FontMapCells::cellAt(const QPoint &pos) const
{
    // Searching from the last cell down means that where neighbours overlap on a shared border,
    // the later cell is found.
    for (int i = count() - 1; i >= 0; --i) {
        if (cellRect(i).contains(pos))
            return i;
    }
    return -1;
}

void FontMapCells::paint(QPainter &painter, const QRegion &region, const QPalette &palette, const PaintOver &over) const
{
    for (int i = 0; i < count(); ++i) {
        const QRect r = cellRect(i);
        if (!region.intersects(r))
            continue;
        const FontMapCell &cell = m_cells[std::size_t(i)];
        painter.save();
        painter.setClipRect(r);
        painter.fillRect(r, resolveColor(cell.backColor, palette));
        painter.setPen(resolveColor(cell.foreColor, palette));
        m_glyphs.drawCentred(painter, r, glyphsOf(i));
        // Only style 1 draws a border; the rectangle is shrunk by one at the right and bottom so
        // its outline falls inside r and the clip.
        if (cell.borderStyle == 1) {
            painter.setPen(palette.color(QPalette::Shadow));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
        // Restored before `over` runs, so the owner draws without this cell's clip and pen.
        painter.restore();
        if (over)
            over(painter, i, r);
    }
}

const FontGlyphs::Run &FontMapCells::glyphsOf(int index) const
{
    std::optional<FontGlyphs::Run> &run = m_runs[std::size_t(index)];
    if (!run)
        run = m_glyphs.run(m_cells[std::size_t(index)].caption);
    return *run;
}
