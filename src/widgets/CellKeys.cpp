/*
 * Key tests and focus frame drawing shared by widgets that paint their own cells, so they all read
 * the same keys the same way.
 */
#include "widgets/CellKeys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

namespace CellKeys {

namespace {

Qt::KeyboardModifiers modifiersOf(const QKeyEvent *event)
{
    // The keypad flag is dropped so that keypad Enter, and keypad arrows with Num Lock off, count
    // as unmodified keys.
    return event->modifiers() & ~Qt::KeypadModifier;
}

} // namespace

std::optional<GridSteps::Step> stepOf(const QKeyEvent *event)
{
    // Any Ctrl, Alt, Shift or Meta makes the key no move at all.
    if (modifiersOf(event) != Qt::NoModifier)
        return std::nullopt;
    return GridSteps::stepOfKey(event->key());
}

bool isPress(const QKeyEvent *event)
{
    const int key = event->key();
    return modifiersOf(event) == Qt::NoModifier
           && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

bool isMenu(const QKeyEvent *event)
{
    return event->key() == Qt::Key_F10 && modifiersOf(event) == Qt::ShiftModifier;
}

void drawFocusFrame(QPainter &painter, const QRect &cell, const QColor &ink)
{
    // Two pixels in from the cell's edges, clear of its border line at every size step.
    const QRectF frame = QRectF(cell).adjusted(2.5, 2.5, -3.5, -3.5);
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    // Saved and restored so that the caller's pen, brush and render hints are left as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}

} // namespace CellKeys
