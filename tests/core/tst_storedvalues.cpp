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

    const std::pair<const char *, const char *> values[] = {
        {"FontMap", "Borders"}, {"TextBoard", "Bold"}, {"TextBoard", "Italic"},
        {"TextBoard", "Underline"}, {"TextBoard", "Strikeout"}};
    const std::pair<qint32, bool> numbers[] = {
        {0, false}, {1, true}, {-1, true}, {2, true}, {qint32(0x7fffffff), true}, {qint32(0x80000000), true}};
    for (const auto &[key, name] : values) {
        for (const auto &[number, on] : numbers)
            QTest::addRow("%s=%d", name, number) << QString::fromLatin1(key) << QString::fromLatin1(name) << number << on;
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

QTEST_GUILESS_MAIN(TestStoredValues)
#include "tst_storedvalues.moc"
