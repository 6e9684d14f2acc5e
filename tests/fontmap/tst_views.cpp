// The Zoom, Code and KeyStroke views: switched from the Views menu, the views toolbar and their
// right-click menus, the zoom size with its slider, number and edit, and labels that hold
// their texts.
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

#include "core/SettingsLayout.h"
#include "fontmap/FontMapGrid.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/MainMenu.h"
#include "widgets/ToolBar.h"
#include "widgets/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtMath>

#include <functional>

namespace {

using Fonts = MainWindowFixture::Fonts;
using Store = MainWindowFixture::Store;

// The Views menu items that must show in its menu bar form; the first three are the view switches
// that the tests take with mid(0, 3).
const QStringList kViewMenu{QStringLiteral("ViewZoom"), QStringLiteral("ViewCode"), QStringLiteral("ViewKS"),
                            QStringLiteral("ViewSep"), QStringLiteral("ViewAll")};

// The items of a menu that show.
QStringList shownItems(const QMenu *menu)
{
    QStringList names;
    // Hidden actions are skipped, so a pop-up that hides the other views' items lists only its
    // own.
    for (const QAction *a : menu->actions()) {
        if (a->isVisible())
            names.append(a->objectName());
    }
    return names;
}

// A right-click on `target`. While the pop-up that it opens is up, `whileOpen` gets it (or
// null when none opened); then the pop-up is closed with `key` (Esc by default).
void rightClick(QWidget *target, const std::function<void(QMenu *)> &whileOpen, Qt::Key key = Qt::Key_Escape)
{
    bool ran = false;
    // The timer is armed before the press so that it fires from the event loop once the press has
    // been handled and the pop-up, if any, is up. The lambda takes `ran` and `whileOpen` by
    // reference, so this function may not return before it runs.
    QTimer::singleShot(0, target, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        whileOpen(popup);
        ran = true;
        if (popup)
            QTest::keyClick(popup, key);
    });
    QTest::mousePress(target, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseRelease(target, Qt::RightButton, {}, QPoint(3, 3));
    // Waits until the lambda has run; a fault in it shows here.
    QTRY_VERIFY(ran);
    // Lets the pop-up's closing, and any item chosen with `key`, take effect before the caller
    // checks the view.
    QCoreApplication::processEvents();
}

} // namespace

// The fixture `m_f`, the controls through c() and editInPlace come from MainWindowTest.
class TestViews : public QObject, protected MainWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void switchView_data();
    void switchView();
    void popUpShowsOnlyItsItem_data();
    void popUpShowsOnlyItsItem();
    void popUpKeepsTheToolbarButtons_data();
    void popUpKeepsTheToolbarButtons();
    void leftClickOpensNoMenu();
    void allViews_data();
    void allViews();
    void allViewsAtStartUp();
    void zoomEdit_data();
    void zoomEdit();
    void zoomNumberOpensNoEditWhileOff();
    void zoomSliderSizesLetter();
    void labelsFitTheirText();
    void zoomViewShowsItsWholeBorder_data();
    void zoomViewShowsItsWholeBorder();

private:
    // The view's on-screen state: its menu check, its button, and what its labels show.
    void verifyView(const QString &item, bool on);
};

void TestViews::init()
{
    m_f = std::make_unique<MainWindowFixture>(1024, 768, Store::Seeded, Fonts::Fake);
    QVERIFY(m_f->start());
    // Every test starts from all three views on, the state verifyView(item, true) expects.
    for (const QString &item : kViewMenu.mid(0, 3))
        QVERIFY(m_f->window().commands().isChecked(item));
}

void TestViews::cleanup()
{
    m_f.reset();
}

void TestViews::verifyView(const QString &item, bool on)
{
    QCOMPARE(m_f->window().commands().isChecked(item), on);
    const QString onOff = on ? QStringLiteral("On") : QStringLiteral("Off");
    if (item == QLatin1String("ViewZoom")) {
        // The toolbar reports a checked button as 1.
        QCOMPARE(c().ViewsTB->value(QStringLiteral("Zoom")), on ? 1 : 0);
        QCOMPARE(c().ZoomSizeSlider->isEnabled(), on);
        // When on, the number shows the slider's value (72 at start); when off, the word "Off".
        QCOMPARE(c().ZoomSizeNumber->text(), on ? QString::number(c().ZoomSizeSlider->value()) : onOff);
        if (!on)
            QVERIFY(c().TextZoom->text().isEmpty());
    } else if (item == QLatin1String("ViewCode")) {
        QCOMPARE(c().ViewsTB->value(QStringLiteral("Code")), on ? 1 : 0);
        // While switched on and not yet hovered again, each code label reads "On"; off, each reads
        // "Off".
        for (QLabel *code : {c().AscCode, c().HexCode, c().OctCode, c().BinCode})
            QCOMPARE(code->text(), onOff);
    } else {
        QCOMPARE(c().ViewsTB->value(QStringLiteral("KS")), on ? 1 : 0);
        QCOMPARE(c().KS->text(), onOff);
    }
}

void TestViews::switchView_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("accessKey");
    // Each view pairs with its access key, which picks its item both in the Views menu and in its
    // right-click pop-up.
    const struct
    {
        const char *item;
        Qt::Key key;
    } views[] = {{"ViewZoom", Qt::Key_Z}, {"ViewCode", Qt::Key_C}, {"ViewKS", Qt::Key_K}};
    for (const auto &v : views) {
        // Nine rows: three views, each switched from the menu, the toolbar and its right-click
        // pop-up.
        for (const char *place : {"menu", "toolbar", "right-click"})
            QTest::addRow("%s from the %s", v.item, place)
                << QString::fromLatin1(v.item) << QString::fromLatin1(place) << int(v.key);
    }
}

void TestViews::switchView()
{
    QFETCH(QString, item);
    QFETCH(QString, place);
    QFETCH(int, accessKey);
    // The signal is emitted directly, with no mouse; cell 33 ("A") fills the views before the
    // first switch.
    Q_EMIT c().FMapContainer->cellMouseMove(65 - 32);
    QAction *action = m_f->window().commands().action(item);
    const auto flip = [&] {
        if (place == QLatin1String("menu")) {
            QMenu *views = c().menu->menu(QStringLiteral("ItemView"));
            // The menu is opened, then the access key picks the item, as a user typing it would.
            views->popup(QPoint(0, 0));
            QTest::keyClick(views, Qt::Key(accessKey));
        } else if (place == QLatin1String("toolbar")) {
            QTest::mouseClick(c().ViewsTB->widgetForAction(action), Qt::LeftButton);
        } else {
            // Right-clicks go to each view's own widget: the zoom letter, or the cover over the
            // code or keystroke labels.
            QWidget *target = item == QLatin1String("ViewZoom")   ? static_cast<QWidget *>(c().TextZoom)
                              : item == QLatin1String("ViewCode") ? c().CVACover
                                                                  : c().KVACover;
            rightClick(
                target, [](QMenu *popup) { QVERIFY(popup); }, Qt::Key(accessKey));
        }
    };
    // The first flip switches the view off and the second on again, since every test starts with
    // it on.
    flip();
    verifyView(item, false);
    // A hover leaves a switched-off view alone.
    Q_EMIT c().FMapContainer->cellMouseMove(66 - 32);
    verifyView(item, false);
    flip();
    verifyView(item, true);
    // After the pop-up has hidden the other items, the Views menu must show all five again.
    QCOMPARE(shownItems(c().menu->menu(QStringLiteral("ItemView"))), kViewMenu);
}

void TestViews::popUpShowsOnlyItsItem_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("item");
    // Every zoom control, and the container itself, opens a pop-up that holds only ViewZoom.
    QTest::newRow("container") << "ViewsContainer"
                               << "ViewZoom";
    QTest::newRow("zoom size caption") << "ZoomSizeLabel"
                                       << "ViewZoom";
    QTest::newRow("zoom size number") << "ZoomSizeNumber"
                                      << "ViewZoom";
    QTest::newRow("zoom size slider") << "ZoomSizeSlider"
                                      << "ViewZoom";
    QTest::newRow("zoom letter") << "TextZoom"
                                 << "ViewZoom";
    QTest::newRow("code view") << "CVACover"
                               << "ViewCode";
    QTest::newRow("keystroke view") << "KVACover"
                                    << "ViewKS";
}

void TestViews::popUpShowsOnlyItsItem()
{
    QFETCH(QString, target);
    QFETCH(QString, item);
    // The container is looked up by its own name, since findChild searches only its children.
    QWidget *widget = c().ViewsContainer->objectName() == target ? c().ViewsContainer
                                                                 : c().ViewsContainer->findChild<QWidget *>(target);
    QVERIFY(widget);
    QStringList shown;
    // If no pop-up opened, `shown` stays empty and the comparison fails.
    rightClick(widget, [&shown](QMenu *popup) {
        if (popup)
            shown = shownItems(popup);
    });
    QCOMPARE(shown, QStringList{item});
    QCOMPARE(shownItems(c().menu->menu(QStringLiteral("ItemView"))), kViewMenu);
    // Closed without a choice: the view is as it was.
    verifyView(item, true);
}

void TestViews::popUpKeepsTheToolbarButtons_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("zoom letter") << "TextZoom";
    QTest::newRow("code view") << "CVACover";
    QTest::newRow("keystroke view") << "KVACover";
}

void TestViews::popUpKeepsTheToolbarButtons()
{
    QFETCH(QString, target);
    // The window is shown so that the toolbar grab has a real on-screen layout to compare.
    m_f->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_f->window()));
    ToolBar *bar = c().ViewsTB;
    const QImage before = bar->grab().toImage();
    QStringList hidden;
    QImage during;
    // While the pop-up is open, any view button that is missing or hidden is listed, and the
    // toolbar is grabbed again.
    rightClick(c().ViewsContainer->findChild<QWidget *>(target), [&](QMenu *popup) {
        QVERIFY(popup);
        for (const char *item : {"ViewZoom", "ViewCode", "ViewKS"}) {
            const QWidget *button = bar->widgetForAction(m_f->window().commands().action(QString::fromLatin1(item)));
            if (!button || !button->isVisible())
                hidden << QString::fromLatin1(item);
        }
        during = bar->grab().toImage();
    });
    // The "Z", "#" and "K" buttons stay where they were while the pop-up is open.
    QCOMPARE(hidden, QStringList());
    // A pixel-for-pixel match means no button moved, vanished or changed while the pop-up was up.
    QCOMPARE(during, before);
}

void TestViews::leftClickOpensNoMenu()
{
    // Only a right click opens a view's pop-up; a left click on the code cover and a middle click
    // on the zoom letter open none and leave the view on.
    QTest::mouseClick(c().CVACover, Qt::LeftButton);
    QTest::mouseClick(c().TextZoom, Qt::MiddleButton);
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activePopupWidget());
    verifyView(QStringLiteral("ViewCode"), true);
}

void TestViews::allViews_data()
{
    QTest::addColumn<QString>("item");
    for (const QString &item : kViewMenu.mid(0, 3))
        QTest::newRow(qPrintable(item)) << item;
}

void TestViews::allViews()
{
    // "All Views" is checked exactly while all three views are on, however they were switched.
    QFETCH(QString, item);
    ActionCollection &commands = m_f->window().commands();
    const auto allOn = [&commands] { return commands.isChecked(QStringLiteral("ViewAll")); };
    QVERIFY(allOn());
    // Triggering a view item toggles it, so two triggers return to all on.
    commands.trigger(item);
    QVERIFY(!allOn());
    commands.trigger(item);
    QVERIFY(allOn());

    // From all on, the item switches all off; from any other state, all on.
    commands.trigger(QStringLiteral("ViewAll"));
    QVERIFY(!allOn());
    for (const QString &view : kViewMenu.mid(0, 3))
        verifyView(view, false);
    // One view back on is not all on, so ViewAll then switches all on instead of all off.
    commands.trigger(item);
    QVERIFY(!allOn());
    commands.trigger(QStringLiteral("ViewAll"));
    QVERIFY(allOn());
    for (const QString &view : kViewMenu.mid(0, 3))
        verifyView(view, true);
}

void TestViews::allViewsAtStartUp()
{
    // A view stored off starts the item unchecked.
    MainWindowFixture f(1024, 768, Store::Seeded, Fonts::Fake);
    QVERIFY(f.registry.setValue(SettingsLayout::keyPath(QStringLiteral("Views")), QStringLiteral("KeyStroke"),
                                RegData{REG_SZ, "False"}));
    QVERIFY(f.start());
    ActionCollection &commands = f.window().commands();
    QVERIFY(!commands.isChecked(QStringLiteral("ViewKS")));
    QVERIFY(!commands.isChecked(QStringLiteral("ViewAll")));
}

void TestViews::zoomEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("size");
    // From the zoom size 72.
    QTest::newRow("20") << "20" << int(Qt::Key_Return) << 20;
    QTest::newRow("100") << "100" << int(Qt::Key_Return) << 72;
    QTest::newRow("3") << "3" << int(Qt::Key_Enter) << 8;
    QTest::newRow("too large for 16 bits") << "40000" << int(Qt::Key_Return) << 72;
    QTest::newRow("not a number") << "big" << int(Qt::Key_Return) << 72;
    QTest::newRow("Esc") << "20" << int(Qt::Key_Escape) << 72;
}

void TestViews::zoomEdit()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, size);
    QCOMPARE(c().ZoomSizeSlider->value(), 72);
    editInPlace(c().ZoomSizeNumber, "ZoomSizeEdit", typed, Qt::Key(key));
    // Stops here if the edit failed, so the checks below don't pile up failures from one fault.
    if (QTest::currentTestFailed())
        return;
    // Slider, number label, letter font and the views' stored size must all agree.
    QCOMPARE(c().ZoomSizeSlider->value(), size);
    QCOMPARE(c().ZoomSizeNumber->text(), QString::number(size));
    QCOMPARE(c().TextZoom->font().pointSize(), size);
    QCOMPARE(m_f->window().views().zoomSize(), size);
}

void TestViews::zoomNumberOpensNoEditWhileOff()
{
    // Trigger toggles zoom from on to off.
    m_f->window().commands().trigger(QStringLiteral("ViewZoom"));
    QCOMPARE(c().ZoomSizeNumber->text(), QStringLiteral("Off"));
    QTest::mouseClick(c().ZoomSizeNumber, Qt::LeftButton);
    // The edit may never have been created, so null counts as not opened.
    QVERIFY(!c().ZoomSizeEdit || c().ZoomSizeEdit->isHidden());
}

void TestViews::zoomSliderSizesLetter()
{
    QLabel *zoom = c().TextZoom;
    // Cell 55 is code 87, "W", a wide letter for the fit checks below.
    Q_EMIT c().FMapContainer->cellMouseMove(87 - 32);
    QCOMPARE(zoom->text(), QStringLiteral("W"));
    QCOMPARE(zoom->font().pointSize(), 72);
    QCOMPARE(zoom->font().family(), c().TextBoard->font().family());
    // The letter, 72 points high, fits the Zoom view.
    const QFontMetrics large(zoom->font());
    QVERIFY(large.height() <= zoom->contentsRect().height());
    QVERIFY(large.horizontalAdvance(QLatin1Char('W')) <= zoom->contentsRect().width());

    // Dragging the thumb sizes the letter at once and shows the size.
    QSlider *slider = c().ZoomSizeSlider;
    // With the slider held down, setSliderPosition moves the thumb as a drag would, and the letter
    // and number must follow at once.
    slider->setSliderDown(true);
    slider->setSliderPosition(30);
    QCOMPARE(zoom->font().pointSize(), 30);
    QCOMPARE(c().ZoomSizeNumber->text(), QStringLiteral("30"));
    slider->setSliderDown(false);
    // The keyboard moves it too.
    slider->setFocus();
    // PageDown from 30 gives 25, so the page step is 5.
    QTest::keyClick(slider, Qt::Key_PageDown);
    QCOMPARE(zoom->font().pointSize(), 25);
    QCOMPARE(c().ZoomSizeNumber->text(), QStringLiteral("25"));
    QVERIFY(QFontMetrics(zoom->font()).height() < large.height());
}

void TestViews::labelsFitTheirText()
{
    // Each caption holds its text and each value its widest one, one row after another, and
    // no label runs into the next one or out of the container.
    const struct
    {
        // Each row gives a caption, its value label and the widest texts that label must hold.
        const char *caption;
        QLabel *value;
        QStringList values;
    } rows[] = {
        {"ZoomSizeLabel", c().ZoomSizeNumber, {"72", "Off"}},
        {"AscCodeCaption", c().AscCode, {"255", "On", "Off"}},
        {"HexCodeCaption", c().HexCode, {"FF", "On", "Off"}},
        {"OctCodeCaption", c().OctCode, {"377", "On", "Off"}},
        {"BinCodeCaption", c().BinCode, {"11111111", "On", "Off"}},
        {"KSCaption", c().KS, {"Alt+0255", "Space Bar", "Off"}},
    };
    // The right edge of the container's contents, which no value may pass.
    const int right = c().ViewsContainer->contentsRect().right();
    QLabel *previous = nullptr;
    for (const auto &row : rows) {
        auto *caption = c().ViewsContainer->findChild<QLabel *>(QString::fromLatin1(row.caption));
        QVERIFY(caption);
        const QFontMetricsF metrics(caption->font());
        QVERIFY2(metrics.horizontalAdvance(caption->text()) <= caption->width(), row.caption);
        QVERIFY(metrics.height() <= caption->height());
        for (const QString &v : row.values)
            QVERIFY2(QFontMetricsF(row.value->font()).horizontalAdvance(v) <= row.value->width(), qPrintable(v));
        // The caption ends before its value begins.
        QVERIFY2(caption->geometry().right() < row.value->geometry().left(), row.caption);
        QVERIFY(row.value->geometry().right() <= right);
        // Rows that share a line must not overlap: the previous value ends before this caption.
        if (previous && previous->y() == caption->y())
            QVERIFY2(previous->geometry().right() < caption->geometry().left(), row.caption);
        previous = row.value;
    }
    // The check runs at the scale the environment asks for.
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    // Confirms the layout was measured at the scale asked for: QT_SCALE_FACTOR when set, else 1.
    QCOMPARE(c().ViewsContainer->devicePixelRatioF(), scale);
}

void TestViews::zoomViewShowsItsWholeBorder_data()
{
    QTest::addColumn<QString>("side");
    QTest::newRow("views on the left") << "VCOnL";
    QTest::newRow("views on the right") << "VCOnR";
}

void TestViews::zoomViewShowsItsWholeBorder()
{
    // The zoom view's box shows on all four sides, as the window draws it in device pixels: at
    // 1.25 its right side fell on the container's last column and was lost.
    QFETCH(QString, side);
    // Triggers the action that places the views on the left or the right side, as the row names
    // say.
    m_f->window().commands().trigger(side);
    QLabel *zoom = c().TextZoom;
    // The letter is cleared so that, along the middle row and column, only the border can be dark.
    zoom->clear();
    QWidget *window = zoom->window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The whole window, so that each control falls on the device pixels it falls on on screen.
    const QImage shown = window->grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    const QRectF logical(zoom->mapTo(window, QPoint(0, 0)), zoom->size());
    // The logical rectangle is scaled to device pixels and rounded outward by toAlignedRect.
    const QImage image = shown.copy(QRectF(logical.topLeft() * scale, logical.size() * scale).toAlignedRect());
    // A line of one pixel of the program spans this many device pixels, from a fraction on.
    const int line = qCeil(scale) + 1;
    // Dark means a grey level below 128 out of 255.
    const auto dark = [&image](const QPoint &p) { return qGray(image.pixel(p)) < 128; };
    const auto anyDark = [&dark](int from, int to, const std::function<QPoint(int)> &at) {
        for (int i = from; i < to; ++i) {
            if (dark(at(i)))
                return true;
        }
        return false;
    };
    const int w = image.width();
    const int h = image.height();
    // Each side is probed on the middle row or column, within `line` pixels of that edge.
    QVERIFY2(anyDark(0, line, [h](int x) { return QPoint(x, h / 2); }), "left");
    QVERIFY2(anyDark(w - line, w, [h](int x) { return QPoint(x, h / 2); }), "right");
    QVERIFY2(anyDark(0, line, [w](int y) { return QPoint(w / 2, y); }), "top");
    QVERIFY2(anyDark(h - line, h, [w](int y) { return QPoint(w / 2, y); }), "bottom");
}

QUORVIL_TEST_MAIN(TestViews)
#include "tst_views.moc"
