#pragma once

#include <QString>

class QWidget;

// One message: its text (lines joined by carriage returns), the button set ("OK" or "YN"),
// the title, whether the "Do not display again" box shows, and the button (1 or 2) that has
// the focus when it opens.
struct MessageRequest
{
    QString text;
    QString buttons;
    QString title;
    bool showDontDisplay = false;
    int focusButton = 1;
};

// The program's messages, a service the windows reach through Services as they reach the
// common dialog. A message shown leaves its answer in globals().gMsgResult and
// gMsgDontDisplay (both reset first) and gMsgIsOK, as the message box does.
class Messages
{
public:
    virtual ~Messages() = default;

    // Shows `request` modal over `window` (none: on its own) and returns once it is answered.
    virtual void show(const MessageRequest &request, QWidget *window) = 0;
};
