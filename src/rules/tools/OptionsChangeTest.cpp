/*
 * Makes one tuple of references to the compared fields of each Settings and tests the two tuples
 * for inequality, so any single differing field counts as a change.
 */
#include "rules/tools/OptionsChangeTest.h"

#include "core/Settings.h"

#include <tuple>

namespace OptionsChangeTest {

namespace {

// A field left out of this tie is never compared; one added here is compared with no other step.
auto compared(const Settings &s)
{
    return std::tie(s.TBFontName, s.TBFontSize, s.TBFontStyle, s.TBFontColorIndex, s.TBAlignment, s.MaximizeTB,
                    s.FMForeColorIndex, s.FMBackColorIndex, s.FMForePaletteRef, s.FMBackPaletteRef, s.FMForeColor,
                    s.FMBackColor, s.InitMap, s.InitMapPath, s.Hilite, s.Borders, s.ZoomView, s.CodeView,
                    s.KeyStrokeView, s.VCPosition, s.ZoomSize, s.CopyDialog, s.ExitWarning, s.OverwriteWarning,
                    s.ColorScheme, s.SampleText, s.ShiftDir, s.TXTLoadSet, s.QUFUnLoadSet, s.ToolTips);
}

} // namespace

bool changed(const Settings &snapshot, const Settings &now)
{
    return compared(snapshot) != compared(now);
}

} // namespace OptionsChangeTest
