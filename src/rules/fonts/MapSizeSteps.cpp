/*
 * Builds the step-1 cell rectangles and decides whether the screen allows resizing. It re-lays the
 * current cells by a number of pixel steps and derives the container size from one cell's size.
 * resizeCells works from the cells it is given, so successive calls add up from the current
 * layout.
 */
#include "rules/fonts/MapSizeSteps.h"

namespace MapSizeSteps {

Cells designedCells(double firstRowTop)
{
    Cells cells;
    for (int i = 0; i < kCells; ++i) {
        const int row = i / kColumns;
        const int col = i % kColumns;
        // Cells are kCellPitch apart but kCellSide wide, so each overlaps its right and lower
        // neighbours by 15 twips.
        cells[i] = QRectF(kCellPitch * col, firstRowTop + kCellPitch * row, kCellSide, kCellSide);
    }
    return cells;
}

bool sizingAllowed(int screenWidth, double twipsPerPixelX)
{
    return twipsPerPixelX >= 15 ? screenWidth > 800 : screenWidth > 1024;
}

void resizeCells(Cells &cells, int steps, double twipsPerPixelX, double twipsPerPixelY)
{
    // A negative step count gives negative deltas, which shrink every cell and pull the columns
    // and rows closer.
    const double dx = steps * twipsPerPixelX;
    const double dy = steps * twipsPerPixelY;
    // Every cell takes cell 0's side: the cells are squares of one size at every step.
    const double side = cells[0].width();
    for (int i = 0; i < kCells; ++i) {
        const int row = i / kColumns;
        const int col = i % kColumns;
        QRectF &cell = cells[i];
        cell = QRectF(cell.left() + col * dx, cell.top() + row * dy, side + dx, side + dy);
    }
}

QSizeF containerSize(const QSizeF &cell, double coolBarHeight, double twipsPerPixelX, double twipsPerPixelY)
{
    return QSizeF(kColumns * cell.width() - 23 * twipsPerPixelX,
                  coolBarHeight + kRows * cell.height() - 4 * twipsPerPixelY);
}

} // namespace MapSizeSteps
