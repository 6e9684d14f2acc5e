/*
 * Tests the TextBoard colour picker. Each case fills the global colour fields as a caller would,
 * opens a picker with openPicker, acts on its ColorGrid, buttons or keys, and then checks the
 * picker's labels and visibility and the globals it writes back. init gives every case a new
 * m_program, so globals set by one case do not carry into the next. Grid cells run from 1 to 16,
 * and cell n holds QB colour n - 1, so a colour index handed in as 4 shows up as cell 5.
 */
#include "support/TestMain.h"

#include "core/GlobalDeclarations.h"
#include "core/QBColors.h"
#include "rules/fonts/FontMapColors.h"
#include "textboard/TBColorPicker.h"
#include "widgets/ColorGrid.h"
#include "widgets/ColorResolve.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QPushButton>

#include <memory>
#include <optional>

namespace {

// A back colour no default would give, so the scheme test can tell it apart from the window
// background and the system colour.
constexpr ColorValue kSchemeBack = rgbColor(10, 20, 30);

// The caller's side: the current QB colour handed in, then the picker made for this showing
// over a main window whose FontMap shows `schemeColors`.
std::unique_ptr<TBColorPicker> openPicker(int index, const FontMapColors &schemeColors = FontMapColors())
{
    // The picker reads these fields when it is built, so they must be set before make_unique
    // below.
    GlobalDeclarations &g = globals();
    g.gColorIndex = index;
    g.gColorValue = colorValueText(QBColor(index));
    // Not a real colour name, so a test can see whether the picker wrote gColorName or left it
    // alone.
    g.gColorName = QStringLiteral("as handed in");
    // The picker never changes 7, so opensOnTheColourHandedIn can check that the reference is left
    // as it was.
    g.gPaletteRef = 7;
    auto picker = std::make_unique<TBColorPicker>(schemeColors);
    picker->show();
    // The picker is made the active window so that keys sent by QTest reach its grid.
    QApplication::setActiveWindow(picker.get());
    return picker;
}

// Finds the grid by object name. It is null if the picker has no child with that name.
ColorGrid *container(const TBColorPicker &picker)
{
    return picker.findChild<ColorGrid *>(QStringLiteral("ColorContainer"));
}

// Dereferences the findChild result without a check, so an unknown label name crashes the test
// instead of failing it.
QString labelText(const TBColorPicker &picker, const char *name)
{
    return picker.findChild<QLabel *>(QString::fromLatin1(name))->text();
}

QPushButton *button(const TBColorPicker &picker, const char *name)
{
    return picker.findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class TestTBColorPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void design();
    void opensOnTheColourHandedIn();
    void keys_data();
    void keys();
    void grayInThePicker();
    void waysOutWriteNothing_data();
    void waysOutWriteNothing();
    void toolTipsOff();
    void outOfRangeIndex_data();
    void outOfRangeIndex();
    void colorScheme();

private:
    // Each case begins with a fresh program state.
    std::optional<GlobalDeclarations> m_program;
};

void TestTBColorPicker::init()
{
    // emplace destroys the previous case's GlobalDeclarations before it builds a new one.
    m_program.emplace();
}

void TestTBColorPicker::design()
{
    auto picker = openPicker(0);
    QCOMPARE(picker->windowTitle(), QStringLiteral("Pick A Color for TextBoard Font"));
    // The picker's size is given in twips and turned into Qt units, like the grid and button
    // rectangles below.
    QCOMPARE(picker->size(), QSize(Twips::toQt(5100), Twips::toQt(2355)));
    ColorGrid *grid = container(*picker);
    QCOMPARE(Twips::rect(grid).size(), QSizeF(5070, 1530));
    QCOMPARE(grid->count(), 16);
    // Column 1, row 1 (from 0): left 270 + 585, top 255 + 585; cells 390 square.
    QCOMPARE(grid->cellRect(10), QRect(Twips::toQt(855), Twips::toQt(840), 26, 26));
    QCOMPARE(grid->frameOffsetX(), 105);
    QCOMPARE(grid->frameOffsetY(), 105);
    QCOMPARE(Twips::rect(button(*picker, "Button1")), QRectF(2430, 1995, 1290, 330));
    QCOMPARE(Twips::rect(button(*picker, "Button2")), QRectF(3780, 1995, 1290, 330));
    // Cell numbers start at 1, so cell i + 1 must hold QB colour i.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(grid->color(i + 1), QBColor(i));
}

void TestTBColorPicker::opensOnTheColourHandedIn()
{
    auto picker = openPicker(4);
    // Index 4 is shown as cell 4 + 1 = 5.
    QCOMPARE(container(*picker)->current(), 5);
    QCOMPARE(labelText(*picker, "CurrentColorLabel"), QStringLiteral("Maroon"));
    QCOMPARE(labelText(*picker, "ColorLabel"), QStringLiteral("Maroon"));
    QCOMPARE(backColor(picker->findChild<QLabel *>(QStringLiteral("CurrentColorBlock"))), QBColor(4));
    QCOMPARE(picker->focusWidget(), container(*picker));
    // Button1 is OK. It writes the index and the name, and nothing more.
    button(*picker, "Button1")->click();
    QCOMPARE(globals().gColorIndex, 4);
    QCOMPARE(globals().gColorName, QStringLiteral("Maroon"));
    // The reduced exchange: the palette reference and the value stay as they were.
    QCOMPARE(globals().gPaletteRef, 7);
    QCOMPARE(globals().gColorValue, colorValueText(QBColor(4)));
}

void TestTBColorPicker::keys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");    // the cell framed afterwards
    QTest::addColumn<QString>("outcome"); // "open", "OK" or "Cancel"

    // The cases show two rows of eight cells. Up and Down move eight cells and wrap around the
    // ends: 2 goes up to 9, 9 goes up to 1, and 1 goes up to 16.
    QTest::newRow("Up from 2") << 2 << int(Qt::Key_Up) << 9 << "open";
    QTest::newRow("Up from 9") << 9 << int(Qt::Key_Up) << 1 << "open";
    QTest::newRow("Up from 1") << 1 << int(Qt::Key_Up) << 16 << "open";
    QTest::newRow("Down from 8") << 8 << int(Qt::Key_Down) << 16 << "open";
    QTest::newRow("Down from 9") << 9 << int(Qt::Key_Down) << 2 << "open";
    QTest::newRow("Down from 16") << 16 << int(Qt::Key_Down) << 1 << "open";
    QTest::newRow("Left from 1") << 1 << int(Qt::Key_Left) << 16 << "open";
    QTest::newRow("Right from 16") << 16 << int(Qt::Key_Right) << 1 << "open";
    QTest::newRow("Home") << 12 << int(Qt::Key_Home) << 1 << "open";
    QTest::newRow("End") << 3 << int(Qt::Key_End) << 16 << "open";
    // Any other key leaves the selection and the picker as they were.
    QTest::newRow("another key") << 6 << int(Qt::Key_X) << 6 << "open";
    QTest::newRow("Enter") << 6 << int(Qt::Key_Return) << 6 << "OK";
    QTest::newRow("keypad Enter") << 14 << int(Qt::Key_Enter) << 14 << "OK";
    QTest::newRow("Esc") << 6 << int(Qt::Key_Escape) << 6 << "Cancel";
}

void TestTBColorPicker::keys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, selected);
    QFETCH(QString, outcome);
    auto picker = openPicker(0);
    ColorGrid *grid = container(*picker);
    // A click sets the starting cell, since the picker opens on cell 1 for index 0.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(from).center());
    QTest::keyClick(grid, Qt::Key(key));
    QCOMPARE(grid->current(), selected);
    QCOMPARE(labelText(*picker, "ColorLabel"), grid->name(selected));
    QCOMPARE(picker->isVisible(), outcome == QLatin1String("open"));
    // A picker that is still open also reports Rejected, because result() stays at its initial
    // value until the dialog closes.
    QCOMPARE(picker->result(), outcome == QLatin1String("OK") ? QDialog::Accepted : QDialog::Rejected);
    // OK stores the cell as a QB index, selected - 1. For example, Enter on cell 6 writes 5. Every
    // other outcome leaves the 0 that was handed in.
    QCOMPARE(globals().gColorIndex, outcome == QLatin1String("OK") ? selected - 1 : 0);
}

void TestTBColorPicker::grayInThePicker()
{
    auto picker = openPicker(0);
    ColorGrid *grid = container(*picker);
    // Cell 9 is QB colour 8.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(9).center());
    QCOMPARE(labelText(*picker, "ColorLabel"), QStringLiteral("Gray"));
    QCOMPARE(grid->cellToolTip(9), QStringLiteral("Gray"));
    // A double-click accepts at once, as OK does.
    QTest::mouseDClick(grid, Qt::LeftButton, {}, grid->cellRect(9).center());
    QVERIFY(!picker->isVisible());
    QCOMPARE(globals().gColorIndex, 8);
    QCOMPARE(globals().gColorName, QStringLiteral("Gray"));
}

void TestTBColorPicker::waysOutWriteNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Esc on a button") << "Esc";
    QTest::newRow("close box") << "close box";
}

void TestTBColorPicker::waysOutWriteNothing()
{
    QFETCH(QString, way);
    auto picker = openPicker(4);
    ColorGrid *grid = container(*picker);
    // The selection moves away from index 4, so a wrongly written index would show up as 11.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(12).center());
    if (way == QLatin1String("Cancel"))
        button(*picker, "Button2")->click();
    else if (way == QLatin1String("Esc"))
        QTest::keyClick(button(*picker, "Button1"), Qt::Key_Escape);
    else
        picker->close();
    QVERIFY(!picker->isVisible());
    QCOMPARE(globals().gColorIndex, 4);
    QCOMPARE(globals().gColorName, QStringLiteral("as handed in"));
}

void TestTBColorPicker::toolTipsOff()
{
    globals().gToolTips = false;
    auto picker = openPicker(8);
    ColorGrid *grid = container(*picker);
    // With tooltips off, no cell carries a tooltip, but the name labels below are still filled.
    for (int cell = 1; cell <= 16; ++cell)
        QVERIFY(grid->cellToolTip(cell).isEmpty());
    QVERIFY(button(*picker, "Button1")->toolTip().isEmpty());
    QCOMPARE(labelText(*picker, "CurrentColorLabel"), QStringLiteral("Gray"));
    QCOMPARE(labelText(*picker, "ColorLabel"), QStringLiteral("Gray"));

    globals().gToolTips = true;
    auto shown = openPicker(8);
    QCOMPARE(container(*shown)->cellToolTip(1), QStringLiteral("Black"));
    QCOMPARE(button(*shown, "Button2")->toolTip(), QStringLiteral("Cancel"));
}

void TestTBColorPicker::outOfRangeIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("cell");
    // Out-of-range indices are shown clamped to the grid: anything above 15 goes to cell 16, and
    // anything below 0 goes to cell 1. INT_MAX also lands on cell 16, which shows that the clamp
    // does not overflow.
    QTest::newRow("99") << 99 << 16;
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("-1") << -1 << 1;
    QTest::newRow("largest stored number") << 2147483647 << 16;
}

void TestTBColorPicker::outOfRangeIndex()
{
    QFETCH(int, index);
    QFETCH(int, cell);
    auto picker = openPicker(index);
    QCOMPARE(container(*picker)->current(), cell);
    QCOMPARE(labelText(*picker, "CurrentColorLabel"), container(*picker)->name(cell));
    button(*picker, "Button2")->click();
    // Cancel leaves the out-of-range index as it was, instead of the clamped value.
    QCOMPARE(globals().gColorIndex, index);
}

void TestTBColorPicker::colorScheme()
{
    globals().gColorScheme = true;
    // With the scheme on and a default FontMapColors, the grid takes the window background.
    QCOMPARE(container(*openPicker(0))->containerColor(), kWindowBackground);
    FontMapColors mapColors;
    // setBack's three other fields are given placeholder values. Only the colour is checked.
    mapColors.setBack({kSchemeBack, 0, 0, QStringLiteral("#1")});
    QCOMPARE(container(*openPicker(0, mapColors))->containerColor(), kSchemeBack);
    globals().gColorScheme = false;
    // With the scheme off, the FontMap's colours are ignored and the grid takes system colour 0.
    QCOMPARE(container(*openPicker(0, mapColors))->containerColor(), systemColor(0));
}

QUORVIL_TEST_MAIN(TestTBColorPicker)
#include "tst_tbcolorpicker.moc"
