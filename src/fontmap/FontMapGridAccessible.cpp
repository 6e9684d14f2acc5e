/*
 * Adapts FontMapGrid to the generic CellTableOf table: 224 cells in 224 / 28 = 8 rows of 28
 * columns. Each query is forwarded to the grid. Pressing a cell goes through the grid's pressCell,
 * the same path that Enter takes.
 */
#include "fontmap/FontMapGridAccessible.h"

#include "fontmap/FontMapGrid.h"

FontMapGridAccessible::FontMapGridAccessible(FontMapGrid *grid)
    : CellTableOf(grid, FontMapGrid::kCells, FontMapGrid::kCells / FontMapGrid::kColumns, FontMapGrid::kColumns)
{
}

QString FontMapGridAccessible::cellName(int cell) const
{
    return owner()->cell(cell).caption;
}

QString FontMapGridAccessible::cellDescription(int cell) const
{
    return owner()->cellDescription(cell);
}

QRect FontMapGridAccessible::cellRect(int cell) const
{
    return owner()->cellRect(cell);
}

int FontMapGridAccessible::currentCell() const
{
    return owner()->currentCell();
}

bool FontMapGridAccessible::canPressCell(int) const
{
    return true;
}

void FontMapGridAccessible::pressCell(int cell)
{
    static_cast<FontMapGrid *>(widget())->pressCell(cell);
}
