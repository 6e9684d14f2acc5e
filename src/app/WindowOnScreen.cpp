#include "app/WindowOnScreen.h"

#include "core/ScreenFit.h"
#include "platform/DisplayService.h"
#include "widgets/FormFrame.h"
#include "widgets/Twips.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>

WindowOnScreen::WindowOnScreen(QMainWindow &window, QScrollArea &scroller, const DisplayService &display)
    : m_window(window)
    , m_scroller(scroller)
    , m_display(display)
    , m_form(window.size())
    , m_applied(window.size())
{
}

QRect WindowOnScreen::workArea() const
{
    const QRectF area = m_display.workArea();
    const int left = Twips::toQt(area.left());
    const int top = Twips::toQt(area.top());
    return QRect(left, top, Twips::toQt(area.left() + area.width()) - left,
                 Twips::toQt(area.top() + area.height()) - top);
}

QSize WindowOnScreen::decoration() const
{
    const QSize classic(FormFrame::kWidth, FormFrame::kHeight);
    if (!m_window.isVisible())
        return classic;
    return classic.expandedTo(m_window.frameGeometry().size() - m_window.size());
}

bool WindowOnScreen::placesWindows() const
{
    return m_display.placesWindows();
}

void WindowOnScreen::applySize()
{
    const QSize room = workArea().size() - decoration();
    // A scroll bar takes its room beside the client area where the other side has it to spare.
    QSize wanted = m_form;
    const int bar = m_scroller.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_scroller);
    if (m_form.height() > room.height())
        wanted.rwidth() += bar;
    if (m_form.width() > room.width())
        wanted.rheight() += bar;
    const QSize applied = wanted.boundedTo(room).expandedTo(QSize(1, 1));
    // Smaller than its layout, the window shows its client area at the layout's size, scrolled.
    QWidget *client = m_scroller.widget();
    if (applied == wanted && wanted == m_form)
        client->setMinimumSize(0, 0);
    else
        client->setMinimumSize(m_form.width(), m_form.height() - m_window.menuBar()->sizeHint().height());
    m_applied = applied;
    m_window.resize(applied);
}

void WindowOnScreen::setFormSize(const QSize &size)
{
    m_form = size;
    applySize();
    moveTo(m_window.pos());
}

void WindowOnScreen::resized()
{
    if (m_window.size() == m_applied)
        return;
    // A client area that scrolls keeps scrolling until the window holds it all.
    m_form = m_applied = m_window.size();
}

void WindowOnScreen::moveTo(const QPoint &topLeft)
{
    if (!placesWindows())
        return;
    const QPointF inside = ScreenFit::inside(QRectF(topLeft, m_applied + decoration()), workArea());
    if (inside.toPoint() != m_window.pos())
        m_window.move(inside.toPoint());
}

void WindowOnScreen::centre()
{
    if (!placesWindows())
        return;
    m_window.move(ScreenFit::centred(m_applied + decoration(), QRectF(), workArea()).toPoint());
}

void WindowOnScreen::fitToScreen()
{
    // A maximised or minimised window is the window manager's to fit.
    if (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    applySize();
    moveTo(m_window.pos());
}
