/*
 * Turns Qt keys into steps and finds the cell a step reaches on a grid numbered row by row.
 * stepOfKey feeds neighbour, which first clamps the starting cell. neighbour needs count and
 * columns positive, with columns no more than count.
 */
#include "rules/fonts/GridSteps.h"

#include <QtCore/qnamespace.h>
#include <QtGlobal>

namespace GridSteps {

std::optional<Step> stepOfKey(int key)
{
    switch (key) {
    case Qt::Key_Home: return Step::Home;
    case Qt::Key_End: return Step::End;
    case Qt::Key_Left: return Step::Left;
    case Qt::Key_Right: return Step::Right;
    case Qt::Key_Up: return Step::Up;
    case Qt::Key_Down: return Step::Down;
    case Qt::Key_PageUp: return Step::PageUp;
    case Qt::Key_PageDown: return Step::PageDown;
    default: return std::nullopt;
    }
}

int neighbour(int cell, Step step, Shape shape)
{
    const int count = shape.count;
    const int columns = shape.columns;
    Q_ASSERT(count > 0 && columns > 0 && columns <= count);
    // A cell outside the grid is clamped first, so a step from cell 300 on the 224-cell map starts
    // at 223.
    const int c = qBound(0, cell, count - 1);
    const int last = count - 1;
    const int column = c % columns;
    const bool oneRow = count == columns;
    // The last cell of a column: in the last row, or in the row above a short last row.
    const auto bottomOf = [&](int col) {
        // Example with 10 cells in 4 columns: lastRowStart is 8, so column 1 ends at cell 9, while
        // column 3 ends at cell 7 in the row above.
        const int lastRowStart = last / columns * columns;
        return lastRowStart + col <= last ? lastRowStart + col : lastRowStart - columns + col;
    };
    switch (step) {
    case Step::Home: return 0;
    case Step::End: return last;
    case Step::Left: return c == 0 ? last : c - 1;
    case Step::Right: return c == last ? 0 : c + 1;
    case Step::Up:
        if (oneRow)
            return c;
        if (c >= columns)
            return c - columns;
        // Up from the top of column 0 wraps to the bottom of the last column.
        return bottomOf(column == 0 ? columns - 1 : column - 1);
    case Step::Down:
        if (oneRow)
            return c;
        if (c + columns <= last)
            return c + columns;
        // Past the bottom, Down goes to the top of the next column, whose row-0 index is the
        // column number; from the last column it goes back to cell 0.
        return column == columns - 1 ? 0 : column + 1;
    case Step::PageUp: return column;
    case Step::PageDown: return bottomOf(column);
    }
    // Reached only for a Step value outside the enum; the clamped cell is returned.
    return c;
}

} // namespace GridSteps
