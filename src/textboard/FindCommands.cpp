/*
 * Runs find on the TextBoard. The EditFind and EditFindAgain actions, the frame's buttons and the
 * find box all lead to one forward search. That search runs on the document's RichTextBox copy of
 * the board's text and then selects the hit on the TextBoard view. The shared TextBoardState holds
 * the last searched string and FindHasFocus, and the event filter keeps FindHasFocus in step with
 * the focus of the find box and the board. Opening the frame takes its height plus a 2-pixel gap
 * from the board, closing gives it back, and frameShown reports each change.
 */
#include "textboard/FindCommands.h"

#include "rules/textboard/TextBoardState.h"
#include "textboard/CharsetValidator.h"
#include "textboard/RichTextBox.h"
#include "textboard/TextBoardControls.h"
#include "textboard/TextBoardDocument.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/Message.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The searched string as the message shows it: without its leading and trailing blanks.
QString withoutOuterBlanks(const QString &s)
{
    // Only the space character counts as a blank, so tabs stay; a string of spaces alone comes out
    // empty.
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && s.at(last - 1) == QLatin1Char(' '))
        --last;
    return s.mid(first, last - first);
}

} // namespace

FindCommands::FindCommands(TextBoardDocument &document, TextBoardEdit &view, const FindBarControls &bar,
                           TextBoardState &state, ActionCollection &commands, Messages &messages, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_view(view)
    , m_bar(bar)
    , m_s(state)
    , m_commands(commands)
    , m_messages(messages)
{
    // The "Find" button and Edit > Find are one command: its check mark is the open frame.
    connect(m_commands.action(QStringLiteral("EditFind")), &QAction::triggered, this,
            [this](bool checked) { ShowFindFrame(checked ? 1 : 0); });
    m_commands.onTriggered(QStringLiteral("EditFindAgain"), this, &FindCommands::EditFindAgain_Click);
    connect(m_bar.CloseFindButton, &QPushButton::clicked, this, &FindCommands::CloseFindButton_Click);
    connect(m_bar.FindNextButton, &QPushButton::clicked, this, &FindCommands::FindNextButton_Click);
    connect(m_bar.ClearFindButton, &QPushButton::clicked, this, &FindCommands::ClearFindButton_Click);
    connect(m_bar.FindString, &QLineEdit::textChanged, this, &FindCommands::FindString_Change);
    // Both filters go through eventFilter: the box's for Enter and its focus, the board's for its
    // focus-in alone.
    m_bar.FindString->installEventFilter(this);
    m_view.installEventFilter(this);
    // The validator is a child of this object; followCharset changes its charset later, and the
    // box keeps using the same validator.
    m_charset = new CharsetValidator(this);
    m_bar.FindString->setValidator(m_charset);
    // Find Again has nothing to repeat until the first "Find Next".
    m_commands.setEnabled(QStringLiteral("EditFindAgain"), false);
    // Sets the enabled state of "Clear" and "Find Next" for whatever the box holds at start.
    FindString_Change();
}

bool FindCommands::isFrameShown() const
{
    return !m_bar.FindFrame->isHidden();
}

void FindCommands::ShowFindFrame(int mode)
{
    // The TextBoard gives its height to the frame once, and takes it back once.
    const bool open = isFrameShown();
    // Mode 1 acts only on a closed frame, and every other mode acts only on an open one, so the
    // board's height is given up or taken back once per change.
    if (mode == 1 && !open)
        openFrame();
    else if (mode != 1 && open)
        closeFrame();
}

void FindCommands::CloseFindButton_Click()
{
    // The check mark is cleared before closing because it stands for the open frame; setChecked
    // does not emit triggered, so this does not re-enter ShowFindFrame.
    m_commands.setChecked(QStringLiteral("EditFind"), false);
    ShowFindFrame(0);
    m_view.setFocus(Qt::OtherFocusReason);
}

void FindCommands::EditFindAgain_Click()
{
    if (!m_s.LastFindString().isEmpty())
        FindInTextBoard();
}

void FindCommands::FindNextButton_Click()
{
    // The box's text becomes the stored search string before searching, so Find Again later
    // repeats exactly this text, even after the box is edited.
    m_s.setLastFindString(m_bar.FindString->text());
    m_commands.setEnabled(QStringLiteral("EditFindAgain"), true);
    FindInTextBoard();
}

void FindCommands::ClearFindButton_Click()
{
    m_bar.FindString->clear();
    m_bar.FindString->setFocus(Qt::OtherFocusReason);
}

void FindCommands::FindString_Change()
{
    const bool hasText = !m_bar.FindString->text().isEmpty();
    m_bar.ClearFindButton->setEnabled(hasText);
    m_bar.FindNextButton->setEnabled(hasText);
}

bool FindCommands::typeCharacter(const QString &character)
{
    if (!m_s.FindHasFocus())
        return false;
    QLineEdit *box = m_bar.FindString;
    // Taking the focus also sets FindHasFocus again through the event filter, if the focus had
    // moved on with Tab.
    box->setFocus(Qt::OtherFocusReason);
    // The check uses the length after the selection is replaced. For example, with 32765
    // characters, 2 of them selected, and 1 new character, the result is 32764, which fits the
    // default limit of 32767. The method returns true even when the character does not fit,
    // because the box was still the target.
    if (box->text().size() - box->selectedText().size() + character.size() <= box->maxLength())
        box->insert(character);
    return true;
}

void FindCommands::followCharset(FontCharset charset)
{
    m_charset->setCharset(charset);
    {
        // The blocker keeps this rewrite from reaching FindString_Change; the conversion keeps the
        // text's length, so the button states and the saved caret position still hold.
        const QSignalBlocker block(m_bar.FindString);
        const int caret = m_bar.FindString->cursorPosition();
        m_bar.FindString->setText(textInCharset(m_bar.FindString->text(), charset));
        m_bar.FindString->setCursorPosition(caret);
    }
    // The stored string is converted as well, so Find Again looks for the same 8-bit codes under
    // the new charset.
    m_s.setLastFindString(textInCharset(m_s.LastFindString(), charset));
}

int FindCommands::findOptions() const
{
    // FindOpt[0] is whole word and FindOpt[1] is match case; RichTextBox::Find reads the combined
    // flags.
    int options = 0;
    if (m_bar.FindOpt[0]->isChecked())
        options |= RichTextBox::FindWholeWord;
    if (m_bar.FindOpt[1]->isChecked())
        options |= RichTextBox::FindMatchCase;
    return options;
}

void FindCommands::FindInTextBoard()
{
    RichTextBox &rtf = m_document.TextBoardRTF();
    // One past the selection start, so that repeating the search moves on to the next hit.
    const int start = m_view.SelStart() + 1;
    // The copy is refreshed from the board's text on every search; setText empties its selection,
    // so the start is set after it.
    rtf.setText(m_document.Text());
    rtf.setSelStart(start);

    QString message = QStringLiteral("Word not found upto end of TextBoard.");
    std::optional<int> end;
    // Only a selection holding a CR, that is one spanning lines, limits the search, to start plus
    // the selection's length. For example, a selection at 10 of length 20 searches from 11 up to
    // 31; any other selection lets the search run to the end of the text.
    if (m_view.SelText().contains(QLatin1Char('\r'))) {
        message = QStringLiteral("Word not found within selection.");
        end = start + m_view.SelLength();
        rtf.setSelLength(m_view.SelLength());
    }

    const int hit = rtf.Find(m_s.LastFindString(), start, end, findOptions());
    // Find returns -1 for a miss or for an empty string; the board's selection then stays as it
    // was.
    if (hit <= -1) {
        QrvlMsg(QStringLiteral("\r\r\r") + withoutOuterBlanks(m_s.LastFindString()) + QStringLiteral("\r\r") + message,
                QStringLiteral("OK"), messageTitle(" Find Error"), false, 1, m_messages, m_view.window());
    } else {
        // On a hit, the length comes from the copy's selection, which Find set to the sought
        // string's length.
        m_view.setSelStart(hit);
        m_view.setSelLength(rtf.SelLength());
    }
    // Only an open frame's button takes the focus, so Find Again from the menu with the frame
    // closed leaves the focus where it is.
    if (isFrameShown())
        m_bar.FindNextButton->setFocus(Qt::OtherFocusReason);
}

bool FindCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The board's focus-in ends the find box's claim on FontMap characters; the board's events are
    // always passed on.
    if (watched == &m_view) {
        if (event->type() == QEvent::FocusIn)
            m_s.setFindHasFocus(false);
        return QObject::eventFilter(watched, event);
    }
    if (watched != m_bar.FindString)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: m_s.setFindHasFocus(true); break;
    case QEvent::FocusOut: {
        // Tab and Shift+Tab on from the box, past the controls between it and the FontMap, keep
        // it the target of the map's characters until the TextBoard takes the focus: the
        // keyboard's way to the map from the box, where the mouse takes the focus nowhere.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Any other reason, such as a mouse click elsewhere or a change of window, ends the claim.
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            m_s.setFindHasFocus(false);
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and the keypad's Enter are both consumed here, so the line edit does not also
        // handle them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter presses the button; a disabled button (empty box) does nothing.
            m_bar.FindNextButton->click();
            return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

double FindCommands::frameAllowance() const
{
    // For example, a frame 495 twips high at 15 twips per pixel gives 495 + 30 = 525 twips.
    return Twips::height(m_bar.FindFrame) + 2 * m_s.TwipsPerPixelY();
}

void FindCommands::setFindTabStops(bool on)
{
    // The frame's controls are in the Tab order only while it is open; closed, they take no focus
    // at all.
    for (QWidget *w : {static_cast<QWidget *>(m_bar.FindString), static_cast<QWidget *>(m_bar.FindOpt[0]),
                       static_cast<QWidget *>(m_bar.FindOpt[1]), static_cast<QWidget *>(m_bar.FindNextButton),
                       static_cast<QWidget *>(m_bar.CloseFindButton)})
        w->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void FindCommands::openFrame()
{
    // For example, a board at top 0 and 6000 twips high, with an allowance of 525 at 15 twips per
    // pixel, shrinks to 5475, and the frame's top goes to 5475 + 30 = 5505.
    const double height = Twips::height(&m_view) - frameAllowance();
    Twips::setHeight(&m_view, height);
    Twips::setTop(m_bar.FindFrame, Twips::top(&m_view) + height + 2 * m_s.TwipsPerPixelY());
    m_bar.FindFrame->show();
    setFindTabStops(true);
    Q_EMIT frameShown(true);

    // After the frame is shown, the box takes the board's selection, wholly selected so that
    // typing replaces it.
    m_bar.FindString->setText(m_view.SelText());
    m_bar.FindString->selectAll();
    m_bar.FindString->setFocus(Qt::OtherFocusReason);
}

void FindCommands::closeFrame()
{
    // This gives back the same allowance openFrame took, provided the frame's height has not
    // changed in the meantime.
    Twips::setHeight(&m_view, Twips::height(&m_view) + frameAllowance());
    m_bar.FindFrame->hide();
    setFindTabStops(false);
    // A closed box takes no characters, whichever control had the focus last.
    m_s.setFindHasFocus(false);
    Q_EMIT frameShown(false);
}
