/*
 * Hands keyboard focus to the TextBoard, the step every layout helper shares.
 */
#include "app/MainWindowParts.h"

#include "app/QuorvilControls.h"
#include "textboard/TextBoardEdit.h"

void MainWindowParts::focusTextBoard() const
{
    m_c.TextBoard->setFocus(Qt::OtherFocusReason);
}
