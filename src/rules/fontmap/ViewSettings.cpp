/*
 * Holds the FontMap's view choices and signals each change once; setting a value it already holds
 * emits nothing.
 */
#include "rules/fontmap/ViewSettings.h"

#include <algorithm>

void ViewSettings::setShown(View view, bool shown)
{
    if (m_shown[view] == shown)
        return;
    m_shown[view] = shown;
    Q_EMIT shownChanged(view, shown);
}

void ViewSettings::setZoomSize(int points)
{
    // Out-of-range sizes are held at the nearest bound, and the clamped value is what gets
    // compared and emitted.
    const int held = std::clamp(points, kMinZoomSize, kMaxZoomSize);
    if (held == m_zoomSize)
        return;
    m_zoomSize = held;
    Q_EMIT zoomSizeChanged(held);
}

void ViewSettings::setPosition(const QString &side)
{
    if (side == m_position)
        return;
    m_position = side;
    Q_EMIT positionChanged(side);
}
