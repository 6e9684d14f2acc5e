#pragma once

#include "core/ScreenFit.h"

#include <QMargins>

class QDialog;

// Where a dialog about to be shown opens: wholly inside the work area of the screen its parent
// is on, centred on the parent as far as that allows; at its own size where that fits, a
// resizable one otherwise as large as fits but never below its minimum. Where even that is
// larger than the work area, the corner `keep` names stays on it. The frame the window manager
// draws is taken to be the parent's, or `unshownFrame` while the parent shows none.
void placeDialogOnScreen(QDialog &dialog, ScreenFit::Keep keep = ScreenFit::Keep::TopLeft,
                         const QMargins &unshownFrame = {});
