#pragma once

// An X client of its own that owns the CLIPBOARD selection and never answers a request for
// it, as a program that hangs does: whoever asks what the clipboard holds waits until it gives
// up. The requests that reach it are counted, so a test can tell how often the program asked.
// Needs an X server ($DISPLAY); without one it owns nothing and valid() is false.
class SilentClipboardOwner final
{
public:
    SilentClipboardOwner();
    ~SilentClipboardOwner();
    SilentClipboardOwner(const SilentClipboardOwner &) = delete;
    SilentClipboardOwner &operator=(const SilentClipboardOwner &) = delete;

    bool valid() const { return m_window != 0; }
    // The requests for the clipboard received so far; none is ever answered.
    int requests();
    // Runs the program's events until it has asked `count` times in all; false when it has
    // not after `seconds`.
    bool waitUntilAsked(int count = 1, int seconds = 15);

private:
    struct _XDisplay *m_display = nullptr;
    unsigned long m_window = 0;
    unsigned long m_clipboard = 0;
    int m_requests = 0;
};
