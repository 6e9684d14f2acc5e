/*
 * Reports the Num, Caps and Scroll Lock states from X keyboard indicators and emits changed() when
 * any of them differs from the last reading. It rereads the states after a lock key event reaches
 * a window and whenever the application becomes active.
 */
#include "platform/XkbKeyboardLocks.h"

#include "platform/XkbIndicators.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// The order matches the indices of m_last.
constexpr std::array<KeyboardLocks::Lock, 3> kLocks{KeyboardLocks::Lock::Num, KeyboardLocks::Lock::Caps,
                                                    KeyboardLocks::Lock::Scroll};

const char *indicatorName(KeyboardLocks::Lock lock)
{
    switch (lock) {
    case KeyboardLocks::Lock::Num: return "Num Lock";
    case KeyboardLocks::Lock::Caps: return "Caps Lock";
    case KeyboardLocks::Lock::Scroll: return "Scroll Lock";
    }
    return "";
}

bool isLockKey(int key)
{
    return key == Qt::Key_NumLock || key == Qt::Key_CapsLock || key == Qt::Key_ScrollLock;
}

} // namespace

XkbKeyboardLocks::XkbKeyboardLocks(QObject *parent)
    : KeyboardLocks(parent)
{
    // Without an X11 display, every state is Unknown and no event filter is installed.
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        m_display = x11->display();
    if (!m_display)
        return;
    // Takes the first readings so that the first reread has states to compare against.
    for (std::size_t i = 0; i < kLocks.size(); ++i)
        m_last[i] = state(kLocks[i]);
    qGuiApp->installEventFilter(this);
}

KeyboardLocks::State XkbKeyboardLocks::state(Lock lock) const
{
    if (!m_display)
        return State::Unknown;
    switch (XkbIndicators::namedIndicator(m_display, indicatorName(lock))) {
    case 0: return State::Off;
    case 1: return State::On;
    default: return State::Unknown;
    }
}

bool XkbKeyboardLocks::eventFilter(QObject *watched, QEvent *event)
{
    // A key event reaches the window first and then each widget that passes it on: look at
    // the window's copy only.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched->isWindowType() && isLockKey(static_cast<QKeyEvent *>(event)->key()))
            reread();
        break;
    // A lock may have been toggled while another program had the focus.
    case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() == Qt::ApplicationActive)
            reread();
        break;
    default: break;
    }
    // Never swallows the event: the base class decides.
    return KeyboardLocks::eventFilter(watched, event);
}

void XkbKeyboardLocks::reread()
{
    bool differs = false;
    for (std::size_t i = 0; i < kLocks.size(); ++i) {
        const State now = state(kLocks[i]);
        // Every lock is read, even after a difference is found, so m_last stays current.
        differs = differs || now != m_last[i];
        m_last[i] = now;
    }
    if (differs)
        Q_EMIT changed();
}
