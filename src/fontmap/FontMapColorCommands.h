#pragma once

#include "core/ColorValue.h"
#include "rules/fonts/FontMapColors.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ActionCollection;
class CommonDialog;
class CustomColorState;
class FMColorPalette;
class Messages;
class QLabel;
class QWidget;
struct FontMapControls;
class FontMapState;

// The FontMap's colours on screen and the commands that change them: the font and background
// colour chosen in the colour palette, the mouse highlight and the grid. The cells, the Zoom
// view and the credit line follow FontMapColors; the palette is owned here, loaded hidden at
// start-up and unloaded at shutdown.
class FontMapColorCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontMapColorCommands)

public:
    // `sampleText` is the credit line under the FontMap, which takes the FontMap's colours.
    FontMapColorCommands(FontMapControls &controls, const std::array<QLabel *, 2> &sampleText, FontMapState &state,
                         FontMapColors &colors, ActionCollection &commands, QObject *parent = nullptr);
    ~FontMapColorCommands() override;

    // Start-up: the palette is made, hidden, over `customColors`, which it reads from the store
    // unless they were read already. Hidden, it shows nothing in the window's first frame, so
    // it is made just after that frame, or before when a colour command needs it.
    void loadPalette(CustomColorState &customColors, CommonDialog &dialog, Messages &messages, QWidget *owner);
    // Shutdown: the custom colours are saved (read first when nothing has read them yet) and
    // the palette is destroyed.
    void unloadPalette();

    // Gives every cell the fore colour (when setFore) and the back colour (when setBack), the
    // Zoom view the FontMap's two colours and the credit line its; the highlighted cell shows
    // the plain colours until the next hover. Nothing happens when neither is set.
    void SetFMapColors(bool setFore, ColorValue fore, bool setBack, ColorValue back);
    // Shows or hides every cell's border as the grid switch says, unless the cells already
    // have `style` (1 border, 0 none).
    void SetFMapBorders(int style);

    void FMFColor_Click();
    void FMBColor_Click();

Q_SIGNALS:
    // A colour command is done: the typing goes back to the TextBoard.
    void textBoardFocusRequested();

private:
    // The palette shown with the colour handed in; the answer when the user chose a colour.
    // `valueCounts`: a changed colour in the same cell is a choice too.
    std::optional<FontMapColors::Choice> choose(const FontMapColors::Choice &current, const QString &caption,
                                                bool valueCounts);
    void ensurePalette();
    void showColors();
    void FMHiLite_Changed();

    FontMapControls &m_c;
    std::array<QLabel *, 2> m_sampleText;
    FontMapState &m_s;
    FontMapColors &m_colors;
    CustomColorState *m_customColors = nullptr; // set by loadPalette
    std::unique_ptr<FMColorPalette> m_palette;
    std::function<void()> m_makePalette; // set from loadPalette until the palette is made
};
