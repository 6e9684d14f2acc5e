/*
 * Registers four Tools commands and runs them on the TextBoard's whole text. Copy and cut put the
 * document's plain text and the twin's RTF on the clipboard, after CopyTBFormatToRTF has filled
 * the twin; cut then empties the document. Clear goes through confirmUnload's warnings, empties
 * the document, forgets its file and signals the plain caption, and the defaults when that toggle
 * is on. Print shows the printer dialog through the shared common dialog properties, fills the
 * twin and hands it to SelPrint. Each message box's answer and don't-display choice are read from
 * the globals after QrvlMsg returns.
 */
#include "textboard/WholeTextTools.h"

#include "core/GlobalDeclarations.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/Services.h"
#include "rules/app/ProductInfo.h"
#include "rules/app/Toggles.h"
#include "rules/textboard/ClipboardText.h"
#include "textboard/RichTextBox.h"
#include "textboard/RichTextPrint.h"
#include "textboard/TextBoardDocument.h"
#include "textboard/TextBoardEdit.h"
#include "textboard/TextBoardFormat.h"
#include "widgets/ActionCollection.h"
#include "widgets/Message.h"

#include <QPrinter>
#include <QStringList>

WholeTextTools::WholeTextTools(TextBoardDocument &document, TextBoardEdit &view, ActionCollection &commands,
                               const Services &services, CommonDialogProperties &cmnDlg, TextBoardFormat &format,
                               Toggles &toggles, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_view(view)
    , m_services(services)
    , m_cmnDlg(cmnDlg)
    , m_format(format)
    , m_toggles(toggles)
{
    commands.onTriggered(QStringLiteral("ToolsCopy"), this, &WholeTextTools::ToolsCopy_Click);
    commands.onTriggered(QStringLiteral("ToolsCut"), this, &WholeTextTools::ToolsCut_Click);
    commands.onTriggered(QStringLiteral("ToolsClear"), this, &WholeTextTools::ToolsClear_Click);
    commands.onTriggered(QStringLiteral("ToolsPrint"), this, &WholeTextTools::ToolsPrint_Click);
}

void WholeTextTools::CopyTBToClipboard()
{
    Clipboard &clipboard = *m_services.clipboard;
    clipboard.clear();
    // The plain text travels as the Edit menu's copy sends it: the text's 8-bit codes with
    // the desktop's line breaks.
    const QString plain = toClipboardText(m_document.Text());
    // The twin must hold the formatted whole text before its RTF is read on the next line.
    m_format.CopyTBFormatToRTF(true);
    clipboard.setTextWithRtf(plain, m_document.TextBoardRTF().TextRTF());
}

void WholeTextTools::confirmClipboard(const char *boxTitle, const char *done)
{
    // With the confirmation toggle off, copy and cut show no box.
    if (!m_toggles.isOn(Toggles::CopyConfirmation))
        return;
    QrvlMsg(QStringLiteral("\r\r\r\r") + QLatin1String(done), QStringLiteral("OK"), messageTitle(boxTitle), true, 1,
            *m_services.messages, m_view.window());
    // Choosing not to see the box again switches the toggle off, so later copies and cuts skip it.
    m_toggles.set(Toggles::CopyConfirmation, !globals().gMsgDontDisplay);
}

void WholeTextTools::ToolsCopy_Click()
{
    CopyTBToClipboard();
    confirmClipboard(" Copy Successful", "TextBoard contents have been copied to Windows Clipboard.");
}

void WholeTextTools::ToolsCut_Click()
{
    CopyTBToClipboard();
    // The text is on the clipboard before the board is emptied.
    m_document.clear();
    confirmClipboard(" Cut Successful", "TextBoard contents have been cut to Windows Clipboard.");
}

bool WholeTextTools::confirmUnload()
{
    const GlobalDeclarations &g = globals();
    // Changed text is always warned about, whatever the OverwriteWarning toggle, and this warning
    // leaves the toggle as it is.
    if (m_document.TBChanged()) {
        QrvlMsg(messageText({QString(), QString(), QStringLiteral("Text on the TextBoard has been changed."),
                             QStringLiteral("You will lose these changes by unloading the TextBoard now."), QString(),
                             QStringLiteral("Continue Unloading?"),
                             QStringLiteral("• Press Yes to continue unloading TextBoard."),
                             QStringLiteral("• Press No to cancel operation.")}),
                QStringLiteral("YN"), messageTitle(" TextBoard Save Warning"), false, 1, *m_services.messages,
                m_view.window());
        // The Yes or No answer comes from gMsgResult; false makes Clear stop without touching the
        // board.
        return g.gMsgResult;
    }
    // Unchanged text is only warned about with OverwriteWarning on; without it the unload goes
    // ahead.
    if (!m_toggles.isOn(Toggles::OverwriteWarning))
        return true;
    QrvlMsg(messageText({QString(), QString(), QStringLiteral("You have text on the TextBoard."),
                         QStringLiteral("You will lose this text by unloading the TextBoard now."), QString(),
                         QStringLiteral("Continue Unloading?"),
                         QStringLiteral("• Press Yes to continue unloading TextBoard."),
                         QStringLiteral("• Press No to cancel operation.")}),
            QStringLiteral("YN"), messageTitle(" TextBoard Unload Warning"), true, 1, *m_services.messages,
            m_view.window());
    m_toggles.set(Toggles::OverwriteWarning, !g.gMsgDontDisplay);
    return g.gMsgResult;
}

void WholeTextTools::ToolsClear_Click()
{
    if (!confirmUnload())
        return;
    // The document is emptied and its file forgotten, so the caption sent next, without a file
    // name, matches it.
    m_document.clear();
    m_document.setLoadedFile(QString(), QString());
    Q_EMIT captionChanged(ProductInfo::caption());
    if (m_toggles.isOn(Toggles::RestoreAfterUnload))
        Q_EMIT defaultsRequested();
    // The emptied board has closed the find frame and set the edit commands already.
}

void WholeTextTools::ToolsPrint_Click()
{
    PrintTextBoard();
}

void WholeTextTools::PrintTextBoard()
{
    CommonDialogProperties &d = m_cmnDlg;
    // A device context is asked for, and the old one dropped first, so a context left from an
    // earlier dialog cannot pass as this dialog's answer.
    d.CancelError = true;
    d.Flags = CdlFlags::ReturnDC;
    // The dialog's selection choice is offered only when text is selected.
    if (m_view.SelLength() > 0)
        d.Flags |= CdlFlags::PrintSelection;
    d.hDC.reset();
    // Cancel, or a dialog that returns no device context, prints nothing and shows no message.
    if (m_services.dialog->ShowPrinter(d) != DialogResult::Confirmed || !d.hDC)
        return;
    // The whole text is printed, whatever the dialog's range says.
    m_format.CopyTBFormatToRTF(true);
    // SelPrint reports success; only a failure reaches the error box below.
    if (SelPrint(m_document.TextBoardRTF(), *d.hDC))
        return;
    QrvlMsg(messageText({QString(), QString(), QStringLiteral("The TextBoard contents could not be printed."),
                         QString(), QStringLiteral("Please check the printer and try again.")}),
            QStringLiteral("OK"), messageTitle(" Print Error"), false, 1, *m_services.messages, m_view.window());
}
