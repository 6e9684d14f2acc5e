// The main window's layout: the FontMap's size steps and their limits, the resize handler, the
// side of the views, the split bar and the standard layout, driven through the real window.
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "app/MainLayout.h"
#include "core/RegistryFunctions.h"
#include "core/SettingsLayout.h"
#include "fontmap/FontMapGrid.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/CoolBar.h"
#include "widgets/ToolBar.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

namespace {

// Twips per pixel, the unit that Twips and the form sizes use. Every expected value below is
// written as pixels times this, so 780 pixels is 11700 twips.
constexpr double kPx = 15;

using Fonts = MainWindowFixture::Fonts;
using Store = MainWindowFixture::Store;

// Every placed control of the window, the cells and the window's own size: what a layout
// change may move.
struct Layout
{
    // Each named control's rectangle in twips, keyed by object name. QMap keeps the keys sorted,
    // which is why moved() lists names alphabetically.
    QMap<QString, QRectF> controls;
    // The FontMap's cell geometries, so a map rebuilt with other cells counts as a change even
    // when no control moves.
    MapSizeSteps::Cells cells;
    // The form's width and height in twips, from formWidth and formHeight.
    QSizeF window;

    // Defaulted, so two layouts are equal only when the controls, the cells and the window size
    // all match.
    bool operator==(const Layout &) const = default;
};

Layout layoutOf(MainWindowFixture &f)
{
    Layout l;
    // Walks every descendant of the widget named "Client", not only its direct children, so
    // controls inside containers count too. Unnamed widgets are left out.
    for (QWidget *w : f.window().findChild<QWidget *>(QStringLiteral("Client"))->findChildren<QWidget *>()) {
        // Named controls, not the parts Qt names inside them.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            l.controls.insert(w->objectName(), Twips::rect(w));
    }
    l.cells = f.controls().FMapContainer->cellGeometries();
    l.window = QSizeF(f.window().formWidth(), f.window().formHeight());
    return l;
}

// The names of the controls whose place differs between two layouts.
QStringList moved(const Layout &a, const Layout &b)
{
    QStringList names;
    // Goes by the keys of a only. A control that exists only in b is never reported, and one
    // missing from b is compared with an empty rectangle.
    for (auto it = a.controls.begin(); it != a.controls.end(); ++it) {
        if (b.controls.value(it.key()) != it.value())
            names.append(it.key());
    }
    return names;
}

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event goes straight to the widget through sendEvent, synchronously, so the bar has
    // handled it before the call returns. The global position is mapped from the widget so that
    // handlers reading either position agree.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A drag of the split bar by `pixels` (down when positive) with the left button, let go.
void dragSplitBar(MainWindowFixture &f, int pixels)
{
    QWidget *bar = f.controls().SplitBar;
    // Press at y 2 inside the bar, move with the left button still held, then release at the moved
    // point. When pixels is zero, the press and the release fall on one point with no movement.
    mouse(bar, QEvent::MouseButtonPress, QPoint(10, 2), Qt::LeftButton, Qt::LeftButton);
    mouse(bar, QEvent::MouseMove, QPoint(10, 2 + pixels), Qt::NoButton, Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, QPoint(10, 2 + pixels), Qt::LeftButton, Qt::NoButton);
}

void doubleClickSplitBar(MainWindowFixture &f)
{
    QWidget *bar = f.controls().SplitBar;
    // The same four events, in the same order, that a real double-click delivers: press, release,
    // double-click, release.
    mouse(bar, QEvent::MouseButtonPress, QPoint(10, 1), Qt::LeftButton, Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, QPoint(10, 1), Qt::LeftButton, Qt::NoButton);
    mouse(bar, QEvent::MouseButtonDblClick, QPoint(10, 1), Qt::LeftButton, Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, QPoint(10, 1), Qt::LeftButton, Qt::NoButton);
}

double top(QWidget *w)
{
    return Twips::top(w);
}

double bottom(QWidget *w)
{
    // The bottom edge in twips, top plus height. So top(LLVContainer) == bottom(FMapContainer)
    // means the two controls touch.
    return Twips::top(w) + Twips::height(w);
}

void setStored(MainWindowFixture &f, const char *key, const char *name, int value)
{
    // Writes a DWORD under the settings key named by key. It affects the window only when written
    // before start(), which reads the stored values.
    RegistryFunctions(f.registry)
        .SetKeyValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(QString::fromLatin1(key)), QString::fromLatin1(name),
                     value, REG_DWORD);
}

void setStoredSizeIndex(MainWindowFixture &f, int step)
{
    setStored(f, "FontMap", "SizeIndex", step);
}

// The map at `step`, from the slider as a user moves it.
void setStep(MainWindowFixture &f, int step)
{
    // Sets the value as a user would, then checks that the step follows at once, with no wait for
    // a later event.
    f.controls().sldSetFMapSize->setValue(step);
    QCOMPARE(f.state().fontMap.SizeIndex(), step);
}

bool enabled(MainWindowFixture &f, const char *command)
{
    return f.window().commands().isEnabled(QString::fromLatin1(command));
}

} // namespace

// Each slot builds its own fixtures, so no case depends on another case's window or stored
// settings.
class TestMainLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeLimitsByScreen_data();
    void sizeLimitsByScreen();
    void stepLaysOutWindow();
    void growThenShrinkRestoresLayout_data();
    void growThenShrinkRestoresLayout();
    void userResizeKeepsWidths();
    void savedStepOutsideScreen_data();
    void savedStepOutsideScreen();
    void narrowerScreenShrinksMapAtOnce();
    void sizeCommandAfterScreenChange();
    void narrowerScreenThanLastTime();
    void savedWindowHeight_data();
    void savedWindowHeight();
    void viewsSide_data();
    void viewsSide();
    void viewsSideFromCommands();
    void splitBarDragMovesEverything_data();
    void splitBarDragMovesEverything();
    void splitBarDragBeyondLimitsIsDropped_data();
    void splitBarDragBeyondLimitsIsDropped();
    void splitBarDoubleClickPair();
    void splitBarDoubleClickOnShortScreen();
    void resetLayoutWithFindBarOpen();
    void maximisedWindowKeepsItsSize();
    void sizeCommandsFollowSplitBar();
    void sizeCommandsAtEnds();
    void sizeEdit_data();
    void sizeEdit();
    void sliderDragShowsStepOnly();
    void tabOrder();
};

// The largest step is the largest whose standard width, 780 + 28 × (step − 1) pixels, fits the
// screen's width. 1024 allows 9 (1004 pixels; step 10 would need 1032), 1280 allows 18 (1256),
// 1600 allows 30 (1592), and 800 allows only step 1 (780; step 2 needs 808).
void TestMainLayout::sizeLimitsByScreen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maxSizeIndex");
    QTest::newRow("800") << 800 << 1;
    QTest::newRow("1024") << 1024 << 9;
    QTest::newRow("1280") << 1280 << 18;
    QTest::newRow("1600") << 1600 << 30;
}

void TestMainLayout::sizeLimitsByScreen()
{
    QFETCH(int, width);
    QFETCH(int, maxSizeIndex);
    MainWindowFixture f(width, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QCOMPARE(f.state().fontMap.MaxSizeIndex(), maxSizeIndex);
    // At 800 pixels only step 1 fits, so the split bar is hidden and every sizing control is
    // disabled. Realign is disabled at start-up on every screen width.
    const bool sizing = width > 800;
    QCOMPARE(!f.controls().SplitBar->isHidden(), sizing);
    QCOMPARE(f.controls().pbxSetFMapSize->isEnabled(), sizing);
    QCOMPARE(f.controls().tlbCFMapFmt->isButtonEnabled(QStringLiteral("FMapSld")), sizing);
    QCOMPARE(enabled(f, "FMRealign"), false);
    if (!sizing) {
        QVERIFY(!enabled(f, "FMLarger"));
        QVERIFY(!enabled(f, "FMSmaller"));
        return;
    }
    QCOMPARE(f.controls().sldSetFMapSize->maximum(), maxSizeIndex);
    // At the largest step Larger is disabled and Smaller is enabled. At 1024 pixels the form is
    // then (780 + 224) × 15 = 15060 twips wide.
    setStep(f, maxSizeIndex);
    QVERIFY(!enabled(f, "FMLarger"));
    QVERIFY(enabled(f, "FMSmaller"));
    QCOMPARE(f.window().formWidth(), (780 + 28 * (maxSizeIndex - 1)) * kPx);
}

void TestMainLayout::stepLaysOutWindow()
{
    MainWindowFixture f(1024, 768, Store::Seeded, Fonts::Fake);
    // Step 1 is stored before start, so the window opens at the smallest layout: 780 × 592 pixels.
    setStoredSizeIndex(f, 1);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    QCOMPARE(f.window().formWidth(), 780 * kPx);
    QCOMPARE(f.window().formHeight(), 592 * kPx);
    QCOMPARE(Twips::width(c.FMapContainer), 761 * kPx);

    c.sldSetFMapSize->setValue(6);
    QCOMPARE(f.state().fontMap.SizeIndex(), 6);
    QCOMPARE(c.lblSetFMapSizeNumber->text(), QStringLiteral("6"));
    // Each step adds 28 pixels of width and 8 of height, so going from step 1 to step 6 adds 140
    // and 40 pixels.
    const double grow = 5 * 28 * kPx;
    QCOMPARE(f.window().formWidth(), 780 * kPx + grow);
    QCOMPARE(f.window().formHeight(), (592 + 5 * 8) * kPx);
    // At step 6 a cell is 33 pixels square (28 at step 1, one more per step) and cells stand 32
    // pixels apart. So cell 27, the last of the first row of 28, starts at 27 × 32 pixels; its top
    // is 375 twips, 25 pixels.
    QCOMPARE(c.FMapContainer->cell(27).twips, QRectF(27 * 32 * kPx, 375, 33 * kPx, 33 * kPx));
    QCOMPARE(Twips::width(c.FMapContainer), 901 * kPx);
    // The map's height is its CoolBar plus eight rows of cells: 8 × 33 − 4 pixels at step 6.
    QCOMPARE(Twips::height(c.FMapContainer), Twips::height(c.clbFontMap) + (8 * 33 - 4) * kPx);
    QCOMPARE(Twips::width(c.clbFontMap), 901 * kPx);
    // The third band takes whatever width the first two leave of the 901-pixel CoolBar.
    QCOMPARE(c.clbFontMap->bandWidth(3), 901 * kPx - c.clbFontMap->bandWidth(1) - c.clbFontMap->bandWidth(2));
    QCOMPARE(Twips::width(c.CoolBarCM), 759 * kPx + grow);
    QCOMPARE(Twips::width(c.TextBoard), 623 * kPx + grow);
    QCOMPARE(Twips::width(c.CoolBarTB), 623 * kPx + grow);
    // The split bar is 3 pixels narrower than the map's 901.
    QCOMPARE(Twips::width(c.SplitBar), 898 * kPx);
    QCOMPARE(Twips::left(c.StatBar), 616 * kPx + grow);
    QCOMPARE(Twips::width(c.FindFrame), 621 * kPx + grow);
    QCOMPARE(Twips::left(c.CloseFindButton), 553 * kPx + grow);
    // The regions stand where the designed layout puts them for this step.
    QCOMPARE(top(c.FMapContainer), 278 * kPx);
    QCOMPARE(top(c.SplitBar), 276 * kPx);
    QCOMPARE(top(c.LLVContainer), bottom(c.FMapContainer));
    QCOMPARE(top(c.StatBar), bottom(c.FMapContainer));
    // And so does the window on screen: the client area under the menu bar holds them.
    QCOMPARE(f.window().centralWidget()->height(), 592 - 52 + 5 * 8);
    QCOMPARE(c.StatBar->geometry().bottom() + 1, f.window().centralWidget()->height());
}

void TestMainLayout::growThenShrinkRestoresLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("step");
    // Seeded starts at step 4 on a 1024-pixel screen and at step 8 on a 1280-pixel one. Three
    // steps up stays within the limits of 9 and 18.
    QTest::newRow("1024") << 1024 << 4;
    QTest::newRow("1280") << 1280 << 8;
}

void TestMainLayout::growThenShrinkRestoresLayout()
{
    QFETCH(int, width);
    QFETCH(int, step);
    MainWindowFixture f(width, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QCOMPARE(f.state().fontMap.SizeIndex(), step);
    const Layout before = layoutOf(f);
    for (int i = 0; i < 3; ++i)
        f.window().commands().trigger(QStringLiteral("FMLarger"));
    QCOMPARE(f.state().fontMap.SizeIndex(), step + 3);
    // The larger map must change the layout, or the round trip below would prove nothing.
    QVERIFY(!(layoutOf(f) == before));
    for (int i = 0; i < 3; ++i)
        f.window().commands().trigger(QStringLiteral("FMSmaller"));
    QCOMPARE(f.state().fontMap.SizeIndex(), step);
    const Layout after = layoutOf(f);
    // Back at the first step, every control, every cell and the form's size match the first layout
    // exactly, so nothing drifts over the six rebuilds.
    QCOMPARE(moved(before, after), QStringList());
    QVERIFY(after.cells == before.cells);
    QCOMPARE(after.window, before.window);
}

void TestMainLayout::userResizeKeepsWidths()
{
    MainWindowFixture f(1280, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    const Layout before = layoutOf(f);
    // A user resize by 60 × 40 pixels widens the form by 900 twips but moves and resizes no named
    // control: the layout stays that of the step.
    f.window().resize(f.window().size() + QSize(60, 40));
    QCOMPARE(f.window().formWidth(), before.window.width() + 60 * kPx);
    QCOMPARE(moved(before, layoutOf(f)), QStringList());

    // The box and the status bar follow the FontMap's bottom edge, and nothing else moves.
    Twips::setTop(c.FMapContainer, top(c.FMapContainer) + 10 * kPx);
    const Layout shifted = layoutOf(f);
    // After the map was moved 10 pixels lower by hand, a resize puts back under it only the two
    // controls that hang from its bottom edge.
    f.window().resize(f.window().size() - QSize(30, 20));
    const Layout after = layoutOf(f);
    // The names come in alphabetical order, as moved() returns them.
    QCOMPARE(moved(shifted, after), (QStringList{QStringLiteral("LLVContainer"), QStringLiteral("StatBar")}));
    QCOMPARE(top(c.LLVContainer), bottom(c.FMapContainer));
    QCOMPARE(top(c.StatBar), bottom(c.FMapContainer));
}

void TestMainLayout::savedStepOutsideScreen_data()
{
    QTest::addColumn<int>("height"); // of the 1024-pixel-wide screen
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("told");
    // A 1024 × 768 screen allows step 9. Larger stored steps are brought down to it with a
    // message, while zero and negative steps become step 1 without one.
    QTest::newRow("from a larger screen") << 768 << 20 << 9 << true;
    QTest::newRow("largest") << 768 << 9 << 9 << false;
    QTest::newRow("zero") << 768 << 0 << 1 << false;
    QTest::newRow("negative") << 768 << -5 << 1 << false;
    // The largest int is brought down to 9 and reported, as 20 is.
    QTest::newRow("largest 32-bit number") << 768 << 2147483647 << 9 << true;
    // 640 pixels hold the window of step 7 (592 + 8 x 6 pixels high), not that of step 9.
    QTest::newRow("from a taller screen") << 640 << 9 << 7 << true;
}

void TestMainLayout::savedStepOutsideScreen()
{
    QFETCH(int, height);
    QFETCH(int, stored);
    QFETCH(int, step);
    QFETCH(bool, told);
    MainWindowFixture f(1024, height, Store::Seeded, Fonts::Fake);
    setStoredSizeIndex(f, stored);
    // The driver answers the message with OK; its count is the number of messages that start()
    // showed.
    MessageDriver driver;
    driver.ok();
    QVERIFY(f.start());
    QCOMPARE(driver.count(), told ? 1 : 0);
    if (told)
        COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil FontMap Size Error"));
    QuorvilControls &c = f.controls();
    QCOMPARE(f.state().fontMap.SizeIndex(), step);
    // The screen's height limits the largest step too: 640 pixels gives 7, though the width alone
    // would allow 9.
    QCOMPARE(f.state().fontMap.MaxSizeIndex(), height == 768 ? 9 : 7);
    QCOMPARE(f.state().LastScreenWidth, 1024);
    QCOMPARE(c.sldSetFMapSize->value(), step);
    QCOMPARE(c.lblSetFMapSizeNumber->text(), QString::number(step));
    // A cell is 420 twips (28 pixels) wide at step 1 and one pixel wider per step, so step 9 gives
    // 540 twips.
    QCOMPARE(c.FMapContainer->cell(0).twips.width(), 420 + (step - 1) * kPx);
    QCOMPARE(Twips::width(c.FMapContainer), (761 + 28 * (step - 1)) * kPx);
    QCOMPARE(f.window().formWidth(), (780 + 28 * (step - 1)) * kPx);
    QCOMPARE(Twips::width(c.TextBoard), (623 + 28 * (step - 1)) * kPx);
    QCOMPARE(top(c.LLVContainer), bottom(c.FMapContainer));
    // Whatever step is chosen, the form's bottom lies within the screen's height.
    QVERIFY(f.window().formTop() + f.window().formHeight() <= height * kPx);
}

void TestMainLayout::narrowerScreenShrinksMapAtOnce()
{
    // The map comes down to the largest step the new screen allows when the screen changes,
    // not at the window's next resize: the window is never left larger than the screen.
    MainWindowFixture f(1280, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    setStep(f, 15);
    // Moves from 1280 × 1024 at step 15 to 1024 × 768, which allows only step 9.
    f.display.setScreen(1024, 768);
    QCOMPARE(f.state().fontMap.MaxSizeIndex(), 9);
    QCOMPARE(f.state().LastScreenWidth, 1024);
    QCOMPARE(f.state().fontMap.SizeIndex(), 9);
    QuorvilControls &c = f.controls();
    QCOMPARE(c.sldSetFMapSize->value(), 9);
    QCOMPARE(c.lblSetFMapSizeNumber->text(), QStringLiteral("9"));
    // At step 9 a cell is 36 pixels, the form 1004 pixels and the TextBoard 623 + 224 = 847 pixels
    // wide.
    QCOMPARE(c.FMapContainer->cell(0).twips.width(), 420 + 8 * kPx);
    QCOMPARE(f.window().formWidth(), (780 + 28 * 8) * kPx);
    QCOMPARE(Twips::width(c.TextBoard), (623 + 28 * 8) * kPx);
}

void TestMainLayout::sizeCommandAfterScreenChange()
{
    // A smaller step chosen on a narrower screen before any resize: the resize handler that
    // the rebuild raises finds the new screen and must not rebuild the map a second time.
    MainWindowFixture f(1280, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    setStep(f, 15);
    f.display.setScreen(1024, 768);
    f.window().commands().trigger(QStringLiteral("FMSmaller"));
    QCOMPARE(f.state().fontMap.SizeIndex(), 8);
    QCOMPARE(f.state().LastScreenWidth, 1024);
    QuorvilControls &c = f.controls();
    QCOMPARE(c.FMapContainer->cell(0).twips.width(), 420 + 7 * kPx);
    // One step down from the 9 that the screen change forced gives step 8: cells 35 pixels wide
    // and 34 apart. So the last cell, 223 (column 27 of row 7), ends at 27 × 34 + 35 = 953 pixels.
    QCOMPARE(c.FMapContainer->cell(223).twips.right(), (27 * 34 + 35) * kPx);
    QCOMPARE(Twips::width(c.FMapContainer), (761 + 28 * 7) * kPx);
    QCOMPARE(f.window().formWidth(), (780 + 28 * 7) * kPx);
    QCOMPARE(Twips::width(c.TextBoard), (623 + 28 * 7) * kPx);
}

void TestMainLayout::narrowerScreenThanLastTime()
{
    // The last run ended at step 10 on a 1280-pixel screen; its window, the standard one for
    // that step, is taller than the standard window of step 9, the largest a 1024-pixel
    // screen allows.
    {
        MainWindowFixture wide(1280, 1024, Store::Seeded, Fonts::Fake);
        QVERIFY(wide.start());
        setStep(wide, 10);
        // The wide window at step 10 is 592 + 72 = 664 pixels tall; it is closed as a run ends.
        QCOMPARE(wide.window().formHeight(), (592 + 8 * 9) * kPx);
        QVERIFY(wide.window().close());
    }
    // Store::AsItIs starts from the settings as the wide run left them. The step 10 found there is
    // above the new limit of 9 and is reported once.
    MainWindowFixture f(1024, 768, Store::AsItIs, Fonts::Fake);
    MessageDriver driver;
    driver.ok();
    QVERIFY(f.start());
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil FontMap Size Error"));
    QCOMPARE(f.state().fontMap.SizeIndex(), 9);
    const Layout narrower = layoutOf(f);

    // The window ends laid out for step 9 as a start at that step on this screen lays it out.
    MainWindowFixture reference(1024, 768, Store::Seeded, Fonts::Fake);
    setStoredSizeIndex(reference, 9);
    QVERIFY(reference.start());
    const Layout standard = layoutOf(reference);
    // Step 9's standard form is 780 + 224 by 592 + 64 pixels; the last run's 664-pixel height is
    // not kept.
    QCOMPARE(standard.window, QSizeF(1004 * kPx, 656 * kPx));
    QCOMPARE(narrower.window, standard.window);
    QCOMPARE(moved(standard, narrower), QStringList());
    QuorvilControls &c = f.controls();
    // The split bar stands at its highest place, so sizing stays on except Larger at the limit,
    // and Realign is off.
    QCOMPARE(top(c.SplitBar), 276 * kPx);
    QCOMPARE(c.StatBar->geometry().bottom() + 1, f.window().centralWidget()->height());
    QVERIFY(c.pbxSetFMapSize->isEnabled());
    QVERIFY(!enabled(f, "FMLarger"));
    QVERIFY(enabled(f, "FMSmaller"));
    QVERIFY(!enabled(f, "FMRealign"));
    // And it lies on the screen.
    QVERIFY(f.window().formLeft() >= 0);
    QVERIFY(f.window().formLeft() + f.window().formWidth() <= 1024 * kPx);
}

void TestMainLayout::savedWindowHeight_data()
{
    QTest::addColumn<int>("savedHeight");
    QTest::addColumn<bool>("kept");
    // Step 4: the standard window is 864 x 616 pixels.
    QTest::newRow("taller") << 700 << true;
    QTest::newRow("standard") << 616 << false;
    QTest::newRow("lower") << 600 << false;
}

void TestMainLayout::savedWindowHeight()
{
    QFETCH(int, savedHeight);
    QFETCH(bool, kept);
    MainWindowFixture f(1024, 768, Store::Seeded, Fonts::Fake);
    setStored(f, "Last", "FormHeight", int(savedHeight * kPx));
    setStored(f, "Last", "FormWidth", int(900 * kPx));
    QVERIFY(f.start());
    QCOMPARE(f.state().fontMap.SizeIndex(), 4);
    QuorvilControls &c = f.controls();
    // At step 4 the map is its CoolBar plus 8 × 31 − 4 pixels.
    const double mapHeight = Twips::height(c.FMapContainer);
    QCOMPARE(mapHeight, Twips::height(c.clbFontMap) + (8 * 31 - 4) * kPx);
    if (!kept) {
        QCOMPARE(f.window().formWidth(), 864 * kPx);
        QCOMPARE(f.window().formHeight(), 616 * kPx);
        QCOMPARE(top(c.FMapContainer), 278 * kPx);
        return;
    }
    QCOMPARE(f.window().formWidth(), 900 * kPx);
    QCOMPARE(f.window().formHeight(), savedHeight * kPx);
    // With a kept height, the map is placed so that 68 pixels of the form remain under it, and the
    // TextBoard and split bar end 2 pixels above it.
    QCOMPARE(top(c.FMapContainer), savedHeight * kPx - mapHeight - 68 * kPx);
    QCOMPARE(bottom(c.TextBoard), top(c.FMapContainer) - 2 * kPx);
    QCOMPARE(top(c.SplitBar), top(c.FMapContainer) - 2 * kPx);
    QCOMPARE(top(c.LLVContainer), bottom(c.FMapContainer));
    // The widths follow the kept window: its width less the margins and the views.
    QCOMPARE(Twips::width(c.TextBoard), (900 - 21 - 134 - 2) * kPx);
    // The bar is lower than its highest place: sizing waits for Realign.
    QVERIFY(enabled(f, "FMRealign"));
    QVERIFY(!enabled(f, "FMLarger"));
}

void TestMainLayout::viewsSide_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("findOpen");
    QTest::addColumn<double>("viewsLeft");
    QTest::addColumn<double>("boardLeft");
    // Step 4 at 1024 pixels: the TextBoard is 623 + 3 x 28 pixels wide.
    QTest::newRow("L") << "L" << false << 7.0 << 143.0;
    QTest::newRow("R") << "R" << false << 7.0 + 707 + 2 << 7.0;
    QTest::newRow("R, find bar open") << "R" << true << 7.0 + 707 + 2 << 7.0;
    // Any side other than "L" is laid out as the right side.
    QTest::newRow("another text") << "X" << false << 7.0 + 707 + 2 << 7.0;
    QTest::newRow("another text, find bar open") << "X" << true << 7.0 + 707 + 2 << 7.0;
}

void TestMainLayout::viewsSide()
{
    QFETCH(QString, side);
    QFETCH(bool, findOpen);
    QFETCH(double, viewsLeft);
    QFETCH(double, boardLeft);
    MainWindowFixture f(1024, 768, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // From the right, so that each case shows a move.
    f.window().layout().SetVCSide(QStringLiteral("R"));
    if (findOpen)
        f.window().runCommand(QStringLiteral("EditFind"));
    // The find frame is set to 0 first. With the find bar open the side change places it 2 pixels
    // right of the board; with the bar closed it stays at 0.
    Twips::setLeft(c.FindFrame, 0);
    f.window().layout().SetVCSide(side);
    QCOMPARE(Twips::left(c.ViewsContainer), viewsLeft * kPx);
    QCOMPARE(Twips::left(c.TextBoard), boardLeft * kPx);
    QCOMPARE(Twips::left(c.CoolBarTB), boardLeft * kPx);
    QCOMPARE(Twips::left(c.FindFrame), findOpen ? (boardLeft + 2) * kPx : 0.0);
    const bool left = Twips::left(c.ViewsContainer) < Twips::left(c.TextBoard);
    // The toolbar's two buttons show the side actually laid out, judged from the positions,
    // whatever text was passed in.
    QCOMPARE(c.ViewsTB->value(QStringLiteral("VCLeft")), left ? 1 : 0);
    QCOMPARE(c.ViewsTB->value(QStringLiteral("VCRight")), left ? 0 : 1);
    // The side chosen in the window is not the stored one.
    QCOMPARE(f.window().views().position(), QStringLiteral("L"));
}

void TestMainLayout::viewsSideFromCommands()
{
    MainWindowFixture f(1024, 768, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    ActionCollection &commands = f.window().commands();
    // A click on the toolbar button stores the side, which SetVCSide does not: position() becomes
    // "R" and the two commands' checks swap.
    QTest::mouseClick(c.ViewsTB->widgetForAction(commands.action(QStringLiteral("VCOnR"))), Qt::LeftButton);
    QCOMPARE(f.window().views().position(), QStringLiteral("R"));
    QVERIFY(commands.isChecked(QStringLiteral("VCOnR")));
    QVERIFY(!commands.isChecked(QStringLiteral("VCOnL")));
    QVERIFY(Twips::left(c.ViewsContainer) > Twips::left(c.TextBoard));
    // The side stays as the map changes its size.
    f.window().commands().trigger(QStringLiteral("FMLarger"));
    // After the map grows a step, the views are laid out again on the right, 2 pixels past the
    // TextBoard's right edge.
    QCOMPARE(Twips::left(c.ViewsContainer), Twips::left(c.TextBoard) + Twips::width(c.TextBoard) + 2 * kPx);
    commands.trigger(QStringLiteral("VCOnL"));
    QCOMPARE(f.window().views().position(), QStringLiteral("L"));
    // Back on the left, the views start at 7 pixels and the TextBoard at 143.
    QCOMPARE(Twips::left(c.ViewsContainer), 7 * kPx);
    // Choosing the chosen side again keeps it.
    commands.trigger(QStringLiteral("VCOnL"));
    QVERIFY(commands.isChecked(QStringLiteral("VCOnL")));
    QCOMPARE(Twips::left(c.TextBoard), 143 * kPx);
}

void TestMainLayout::splitBarDragMovesEverything_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("findOpen");
    QTest::newRow("one pixel") << 1 << false;
    QTest::newRow("one pixel, find bar open") << 1 << true;
    QTest::newRow("forty pixels") << 40 << false;
    // A press and release with no movement: nothing moves and Realign stays disabled.
    QTest::newRow("held") << 0 << false;
}

void TestMainLayout::splitBarDragMovesEverything()
{
    QFETCH(int, pixels);
    QFETCH(bool, findOpen);
    MainWindowFixture f(1280, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    if (findOpen)
        f.window().runCommand(QStringLiteral("EditFind"));
    QuorvilControls &c = f.controls();
    const Layout before = layoutOf(f);
    dragSplitBar(f, pixels);
    const double d = pixels * kPx;
    const Layout after = layoutOf(f);
    // Everything at and below the bar shifts by exactly d, and the form and the TextBoard each
    // grow by d. For example, 40 pixels is 600 twips.
    for (const char *name : {"SplitBar", "FMapContainer", "LLVContainer", "StatBar"})
        QCOMPARE(after.controls[QString::fromLatin1(name)].top(), before.controls[QString::fromLatin1(name)].top() + d);
    QCOMPARE(after.window.height(), before.window.height() + d);
    QCOMPARE(Twips::height(c.TextBoard), before.controls[QStringLiteral("TextBoard")].height() + d);
    if (findOpen)
        QCOMPARE(top(c.FindFrame), bottom(c.TextBoard) + 2 * kPx);
    QStringList expected;
    if (pixels != 0) {
        expected = QStringList{QStringLiteral("FMapContainer"), QStringLiteral("LLVContainer"),
                               QStringLiteral("SplitBar"), QStringLiteral("StatBar"), QStringLiteral("TextBoard")};
        if (findOpen)
            expected.insert(1, QStringLiteral("FindFrame"));
    }
    QCOMPARE(moved(before, after), expected);
    // The bar lowered: sizing waits for Realign.
    QCOMPARE(enabled(f, "FMRealign"), pixels != 0);
}

void TestMainLayout::splitBarDragBeyondLimitsIsDropped_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("windowTop"); // pixels
    // Step 8 on a 1024-pixel-high work area: the map is 301 pixels high, so the bar's lowest
    // top is 1024 - 301 - 72 = 651 pixels, 375 below its highest, where the window (648 pixels
    // high at first) stands at the top of the area.
    QTest::newRow("above the highest place") << -1 << 0;
    QTest::newRow("below the lowest place") << 376 << 0;
    QTest::newRow("to the lowest place") << 375 << 0;
    // The window grows with the bar and stays where it is during a drag: 100 pixels lower,
    // its bottom reaches the area's bottom 100 pixels sooner.
    QTest::newRow("the window lower, past the area's bottom") << 277 << 100;
    QTest::newRow("the window lower, to the area's bottom") << 276 << 100;
}

void TestMainLayout::splitBarDragBeyondLimitsIsDropped()
{
    QFETCH(int, pixels);
    QFETCH(int, windowTop);
    MainWindowFixture f(1280, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    // The window's top in pixels within the 1024-pixel work area.
    f.window().move(0, windowTop);
    QCOMPARE(Twips::height(f.controls().FMapContainer), 301 * kPx);
    QCOMPARE(f.window().formHeight(), 648 * kPx);
    const Layout before = layoutOf(f);
    dragSplitBar(f, pixels);
    // Only drags that end exactly at a limit are carried out: 375 pixels down with the window at
    // the area's top, 276 with it 100 pixels lower. The others leave the bar at 276 and the layout
    // as it was.
    const bool inside = pixels == 375 || pixels == 276;
    QCOMPARE(top(f.controls().SplitBar), (inside ? 276 + pixels : 276) * kPx);
    if (!inside)
        QCOMPARE(moved(before, layoutOf(f)), QStringList());
    // Whatever the drag, the form's bottom stays within the 1024-pixel area.
    QVERIFY(f.window().formTop() + f.window().formHeight() <= 1024 * kPx);
}

void TestMainLayout::splitBarDoubleClickPair()
{
    MainWindowFixture f(1280, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    // Seeded at 1280 pixels starts at step 8.
    const int step = f.state().fontMap.SizeIndex();
    QuorvilControls &c = f.controls();
    const Layout designed = layoutOf(f);
    doubleClickSplitBar(f);
    // The first double-click sends the bar to its lowest place, 651 pixels (1024 − 301 − 72), and
    // the form and the TextBoard grow by the 375 pixels it moved.
    QCOMPARE(top(c.SplitBar), 651 * kPx);
    QCOMPARE(f.window().formHeight(), designed.window.height() + (651 - 276) * kPx);
    QCOMPARE(Twips::height(c.TextBoard), designed.controls[QStringLiteral("TextBoard")].height() + (651 - 276) * kPx);

    doubleClickSplitBar(f);
    // The second restores the standard form of step 8, 976 × 648 pixels, and the designed layout.
    QCOMPARE(f.window().formWidth(), (780 + 28 * (step - 1)) * kPx);
    QCOMPARE(f.window().formHeight(), (592 + 8 * (step - 1)) * kPx);
    QCOMPARE(moved(designed, layoutOf(f)), QStringList());
}

void TestMainLayout::splitBarDoubleClickOnShortScreen()
{
    // A work area lower than the designed window (560 pixels) under the designed map of 245
    // pixels: the lowest place (243 pixels) lies above the bar. A double-click there leaves
    // everything as it is, however often.
    MainWindowFixture f(1280, 560, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    // At 560 pixels of height only step 1 fits.
    QCOMPARE(f.state().fontMap.SizeIndex(), 1);
    const Layout before = layoutOf(f);
    doubleClickSplitBar(f);
    doubleClickSplitBar(f);
    QCOMPARE(moved(before, layoutOf(f)), QStringList());
    // The TextBoard keeps a positive height throughout.
    QVERIFY(Twips::height(f.controls().TextBoard) > 0);
}

void TestMainLayout::resetLayoutWithFindBarOpen()
{
    MainWindowFixture f(1280, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    f.window().runCommand(QStringLiteral("EditFind"));
    // The TextBoard's height while the find bar is open; Realign must restore this height and not
    // the height without the bar.
    const double boardWithFind = Twips::height(c.TextBoard);
    dragSplitBar(f, 50);
    f.window().commands().trigger(QStringLiteral("FMRealign"));
    // The find bar keeps its place under the TextBoard, clear of the FontMap's CoolBar.
    QCOMPARE(Twips::height(c.TextBoard), boardWithFind);
    QCOMPARE(top(c.FindFrame), bottom(c.TextBoard) + 2 * kPx);
    QVERIFY(bottom(c.FindFrame) <= top(c.SplitBar));
    // Realign after the 50-pixel drag puts the map back at 278 pixels.
    QCOMPARE(top(c.FMapContainer), 278 * kPx);
}

void TestMainLayout::maximisedWindowKeepsItsSize()
{
    MainWindowFixture f(1280, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    f.window().showMaximized();
    // QTRY_VERIFY keeps processing events until the window reports itself maximised, since the
    // maximise may complete later.
    QTRY_VERIFY(f.window().isMaximized());
    const QSize maximised = f.window().size();
    // In a maximised window a drag, Realign and a rebuild all keep the window's size; only the
    // controls inside it move.
    dragSplitBar(f, 30);
    QCOMPARE(f.window().size(), maximised);
    QCOMPARE(top(c.LLVContainer), bottom(c.FMapContainer));
    f.window().commands().trigger(QStringLiteral("FMRealign"));
    QCOMPARE(f.window().size(), maximised);
    QCOMPARE(top(c.FMapContainer), 278 * kPx);
    QCOMPARE(top(c.LLVContainer), bottom(c.FMapContainer));
    QCOMPARE(top(c.StatBar), bottom(c.FMapContainer));
    // A rebuilt map lays its widths in the maximised window too.
    f.window().commands().trigger(QStringLiteral("FMLarger"));
    QCOMPARE(f.window().size(), maximised);
    // The split bar is 3 pixels narrower than the map, as in a normal window.
    QCOMPARE(Twips::width(c.SplitBar), Twips::width(c.FMapContainer) - 3 * kPx);
    QCOMPARE(top(c.LLVContainer), bottom(c.FMapContainer));
}

void TestMainLayout::sizeCommandsFollowSplitBar()
{
    MainWindowFixture f(1280, 1024, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    QCOMPARE(top(c.SplitBar), 276 * kPx);
    // At the highest place every sizing control is on and Realign is off.
    QVERIFY(c.pbxSetFMapSize->isEnabled());
    QVERIFY(enabled(f, "FMLarger") && enabled(f, "FMSmaller") && !enabled(f, "FMRealign"));
    QVERIFY(c.tlbCFMapFmt->isButtonEnabled(QStringLiteral("FMap+")));
    QVERIFY(!c.tlbCFMapFmt->isButtonEnabled(QStringLiteral("RAFMap")));

    // A drag of one pixel is enough to turn every sizing control off and Realign on.
    dragSplitBar(f, 1);
    QCOMPARE(top(c.SplitBar), 277 * kPx);
    QVERIFY(!c.pbxSetFMapSize->isEnabled());
    QVERIFY(!enabled(f, "FMLarger") && !enabled(f, "FMSmaller") && enabled(f, "FMRealign"));
    QVERIFY(!c.tlbCFMapFmt->isButtonEnabled(QStringLiteral("FMap-")));
    QVERIFY(c.tlbCFMapFmt->isButtonEnabled(QStringLiteral("RAFMap")));

    // Realign returns the bar to 276 and reverses all of that.
    f.window().commands().trigger(QStringLiteral("FMRealign"));
    QCOMPARE(top(c.SplitBar), 276 * kPx);
    QVERIFY(c.pbxSetFMapSize->isEnabled());
    QVERIFY(enabled(f, "FMLarger") && enabled(f, "FMSmaller") && !enabled(f, "FMRealign"));
}

void TestMainLayout::sizeCommandsAtEnds()
{
    MainWindowFixture f(1024, 768, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    setStep(f, 9);
    QVERIFY(!enabled(f, "FMLarger"));
    QVERIFY(enabled(f, "FMSmaller"));
    // runCommand on a disabled command leaves the step as it was: 9 stays 9 here, and 1 stays 1
    // below.
    f.window().runCommand(QStringLiteral("FMLarger"));
    QCOMPARE(f.state().fontMap.SizeIndex(), 9);
    setStep(f, 1);
    QVERIFY(enabled(f, "FMLarger"));
    QVERIFY(!enabled(f, "FMSmaller"));
    f.window().runCommand(QStringLiteral("FMSmaller"));
    QCOMPARE(f.state().fontMap.SizeIndex(), 1);
}

void TestMainLayout::sizeEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("step");
    // From step 4 at 1024 pixels (largest 9).
    QTest::newRow("5") << "5" << int(Qt::Key_Return) << 5;
    QTest::newRow("0") << "0" << int(Qt::Key_Return) << 1;
    QTest::newRow("above the largest") << "99" << int(Qt::Key_Enter) << 9;
    // 40000 is brought down to 9, as 99 is.
    QTest::newRow("too large for 16 bits") << "40000" << int(Qt::Key_Return) << 9;
    QTest::newRow("not a number") << "abc" << int(Qt::Key_Return) << 4;
    QTest::newRow("Esc") << "7" << int(Qt::Key_Escape) << 4;
}

void TestMainLayout::sizeEdit()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, step);
    MainWindowFixture f(1024, 768, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    QCOMPARE(f.state().fontMap.SizeIndex(), 4);
    // editInPlace opens the editor named tbxSetFMapSizeNumber over the label, types the text and
    // presses the key.
    editInPlace(c.lblSetFMapSizeNumber, "tbxSetFMapSizeNumber", typed, Qt::Key(key));
    // editInPlace records failures through QTest itself; returning here skips checks that would
    // only repeat the failure.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(f.state().fontMap.SizeIndex(), step);
    QCOMPARE(c.sldSetFMapSize->value(), step);
    QCOMPARE(c.lblSetFMapSizeNumber->text(), QString::number(step));
    // An applied step also lays out the form: step 9, for example, gives 1004 pixels.
    QCOMPARE(f.window().formWidth(), (780 + 28 * (step - 1)) * kPx);
}

void TestMainLayout::sliderDragShowsStepOnly()
{
    MainWindowFixture f(1024, 768, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    const Layout before = layoutOf(f);
    // While the slider is held down, moving it updates only the number label: the step stays 4 and
    // nothing moves. Releasing it applies 7, a form of 780 + 168 = 948 pixels.
    c.sldSetFMapSize->setSliderDown(true);
    c.sldSetFMapSize->setSliderPosition(7);
    QCOMPARE(c.lblSetFMapSizeNumber->text(), QStringLiteral("7"));
    QCOMPARE(f.state().fontMap.SizeIndex(), 4);
    QCOMPARE(moved(before, layoutOf(f)), QStringList());
    c.sldSetFMapSize->setSliderDown(false);
    QCOMPARE(f.state().fontMap.SizeIndex(), 7);
    QCOMPARE(f.window().formWidth(), (780 + 28 * 6) * kPx);
}

void TestMainLayout::tabOrder()
{
    MainWindowFixture f(1024, 768, Store::Seeded, Fonts::Fake);
    QVERIFY(f.start());
    QuorvilControls &c = f.controls();
    // The six controls in the order Tab must reach them, starting at the TextBoard.
    const QList<QWidget *> main{c.TextBoard,     c.FMapContainer,  c.ZoomSizeSlider,
                                c.FontNameCombo, c.FontSizeSlider, c.sldSetFMapSize};
    QList<QWidget *> order;
    QWidget *w = c.TextBoard;
    // Walks the focus chain once round, from the TextBoard back to it, and keeps the first visit
    // of each of the six. Other widgets between them don't matter.
    do {
        if (main.contains(w) && !order.contains(w))
            order.append(w);
        w = w->nextInFocusChain();
    } while (w != c.TextBoard);
    QCOMPARE(order, main);
}

QUORVIL_TEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
