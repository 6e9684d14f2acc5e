#pragma once

#include "core/ScreenFit.h"

class QDialog;

// Shows a dialog modal and waits for it, as every dialog of the program is shown.
//
// It opens wholly inside the work area of the screen its parent is on, centred on the parent as
// far as that allows: at its own size where that fits, a resizable one otherwise as large as
// fits but never below its minimum. Where even that is larger than the work area, the corner
// `keep` names stays on it (the title bar, or the buttons of a dialog that has them there).
//
// When it closes, the window that was active before gets the activation back, with the focus
// where it was: a window manager (or none, offscreen) may otherwise leave no window active, and
// the menus' access keys and the shortcuts would reach nothing.
int execModal(QDialog &dialog, ScreenFit::Keep keep = ScreenFit::Keep::TopLeft);
