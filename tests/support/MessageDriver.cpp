/*
 * Answers the program's message boxes during a test. Each driver joins a shared stack and installs
 * itself as an application-wide event filter. When a dialog named "Message" is shown, only the
 * newest driver posts a zero-delay call to respond. respond records what the box shows in a Seen
 * entry, then takes the next queued Answer (or counts the box as unexpected) and clicks, closes or
 * types. Answers are queued by answer and typeKey before the box appears and are used first in,
 * first out; clear resets the queue, the records and the count.
 */
#include "support/MessageDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Drivers nest: only the one made last answers (a fixture may answer its own start-up
// while the test's driver waits for the boxes it cares about).
QList<MessageDriver *> &driverStack()
{
    // A function-local static, so every driver in the process shares one list, made on first use.
    static QList<MessageDriver *> stack;
    return stack;
}

} // namespace

MessageDriver::MessageDriver()
{
    // Appended on construction, so the newest driver is last and alone answers until it is
    // destroyed.
    driverStack().append(this);
    qApp->installEventFilter(this);
}

MessageDriver::~MessageDriver()
{
    qApp->removeEventFilter(this);
    // removeOne finds this driver wherever it sits, so drivers destroyed out of order leave the
    // others in order.
    driverStack().removeOne(this);
}

MessageDriver &MessageDriver::answer(Action action, bool tick)
{
    // The key field is read only for Action::Key; other actions ignore it.
    m_answers.append(Answer{action, tick, Qt::Key_A});
    return *this;
}

MessageDriver &MessageDriver::typeKey(int key)
{
    m_answers.append(Answer{Action::Key, false, key});
    return *this;
}

void MessageDriver::clear()
{
    m_answers.clear();
    m_seen.clear();
    m_unexpected = 0;
}

bool MessageDriver::eventFilter(QObject *watched, QEvent *event)
{
    // Show reaches the filter for every widget, so only shown objects named "Message" count, and
    // only while this driver is the newest.
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Message")
        && driverStack().last() == this) {
        if (auto *box = qobject_cast<QDialog *>(watched)) {
            QPointer<QDialog> guard(box);
            // Act once the box is up and has settled its focus.
            QTimer::singleShot(0, this, [this, guard] {
                // The box may be deleted before the posted call runs; the QPointer is then null
                // and nothing is done.
                if (guard)
                    respond(guard);
            });
        }
    }
    // False lets the Show event go on to the box as usual.
    return false;
}

void MessageDriver::respond(QDialog *box)
{
    auto *area = box->findChild<QLabel *>(QStringLiteral("MessageArea"));
    auto *button1 = box->findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *button2 = box->findChild<QPushButton *>(QStringLiteral("Button2"));
    auto *check = box->findChild<QCheckBox *>(QStringLiteral("DisplayAgainCheck"));

    Seen seen;
    seen.title = box->windowTitle();
    seen.frame = box->frameGeometry();
    // A box showing "a" and "b" on two lines is recorded as "a\rb".
    seen.text = area ? area->text().replace(QLatin1Char('\n'), QLatin1Char('\r')) : QString();
    QList<QPushButton *> visible;
    for (QPushButton *b : {button1, button2}) {
        if (b && b->isVisible())
            visible.append(b);
    }
    // Sorted by x, so the captions read left to right whichever of Button1 and Button2 stands
    // first.
    std::sort(visible.begin(), visible.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    for (QPushButton *b : visible)
        seen.buttons.append(b->text());
    seen.checkBoxVisible = check && check->isVisible();
    if (QWidget *f = box->focusWidget())
        seen.focused = f->objectName();
    if (QWidget *parent = box->parentWidget())
        seen.window = parent->objectName();
    seen.centre = box->frameGeometry().center();
    if (area) {
        seen.textColor = area->palette().color(QPalette::WindowText);
        seen.backColor = area->palette().color(QPalette::Window);
        // For example, a label 40 pixels high whose text needs 56 at its width gives false.
        seen.textFits = area->heightForWidth(area->width()) <= area->height();
    }

    Answer answer;
    if (m_answers.isEmpty()) {
        ++m_unexpected;
        // With nothing queued, a two-button box gets its second button and a one-button box its
        // first.
        answer.action = (button2 && button2->isVisible()) ? Action::Button2 : Action::Button1;
    } else {
        answer = m_answers.takeFirst();
    }

    if (answer.tick && check && check->isVisible())
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));

    // A click can delete the box, so later steps check this guard instead of using box.
    QPointer<QDialog> guard(box);
    switch (answer.action) {
    case Action::Button1: QTest::mouseClick(button1, Qt::LeftButton); break;
    case Action::Button2: QTest::mouseClick(button2, Qt::LeftButton); break;
    case Action::CloseBox: box->close(); break;
    // The key goes to the focused control, as a user's keystroke would.
    case Action::Key: QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(answer.key)); break;
    }
    // Recorded before the forced reject below, so a box closed only by that reject counts as still
    // open.
    seen.closed = !guard || !guard->isVisible();
    m_seen.append(seen);

    // A key that does not close the box (a Yes/No box) leaves it open: close it without a
    // button, which the test sees as `closed == false`.
    if (guard && guard->isVisible())
        guard->reject();
}

bool compareMessage(const MessageDriver::Seen &seen, const QString &title, const char *file, int line)
{
    return QTest::qCompare(seen.title, title, "title", "expected title", file, line);
}

bool compareMessage(const MessageDriver::Seen &seen, const QString &title, const QString &text, const char *file,
                    int line)
{
    // The text is compared only when the title matched, so one failure is reported.
    return compareMessage(seen, title, file, line)
           && QTest::qCompare(seen.text, text, "text", "expected text", file, line);
}
