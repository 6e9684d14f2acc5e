// The arithmetic of the main window's layout: the FontMap's size steps, the split bar's limits,
// the standard window for a step, the widths that follow a rebuilt map, the inline edits'
// numbers and the views' label rows.
#include "rules/app/LayoutRules.h"
#include "rules/app/ScreenDefaults.h"
#include "rules/fonts/EditedNumber.h"
#include "rules/fonts/LabelRow.h"
#include "rules/fonts/MapSizeSteps.h"

#include <QTest>

class TestLayoutRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeLimits_data();
    void sizeLimits();
    void stepsTheScreenHolds_data();
    void stepsTheScreenHolds();
    void growThenShrinkIsExact_data();
    void growThenShrinkIsExact();
    void middleStep();
    void designedContainer();
    void standardWindowSize_data();
    void standardWindowSize();
    void splitBarDrag_data();
    void splitBarDrag();
    void splitBarDoubleClick_data();
    void splitBarDoubleClick();
    void relaidWidths();
    void bandWidthsWithin_data();
    void bandWidthsWithin();
    void editedNumber_data();
    void editedNumber();
    void labelRow();
};

void TestLayoutRules::sizeLimits_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("maxSizeIndex");
    // 800 and 801 pixels at 15 twips per pixel are the two sides of the point where size steps
    // become allowed. At 12 twips per pixel, 1024 pixels still does not allow them.
    QTest::newRow("800") << 800 << 15.0 << false << 1;
    QTest::newRow("801") << 801 << 15.0 << true << 1;
    QTest::newRow("1024") << 1024 << 15.0 << true << 9;
    QTest::newRow("1280") << 1280 << 15.0 << true << 18;
    QTest::newRow("1600") << 1600 << 15.0 << true << 30;
    QTest::newRow("1920") << 1920 << 15.0 << true << 41;
    QTest::newRow("large fonts 1024") << 1024 << 12.0 << false << 2;
    QTest::newRow("large fonts 1280") << 1280 << 12.0 << true << 11;
}

void TestLayoutRules::sizeLimits()
{
    QFETCH(int, width);
    QFETCH(double, twipsPerPixel);
    QFETCH(bool, allowed);
    QFETCH(int, maxSizeIndex);
    QCOMPARE(MapSizeSteps::sizingAllowed(width, twipsPerPixel), allowed);
    QCOMPARE(ScreenDefaults::maxSizeIndex(width, twipsPerPixel), maxSizeIndex);
}

void TestLayoutRules::stepsTheScreenHolds_data()
{
    // Screens in the program's pixels, the work area as high as the screen.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("largestStep");
    QTest::addColumn<int>("firstRunStep");
    QTest::addColumn<int>("firstRunFontSize");
    QTest::newRow("800 x 600") << 800 << 600 << 1 << 1 << 10;
    QTest::newRow("1024 x 768") << 1024 << 768 << 9 << 4 << 14;
    QTest::newRow("1280 x 1024") << 1280 << 1024 << 18 << 8 << 18;
    QTest::newRow("1920 x 1080") << 1920 << 1080 << 41 << 24 << 34;
    // The height holds fewer steps than the width.
    QTest::newRow("1920 x 1080 at scale 2") << 960 << 540 << 1 << 1 << 10;
    QTest::newRow("1280 x 720 at scale 1.25") << 1024 << 576 << 1 << 1 << 10;
    QTest::newRow("1920 x 1080 under a tall panel") << 1920 << 760 << 22 << 20 << 30;
    QTest::newRow("1440 x 660") << 1440 << 660 << 9 << 8 << 18;
}

void TestLayoutRules::stepsTheScreenHolds()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, largestStep);
    QFETCH(int, firstRunStep);
    QFETCH(int, firstRunFontSize);
    // The height goes in as twips (pixels times 15). The largest step is the one both width and
    // height can hold, so "1920 x 1080 at scale 2" drops to step 1.
    QCOMPARE(ScreenDefaults::largestStep(width, height * 15.0, 15, 15), largestStep);
    // The first-run step and font size are chosen within the limit the height gives.
    const ScreenDefaults::Sizes sizes =
        ScreenDefaults::forScreen(width, ScreenDefaults::maxSizeIndexForHeight(height * 15.0, 15));
    QCOMPARE(sizes.sizeIndex, firstRunStep);
    QCOMPARE(sizes.textBoardFontSize, firstRunFontSize);
    // The standard window of that step fits the height.
    QVERIFY(firstRunStep == 1 || LayoutRules::standardWindowSize(firstRunStep - 1, 15, 15).height() <= height * 15.0);
}

void TestLayoutRules::growThenShrinkIsExact_data()
{
    QTest::addColumn<int>("fromStep");
    QTest::addColumn<double>("twipsPerPixel");
    QTest::newRow("from 1") << 1 << 15.0;
    QTest::newRow("from 5") << 5 << 15.0;
    QTest::newRow("from 17") << 17 << 15.0;
    QTest::newRow("from 4, large fonts") << 4 << 12.0;
}

void TestLayoutRules::growThenShrinkIsExact()
{
    QFETCH(int, fromStep);
    QFETCH(double, twipsPerPixel);
    MapSizeSteps::Cells cells = MapSizeSteps::designedCells();
    // The designed cells are step 1, so moving fromStep - 1 steps reaches the starting step.
    MapSizeSteps::resizeCells(cells, fromStep - 1, twipsPerPixel, twipsPerPixel);
    const MapSizeSteps::Cells before = cells;
    for (int i = 0; i < 3; ++i)
        MapSizeSteps::resizeCells(cells, 1, twipsPerPixel, twipsPerPixel);
    // Growing must change the cells; otherwise the exact match after shrinking would prove
    // nothing.
    QVERIFY(cells != before);
    for (int i = 0; i < 3; ++i)
        MapSizeSteps::resizeCells(cells, -1, twipsPerPixel, twipsPerPixel);
    // Every cell must match exactly after three steps up and three down, so resizing may not build
    // up rounding drift.
    for (int i = 0; i < MapSizeSteps::kCells; ++i)
        QVERIFY2(cells[i] == before[i], qPrintable(QString::number(i)));
}

void TestLayoutRules::middleStep()
{
    // Five steps up from the designed map: cells of 33 pixels, 32 apart.
    MapSizeSteps::Cells cells = MapSizeSteps::designedCells();
    // The index checks below imply 224 cells in 28 columns: 27 is the last of row 0, 28 the first
    // of row 1, 196 the first of row 8. The cells are 33 pixels wide and 32 pixels apart, so
    // neighbours share one border pixel. At step 1 they are 28 pixels wide, 27 apart (420 and 405
    // twips), so each step adds one pixel.
    MapSizeSteps::resizeCells(cells, 5, 15, 15);
    for (const QRectF &cell : cells)
        QCOMPARE(cell.size(), QSizeF(33 * 15, 33 * 15));
    QCOMPARE(cells[1].left() - cells[0].left(), 32.0 * 15);
    QCOMPARE(cells[28].top() - cells[0].top(), 32.0 * 15);
    // The grid starts 375 twips below the container's top.
    QCOMPARE(cells[0].topLeft(), QPointF(0, 375));
    QCOMPARE(cells[27].left(), 27.0 * 32 * 15);
    QCOMPARE(cells[196].top(), 375.0 + 7 * 32 * 15);
    QCOMPARE(cells[223].bottomRight(), QPointF(27 * 32 * 15 + 33 * 15, 375 + 7 * 32 * 15 + 33 * 15));

    const QSizeF container = MapSizeSteps::containerSize(cells[0].size(), 375, 15, 15);
    // The width is 901 pixels: the last cell's right edge at 27 * 32 + 33 = 897 pixels, plus 4.
    QCOMPARE(container.width(), 901.0 * 15);
    // The height is 8 * 33 - 4 = 260 pixels of rows below the 375-twip top, 3 pixels past the last
    // cell's bottom at 7 * 32 + 33 = 257.
    QCOMPARE(container.height(), 375 + (8 * 33 - 4) * 15.0);
    // The map's CoolBar takes the container's width; its name band what the other two leave.
    QCOMPARE(MapSizeSteps::nameBandWidth(container.width(), 1500, 4200), 901.0 * 15 - 5700);
}

void TestLayoutRules::designedContainer()
{
    const MapSizeSteps::Cells cells = MapSizeSteps::designedCells();
    const QSizeF container = MapSizeSteps::containerSize(cells[0].size(), 375, 15, 15);
    // At step 1 the width is 27 * 27 + 28 + 4 = 761 pixels and the rows take 220 pixels.
    QCOMPARE(container, QSizeF(761 * 15, 375 + 220 * 15));
    // The last cell's right edge is the container's (the shared border lines of 28 cells).
    QCOMPARE(cells[223].right(), 27 * 405.0 + 420);
}

void TestLayoutRules::standardWindowSize_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSizeF>("pixels");
    // Each step widens the standard window by 28 pixels and heightens it by 8. Step 8 is 780 + 7 *
    // 28 = 976 by 592 + 7 * 8 = 648.
    QTest::newRow("step 1") << 0 << QSizeF(780, 592);
    QTest::newRow("step 8") << 7 << QSizeF(976, 648);
    QTest::newRow("step 18") << 17 << QSizeF(1256, 728);
}

void TestLayoutRules::standardWindowSize()
{
    QFETCH(int, index);
    QFETCH(QSizeF, pixels);
    QCOMPARE(LayoutRules::standardWindowSize(index, 15, 15), pixels * 15);
}

void TestLayoutRules::splitBarDrag_data()
{
    QTest::addColumn<double>("pointerY");
    QTest::addColumn<int>("delta"); // 0: the bar stays
    const double px = 15;
    // The deltas are in twips, and moves under 3 twips are ignored. A move that would carry the
    // bar past its highest or lowest place gives no delta at all.
    const double held = 2 * px; // the pointer 2 pixels under the bar's top holds it
    QTest::newRow("held") << held << 0;
    QTest::newRow("2 twips down") << held + 2 << 0;
    QTest::newRow("2 twips up") << held - 2 << 0;
    QTest::newRow("3 twips down") << held + 3 << 3;
    QTest::newRow("3 twips up") << held - 3 << -3;
    QTest::newRow("one pixel down") << held + px << 15;
    QTest::newRow("to the lowest place") << held + 100 * px << 1500;
    QTest::newRow("past the lowest place") << held + 100 * px + 1 << 0;
    QTest::newRow("to the highest place") << held - 10 * px << -150;
    QTest::newRow("past the highest place") << held - 10 * px - 1 << 0;
}

void TestLayoutRules::splitBarDrag()
{
    QFETCH(double, pointerY);
    QFETCH(int, delta);
    const double px = 15;
    // The bar 10 pixels below its highest place, 100 above its lowest.
    const LayoutRules::SplitBarLimits limits = LayoutRules::splitBarLimits(1024 * px, 566 * px, px);
    QCOMPARE(limits.highest, 276 * px);
    QCOMPARE(limits.lowest, (1024 - 566 - 72) * px);
    const double top = 286 * px;
    QVERIFY(top + 100 * px == limits.lowest);
    // An empty optional means the bar stays; the rows expect 0 for it.
    const std::optional<int> moved = LayoutRules::splitBarDragDelta(top, pointerY, limits, px);
    QCOMPARE(moved.value_or(0), delta);
    QCOMPARE(moved.has_value(), delta != 0);
}

void TestLayoutRules::splitBarDoubleClick_data()
{
    QTest::addColumn<double>("barTop");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("delta");
    const double px = 15;
    // A double-click at the highest place drops the bar to the lowest, here 500 - 276 = 224 pixels
    // down. Below the highest it resets with no delta, and it stays put when the lowest place is
    // not below the bar.
    QTest::newRow("highest: drops to the lowest")
        << 276 * px << 500 * px << int(LayoutRules::SplitBarJump::Move) << 224 * 15;
    QTest::newRow("lower: reset") << 277 * px << 500 * px << int(LayoutRules::SplitBarJump::Reset) << 0;
    QTest::newRow("lowest above the bar: stays") << 276 * px << 200 * px << int(LayoutRules::SplitBarJump::None) << 0;
    QTest::newRow("lowest at the bar: stays") << 276 * px << 276 * px << int(LayoutRules::SplitBarJump::None) << 0;
}

void TestLayoutRules::splitBarDoubleClick()
{
    QFETCH(double, barTop);
    QFETCH(double, lowest);
    QFETCH(int, kind);
    QFETCH(int, delta);
    const LayoutRules::SplitBarLimits limits{276 * 15, lowest};
    const LayoutRules::SplitBarJump jump = LayoutRules::splitBarDoubleClick(barTop, limits);
    QCOMPARE(int(jump.kind), kind);
    QCOMPARE(jump.delta, delta);
    if (jump.kind == LayoutRules::SplitBarJump::Move)
        QCOMPARE(jump.newTop, lowest);
}

void TestLayoutRules::relaidWidths()
{
    // The designed window at step 1 gives the designed widths back; each step adds 28 pixels.
    const double px = 15;
    for (int step : {1, 9}) {
        const double grow = 28 * (step - 1) * px;
        // The widths follow the window: the CoolBar is 21 pixels narrower, the split bar 22, the
        // text board 157 and the status bar's left part 164. Both steps give the same offsets, so
        // window growth passes one for one into each width.
        const LayoutRules::Widths w =
            LayoutRules::relaidWidths(780 * px + grow, 7 * px, 134 * px, 761 * px + grow, 150 * px, px);
        QCOMPARE(w.coolBarCM, 759 * px + grow);
        QCOMPARE(w.splitBar, 758 * px + grow);
        QCOMPARE(w.textBoard, 623 * px + grow);
        QCOMPARE(w.statBarLeft, 616 * px + grow);
    }
    // For a 621-pixel find bar, each control's place is checked in pixels.
    const LayoutRules::FindBarPlaces p = LayoutRules::findBarPlaces(621 * px, px);
    QCOMPARE(p.findStringWidth, 178 * px);
    QCOMPARE(p.findNextLeft, 221 * px);
    QCOMPARE(p.clearFindLeft, 293 * px);
    QCOMPARE(p.wholeWordLeft, 365 * px);
    QCOMPARE(p.matchCaseLeft, 461 * px);
    QCOMPARE(p.closeFindLeft, 553 * px);
}

void TestLayoutRules::bandWidthsWithin_data()
{
    QTest::addColumn<QList<double>>("stored");
    QTest::addColumn<QList<double>>("widths");

    // Four bands whose controls need 60, 400, 150 and 70 in a bar of 1000.
    QTest::newRow("as designed") << QList<double>{63, 416, 154, 82} << QList<double>{63, 416, 154, 82};
    // A stored width of 0 or below is raised to what the band's control needs.
    QTest::newRow("a band of 0") << QList<double>{0, 416, 154, 82} << QList<double>{60, 416, 154, 82};
    QTest::newRow("all 0") << QList<double>{0, 0, 0, 0} << QList<double>{60, 400, 150, 70};
    QTest::newRow("negative") << QList<double>{-5, 416, 154, 82} << QList<double>{60, 416, 154, 82};
    // The last band's control lies at its left: the band may reach past the bar's end.
    QTest::newRow("first band huge") << QList<double>{1e6, 416, 154, 82} << QList<double>{380, 400, 150, 82};
    // Here the middle band gets 1000 - 63 - 150 - 70 = 717, so the third band falls from 154 to
    // its need of 150.
    QTest::newRow("middle band huge") << QList<double>{63, 1e6, 154, 82} << QList<double>{63, 717, 150, 82};
    // The last band is only cut to the bar's full width, 1000.
    QTest::newRow("last band huge") << QList<double>{63, 416, 154, 1e6} << QList<double>{63, 416, 154, 1000};
    QTest::newRow("just fits") << QList<double>{380, 400, 150, 70} << QList<double>{380, 400, 150, 70};
}

// Each band shows its control whole, and no band pushes another's out of the bar.
void TestLayoutRules::bandWidthsWithin()
{
    QFETCH(QList<double>, stored);
    QFETCH(QList<double>, widths);
    QCOMPARE(LayoutRules::bandWidthsWithin(stored, {60, 400, 150, 70}, 1000), widths);
}

void TestLayoutRules::editedNumber_data()
{
    QTest::addColumn<QString>("text");
    // Values are clamped to 8..72, and halves round to even. Text that is not a number gives no
    // value, which the table writes as -1.
    QTest::addColumn<int>("expected"); // -1: not a number, nothing changes
    QTest::newRow("in range") << "20" << 20;
    QTest::newRow("spaces") << " 20 " << 20;
    QTest::newRow("above") << "100" << 72;
    QTest::newRow("below") << "3" << 8;
    QTest::newRow("zero") << "0" << 8;
    QTest::newRow("half down to even") << "12.5" << 12;
    QTest::newRow("half up to even") << "13.5" << 14;
    QTest::newRow("too large for 16 bits") << "40000" << 72;
    QTest::newRow("too small for 16 bits") << "-40000" << 8;
    QTest::newRow("too large for 64 bits") << "99999999999999999999999" << 72;
    // "1e3" is read as 1000 and clamped to 72, while "12abc" below is refused whole.
    QTest::newRow("exponent") << "1e3" << 72;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("number and letters") << "12abc" << -1;
}

void TestLayoutRules::editedNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const std::optional<int> n = numberFromEditText(text, 8, 72);
    QCOMPARE(n.value_or(-1), expected);
}

void TestLayoutRules::labelRow()
{
    // Three pairs that fit with 6 to spare: the values share it, the gaps stay as asked.
    const QList<LabelRow::Pair> pairs{{25, 21}, {25, 18}, {23, 21}};
    // The arguments are a left edge of 3 and a width of 148, with 1 between caption and value and
    // 3 between pairs. The pairs need 133, plus 3 inner gaps and 6 between pairs, making 142. The
    // 6 spare go 2 to each value, so the first value starts at 3 + 25 + 1 = 29 and is 21 + 2 = 23
    // wide.
    const auto places = LabelRow::place(pairs, 3, 148, 1, 3);
    QVERIFY(places);
    QCOMPARE(places->size(), 3);
    QCOMPARE(places->at(0).captionLeft, 3.0);
    QCOMPARE(places->at(0).valueLeft, 29.0);
    QCOMPARE(places->at(0).valueWidth, 23.0);
    QCOMPARE(places->at(1).captionLeft, 3 + 25 + 1 + 23 + 3.0);
    const LabelRow::Place &last = places->last();
    QCOMPARE(last.valueLeft + last.valueWidth, 3 + 148.0);
    // The comparison is strict, so the 1-twip gap always keeps caption and value apart.
    for (const LabelRow::Place &p : *places)
        QVERIFY(p.captionLeft + p.captionWidth < p.valueLeft);

    // 142 is the exact need: one less leaves no placement, while 142 itself fits.
    QVERIFY(!LabelRow::place(pairs, 3, 141, 1, 3));
    QVERIFY(LabelRow::place(pairs, 3, 142, 1, 3));
}

QTEST_GUILESS_MAIN(TestLayoutRules)
#include "tst_layoutrules.moc"
