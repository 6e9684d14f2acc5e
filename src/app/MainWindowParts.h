#pragma once

class ActionCollection;
class DisplayService;
class WindowFrame;
struct MainState;
struct QuorvilControls;

// What the main window's layout helpers (its fixed layout and the FontMap's size steps) work on:
// the window's frame, its controls, the program state, the commands and the display. The main
// window makes one and hands it to each helper, which keeps it as its own.
class MainWindowParts
{
public:
    MainWindowParts(WindowFrame &window, QuorvilControls &controls, MainState &state, ActionCollection &commands,
                    const DisplayService &display)
        : m_window(window)
        , m_c(controls)
        , m_s(state)
        , m_commands(commands)
        , m_display(display)
    {
    }

protected:
    // A layout command that is done hands the keyboard back to the TextBoard.
    void focusTextBoard() const;

    WindowFrame &m_window;
    QuorvilControls &m_c;
    MainState &m_s;
    ActionCollection &m_commands;
    const DisplayService &m_display;
};
