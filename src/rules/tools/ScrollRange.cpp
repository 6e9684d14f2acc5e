/*
 * Fits a scroll bar's range to a visible length and an extent along the bar, rounding halves to
 * even through FontSizeRules.
 */
#include "rules/tools/ScrollRange.h"

#include "rules/fonts/FontSizeRules.h"

#include <algorithm>

ScrollRange fitScrollRange(ScrollRange current, double visible, double extent, bool resetValue)
{
    ScrollRange r = current;
    if (visible >= extent) {
        r.max = 0;
        r.value = 0;
        return r;
    }
    r.max = FontSizeRules::roundHalfEven(extent - visible);
    // For example, extent 3000 and visible 1000 give a maximum of 2000, a page of 2000 * 1000 /
    // 3000 = 666.67, rounded to 667, and a step of 66.7, rounded to 67.
    r.largeChange = FontSizeRules::roundHalfEven(r.max * visible / extent);
    if (r.largeChange < 1)
        r.largeChange = 1;
    const double tenth = r.largeChange / 10.0;
    r.smallChange = tenth > 1 ? FontSizeRules::roundHalfEven(tenth) : 1;
    if (resetValue)
        r.value = 0;
    // A bar never holds a value beyond its new maximum.
    r.value = std::clamp(r.value, 0, r.max);
    return r;
}
