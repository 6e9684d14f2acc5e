// The main window's settings binding: every setting start-up applies to the window comes back
// as it went in when the exit collects it, at the edges of what the store can hold too, so a
// value the user never touched is written back unchanged.
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

#include "app/MainWindowSettings.h"
#include "core/SettingsLayout.h"
#include "textboard/TextBoardDocument.h"
#include "widgets/CoolBar.h"

// Registers Settings with Qt's metatype system, so QTest::addColumn<Settings> and QFETCH can carry
// a whole Settings value in each data row.
Q_DECLARE_METATYPE(Settings)

namespace {

// Full paths, newest first: `count` of them, then empty ranks.
template<std::size_t N>
std::array<QString, N> recentPaths(const QString &folder, int count)
{
    // Default-constructed QStrings fill every rank, so ranks from count onward stay empty; e.g.
    // recentPaths<9>(folder, 3) gives "folder/file 1.txt" to "folder/file 3.txt", then six empty
    // strings. The caller keeps count at most N, because paths is indexed directly.
    std::array<QString, N> paths;
    for (int i = 0; i < count; ++i)
        paths[std::size_t(i)] = QStringLiteral("%1/file %2.txt").arg(folder).arg(i + 1);
    return paths;
}

} // namespace

class TestMainWindowSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void applyThenCollect_data();
    void applyThenCollect();
    void collectReadsTheWindow();

private:
    // Rebuilt by init before each test function and each data row, and destroyed by cleanup, so
    // every row starts from a freshly started window.
    std::unique_ptr<MainWindowFixture> m_f;
};

void TestMainWindowSettings::init()
{
    m_f = std::make_unique<MainWindowFixture>(1024, 768, MainWindowFixture::Store::Seeded,
                                              MainWindowFixture::Fonts::Fake);
    // The store is seeded and the fonts are fake; if start fails, this QVERIFY stops the test
    // function before anything touches the window.
    QVERIFY(m_f->start());
}

void TestMainWindowSettings::cleanup()
{
    // Destroying the fixture between rows means nothing one row applied can leak into the next.
    m_f.reset();
}

void TestMainWindowSettings::applyThenCollect_data()
{
    // Each row carries one complete Settings value, and applyThenCollect expects it back member by
    // member.
    QTest::addColumn<Settings>("settings");

    // The first row takes the literal defaults, with a concrete font name, a size of 12 and
    // SizeIndex 3 filled in.
    Settings defaults = SettingsLayout::literalDefaults();
    defaults.TBFontName = QStringLiteral("DejaVu Sans");
    defaults.TBFontSize = 12;
    defaults.SizeIndex = 3;
    QTest::newRow("first-run defaults") << defaults;

    // Every flag is off, numbers are at the lowest tried, and strings and list ranks are empty.
    // This shows that empty strings and zero widths come back as they went in and are not replaced
    // by defaults.
    Settings low = defaults;
    low.TBFontName.clear();
    low.TBFontSize = 8;
    low.TBFontStyle = {0, 0, 0, 0};
    low.TBAlignment = 0;
    low.TBFontColorIndex = 0;
    low.TBFontColorName.clear();
    // The colour members are set through FontMapColors::store rather than one by one, from one RGB
    // colour and one system colour, so both kinds of colour go through the round trip.
    FontMapColors::store({rgbColor(0, 0, 0), 0, 0, QString()}, {systemColor(0), 0, 0, QString()}, low);
    low.Hilite = false;
    low.Borders = 0;
    low.SizeIndex = 1;
    low.InitMap = false;
    low.InitMapPath.clear();
    low.ZoomView = low.CodeView = low.KeyStrokeView = false;
    low.ZoomSize = 8;
    low.TXTLoadSet = low.QUFUnLoadSet = low.CopyDialog = low.ExitWarning = false;
    low.OverwriteWarning = low.ColorScheme = low.ToolTips = false;
    low.MainBandWidth.fill(0);
    low.TBBandWidth.fill(0);
    low.FMBandWidth.fill(0);
    low.FileMRU = {};
    low.CFMRU = {};
    low.LFLoadPath = low.LFSavePath = low.LMLoadPath = low.LMSavePath = QString();
    QTest::newRow("lowest, off and empty") << low;

    // Flags are on and numbers large: SizeIndex 999 and band widths of a million. Paths and colour
    // names hold accents, spaces and "&", and every list rank is filled, so any clamping or
    // re-encoding on the way through would show.
    Settings high = defaults;
    high.TBFontName = QStringLiteral("DejaVu Serif");
    high.TBFontSize = 36;
    high.TBFontStyle = {1, 1, 1, 1};
    high.TBAlignment = 2;
    high.TBFontColorIndex = 15;
    high.TBFontColorName = QStringLiteral("Bright White");
    FontMapColors::store({rgbColor(255, 255, 255), 2, 47, QStringLiteral("Custom Colour 40 \u00e9\u00e8")},
                         {systemColor(24), 2, 39, QStringLiteral("Info Background")}, high);
    high.Hilite = true;
    high.Borders = 1;
    high.SizeIndex = 999;
    high.InitMap = true;
    high.InitMapPath = QStringLiteral("/home/ann/Maps \u00fcber/Accents & more.QCM");
    high.ZoomSize = 72;
    high.VCPosition = QStringLiteral("R");
    high.MainBandWidth.fill(1'000'000);
    high.TBBandWidth.fill(1'000'000);
    high.FMBandWidth.fill(1'000'000);
    high.FileMRU = recentPaths<9>(QStringLiteral("/home/ann/Docs \u00e9"), 9);
    high.CFMRU = recentPaths<5>(QStringLiteral("/home/ann/Maps"), 5);
    high.LFLoadPath = QStringLiteral("/home/ann/Docs \u00e9/");
    high.LFSavePath = QStringLiteral("/tmp/");
    high.LMLoadPath = QStringLiteral("/home/ann/Maps/");
    high.LMSavePath = QStringLiteral("/");
    QTest::newRow("highest, on and full") << high;

    // Mixed style flags, plus lists only part full (3 of 9 and 1 of 5 ranks), check that filled
    // ranks followed by empty ones keep their positions.
    Settings partly = defaults;
    partly.TBFontStyle = {0, 1, 0, 1};
    partly.TBAlignment = 1;
    partly.VCPosition = QStringLiteral("L");
    partly.CodeView = false;
    partly.ExitWarning = false;
    partly.FileMRU = recentPaths<9>(QStringLiteral("/docs"), 3);
    partly.CFMRU = recentPaths<5>(QStringLiteral("/maps"), 1);
    QTest::newRow("mixed, lists part full") << partly;
}

void TestMainWindowSettings::applyThenCollect()
{
    QFETCH(Settings, settings);
    // The window's own binding: apply pushes the values into the window's parts, and collect reads
    // them back from those parts, as collectReadsTheWindow relies on.
    MainWindowSettings &binding = m_f->window().settings();

    binding.apply(settings);
    const Settings collected = binding.collect();

    // Every value of the settings table, through its member; the window's place is the
    // frame's, fitted to the screen, and not the binding's.
    int compared = 0;
    // Walking the settings table instead of naming members means an entry added to SettingsLayout
    // is checked without changing this test.
    for (const SettingsLayout::Value &v : SettingsLayout::values()) {
        // Entries without a get function can't be compared, and the Last\Form entries are left out
        // for the reason given above.
        if (!v.get || (v.key == QLatin1String("Last") && v.name.startsWith(QLatin1String("Form"))))
            continue;
        // The entry is named as key, backslash, name, so a failure message points straight at the
        // table entry that came back different.
        const QString where = v.key + QLatin1Char('\\') + v.name;
        QVERIFY2(v.get(collected) == v.get(settings),
                 qPrintable(where + QStringLiteral(": ") + v.get(collected).toString() + QStringLiteral(" != ")
                            + v.get(settings).toString()));
        ++compared;
    }
    // Guards against a loop that compares nothing, such as an empty table or a filter that skips
    // too much.
    QVERIFY(compared > 50);
}

// What the user changed while the program ran is what the exit collects, not what start-up
// applied.
void TestMainWindowSettings::collectReadsTheWindow()
{
    Quorvil &w = m_f->window();
    // Defaults are applied first. The changes below then go straight to the window's parts without
    // passing through the binding, so collect has to read those parts and not a copy kept at
    // apply.
    w.settings().apply(SettingsLayout::literalDefaults());

    w.toggles().set(Toggles::ExitWarning, false);
    w.views().setPosition(QStringLiteral("R"));
    w.views().setZoomSize(20);
    w.fontMapColors().setHilite(true);
    w.state().fontMap.setSizeIndex(5);
    w.state().fontMap.setCFMSaveFolder(QStringLiteral("/maps/"));
    w.textBoardFont().setSize(20);
    w.textBoardDocument().setTBLoadFolder(QStringLiteral("/docs/"));
    // Band 2 of the text-board bar is checked as TBBandWidth[1] below, so the bar's band numbers
    // run one above the array index.
    m_f->controls().CoolBarTB->setBandWidth(2, 1234);

    const Settings collected = w.settings().collect();
    QCOMPARE(collected.ExitWarning, false);
    QCOMPARE(collected.VCPosition, QStringLiteral("R"));
    QCOMPARE(collected.ZoomSize, 20);
    QCOMPARE(collected.Hilite, true);
    QCOMPARE(collected.SizeIndex, 5);
    QCOMPARE(collected.LMSavePath, QStringLiteral("/maps/"));
    QCOMPARE(collected.TBFontSize, 20);
    QCOMPARE(collected.LFLoadPath, QStringLiteral("/docs/"));
    QCOMPARE(collected.TBBandWidth[1], 1234);
}

QUORVIL_TEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindowsettings.moc"
