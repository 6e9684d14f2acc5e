/*
 * Fits a window into a work area one axis at a time. size() caps each side by the room and raises
 * it to the minimum. inside() and centred() hand each axis to startInside, which clamps the start
 * so the frame stays in the area.
 */
#include "core/ScreenFit.h"

#include <algorithm>

namespace ScreenFit {

namespace {

double startInside(double start, double length, double areaStart, double areaLength, bool keepEnd)
{
    // This case comes first so the clamp below always gets a low bound that is not above its high
    // one. Example: a 500-wide frame in a 400-wide area starting at 0 starts at -100 with keepEnd,
    // so its right edge lies on 400; without keepEnd it starts at 0.
    if (length > areaLength)
        return keepEnd ? areaStart + areaLength - length : areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QSizeF size(const QSizeF &wanted, const QSizeF &room, const QSizeF &minimum)
{
    return QSizeF(std::max(std::min(wanted.width(), room.width()), minimum.width()),
                  std::max(std::min(wanted.height(), room.height()), minimum.height()));
}

QPointF inside(const QRectF &frame, const QRectF &area, Keep keep)
{
    const bool keepEnd = keep == Keep::BottomRight;
    return QPointF(startInside(frame.left(), frame.width(), area.left(), area.width(), keepEnd),
                   startInside(frame.top(), frame.height(), area.top(), area.height(), keepEnd));
}

QPointF centred(const QSizeF &size, const QRectF &over, const QRectF &area, Keep keep)
{
    const QPointF centre = over.isEmpty() ? area.center() : over.center();
    return inside(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), area, keep);
}

} // namespace ScreenFit
