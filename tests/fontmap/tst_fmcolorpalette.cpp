/*
 * Tests the font-colour picker FMColorPalette by driving its widgets and checking the global
 * exchange fields and the settings store. The Palette fixture seeds an in-memory registry with the
 * default custom colours, builds the form over a fresh CustomColorState, and its show() fills the
 * global palette ref, index, value and name the way a caller does before the modal show. Each case
 * then clicks grids, buttons, keys, the label editor and message boxes. It reads the outcome back
 * through Exchange::now(), the form's custom colour set and the raw store. init() builds a new
 * GlobalDeclarations before every case so that no case sees another's globals.
 */
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "core/GlobalDeclarations.h"
#include "core/SettingsAccess.h"
#include "core/SettingsLayout.h"
#include "fontmap/FMColorPalette.h"
#include "platform/fakes/FakeCommonDialog.h"
#include "platform/fakes/MemoryRegistry.h"
#include "rules/fontmap/CustomColorState.h"
#include "rules/fonts/FontMapColors.h"
#include "widgets/ColorGrid.h"
#include "widgets/ColorResolve.h"
#include "widgets/MessageBoxService.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <memory>
#include <optional>

namespace {

// A background colour set on the FontMap in colorScheme, so the grids can be seen to take it up.
constexpr ColorValue kSchemeBack = rgbColor(10, 20, 30);

// Registry key that holds the custom colours, one value per cell, named by the cell's number from
// 1; storedColor and storeColor both use it.
const QString kColorsKey = SettingsLayout::keyPath(QStringLiteral("CustomColors"));

// The palette over a store that holds the default custom colours, loaded hidden as at start-up.
struct Palette
{
    // Backs every SettingsAccess in the fixture; a CustomColorState built in load() reads its
    // colours from here.
    MemoryRegistry store;
    // confirm() sets what the next colour dialog returns, and shown() records the properties of
    // each showing.
    FakeCommonDialog dialog;
    // The colours of the main window's FontMap; at first the designed ones.
    FontMapColors mapColors;
    // Declared after mapColors, so mapColors is already built when messages is constructed over
    // it.
    MessageBoxService messages{mapColors};
    // Members are destroyed in reverse order, so form goes before the customColors it refers to.
    std::unique_ptr<CustomColorState> customColors;
    std::unique_ptr<FMColorPalette> form;

    Palette()
    {
        // Both keys are created before the save writes the defaults under CustomColors.
        store.createKey(kColorsKey);
        store.createKey(SettingsLayout::keyPath(QStringLiteral("CustomLabels")));
        SettingsAccess settings(store);
        CustomColors::save(settings, CustomColors::defaults());
    }

    FMColorPalette &load()
    {
        // The old form still refers to the old CustomColorState, so it is destroyed before that
        // state is replaced.
        form.reset();
        // As at a start: the custom colours are read from the store afresh.
        customColors = std::make_unique<CustomColorState>(store);
        form = std::make_unique<FMColorPalette>(*customColors, dialog, messages, mapColors);
        return *form;
    }

    template<typename T>
    T *child(const char *name) const
    {
        // Children are found by object name, so these helpers reach the same widgets that the form
        // lays out.
        T *c = form->findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(c);
        return c;
    }
    ColorGrid *grid(int ref) const
    {
        // ref must be 0, 1 or 2: preset, system, custom, the same order as the tabs.
        static const char *const names[] = {"PColorContainer", "SColorContainer", "CColorContainer"};
        return child<ColorGrid>(names[ref]);
    }
    QTabBar *tab() const { return child<QTabBar>("SSTabColor"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QLineEdit *edit() const { return child<QLineEdit>("CCText"); }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }

    // The caller's side of the exchange, then the modal show.
    void show(int ref, int index, ColorValue current = 0)
    {
        // The form is built only on the first show; later shows reuse it with whatever state it
        // kept, which activationOncePerShowing relies on.
        if (!form)
            load();
        GlobalDeclarations &g = globals();
        g.gPaletteRef = ref;
        g.gColorIndex = index;
        // The value is handed in as text, as the caller stores it; by default the text of colour
        // 0.
        g.gColorValue = colorValueText(current);
        // A marker name, so a case can see whether the dialog replaced it or left it as handed in.
        g.gColorName = QStringLiteral("as handed in");
        form->setWindowTitle(QStringLiteral("Select A Font Color"));
        form->show();
        // Makes the form active so that the focusWidget checks have a focus to see.
        QApplication::setActiveWindow(form.get());
    }

    void click(int ref, int cell)
    {
        // Cells are numbered from 1; the click lands at the centre of that cell's rectangle.
        QTest::mouseClick(grid(ref), Qt::LeftButton, {}, grid(ref)->cellRect(cell).center());
    }

    // Label editing on the Custom tab: press "Label", type, end with `key`.
    void editLabel(const QString &text, int key)
    {
        // Pressing Label opens the edit box; selecting all makes the typed text replace the old
        // label.
        button("TextButton")->click();
        edit()->selectAll();
        QTest::keyClicks(edit(), text);
        // A key of 0 leaves the box open with the text typed but not yet committed.
        if (key)
            QTest::keyClick(edit(), Qt::Key(key));
    }

    // Reads the raw stored value of one cell, for checking that nothing was written.
    std::optional<RegData> storedColor(int cell) { return store.value(kColorsKey, QString::number(cell)); }
    void storeColor(int cell, ColorValue color)
    {
        // Writes straight to the store, past the form, to stand for a colour saved by an earlier
        // run.
        SettingsAccess(store).write(QStringLiteral("CustomColors"), QString::number(cell), color);
    }
};

// Snapshot of the four exchange globals; the defaulted == compares all four, so one QCOMPARE
// proves the dialog left them as handed in.
struct Exchange
{
    int index;
    int ref;
    QString name;
    QString value;

    static Exchange now()
    {
        const GlobalDeclarations &g = globals();
        return {g.gColorIndex, g.gPaletteRef, g.gColorName, g.gColorValue};
    }
    friend bool operator==(const Exchange &, const Exchange &) = default;
};

// QCOMPARE prints mismatching Exchange values through this overload.
char *toString(const Exchange &e)
{
    return QTest::toString(
        QStringLiteral("index %1, palette %2, name \"%3\", value %4").arg(e.index).arg(e.ref).arg(e.name, e.value));
}

} // namespace

class TestFMColorPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void design();
    void handInSystemCellAndConfirm();
    void confirmPresetCell27();
    void anotherTabIsAChoice();
    void waysOutWithoutChoice_data();
    void waysOutWithoutChoice();
    void containerKeys_data();
    void containerKeys();
    void customEditsByWayOut_data();
    void customEditsByWayOut();
    void customColorsReadBackNextStart();
    void labelEditKeys();
    void labelEditStaysOnItsCell_data();
    void labelEditStaysOnItsCell();
    void toolTips();
    void outOfRangeHandIn_data();
    void outOfRangeHandIn();
    void activationOncePerShowing();
    void resetAsks();
    void resetWithYesThenCancel();
    void resetWithNo();
    void missingCustomColor();
    void colorScheme();
    void systemColorsFollowDesktop();

private:
    // Each case begins with a fresh program state.
    std::optional<GlobalDeclarations> m_program;
};

void TestFMColorPalette::init()
{
    // Replacing the optional's value destroys the previous program state before the new one is
    // built.
    m_program.emplace();
}

void TestFMColorPalette::design()
{
    Palette p;
    FMColorPalette &form = p.load();
    // Sizes are given in twips and turned into pixels, as the layout is.
    QCOMPARE(form.size(), QSize(Twips::toQt(5445), Twips::toQt(4290)));
    // As far from the bottom edge as from the left: nothing of the window lies on its edge.
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (w->parentWidget() == &form)
            QVERIFY2(form.height() - w->geometry().bottom() - 1 >= Twips::toQt(75), qPrintable(w->objectName()));
    }
    // The form's own title; show() puts a different one on it for the other cases.
    QCOMPARE(form.windowTitle(), QStringLiteral("Select A Color"));
    // One entry per grid in ref order: heights in twips and cell counts for preset, system and
    // custom.
    const double heights[] = {2985, 2115, 2535};
    const int counts[] = {48, 25, 40};
    for (int ref = 0; ref < 3; ++ref) {
        QCOMPARE(Twips::rect(p.grid(ref)), QRectF(0, 0, 5295, heights[ref]));
        QCOMPARE(p.grid(ref)->count(), counts[ref]);
        QCOMPARE(p.grid(ref)->frameOffsetX(), 105);
        QCOMPARE(p.grid(ref)->frameOffsetY(), 105);
    }
    // Column 2, row 1 (from 0) of a grid: left 255 + 615 * 2, top 255 + 435.
    ColorGrid *preset = p.grid(0);
    QCOMPARE(preset->cellRect(11), QRect(Twips::toQt(1485), Twips::toQt(690), 28, 16));
    preset->setCurrent(11);
    // The frame sits 105 twips outside the cell on each side: 1485 − 105 = 1380 and 690 − 105 =
    // 585, matching frameOffsetX and frameOffsetY.
    QCOMPARE(preset->frameRect(), QRect(Twips::toQt(1380), Twips::toQt(585), 42, 30));
    QCOMPARE(Twips::rect(p.button("Button1")), QRectF(2775, 3855, 1290, 330));
    QCOMPARE(Twips::rect(p.button("Button2")), QRectF(4125, 3855, 1290, 330));
    QCOMPARE(Twips::rect(p.button("ResetButton")).size(), QSizeF(255, 255));
    QCOMPARE(p.edit()->maxLength(), 20);
    QCOMPARE(p.tab()->tabText(1), QStringLiteral("System"));
}

void TestFMColorPalette::handInSystemCellAndConfirm()
{
    Palette p;
    // The index is 0-based, so index 8 selects cell 9 on the System tab.
    p.show(1, 8, systemColor(8));
    QCOMPARE(p.tab()->currentIndex(), 1);
    QCOMPARE(p.grid(1)->current(), 9);
    QCOMPARE(p.text("SCLabel"), QStringLiteral("Window Text"));
    QCOMPARE(p.text("CurrentColorLabel"), QStringLiteral("System, Window Text"));
    QCOMPARE(backColor(p.child<QLabel>("CurrentColorBlock")), systemColor(8));
    QCOMPARE(p.form->focusWidget(), p.grid(1));

    p.button("Button1")->click();
    QVERIFY(!p.form->isVisible());
    // OK gives back the index from 0, the grid's name in place of the marker, and the value as
    // text.
    QCOMPARE(Exchange::now(), (Exchange{8, 1, QStringLiteral("Window Text"), QStringLiteral("-2147483640")}));
}

void TestFMColorPalette::confirmPresetCell27()
{
    Palette p;
    p.show(0, 0);
    // Index 0 selects cell 1, and the label puts the tab name before the cell's name.
    QCOMPARE(p.text("CurrentColorLabel"), QStringLiteral("Preset, #1"));
    p.click(0, 27);
    QCOMPARE(p.grid(0)->current(), 27);
    p.button("Button1")->click();
    // Cell 27 goes out as index 26 with its name "#27".
    QCOMPARE(Exchange::now(), (Exchange{26, 0, QStringLiteral("#27"), QStringLiteral("16576")}));
}

void TestFMColorPalette::anotherTabIsAChoice()
{
    Palette p;
    p.show(0, 5);
    p.tab()->setCurrentIndex(2);
    // Switching tabs moves focus to that tab's grid.
    QCOMPARE(p.form->focusWidget(), p.grid(2));
    p.click(2, 6);
    // A double click confirms at once.
    QTest::mouseDClick(p.grid(2), Qt::LeftButton, {}, p.grid(2)->cellRect(6).center());
    QVERIFY(!p.form->isVisible());
    // Choosing on a tab other than the handed-in one sends out that tab's ref; cell 6 gives index
    // 5.
    QCOMPARE(Exchange::now(), (Exchange{5, 2, QStringLiteral("Royal Blue"), colorValueText(rgbColor(65, 105, 225))}));
}

void TestFMColorPalette::waysOutWithoutChoice_data()
{
    // Each way out follows a click on another tab and must still leave all four exchange values as
    // handed in.
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Esc in the container") << "Esc";
    QTest::newRow("close box") << "close box";
}

void TestFMColorPalette::waysOutWithoutChoice()
{
    QFETCH(QString, way);
    Palette p;
    p.show(1, 8, systemColor(8));
    const Exchange handedIn = Exchange::now();
    p.tab()->setCurrentIndex(0);
    p.click(0, 30);
    if (way == QLatin1String("Cancel"))
        p.button("Button2")->click();
    else if (way == QLatin1String("Esc"))
        QTest::keyClick(p.grid(0), Qt::Key_Escape);
    else
        p.form->close();
    QVERIFY(!p.form->isVisible());
    QCOMPARE(Exchange::now(), handedIn);
}

void TestFMColorPalette::containerKeys_data()
{
    QTest::addColumn<int>("ref");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    // from and to are cells from 1. Up from the top row wraps to another column's bottom, Down
    // from the bottom wraps likewise, Right from the last cell goes to 1, Home and End go to the
    // ends, and other keys change nothing.
    QTest::newRow("preset up from 1") << 0 << 1 << int(Qt::Key_Up) << 48;
    QTest::newRow("preset up from 2") << 0 << 2 << int(Qt::Key_Up) << 41;
    QTest::newRow("system down from 17") << 1 << 17 << int(Qt::Key_Down) << 25;
    QTest::newRow("system down from 18") << 1 << 18 << int(Qt::Key_Down) << 3;
    QTest::newRow("system down from 24") << 1 << 24 << int(Qt::Key_Down) << 9;
    QTest::newRow("custom right from 40") << 2 << 40 << int(Qt::Key_Right) << 1;
    QTest::newRow("custom end") << 2 << 3 << int(Qt::Key_End) << 40;
    QTest::newRow("system home") << 1 << 20 << int(Qt::Key_Home) << 1;
    QTest::newRow("another key stays") << 0 << 7 << int(Qt::Key_A) << 7;
}

void TestFMColorPalette::containerKeys()
{
    QFETCH(int, ref);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Palette p;
    // show() takes the 0-based index, hence from − 1.
    p.show(ref, from - 1);
    QTest::keyClick(p.grid(ref), Qt::Key(key));
    QCOMPARE(p.grid(ref)->current(), to);
    QVERIFY(p.form->isVisible());
    // The System and Custom tabs name the selected cell in their label; the Preset tab is not
    // checked.
    if (ref == 1)
        QCOMPARE(p.text("SCLabel"), p.grid(1)->name(to));
    if (ref == 2)
        QCOMPARE(p.text("CCLabel"), p.grid(2)->name(to));

    // Enter in a container is OK.
    QTest::keyClick(p.grid(ref), Qt::Key_Return);
    QVERIFY(!p.form->isVisible());
    // Enter confirms as OK does, so the index goes out as cell − 1.
    QCOMPARE(globals().gColorIndex, to - 1);
    QCOMPARE(globals().gPaletteRef, ref);
}

void TestFMColorPalette::customEditsByWayOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("written");
    // Cancel brings back the snapshot taken at show; OK keeps the edit in memory only; the close
    // box keeps it and also writes it to the store.
    QTest::newRow("Cancel restores") << "Cancel" << false << false;
    QTest::newRow("OK keeps, writes nothing") << "OK" << true << false;
    QTest::newRow("close box keeps and writes") << "close box" << true << true;
}

void TestFMColorPalette::customEditsByWayOut()
{
    QFETCH(QString, way);
    QFETCH(bool, kept);
    QFETCH(bool, written);
    Palette p;
    p.show(2, 0);
    const CustomColorSet before = p.form->customColors();
    const auto storedBefore = p.storedColor(1);
    // The next colour dialog will return (1, 2, 3) as if the user chose it.
    p.dialog.confirm([](CommonDialogProperties &d) { d.Color = rgbColor(1, 2, 3); });
    p.button("ColorButton")->click();
    // The dialog is opened on cell 1's current colour, with Flags 3 and CancelError set.
    QCOMPARE(p.dialog.shown().last().properties.Color, CustomColorDefaults::color(1));
    QCOMPARE(p.dialog.shown().last().properties.Flags, 3);
    QVERIFY(p.dialog.shown().last().properties.CancelError);
    p.editLabel(QStringLiteral("Mine"), Qt::Key_Return);
    QCOMPARE(p.grid(2)->color(1), rgbColor(1, 2, 3));
    QCOMPARE(p.grid(2)->name(1), QStringLiteral("Mine"));

    if (way == QLatin1String("Cancel"))
        p.button("Button2")->click();
    else if (way == QLatin1String("OK"))
        p.button("Button1")->click();
    else
        p.form->close();
    QVERIFY(!p.form->isVisible());

    // The colour set counts from 0, so element 0 is grid cell 1.
    const CustomColor cell1 = p.form->customColors()[0];
    QCOMPARE(cell1, kept ? (CustomColor{rgbColor(1, 2, 3), QStringLiteral("Mine")}) : before[0]);
    SettingsAccess settings(p.store);
    QCOMPARE(CustomColors::read(settings)[0], written ? cell1 : before[0]);
    // Without a write the raw value in the store must be unchanged too, not only the value read
    // back.
    if (!written)
        QCOMPARE(p.storedColor(1), storedBefore);
    // After OK the edited label is what goes out as the name.
    if (way == QLatin1String("OK"))
        QCOMPARE(globals().gColorName, QStringLiteral("Mine"));
}

void TestFMColorPalette::customColorsReadBackNextStart()
{
    Palette p;
    p.show(2, 3);
    p.dialog.confirm([](CommonDialogProperties &d) { d.Color = rgbColor(9, 9, 9); });
    p.button("ColorButton")->click();
    p.button("Button1")->click();
    // The shutdown's unload writes what OK kept.
    p.form->unload();
    p.form.reset();

    FMColorPalette &next = p.load();
    QCOMPARE(next.customColors()[3].color, rgbColor(9, 9, 9));
    // Only the colour of cell 4 changed; its label is still the default.
    QCOMPARE(next.customColors()[3].label, CustomColorDefaults::label(4));
}

void TestFMColorPalette::labelEditKeys()
{
    Palette p;
    p.show(2, 1);
    const Exchange handedIn = Exchange::now();

    // Enter stores the text and keeps the dialog open: it is not OK.
    p.editLabel(QStringLiteral("Sea"), Qt::Key_Return);
    QVERIFY(p.form->isVisible());
    QVERIFY(!p.edit()->isVisible());
    QVERIFY(!p.button("TextButton")->isChecked());
    QCOMPARE(p.grid(2)->name(2), QStringLiteral("Sea"));
    QCOMPARE(p.text("CCLabel"), QStringLiteral("Sea"));
    QCOMPARE(Exchange::now(), handedIn);
    QCOMPARE(p.form->focusWidget(), p.grid(2));

    // Esc in the box drops the edit and keeps the dialog; a second Esc cancels it.
    p.editLabel(QStringLiteral("Dropped"), Qt::Key_Escape);
    QVERIFY(p.form->isVisible());
    QCOMPARE(p.grid(2)->name(2), QStringLiteral("Sea"));
    // Focus is back on the grid after the box closed, so this Esc cancels the dialog.
    QTest::keyClick(p.form->focusWidget(), Qt::Key_Escape);
    QVERIFY(!p.form->isVisible());
    // Cancel restores the snapshot, so even the label stored by Enter goes back to its default.
    QCOMPARE(p.grid(2)->name(2), CustomColorDefaults::label(2));
    QCOMPARE(Exchange::now(), handedIn);
}

void TestFMColorPalette::labelEditStaysOnItsCell_data()
{
    QTest::addColumn<QString>("move");
    // Three ways to move the selection off cell 3 while its edit box is still open.
    QTest::newRow("arrow after a click on the frame's rim") << "rim and Right";
    QTest::newRow("click on another cell") << "click";
    QTest::newRow("End") << "End";
}

void TestFMColorPalette::labelEditStaysOnItsCell()
{
    QFETCH(QString, move);
    Palette p;
    p.show(2, 2);
    // Index 2 selects cell 3; the text is typed but not committed.
    p.editLabel(QStringLiteral("Edited"), 0);
    ColorGrid *custom = p.grid(2);
    if (move == QLatin1String("rim and Right")) {
        // The rim of the frame lies around the cell, outside it.
        const QRect rim = custom->frameRect();
        // Two pixels inside the frame's left edge lies outside the cell, so the click does not
        // change the selection.
        QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(rim.left() + 2, rim.center().y()));
        QCOMPARE(custom->current(), 3);
        QTest::keyClick(custom, Qt::Key_Right);
    } else if (move == QLatin1String("click")) {
        p.click(2, 4);
    } else {
        custom->setFocus();
        QTest::keyClick(custom, Qt::Key_End);
    }
    // Leaving commits the typed label to cell 3, the cell being edited, while the newly selected
    // cell keeps its default label.
    QVERIFY(custom->current() != 3);
    QVERIFY(!p.edit()->isVisible());
    QCOMPARE(custom->name(3), QStringLiteral("Edited"));
    QCOMPARE(custom->name(custom->current()), CustomColorDefaults::label(custom->current()));
    QCOMPARE(p.text("CCLabel"), CustomColorDefaults::label(custom->current()));
}

void TestFMColorPalette::toolTips()
{
    Palette p;
    // The setting is read at show time, so the second show below sees it off.
    globals().gToolTips = true;
    p.show(0, 0);
    QCOMPARE(p.grid(0)->cellToolTip(5), QStringLiteral("5"));
    QCOMPARE(p.grid(1)->cellToolTip(18), QStringLiteral("Disbled Text"));
    QCOMPARE(p.button("ResetButton")->toolTip(), QStringLiteral("Reset All Custom Colors"));
    QCOMPARE(p.button("TextButton")->toolTip(), QStringLiteral("Change Custom Color Label"));
    p.button("Button2")->click();

    globals().gToolTips = false;
    p.show(2, 0);
    p.editLabel(QStringLiteral("Quiet"), Qt::Key_Return);
    for (int ref = 0; ref < 3; ++ref) {
        // Every cell of every grid, numbered 1 to count.
        for (int cell = 1; cell <= p.grid(ref)->count(); ++cell)
            QVERIFY(p.grid(ref)->cellToolTip(cell).isEmpty());
    }
    for (const char *b : {"ColorButton", "TextButton", "ResetButton", "Button1", "Button2"})
        QVERIFY2(p.button(b)->toolTip().isEmpty(), b);
}

void TestFMColorPalette::outOfRangeHandIn_data()
{
    QTest::addColumn<int>("ref");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("cell");
    // Rows: a ref outside 0..2 falls to the nearest tab and the index to the nearest cell; e.g.
    // index 99 on the 40-cell custom grid gives cell 40, index −5 gives cell 1.
    QTest::newRow("palette 7, index 99") << 7 << 99 << 2 << 40;
    QTest::newRow("negative both") << -3 << -5 << 0 << 1;
    QTest::newRow("system index 30") << 1 << 30 << 1 << 25;
    QTest::newRow("largest stored number") << 0 << 2147483647 << 0 << 48;
}

void TestFMColorPalette::outOfRangeHandIn()
{
    QFETCH(int, ref);
    QFETCH(int, index);
    QFETCH(int, tab);
    QFETCH(int, cell);
    Palette p;
    p.show(ref, index);
    // Taken after show, so it holds the out-of-range values; Cancel must give them back unchanged.
    const Exchange handedIn = Exchange::now();
    QCOMPARE(p.tab()->currentIndex(), tab);
    QCOMPARE(p.grid(tab)->current(), cell);
    QVERIFY(p.text("CurrentColorLabel").endsWith(p.grid(tab)->name(cell)));
    p.button("Button2")->click();
    QCOMPARE(Exchange::now(), handedIn);

    p.show(ref, index);
    p.button("Button1")->click();
    // OK sends out the clamped tab and cell − 1, not what was handed in.
    QCOMPARE(globals().gPaletteRef, tab);
    QCOMPARE(globals().gColorIndex, cell - 1);
}

void TestFMColorPalette::activationOncePerShowing()
{
    Palette p;
    // Answers each message box with the reply queued by yes(), no() or ok(), and records what was
    // shown.
    MessageDriver driver;
    p.show(2, 4);
    p.click(2, 9);
    p.dialog.confirm([](CommonDialogProperties &d) { d.Color = rgbColor(7, 7, 7); });
    p.button("ColorButton")->click();
    // The desktop activates the palette again when the colour dialog or a message box closes.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(p.form.get());
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(p.form.get(), &activate);
    driver.no();
    p.button("ResetButton")->click();
    QCOMPARE(driver.count(), 1);
    // The No to the reset question left the selection on cell 9.
    QCOMPARE(p.grid(2)->current(), 9);

    p.button("Button2")->click();
    // Cancel restores cell 9's default colour, so the snapshot is the one taken at show, not at
    // the later activation.
    QCOMPARE(p.grid(2)->color(9), CustomColorDefaults::color(9));

    // Each showing takes its own snapshot: what OK kept, Cancel keeps.
    p.show(2, 4);
    p.dialog.confirm([](CommonDialogProperties &d) { d.Color = rgbColor(8, 8, 8); });
    p.button("ColorButton")->click();
    p.button("Button1")->click();
    p.show(2, 4);
    p.button("Button2")->click();
    // The third showing snapshots what OK kept, so its Cancel keeps (8, 8, 8).
    QCOMPARE(p.grid(2)->color(5), rgbColor(8, 8, 8));
}

void TestFMColorPalette::resetAsks()
{
    Palette p;
    MessageDriver driver;
    p.show(2, 0);
    // With every colour and label at its default only an Ok box comes up.
    driver.ok();
    p.button("ResetButton")->click();
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Reset Custom Color Blocks"),
                    QStringLiteral("\r\r\rNone of the Custom colors or\rtheir names has been changed."
                                   "\r\rThere is nothing to Reset."));
    QCOMPARE(driver.last().buttons, QStringList{QStringLiteral("Ok")});
    QVERIFY(!driver.last().checkBoxVisible);

    // A label that differs only in case is a change.
    p.editLabel(QStringLiteral("medium blue"), Qt::Key_Return);
    driver.yes();
    p.button("ResetButton")->click();
    QCOMPARE(driver.count(), 2);
    QCOMPARE(driver.last().text,
             QStringLiteral("\rThis will reset all custom colors and\rlabels to their original default values.\r\r"
                            "Continue with Reset?\r\r• Press Yes to Reset Color Blocks.\r• Press No to cancel Reset."));
    QCOMPARE(driver.last().buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    QVERIFY(driver.last().checkBoxVisible);
    // The Yes button is focused; after Yes the default label is back in the grid and the label.
    QCOMPARE(driver.last().focused, QStringLiteral("Button1"));
    QCOMPARE(p.grid(2)->name(1), QStringLiteral("Medium Blue"));
    QCOMPARE(p.text("CCLabel"), QStringLiteral("Medium Blue"));

    // After the reset there is nothing to reset.
    driver.ok();
    p.button("ResetButton")->click();
    QCOMPARE(driver.count(), 3);
    QVERIFY(driver.last().text.contains(QStringLiteral("There is nothing to Reset.")));
    // No box came up beyond the three queued answers.
    QCOMPARE(driver.unexpected(), 0);
}

void TestFMColorPalette::resetWithYesThenCancel()
{
    Palette p;
    // Cell 12 starts with a stored colour that differs from its default.
    p.storeColor(12, rgbColor(1, 1, 1));
    MessageDriver driver;
    p.show(2, 11);
    const CustomColorSet shown = p.form->customColors();
    p.editLabel(QStringLiteral("Before reset"), Qt::Key_Return);
    driver.yes();
    p.button("ResetButton")->click();
    // The reset changes the form's set to the defaults, but Cancel brings back the set shown at
    // the start, stored colour included.
    QCOMPARE(p.form->customColors(), CustomColors::defaults());
    p.button("Button2")->click();
    QCOMPARE(p.form->customColors(), shown);
    QCOMPARE(p.grid(2)->color(12), rgbColor(1, 1, 1));
    // Nothing reached the store.
    QCOMPARE(SettingsAccess(p.store).read(QStringLiteral("CustomColors"), QStringLiteral("12")),
             RegValue(qint32(0x010101)));
}

void TestFMColorPalette::resetWithNo()
{
    Palette p;
    p.storeColor(1, rgbColor(1, 1, 1));
    MessageDriver driver;
    p.show(2, 5);
    // Opens the label box, which the reset then has to close.
    p.button("TextButton")->click();
    driver.no();
    p.button("ResetButton")->click();
    // After No, cell 1 keeps its stored colour, the edit box is closed, focus is on the grid, and
    // the tab is unchanged.
    QCOMPARE(p.grid(2)->color(1), rgbColor(1, 1, 1));
    QVERIFY(!p.button("TextButton")->isChecked());
    QCOMPARE(p.form->focusWidget(), p.grid(2));
    QCOMPARE(p.tab()->currentIndex(), 2);
}

void TestFMColorPalette::missingCustomColor()
{
    Palette p;
    // With cell 7's value gone the grid shows colour 0 and the default label, and the reset treats
    // that as a change to ask about.
    p.store.deleteValue(kColorsKey, QStringLiteral("7"));
    MessageDriver driver;
    p.show(2, 6);
    QCOMPARE(p.grid(2)->color(7), ColorValue(0));
    QCOMPARE(p.grid(2)->name(7), CustomColorDefaults::label(7));
    driver.no();
    p.button("ResetButton")->click();
    QCOMPARE(driver.count(), 1);
    QVERIFY(driver.last().text.contains(QStringLiteral("Continue with Reset?")));
}

void TestFMColorPalette::colorScheme()
{
    Palette p;
    // With the scheme on, the grids take the FontMap's background colour; with the designed
    // colours that is kWindowBackground.
    globals().gColorScheme = true;
    p.show(0, 0);
    // While the FontMap shows its designed colours, their background.
    QCOMPARE(p.grid(0)->containerColor(), kWindowBackground);
    p.button("Button2")->click();
    // Read again at the next show, so all three grids take the new background.
    p.mapColors.setBack({kSchemeBack, 0, 0, QStringLiteral("#1")});
    p.show(0, 0);
    for (int ref = 0; ref < 3; ++ref)
        QCOMPARE(p.grid(ref)->containerColor(), kSchemeBack);
    p.button("Button2")->click();
    globals().gColorScheme = false;
    p.show(0, 0);
    // With the scheme off the grids use system colour 0.
    for (int ref = 0; ref < 3; ++ref)
        QCOMPARE(p.grid(ref)->containerColor(), systemColor(0));
}

void TestFMColorPalette::systemColorsFollowDesktop()
{
    Palette p;
    // System colour 5 is handed in and shown in cell 6.
    p.show(1, 5, systemColor(5));
    const QPalette before = QApplication::palette();
    QPalette desktop = before;
    desktop.setColor(QPalette::Base, QColor(12, 200, 34));
    QApplication::setPalette(desktop);
    // Lets the palette change reach the widgets before anything is drawn.
    QCoreApplication::processEvents();

    ColorGrid *system = p.grid(1);
    const QImage shot = system->grab().toImage();
    // The cell is drawn in the desktop's new Base colour, and so is the current-colour block.
    QCOMPARE(QColor(shot.pixel(system->cellRect(6).center())), QColor(12, 200, 34));
    QCOMPARE(p.child<QLabel>("CurrentColorBlock")->palette().color(QPalette::Window), QColor(12, 200, 34));
    // Restores the application palette so later cases draw with the usual colours.
    QApplication::setPalette(before);
}

QUORVIL_TEST_MAIN(TestFMColorPalette)
#include "tst_fmcolorpalette.moc"
