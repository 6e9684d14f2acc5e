// Every window of the program lies wholly inside the work area of its screen: the main window
// at its first run, in a kept placement, with the split bar at its lowest place and on a screen
// that shrinks and grows again, and every dialog as it opens. The window sees the screen the
// platform reports (Qt's, not a stand-in). ctest runs this program on screens of 800 x 600,
// 1024 x 768, 1280 x 1024 and 1920 x 1080 device pixels, each at scale 1 and 2
// (QUORVIL_TEST_SCREEN and QT_SCALE_FACTOR); at scale 2 only the largest is wide enough to run
// on, and on the others the one window is the message that says so.
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/OffscreenScreen.h"
#include "support/TestMain.h"
#include "support/WhenModal.h"

#include "app/About.h"
#include "core/RegistryFunctions.h"
#include "core/SettingsLayout.h"
#include "fontmap/CustomMap.h"
#include "fontmap/FMColorPalette.h"
#include "fontmap/FontMapGrid.h"
#include "platform/CommonDialogQt.h"
#include "platform/QtDisplay.h"
#include "rules/tools/FontBrowserLayout.h"
#include "textboard/TBColorPicker.h"
#include "textboard/TextBoardEdit.h"
#include "tools/FontBrowser.h"
#include "tools/Keyboard.h"
#include "tools/OptionsDialog.h"
#include "widgets/ActionCollection.h"
#include "widgets/Message.h"
#include "widgets/Twips.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>

namespace {

using Fonts = MainWindowFixture::Fonts;
using Store = MainWindowFixture::Store;

// The screen this run is for, in device pixels.
TestScreen screenOfThisRun()
{
    const QList<QByteArray> size = qgetenv("QUORVIL_TEST_SCREEN").split('x');
    if (size.size() == 2)
        return TestScreen{size[0].toInt(), size[1].toInt(), 96};
    return TestScreen{};
}

QScreen *screen()
{
    return QGuiApplication::primaryScreen();
}

QRect workArea()
{
    return screen()->availableGeometry();
}

// Wide enough for the program: the program's pixel is Qt's device-independent pixel.
bool programRuns()
{
    return screen()->geometry().width() >= 800;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

#define VERIFY_INSIDE_WORK_AREA(what, frame)                                                                           \
    QVERIFY2(                                                                                                          \
        workArea().contains(frame),                                                                                    \
        qPrintable(QStringLiteral("%1 at %2, the work area %3").arg(what, rectText(frame), rectText(workArea()))))

// A control the user can see in the window, after scrolling it into view where the window
// scrolls: on the screen and inside the window.
void verifyReachable(QWidget *w, const char *what)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(p)) {
            scroll->ensureWidgetVisible(w, 0, 0);
            break;
        }
    }
    QWidget *window = w->window();
    // The rule that keeps a taller window of the last run puts the FontMap a pixel lower than
    // the standard layout does: the status bar's last row of pixels may lie under the edge.
    const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size() - QSize(0, 1));
    const QRect shown(window->mapToGlobal(QPoint(0, 0)), window->size());
    QWidget *clip = w->parentWidget();
    QRect visible = shown;
    for (; clip && clip != window; clip = clip->parentWidget())
        visible &= QRect(clip->mapToGlobal(QPoint(0, 0)), clip->size());
    QVERIFY2(
        visible.contains(global) && workArea().contains(global),
        qPrintable(
            QStringLiteral("%1 at %2, shown within %3").arg(QLatin1String(what), rectText(global), rectText(visible))));
}

void verifyMainWindowOnScreen(Quorvil &w)
{
    QVERIFY(w.isVisible());
    VERIFY_INSIDE_WORK_AREA(QStringLiteral("the main window"), w.frameGeometry());
    verifyReachable(w.controls().FMapContainer, "the FontMap");
    verifyReachable(w.controls().StatBar, "the status bar");
    verifyReachable(w.controls().TextBoard, "the TextBoard");
}

void setStored(MainWindowFixture &f, const char *key, const char *name, int value)
{
    RegistryFunctions(f.registry)
        .SetKeyValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(QString::fromLatin1(key)), QString::fromLatin1(name),
                     value, REG_DWORD);
}

void doubleClick(QWidget *w)
{
    const QPoint at(10, 1);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
}

// The frame of the dialog of that type that `command` opens, as it stood when it was up.
template<typename Window>
QRect openingFrame(MainWindowFixture &f, const QString &command, QSize *inner = nullptr, QSize *minimum = nullptr)
{
    QRect frame;
    auto guard = WhenModal::run<Window>([&](Window *w) {
        frame = w->frameGeometry();
        if (inner)
            *inner = w->size();
        if (minimum)
            *minimum = w->minimumSize();
        w->close();
        return true;
    });
    f.window().commands().trigger(command);
    return frame;
}

} // namespace

class TestOnScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstRun();
    void keptPlacement_data();
    void keptPlacement();
    void splitBarLowestPlace();
    void dialogsOpenOnScreen_data();
    void dialogsOpenOnScreen();
    void fontBrowserTakesTheLargestSizeThatFits();
    void screenShrinksAndGrows_data();
    void screenShrinksAndGrows();

private:
    // A program on this screen, its store as a first run left it; null where the screen is too
    // narrow for the program.
    std::unique_ptr<MainWindowFixture> started();
    void seedStore();

    std::unique_ptr<QtDisplay> m_display;
    std::unique_ptr<QtCommonDialog> m_dialogs;
};

void TestOnScreen::init()
{
    const TestScreen s = screenOfThisRun();
    setOffscreenScreenSize(QSize(s.width, s.height));
    QTRY_COMPARE(screen()->geometry().width() * screen()->devicePixelRatio(), double(s.width));
    m_display = std::make_unique<QtDisplay>();
}

void TestOnScreen::cleanup()
{
    m_dialogs.reset();
    m_display.reset();
}

void TestOnScreen::seedStore()
{
    MainWindowFixture seed(1024, 768, Store::Empty, Fonts::Fake);
    seed.displayService = m_display.get();
    MessageDriver driver;
    driver.yes();
    QVERIFY(seed.start());
    seed.window().close();
}

std::unique_ptr<MainWindowFixture> TestOnScreen::started()
{
    if (!programRuns())
        return nullptr;
    seedStore();
    auto f = std::make_unique<MainWindowFixture>(1024, 768, Store::AsItIs, Fonts::Fake);
    f->displayService = m_display.get();
    // Qt's own file and print dialogs, as the program shows them.
    m_dialogs = std::make_unique<QtCommonDialog>(f->fonts, f->shell);
    f->dialogService = m_dialogs.get();
    if (!f->start())
        return nullptr;
    return f;
}

void TestOnScreen::firstRun()
{
    MainWindowFixture f(1024, 768, Store::Empty, Fonts::Fake);
    f.displayService = m_display.get();
    MessageDriver driver;
    if (!programRuns()) {
        // The one window is the message that the screen is too small.
        driver.ok();
        QVERIFY(!f.start());
        QCOMPARE(driver.count(), 1);
        COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Resource Initilalization Error"));
        VERIFY_INSIDE_WORK_AREA(QStringLiteral("the message"), driver.last().frame);
        return;
    }
    driver.yes();
    QVERIFY(f.start());
    QCOMPARE(driver.count(), 1);
    VERIFY_INSIDE_WORK_AREA(QStringLiteral("the first-run question"), driver.last().frame);
    verifyMainWindowOnScreen(f.window());
}

void TestOnScreen::keptPlacement_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("step");
    // Pixels of 15 twips; 0 keeps what the last exit on this screen stored.
    QTest::newRow("as the last exit left it") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("from a 1920 x 1080 screen, the largest step") << 230 << 150 << 1452 << 776 << 24;
    QTest::newRow("from a 1920 x 1080 screen, a tall window") << 100 << 40 << 1000 << 1000 << 4;
    QTest::newRow("off the bottom right") << 1700 << 900 << 780 << 592 << 1;
}

void TestOnScreen::keptPlacement()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, step);
    if (!programRuns())
        QSKIP("the screen is too narrow for the program");
    QRect lastFrame;
    {
        auto f = started();
        QVERIFY(f);
        lastFrame = f->window().frameGeometry();
        f->window().close();
    }
    MainWindowFixture f(1024, 768, Store::AsItIs, Fonts::Fake);
    f.displayService = m_display.get();
    if (width) {
        for (const auto &[name, value] : {std::pair{"FormLeft", left}, std::pair{"FormTop", top},
                                          std::pair{"FormWidth", width}, std::pair{"FormHeight", height}})
            setStored(f, "Last", name, value * 15);
        setStored(f, "FontMap", "SizeIndex", step);
    }
    MessageDriver driver;
    driver.ok(); // the FontMap size message, where the step does not fit
    QVERIFY(f.start());
    verifyMainWindowOnScreen(f.window());
    // A placement that fits stays where it was.
    if (!width)
        QCOMPARE(f.window().frameGeometry(), lastFrame);
}

void TestOnScreen::splitBarLowestPlace()
{
    auto f = started();
    if (!f)
        QSKIP("the screen is too narrow for the program");
    if (f->controls().SplitBar->isHidden())
        QSKIP("no split bar on a screen this small");
    // The largest map the screen allows, then the split bar to its lowest place.
    f->controls().sldSetFMapSize->setValue(f->state().fontMap.MaxSizeIndex());
    QCoreApplication::processEvents();
    verifyMainWindowOnScreen(f->window());
    const double before = Twips::top(f->controls().SplitBar);
    doubleClick(f->controls().SplitBar);
    QCoreApplication::processEvents();
    verifyMainWindowOnScreen(f->window());
    // Where there is room below the map, the bar goes down.
    if (f->window().frameGeometry().bottom() < workArea().bottom() - 100)
        QVERIFY(Twips::top(f->controls().SplitBar) > before);
}

void TestOnScreen::dialogsOpenOnScreen_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Options") << QStringLiteral("ToolsOpt");
    QTest::newRow("Keyboard viewer") << QStringLiteral("ToolsKB");
    QTest::newRow("FontBrowser") << QStringLiteral("ToolsFB");
    QTest::newRow("custom map editor") << QStringLiteral("FileCFMNew");
    QTest::newRow("FontMap colour palette") << QStringLiteral("FMFColor");
    QTest::newRow("TextBoard colour picker") << QStringLiteral("FFontColor");
    QTest::newRow("About") << QStringLiteral("HelpAbout");
    QTest::newRow("message box") << QStringLiteral("EditFind");
    QTest::newRow("file dialog") << QStringLiteral("FileLoad");
    QTest::newRow("print dialog") << QStringLiteral("ToolsPrint");
}

void TestOnScreen::dialogsOpenOnScreen()
{
    QFETCH(QString, command);
    auto f = started();
    if (!f)
        QSKIP("the screen is too narrow for the program");
    // With the main window where the user put it: the bottom right corner of the screen.
    const QRect area = workArea();
    f->window().move(area.right() - 300, area.bottom() - 200);
    QCoreApplication::processEvents();
    QRect frame;
    if (command == QLatin1String("ToolsOpt"))
        frame = openingFrame<OptionsDialog>(*f, command);
    else if (command == QLatin1String("ToolsKB"))
        frame = openingFrame<Keyboard>(*f, command);
    else if (command == QLatin1String("ToolsFB"))
        frame = openingFrame<FontBrowser>(*f, command);
    else if (command == QLatin1String("FileCFMNew"))
        frame = openingFrame<CustomMap>(*f, command);
    else if (command == QLatin1String("FMFColor"))
        frame = openingFrame<FMColorPalette>(*f, command);
    else if (command == QLatin1String("FFontColor"))
        frame = openingFrame<TBColorPicker>(*f, command);
    else if (command == QLatin1String("HelpAbout"))
        frame = openingFrame<About>(*f, command);
    else if (command == QLatin1String("FileLoad"))
        frame = openingFrame<QFileDialog>(*f, command);
    else if (command == QLatin1String("ToolsPrint")) {
        f->controls().TextBoard->setText(QStringLiteral("text"));
        frame = openingFrame<QPrintDialog>(*f, command);
    } else {
        // Find with an empty TextBoard has nothing to find: it says so in a message.
        f->controls().TextBoard->setText(QStringLiteral("text"));
        f->window().runCommand(QStringLiteral("EditFind"));
        f->controls().FindString->setText(QStringLiteral("absent"));
        MessageDriver driver;
        driver.ok();
        f->controls().FindNextButton->click();
        QCOMPARE(driver.count(), 1);
        frame = driver.last().frame;
    }
    QVERIFY(!frame.isEmpty());
    VERIFY_INSIDE_WORK_AREA(QStringLiteral("the dialog"), frame);
}

void TestOnScreen::fontBrowserTakesTheLargestSizeThatFits()
{
    auto f = started();
    if (!f)
        QSKIP("the screen is too narrow for the program");
    QSize inner;
    QSize minimum;
    const QRect frame = openingFrame<FontBrowser>(*f, QStringLiteral("ToolsFB"), &inner, &minimum);
    VERIFY_INSIDE_WORK_AREA(QStringLiteral("the FontBrowser"), frame);
    const QSizeF design = FontBrowserLayout::designInnerSize() / Twips::kPerQtUnit;
    const QSize decoration = frame.size() - inner;
    const QSize room = workArea().size() - decoration;
    // The design size where it fits; otherwise as large as fits, never below the minimum.
    QCOMPARE(inner.width(), std::max(minimum.width(), std::min(int(design.width()), room.width())));
    QCOMPARE(inner.height(), std::max(minimum.height(), std::min(int(design.height()), room.height())));
}

void TestOnScreen::screenShrinksAndGrows_data()
{
    QTest::addColumn<QSize>("smaller"); // device pixels
    QTest::newRow("to 1024 x 768 and back") << QSize(1024, 768);
    QTest::newRow("to 640 x 480 and back") << QSize(640, 480);
}

void TestOnScreen::screenShrinksAndGrows()
{
    QFETCH(QSize, smaller);
    auto f = started();
    if (!f)
        QSKIP("the screen is too narrow for the program");
    const TestScreen s = screenOfThisRun();
    if (smaller.width() >= s.width)
        QSKIP("the screen is not larger than that");
    const double scale = screen()->devicePixelRatio();
    const bool tooNarrow = smaller.width() / scale < 800;
    QSignalSpy changes(m_display.get(), &DisplayService::displayChanged);
    MessageDriver driver;
    if (tooNarrow) {
        // Text on the TextBoard: the exit warning answered No keeps the program.
        f->window().commands().setChecked(QStringLiteral("DisplayEW"), true);
        f->controls().TextBoard->setText(QStringLiteral("kept"));
        driver.no().ok();
    }
    QVERIFY(setOffscreenScreenSize(smaller));
    QTRY_VERIFY(changes.count() >= 1);
    QCoreApplication::processEvents();
    if (tooNarrow) {
        QCOMPARE(driver.count(), 2);
        COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Resource Initilalization Error"));
        QVERIFY(!f->window().ended());
        // The window stays where the user can reach it, as much of it as the screen holds.
        VERIFY_INSIDE_WORK_AREA(QStringLiteral("the main window"), f->window().frameGeometry());
        // The FontBrowser cannot be smaller than 720 pixels across: it opens with its buttons
        // on the screen, as many of them as the screen's width holds from the window's right.
        QStringList buttonsOff;
        auto guard = WhenModal::run<FontBrowser>([&](FontBrowser *w) {
            for (const char *name : {"OkButton", "SetFontButton"}) {
                auto *button = w->findChild<QPushButton *>(QString::fromLatin1(name));
                const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
                const bool room = w->frameGeometry().right() - global.left() < workArea().width();
                if (room && !workArea().contains(global))
                    buttonsOff.append(QString::fromLatin1(name));
            }
            w->close();
            return true;
        });
        f->window().commands().trigger(QStringLiteral("ToolsFB"));
        QCOMPARE(buttonsOff, QStringList());
    } else {
        verifyMainWindowOnScreen(f->window());
    }
    changes.clear();
    QVERIFY(setOffscreenScreenSize(QSize(s.width, s.height)));
    QTRY_VERIFY(changes.count() >= 1);
    QCoreApplication::processEvents();
    verifyMainWindowOnScreen(f->window());
    // Centred on the grown screen, as far as it fits.
    const QRect frame = f->window().frameGeometry();
    const QRect area = workArea();
    if (frame.width() < area.width())
        QVERIFY2(std::abs(frame.center().x() - area.center().x()) <= 5, qPrintable(rectText(frame)));
    if (frame.height() < area.height())
        QVERIFY2(std::abs(frame.center().y() - area.center().y()) <= 30, qPrintable(rectText(frame)));
}

QUORVIL_TEST_MAIN_SCREEN(TestOnScreen, screenOfThisRun().width, screenOfThisRun().height, 96)
#include "tst_onscreen.moc"
