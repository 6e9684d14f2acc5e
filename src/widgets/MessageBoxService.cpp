/*
 * Shows each message request modally in a fresh Message box, coloured from the shared
 * FontMapColors.
 */
#include "widgets/MessageBoxService.h"

#include "widgets/Message.h"
#include "widgets/ModalDialog.h"

MessageBoxService::MessageBoxService(const FontMapColors &schemeColors)
    : m_schemeColors(schemeColors)
{
}

void MessageBoxService::show(const MessageRequest &request, QWidget *window)
{
    // The box lives only for this request, so setup reads the scheme colours anew for each
    // message.
    Message box(m_schemeColors, window && window->isVisible() ? window : nullptr);
    box.setup(request.text, request.buttons, request.title, request.showDontDisplay, request.focusButton);
    execModal(box);
}
