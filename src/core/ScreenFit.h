#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Fitting a window into the desktop's work area: the size it takes there and where it goes, so
// that its frame lies wholly inside. Any unit will do, as long as every argument has the same.
namespace ScreenFit {

// Each side as wanted where that fits the room, else the room's, but never below the minimum.
QSizeF size(const QSizeF &wanted, const QSizeF &room, const QSizeF &minimum = {});

// The corner that stays on the area along a side where the window is larger than the area:
// the top left holds a window's title bar, the bottom right a dialog's buttons.
enum class Keep { TopLeft, BottomRight };

// Where `frame` goes: where it is when it lies inside `area`, else moved in as little as it
// takes; along a side where it is larger than the area, the kept corner lies on the area's edge.
QPointF inside(const QRectF &frame, const QRectF &area, Keep keep = Keep::TopLeft);

// Where a frame of `size` goes centred on the centre of `over`, moved inside `area`.
QPointF centred(const QSizeF &size, const QRectF &over, const QRectF &area, Keep keep = Keep::TopLeft);

} // namespace ScreenFit
