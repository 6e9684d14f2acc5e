#pragma once

#include <QString>

class Messages;
class QWidget;

// Asks, in a box modal over `window`, whether the font of that name is to become the
// TextBoard's font; true for Yes.
bool confirmSetFont(const QString &fontName, Messages &messages, QWidget *window);
