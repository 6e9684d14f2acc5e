#pragma once

#include "rules/fonts/Charset.h"
#include "rules/fonts/MapSizeSteps.h"
#include "widgets/FontMapCells.h"

#include <QFont>
#include <QWidget>

#include <functional>

// A grid of 224 cells painted as one widget (not 224 child controls): the FontMap container
// `FMapContainer` with its cells `CharButton(0..223)` (the CoolBar `clbFontMap` is a child
// placed over its top edge), and the custom map editor's template `imgCMMFMapHolder` with its
// cells `lblCFMap(0..223)`. The cells, their painting and hit test are FontMapCells'.
//
// The keyboard works on the current cell, which a frame marks while the grid has the focus
// (CellKeys): the arrows, Home, End, Page Up and Page Down ask to move it (GridSteps), Enter
// and Space click it with the left button, Shift+F10 and the Menu key with the right one, at
// the cell. The owner keeps the current cell: it follows the mouse on the FontMap and the
// highlight on the template.
class FontMapGrid final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontMapGrid)

public:
    static constexpr int kCells = MapSizeSteps::kCells;
    static constexpr int kColumns = MapSizeSteps::kColumns;

    explicit FontMapGrid(QWidget *parent = nullptr);

    const FontMapCell &cell(int index) const { return m_cells.cell(index); }
    void setCaption(int index, const QString &caption) { m_cells.setCaption(index, caption); }
    void setForeColor(int index, ColorValue color) { m_cells.setForeColor(index, color); }
    void setBackColor(int index, ColorValue color) { m_cells.setBackColor(index, color); }
    void setBorderStyle(int index, int style) { m_cells.setBorderStyle(index, style); }
    // Every cell's place in twips, relative to the container. The cells are placed all at
    // once, as a change of the map's size step moves every one of them.
    MapSizeSteps::Cells cellGeometries() const;
    void setCellGeometries(const MapSizeSteps::Cells &twips);

    // All cells always share one font; the styles are never set on cells.
    // The charset of that font decides which character each code stands for.
    const QFont &cellFont() const { return m_cells.font(); }
    FontCharset charset() const { return m_charset; }
    void setCellFont(const QFont &font, FontCharset charset);

    // What assistive technology reads as a cell's description: what the owner's describer
    // says (the cell's codes), nothing without one.
    void setCellDescriber(std::function<QString(int index)> describer) { m_describer = std::move(describer); }
    QString cellDescription(int index) const { return m_describer ? m_describer(index) : QString(); }
    // The cell the keyboard works on (the FontMap's last hovered cell, the editor's highlight),
    // which assistive technology reads as focused and selected; -1 until the owner sets one.
    int currentCell() const { return m_currentCell; }
    void setCurrentCell(int index);

    // A click on the cell as the keyboard and assistive technology make it: cellMouseDown with
    // the left button at the cell's centre; with the right button at the cell's lower left
    // corner, where a menu opens beside it.
    void pressCell(int index);
    void openCellMenu(int index);

    // Hit test and geometry in widget coordinates; -1 when no cell is under the point.
    int cellAt(const QPoint &pos) const { return m_cells.cellAt(pos); }
    QRect cellRect(int index) const { return m_cells.cellRect(index); }

Q_SIGNALS:
    void cellMouseMove(int index);
    void cellMouseDown(int index, Qt::MouseButton button, const QPoint &globalPos);
    // A key asks the current cell to move there.
    void cellKeyMove(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    FontMapCells m_cells{*this, kCells};
    FontCharset m_charset = FontCharset::Ansi;
    std::function<QString(int)> m_describer;
    int m_currentCell = -1;
};
