#pragma once

// First-run defaults and limits that follow the screen.
namespace ScreenDefaults {

struct Sizes
{
    int sizeIndex;
    int textBoardFontSize;
};

// A screen of 800 pixels or less: the FontMap as designed, step 1, and the font size for its cells.
inline constexpr Sizes kDesigned{1, 10};

// The FontMap size step and TextBoard font size for a screen width in pixels.
Sizes forScreenWidth(int screenWidth);

// The first run's step and size for a screen: those of its width where the window of that step
// fits the work area's height, else those of the widest screen whose step fits (at least the
// designed ones), so the first window is wholly on the screen.
Sizes forScreen(int screenWidth, int largestStepForHeight);

// The largest FontMap size step a screen allows: the integer part of
// ((width x twips per pixel - 11730) / 28 / twips per pixel), plus 1.
int maxSizeIndex(int screenWidth, double twipsPerPixelX);

// The largest step whose standard window, (592 + 8 (step - 1)) pixels high, the work area's
// height (in twips) holds; 1 where not even the designed window fits.
int maxSizeIndexForHeight(double workAreaHeight, double twipsPerPixelY);

// The largest step the screen allows both ways: the width's, and no more than the height's.
int largestStep(int screenWidth, double workAreaHeight, double twipsPerPixelX, double twipsPerPixelY);

} // namespace ScreenDefaults
