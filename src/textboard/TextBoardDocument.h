#pragma once

#include "rules/textboard/TextBoardBuffer.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class RichTextBox;

// The TextBoard's document: its text (with the caret, the selection and the undo history, in
// TextBoardBuffer), the hidden rich-text twin that files, find, the clipboard and printing go
// through, whether the text changed since it was loaded or saved, the file it came from, and
// the folders the file dialogs start in. The command parts take the document and the view;
// the view (TextBoardEdit) shows the text and edits it through the document.
//
// Every edit marks the document changed; recoding the text into another charset does not.
// The view that makes an edit lays it out itself, from the change the edit returns, so a
// keystroke costs no more than before; a text replaced as a whole (setText) is announced
// with textReplaced, which every view follows.
class TextBoardDocument final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBoardDocument)

public:
    using Change = TextBoardBuffer::Change;

    explicit TextBoardDocument(QObject *parent = nullptr);
    ~TextBoardDocument() override;

    // The text, the caret, the selection and the limit, as the views read them.
    const TextBoardBuffer &buffer() const { return m_buffer; }
    QString Text() const { return m_buffer.text(); }
    int length() const { return int(m_buffer.length()); }
    int MaxLength() const { return m_buffer.maxLength(); }
    void setMaxLength(int length) { m_buffer.setMaxLength(length); }

    // New text (any breaks become CR LF): caret at the start, no undo history.
    void setText(const QString &text);
    // Empties the text and its twin.
    void clear();
    // Holds the text in another charset (see TextBoardBuffer::setCharset); no edit.
    bool setCharset(FontCharset charset);

    // The edits a view makes; each returns what changed (nothing when nothing did).
    std::optional<Change> insert(const QString &text, EditHistory::Kind kind, TextBoardBuffer::Overflow overflow);
    std::optional<Change> remove(qsizetype from, qsizetype to, EditHistory::Kind kind);
    std::optional<Change> undo();
    std::optional<Change> redo();
    // Moving the caret or the selection changes no text.
    void setSelection(qsizetype anchor, qsizetype caret) { m_buffer.setSelection(anchor, caret); }
    void setCaret(qsizetype caret) { m_buffer.setCaret(caret); }
    void closeEditRun() { m_buffer.closeEditRun(); }

    // The twin (TextBoardRTF).
    RichTextBox &TextBoardRTF() { return *m_rtf; }

    // TBChanged: the text changed since it was last loaded or saved.
    bool TBChanged() const { return m_changed; }
    void setModified(bool changed);

    // TBOpenPath and TBOpenName: the file about to be loaded.
    const QString &TBOpenPath() const { return m_openPath; }
    const QString &TBOpenName() const { return m_openName; }
    void setOpenFile(const QString &path, const QString &name);
    // TBLoadedPath and TBLoadedName: the file the text was loaded from or saved in; empty
    // when none.
    const QString &TBLoadedPath() const { return m_loadedPath; }
    const QString &TBLoadedName() const { return m_loadedName; }
    void setLoadedFile(const QString &path, const QString &name);

    // TBLoadFolder and TBSaveFolder: where the open and save dialogs start.
    const QString &TBLoadFolder() const { return m_loadFolder; }
    void setTBLoadFolder(const QString &folder) { m_loadFolder = folder; }
    const QString &TBSaveFolder() const { return m_saveFolder; }
    void setTBSaveFolder(const QString &folder) { m_saveFolder = folder; }

Q_SIGNALS:
    // The whole text was replaced; `before` is the text it replaced.
    void textReplaced(const QString &before);
    void modifiedChanged(bool changed);
    // The loaded file changed (or the text was unloaded).
    void pathChanged(const QString &path);

private:
    std::optional<Change> edited(std::optional<Change> change);

    TextBoardBuffer m_buffer;
    std::unique_ptr<RichTextBox> m_rtf;
    bool m_changed = false;
    QString m_openPath, m_openName;
    QString m_loadedPath, m_loadedName;
    QString m_loadFolder, m_saveFolder;
};
