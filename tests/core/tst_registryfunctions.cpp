/*
 * Tests RegistryFunctions over an in-memory MemoryRegistry. Each case builds a Fixture whose store
 * already holds the TextBoard key, runs the write, read, key and delete operations, and checks
 * either the raw RegData bytes in the store or the read RegValue rendered by describe(). init()
 * replaces the global program state before every case, so a gRegError flag set by one case does
 * not carry to the next. The reg* conversion helpers are checked on their own, and a final case
 * compares SettingsAccess's single writes with one writeMany batch.
 */
#include "core/FileNames.h"
#include "core/GlobalDeclarations.h"
#include "core/RegistryFunctions.h"
#include "core/SettingsAccess.h"
#include "core/SettingsLayout.h"
#include "platform/fakes/MemoryRegistry.h"

#include <QTest>

#include <optional>

namespace {

// Paths are backslash-separated; kTextBoard lies under kQuorvil, which the cases use both as a key
// of its own and as the parent that relative subkey names are joined to.
const QString kQuorvil = QStringLiteral("Software\\Quorvil");
const QString kTextBoard = QStringLiteral("Software\\Quorvil\\TextBoard");

// Builds the 4-byte little-endian form a REG_DWORD is stored in, least significant byte first:
// dword(300), 0x12C, gives 2C 01 00 00.
QByteArray dword(quint32 number)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((number >> (8 * i)) & 0xFF);
    return bytes;
}

// "empty", "text:<text>" or "number:<n>", so that a failed comparison reads plainly.
QString describe(const RegValue &value)
{
    // std::get_if yields null for the other alternatives, so a value holding neither text nor a
    // number falls through to "empty".
    if (const auto *text = std::get_if<QString>(&value))
        return QStringLiteral("text:") + *text;
    if (const auto *number = std::get_if<qint32>(&value))
        return QStringLiteral("number:%1").arg(*number);
    return QStringLiteral("empty");
}

// A store holding the key Software\Quorvil\TextBoard, and the operations over it.
struct Fixture
{
    Fixture() { store.createKey(kTextBoard); }

    MemoryRegistry store;
    // registry is declared after store, so the store is already built when RegistryFunctions is
    // constructed over it.
    RegistryFunctions registry{store};
};

} // namespace

class TestRegistryFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void missingReadsSetTheFlag();
    void writes_data();
    void writes();
    void reads_data();
    void reads();
    void writesNeedTheKey();
    void keysAndValues();
    void conversions_data();
    void conversions();
    void settingsBatchTakesTheLayoutsTypes();

private:
    // Each case begins with a fresh program state.
    std::optional<GlobalDeclarations> m_program;
};

// emplace destroys the previous GlobalDeclarations before constructing a new one, giving each case
// fresh globals.
void TestRegistryFunctions::init()
{
    m_program.emplace();
}

void TestRegistryFunctions::missingReadsSetTheFlag()
{
    Fixture f;
    // The key exists but the value does not: the read returns an empty RegValue and raises
    // gRegError.
    QCOMPARE(describe(f.registry.QueryValue(HKEY_CURRENT_USER, kTextBoard, QStringLiteral("FontName"))),
             QStringLiteral("empty"));
    QVERIFY(globals().gRegError);

    // A later good read does not clear it; only its reader does.
    f.registry.SetKeyValue(HKEY_CURRENT_USER, kTextBoard, QStringLiteral("FontName"), QStringLiteral("Arial"), REG_SZ);
    QCOMPARE(describe(f.registry.QueryValue(HKEY_CURRENT_USER, kTextBoard, QStringLiteral("FontName"))),
             QStringLiteral("text:Arial"));
    QVERIFY(globals().gRegError);

    // Cleared by hand so the next check shows that a missing key, not only a missing value, raises
    // the flag.
    globals().gRegError = false;
    QVERIFY(regIsEmpty(
        f.registry.QueryValue(HKEY_CURRENT_USER, kQuorvil + QStringLiteral("\\Missing"), QStringLiteral("FontName"))));
    QVERIFY(globals().gRegError);

    // Failed writes and deletes leave it alone.
    globals().gRegError = false;
    f.registry.SetKeyValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Nowhere"), QStringLiteral("v"), 1, REG_DWORD);
    f.registry.DeleteValue(HKEY_CURRENT_USER, kTextBoard, QStringLiteral("Missing"));
    f.registry.DeleteKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Nowhere"));
    QVERIFY(!globals().gRegError);

    // result starts non-empty, so the check below shows that a failed QueryValueEx overwrites it
    // with empty rather than leaving it untouched.
    RegValue result = QStringLiteral("stale");
    QCOMPARE(f.registry.QueryValueEx(RegKey{kTextBoard}, QStringLiteral("Missing"), result), ERROR_FILE_NOT_FOUND);
    QVERIFY(regIsEmpty(result));
}

void TestRegistryFunctions::writes_data()
{
    // Each row gives the value, the declared type, the expected return code, whether the store
    // then holds a value, and the exact bytes stored.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<qint32>("code");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("text") << QVariant(QStringLiteral("Arial")) << REG_SZ << ERROR_SUCCESS << true
                          << QByteArray("Arial");
    // Text is stored without a terminating NUL, so an empty string stores zero bytes.
    QTest::newRow("empty text, no NUL") << QVariant(QString()) << REG_SZ << ERROR_SUCCESS << true << QByteArray();
    QTest::newRow("non-ASCII text as UTF-8")
        << QVariant(QStringLiteral("Café €")) << REG_SZ << ERROR_SUCCESS << true << QStringLiteral("Café €").toUtf8();
    // A path whose name is not UTF-8 (read from the store or given by the system) keeps its bytes.
    QTest::newRow("path of Latin-1 bytes") << QVariant(decodeFileName("/home/ann/caf\xe9.txt")) << REG_SZ
                                           << ERROR_SUCCESS << true << QByteArray("/home/ann/caf\xe9.txt");
    // As text, booleans become "True" or "False", numbers their decimal digits, and an invalid
    // QVariant an empty string.
    QTest::newRow("True as text") << QVariant(true) << REG_SZ << ERROR_SUCCESS << true << QByteArray("True");
    QTest::newRow("False as text") << QVariant(false) << REG_SZ << ERROR_SUCCESS << true << QByteArray("False");
    QTest::newRow("number as text") << QVariant(72) << REG_SZ << ERROR_SUCCESS << true << QByteArray("72");
    QTest::newRow("nothing as text") << QVariant() << REG_SZ << ERROR_SUCCESS << true << QByteArray();
    QTest::newRow("number") << QVariant(300) << REG_DWORD << ERROR_SUCCESS << true << dword(300);
    QTest::newRow("text of a number") << QVariant(QStringLiteral("300")) << REG_DWORD << ERROR_SUCCESS << true
                                      << dword(300);
    // Text is trimmed before it is parsed, and -5 is stored as its two's-complement bits FB FF FF
    // FF.
    QTest::newRow("spaced negative text")
        << QVariant(QStringLiteral(" -5 ")) << REG_DWORD << ERROR_SUCCESS << true << dword(quint32(-5));
    // true written as a number is stored as -1, all 32 bits set.
    QTest::newRow("True as number") << QVariant(true) << REG_DWORD << ERROR_SUCCESS << true << dword(0xFFFFFFFF);
    // Fractions round half to even: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("2.5 to even") << QVariant(2.5) << REG_DWORD << ERROR_SUCCESS << true << dword(2);
    QTest::newRow("3.5 to even") << QVariant(3.5) << REG_DWORD << ERROR_SUCCESS << true << dword(4);
    // Values from 0x80000000 up are kept as unsigned bits, and the signed text -2147483640 gives
    // the same bits, since 0x80000008 read as signed is -2147483640.
    QTest::newRow("system colour") << QVariant(quint32(0x80000008)) << REG_DWORD << ERROR_SUCCESS << true
                                   << dword(0x80000008);
    QTest::newRow("system colour as signed text")
        << QVariant(QStringLiteral("-2147483640")) << REG_DWORD << ERROR_SUCCESS << true << dword(0x80000008);
    QTest::newRow("nothing as number") << QVariant() << REG_DWORD << ERROR_SUCCESS << true << dword(0);
    // Only values that fit 32 bits as signed or unsigned are taken: 2^32 is one past 0xFFFFFFFF
    // and -2147483649 one below the signed minimum, so both are refused and nothing is stored.
    QTest::newRow("beyond 32 bits") << QVariant(qint64(1) << 32) << REG_DWORD << ERROR_INVALID_PARAMETER << false
                                    << QByteArray();
    QTest::newRow("below 32 bits") << QVariant(qint64(-2147483649LL)) << REG_DWORD << ERROR_INVALID_PARAMETER << false
                                   << QByteArray();
    // Text that does not parse, empty text included, is refused for a dword, whereas an invalid
    // QVariant stores 0.
    QTest::newRow("word as number") << QVariant(QStringLiteral("abc")) << REG_DWORD << ERROR_INVALID_PARAMETER << false
                                    << QByteArray();
    QTest::newRow("empty text as number")
        << QVariant(QString()) << REG_DWORD << ERROR_INVALID_PARAMETER << false << QByteArray();
    // Types other than text and dword report success yet store nothing.
    QTest::newRow("binary type") << QVariant(QStringLiteral("x")) << REG_BINARY << ERROR_SUCCESS << false
                                 << QByteArray();
    QTest::newRow("expandable text type")
        << QVariant(QStringLiteral("x")) << quint32(2) << ERROR_SUCCESS << false << QByteArray();
}

void TestRegistryFunctions::writes()
{
    Fixture f;
    QFETCH(QVariant, value);
    QFETCH(quint32, type);
    QFETCH(qint32, code);
    QFETCH(bool, written);
    QFETCH(QByteArray, bytes);

    const QString name = QStringLiteral("Value");
    QCOMPARE(f.registry.SetValueEx(RegKey{kTextBoard}, name, type, value), code);
    // store.value returns the raw RegData, so the check is on the exact type and bytes, not on
    // what a read would make of them.
    const std::optional<RegData> stored = f.store.value(kTextBoard, name);
    QCOMPARE(stored.has_value(), written);
    if (written)
        QCOMPARE(*stored, (RegData{type, bytes}));

    // The outer operation writes the same, and so does a batch of one.
    f.store.deleteValue(kTextBoard, name);
    f.registry.SetKeyValue(HKEY_CURRENT_USER, kTextBoard, name, value, type);
    QCOMPARE(f.store.value(kTextBoard, name), stored);
    f.store.deleteValue(kTextBoard, name);
    f.registry.SetKeyValues(RegKey{kQuorvil}, {RegKeyValue{QStringLiteral("TextBoard"), name, value, type}});
    QCOMPARE(f.store.value(kTextBoard, name), stored);
}

void TestRegistryFunctions::reads_data()
{
    QTest::addColumn<RegData>("data");
    QTest::addColumn<QString>("result");

    QTest::newRow("text") << RegData{REG_SZ, "Arial"} << "text:Arial";
    QTest::newRow("non-ASCII text") << RegData{REG_SZ, QStringLiteral("漢字 ü").toUtf8()} << "text:漢字 ü";
    QTest::newRow("zero-length text") << RegData{REG_SZ, {}} << "empty";
    // Text ends at the first NUL: a trailing NUL is dropped and anything after an embedded one is
    // lost; a lone NUL reads as empty text, whereas zero-length data reads as an empty value.
    QTest::newRow("terminating NUL") << RegData{REG_SZ, QByteArray("Arial\0", 6)} << "text:Arial";
    QTest::newRow("embedded NUL") << RegData{REG_SZ, QByteArray("Ari\0al", 6)} << "text:Ari";
    QTest::newRow("only a NUL") << RegData{REG_SZ, QByteArray("\0", 1)} << "text:";
    // Bytes that are not UTF-8 are read through decodeFileName, matching the Latin-1 path row in
    // writes_data that stores such bytes unchanged.
    QTest::newRow("Latin-1 bytes") << RegData{REG_SZ, "caf\xe9.txt"} << "text:" + decodeFileName("caf\xe9.txt");
    QTest::newRow("number") << RegData{REG_DWORD, dword(300)} << "number:300";
    // Dwords read as signed: the bits 0x80000008 come back as -2147483640.
    QTest::newRow("system colour") << RegData{REG_DWORD, dword(0x80000008)} << "number:-2147483640";
    // Dword data must be four bytes; with two it reads as empty.
    QTest::newRow("dword of two bytes") << RegData{REG_DWORD, QByteArray("\x01\x02", 2)} << "empty";
    // Binary and type 7 data read as empty, even when their bytes would make sense as text.
    QTest::newRow("binary") << RegData{REG_BINARY, "True"} << "empty";
    QTest::newRow("multi-text") << RegData{7, QByteArray("a\0\0", 3)} << "empty";
}

void TestRegistryFunctions::reads()
{
    Fixture f;
    QFETCH(RegData, data);
    QFETCH(QString, result);

    f.store.plant(kTextBoard, QStringLiteral("Planted"), data);
    QCOMPARE(describe(f.registry.QueryValue(HKEY_CURRENT_USER, kTextBoard, QStringLiteral("Planted"))), result);
    // Only a missing value or key is a failed read; a value of another type just reads empty.
    QVERIFY(!globals().gRegError);
}

void TestRegistryFunctions::writesNeedTheKey()
{
    Fixture f;
    const QString missing = kQuorvil + QStringLiteral("\\Options");
    // Without its key, SetKeyValue stores nothing and creates no key, and SetValueEx reports
    // ERROR_CANTWRITE.
    f.registry.SetKeyValue(HKEY_CURRENT_USER, missing, QStringLiteral("ToolTips"), true, REG_SZ);
    QVERIFY(!f.store.keyExists(missing));
    QCOMPARE(f.registry.SetValueEx(RegKey{missing}, QStringLiteral("ToolTips"), REG_SZ, true), ERROR_CANTWRITE);
    QVERIFY(!f.store.keyExists(missing));

    // Once CreateNewKey has made the key, the same write succeeds and true reads back as the text
    // "True".
    f.registry.CreateNewKey(HKEY_CURRENT_USER, missing);
    f.registry.SetKeyValue(HKEY_CURRENT_USER, missing, QStringLiteral("ToolTips"), true, REG_SZ);
    QCOMPARE(describe(f.registry.QueryValue(HKEY_CURRENT_USER, missing, QStringLiteral("ToolTips"))),
             QStringLiteral("text:True"));
}

void TestRegistryFunctions::keysAndValues()
{
    Fixture f;
    // A key opened below another handle is found by the joined path.
    f.registry.CreateNewKey(RegKey{kQuorvil}, QStringLiteral("CFMEditor\\Deep"));
    QVERIFY(f.store.keyExists(kQuorvil + QStringLiteral("\\CFMEditor\\Deep")));
    f.registry.SetKeyValue(RegKey{kQuorvil}, QStringLiteral("CFMEditor"), QStringLiteral("ListCols"), 10, REG_DWORD);
    QCOMPARE(describe(f.registry.QueryValue(HKEY_CURRENT_USER, kQuorvil + QStringLiteral("\\CFMEditor"),
                                            QStringLiteral("ListCols"))),
             QStringLiteral("number:10"));

    // Names match without regard to case; the first spelling stays.
    f.registry.SetKeyValue(HKEY_CURRENT_USER, kTextBoard, QStringLiteral("FontName"), QStringLiteral("Arial"), REG_SZ);
    f.registry.SetKeyValue(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\quorvil\\textboard"),
                           QStringLiteral("FONTNAME"), QStringLiteral("Verdana"), REG_SZ);
    QCOMPARE(describe(f.registry.QueryValue(HKEY_CURRENT_USER, kTextBoard, QStringLiteral("fontname"))),
             QStringLiteral("text:Verdana"));
    // Under Quorvil there are only TextBoard and CFMEditor, so the differently cased path reached
    // the existing TextBoard key instead of adding a second one.
    QCOMPARE(f.store.tree().root().subkeys.front().subkeys.front().subkeys.size(), size_t(2));

    // The repair's DeleteKey of the top key is refused while it has subkeys: its values stay.
    f.registry.SetKeyValue(HKEY_CURRENT_USER, kQuorvil, QStringLiteral("MV"), 300, REG_DWORD);
    f.registry.DeleteKey(HKEY_CURRENT_USER, kQuorvil);
    QCOMPARE(describe(f.registry.QueryValue(HKEY_CURRENT_USER, kQuorvil, QStringLiteral("MV"))),
             QStringLiteral("number:300"));

    // Subkeys go deepest first, Deep before CFMEditor, since deleting a key that still has subkeys
    // is refused.
    f.registry.DeleteKey(HKEY_CURRENT_USER, kQuorvil + QStringLiteral("\\CFMEditor\\Deep"));
    f.registry.DeleteKey(HKEY_CURRENT_USER, kQuorvil + QStringLiteral("\\CFMEditor"));
    QVERIFY(!f.store.keyExists(kQuorvil + QStringLiteral("\\CFMEditor")));

    // A value name spelled in another case still finds and deletes the value.
    f.registry.DeleteValue(HKEY_CURRENT_USER, kTextBoard, QStringLiteral("FONTNAME"));
    QVERIFY(!f.store.value(kTextBoard, QStringLiteral("FontName")));
}

void TestRegistryFunctions::conversions_data()
{
    QTest::addColumn<RegValue>("value");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("text");
    // An invalid QVariant in the number or boolean column means that conversion must return
    // nullopt.
    QTest::addColumn<QVariant>("number"); // invalid: nullopt
    QTest::addColumn<QVariant>("boolean");

    const QVariant none;
    QTest::newRow("empty") << RegValue() << true << "" << none << none;
    // Empty text is not an empty value: regIsEmpty is false and no number or boolean comes from
    // it.
    QTest::newRow("empty text") << RegValue(QString()) << false << "" << none << none;
    QTest::newRow("True") << RegValue(QStringLiteral("True")) << false << "True" << none << QVariant(true);
    QTest::newRow("False") << RegValue(QStringLiteral("False")) << false << "False" << none << QVariant(false);
    // Lower-case "true" still converts to true, while a word such as "Yes" gives no boolean.
    QTest::newRow("true in lower case") << RegValue(QStringLiteral("true")) << false << "true" << none
                                        << QVariant(true);
    QTest::newRow("digit 1") << RegValue(QStringLiteral("1")) << false << "1" << QVariant(1) << QVariant(true);
    QTest::newRow("digit 0") << RegValue(QStringLiteral("0")) << false << "0" << QVariant(0) << QVariant(false);
    QTest::newRow("other word") << RegValue(QStringLiteral("Yes")) << false << "Yes" << none << none;
    // Any nonzero number converts to true, and the text "2.5" gives the number 2.
    QTest::newRow("text 300") << RegValue(QStringLiteral("300")) << false << "300" << QVariant(300) << QVariant(true);
    QTest::newRow("text 2.5") << RegValue(QStringLiteral("2.5")) << false << "2.5" << QVariant(2) << QVariant(true);
    // Numbers convert to their decimal text, the sign kept for negatives.
    QTest::newRow("number 0") << RegValue(qint32(0)) << false << "0" << QVariant(0) << QVariant(false);
    QTest::newRow("number 1") << RegValue(qint32(1)) << false << "1" << QVariant(1) << QVariant(true);
    QTest::newRow("negative number") << RegValue(qint32(-2147483640)) << false << "-2147483640" << QVariant(-2147483640)
                                     << QVariant(true);
}

void TestRegistryFunctions::conversions()
{
    QFETCH(RegValue, value);
    QFETCH(bool, empty);
    QFETCH(QString, text);
    QFETCH(QVariant, number);
    QFETCH(QVariant, boolean);

    QCOMPARE(regIsEmpty(value), empty);
    QCOMPARE(regToText(value), text);
    const std::optional<qint32> asNumber = regToNumber(value);
    QCOMPARE(asNumber.has_value(), number.isValid());
    if (asNumber)
        QCOMPARE(*asNumber, number.toInt());
    const std::optional<bool> asBool = regToBool(value);
    QCOMPARE(asBool.has_value(), boolean.isValid());
    if (asBool)
        QCOMPARE(*asBool, boolean.toBool());
}

// The settings layout, not the value's own type, decides how each value is stored: the text "14"
// becomes a dword while 72 and true become text. An empty key name writes to the Quorvil key
// itself.
void TestRegistryFunctions::settingsBatchTakesTheLayoutsTypes()
{
    const QList<SettingWrite> values{
        {QStringLiteral("TextBoard"), QStringLiteral("FontSize"), QStringLiteral("14")},
        {QStringLiteral("Views"), QStringLiteral("ZoomSize"), 72},
        {QStringLiteral("FontMap"), QStringLiteral("Hilite"), true},
        {QStringLiteral("FontMap"), QStringLiteral("ForeColor"), quint32(0x80000008)},
        {QString(), QStringLiteral("MV"), 300},
        {QStringLiteral("MRU"), QStringLiteral("1"), QString()},
        // No key yet: skipped, as a single write would be.
        {QStringLiteral("Options"), QStringLiteral("ToolTips"), true},
    };
    const auto storeWithKeys = [](MemoryRegistry &store) {
        for (const char *key : {"TextBoard", "Views", "FontMap", "MRU"})
            store.createKey(SettingsLayout::keyPath(QString::fromLatin1(key)));
    };

    // Both stores get the same keys; one receives the writes one at a time and the other a single
    // writeMany, and their whole trees must match.
    MemoryRegistry one;
    storeWithKeys(one);
    SettingsAccess single(one);
    for (const SettingWrite &v : values)
        single.write(v.key, v.name, v.value);
    MemoryRegistry many;
    storeWithKeys(many);
    SettingsAccess(many).writeMany(values);
    QVERIFY(many.tree() == one.tree());

    // FontSize was given as the text "14" but is stored as a dword of 14.
    QCOMPARE(many.value(kTextBoard, QStringLiteral("FontSize")), (RegData{REG_DWORD, dword(14)}));
    QCOMPARE(many.value(SettingsLayout::keyPath(QStringLiteral("Views")), QStringLiteral("ZoomSize")),
             (RegData{REG_SZ, "72"}));
    QCOMPARE(many.value(SettingsLayout::keyPath(QStringLiteral("FontMap")), QStringLiteral("Hilite")),
             (RegData{REG_SZ, "True"}));
    QCOMPARE(many.value(kQuorvil, QStringLiteral("MV")), (RegData{REG_DWORD, dword(300)}));
    // The Options key was never created, so the batch skipped that row as a single write would,
    // and did not create the key.
    QVERIFY(!many.keyExists(SettingsLayout::keyPath(QStringLiteral("Options"))));
}

QTEST_GUILESS_MAIN(TestRegistryFunctions)
#include "tst_registryfunctions.moc"
