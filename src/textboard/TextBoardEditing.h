#pragma once

#include <QObject>

class ActionCollection;
class Clipboard;
class Messages;
class QKeyEvent;
class TextBoardDocument;
class TextBoardEdit;
class TextBoardState;
struct TextBoardEditingControls;

// Editing on the TextBoard: the counters and the fill meter that follow every change,
// the enabled states of the commands that need text or a selection, and the Edit
// menu's Cut, Copy, Paste, Delete and Select All, the paste held to the board's limit.
class TextBoardEditing final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBoardEditing)

public:
    // Runs EditCut, EditCopy, EditPaste, EditDelete and EditSelectAll.
    TextBoardEditing(TextBoardDocument &document, TextBoardEdit &view, const TextBoardEditingControls &controls,
                     TextBoardState &state, ActionCollection &commands, Clipboard &clipboard, Messages &messages,
                     QObject *parent = nullptr);

    // Every change of the text: counters, fill meter and the commands that need text or a
    // selection (an emptied board says so with boardEmptied).
    void TextBoard_Change();
    void TextBoard_KeyUp();
    void TextBoard_MouseUp();

    // The fill meter for the count of characters on the board.
    void UpdateProgress();
    // Select All, Delete, Cut, Copy (selection) and Paste (clipboard holds text).
    void UpdateEditCommands();

    void EditCut_Click();
    void EditCopy_Click();
    void EditPaste_Click();
    void EditDelete_Click();
    void EditSelectAll_Click();

    // A character clicked on the FontMap goes in place of the TextBoard's selection, the
    // focus on the TextBoard (the find box takes it first when it had the focus last).
    void typeCharacter(const QString &character);

Q_SIGNALS:
    // The board was emptied: an open find frame closes.
    void boardEmptied();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTextCommandsEnabled(bool enabled);
    void copySelection();
    void pasteText(const QString &text);
    bool isEditShortcut(const QKeyEvent *event) const;

    TextBoardDocument &m_document;
    TextBoardEdit &m_view;
    const TextBoardEditingControls &m_controls;
    TextBoardState &m_s;
    ActionCollection &m_commands;
    Clipboard &m_clipboard;
    Messages &m_messages;
};
