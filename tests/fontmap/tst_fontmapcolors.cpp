/*
 * Tests the FontMap colour features through a started main window, with a fresh MainWindowFixture
 * made in init and dropped in cleanup for every slot. A colour command is triggered by name while
 * a WhenModal handler answers the FMColorPalette that opens, either through pick or through a
 * test's own lambda. The test then compares the stored FontMapColors choices with the grid cells,
 * the zoom label and the sample texts. Some tests restart the fixture over settings written
 * beforehand (Store::AsItIs) to check what is read at start, and one drives FontMapColorCommands
 * alone over bare widgets.
 */
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "core/GlobalDeclarations.h"
#include "core/QBColors.h"
#include "core/SettingsAccess.h"
#include "fontmap/FMColorPalette.h"
#include "fontmap/FontMapColorCommands.h"
#include "fontmap/FontMapControls.h"
#include "fontmap/FontMapGrid.h"
#include "rules/fontmap/FontMapState.h"
#include "rules/fontmap/PaletteCells.h"
#include "rules/fonts/FontMapColors.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/ColorGrid.h"
#include "widgets/ColorResolve.h"
#include "widgets/ToolBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

using Choice = FontMapColors::Choice;

// Finds a palette tab's grid by object name; ref is the tab index, 0 for presets, 1 for System and
// 2 for Custom, in the order of the names array.
ColorGrid *paletteGrid(FMColorPalette *p, int ref)
{
    static const char *const names[] = {"PColorContainer", "SColorContainer", "CColorContainer"};
    return p->findChild<ColorGrid *>(QString::fromLatin1(names[ref]));
}

// Looks the button up by object name; findChild gives null if the palette has no such child.
QPushButton *paletteButton(FMColorPalette *p, const char *name)
{
    return p->findChild<QPushButton *>(QString::fromLatin1(name));
}

// What the user does in the palette once it is up.
using PaletteAction = std::function<void(FMColorPalette *)>;

// Picks a cell on a tab and confirms.
PaletteAction pick(int ref, int cell)
{
    // The lambda captures by value, so it outlives the call to pick. The tab is switched before
    // the cell is set, and Button1 confirms as OK (Button2 is Cancel).
    return [ref, cell](FMColorPalette *p) {
        p->findChild<QTabBar *>(QStringLiteral("SSTabColor"))->setCurrentIndex(ref);
        paletteGrid(p, ref)->setCurrent(cell);
        paletteButton(p, "Button1")->click();
    };
}

} // namespace

class TestFontMapColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fontColourThroughThePalette();
    void waysOutChangeNothing_data();
    void waysOutChangeNothing();
    void whatCountsAsAChoice_data();
    void whatCountsAsAChoice();
    void backgroundReachesEveryCell();
    void oneColourLeavesNoHalfSwappedCell_data();
    void oneColourLeavesNoHalfSwappedCell();
    void highlightOffRestoresLastCell();
    void gridSwitch_data();
    void gridSwitch();
    void formatToolbarButtons_data();
    void formatToolbarButtons();
    void customColoursSavedAtShutdownOnly();
    void outOfRangeStoredChoice();
    void desktopPaletteChange();
    void messagesTakeTheColours_data();
    void messagesTakeTheColours();

private:
    // Runs the colour command with the palette answered by `act`; returns the caption shown.
    QString runColorCommand(const char *command, const PaletteAction &act);
    FontMapGrid *grid() { return m_f->controls().FMapContainer; }
    FontMapColors &colors() { return m_f->window().fontMapColors(); }
    FMColorPalette *palette() { return m_f->window().findChild<FMColorPalette *>(); }
    // Moving the mouse to the cell's centre gives the grid a hover over that cell, which is what
    // the highlight reacts to.
    void hover(int index) { QTest::mouseMove(grid(), grid()->cellRect(index).center()); }
    // Every cell but `except` shows these colours.
    void verifyCells(ColorValue fore, ColorValue back, int except = -1);

    // Owned here so that cleanup, or a test that reseeds settings, can destroy the whole window
    // and start again.
    std::unique_ptr<MainWindowFixture> m_f;
};

void TestFontMapColors::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    QVERIFY(m_f->start());
}

void TestFontMapColors::cleanup()
{
    m_f.reset();
}

QString TestFontMapColors::runColorCommand(const char *command, const PaletteAction &act)
{
    QString caption;
    // The handler is registered before the trigger so that it is in place when the palette opens;
    // the caption is read while the palette is up. If no palette appears, the returned caption
    // stays empty.
    auto guard = WhenModal::run<FMColorPalette>([&](FMColorPalette *p) {
        caption = p->windowTitle();
        act(p);
        return true;
    });
    m_f->window().commands().trigger(QString::fromLatin1(command));
    return caption;
}

void TestFontMapColors::verifyCells(ColorValue fore, ColorValue back, int except)
{
    // The default except of -1 matches no cell index, so every cell is checked.
    for (int i = 0; i < FontMapGrid::kCells; ++i) {
        if (i == except)
            continue;
        QCOMPARE(grid()->cell(i).foreColor, fore);
        QCOMPARE(grid()->cell(i).backColor, back);
    }
}

void TestFontMapColors::fontColourThroughThePalette()
{
    const Choice back = colors().back();
    // The palette opens on the stored font colour, the System tab at cell 9; the test picks cell
    // 27 on the preset tab.
    const QString caption = runColorCommand("FMFColor", [](FMColorPalette *p) {
        // Handed in: the stored font colour, System cell 9.
        QCOMPARE(p->findChild<QTabBar *>(QStringLiteral("SSTabColor"))->currentIndex(), 1);
        QCOMPARE(paletteGrid(p, 1)->current(), 9);
        pick(0, 27)(p);
    });
    QCOMPARE(caption, QStringLiteral("Select A Font Color"));
    // Cells are counted from 1 and the stored index from 0: cell 27 is stored as index 26 with the
    // name "#27". The background choice is left as it was.
    QCOMPARE(colors().fore(), (Choice{rgbColor(192, 64, 0), 0, 26, QStringLiteral("#27")}));
    QCOMPARE(colors().back(), back);
    verifyCells(rgbColor(192, 64, 0), back.color);
    QCOMPARE(foreColor(m_f->controls().TextZoom), rgbColor(192, 64, 0));
    QCOMPARE(foreColor(m_f->controls().SampleText[1]), rgbColor(192, 64, 0));
    // Focus goes to the text board once the palette has closed.
    QCOMPARE(m_f->window().focusWidget(), m_f->controls().TextBoard);
}

void TestFontMapColors::waysOutChangeNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("way");
    // Two commands times three ways out gives six rows.
    for (const char *command : {"FMFColor", "FMBColor"}) {
        for (const char *way : {"Cancel", "close box", "Esc"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(command), QLatin1String(way))))
                << command << way;
    }
}

void TestFontMapColors::waysOutChangeNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, way);
    const Choice fore = colors().fore();
    const Choice back = colors().back();
    m_f->controls().FindString->setFocus();
    runColorCommand(qPrintable(command), [way](FMColorPalette *p) {
        // A different cell and tab are selected first, so the palette holds a pending change that
        // each way out must discard.
        paletteGrid(p, 0)->setCurrent(30);
        p->findChild<QTabBar *>(QStringLiteral("SSTabColor"))->setCurrentIndex(0);
        if (way == QLatin1String("Cancel"))
            paletteButton(p, "Button2")->click();
        else if (way == QLatin1String("close box"))
            p->close();
        else
            QTest::keyClick(paletteGrid(p, 0), Qt::Key_Escape);
    });
    // The palette object outlives its closing, so palette() still finds it here.
    QVERIFY(!palette()->isVisible());
    QCOMPARE(colors().fore(), fore);
    QCOMPARE(colors().back(), back);
    verifyCells(fore.color, back.color);
    // Focus was put on the find box beforehand, yet it ends on the text board.
    QCOMPARE(m_f->window().focusWidget(), m_f->controls().TextBoard);
}

void TestFontMapColors::whatCountsAsAChoice_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("ref");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("recolourCell"); // "Color..." on the cell before OK
    QTest::addColumn<bool>("applied");

    // The stored choice is preset cell 6 for both colours (below).
    QTest::newRow("font: the same preset cell") << "FMFColor" << 0 << 6 << false << false;
    // The cell number is the same as the stored one, but the tab differs, so the pick counts as a
    // new choice.
    QTest::newRow("font: the same number on System") << "FMFColor" << 1 << 6 << false << true;
    QTest::newRow("background: the same number on Custom") << "FMBColor" << 2 << 6 << false << true;
    QTest::newRow("font: the same custom cell, recoloured") << "FMFColor" << 2 << 7 << true << false;
    QTest::newRow("background: the same custom cell, recoloured") << "FMBColor" << 2 << 7 << true << true;
    QTest::newRow("background: the same custom cell") << "FMBColor" << 2 << 7 << false << false;
}

void TestFontMapColors::whatCountsAsAChoice()
{
    QFETCH(QString, command);
    QFETCH(int, ref);
    QFETCH(int, cell);
    QFETCH(bool, recolourCell);
    QFETCH(bool, applied);

    const bool font = command == QLatin1String("FMFColor");
    // For custom cell 7 the stored index is 6; otherwise preset cell 6 is stored as index 5 with
    // the name "#6". Both colours get the same choice, so the colour the command does not touch
    // also equals stored.
    const Choice stored = ref == 2 && cell == 7
                              ? Choice{CustomColorDefaults::color(7), 2, 6, CustomColorDefaults::label(7)}
                              : Choice{PaletteCells::presetColor(6), 0, 5, QStringLiteral("#6")};
    colors().setColors(stored, stored);
    if (recolourCell)
        m_f->dialog.confirm([](CommonDialogProperties &d) { d.Color = rgbColor(1, 2, 3); });
    runColorCommand(qPrintable(command), [&](FMColorPalette *p) {
        if (recolourCell) {
            paletteGrid(p, 2)->setCurrent(cell);
            paletteButton(p, "ColorButton")->click();
        }
        pick(ref, cell)(p);
    });
    const Choice now = font ? colors().fore() : colors().back();
    // A choice counts as applied exactly when the stored choice changed.
    QCOMPARE(now != stored, applied);
    if (applied) {
        QCOMPARE(now.paletteRef, ref);
        QCOMPARE(now.index, cell - 1);
        // For a recoloured cell this is the dialog's colour, not the default custom colour.
        QCOMPARE(now.color, paletteGrid(palette(), ref)->color(cell));
        // Cell 100 stands for the map: the new colour must reach the grid as well as the stored
        // choice.
        QCOMPARE(font ? grid()->cell(100).foreColor : grid()->cell(100).backColor, now.color);
    }
}

void TestFontMapColors::backgroundReachesEveryCell()
{
    // With the highlight on, hovering cell 40 shows that cell with fore and back swapped.
    colors().setHilite(true);
    hover(40);
    const Choice fore = colors().fore();
    // Custom cell 3 is picked as the background.
    runColorCommand("FMBColor", pick(2, 3));
    const ColorValue back = CustomColorDefaults::color(3);
    QCOMPARE(colors().back().color, back);
    QCOMPARE(colors().back().name, CustomColorDefaults::label(3));
    QCOMPARE(backColor(m_f->controls().TextZoom), back);
    // Sample text 0 shows the background colour as its text colour.
    QCOMPARE(foreColor(m_f->controls().SampleText[0]), back);
    // Every cell, the one highlighted before included, until the next hover.
    verifyCells(fore.color, back);
    hover(41);
    // The next hovered cell is highlighted with the new colours swapped: the background colour as
    // text on the font colour.
    QCOMPARE(grid()->cell(41).foreColor, back);
    QCOMPARE(grid()->cell(41).backColor, fore.color);
}

void TestFontMapColors::oneColourLeavesNoHalfSwappedCell_data()
{
    QTest::addColumn<bool>("setFore");
    QTest::addColumn<bool>("setBack");
    QTest::newRow("font colour") << true << false;
    QTest::newRow("background colour") << false << true;
    QTest::newRow("neither") << false << false;
}

void TestFontMapColors::oneColourLeavesNoHalfSwappedCell()
{
    QFETCH(bool, setFore);
    QFETCH(bool, setBack);
    // The colour routine on its own, over a grid whose cell 7 is highlighted.
    FontMapControls c;
    // The window is not used here: the routine is built over its own grid, labels, state, colours
    // and an action collection that holds both colour commands.
    FontMapGrid cells;
    QLabel zoom;
    QLabel sample0;
    QLabel sample1;
    c.FMapContainer = &cells;
    c.TextZoom = &zoom;
    FontMapState state;
    FontMapColors mapColors;
    ActionCollection commands;
    commands.add(QStringLiteral("FMFColor"));
    commands.add(QStringLiteral("FMBColor"));
    FontMapColorCommands routine(c, {&sample0, &sample1}, state, mapColors, commands);
    // Stored colours are font 15 on background 1, while cell 7 is drawn swapped as the hovered
    // cell.
    mapColors.setColors({QBColor(15), 0, 47, QStringLiteral("#48")}, {QBColor(1), 0, 38, QStringLiteral("#39")});
    state.setLastHoverIndex(7);
    cells.setForeColor(7, QBColor(1));
    cells.setBackColor(7, QBColor(15));

    // As a caller does: the new colour stored first, then the routine with that one colour.
    const ColorValue red = QBColor(12);
    {
        // Blocking mapColors' signals means nothing reacts to the stored change, so only the
        // explicit SetFMapColors call below can reach the widgets.
        const QSignalBlocker quiet(mapColors);
        if (setFore)
            mapColors.setFore({red, 0, 17, QStringLiteral("#18")});
        if (setBack)
            mapColors.setBack({red, 0, 17, QStringLiteral("#18")});
    }
    routine.SetFMapColors(setFore, red, setBack, red);
    // With neither colour given, the routine leaves everything alone, including the swapped cell
    // 7.
    if (!setFore && !setBack) {
        QCOMPARE(cells.cell(7).foreColor, QBColor(1));
        QCOMPARE(foreColor(&zoom), QBColor(15));
        return;
    }
    // With the font colour set, for example, every cell, cell 7 included, shows red on QBColor(1):
    // no cell stays half swapped.
    const ColorValue fore = setFore ? red : QBColor(15);
    const ColorValue back = setBack ? red : QBColor(1);
    for (int i = 0; i < FontMapGrid::kCells; ++i) {
        QCOMPARE(cells.cell(i).foreColor, fore);
        QCOMPARE(cells.cell(i).backColor, back);
    }
    QCOMPARE(foreColor(&zoom), fore);
    QCOMPARE(backColor(&zoom), back);
    // Sample 0 takes the background colour as its text colour and sample 1 the font colour.
    QCOMPARE(foreColor(&sample0), back);
    QCOMPARE(foreColor(&sample1), fore);
}

void TestFontMapColors::highlightOffRestoresLastCell()
{
    colors().setColors({QBColor(15), 0, 47, QStringLiteral("#48")}, {QBColor(1), 0, 38, QStringLiteral("#39")});
    // FMHiLite toggles the highlight, and the toolbar's FMapH value follows it as 1 or 0.
    m_f->window().commands().trigger(QStringLiteral("FMHiLite"));
    QVERIFY(colors().hilite());
    QCOMPARE(m_f->controls().tlbCFMapFmt->value(QStringLiteral("FMapH")), 1);
    hover(90);
    // The hovered cell shows the background colour as its text colour.
    QCOMPARE(grid()->cell(90).foreColor, QBColor(1));
    // The pointer leaves the grid: no cell event; switching off restores the cell at once.
    QTest::mouseMove(m_f->controls().TextBoard);
    m_f->window().commands().trigger(QStringLiteral("FMHiLite"));
    QVERIFY(!colors().hilite());
    QCOMPARE(m_f->controls().tlbCFMapFmt->value(QStringLiteral("FMapH")), 0);
    verifyCells(QBColor(15), QBColor(1));
    hover(91);
    // With the highlight off, hovering changes no cell.
    verifyCells(QBColor(15), QBColor(1));
}

void TestFontMapColors::gridSwitch_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("grid stored shown: the designed borders stay") << 1;
    QTest::newRow("grid stored hidden") << 0;
}

void TestFontMapColors::gridSwitch()
{
    QFETCH(int, stored);
    if (stored == 0) {
        // The running window is dropped first. A fixture made only to write Borders = 0 is
        // destroyed before the next fixture, built with Store::AsItIs, starts from what was
        // written.
        m_f.reset();
        {
            MainWindowFixture seeded;
            SettingsAccess(seeded.registry).write(QStringLiteral("FontMap"), QStringLiteral("Borders"), 0);
        }
        m_f = std::make_unique<MainWindowFixture>(1024, 768, MainWindowFixture::Store::AsItIs);
        QVERIFY(m_f->start());
    }
    const auto verifyBorders = [this](int style) {
        // The stored flag, the toolbar's FMapG value and each cell's border style must agree.
        QCOMPARE(colors().borders(), style == 1);
        QCOMPARE(m_f->controls().tlbCFMapFmt->value(QStringLiteral("FMapG")), style);
        for (int i = 0; i < FontMapGrid::kCells; ++i)
            QCOMPARE(grid()->cell(i).borderStyle, style);
    };
    verifyBorders(stored);
    m_f->window().commands().trigger(QStringLiteral("FMBorders"));
    // Two toggles bring the borders back to the stored state.
    verifyBorders(1 - stored);
    m_f->window().commands().trigger(QStringLiteral("FMBorders"));
    verifyBorders(stored);
}

void TestFontMapColors::formatToolbarButtons_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption"); // the palette's, when it opens
    QTest::addColumn<bool>("hilite");
    QTest::addColumn<bool>("borders");
    QTest::newRow("FMapFC") << "FMapFC"
                            << "Select A Font Color" << false << true;
    QTest::newRow("FMapBC") << "FMapBC"
                            << "Select A Background Color" << false << true;
    QTest::newRow("FMapH") << "FMapH"
                           << "" << true << true;
    QTest::newRow("FMapG") << "FMapG"
                           << "" << false << false;
}

void TestFontMapColors::formatToolbarButtons()
{
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(bool, hilite);
    QFETCH(bool, borders);
    ToolBar *bar = m_f->controls().tlbCFMapFmt;
    QString shown;
    // Any palette that opens is cancelled, so only its caption is recorded; for FMapH and FMapG
    // none opens and shown stays empty, matching the empty caption column.
    auto guard = WhenModal::run<FMColorPalette>([&](FMColorPalette *p) {
        shown = p->windowTitle();
        paletteButton(p, "Button2")->click();
        return true;
    });
    bar->button(key)->trigger();
    QCOMPARE(shown, caption);
    // Only FMapH turns the highlight on, and only FMapG turns the borders off from the default of
    // on.
    QCOMPARE(colors().hilite(), hilite);
    QCOMPARE(colors().borders(), borders);
    // The slider's place is a widget, not a command.
    QVERIFY(!bar->button(QStringLiteral("FMapSld"))->isCheckable());
    QVERIFY(!m_f->window().commands().contains(QStringLiteral("FMapSld")));
}

void TestFontMapColors::customColoursSavedAtShutdownOnly()
{
    SettingsAccess settings(m_f->registry);
    // Entry 4 of the stored list is custom cell 5, since cells are counted from 1.
    const auto stored = [&] { return CustomColors::read(settings)[4]; };
    const CustomColor before = stored();
    m_f->dialog.confirm([](CommonDialogProperties &d) { d.Color = rgbColor(5, 5, 5); });
    runColorCommand("FMBColor", [](FMColorPalette *p) {
        p->findChild<QTabBar *>(QStringLiteral("SSTabColor"))->setCurrentIndex(2);
        paletteGrid(p, 2)->setCurrent(5);
        paletteButton(p, "ColorButton")->click();
        paletteButton(p, "Button1")->click();
    });
    QCOMPARE(colors().back().color, rgbColor(5, 5, 5));
    // The recoloured cell already drives the background, but the settings still hold the old
    // custom colour.
    QCOMPARE(stored(), before);

    m_f->window().close();
    // Closing the window writes the custom colours.
    QCOMPARE(stored().color, rgbColor(5, 5, 5));

    // The next start reads them back.
    m_f = std::make_unique<MainWindowFixture>(1024, 768, MainWindowFixture::Store::AsItIs);
    QVERIFY(m_f->start());
    // QTRY_VERIFY waits, since the palette does not exist right after start.
    QTRY_VERIFY(palette()); // made once the window's first frame is out
    QCOMPARE(palette()->customColors()[4].color, rgbColor(5, 5, 5));
}

void TestFontMapColors::outOfRangeStoredChoice()
{
    m_f.reset();
    {
        MainWindowFixture seeded;
        SettingsAccess settings(seeded.registry);
        // Tab 7 lies outside tabs 0 to 2, and index 99 is beyond the cells of any tab.
        settings.write(QStringLiteral("FontMap"), QStringLiteral("ForePaletteRef"), 7);
        settings.write(QStringLiteral("FontMap"), QStringLiteral("ForeColorIndex"), 99);
    }
    m_f = std::make_unique<MainWindowFixture>(1024, 768, MainWindowFixture::Store::AsItIs);
    QVERIFY(m_f->start());
    int tab = -1;
    int cell = -1;
    runColorCommand("FMFColor", [&](FMColorPalette *p) {
        tab = p->findChild<QTabBar *>(QStringLiteral("SSTabColor"))->currentIndex();
        cell = paletteGrid(p, tab)->current();
        paletteButton(p, "Button1")->click();
    });
    // Whatever was stored, the palette opens on a valid tab and cell, and confirming stores that
    // tab with index cell - 1.
    QVERIFY(tab >= 0 && tab <= 2);
    QVERIFY(cell >= 1 && cell <= PaletteCells::cellCount(tab));
    QCOMPARE(colors().fore().paletteRef, tab);
    QCOMPARE(colors().fore().index, cell - 1);
}

void TestFontMapColors::desktopPaletteChange()
{
    // The first-run colours are system colours: window text on window background.
    QCOMPARE(colors().back().color, kWindowBackground);
    const QPalette before = QApplication::palette();
    QPalette desktop = before;
    desktop.setColor(QPalette::Base, QColor(40, 50, 60));
    QApplication::setPalette(desktop);
    QCoreApplication::processEvents();
    // Setting the Base role shows up as the zoom label's Window colour, which is where the
    // background is drawn.
    QCOMPARE(m_f->controls().TextZoom->palette().color(QPalette::Window), QColor(40, 50, 60));
    const QImage shot = grid()->grab().toImage();
    const QRect cell = grid()->cellRect(100);
    // Sampling at an offset of 3,3 reads inside cell 100, clear of its border.
    QCOMPARE(QColor(shot.pixel(cell.topLeft() + QPoint(3, 3))), QColor(40, 50, 60));
    QApplication::setPalette(before);
}

// Each part of the window hands its messages the window's FontMap colours: the find bar, the
// exit warning and the colour palette's own question.
void TestFontMapColors::messagesTakeTheColours_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("title");
    QTest::newRow("find") << "find"
                          << "Quorvil Find Error";
    QTest::newRow("exit warning") << "exit"
                                  << "Quorvil Exit Warning";
    QTest::newRow("palette") << "palette"
                             << "Reset Custom Color Blocks";
}

void TestFontMapColors::messagesTakeTheColours()
{
    QFETCH(QString, source);
    QFETCH(QString, title);
    // White on black, so that the messages' colours can be told apart from the defaults.
    colors().setColors({rgbColor(255, 255, 255), 0, 47, QStringLiteral("White")},
                       {rgbColor(0, 0, 0), 0, 0, QStringLiteral("Black")});
    QVERIFY(globals().gColorScheme);
    // Each answer is given to the driver before the action that brings up the message.
    MessageDriver driver;
    QuorvilControls &c = m_f->controls();
    if (source == QLatin1String("find")) {
        c.TextBoard->setText(QStringLiteral("abc"));
        m_f->window().runCommand(QStringLiteral("EditFind"));
        c.FindString->setText(QStringLiteral("zzz"));
        driver.ok();
        c.FindNextButton->click();
    } else if (source == QLatin1String("exit")) {
        // With the exit warning on and unsaved text, closing asks first; answering no keeps the
        // window open, so close returns false.
        m_f->window().commands().setChecked(QStringLiteral("DisplayEW"), true);
        c.TextBoard->setText(QStringLiteral("x"));
        driver.no();
        QVERIFY(!m_f->window().close());
    } else {
        driver.ok();
        runColorCommand("FMFColor", [](FMColorPalette *p) {
            // Reset asks a question, which is answered with OK; Button2 then cancels the palette.
            p->findChild<QPushButton *>(QStringLiteral("ResetButton"))->click();
            p->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        });
    }
    // Each source shows exactly one message, and it takes the FontMap colours as its text and back
    // colours.
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), title);
    QCOMPARE(driver.last().textColor, QColor(Qt::white));
    QCOMPARE(driver.last().backColor, QColor(Qt::black));
}

QUORVIL_TEST_MAIN(TestFontMapColors)
#include "tst_fontmapcolors.moc"
