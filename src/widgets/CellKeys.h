#pragma once

#include "rules/fonts/GridSteps.h"

#include <optional>

class QColor;
class QKeyEvent;
class QPainter;
class QRect;

// The keyboard on a widget that paints its cells itself (the FontMap, the custom map editor's
// template, the keyboard viewer's special characters, the Options dialog's sample row): the
// arrows, Home, End, Page Up and Page Down move the keyboard's cell, Enter and Space do what a
// left click on it does, Shift+F10 what a right click does (the Menu key reaches the widget as a
// context menu event), and a frame marks the cell while the widget has the focus.
namespace CellKeys {

// The move of a key pressed without Ctrl, Alt or Shift; nullopt for any other key.
std::optional<GridSteps::Step> stepOf(const QKeyEvent *event);
// Enter, Return or Space, without Ctrl, Alt or Shift.
bool isPress(const QKeyEvent *event);
// Shift+F10.
bool isMenu(const QKeyEvent *event);

// The focus frame: a dotted line inside the cell's edges, in `ink` (the cell's text colour, so
// that it shows on the cell's own background, a highlighted cell's too).
void drawFocusFrame(QPainter &painter, const QRect &cell, const QColor &ink);

} // namespace CellKeys
