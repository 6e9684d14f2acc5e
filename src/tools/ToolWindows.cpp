/*
 * Ties the ToolsKB and ToolsFB commands to the keyboard viewer and the font browser. Each handler
 * opens its window modally, primed with the font list and the current font index. After either
 * closes, takeFont adopts the font chosen there, if any, brings the font box in line with the
 * TextBoard font, and applies that font.
 */
#include "tools/ToolWindows.h"

#include "fontmap/FontChoice.h"
#include "rules/textboard/TextBoardFont.h"
#include "textboard/TextBoardFormat.h"
#include "tools/FontBrowser.h"
#include "tools/Keyboard.h"
#include "widgets/ActionCollection.h"
#include "widgets/ModalDialog.h"

ToolWindows::ToolWindows(ActionCollection &commands, const Services &services, TextBoardFont &font, FontChoice &choice,
                         TextBoardFormat &format, QWidget *window)
    : QObject(window)
    , m_services(services)
    , m_font(font)
    , m_choice(choice)
    , m_format(format)
    , m_window(window)
{
    commands.onTriggered(QStringLiteral("ToolsKB"), this, &ToolWindows::ToolsKB_Click);
    commands.onTriggered(QStringLiteral("ToolsFB"), this, &ToolWindows::ToolsFB_Click);
}

void ToolWindows::ToolsKB_Click()
{
    Keyboard keyboard(m_services, m_choice.fontListEntries(), m_window);
    // The keyboard gets the TextBoard font's name and size. The browser below gets the font box's
    // chosen name instead.
    keyboard.SetupKeyboard(m_choice.fontIndex(), m_font.name(), m_font.size());
    execModal(keyboard);
    // Runs even when no font was chosen (nullopt), so the font box and the format are still
    // brought in line.
    takeFont(keyboard.chosenFontName());
}

void ToolWindows::ToolsFB_Click()
{
    FontBrowser browser(m_services, m_choice.fontListEntries(), m_window);
    browser.FontNameXchg(m_choice.fontIndex(), m_choice.chosenName());
    // Where even its least size does not fit, its buttons stay on the screen.
    execModal(browser, ScreenFit::Keep::BottomRight);
    takeFont(browser.chosenFontName());
}

void ToolWindows::takeFont(const std::optional<QString> &chosen)
{
    if (chosen)
        m_font.setName(*chosen);
    // The font box is reselected only when its text differs from the TextBoard font. The font is
    // applied every time, changed or not.
    if (m_choice.boxText() != m_font.name())
        m_choice.SelectFontInCombo(m_font.name());
    m_format.ApplyTBFont();
}
