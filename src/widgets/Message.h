#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <utility>

class FontMapColors;
class Messages;
class QCheckBox;
class QLabel;
class QPushButton;

// The program's own modal message box. Every message of the system goes through
// QrvlMsg and the messages service; the answer comes back in globals().gMsgResult and
// gMsgDontDisplay. Under the colour scheme its text shows in the colours of the FontMap it
// is given.
class Message final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Message)

public:
    explicit Message(const FontMapColors &schemeColors, QWidget *parent = nullptr);

    void setup(const QString &msg, const QString &buttons, const QString &title, bool showDontDisplay, int focusButton);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Button1_Click();
    void Button2_Click();
    void DisplayAgainCheck_Click();

    const FontMapColors &m_schemeColors;
    QLabel *m_messageArea = nullptr;
    QPushButton *m_button1 = nullptr;
    QPushButton *m_button2 = nullptr;
    QCheckBox *m_displayAgainCheck = nullptr;
    QPushButton *m_focusButton = nullptr;
};

// Shows a message through `messages` (the program's: Services::messages). `window`: the
// window the message comes from, which the box is modal over and placed on while it is shown;
// named by the caller, since the desktop may call no window active (Wayland) or another one.
void QrvlMsg(const QString &Msg, const QString &Buttons, const QString &Title, bool ShowDontDisplay, int FocusButton,
             Messages &messages, QWidget *window);
// The plain report: an "OK" box without the "Do not display again" box, its lines joined by
// carriage returns.
void QrvlMsgOK(const QStringList &lines, const QString &Title, Messages &messages, QWidget *window);

// The lines, with the longest one cut when the whole message would not show in the box (a
// path built of thousands of command-line arguments): the cut line ends in "…" and the
// line after it says how many characters were left out.
QStringList fitMessageLines(QStringList lines);

// A message's lines, joined by the carriage returns the box breaks them at.
QString messageText(const QStringList &lines);
// A message's title: the product name and the kind of message (" File Load Error").
QString messageTitle(const char *kind);
