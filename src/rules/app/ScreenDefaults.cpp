/*
 * Maps a screen's pixel width to a FontMap step and TextBoard font size through a table of widths.
 * It also bounds the step by what the width and the work area's height each allow. forScreen
 * combines both: it takes the width's row, then steps down the table until the height's limit is
 * met.
 */
#include "rules/app/ScreenDefaults.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ScreenDefaults {

namespace {

// The widest screen of each row, with its step and size.
struct Row
{
    int widest;
    Sizes sizes;
};
// The last row's widest of 0 catches every wider screen.
constexpr std::array<Row, 7> kRows{{{800, kDesigned},
                                    {1024, {4, 14}},
                                    {1280, {8, 18}},
                                    {1440, {12, 22}},
                                    {1600, {16, 26}},
                                    {1900, {20, 30}},
                                    {0, {24, 34}}}};

} // namespace

Sizes forScreenWidth(int w)
{
    for (const Row &row : kRows) {
        // A width of 1024 takes the 1024 row, step 4; 1025 takes step 8.
        if (row.widest == 0 || w <= row.widest)
            return row.sizes;
    }
    return kRows.back().sizes;
}

Sizes forScreen(int screenWidth, int largestStepForHeight)
{
    Sizes sizes = forScreenWidth(screenWidth);
    for (auto row = kRows.rbegin(); row != kRows.rend(); ++row) {
        // From the largest step down, the first row within both the width's step and the height's
        // limit wins; a limit below 1 counts as 1, so the 800 row always qualifies.
        if (row->sizes.sizeIndex <= sizes.sizeIndex && row->sizes.sizeIndex <= std::max(1, largestStepForHeight))
            return row->sizes;
    }
    return kDesigned;
}

int maxSizeIndex(int screenWidth, double twipsPerPixelX)
{
    // At 15 twips per pixel a 1024-pixel screen gives trunc((15360 - 11730) / 28 / 15) + 1 =
    // trunc(8.64) + 1 = 9.
    return int(std::trunc((screenWidth * twipsPerPixelX - 11730.0) / 28.0 / twipsPerPixelX)) + 1;
}

int maxSizeIndexForHeight(double workAreaHeight, double twipsPerPixelY)
{
    // At 15 twips per pixel and 9000 twips of height: (600 - 592) / 8 = 1, so step 2.
    return std::max(1, int(std::floor((workAreaHeight / twipsPerPixelY - 592.0) / 8.0)) + 1);
}

int largestStep(int screenWidth, double workAreaHeight, double twipsPerPixelX, double twipsPerPixelY)
{
    return std::min(maxSizeIndex(screenWidth, twipsPerPixelX), maxSizeIndexForHeight(workAreaHeight, twipsPerPixelY));
}

} // namespace ScreenDefaults
