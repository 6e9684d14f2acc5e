/*
 * Passes each call straight to the held QSessionManager, which must outlive this request.
 */
#include "platform/SessionSaveRequest.h"

#include <QSessionManager>

bool QtSessionSaveRequest::allowsInteraction()
{
    return m_manager.allowsInteraction();
}

void QtSessionSaveRequest::release()
{
    m_manager.release();
}

void QtSessionSaveRequest::cancel()
{
    m_manager.cancel();
}
