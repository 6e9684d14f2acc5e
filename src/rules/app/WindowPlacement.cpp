/*
 * Fits a stored window rectangle to the work area: each side's length is clamped first, then the
 * rectangle keeps its place if it fits or is centred.
 */
#include "rules/app/WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

namespace {

// Example: wanted 20000, room 15000, minimum 9000 gives 15000; wanted -5 gives 9000, and a minimum
// larger than the room wins over the room.
double fitLength(double wanted, double room, double minimum)
{
    return std::max(std::clamp(wanted, 0.0, room), minimum);
}

// A length larger than the room gives a zero offset, so the window starts at the area's edge.
double centredStart(double start, double room, double length)
{
    return start + std::max(0.0, (room - length) / 2);
}

} // namespace

QRectF fitOnScreen(const QRectF &wanted, const QRectF &area, const QSizeF &minimum)
{
    const double width = fitLength(wanted.width(), area.width(), minimum.width());
    const double height = fitLength(wanted.height(), area.height(), minimum.height());
    const bool inside = wanted.left() >= area.left() && wanted.left() + width <= area.right()
                        && wanted.top() >= area.top() && wanted.top() + height <= area.bottom();
    if (inside)
        return {wanted.left(), wanted.top(), width, height};
    return {centredStart(area.left(), area.width(), width), centredStart(area.top(), area.height(), height), width,
            height};
}

} // namespace WindowPlacement
