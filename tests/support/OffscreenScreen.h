#pragma once

#include <QSize>

// The offscreen platform's one screen, changed while the program runs, as a new resolution
// changes a real one: its size in device pixels (the screen test's name and dots per inch
// stay). Does nothing on another platform; false then.
bool setOffscreenScreenSize(const QSize &devicePixels);
