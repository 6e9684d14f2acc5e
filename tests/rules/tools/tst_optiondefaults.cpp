/*
 * Tests the rules the options dialog applies when it opens, saves and compares settings. Each open
 * case seeds an in-memory registry with every layout key and the first run's dialog values, plants
 * or removes one stored value, and checks what OptionDefaults::open returns and what it writes
 * back. Other cases check the order, types and stored forms of OptionDefaults::writes, that
 * writing and then opening gives back the same settings, which edits OptionsChangeTest::changed
 * counts, and how StartupMap splits and matches paths.
 */
#include "core/GlobalDeclarations.h"
#include "core/SettingsAccess.h"
#include "core/SettingsLayout.h"
#include "platform/fakes/MemoryRegistry.h"
#include "rules/tools/OptionDefaults.h"
#include "rules/tools/OptionsChangeTest.h"
#include "rules/tools/StartupMap.h"

#include <QTest>

#include <functional>
#include <optional>

namespace {

using Field = std::function<QVariant(const Settings &)>;
using Change = std::function<void(Settings &)>;

// What the first run stores, with a font, for the values the dialog reads.
Settings firstRun()
{
    // Starts from the layout's literal defaults and sets a font and a load path, so the cases have
    // non-empty values to keep or lose.
    Settings s = SettingsLayout::literalDefaults();
    s.TBFontName = QStringLiteral("Liberation Sans");
    s.TBFontSize = 12;
    s.LMLoadPath = QStringLiteral("/home/ann/Maps/");
    return s;
}

// A store holding every key, and the first run's values of the dialog.
void seed(MemoryRegistry &store)
{
    // Every key is created first, so the seeded writes and any write-back from open land in keys
    // that already exist.
    for (const QString &key : SettingsLayout::keys())
        store.createKey(SettingsLayout::keyPath(key));
    SettingsAccess access(store);
    access.writeMany(OptionDefaults::writes(firstRun()));
    // The load path sits under Last and is not among the dialog's writes, so it is written on its
    // own.
    access.write(QStringLiteral("Last"), QStringLiteral("LMLoadPath"), firstRun().LMLoadPath);
}

// Packs the value as a four-byte little-endian DWORD: 256 gives bytes 00 01 00 00, and -1, cast to
// unsigned first, gives FF FF FF FF.
RegData dword(qint32 n)
{
    RegData d{REG_DWORD, QByteArray(4, '\0')};
    for (int i = 0; i < 4; ++i)
        d.bytes[i] = char((quint32(n) >> (8 * i)) & 0xFF);
    return d;
}

RegData text(const QString &t)
{
    // Text is stored as REG_SZ holding the UTF-8 bytes, with no terminator appended.
    return RegData{REG_SZ, t.toUtf8()};
}

} // namespace

// These declarations let QTest carry the lambdas and registry values as data columns.
Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(RegData)
Q_DECLARE_METATYPE(std::optional<RegData>)

class TestOptionDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init before each test function and each of its data rows; emplace destroys the
    // previous program state before building the new one.
    void init() { m_program.emplace(); }
    void repairsAtOpening_data();
    void repairsAtOpening();
    void openHoldsValuesToTheirControls_data();
    void openHoldsValuesToTheirControls();
    void writesInOrderWithLayoutTypes();
    void storedForms_data();
    void storedForms();
    void writtenValuesReadBackUnchanged();
    void changeTest_data();
    void changeTest();
    void startupMap_data();
    void startupMap();

private:
    // Each case begins with a fresh program state.
    std::optional<GlobalDeclarations> m_program;
};

// In these rows a letter outside 33..255, or one stored as text, opens as 64 and is written back
// as a DWORD; a start outside 33..243 opens as 60 and is written back; values in range stay in the
// store untouched.
void TestOptionDefaults::repairsAtOpening_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<RegData>>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("written");

    const QString letter = QStringLiteral("ZoomedLetter");
    const QString start = QStringLiteral("OFMapStart");
    // A missing value counts as invalid too: it shows as 64 and is created.
    QTest::newRow("letter missing") << letter << std::optional<RegData>() << 64 << true;
    QTest::newRow("letter 20") << letter << std::optional(dword(20)) << 64 << true;
    QTest::newRow("letter 33") << letter << std::optional(dword(33)) << 33 << false;
    QTest::newRow("letter 255") << letter << std::optional(dword(255)) << 255 << false;
    QTest::newRow("letter 256") << letter << std::optional(dword(256)) << 64 << true;
    QTest::newRow("letter not a number") << letter << std::optional(text(QStringLiteral("A"))) << 64 << true;
    QTest::newRow("start 33") << start << std::optional(dword(33)) << 33 << false;
    QTest::newRow("start 243") << start << std::optional(dword(243)) << 243 << false;
    // 243 is the last start accepted; 244 is repaired although it fits a byte, because, as the
    // row's name says, the run it starts would end past 255.
    QTest::newRow("start 244 ends past 255") << start << std::optional(dword(244)) << 60 << true;
    QTest::newRow("start 32") << start << std::optional(dword(32)) << 60 << true;
    // Stored as FF FF FF FF; it is out of range however it is read, and is repaired.
    QTest::newRow("start negative") << start << std::optional(dword(-1)) << 60 << true;
}

void TestOptionDefaults::repairsAtOpening()
{
    QFETCH(QString, name);
    QFETCH(std::optional<RegData>, stored);
    QFETCH(int, shown);
    QFETCH(bool, written);

    MemoryRegistry store;
    seed(store);
    const QString options = SettingsLayout::keyPath(QStringLiteral("Options"));
    // A row without a value deletes the one the seed wrote, so open finds it missing.
    if (stored)
        store.plant(options, name, *stored);
    else
        store.deleteValue(options, name);

    SettingsAccess access(store);
    const Settings opened = OptionDefaults::open(access);
    // Only the two names the rows use are told apart; any name other than ZoomedLetter reads
    // OFMapStart.
    QCOMPARE(name == QLatin1String("ZoomedLetter") ? opened.ZoomedLetter : opened.OFMapStart, shown);
    const std::optional<RegData> after = store.value(options, name);
    // The value must exist afterwards in every row, including the one that started missing.
    QVERIFY(after.has_value());
    // A repair must be stored as a DWORD of the shown value; an accepted value must keep its
    // original bytes and type.
    if (written)
        QCOMPARE(*after, dword(shown));
    else
        QCOMPARE(*after, *stored);
}

// Each row plants one out-of-range or badly formed value over the seed and names the field of the
// opened settings where it lands and the value that must show there.
void TestOptionDefaults::openHoldsValuesToTheirControls_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<RegData>("stored");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QVariant>("shown");

    const auto row = [](const char *tag, const char *key, const char *name, const RegData &stored, Field field,
                        const QVariant &shown) {
        QTest::newRow(tag) << QString::fromLatin1(key) << QString::fromLatin1(name) << stored << field << shown;
    };
    // Palette reference 7 falls back to 2; the two colour-cell rows after it show clamping to the
    // table's ends: cell 30 of 25 gives the last cell, 24, and -3 gives 0.
    row(
        "palette reference 7", "FontMap", "ForePaletteRef", dword(7),
        [](const Settings &s) { return s.FMForePaletteRef; }, 2);
    row(
        "system cell 30 of 25", "FontMap", "ForeColorIndex", dword(30),
        [](const Settings &s) { return s.FMForeColorIndex; }, 24);
    row(
        "negative cell", "FontMap", "BackColorIndex", dword(-3), [](const Settings &s) { return s.FMBackColorIndex; },
        0);
    // A text colour index of 20 shows as 15.
    row(
        "text colour 20", "TextBoard", "FontColorIndex", dword(20),
        [](const Settings &s) { return QVariant(s.TBFontColorIndex); }, 15);
    // The stored name is not kept: the planted name shows as Black, since, by the row's tag, the
    // name follows the colour index.
    row(
        "text colour named by its index", "TextBoard", "FontColorName", text(QStringLiteral("Chartreuse")),
        [](const Settings &s) { return QVariant(s.TBFontColorName); }, QStringLiteral("Black"));
    row(
        "ShiftDir 5", "CFMEditor", "ShiftDir", dword(5), [](const Settings &s) { return s.ShiftDir; }, 1);
    // Font sizes outside the accepted range come back at its ends in these rows: 99 opens as 36
    // and 2 as 8.
    row(
        "font size 99", "TextBoard", "FontSize", dword(99), [](const Settings &s) { return s.TBFontSize; }, 36);
    row(
        "font size 2", "TextBoard", "FontSize", dword(2), [](const Settings &s) { return s.TBFontSize; }, 8);
    // ZoomSize is planted as text here, unlike the DWORD rows; a size of 200 opens as 72.
    row(
        "zoom size 200", "Views", "ZoomSize", text(QStringLiteral("200")), [](const Settings &s) { return s.ZoomSize; },
        72);
    row(
        "alignment 9", "TextBoard", "Alignment", dword(9), [](const Settings &s) { return s.TBAlignment; }, 2);
    row(
        "bold 4", "TextBoard", "Bold", dword(4), [](const Settings &s) { return s.TBFontStyle[0]; }, 1);
    // The side check is case-sensitive: only an exact R is kept, so a lower-case r opens as L.
    row(
        "side other than R", "Options", "VCPosition", text(QStringLiteral("r")),
        [](const Settings &s) { return QVariant(s.VCPosition); }, QStringLiteral("L"));
    // An empty start-up path opens as the word None, the same form the writes store when there is
    // no map.
    row(
        "empty start-up map", "FontMap", "InitMapPath", text(QString()),
        [](const Settings &s) { return QVariant(s.InitMapPath); }, QStringLiteral("None"));
    // Hilite is stored as the text 1 or 0 and opens as a boolean.
    row(
        "highlight as a digit", "FontMap", "Hilite", text(QStringLiteral("1")),
        [](const Settings &s) { return QVariant(s.Hilite); }, true);
    // Sample text longer than 45 characters is cut to its first 45.
    row(
        "sample text of 60", "FB", "SampleText", text(QString(60, QLatin1Char('x'))),
        [](const Settings &s) { return QVariant(s.SampleText); }, QString(45, QLatin1Char('x')));
}

void TestOptionDefaults::openHoldsValuesToTheirControls()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(RegData, stored);
    QFETCH(Field, field);
    QFETCH(QVariant, shown);

    MemoryRegistry store;
    seed(store);
    store.plant(SettingsLayout::keyPath(key), name, stored);
    SettingsAccess access(store);
    QCOMPARE(field(OptionDefaults::open(access)), shown);
}

// The key and order of every write are fixed exactly, so adding or moving a setting means updating
// this list.
void TestOptionDefaults::writesInOrderWithLayoutTypes()
{
    const QList<SettingWrite> writes = OptionDefaults::writes(firstRun());
    QStringList order;
    for (const SettingWrite &w : writes)
        order << w.key + QLatin1Char('\\') + w.name;
    const QStringList expected =
        QStringLiteral(
            "TextBoard\\FontName TextBoard\\FontSize TextBoard\\Bold TextBoard\\Italic TextBoard\\Underline "
            "TextBoard\\Strikeout TextBoard\\Alignment TextBoard\\FontColorIndex TextBoard\\FontColorName "
            "FontMap\\ForeColor FontMap\\BackColor FontMap\\ForeColorIndex FontMap\\BackColorIndex "
            "FontMap\\ForeColorName "
            "FontMap\\BackColorName FontMap\\ForePaletteRef FontMap\\BackPaletteRef FontMap\\Hilite FontMap\\Borders "
            "FontMap\\InitMap FontMap\\InitMapPath Views\\Zoom Views\\Code Views\\KeyStroke Views\\ZoomSize "
            "Options\\OFMapStart Options\\ZoomedLetter Options\\TXTLoadSet Options\\QUFUnLoadSet Options\\MaximizeTB "
            "Options\\CopyDialog Options\\ExitWarning Options\\OverwriteWarning Options\\ColorScheme Options\\ToolTips "
            "Options\\VCPosition CFMEditor\\ShiftDir FB\\SampleText")
            .split(QLatin1Char(' '));
    QCOMPARE(order, expected);

    // Each value is read back from the seeded store, so its stored type must equal the type the
    // layout declares for that key and name.
    MemoryRegistry store;
    seed(store);
    for (const SettingWrite &w : writes) {
        const std::optional<RegData> stored = store.value(SettingsLayout::keyPath(w.key), w.name);
        QVERIFY2(stored, qPrintable(w.name));
        // find is dereferenced without a check, so every written name must exist in the layout.
        QCOMPARE(stored->type, SettingsLayout::find(w.key, w.name)->type);
    }
}

// Each row edits the first-run settings and names one write whose value it checks: Hilite as text,
// an empty start-up path as None, and a system colour as its 64-bit number.
void TestOptionDefaults::storedForms_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("highlight on is the digit 1")
        << Change([](Settings &s) { s.Hilite = true; }) << "Hilite" << QVariant(QStringLiteral("1"));
    QTest::newRow("highlight off is the digit 0")
        << Change([](Settings &s) { s.Hilite = false; }) << "Hilite" << QVariant(QStringLiteral("0"));
    // A ticked start-up map is written as ticked even when no path has been chosen.
    QTest::newRow("start-up map ticked with none chosen stays ticked")
        << Change([](Settings &s) { s.InitMap = true; }) << "InitMap" << QVariant(true);
    QTest::newRow("no start-up map is None")
        << Change([](Settings &s) { s.InitMapPath.clear(); }) << "InitMapPath" << QVariant(QStringLiteral("None"));
    QTest::newRow("start-up map ticked with a map is on") << Change([](Settings &s) {
        s.InitMap = true;
        s.InitMapPath = QStringLiteral("/m/a.QCM");
    }) << "InitMap" << QVariant(true);
    QTest::newRow("a system colour keeps its number") << Change([](Settings &s) { s.FMBackColor = systemColor(15); })
                                                      << "BackColor" << QVariant(qint64(systemColor(15)));
}

void TestOptionDefaults::storedForms()
{
    QFETCH(Change, change);
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    Settings s = firstRun();
    change(s);
    // Writes are matched by name alone and the first match decides; if no write has the name, the
    // case fails.
    for (const SettingWrite &w : OptionDefaults::writes(s)) {
        if (w.name == name) {
            QCOMPARE(w.value, value);
            return;
        }
    }
    QFAIL("not written");
}

// Sets a non-default value in each group of the dialog, writes them through the seeded store and
// opens them again.
void TestOptionDefaults::writtenValuesReadBackUnchanged()
{
    Settings chosen = firstRun();
    chosen.TBFontStyle = {1, 0, 1, 0};
    chosen.TBAlignment = 2;
    chosen.TBFontColorIndex = 4;
    chosen.TBFontColorName = QStringLiteral("Maroon");
    chosen.FMBackColor = systemColor(15);
    chosen.FMBackPaletteRef = 1;
    chosen.FMBackColorIndex = 15;
    chosen.FMForeColor = rgbColor(192, 64, 0);
    chosen.FMForePaletteRef = 0;
    chosen.FMForeColorIndex = 26;
    chosen.Hilite = true;
    chosen.InitMap = true;
    chosen.InitMapPath = QStringLiteral("/home/ann/Maps/Accents.QCM");
    chosen.ZoomSize = 40;
    chosen.VCPosition = QStringLiteral("R");
    chosen.MaximizeTB = true;
    chosen.ShiftDir = 1;
    // Non-ASCII sample text must survive the write and the read.
    chosen.SampleText = QStringLiteral("Grüße");
    // Both lie inside their accepted ranges (33..255 and 33..243), so open keeps them instead of
    // repairing them.
    chosen.ZoomedLetter = 200;
    chosen.OFMapStart = 100;

    MemoryRegistry store;
    seed(store);
    SettingsAccess access(store);
    access.writeMany(OptionDefaults::writes(chosen));
    const Settings read = OptionDefaults::open(access);
    // changed ignores the zoomed letter and the map start, as the changeTest rows show, so those
    // two are compared directly below.
    QVERIFY(!OptionsChangeTest::changed(chosen, read));
    // A system colour must come back as the same number.
    QCOMPARE(read.FMBackColor, systemColor(15));
    QCOMPARE(read.ZoomedLetter, 200);
    QCOMPARE(read.OFMapStart, 100);
}

// Rows mark which edits count as a change: the zoomed letter, the map start and the colour names
// never do, while case in the font name or sample text, the palette behind a cell and the folder
// of the start-up map all do.
void TestOptionDefaults::changeTest_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("changed");

    QTest::newRow("nothing") << Change([](Settings &) {}) << false;
    // Only the final state is compared, so an edit undone before the check is no change.
    QTest::newRow("changed and changed back") << Change([](Settings &s) {
        s.ZoomSize = 20;
        s.ZoomSize = SettingsLayout::literalDefaults().ZoomSize;
    }) << false;
    QTest::newRow("zoomed letter only") << Change([](Settings &s) { s.ZoomedLetter = 90; }) << false;
    QTest::newRow("sample start only") << Change([](Settings &s) { s.OFMapStart = 200; }) << false;
    QTest::newRow("colour names only") << Change([](Settings &s) {
        s.FMForeColorName = QStringLiteral("x");
        s.TBFontColorName = QStringLiteral("y");
    }) << false;
    QTest::newRow("font name's case") << Change([](Settings &s) { s.TBFontName = s.TBFontName.toUpper(); }) << true;
    QTest::newRow("a style") << Change([](Settings &s) { s.TBFontStyle[3] = 1; }) << true;
    QTest::newRow("same cell on another palette") << Change([](Settings &s) { s.FMBackPaletteRef = 0; }) << true;
    QTest::newRow("same cell in another colour")
        << Change([](Settings &s) { s.FMForeColor = rgbColor(1, 2, 3); }) << true;
    QTest::newRow("same map name in another folder")
        << Change([](Settings &s) { s.InitMapPath = QStringLiteral("/elsewhere/Accents.QCM"); }) << true;
    QTest::newRow("views' side") << Change([](Settings &s) { s.VCPosition = QStringLiteral("R"); }) << true;
    QTest::newRow("sample text's case") << Change([](Settings &s) { s.SampleText = s.SampleText.toLower(); }) << true;
    QTest::newRow("maximise the TextBoard") << Change([](Settings &s) { s.MaximizeTB = true; }) << true;
    QTest::newRow("tooltips") << Change([](Settings &s) { s.ToolTips = false; }) << true;
}

void TestOptionDefaults::changeTest()
{
    QFETCH(Change, change);
    QFETCH(bool, changed);

    // The snapshot has a start-up map ticked with a full path, so the folder row has a path to
    // differ from.
    Settings snapshot = firstRun();
    snapshot.InitMap = true;
    snapshot.InitMapPath = QStringLiteral("/home/ann/Maps/Accents.QCM");
    Settings now = snapshot;
    change(now);
    QCOMPARE(OptionsChangeTest::changed(snapshot, now), changed);
}

// alreadySpecified matches whole paths exactly and with case: another folder or another case is a
// different map, and a current of None matches no chosen path.
void TestOptionDefaults::startupMap_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("already");

    QTest::newRow("the same path") << "/home/ann/Maps/a.QCM"
                                   << "/home/ann/Maps/a.QCM" << true;
    QTest::newRow("the same name in another folder") << "/home/ann/Old/a.QCM"
                                                     << "/home/ann/Maps/a.QCM" << false;
    QTest::newRow("another case") << "/home/ann/Maps/A.QCM"
                                  << "/home/ann/Maps/a.QCM" << false;
    QTest::newRow("none specified") << "/home/ann/Maps/None"
                                    << "None" << false;
}

void TestOptionDefaults::startupMap()
{
    QFETCH(QString, chosen);
    QFETCH(QString, current);
    QFETCH(bool, already);

    QCOMPARE(StartupMap::alreadySpecified(chosen, current), already);
    // Whatever the match, folderOf keeps the trailing slash and nameOf the rest, so joining them
    // gives back the path: /m/a.QCM splits into /m/ and a.QCM.
    QCOMPARE(StartupMap::folderOf(chosen) + StartupMap::nameOf(chosen), chosen);
    QVERIFY(StartupMap::folderOf(chosen).endsWith(QLatin1Char('/')));
}

// QTEST_GUILESS_MAIN runs the cases under a QCoreApplication.
QTEST_GUILESS_MAIN(TestOptionDefaults)
#include "tst_optiondefaults.moc"
