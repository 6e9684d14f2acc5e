/*
 * Computes the main window's sizes and positions in twips from pixel counts scaled by the screen's
 * twips per pixel. Each function is independent and keeps no state; the split-bar functions share
 * SplitBarLimits, which keepingWindowInside can narrow before a drag or double-click uses it.
 */
#include "rules/app/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace LayoutRules {

QSizeF standardWindowSize(int index, double twipsPerPixelX, double twipsPerPixelY)
{
    // At 15 twips per pixel, index 0 gives 11700 x 8880 twips and index 2 gives 12540 x 9120.
    return QSizeF((780.0 + 28.0 * index) * twipsPerPixelX, (592.0 + 8.0 * index) * twipsPerPixelY);
}

SplitBarLimits splitBarLimits(double workAreaHeight, double fontMapHeight, double twipsPerPixelY)
{
    return {kSplitBarHighestPx * twipsPerPixelY, workAreaHeight - fontMapHeight - 72 * twipsPerPixelY};
}

SplitBarLimits keepingWindowInside(const SplitBarLimits &limits, double barTop, double room)
{
    return {limits.highest, std::min(limits.lowest, barTop + room)};
}

std::optional<int> splitBarDragDelta(double barTop, double pointerY, const SplitBarLimits &limits,
                                     double twipsPerPixelY)
{
    // At 15 twips per pixel, barTop 4000 and pointerY 200 give a new top of 4170, so a delta of
    // 170.
    const double newTop = barTop + pointerY - 2 * twipsPerPixelY;
    if (newTop < limits.highest || newTop > limits.lowest)
        return std::nullopt;
    const int delta = int(std::lround(newTop - barTop));
    // Moves of at most 2 twips either way are dropped.
    if (delta >= -2 && delta <= 2)
        return std::nullopt;
    return delta;
}

SplitBarJump splitBarDoubleClick(double barTop, const SplitBarLimits &limits)
{
    // Any top below the highest place resets the layout before the lowest place is looked at.
    if (barTop > limits.highest)
        return {SplitBarJump::Reset};
    // On a short screen under a large map the lowest place can lie above the bar: a jump there
    // would move the bar up and squeeze the TextBoard, a second one below nothing.
    if (limits.lowest <= barTop)
        return {SplitBarJump::None};
    return {SplitBarJump::Move, limits.lowest, int(std::lround(limits.lowest - barTop))};
}

Widths relaidWidths(double formWidth, double margin, double viewsWidth, double fontMapWidth, double statBarWidth,
                    double twipsPerPixelX)
{
    Widths w;
    w.coolBarCM = formWidth - 3 * margin;
    w.splitBar = fontMapWidth - 3 * twipsPerPixelX;
    w.textBoard = formWidth - 3 * margin - viewsWidth - 2 * twipsPerPixelX;
    w.statBarLeft = formWidth - statBarWidth - 2 * margin;
    return w;
}

QList<double> bandWidthsWithin(const QList<double> &stored, const QList<double> &least, double barWidth)
{
    Q_ASSERT(stored.size() == least.size());
    // leastAfter starts as the sum of all least widths and loses each band's own before its room
    // is found, so it holds what the later bands need.
    double leastAfter = std::accumulate(least.cbegin(), least.cend(), 0.0);
    double left = 0;
    QList<double> widths;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        leastAfter -= least[i];
        // Bar 100, least {20, 30}, stored {90, 40}: band 1's room is 100 - 0 - 30 = 70, width 70;
        // band 2, the last, gets room 100 and keeps 40.
        const double room = i + 1 < stored.size() ? barWidth - left - leastAfter : barWidth;
        widths.append(std::max(least[i], std::min(stored[i], room)));
        left += widths.last();
    }
    return widths;
}

FindBarPlaces findBarPlaces(double frameWidth, double twipsPerPixelX)
{
    FindBarPlaces p;
    // Every button's left is a fixed pixel count after Find Next, so only the box's width changes
    // with the frame.
    p.findStringWidth = frameWidth - 443 * twipsPerPixelX;
    p.findNextLeft = frameWidth - 400 * twipsPerPixelX;
    p.clearFindLeft = p.findNextLeft + 72 * twipsPerPixelX;
    p.wholeWordLeft = p.findNextLeft + 144 * twipsPerPixelX;
    p.matchCaseLeft = p.findNextLeft + 240 * twipsPerPixelX;
    p.closeFindLeft = p.findNextLeft + 332 * twipsPerPixelX;
    return p;
}

} // namespace LayoutRules
