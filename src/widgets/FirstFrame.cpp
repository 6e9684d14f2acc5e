#include "widgets/FirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Watches the window for its first paint; the work runs once the events at hand are handled,
// so the frame is out first.
class FirstPaintWatch final : public QObject
{
public:
    FirstPaintWatch(QWidget *window, QObject *context, std::function<void()> then)
        : QObject(context)
        , m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const std::function<void()> then = std::move(m_then);
                    deleteLater();
                    then();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
};

} // namespace

void afterFirstFrame(QWidget *window, QObject *context, std::function<void()> then)
{
    new FirstPaintWatch(window, context, std::move(then));
}
