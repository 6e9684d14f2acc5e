// Stored values at their edges, as the settings layout reads them: what a hand-edited or
// damaged store holds reads as something the program can show.
#include "core/GlobalDeclarations.h"
#include "core/Settings.h"
#include "core/SettingsAccess.h"
#include "core/SettingsLayout.h"
#include "platform/fakes/MemoryRegistry.h"

#include <QTest>

namespace {

// Reads one number stored under key\name into a fresh Settings, through the layout.
Settings readNumber(const QString &key, const QString &name, qint32 number)
{
    MemoryRegistry store;
    SettingsAccess access(store);
    access.functions().CreateNewKey(HKEY_CURRENT_USER, SettingsLayout::keyPath(key));
    access.functions().SetKeyValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(key), name, number, REG_DWORD);
    Settings settings;
    access.readInto(settings, key, name);
    return settings;
}

} // namespace

class TestStoredValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onOffNumbers_data();
    void onOffNumbers();
    void colors_data();
    void colors();
    void memberDefaults();

private:
    // The settings reads record a missing value in the program state.
    GlobalDeclarations m_program;
};

// The grid and the four styles are stored as numbers: any number but 0 is on.
void TestStoredValues::onOffNumbers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("number");
    QTest::addColumn<bool>("on");

    const std::pair<const char *, const char *> values[] = {{"FontMap", "Borders"},
                                                            {"TextBoard", "Bold"},
                                                            {"TextBoard", "Italic"},
                                                            {"TextBoard", "Underline"},
                                                            {"TextBoard", "Strikeout"}};
    const std::pair<qint32, bool> numbers[] = {
        {0, false}, {1, true}, {-1, true}, {2, true}, {qint32(0x7fffffff), true}, {qint32(0x80000000), true}};
    for (const auto &[key, name] : values) {
        for (const auto &[number, on] : numbers)
            QTest::addRow("%s=%d", name, number)
                << QString::fromLatin1(key) << QString::fromLatin1(name) << number << on;
    }
}

void TestStoredValues::onOffNumbers()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(qint32, number);
    QFETCH(bool, on);
    const SettingsLayout::Value *v = SettingsLayout::find(key, name);
    QVERIFY(v);
    QCOMPARE(v->get(readNumber(key, name, number)).toInt() != 0, on);
}

// A FontMap colour is an RGB value (0x00BBGGRR) or one of the 25 system colours; anything
// else reads as the colour's default.
void TestStoredValues::colors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("number");
    QTest::addColumn<ColorValue>("color");

    for (const char *name : {"ForeColor", "BackColor"}) {
        const ColorValue byDefault = QByteArray(name) == "ForeColor" ? kWindowText : kWindowBackground;
        const auto row = [&](const char *what, quint32 number, ColorValue color) {
            QTest::addRow("%s %s", name, what) << QString::fromLatin1(name) << qint32(number) << color;
        };
        row("white", 0x00ffffff, rgbColor(255, 255, 255));
        row("black", 0, rgbColor(0, 0, 0));
        row("system 0", 0x80000000, systemColor(0));
        row("system 24", 0x80000018, systemColor(24));
        row("system 25", 0x80000019, byDefault);
        row("system 255", 0x800000ff, byDefault);
        row("0x7fffffff", 0x7fffffff, byDefault);
        row("0xffffffff", 0xffffffff, byDefault);
        row("0x01000000", 0x01000000, byDefault);
        row("0x80010005", 0x80010005, byDefault);
    }
}

void TestStoredValues::colors()
{
    QFETCH(QString, name);
    QFETCH(qint32, number);
    QFETCH(ColorValue, color);
    const Settings settings = readNumber(QStringLiteral("FontMap"), name, number);
    QCOMPARE(name == QLatin1String("ForeColor") ? settings.FMForeColor : settings.FMBackColor, color);
}

// A Settings starts with the table's literal defaults, member by member, so a value that no
// store has written yet reads the same whether it comes from the table or from a fresh Settings.
void TestStoredValues::memberDefaults()
{
    const Settings fresh;
    const Settings fromTable = SettingsLayout::literalDefaults();
    int compared = 0;
    for (const SettingsLayout::Value &v : SettingsLayout::values()) {
        if (v.firstRun != SettingsLayout::FirstRun::Literal || !v.get)
            continue;
        const QString where = v.key + QLatin1Char('\\') + v.name;
        QVERIFY2(v.get(fresh) == v.get(fromTable), qPrintable(where + QStringLiteral(": ") + v.get(fresh).toString()
                                                              + QStringLiteral(" != ") + v.get(fromTable).toString()));
        ++compared;
    }
    QVERIFY(compared > 0);
}

QTEST_GUILESS_MAIN(TestStoredValues)
#include "tst_storedvalues.moc"
