#pragma once

#include "core/Settings.h"

#include <QList>

#include <functional>

class FontMapColors;
class RecentFilesMenu;
class TextBoardDocument;
class TextBoardFont;
class TextBoardFormat;
class Toggles;
class ViewSettings;
struct MainState;
struct QuorvilControls;

// The settings as the main window holds them: per setting, how start-up applies it to the
// window's state and controls, and how the exit collects it back. A value no part of the
// window holds (the editor's, the FontBrowser's, the Options dialog's) is kept as applied.
// The window's place is not here: start-up fits it to the screen, the exit reads the frame.
class MainWindowSettings final
{
    Q_DISABLE_COPY_MOVE(MainWindowSettings)

public:
    // What the settings are applied to.
    struct Parts
    {
        MainState &state;
        QuorvilControls &controls;
        TextBoardFormat &format;
        const TextBoardFont &font;
        TextBoardDocument &document;
        FontMapColors &colors;
        ViewSettings &views;
        Toggles &toggles;
        RecentFilesMenu &recentFiles;
    };

    explicit MainWindowSettings(const Parts &parts);

    // Applies every setting, in the order start-up has always applied them.
    void apply(const Settings &settings);
    // The settings as applied, each bound one as the window holds it now.
    Settings collect() const;

private:
    struct Binding
    {
        std::function<void(const Settings &)> apply;
        std::function<void(Settings &)> collect;
    };

    QList<Binding> bindings();

    Parts m_p;
    const QList<Binding> m_bindings;
    Settings m_applied;
};
