/*
 * Draws a row of FontMap cells as one widget through FontMapCells, and adds two overlays of its
 * own: the marker outline on one cell and a focus frame on the current cell. Mouse and key input
 * change no state here. They become the signals cellClicked, cellMouseMove and cellKeyMove, and
 * the owner answers by calling setMarkerCell or setCurrentCell. Each change of the current cell is
 * reported to the cell-table accessibility layer. Tooltips come from toolTipAt, which treats the
 * marker as a part of its own.
 */
#include "tools/FontMapSampleRow.h"

#include "tools/FontMapSampleRowAccessible.h"
#include "widgets/CellKeys.h"
#include "widgets/ColorResolve.h"
#include "widgets/PartToolTip.h"
#include "widgets/Twips.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The FontMap's cells at size 1: 420 twips square, each sharing its left border line with
// the previous one. The marker lies 30 twips inside the cell's top left corner.
constexpr double kCellSize = 420;
// Cell i starts at 405 * i twips and is 420 wide, so each cell overlaps the one before by 15
// twips; for example cell 0 spans 0 to 420, cell 1 spans 405 to 825 and cell 12 spans 4860 to
// 5280.
constexpr double kCellStep = 405;
constexpr double kMarkerInset = 30;

} // namespace

FontMapSampleRow::FontMapSampleRow(QWidget *parent)
    : QWidget(parent)
{
    // Before anything can ask for this widget's interface, which Qt then keeps.
    FontMapSampleRowAccessible::install();
    // Tracking is on so mouseMoveEvent reports hovering without a button held, which feeds
    // cellMouseMove.
    setMouseTracking(true);
    // Reached with Tab; a click zooms a letter and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // The places must be set before sizeHint below, which reads them through cellRect.
    for (int i = 0; i < kCells; ++i)
        m_cells.setPlace(i, QRectF(kCellStep * i, 0, kCellSize, kCellSize));
    setFixedSize(sizeHint());
}

QSize FontMapSampleRow::sizeHint() const
{
    // QRect::right() is left + width - 1 and bottom() is top + height - 1, hence the + 1 on both.
    return QSize(cellRect(kCells - 1).right() + 1, cellRect(0).bottom() + 1);
}

void FontMapSampleRow::setMarkerCell(int index)
{
    if (index == m_markerCell)
        return;
    // Both the old and the new cell are repainted, so the outline leaves one and appears on the
    // other; -1 on either side means there is nothing to repaint there.
    if (m_markerCell >= 0)
        update(cellRect(m_markerCell));
    m_markerCell = index;
    if (m_markerCell >= 0)
        update(cellRect(m_markerCell));
}

void FontMapSampleRow::setCurrentCell(int index)
{
    // Re-setting the same index sends no repaint and no accessibility notice.
    if (index == m_currentCell)
        return;
    update(cellRect(m_currentCell));
    m_currentCell = index;
    update(cellRect(m_currentCell));
    // Reported after the index and the repaint change, so the accessible interface reads the new
    // cell.
    CellTableAccessible::currentCellChanged(this, m_currentCell);
}

void FontMapSampleRow::pressCell(int index)
{
    // The one path for a mouse click, Enter or Space, and an accessibility press.
    Q_EMIT cellClicked(index);
}

QRect FontMapSampleRow::markerRect() const
{
    if (m_markerCell < 0)
        return QRect();
    const QRectF &cell = m_cells.cell(m_markerCell).twips;
    // Worked for cell 1: the marker runs from 435 to 795 twips across and from 30 to 390 down, a
    // 360-twip square.
    return Twips::toQt(QRectF(cell.left() + kMarkerInset, cell.top() + kMarkerInset, cell.width() - 2 * kMarkerInset,
                              cell.height() - 2 * kMarkerInset));
}

QString FontMapSampleRow::toolTipAt(const QPoint &pos) const
{
    // The marker's tag is used only while the row has a tooltip of its own. Elsewhere, or with no
    // row tooltip, the row's tooltip is returned, possibly empty.
    if (!toolTip().isEmpty() && markerRect().contains(pos))
        return m_markerTag;
    return toolTip();
}

bool FontMapSampleRow::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QRect marker = markerRect();
        // Over the marker, the marker's rectangle goes with the text; elsewhere an empty rectangle
        // does.
        showPartToolTip(this, help, toolTipAt(help->pos()), marker.contains(help->pos()) ? marker : QRect());
        return true;
    }
    return QWidget::event(event);
}

void FontMapSampleRow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    // The marker and the focus frame lie under the next cell's shared border line.
    m_cells.paint(painter, event->region(), pal, [&](QPainter &p, int i, const QRect &r) {
        const QColor fore = resolveColor(cell(i).foreColor, pal);
        if (i == m_markerCell) {
            p.setPen(fore);
            // Shrunk by one pixel at the right and bottom, because a one-pixel pen draws one pixel
            // wider and taller than the QRect it is given.
            p.drawRect(markerRect().adjusted(0, 0, -1, -1));
        }
        // The frame shows only while the row has focus.
        if (i == m_currentCell && hasFocus())
            CellKeys::drawFocusFrame(p, r, fore);
    });
}

void FontMapSampleRow::mouseMoveEvent(QMouseEvent *event)
{
    const int index = cellAt(event->position().toPoint());
    // cellAt gives -1 outside every cell, and then no signal is sent.
    if (index >= 0)
        Q_EMIT cellMouseMove(index);
    QWidget::mouseMoveEvent(event);
}

void FontMapSampleRow::mousePressEvent(QMouseEvent *event)
{
    const int index = cellAt(event->position().toPoint());
    // Only the left button clicks a cell.
    if (index >= 0 && event->button() == Qt::LeftButton)
        pressCell(index);
    QWidget::mousePressEvent(event);
}

void FontMapSampleRow::keyPressEvent(QKeyEvent *event)
{
    // A step only asks the owner to move the current cell; it changes when the owner calls
    // setCurrentCell. Keys that are neither a step nor a press go to QWidget and return before the
    // accept below.
    if (const auto step = CellKeys::stepOf(event))
        Q_EMIT cellKeyMove(GridSteps::neighbour(m_currentCell, *step, {kCells, kCells}));
    else if (CellKeys::isPress(event))
        pressCell(m_currentCell);
    else
        return QWidget::keyPressEvent(event);
    event->accept();
}

void FontMapSampleRow::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Called after the base handling, so the accessibility layer is told of the focus once the row
    // holds it.
    CellTableAccessible::focusTaken(this);
}
