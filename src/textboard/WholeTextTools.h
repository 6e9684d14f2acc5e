#pragma once

#include <QObject>

class ActionCollection;
class TextBoardDocument;
class TextBoardEdit;
class TextBoardFormat;
class Toggles;
struct CommonDialogProperties;
struct Services;

// The Tools menu's commands on the TextBoard's whole text (and their TBOperationsTB
// buttons): copy or cut it to the clipboard as plain text and RTF at once, unload it, and
// print it with its format.
class WholeTextTools final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WholeTextTools)

public:
    // Runs ToolsCopy, ToolsCut, ToolsClear and ToolsPrint; `format` gives the twin the
    // TextBoard's format for the clipboard and the printer.
    WholeTextTools(TextBoardDocument &document, TextBoardEdit &view, ActionCollection &commands,
                   const Services &services, CommonDialogProperties &cmnDlg, TextBoardFormat &format, Toggles &toggles,
                   QObject *parent = nullptr);

    // The whole text on the clipboard: plain text, and RTF in the TextBoard's format.
    void CopyTBToClipboard();

    void ToolsCopy_Click();
    // Copies, then empties the board; the loaded file and the caption stay.
    void ToolsCut_Click();
    // Unloads the text after the warnings; asks for the TextBoard defaults when OptUnloadTD
    // is checked.
    void ToolsClear_Click();
    void ToolsPrint_Click();

    // The printer dialog, then the whole text in its format on the chosen printer (a PDF
    // file when no printer is installed). Cancel prints nothing.
    void PrintTextBoard();

Q_SIGNALS:
    // The unload gives the main window its caption without a file name.
    void captionChanged(const QString &caption);
    // The unload asks for the TextBoard defaults from the settings store.
    void defaultsRequested();

private:
    void confirmClipboard(const char *title, const char *done);
    bool confirmUnload();

    TextBoardDocument &m_document;
    TextBoardEdit &m_view;
    const Services &m_services;
    CommonDialogProperties &m_cmnDlg;
    TextBoardFormat &m_format;
    Toggles &m_toggles;
};
