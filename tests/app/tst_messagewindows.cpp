// Each message box is modal over the window it comes from, whichever window the desktop calls
// active at that moment: on Wayland none may be (the compositor had not activated the window
// yet, or another program has the focus), and a box without its window can open behind it.
// A window not shown yet has nothing to be over: the start-up's questions stand alone, in the
// middle of the screen.
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "fontmap/FMColorPalette.h"
#include "textboard/TextBoardEdit.h"
#include "tools/OptionsDialog.h"
#include "widgets/ActionCollection.h"
#include "widgets/FormFrame.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

class TestMessageWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxesAreModalOverTheirWindow_data();
    void boxesAreModalOverTheirWindow();
};

void TestMessageWindows::boxesAreModalOverTheirWindow_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("window");
    QTest::newRow("first-run question") << "first"
                                        << "";
    QTest::newRow("start-up file") << "start"
                                   << "Quorvil";
    QTest::newRow("exit warning") << "exit"
                                  << "Quorvil";
    QTest::newRow("find bar") << "find"
                              << "Quorvil";
    QTest::newRow("colour palette") << "palette"
                                    << "FMColorPalette";
    QTest::newRow("options") << "options"
                             << "Options";
}

void TestMessageWindows::boxesAreModalOverTheirWindow()
{
    QFETCH(QString, source);
    QFETCH(QString, window);
    MainWindowFixture f(1024, 768,
                        source == QLatin1String("first") ? MainWindowFixture::Store::Empty
                                                         : MainWindowFixture::Store::Seeded);
    MessageDriver driver;
    // No window of the program is active when the box opens.
    const auto noneActive = [] { QApplication::setActiveWindow(nullptr); };
    if (source == QLatin1String("first")) {
        driver.yes();
        QVERIFY(f.start());
        QCOMPARE(driver.count(), 1);
        COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Init Information"));
        // The box's frame, as a window manager draws it, stands in the middle; offscreen draws
        // none, so the box itself may sit up to a frame's allowance off the middle.
        const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
        const QPoint off = driver.last().centre - middle;
        QVERIFY2(qAbs(off.x()) <= FormFrame::kWidth && qAbs(off.y()) <= FormFrame::kHeight,
                 qPrintable(QStringLiteral("%1,%2").arg(driver.last().centre.x()).arg(driver.last().centre.y())));
    } else if (source == QLatin1String("start")) {
        // The first activation reads the command line and runs once the window is shown;
        // offscreen, as on Wayland, the desktop has not activated the window by then.
        QVERIFY(f.start({QStringLiteral("/tmp/notes.doc")}));
        QTRY_COMPARE(driver.count(), 1);
    } else {
        QVERIFY(f.start());
        QuorvilControls &c = f.controls();
        if (source == QLatin1String("exit")) {
            f.window().commands().setChecked(QStringLiteral("DisplayEW"), true);
            c.TextBoard->setText(QStringLiteral("x"));
            driver.no();
            noneActive();
            QVERIFY(!f.window().close());
        } else if (source == QLatin1String("find")) {
            c.TextBoard->setText(QStringLiteral("abc"));
            f.window().runCommand(QStringLiteral("EditFind"));
            c.FindString->setText(QStringLiteral("zzz"));
            driver.ok();
            noneActive();
            c.FindNextButton->click();
        } else if (source == QLatin1String("palette")) {
            driver.ok();
            const auto guard = WhenModal::run<FMColorPalette>([&](FMColorPalette *p) {
                noneActive();
                p->findChild<QPushButton *>(QStringLiteral("ResetButton"))->click();
                p->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
                return true;
            });
            f.window().commands().trigger(QStringLiteral("FMFColor"));
        } else {
            driver.ok();
            const auto guard = WhenModal::run<OptionsDialog>([&](OptionsDialog *d) {
                noneActive();
                // OK with nothing changed: the box says so and the dialog stays.
                d->controls().cmdOK->click();
                d->reject();
                return true;
            });
            f.window().runCommand(QStringLiteral("ToolsOpt"));
        }
    }
    QCOMPARE(driver.count(), 1);
    QCOMPARE(driver.last().window, window);
}

QUORVIL_TEST_MAIN(TestMessageWindows)
#include "tst_messagewindows.moc"
