#include "platform/DialogPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>

namespace {

QMargins frameOf(const QWidget *parent, const QMargins &unshownFrame)
{
    if (!parent || !parent->isVisible())
        return unshownFrame;
    const QRect outer = parent->frameGeometry();
    const QRect inner = parent->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void place(QDialog &dialog, ScreenFit::Keep keep, const QMargins &unshownFrame)
{
    QWidget *parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QScreen *screen = parent ? parent->screen() : dialog.screen();
    if (!screen)
        return;
    const QMargins frame = frameOf(parent, unshownFrame);
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect area = screen->availableGeometry();
    if (dialog.minimumSize() != dialog.maximumSize())
        dialog.resize(ScreenFit::size(dialog.size(), area.size() - decoration, dialog.minimumSize()).toSize());
    const QRectF over = parent ? QRectF(parent->frameGeometry()) : QRectF();
    dialog.move(ScreenFit::centred(dialog.size() + decoration, over, area, keep).toPoint());
}

// Places the dialog once more as it is shown, and again as its size settles in the events its
// showing posted: some dialogs (Qt's print dialog) take their final size only then. A size
// the user gives it later moves nothing.
class PlaceWhenShown final : public QObject
{
public:
    PlaceWhenShown(QDialog &dialog, ScreenFit::Keep keep, const QMargins &unshownFrame)
        : QObject(&dialog)
        , m_dialog(dialog)
        , m_keep(keep)
        , m_unshownFrame(unshownFrame)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            place(m_dialog, m_keep, m_unshownFrame);
            QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Resize && m_shown) {
            place(m_dialog, m_keep, m_unshownFrame);
        }
        return false;
    }

private:
    QDialog &m_dialog; // the parent, which outlives this
    ScreenFit::Keep m_keep;
    QMargins m_unshownFrame;
    bool m_shown = false;
};

} // namespace

void placeDialogOnScreen(QDialog &dialog, ScreenFit::Keep keep, const QMargins &unshownFrame)
{
    // A maximised window is the window manager's to fit.
    if (dialog.isVisible() || (dialog.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // A dialog laid out by its layouts takes the size they give it when it is shown.
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize();
    place(dialog, keep, unshownFrame);
    new PlaceWhenShown(dialog, keep, unshownFrame);
}
