// Every number the settings store holds, set to the extremes of 32 bits in turn: the
// program starts, runs and exits cleanly with it (under the sanitizers, without undefined
// behaviour), and starts again from what it saved. Band widths and FontMap colours at their
// edges still show every tool and every character.
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "core/GlobalDeclarations.h"
#include "core/RegistryFunctions.h"
#include "core/SettingsLayout.h"

#include "fontmap/FontMapGrid.h"
#include "widgets/ColorResolve.h"
#include "widgets/CoolBar.h"
#include "widgets/ToolBar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSlider>

namespace {

// The layout's numbers: its REG_DWORD values and the texts that hold a decimal number.
bool holdsANumber(const SettingsLayout::Value &v)
{
    if (v.type == REG_DWORD)
        return true;
    bool number = false;
    v.value.toString().toInt(&number);
    return number;
}

// Whether the widget shows whole in `top`: its rectangle lies within each of its parents' and
// within top's.
bool shownWhole(const QWidget *widget, const QWidget *top)
{
    const QRect r(widget->mapTo(top, QPoint(0, 0)), widget->size());
    for (const QWidget *p = widget->parentWidget(); p && p != top; p = p->parentWidget()) {
        if (!QRect(p->mapTo(top, QPoint(0, 0)), p->size()).contains(r))
            return false;
    }
    return top->rect().contains(r);
}

// Whether `rect` of the image holds more than one colour: something is drawn there.
bool drawnIn(const QImage &image, const QRect &rect)
{
    const QRect r = rect & image.rect();
    if (r.isEmpty())
        return false;
    const QRgb first = image.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// The pixels of `rect` within `distance` of `color` in each of red, green and blue.
int pixelsNear(const QImage &image, const QRect &rect, const QColor &color, int distance = 40)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= distance && std::abs(c.green() - color.green()) <= distance
                && std::abs(c.blue() - color.blue()) <= distance)
                ++count;
        }
    }
    return count;
}

// The desktop's palette for one test, with text and background colours no colour value of
// the store would give by chance; the next test starts from the one before.
class DesktopPalette final
{
public:
    DesktopPalette()
        : m_before(QApplication::palette())
    {
        QPalette p = m_before;
        p.setColor(QPalette::Text, QColor(200, 0, 0));
        p.setColor(QPalette::Base, QColor(0, 0, 90));
        QApplication::setPalette(p);
    }
    ~DesktopPalette() { QApplication::setPalette(m_before); }

private:
    QPalette m_before;
};

} // namespace

class TestStoredNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void extremeNumbersStartCleanly_data();
    void extremeNumbersStartCleanly();
    void bandWidthsShowEveryTool_data();
    void bandWidthsShowEveryTool();
    void fontMapColorsShowTheCharacters_data();
    void fontMapColorsShowTheCharacters();

private:
    // The store as a first run left it, with one value set to `number`.
    void storeWith(const QString &key, const QString &name, qint32 number, quint32 type = REG_DWORD);

    QByteArray m_firstRunStore;
};

void TestStoredNumbers::initTestCase()
{
    {
        MainWindowFixture seeded;
    }
    m_firstRunStore = TestEnvironment::settingsBytes();
}

void TestStoredNumbers::storeWith(const QString &key, const QString &name, qint32 number, quint32 type)
{
    TestEnvironment::clearSettings();
    TestEnvironment::writeSettings(m_firstRunStore);
    FileRegistry store;
    RegistryFunctions(store).SetKeyValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(key), name, number, type);
}

void TestStoredNumbers::extremeNumbersStartCleanly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<qint32>("number");

    for (const SettingsLayout::Value &v : SettingsLayout::values()) {
        if (!holdsANumber(v))
            continue;
        for (const qint32 number : {qint32(0x7fffffff), qint32(0x80000000)}) {
            const QString key = v.key.isEmpty() ? QStringLiteral("Quorvil") : v.key;
            const QString row =
                QStringLiteral("%1\\%2=%3").arg(key, v.name).arg(quint32(number), 8, 16, QLatin1Char('0'));
            QTest::newRow(qPrintable(row)) << v.key << v.name << v.type << number;
        }
    }
}

void TestStoredNumbers::extremeNumbersStartCleanly()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(quint32, type);
    QFETCH(qint32, number);

    storeWith(key, name, number, type);
    // Twice: with the stored number, and with what the exit of the first run saved.
    for (int run = 0; run < 2; ++run) {
        MainWindowFixture f(1024, 768, MainWindowFixture::Store::AsItIs);

        // The one message a stored number may bring: a FontMap size too large for the screen.
        MessageDriver driver;
        driver.ok();
        QVERIFY(f.start());
        QVERIFY(f.window().isVisible());
        // Wherever the numbers said, the window is on the screen.
        QVERIFY(QRect(0, 0, 1024, 768).contains(f.window().pos()));
        QCOMPARE(driver.unexpected(), 0);
        for (const MessageDriver::Seen &seen : driver.seen())
            COMPARE_MESSAGE(seen, QStringLiteral("Quorvil FontMap Size Error"));
        f.window().close();
        QVERIFY(!f.window().isVisible());
    }
}

void TestStoredNumbers::bandWidthsShowEveryTool_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("number");
    for (const SettingsLayout::Value &v : SettingsLayout::values()) {
        if (v.key != QLatin1String("Bars"))
            continue;
        for (const qint32 number : {qint32(0), qint32(0xffffffff), qint32(0x7fffffff), qint32(30000)})
            QTest::addRow("%s=%x", qPrintable(v.name), quint32(number)) << v.name << number;
    }
}

// Whatever a band's stored width, every tool of every band (each toolbar button, the font
// box, the size slider, the counters, the map name's caption) shows inside its bar and is
// drawn there; the next start reads what this one saved.
void TestStoredNumbers::bandWidthsShowEveryTool()
{
    QFETCH(QString, name);
    QFETCH(qint32, number);
    storeWith(QStringLiteral("Bars"), name, number);
    for (int run = 0; run < 2; ++run) {
        MainWindowFixture f(1024, 768, MainWindowFixture::Store::AsItIs);
        QVERIFY(f.start());
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        QuorvilControls &c = f.controls();
        // A map loaded shows the FontMap bar's third band, the map's name.
        c.clbFontMap->setBandVisible(3, true);
        const QImage shot = f.window().grab().toImage();
        struct Bar
        {
            CoolBar *bar;
            QList<QWidget *> controls;
        };
        const Bar bars[] = {
            {c.CoolBarCM, {c.LoadSaveTB, c.FontNameCombo, c.FontSizeNumber, c.FontSizeSlider, c.QrvlDefTB}},
            {c.CoolBarTB,
             {c.TBOperationsTB, c.TextEditTB, c.FontFormatTB, c.TextAlignTB, c.NoOfChars, c.PercFilled,
              c.ProgressBack}},
            {c.clbFontMap, {c.tlbCustFMap, c.tlbCFMapFmt, c.tlbCFMapName}},
        };
        for (const auto &[bar, controls] : bars) {
            const QRect barRect(bar->mapTo(&f.window(), QPoint(0, 0)), bar->size());
            QVERIFY(f.window().rect().contains(barRect));
            for (QWidget *control : controls) {
                QList<QWidget *> tools{control};
                if (auto *toolbar = qobject_cast<ToolBar *>(control)) {
                    tools.clear();
                    for (const QString &key : toolbar->keys())
                        tools.append(toolbar->widgetForAction(toolbar->button(key)));
                }
                for (QWidget *tool : tools) {
                    const QString what =
                        control->objectName() + QLatin1Char(' ') + (tool ? tool->objectName() : QString());
                    QVERIFY2(tool && tool->isVisible(), qPrintable(what));
                    QVERIFY2(shownWhole(tool, bar), qPrintable(what));
                    QVERIFY2(drawnIn(shot, QRect(tool->mapTo(&f.window(), QPoint(0, 0)), tool->size())),
                             qPrintable(what));
                }
            }
        }
        f.window().close();
    }
}

void TestStoredNumbers::fontMapColorsShowTheCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("number");
    for (const char *name : {"ForeColor", "BackColor"}) {
        for (const quint32 number : {0x7fffffffu, 0xffffffffu, 0x800000ffu, 0x01000000u})
            QTest::addRow("%s=%x", name, number) << QString::fromLatin1(name) << qint32(number);
    }
}

// A stored FontMap colour that is no colour draws as its default: the desktop's text on its
// background, so the characters show.
void TestStoredNumbers::fontMapColorsShowTheCharacters()
{
    QFETCH(QString, name);
    QFETCH(qint32, number);
    DesktopPalette desktop;
    storeWith(QStringLiteral("FontMap"), name, number);
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::AsItIs);
    QVERIFY(f.start());
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    FontMapGrid *map = f.controls().FMapContainer;
    const QImage shot = map->grab().toImage();
    const QRect cell = map->cellRect('W' - 32).adjusted(2, 2, -2, -2);
    const QColor text = QApplication::palette().color(QPalette::Text);
    const QColor back = QApplication::palette().color(QPalette::Base);
    QVERIFY2(pixelsNear(shot, cell, text) >= 10, "the character is not drawn in the text colour");
    QVERIFY2(pixelsNear(shot, cell, back, 0) >= cell.width() * cell.height() / 2,
             "the cell is not drawn in the background colour");
}

QUORVIL_TEST_MAIN(TestStoredNumbers)
#include "tst_storednumbers.moc"
