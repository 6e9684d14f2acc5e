/*
 * Presents ExtendedCharPanel to CellTableOf as a table of kRows by kColumns, translating the
 * table's cells from 0 into the panel's places from 1 by adding or subtracting one.
 */
#include "tools/ExtendedCharPanelAccessible.h"

#include "rules/fonts/CodeTable.h"
#include "rules/tools/KeyboardLayout.h"
#include "tools/ExtendedCharPanel.h"

namespace {

// The same rounded-up division as the panel uses, so both agree on the table's shape.
constexpr int kRows = (KeyboardLayout::kSpecialCodes + ExtendedCharPanel::kColumns - 1) / ExtendedCharPanel::kColumns;

} // namespace

ExtendedCharPanelAccessible::ExtendedCharPanelAccessible(ExtendedCharPanel *panel)
    : CellTableOf(panel, KeyboardLayout::kSpecialCodes, kRows, ExtendedCharPanel::kColumns)
{
}

// The panel numbers its places from 1.
QString ExtendedCharPanelAccessible::cellName(int cell) const
{
    return owner()->caption(cell + 1);
}

QString ExtendedCharPanelAccessible::cellDescription(int cell) const
{
    // A cell's character code counts on from kFirstSpecialCode, and its keystroke is looked up by
    // the panel's 1-based place.
    const int code = KeyboardLayout::kFirstSpecialCode + cell;
    return describeCode(cellName(cell), CodeTable::rowOf(code, KeyboardLayout::specialKeystroke(cell + 1)));
}

QRect ExtendedCharPanelAccessible::cellRect(int cell) const
{
    return owner()->cellRect(cell + 1);
}

int ExtendedCharPanelAccessible::currentCell() const
{
    return owner()->currentCell() - 1;
}
