/*
 * Records each message and its window, then sets the global message flags from the next queued
 * answer; with none queued it answers No.
 */
#include "platform/fakes/FakeMessages.h"

#include "core/GlobalDeclarations.h"

void FakeMessages::show(const MessageRequest &request, QWidget *window)
{
    m_shown.append(request);
    m_windows.append(window);
    GlobalDeclarations &g = globals();
    g.gMsgIsOK = (request.buttons == QLatin1String("OK"));
    if (m_answers.isEmpty()) {
        ++m_unexpected;
        g.gMsgResult = false;
        g.gMsgDontDisplay = false;
        return;
    }
    const Answer answer = m_answers.takeFirst();
    g.gMsgResult = answer.result;
    // A tick counts only when the request offered the box.
    g.gMsgDontDisplay = request.showDontDisplay && answer.dontDisplay;
}
