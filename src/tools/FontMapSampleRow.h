#pragma once

#include "widgets/FontMapCells.h"

#include <QFont>
#include <QWidget>

#include <functional>

// The Options dialog's FontMap sample `OCharButton(0..12)`: 13 cells side by side, sized and
// drawn as the FontMap's cells at size 1 (FontMapCells), painted as one widget, with the marker
// `CharButtonBox`, a square outline inside the cell that holds the zoomed letter. Tab reaches
// the row; the keys ask to move its current cell, which a frame marks, and Enter and Space
// click it (CellKeys). The owner keeps the current cell, the one last hovered.
class FontMapSampleRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontMapSampleRow)

public:
    static constexpr int kCells = 13;

    explicit FontMapSampleRow(QWidget *parent = nullptr);

    const FontMapCell &cell(int index) const { return m_cells.cell(index); }
    void setCaption(int index, const QString &caption) { m_cells.setCaption(index, caption); }
    void setForeColor(int index, ColorValue color) { m_cells.setForeColor(index, color); }
    void setBackColor(int index, ColorValue color) { m_cells.setBackColor(index, color); }
    void setBorderStyle(int index, int style) { m_cells.setBorderStyle(index, style); }
    // All cells share one font, never with a style.
    const QFont &cellFont() const { return m_cells.font(); }
    void setCellFont(const QFont &font) { m_cells.setFont(font); }

    // The cell the marker is on; -1 while it is hidden.
    int markerCell() const { return m_markerCell; }
    void setMarkerCell(int index);
    void hideMarker() { setMarkerCell(-1); }

    // The cell the keyboard works on, which assistive technology reads as focused and selected.
    int currentCell() const { return m_currentCell; }
    void setCurrentCell(int index);
    // A left click on the cell, as the keyboard and assistive technology make it.
    void pressCell(int index);

    // What assistive technology reads as a cell's description: what the owner's describer
    // says (the cell's codes).
    void setCellDescriber(std::function<QString(int index)> describer) { m_describer = std::move(describer); }
    QString cellDescription(int index) const { return m_describer ? m_describer(index) : QString(); }

    // The marker's own tooltip text: shown over the marker while the row shows a tooltip.
    void setMarkerTag(const QString &tag) { m_markerTag = tag; }
    QString toolTipAt(const QPoint &pos) const;

    // Geometry in widget coordinates; -1 when no cell is under the point.
    QRect cellRect(int index) const { return m_cells.cellRect(index); }
    QRect markerRect() const;
    int cellAt(const QPoint &pos) const { return m_cells.cellAt(pos); }

    QSize sizeHint() const override;

Q_SIGNALS:
    void cellClicked(int index);
    void cellMouseMove(int index);
    // A key asks the current cell to move there.
    void cellKeyMove(int index);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    FontMapCells m_cells{*this, kCells};
    int m_markerCell = -1;
    int m_currentCell = 0;
    QString m_markerTag;
    std::function<QString(int)> m_describer;
};
