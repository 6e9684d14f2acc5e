/*
 * Shows the TextBoard's text full screen in the board's font, colour, alignment and charset, and
 * then puts the board's caret back. The caret travels through globals().gTBCaret, both ways. The
 * board's font must come in through followBoardFont before a preview.
 */
#include "textboard/FullScreenPreview.h"

#include "core/GlobalDeclarations.h"
#include "core/QBColors.h"
#include "platform/DisplayService.h"
#include "rules/textboard/CarriedCaret.h"
#include "rules/textboard/TextBoardFont.h"
#include "textboard/TBPreview.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ColorResolve.h"

FullScreenPreview::FullScreenPreview(TextBoardEdit &textBoard, const TextBoardFont &format, DisplayService &display,
                                     QWidget *window, QObject *parent)
    : QObject(parent)
    , m_textBoard(textBoard)
    , m_format(format)
    , m_display(display)
    , m_window(window)
{
}

void FullScreenPreview::followBoardFont(const QFont &board)
{
    m_boardFont = board;
}

void FullScreenPreview::ToolsFS_Click()
{
    // The caret goes into the global so that the preview starts from it and can leave its own
    // position there.
    globals().gTBCaret = m_textBoard.SelStart();
    const TextBoardLook look{m_boardFont, resolveColor(QBColor(m_format.colorIndex())), m_format.alignment(),
                             m_format.charset()};
    {
        // The preview is scoped so that it is gone before the caret is read back; caretWithin
        // keeps that caret within the text's length.
        TBPreview preview(m_window);
        preview.ShowFullScreen(m_display.workArea(), m_textBoard.Text(), look);
    }
    m_textBoard.setSelStart(caretWithin(globals().gTBCaret, m_textBoard.length()));
}
