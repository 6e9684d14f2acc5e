#pragma once

#include "rules/fonts/MapSizeSteps.h"

#include <optional>

// How the keys move the cell the keyboard is on over a grid of character cells numbered from 0
// row by row, where only the last row may be short: the FontMap and the custom map editor's
// template (8 rows of 28), the keyboard viewer's special characters, the Options dialog's
// sample row. Left and Right step through the cells in order and wrap from the last cell to the
// first and back; Up and Down walk the columns in turn (up from the top of a column to the
// bottom of the column to its left, down from the bottom of a column to the top of the column
// to its right; in a grid of one row they stay); Page Up and Page Down go to the top and the
// bottom of the column; Home and End to the first and the last cell.
namespace GridSteps {

enum class Step { Home, End, Left, Right, Up, Down, PageUp, PageDown };

struct Shape
{
    int count = MapSizeSteps::kCells;
    int columns = MapSizeSteps::kColumns;
};

// The step a key (a Qt::Key) makes; nullopt for any other key.
std::optional<Step> stepOfKey(int key);

// The cell reached from `cell` (0..count - 1) in a grid of that shape.
int neighbour(int cell, Step step, Shape shape = {});

} // namespace GridSteps
