#pragma once

#include "platform/Messages.h"

#include <QList>

// Stands in for the message box: records each message and answers it at once from a queue
// of answers, as a click would, without a window. A message with no answer queued is
// answered as a closed box (No) and counted as unexpected.
class FakeMessages final : public Messages
{
public:
    struct Answer
    {
        bool result = false;      // Ok or Yes
        bool dontDisplay = false; // "Do not display again" ticked
    };

    void show(const MessageRequest &request, QWidget *window) override;

    void answer(bool result, bool dontDisplay = false) { m_answers.append({result, dontDisplay}); }

    const QList<MessageRequest> &shown() const { return m_shown; }
    const QList<QWidget *> &windows() const { return m_windows; }
    int unexpected() const { return m_unexpected; }

private:
    QList<Answer> m_answers;
    QList<MessageRequest> m_shown;
    QList<QWidget *> m_windows;
    int m_unexpected = 0;
};
