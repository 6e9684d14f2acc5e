#pragma once

#include "widgets/CellTableAccessible.h"

class FontMapSampleRow;

// What assistive technology sees of the Options dialog's FontMap sample: one row of 13 cells,
// each named by its caption and described by its codes; the cell the keyboard and the mouse
// are on is the current one. Pressing a cell clicks it: the zoom shows its letter.
class FontMapSampleRowAccessible final : public CellTableOf<FontMapSampleRow, FontMapSampleRowAccessible>
{
public:
    explicit FontMapSampleRowAccessible(FontMapSampleRow *row);

    QString cellName(int cell) const override;
    QString cellDescription(int cell) const override;
    QRect cellRect(int cell) const override;
    int currentCell() const override;
    bool canPressCell(int cell) const override;
    void pressCell(int cell) override;
};
