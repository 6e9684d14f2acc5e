#pragma once

#include "core/ColorValue.h"

#include <QString>

#include <optional>

// The 16 colours of the classic palette by index 0..15, the only TextBoard text colours.
ColorValue QBColor(int index);
// The index of the first QB colour equal to the value; nothing when it is none of the 16.
std::optional<int> QBColorIndex(ColorValue value);
// The name of QB colour `index`; any other index gives the empty text.
QString QBColorName(int index);
