/*
 * Answers questions about the colour palette's tabs and cells from fixed tables: preset colours,
 * system colour names, and each tab's cell count and caption. Every lookup clamps its argument
 * first, so an out-of-range tab reference or cell number falls back to the nearest valid entry
 * instead of reading past a table.
 */
#include "rules/fontmap/PaletteCells.h"

#include <array>

namespace PaletteCells {

namespace {

// Row by row, eight to a row. Cells 26 and 27 really are the same colour.
constexpr std::array<ColorValue, kPresetCount> kPresets = {
    rgbColor(255, 255, 255), rgbColor(255, 192, 192), rgbColor(255, 224, 192), rgbColor(255, 255, 192),
    rgbColor(192, 255, 192), rgbColor(192, 255, 255), rgbColor(192, 192, 255), rgbColor(255, 192, 255),
    rgbColor(224, 224, 224), rgbColor(255, 128, 128), rgbColor(255, 192, 128), rgbColor(255, 255, 128),
    rgbColor(128, 255, 128), rgbColor(128, 255, 255), rgbColor(128, 128, 255), rgbColor(255, 128, 255),
    rgbColor(192, 192, 192), rgbColor(255, 0, 0),     rgbColor(255, 128, 0),   rgbColor(255, 255, 0),
    rgbColor(0, 255, 0),     rgbColor(0, 255, 255),   rgbColor(0, 0, 255),     rgbColor(255, 0, 255),
    rgbColor(128, 128, 128), rgbColor(192, 64, 0),    rgbColor(192, 64, 0),    rgbColor(192, 192, 0),
    rgbColor(0, 192, 0),     rgbColor(0, 192, 192),   rgbColor(0, 0, 192),     rgbColor(192, 0, 192),
    rgbColor(64, 64, 64),    rgbColor(128, 0, 0),     rgbColor(128, 64, 0),    rgbColor(128, 128, 0),
    rgbColor(0, 128, 0),     rgbColor(0, 128, 128),   rgbColor(0, 0, 128),     rgbColor(128, 0, 128),
    rgbColor(0, 0, 0),       rgbColor(64, 0, 0),      rgbColor(128, 64, 64),   rgbColor(64, 64, 0),
    rgbColor(0, 64, 0),      rgbColor(0, 64, 64),     rgbColor(0, 0, 64),      rgbColor(64, 0, 64),
};

// The names are the program's own, odd spellings included.
constexpr std::array<const char *, kSystemCount> kSystemNames = {
    "Scroll Bars",
    "Desktop",
    "Active Title Bar",
    "Inactive Title Bar",
    "Menu Bar",
    "Window Background",
    "Window Frame",
    "Menu Text",
    "Window Text",
    "Active Title Bar Text",
    "Active Border",
    "Inactive Border",
    "Application Workspace",
    "Highlight",
    "Highlight Text",
    "Button Face",
    "Button Shadow",
    "Disbled Text",
    "Button Text",
    "Inactive Title Bar Text",
    "Button Highlight",
    "Button Dark Shadow",
    "Button Light Shadow",
    "ToolTip Text",
    "ToolTip Background",
};

// Indexed by PaletteRef (Preset 0, System 1, Custom 2), so cellCount(System) is kSystemCount.
constexpr std::array<int, kPaletteCount> kCounts = {kPresetCount, kSystemCount, kCustomCount};
// The captions, in the same PaletteRef order.
constexpr std::array<const char *, kPaletteCount> kCaptions = {"Preset", "System", "Custom"};

} // namespace

int clampPaletteRef(int paletteRef)
{
    // Example: a stored -1 becomes 0 (Preset) and 7 becomes 2 (Custom).
    return qBound(0, paletteRef, kPaletteCount - 1);
}

int cellCount(int paletteRef)
{
    return kCounts[clampPaletteRef(paletteRef)];
}

QString tabCaption(int paletteRef)
{
    return QString::fromLatin1(kCaptions[clampPaletteRef(paletteRef)]);
}

ColorValue presetColor(int cell)
{
    // Cells are 1-based: cell 1 gives rgbColor(255, 255, 255), cell 0 is treated as cell 1, and 60
    // is treated as cell 48.
    return kPresets[qBound(1, cell, kPresetCount) - 1];
}

ColorValue systemCellColor(int cell)
{
    // Cell 1 reads systemColor(0); a cell outside 1..kSystemCount is clamped to the nearest end
    // first.
    return systemColor(qBound(1, cell, kSystemCount) - 1);
}

QString systemColorName(int cell)
{
    // Uses the same clamping as systemCellColor, so a cell's name and colour come from the same
    // index.
    return QString::fromLatin1(kSystemNames[qBound(1, cell, kSystemCount) - 1]);
}

} // namespace PaletteCells
