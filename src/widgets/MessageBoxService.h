#pragma once

#include "platform/Messages.h"

class FontMapColors;

// The messages of a running program: each in the program's own modal box. While the colour
// scheme is on, its text takes the colours `schemeColors` hold when it is shown, so a change
// of the FontMap's colours reaches the next message.
class MessageBoxService final : public Messages
{
public:
    // `schemeColors`: the main window's FontMap colours (a fresh FontMapColors holds the
    // designed ones, for messages without a main window).
    explicit MessageBoxService(const FontMapColors &schemeColors);

    // A window not shown yet (the main window while it starts) has nothing to be over: the box
    // then stands alone in the middle of the screen, not over the place the window will have.
    void show(const MessageRequest &request, QWidget *window) override;

private:
    const FontMapColors &m_schemeColors;
};
