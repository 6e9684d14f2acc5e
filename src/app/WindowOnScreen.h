#pragma once

#include <QPoint>
#include <QSize>

class DisplayService;
class QMainWindow;
class QRect;
class QScrollArea;

// Keeps the main window wholly inside the desktop's work area. The layout rules give the window
// its size (the form size, in Qt's units); where the work area cannot hold that size, the window
// takes as much as it holds and its client area scrolls, so every control stays within reach.
// Where the platform places the windows itself (Wayland), the window is never moved; its size
// follows the same rules.
class WindowOnScreen final
{
    Q_DISABLE_COPY_MOVE(WindowOnScreen)

public:
    // `scroller` is the window's central widget; its widget is the client area.
    WindowOnScreen(QMainWindow &window, QScrollArea &scroller, const DisplayService &display);

    // The window's size as the layout gave it, or as the user last made it.
    QSize formSize() const { return m_form; }
    // Sizes the window as the layout asks, as far as the work area holds it, and moves it in
    // when it now reaches past the area's edge.
    void setFormSize(const QSize &size);
    // The window's resize event: a size that the layout did not give it (the user's or the
    // window manager's) becomes its form size; a client area that scrolls keeps its size.
    void resized();

    // Moves the window's frame to `topLeft`, or as near to it as lies inside the work area.
    void moveTo(const QPoint &topLeft);
    // Centres the window in the work area.
    void centre();
    // After the screen changed: the size the area holds, and the window moved inside.
    void fitToScreen();

private:
    QRect workArea() const;
    // The frame the window manager draws around the window: the classic allowance at least, so
    // that a window not shown yet, or shown before its frame has come, still fits.
    QSize decoration() const;
    void applySize();
    bool placesWindows() const;

    QMainWindow &m_window;
    QScrollArea &m_scroller;
    const DisplayService &m_display;
    QSize m_form;
    QSize m_applied;
};
