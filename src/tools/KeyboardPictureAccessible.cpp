/*
 * Exposes the keyboard picture to accessibility tools as a table of cells. The kKeys character
 * keys are cells 0 to kKeys - 1, in layout order, and the left and right Shift keys follow them.
 * Rows come from kRowStarts, and the bottom row also holds the left Shift at column 0 and the
 * right Shift at its end. rowOf, columnOf and cellAtPlace convert between a cell and that grid,
 * each undoing the others for valid cells. Names, descriptions, rectangles and states are asked of
 * the picture on every call, so they follow caption and Shift changes.
 */
#include "tools/KeyboardPictureAccessible.h"

#include "rules/fonts/CodeTable.h"
#include "rules/tools/KeyboardLayout.h"
#include "tools/KeyboardPicture.h"

#include <algorithm>

namespace {

using KeyboardLayout::kRowStarts;

// The character keys come first, then the left and the right Shift key.
constexpr int kLeftShift = KeyboardLayout::kKeys;
constexpr int kRightShift = KeyboardLayout::kKeys + 1;
// One row per entry of kRowStarts; each entry is the first character key of its row, ascending
// from 0.
constexpr int kRows = int(kRowStarts.size());
constexpr int kBottomRow = kRows - 1;

// The keys of a row, the bottom one with its two Shift keys.
constexpr int rowLength(int row)
{
    // A row ends where the next one starts, and the bottom row ends at kKeys. For example, with 47
    // keys and a bottom row starting at 37, it holds 10 characters plus the two Shift keys, 12
    // cells.
    const int next = row == kBottomRow ? KeyboardLayout::kKeys : kRowStarts[std::size_t(row) + 1];
    return next - kRowStarts[std::size_t(row)] + (row == kBottomRow ? 2 : 0);
}

// The widest row sets the table's column count, so shorter rows leave empty places on the right.
constexpr int longestRow()
{
    int longest = 0;
    for (int row = 0; row < kRows; ++row)
        longest = std::max(longest, rowLength(row));
    return longest;
}

// Every index from kKeys up counts as a Shift cell, so callers must keep cells below kKeys + 2.
bool isShift(int cell)
{
    return cell >= kLeftShift;
}

} // namespace

// kKeys + 2 cells, one row per row start, and as many columns as the longest row.
KeyboardPictureAccessible::KeyboardPictureAccessible(KeyboardPicture *picture)
    : CellTableOf(picture, KeyboardLayout::kKeys + 2, kRows, longestRow())
{
}

QString KeyboardPictureAccessible::cellName(int cell) const
{
    // Both Shift cells share one name, the left Shift legend.
    if (isShift(cell))
        return KeyboardLayout::otherKeyLegend(KeyboardLayout::OtherKey::LeftShift);
    return owner()->caption(cell);
}

QString KeyboardPictureAccessible::cellDescription(int cell) const
{
    // A Shift key says what pressing it does, as its tooltip does.
    if (isShift(cell))
        return owner()->toolTipAt(cellRect(cell).center());
    const QString &caption = owner()->caption(cell);
    // The code the key types depends on the picture's Shift state, so the description changes when
    // Shift is toggled.
    const int code = KeyboardLayout::keyCode(cell, owner()->isShifted());
    return describeCode(caption, CodeTable::rowOf(code, standardKeyStroke(code)));
}

QRect KeyboardPictureAccessible::cellRect(int cell) const
{
    if (isShift(cell))
        return owner()->shiftRect(cell == kRightShift);
    return owner()->keyLabelRect(cell);
}

QAccessible::Role KeyboardPictureAccessible::cellRole(int cell) const
{
    // Shift keys act as buttons; character keys keep the base table's cell role.
    return isShift(cell) ? QAccessible::Button : CellTableAccessible::cellRole(cell);
}

QAccessible::State KeyboardPictureAccessible::cellState(int cell) const
{
    QAccessible::State s = CellTableAccessible::cellState(cell);
    // Both Shift cells are checkable and checked together while the picture is shifted.
    if (isShift(cell)) {
        s.checkable = true;
        s.checked = owner()->isShifted();
    }
    return s;
}

int KeyboardPictureAccessible::rowOf(int cell) const
{
    if (isShift(cell))
        return kBottomRow;
    // upper_bound finds the first row starting after the cell, and the row before it holds the
    // cell. With row starts 0, 13, 26 and 37, cell 13 stops at 26 (index 2), giving row 1.
    return int(std::upper_bound(kRowStarts.begin(), kRowStarts.end(), cell) - kRowStarts.begin()) - 1;
}

int KeyboardPictureAccessible::columnOf(int cell) const
{
    if (cell == kLeftShift)
        return 0;
    // The right Shift key is the bottom row's last column.
    if (cell == kRightShift)
        return rowLength(kBottomRow) - 1;
    const int row = rowOf(cell);
    // The left Shift key comes before the bottom row's characters.
    return cell - kRowStarts[std::size_t(row)] + (row == kBottomRow ? 1 : 0);
}

int KeyboardPictureAccessible::cellAtPlace(int row, int column) const
{
    // Places outside the grid or past a row's end have no cell.
    if (row < 0 || row > kBottomRow || column < 0 || column >= rowLength(row))
        return -1;
    if (row == kBottomRow) {
        if (column == 0)
            return kLeftShift;
        if (column == rowLength(row) - 1)
            return kRightShift;
        // Skips the left Shift key's column, so column 1 maps to the bottom row's first character.
        --column;
    }
    return kRowStarts[std::size_t(row)] + column;
}
