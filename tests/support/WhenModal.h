#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

// Runs `act` on the top modal window once one of type T is up, from inside its event loop;
// act returns false to wait for a later one. Stops when the guard goes out of scope.
class WhenModal final
{
public:
    template<typename T>
    static std::unique_ptr<QTimer> run(std::function<bool(T *)> act)
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(10);
        QTimer *t = timer.get();
        QObject::connect(t, &QTimer::timeout, t, [t, act] {
            auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
            if (w && act(w))
                t->stop();
        });
        timer->start();
        return timer;
    }
};

// Runs `act` on the window of type Window once it is the modal one, then closes it if act left
// it open; *seen tells whether it came. The command that opens it returns once it has closed.
template<typename Window>
void whenOpen(std::function<void(Window &)> act, bool *seen)
{
    QTimer::singleShot(0, [act, seen] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        *seen = window != nullptr;
        if (!window)
            return;
        act(*window);
        if (window->isVisible())
            window->close();
    });
}
