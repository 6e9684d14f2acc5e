/*
 * A fixed table of sixteen entries maps each palette index to its colour value and its name.
 * QBColor and QBColorName read the table by index, and QBColorIndex searches it by value.
 */
#include "core/QBColors.h"

#include <array>

namespace {

struct Entry
{
    ColorValue value;
    const char *name;
};

// Entries are in index order. For example, index 12 is rgbColor(255, 0, 0), which is 0x000000FF
// because red sits in the low byte.
constexpr std::array<Entry, 16> kColors = {{
    {rgbColor(0, 0, 0), "Black"},
    {rgbColor(0, 0, 128), "Navy"},
    {rgbColor(0, 128, 0), "Green"},
    {rgbColor(0, 128, 128), "Teal"},
    {rgbColor(128, 0, 0), "Maroon"},
    {rgbColor(128, 0, 128), "Purple"},
    {rgbColor(128, 128, 0), "Olive"},
    {rgbColor(192, 192, 192), "Silver"},
    {rgbColor(128, 128, 128), "Grey"},
    {rgbColor(0, 0, 255), "Blue"},
    {rgbColor(0, 255, 0), "Lime"},
    {rgbColor(0, 255, 255), "Aqua"},
    {rgbColor(255, 0, 0), "Red"},
    {rgbColor(255, 0, 255), "Fuchsia"},
    {rgbColor(255, 255, 0), "Yellow"},
    {rgbColor(255, 255, 255), "White"},
}};

} // namespace

ColorValue QBColor(int index)
{
    // An index outside 0..15 gives entry 0 (black) rather than failing, so QBColor(16) and
    // QBColor(-1) both give 0.
    if (index < 0 || index > 15)
        return kColors[0].value;
    return kColors[index].value;
}

std::optional<int> QBColorIndex(ColorValue value)
{
    // Linear search over the sixteen values. They are all distinct, so the first match is the only
    // one.
    for (int i = 0; i < int(kColors.size()); ++i) {
        if (kColors[i].value == value)
            return i;
    }
    return std::nullopt;
}

QString QBColorName(int index)
{
    if (index < 0 || index > 15)
        return QString();
    return QString::fromLatin1(kColors[index].name);
}
