#include "widgets/ModalDialog.h"

#include "widgets/FormFrame.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>

namespace {

// The frame the window manager draws around a window, as the parent shows it: the dialog
// gets one like it. Before any window has been shown with one, the classic allowance.
QMargins frameOf(const QWidget *parent)
{
    if (parent && parent->isVisible()) {
        const QRect outer = parent->frameGeometry();
        const QRect inner = parent->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    }
    const int side = FormFrame::kWidth / 2;
    return QMargins(side, FormFrame::kHeight - side, side, side);
}

void placeOnScreen(QDialog &dialog, ScreenFit::Keep keep)
{
    QWidget *parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QScreen *screen = parent ? parent->screen() : dialog.screen();
    if (!screen)
        return;
    // A dialog laid out by its layouts takes the size they give it when it is shown.
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize();
    const QMargins frame = frameOf(parent);
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect area = screen->availableGeometry();
    if (dialog.minimumSize() != dialog.maximumSize())
        dialog.resize(ScreenFit::size(dialog.size(), area.size() - decoration, dialog.minimumSize()).toSize());
    const QRectF over = parent ? QRectF(parent->frameGeometry()) : QRectF();
    dialog.move(ScreenFit::centred(dialog.size() + decoration, over, area, keep).toPoint());
}

} // namespace

int execModal(QDialog &dialog, ScreenFit::Keep keep)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // A maximised window is the window manager's to fit.
    if (!dialog.isVisible() && !(dialog.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        placeOnScreen(dialog, keep);
    const int result = dialog.exec();
    if (window && window->isVisible()) {
        window->activateWindow();
        if (focus && focus->window() == window)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}
