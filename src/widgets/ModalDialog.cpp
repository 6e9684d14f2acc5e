#include "widgets/ModalDialog.h"

#include "platform/DialogPlacement.h"
#include "widgets/FormFrame.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

int execModal(QDialog &dialog, ScreenFit::Keep keep)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // Before any window has been shown with a frame, the classic allowance stands for it.
    const int side = FormFrame::kWidth / 2;
    placeDialogOnScreen(dialog, keep, QMargins(side, FormFrame::kHeight - side, side, side));
    const int result = dialog.exec();
    if (window && window->isVisible()) {
        window->activateWindow();
        if (focus && focus->window() == window)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}
