#pragma once

#include "core/ColorValue.h"
#include "widgets/FontGlyphs.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QPalette;
class QRegion;
class QWidget;

// One FontMap cell: what a classic label control of the grid carried.
struct FontMapCell
{
    QString caption;
    ColorValue foreColor = kWindowText;
    ColorValue backColor = kWindowBackground;
    int borderStyle = 1; // 0 none, 1 single fixed line
    QRectF twips;        // Left, Top, Width, Height relative to the owning widget
};

// The cells of a widget that paints FontMap cells as one widget (the FontMap grid, the
// Options dialog's sample row): the cells' captions, colours, borders and places, their one
// font, the hit test, and the painting. A change repaints only the cell it touches. Each
// caption is drawn in the cell font's own glyphs (see FontGlyphs), looked up when the cell is
// first painted after a change and kept, so painting lays out no text.
class FontMapCells final
{
    Q_DISABLE_COPY_MOVE(FontMapCells)

public:
    // `owner` is the widget the cells are painted on; it is repainted and its assistive
    // technology interface told as cells change.
    FontMapCells(QWidget &owner, int count);

    int count() const { return int(m_cells.size()); }
    const FontMapCell &cell(int index) const { return m_cells[std::size_t(index)]; }
    void setCaption(int index, const QString &caption);
    void setForeColor(int index, ColorValue color);
    void setBackColor(int index, ColorValue color);
    void setBorderStyle(int index, int style);
    // A cell's place in twips; the owner repaints once it has placed the cells it moves.
    void setPlace(int index, const QRectF &twips) { m_cells[std::size_t(index)].twips = twips; }

    // The cells' one font, never merged with another font's glyphs, and never with a style.
    const QFont &font() const { return m_font; }
    void setFont(const QFont &font);

    // Geometry in the owner's coordinates; -1 when no cell is under the point. Neighbours
    // share their border line; the later cell lies on top, as the later control did.
    QRect cellRect(int index) const;
    int cellAt(const QPoint &pos) const;

    // Paints each cell the region touches, in order: its back colour, its caption's glyphs
    // centred, and its border line; `over` then draws what the owner puts over that cell
    // before the next cell is painted.
    using PaintOver = std::function<void(QPainter &painter, int index, const QRect &r)>;
    void paint(QPainter &painter, const QRegion &region, const QPalette &palette, const PaintOver &over = {}) const;

private:
    const FontGlyphs::Run &glyphsOf(int index) const;
    void changed(int index);
    // Sets a colour or the border of a cell, repainting it when that changes.
    template<typename T>
    void setField(int index, T FontMapCell::*field, const T &value);

    QWidget &m_owner;
    std::vector<FontMapCell> m_cells;
    // A caption's glyphs, made when the cell is first painted after a change.
    mutable std::vector<std::optional<FontGlyphs::Run>> m_runs;
    QFont m_font;
    FontGlyphs m_glyphs;
};
