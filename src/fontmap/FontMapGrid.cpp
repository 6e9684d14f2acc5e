/*
 * Paints the grid through FontMapCells and turns mouse, key and context-menu events into the
 * cellMouseMove, cellMouseDown and cellKeyMove signals that the owner answers. The current cell
 * changes only through setCurrentCell, and keys only ask the owner to move it. The focus frame is
 * drawn over the cells after they are painted, so any change of the current cell must repaint both
 * the old and the new cell while the grid is focused.
 */
#include "fontmap/FontMapGrid.h"

#include "fontmap/FontMapGridAccessible.h"
#include "widgets/CellKeys.h"
#include "widgets/ColorResolve.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

FontMapGrid::FontMapGrid(QWidget *parent)
    : QWidget(parent)
{
    // Before anything can ask for this widget's interface, which Qt then keeps.
    FontMapGridAccessible::install();
    // Without tracking, move events come only while a button is held, and hovering would not
    // update the owner's current cell.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void FontMapGrid::setCurrentCell(int index)
{
    if (m_currentCell == index)
        return;
    // Repainting the old cell's rectangle erases its frame. This is needed only while focused,
    // since the frame is drawn only then.
    if (hasFocus() && m_currentCell >= 0)
        update(cellRect(m_currentCell));
    m_currentCell = index;
    if (hasFocus() && m_currentCell >= 0)
        update(cellRect(m_currentCell));
    CellTableAccessible::currentCellChanged(this, index);
}

void FontMapGrid::pressCell(int index)
{
    Q_EMIT cellMouseDown(index, Qt::LeftButton, mapToGlobal(cellRect(index).center()));
}

void FontMapGrid::openCellMenu(int index)
{
    Q_EMIT cellMouseDown(index, Qt::RightButton, mapToGlobal(cellRect(index).bottomLeft()));
}

MapSizeSteps::Cells FontMapGrid::cellGeometries() const
{
    // The array is filled in cell index order, the order that setCellGeometries reads it back in.
    MapSizeSteps::Cells twips;
    for (int i = 0; i < kCells; ++i)
        twips[i] = m_cells.cell(i).twips;
    return twips;
}

void FontMapGrid::setCellGeometries(const MapSizeSteps::Cells &twips)
{
    for (int i = 0; i < kCells; ++i)
        m_cells.setPlace(i, twips[i]);
    // One repaint of the whole widget covers every moved cell.
    update();
}

void FontMapGrid::setCellFont(const QFont &font, FontCharset charset)
{
    m_charset = charset;
    m_cells.setFont(font);
}

void FontMapGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    m_cells.paint(painter, event->region(), palette());
    // The frame is skipped when the repainted region misses the current cell. Its colour is the
    // cell's own fore colour resolved against the palette.
    if (hasFocus() && m_currentCell >= 0 && event->region().intersects(cellRect(m_currentCell)))
        CellKeys::drawFocusFrame(painter, cellRect(m_currentCell),
                                 resolveColor(cell(m_currentCell).foreColor, palette()));
}

void FontMapGrid::mouseMoveEvent(QMouseEvent *event)
{
    const int index = cellAt(event->position().toPoint());
    // cellAt gives -1 between or outside cells, and no signal is sent there.
    if (index >= 0)
        Q_EMIT cellMouseMove(index);
    QWidget::mouseMoveEvent(event);
}

void FontMapGrid::mousePressEvent(QMouseEvent *event)
{
    const int index = cellAt(event->position().toPoint());
    if (index >= 0)
        Q_EMIT cellMouseDown(index, event->button(), event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

void FontMapGrid::keyPressEvent(QKeyEvent *event)
{
    // With no current cell yet (-1), keys work on cell 0: Right asks for cell 0's neighbour, and
    // Enter presses cell 0.
    const int current = std::max(m_currentCell, 0);
    if (const auto step = CellKeys::stepOf(event))
        Q_EMIT cellKeyMove(GridSteps::neighbour(current, *step));
    else if (CellKeys::isPress(event))
        pressCell(current);
    else if (CellKeys::isMenu(event))
        openCellMenu(current);
    else
        return QWidget::keyPressEvent(event);
    // Only handled keys are accepted; any other key has already gone to the base class above.
    event->accept();
}

void FontMapGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // The Menu key; a right click has opened its menu on the press already.
    if (event->reason() != QContextMenuEvent::Keyboard)
        return QWidget::contextMenuEvent(event);
    // As with the keys, cell 0 stands in while no current cell is set.
    openCellMenu(std::max(m_currentCell, 0));
    event->accept();
}

void FontMapGrid::focusInEvent(QFocusEvent *event)
{
    // Qt repaints the widget for the frame.
    QWidget::focusInEvent(event);
    CellTableAccessible::focusTaken(this);
}
