// The screen as the layout rules see it: in device-independent pixels of 15 twips at every
// scale, so a scaled screen keeps the rules' proportions.
#include "support/OffscreenScreen.h"
#include "support/TestMain.h"

#include "platform/QtDisplay.h"

#include <QScreen>
#include <QSignalSpy>

class TestDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaledScreenInDeviceIndependentPixels();
    void aChangeInPartsIsToldOnce();
};

void TestDisplay::scaledScreenInDeviceIndependentPixels()
{
    // 1024 x 768 device pixels at scale 1.25.
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.25);
    const QtDisplay display;
    QCOMPARE(display.screenWidth(), 819);
    QCOMPARE(display.twipsPerPixelX(), 15.0);
    QCOMPARE(display.twipsPerPixelY(), 15);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(display.workArea(),
             QRectF(available.x() * 15.0, available.y() * 15.0, available.width() * 15.0, available.height() * 15.0));
    QCOMPARE(display.workArea().width(), 819 * 15.0);
}

void TestDisplay::aChangeInPartsIsToldOnce()
{
    // A new resolution reaches the program in parts (its size, its work area, its dots per
    // inch): one change is told, after the last part, and what it tells is the final screen.
    QtDisplay display;
    QSignalSpy changes(&display, &DisplayService::displayChanged);
    QRectF told;
    connect(&display, &DisplayService::displayChanged, this, [&] { told = display.workArea(); });
    for (const QSize devicePixels : {QSize(1280, 1024), QSize(1920, 1080), QSize(1600, 900)})
        QVERIFY(setOffscreenScreenSize(devicePixels));
    QTRY_COMPARE(changes.count(), 1);
    QTest::qWait(300);
    QCOMPARE(changes.count(), 1);
    // 1600 x 900 at scale 1.25.
    QCOMPARE(told, QRectF(0, 0, 1280 * 15.0, 720 * 15.0));
    QVERIFY(setOffscreenScreenSize(QSize(1024, 768)));
    QTRY_COMPARE(changes.count(), 2);
}

QUORVIL_TEST_MAIN_SCREEN(TestDisplay, 1024, 768, 120)
#include "tst_display.moc"
