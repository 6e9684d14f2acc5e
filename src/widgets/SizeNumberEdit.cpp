/*
 * Edits a size in place over its number label. A filter on the label opens the edit box when a
 * left click is released inside it. A filter on the box turns Return/Enter and Escape into
 * keyPress codes, and focus loss only hides the box. The box comes from edit(): at construction
 * when one is given, otherwise from the factory on first open. The parse function defaults to
 * FontSizeRules::sizeFromEditText.
 */
#include "widgets/SizeNumberEdit.h"

#include "rules/fonts/FontSizeRules.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

} // namespace

SizeNumberEdit::SizeNumberEdit(QLabel *number, QLineEdit *edit, QSlider *slider, std::function<void()> closed,
                               Parse parse)
    : SizeNumberEdit(number, MakeEdit([edit] { return edit; }), slider, std::move(closed), std::move(parse))
{
    // The box already exists, so it is fetched now to get its event filter before any key reaches
    // it.
    this->edit();
}

SizeNumberEdit::SizeNumberEdit(QLabel *number, MakeEdit makeEdit, QSlider *slider, std::function<void()> closed,
                               Parse parse)
    : QObject(number)
    , m_number(number)
    , m_makeEdit(std::move(makeEdit))
    , m_slider(slider)
    , m_closed(std::move(closed))
    , m_parse(parse ? std::move(parse) : Parse(&FontSizeRules::sizeFromEditText))
{
    m_number->installEventFilter(this);
}

QLineEdit *SizeNumberEdit::edit()
{
    if (!m_edit) {
        // std::exchange empties m_makeEdit before calling it, so the factory runs at most once.
        m_edit = std::exchange(m_makeEdit, {})();
        m_edit->installEventFilter(this);
    }
    return m_edit;
}

void SizeNumberEdit::open()
{
    edit()->setText(m_number->text());
    m_edit->show();
    m_edit->raise();
    m_edit->setFocus(Qt::OtherFocusReason);
    m_edit->selectAll();
}

void SizeNumberEdit::keyPress(int keyAscii)
{
    // Keys other than 13 and 27 do nothing here, and so does any call before the box is made.
    if (!m_edit || (keyAscii != kEnter && keyAscii != kEscape))
        return;
    const QString text = m_edit->text();
    // The box hides for Esc as well; m_closed runs after either key.
    m_edit->hide();
    if (keyAscii == kEnter) {
        // Text that parses to, say, 14 sets the slider to 14 and the label to "14". Text that
        // parses to nothing changes neither.
        if (const auto size = m_parse(text)) {
            m_slider->setValue(*size);
            m_number->setText(QString::number(*size));
        }
    }
    if (m_closed)
        m_closed();
}

void SizeNumberEdit::lostFocus()
{
    if (m_edit)
        m_edit->hide();
}

bool SizeNumberEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Acting on release inside the label's rect means a press dragged off the label opens nothing.
    // Returning false still lets the label see the event.
    if (watched == m_number && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_number->rect().contains(mouse->position().toPoint()))
            open();
        return false;
    }
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                keyPress(kEnter);
                // Returning true keeps the box from handling the key itself.
                return true;
            }
            if (key == Qt::Key_Escape) {
                keyPress(kEscape);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box neither applies the text nor runs m_closed, and the event still goes
            // on to the box.
            lostFocus();
        }
    }
    return QObject::eventFilter(watched, event);
}
