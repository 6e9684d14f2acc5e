/*
 * Tests the forty custom colours and their labels: the defaults, what counts as a change from
 * them, how they are saved to and read from the settings store, the state object that holds them
 * while the program runs, and the palette's preset and system cells. Each test works on an
 * in-memory registry that holds the two keys, and seed writes the defaults where a first run's
 * store is needed. SettingsAccess reads and writes through that registry. CustomColorState is
 * checked for reading only on load, holding its set until save, and signalling only real changes.
 */
#include "core/GlobalDeclarations.h"
#include "core/SettingsAccess.h"
#include "core/SettingsLayout.h"
#include "platform/fakes/MemoryRegistry.h"
#include "rules/fontmap/CustomColorState.h"
#include "rules/fontmap/CustomColors.h"
#include "rules/fontmap/PaletteCells.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Both key paths come from SettingsLayout, so lookups in the store use the same path the settings
// code writes under.
const QString kColors = SettingsLayout::keyPath(QStringLiteral("CustomColors"));
const QString kLabels = SettingsLayout::keyPath(QStringLiteral("CustomLabels"));

// A store with the two keys, holding the defaults as a first run wrote them.
void seed(MemoryRegistry &store)
{
    // The keys are created before anything is saved; every test that writes through SettingsAccess
    // creates them first.
    store.createKey(kColors);
    store.createKey(kLabels);
    SettingsAccess settings(store);
    CustomColors::save(settings, CustomColors::defaults());
}

} // namespace

class TestCustomColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsAreUnchanged();
    void changes_data();
    void changes();
    void saveWritesEveryValueWithItsType();
    void roundTrip();
    void missingValueReadsBlack();
    void stateReadsOnceAndSavesAsBefore();
    void stateSignalsChanges();
    void paletteCells();

private:
    // The settings reads record a missing value in the program state.
    GlobalDeclarations m_program;
};

void TestCustomColors::defaultsAreUnchanged()
{
    // Set indices run 0 to 39 for the entries named 1 to 40.
    const CustomColorSet d = CustomColors::defaults();
    QVERIFY(!CustomColors::changedFromDefaults(d));
    // Entry 26 keeps its odd colour under its name.
    QCOMPARE(d[25].label, QStringLiteral("Firebrick"));
    QCOMPARE(d[25].color, rgbColor(226, 151, 34));
    QCOMPARE(d[0].color, rgbColor(0, 0, 205));
    QCOMPARE(d[39].label, QStringLiteral("Ivory"));
}

void TestCustomColors::changes_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("label");
    QTest::addColumn<ColorValue>("color");

    const CustomColorSet d = CustomColors::defaults();
    // Each row changes one entry of the defaults. Cells count from one, as the value names do, and
    // changes() subtracts one. Label comparison keeps letter case and spaces, and a colour one
    // step off or a system colour also counts as a change.
    QTest::newRow("label in lower case") << 1 << "medium blue" << d[0].color;
    QTest::newRow("label with a trailing space") << 12 << "Slate Blue " << d[11].color;
    QTest::newRow("empty label") << 40 << "" << d[39].color;
    QTest::newRow("colour one step off") << 26 << d[25].label << rgbColor(226, 151, 35);
    QTest::newRow("system colour") << 7 << d[6].label << systemColor(5);
}

void TestCustomColors::changes()
{
    QFETCH(int, cell);
    QFETCH(QString, label);
    QFETCH(ColorValue, color);
    CustomColorSet set = CustomColors::defaults();
    set[cell - 1] = {color, label};
    QVERIFY(CustomColors::changedFromDefaults(set));
}

void TestCustomColors::saveWritesEveryValueWithItsType()
{
    MemoryRegistry store;
    store.createKey(kColors);
    store.createKey(kLabels);
    SettingsAccess settings(store);
    CustomColorSet set = CustomColors::defaults();
    set[2] = {systemColor(8), QStringLiteral("Ünïcode label")};
    CustomColors::save(settings, set);

    // Value names run from "1" to "40", one per entry. Each colour must be a REG_DWORD and each
    // label a REG_SZ, and a missing value fails with its number.
    for (int i = 1; i <= 40; ++i) {
        const auto color = store.value(kColors, QString::number(i));
        const auto label = store.value(kLabels, QString::number(i));
        QVERIFY2(color && label, qPrintable(QString::number(i)));
        QCOMPARE(color->type, REG_DWORD);
        QCOMPARE(label->type, REG_SZ);
    }
    // A system colour is stored as the signed value with the same bits.
    QCOMPARE(store.value(kColors, QStringLiteral("3"))->bytes, QByteArray::fromHex("08000080"));
}

void TestCustomColors::roundTrip()
{
    MemoryRegistry store;
    seed(store);
    SettingsAccess settings(store);
    CustomColorSet set = CustomColors::defaults();
    set[0] = {rgbColor(1, 2, 3), QStringLiteral("Mine")};
    // An entry may hold a system colour with an empty label, and a label may exceed twenty
    // characters; both come back unchanged.
    set[24] = {systemColor(24), QString()};
    set[39] = {rgbColor(255, 255, 255), QStringLiteral("A label far longer than twenty characters")};
    CustomColors::save(settings, set);
    QCOMPARE(CustomColors::read(settings), set);
}

void TestCustomColors::missingValueReadsBlack()
{
    MemoryRegistry store;
    seed(store);
    // Value "7" is index 6: removing only its colour gives black with the default label kept, and
    // removing label "9" leaves index 8 with an empty label.
    store.deleteValue(kColors, QStringLiteral("7"));
    store.deleteValue(kLabels, QStringLiteral("9"));
    SettingsAccess settings(store);
    const CustomColorSet set = CustomColors::read(settings);
    QCOMPARE(set[6].color, ColorValue(0));
    QCOMPARE(set[6].label, CustomColors::defaults()[6].label);
    QCOMPARE(set[8].label, QString());
    QVERIFY(CustomColors::changedFromDefaults(set));
}

// The program's custom colours are read once, held while it runs, and saved under the same
// keys, names and types as the palette always wrote them.
void TestCustomColors::stateReadsOnceAndSavesAsBefore()
{
    MemoryRegistry store;
    seed(store);
    SettingsAccess settings(store);
    // Entry 1 is changed and colour 7 removed before the state reads, so the expected set is the
    // defaults with those two edits, colour 7 reading as 0.
    settings.write(QStringLiteral("CustomColors"), QStringLiteral("1"), rgbColor(1, 2, 3));
    settings.write(QStringLiteral("CustomLabels"), QStringLiteral("1"), QStringLiteral("Mine"));
    store.deleteValue(kColors, QStringLiteral("7"));
    CustomColorSet stored = CustomColors::defaults();
    stored[0] = {rgbColor(1, 2, 3), QStringLiteral("Mine")};
    stored[6].color = 0;

    CustomColorState state(store);
    QVERIFY(!state.isLoaded());
    state.load();
    QVERIFY(state.isLoaded());
    QCOMPARE(state.colors(), stored);

    // What is held stays, whatever the store says later, until it is saved.
    settings.write(QStringLiteral("CustomLabels"), QStringLiteral("2"), QStringLiteral("Elsewhere"));
    // A second load changes nothing once the set is loaded, so label 2 written to the store does
    // not appear.
    state.load();
    QCOMPARE(state.colors(), stored);
    CustomColorSet edited = stored;
    edited[1].label = QStringLiteral("Edited");
    // setColors changes only what is held; the store still has the label written to it directly.
    state.setColors(edited);
    QCOMPARE(CustomColors::read(settings)[1].label, QStringLiteral("Elsewhere"));

    // Saving writes the whole held set, overwriting the label 2 written meanwhile and writing
    // colour 7 back as 0. Value by value, type and bytes included, the store must then match one
    // filled by CustomColors::save from the same set.
    state.save();
    MemoryRegistry expected;
    seed(expected);
    SettingsAccess expectedSettings(expected);
    CustomColors::save(expectedSettings, edited);
    for (int i = 1; i <= 40; ++i) {
        const QString name = QString::number(i);
        QCOMPARE(store.value(kColors, name), expected.value(kColors, name));
        QCOMPARE(store.value(kLabels, name), expected.value(kLabels, name));
    }
    // A new state on the same store reads the edited set, as the next start would.
    CustomColorState nextStart(store);
    nextStart.load();
    QCOMPARE(nextStart.colors(), edited);
}

void TestCustomColors::stateSignalsChanges()
{
    MemoryRegistry store;
    seed(store);
    CustomColorState state(store);
    QSignalSpy changed(&state, &CustomColorState::colorsChanged);
    state.load();
    // Loading emits once, setting an equal set emits nothing, and only a set that differs in some
    // entry emits again.
    QCOMPARE(changed.count(), 1);
    state.setColors(CustomColors::defaults());
    QCOMPARE(changed.count(), 1);
    CustomColorSet set = CustomColors::defaults();
    set[39].color = rgbColor(0, 0, 1);
    state.setColors(set);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(state.colors(), set);
}

void TestCustomColors::paletteCells()
{
    using namespace PaletteCells;
    // Presets 26 and 27 are two cells of one colour; 26 is not (192, 0, 0).
    QCOMPARE(presetColor(26), rgbColor(192, 64, 0));
    QCOMPARE(presetColor(27), presetColor(26));
    // A preset number past the presets shown here reads as black.
    QCOMPARE(presetColor(41), rgbColor(0, 0, 0));
    QCOMPARE(systemCellColor(9), ColorValue(0x80000008));
    // System cells have display names; cell 9's is checked here.
    QCOMPARE(systemColorName(9), QStringLiteral("Window Text"));
    QCOMPARE(systemColorName(18), QStringLiteral("Disbled Text"));
    // The System tab has 25 cells.
    QCOMPARE(cellCount(System), 25);
    // References from a hand-edited store come onto a tab.
    QCOMPARE(clampPaletteRef(7), int(Custom));
    QCOMPARE(clampPaletteRef(-1), int(Preset));
    // tabCaption takes the same out-of-range 7 and names the Custom tab.
    QCOMPARE(tabCaption(7), QStringLiteral("Custom"));
}

// Runs the tests with a core application only; the moc include is needed because the test class is
// declared in this file.
QTEST_GUILESS_MAIN(TestCustomColors)
#include "tst_customcolors.moc"
