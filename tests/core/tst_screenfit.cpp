/*
 * Checks ScreenFit's placement rules against one fixed work area. size clamps a wanted window size
 * to the area but keeps the minimum. inside moves a frame back onto the area, holding either its
 * top-left or its bottom-right corner there. centred puts a window on its parent's centre, pushed
 * inside the area, or on the area's centre when there is no parent. The first two checks are
 * data-driven; the third compares three cases directly.
 */
#include "core/ScreenFit.h"

#include <QTest>

namespace {

// An 800 x 600 work area under a 30-pixel panel.
const QRectF kArea(0, 30, 800, 570);

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void size_data();
    void size();
    void inside_data();
    void inside();
    void centredOnItsParent();
};

void TestScreenFit::size_data()
{
    QTest::addColumn<QSizeF>("wanted");
    QTest::addColumn<QSizeF>("minimum");
    QTest::addColumn<QSizeF>("expected");
    QTest::newRow("fits") << QSizeF(600, 400) << QSizeF(300, 200) << QSizeF(600, 400);
    QTest::newRow("too wide and too high") << QSizeF(851, 632) << QSizeF(720, 320) << QSizeF(800, 570);
    QTest::newRow("too high only") << QSizeF(700, 632) << QSizeF(0, 0) << QSizeF(700, 570);
    // The minimum wins over the area: 850 x 600 stays although it is larger than 800 x 570.
    QTest::newRow("the minimum does not fit") << QSizeF(900, 700) << QSizeF(850, 600) << QSizeF(850, 600);
}

void TestScreenFit::size()
{
    QFETCH(QSizeF, wanted);
    QFETCH(QSizeF, minimum);
    QFETCH(QSizeF, expected);
    QCOMPARE(ScreenFit::size(wanted, kArea.size(), minimum), expected);
}

void TestScreenFit::inside_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QPointF>("expected");
    const int topLeft = int(ScreenFit::Keep::TopLeft);
    const int bottomRight = int(ScreenFit::Keep::BottomRight);
    QTest::newRow("inside stays") << QRectF(100, 100, 300, 200) << topLeft << QPointF(100, 100);
    QTest::newRow("at the edges stays") << QRectF(500, 400, 300, 200) << topLeft << QPointF(500, 400);
    QTest::newRow("under the panel comes down") << QRectF(100, 0, 300, 200) << topLeft << QPointF(100, 30);
    QTest::newRow("past the bottom right comes back") << QRectF(700, 500, 300, 200) << topLeft << QPointF(500, 400);
    QTest::newRow("far off above left") << QRectF(-5000, -5000, 300, 200) << topLeft << QPointF(0, 30);
    QTest::newRow("larger, its title bar on the area") << QRectF(-50, 200, 900, 700) << topLeft << QPointF(0, 30);
    // Bottom-right keeps the right edge at 800 and the bottom at 600 even for a frame larger than
    // the area: 800 - 900 = -100 and 600 - 700 = -100. In the next row the width fits, so x is 800
    // - 300 = 500, while y is again -100.
    QTest::newRow("larger, its buttons on the area")
        << QRectF(-50, 200, 900, 700) << bottomRight << QPointF(-100, -100);
    QTest::newRow("higher only, buttons kept") << QRectF(700, 0, 300, 700) << bottomRight << QPointF(500, -100);
}

void TestScreenFit::inside()
{
    QFETCH(QRectF, frame);
    QFETCH(int, keep);
    QFETCH(QPointF, expected);
    QCOMPARE(ScreenFit::inside(frame, kArea, ScreenFit::Keep(keep)), expected);
}

void TestScreenFit::centredOnItsParent()
{
    // On its parent where that lies inside; against the area's edge where the parent stands
    // near it; in the area's middle without a parent.
    QCOMPARE(ScreenFit::centred(QSizeF(200, 100), QRectF(100, 100, 400, 300), kArea), QPointF(200, 200));
    // The parent's centre (900, 650) would put the window at (800, 600); kept inside the area, its
    // far corner sits at (800, 600), giving (600, 500).
    QCOMPARE(ScreenFit::centred(QSizeF(200, 100), QRectF(700, 500, 400, 300), kArea), QPointF(600, 500));
    // With an empty parent rect, the area's centre (400, 315) less half of 200 x 100 gives (300,
    // 265).
    QCOMPARE(ScreenFit::centred(QSizeF(200, 100), QRectF(), kArea), QPointF(300, 265));
}

QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
