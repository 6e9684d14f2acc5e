/*
 * Plays a hung clipboard owner on a separate X connection. It creates a 1×1 window, claims
 * CLIPBOARD, and leaves every event unread until requests() drains the queue. That call counts
 * each SelectionRequest for the clipboard and sends no reply. waitUntilAsked alternates that count
 * with Qt's event processing.
 */
#include "support/SilentClipboardOwner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xlib.h>

SilentClipboardOwner::SilentClipboardOwner()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return;
    const Window window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
    XSetSelectionOwner(m_display, m_clipboard, window, CurrentTime);
    // Ownership is read back; if the claim did not take, m_window stays 0 and valid() is false.
    if (XGetSelectionOwner(m_display, m_clipboard) == window)
        m_window = window;
    // Flushes the claim, so the server holds it before the constructor returns.
    XSync(m_display, False);
}

SilentClipboardOwner::~SilentClipboardOwner()
{
    if (m_display)
        XCloseDisplay(m_display);
}

int SilentClipboardOwner::requests()
{
    if (!m_display)
        return 0;
    // Syncs first so that requests the server has already sent are queued; the count accumulates
    // across calls.
    XSync(m_display, False);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == SelectionRequest && event.xselectionrequest.selection == m_clipboard)
            ++m_requests;
    }
    return m_requests;
}

bool SilentClipboardOwner::waitUntilAsked(int count, int seconds)
{
    const QDeadlineTimer deadline(seconds * 1000);
    while (requests() < count) {
        if (deadline.hasExpired())
            return false;
        // Lets the program under test run, so it can send its clipboard requests.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}
