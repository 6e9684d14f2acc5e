/*
 * Answers the generic cell-table accessibility interface by asking the FontMapSampleRow. Names are
 * cell captions, descriptions come from the row's describer, and geometry and the current cell
 * come from the row. Every cell can be pressed, which goes through the row's pressCell as a left
 * click.
 */
#include "tools/FontMapSampleRowAccessible.h"

#include "tools/FontMapSampleRow.h"

FontMapSampleRowAccessible::FontMapSampleRowAccessible(FontMapSampleRow *row)
    : CellTableOf(row, FontMapSampleRow::kCells, 1, FontMapSampleRow::kCells)
{
}

QString FontMapSampleRowAccessible::cellName(int cell) const
{
    return owner()->cell(cell).caption;
}

QString FontMapSampleRowAccessible::cellDescription(int cell) const
{
    return owner()->cellDescription(cell);
}

QRect FontMapSampleRowAccessible::cellRect(int cell) const
{
    return owner()->cellRect(cell);
}

int FontMapSampleRowAccessible::currentCell() const
{
    return owner()->currentCell();
}

bool FontMapSampleRowAccessible::canPressCell(int) const
{
    return true;
}

void FontMapSampleRowAccessible::pressCell(int cell)
{
    static_cast<FontMapSampleRow *>(widget())->pressCell(cell);
}
