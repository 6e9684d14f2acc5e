/*
 * Tests a reader and writer for regedit text files and the in-memory registry tree behind them.
 * parseRegedit turns bytes into a RegeditParse that holds either a tree or a non-empty error.
 * writeRegedit turns a tree back into text, and RegistryTree creates, looks up and deletes keys
 * and values, matching names without regard to case. Most tests build a tree, write it, parse the
 * text back and compare, sometimes against exact expected text. The others feed exported variants,
 * damaged, truncated, random or oversized input and check which of these are accepted and which
 * are refused.
 */
#include "support/TestMain.h"

#include "core/RegistryTree.h"
#include "platform/RegeditFormat.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>

namespace {

// Key path below the top key that valueLine and the round-trip tests store values in; the section
// header searched for in valueLine must spell this same path.
const QString kKey = QStringLiteral("Software\\Quorvil\\Views");

// Gives an empty array when the fixture cannot be opened, so callers check isEmpty first instead
// of letting an absent file pass as a refused empty parse.
QByteArray readFixture(const QString &name)
{
    // QUORVIL_TEST_DATA must be a string literal, because it is joined to "/registry/" by literal
    // concatenation at compile time.
    QFile file(QStringLiteral(QUORVIL_TEST_DATA "/registry/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The one value line a tree holding only that value in kKey is written with.
QByteArray valueLine(const QString &name, const RegData &data)
{
    RegistryTree tree;
    tree.createKey(kKey);
    tree.setValue(kKey, name, data);
    const QByteArray text = writeRegedit(tree);
    const QByteArray section = "[HKEY_CURRENT_USER\\Software\\Quorvil\\Views]\n";
    // Skips past the section header, and drops the last two bytes: the newline ending the value
    // and the blank line closing the section. For text ending "...Views]\n\"A\"=\"b\"\n\n" the
    // result is "\"A\"=\"b\"". A wrapped value keeps its inner newlines, which longHexIsWrapped
    // relies on.
    const qsizetype start = text.indexOf(section) + section.size();
    return text.mid(start, text.size() - start - 2);
}

QByteArray regedit(const QByteArray &body)
{
    // Header plus the blank line that follows it; callers supply the sections, so damaged bodies
    // can be tested behind a valid start.
    return "REGEDIT4\n\n" + body;
}

// The text as the Windows registry editor writes it: UTF-16LE behind a byte-order mark.
QByteArray utf16(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    // The encoder output carries no byte-order mark, so FF FE is prepended by hand.
    return QByteArray("\xff\xfe") + QByteArray(encoder(text));
}

} // namespace

// Each private slot is a QtTest test function; a slot ending in _data supplies the rows for the
// same-named test, which then runs once per row.
class TestRegistryFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storeFileReadsAndWritesBack();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void longHexIsWrapped();
    void namesMatchWithoutCase();
    void keyOperations();
    void malformedNamesAreRefused_data();
    void malformedNamesAreRefused();
    void acceptsExportVariants_data();
    void acceptsExportVariants();
    void refusesDamagedText_data();
    void refusesDamagedText();
    void truncationIsNoticedAnywhere();
    void binaryJunkIsRefused();
    void sizeIsBounded();
};

void TestRegistryFormat::storeFileReadsAndWritesBack()
{
    const QByteArray text = readFixture(QStringLiteral("settings.reg"));
    QVERIFY(!text.isEmpty());
    const RegeditParse parsed = parseRegedit(text);
    // QVERIFY2 prints the parser's error text when no tree came back, so a failing fixture shows
    // why it was refused.
    QVERIFY2(parsed.tree, qPrintable(parsed.error));
    const RegistryTree &tree = *parsed.tree;

    // DWORD data is held as four little-endian bytes; 2c 01 00 00 is the value that
    // valuesRoundTrip shows written as dword:0000012c.
    QCOMPARE(tree.value(QStringLiteral("Software\\Quorvil"), QStringLiteral("MV")),
             (RegData{REG_DWORD, QByteArray("\x2c\x01\x00\x00", 4)}));
    QCOMPARE(tree.value(QStringLiteral("Software\\Quorvil\\FontMap"), QStringLiteral("ForeColor")),
             (RegData{REG_DWORD, QByteArray("\x08\x00\x00\x80", 4)}));
    // String data is held as the UTF-8 bytes of the text, with the file's escapes for quote and
    // backslash already undone.
    QCOMPARE(tree.value(QStringLiteral("Software\\Quorvil\\FB"), QStringLiteral("SampleText")),
             (RegData{REG_SZ, QStringLiteral("She said \"\\o/\" – éè € 漢字").toUtf8()}));
    // A stored terminating NUL stays in the bytes (16 of them here), and an empty string has no
    // bytes at all; the two must not be confused.
    QCOMPARE(tree.value(QStringLiteral("Software\\Quorvil\\MRU"), QStringLiteral("1")),
             (RegData{REG_SZ, QByteArray("/home/ann/a.txt\0", 16)}));
    QCOMPARE(tree.value(QStringLiteral("Software\\Quorvil\\MRU"), QStringLiteral("2")), (RegData{REG_SZ, {}}));
    QCOMPARE(tree.value(QStringLiteral("Software\\Quorvil\\Options"), QStringLiteral("Planted")),
             (RegData{REG_BINARY, QByteArray("\x00\x01\xfe\xff", 4)}));
    // value() yields something dereferenceable, so the size check on Lines only makes sense once
    // the value is present.
    QCOMPARE(tree.value(QStringLiteral("Software\\Quorvil\\Options"), QStringLiteral("Lines"))->bytes.size(), 60);
    // A key with no values still exists after parsing and must also be written back for the
    // byte-for-byte compare below to hold.
    QVERIFY(tree.keyExists(QStringLiteral("Software\\Quorvil\\Temp")));

    // The writer gives the same file back, byte for byte, so the layout is the one shown there.
    QCOMPARE(writeRegedit(tree), text);
}

void TestRegistryFormat::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<RegData>("data");
    QTest::addColumn<QByteArray>("line");

    // Builds REG_SZ data from the UTF-8 bytes of the text, the same form the parser produces for
    // quoted strings.
    const auto sz = [](const QString &text) { return RegData{REG_SZ, text.toUtf8()}; };
    QTest::newRow("text") << "FontName" << sz("Arial") << QByteArray(R"("FontName"="Arial")");
    QTest::newRow("quotes and backslashes") << R"(Say "hi" \ bye)" << sz(R"("C:\My Documents\" \\)")
                                            << QByteArray(R"("Say \"hi\" \\ bye"="\"C:\\My Documents\\\" \\\\")");
    QTest::newRow("non-ASCII") << "Größe" << sz("Café € 漢字 🙂")
                               << QStringLiteral("\"Größe\"=\"Café € 漢字 🙂\"").toUtf8();
    QTest::newRow("empty text") << "Empty" << sz("") << QByteArray(R"("Empty"="")");
    // A tab is kept as a raw byte inside the quotes, unlike the line break case below, which needs
    // hex.
    QTest::newRow("tab stays quoted") << "Tab" << sz("a\tb") << QByteArray("\"Tab\"=\"a\tb\"");
    // The empty value name, the key's default value, is written as @ with no quotes.
    QTest::newRow("default value") << "" << sz("d") << QByteArray(R"(@="d")");
    // String data that cannot survive as a quoted string (NUL bytes, CR or LF, bytes that are not
    // UTF-8) is written as hex(1) with the raw bytes, so it parses back exactly.
    QTest::newRow("embedded NUL") << "Nul" << RegData{REG_SZ, QByteArray("ab\0c", 4)}
                                  << QByteArray("\"Nul\"=hex(1):61,62,00,63");
    QTest::newRow("terminating NUL") << "Term" << RegData{REG_SZ, QByteArray("ab\0", 3)}
                                     << QByteArray("\"Term\"=hex(1):61,62,00");
    QTest::newRow("line break") << "Lines" << sz("a\r\nb") << QByteArray("\"Lines\"=hex(1):61,0d,0a,62");
    QTest::newRow("not UTF-8") << "Latin1" << RegData{REG_SZ, QByteArray("caf\xe9")}
                               << QByteArray("\"Latin1\"=hex(1):63,61,66,e9");
    // The four bytes are read little-endian and printed as eight hex digits, most significant
    // first: 2c 01 00 00 gives 0000012c.
    QTest::newRow("dword") << "MV" << RegData{REG_DWORD, QByteArray("\x2c\x01\x00\x00", 4)}
                           << QByteArray(R"("MV"=dword:0000012c)");
    QTest::newRow("dword all bits") << "Neg" << RegData{REG_DWORD, QByteArray(4, '\xff')}
                                    << QByteArray(R"("Neg"=dword:ffffffff)");
    // A REG_DWORD whose byte count is not four cannot use the dword: form and falls back to hex(4)
    // with its bytes as they are.
    QTest::newRow("dword of two bytes") << "Short" << RegData{REG_DWORD, QByteArray("\x01\x02", 2)}
                                        << QByteArray(R"("Short"=hex(4):01,02)");
    // REG_BINARY uses plain hex: with no type number; every other type puts its number in
    // parentheses.
    QTest::newRow("binary") << "Bin" << RegData{REG_BINARY, QByteArray("\x00\xff", 2)}
                            << QByteArray(R"("Bin"=hex:00,ff)");
    QTest::newRow("empty binary") << "None" << RegData{REG_BINARY, {}} << QByteArray(R"("None"=hex:)");
    // The type number is printed in lower-case hex without padding: 0 gives hex(0), 0xABCDEF12
    // gives hex(abcdef12).
    QTest::newRow("type 0") << "Zero" << RegData{0, QByteArray("x")} << QByteArray(R"("Zero"=hex(0):78)");
    QTest::newRow("large type") << "Big" << RegData{0xABCDEF12u, QByteArray("x")}
                                << QByteArray(R"("Big"=hex(abcdef12):78)");
}

void TestRegistryFormat::valuesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(RegData, data);
    QFETCH(QByteArray, line);

    // First the exact written text is checked, then the same data must survive writing and
    // parsing.
    QCOMPARE(valueLine(name, data), line);

    RegistryTree tree;
    tree.createKey(kKey);
    QVERIFY(tree.setValue(kKey, name, data));
    const RegeditParse parsed = parseRegedit(writeRegedit(tree));
    QVERIFY2(parsed.tree, qPrintable(parsed.error));
    QCOMPARE(parsed.tree->value(kKey, name), data);
    // Whole-tree equality also catches the parser adding keys or values beyond the one under test.
    QVERIFY(*parsed.tree == tree);
}

void TestRegistryFormat::longHexIsWrapped()
{
    QByteArray bytes;
    // char(i) wraps past 127, so the 1000 bytes cycle through every byte value.
    for (int i = 0; i < 1000; ++i)
        bytes += char(i);
    const RegData data{7, bytes};
    const QByteArray line = valueLine(QStringLiteral("Long"), data);
    const QList<QByteArray> lines = line.split('\n');
    // About 3000 characters of "xx," items cannot fit in 80-character lines, so many more than ten
    // lines are expected.
    QVERIFY(lines.size() > 10);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines[i].size() <= 80, lines[i].constData());
        // Every line except the last ends with a comma and a backslash, telling the reader that
        // the value continues.
        QCOMPARE(lines[i].endsWith(",\\"), i + 1 < lines.size());
        // Each continuation line starts with two spaces of indent; the first line starts with the
        // value name instead.
        QCOMPARE(lines[i].startsWith("  "), i > 0);
    }

    RegistryTree tree;
    tree.createKey(kKey);
    tree.setValue(kKey, QStringLiteral("Long"), data);
    QCOMPARE(parseRegedit(writeRegedit(tree)).tree->value(kKey, QStringLiteral("Long")), data);
}

void TestRegistryFormat::namesMatchWithoutCase()
{
    RegistryTree tree;
    QVERIFY(tree.createKey(QStringLiteral("Software\\Quorvil\\TextBoard")));
    QVERIFY(tree.createKey(QStringLiteral("SOFTWARE\\quorvil\\TEXTBOARD")));
    // The second createKey differs only in case, so it reuses the existing keys and the top still
    // has a single subkey.
    QCOMPARE(tree.root().subkeys.size(), size_t(1));
    QVERIFY(
        tree.setValue(QStringLiteral("Software\\Quorvil\\TextBoard"), QStringLiteral("FontName"), {REG_SZ, "Arial"}));
    QVERIFY(
        tree.setValue(QStringLiteral("software\\QUORVIL\\textboard"), QStringLiteral("FONTNAME"), {REG_SZ, "Verdana"}));
    QVERIFY(tree.setValue(QStringLiteral("Software\\Quorvil\\TextBoard"), QStringLiteral("Größe"), {REG_SZ, "1"}));
    QCOMPARE(tree.value(QStringLiteral("SoftWare\\QuorVil\\TextBoard"), QStringLiteral("fontname")),
             (RegData{REG_SZ, "Verdana"}));
    // Case matching also covers non-ASCII letters: ö and Ö must compare equal.
    QCOMPARE(tree.value(QStringLiteral("Software\\Quorvil\\TextBoard"), QStringLiteral("GRÖßE")),
             (RegData{REG_SZ, "1"}));

    // Written with the case of the first writing.
    const QByteArray text = writeRegedit(tree);
    // The header keeps the key's first spelling and the value keeps the name FontName, while the
    // data is the later Verdana.
    QVERIFY(text.contains("[HKEY_CURRENT_USER\\Software\\Quorvil\\TextBoard]\n\"FontName\"=\"Verdana\"\n"));
    QVERIFY(!text.contains("TEXTBOARD"));

    // A file that spells a key twice, in two cases, merges them.
    const RegeditParse parsed = parseRegedit(regedit("[HKEY_CURRENT_USER\\A]\n\"x\"=\"1\"\n\n"
                                                     "[hkey_current_user\\a]\n\"X\"=\"2\"\n\"y\"=\"3\"\n\n"));
    QVERIFY2(parsed.tree, qPrintable(parsed.error));
    QCOMPARE(parsed.tree->root().subkeys.size(), size_t(1));
    // Sections are applied in file order, so "X"="2" in the second spelling overwrites "x"="1"
    // from the first.
    QCOMPARE(parsed.tree->value(QStringLiteral("A"), QStringLiteral("x")), (RegData{REG_SZ, "2"}));
    QCOMPARE(parsed.tree->value(QStringLiteral("A"), QStringLiteral("Y")), (RegData{REG_SZ, "3"}));
}

void TestRegistryFormat::keyOperations()
{
    RegistryTree tree;
    const QString quorvil = QStringLiteral("Software\\Quorvil");
    // setValue does not create missing keys; it fails and leaves the path absent.
    QVERIFY(!tree.setValue(quorvil, QStringLiteral("MV"), {REG_DWORD, QByteArray(4, '\0')}));
    QVERIFY(!tree.keyExists(quorvil));

    // createKey creates every missing ancestor along the path, here Software and its child as well
    // as Bars.
    QVERIFY(tree.createKey(quorvil + QStringLiteral("\\Bars")));
    QVERIFY(tree.keyExists(QStringLiteral("Software")));
    QVERIFY(tree.keyExists(quorvil));
    QVERIFY(tree.keyExists(QString())); // HKEY_CURRENT_USER itself
    QVERIFY(tree.setValue(quorvil, QStringLiteral("MV"), {REG_DWORD, QByteArray(4, '\0')}));

    QVERIFY(!tree.deleteKey(quorvil)); // it has a subkey: refused, values kept
    QVERIFY(tree.value(quorvil, QStringLiteral("MV")));
    QVERIFY(!tree.deleteKey(QString())); // never the top
    QVERIFY(!tree.deleteKey(quorvil + QStringLiteral("\\Missing")));
    // Deletion matches names without case, so BARS removes Bars; only now is the parent free of
    // subkeys.
    QVERIFY(tree.deleteKey(quorvil + QStringLiteral("\\BARS")));
    QVERIFY(!tree.keyExists(quorvil + QStringLiteral("\\Bars")));
    QVERIFY(tree.deleteKey(quorvil));
    // Deleting a key also drops its values.
    QVERIFY(!tree.value(quorvil, QStringLiteral("MV")));
    QVERIFY(tree.keyExists(QStringLiteral("Software")));

    // Deleting from the middle keeps the others found and in order.
    QVERIFY(tree.createKey(quorvil));
    for (const char *name : {"a", "b", "c", "d"})
        QVERIFY(tree.setValue(quorvil, QString::fromLatin1(name), {REG_SZ, name}));
    // Removing b by the name B must leave the rest in insertion order; a second delete finds
    // nothing and returns false.
    QVERIFY(tree.deleteValue(quorvil, QStringLiteral("B")));
    QVERIFY(!tree.deleteValue(quorvil, QStringLiteral("b")));
    QCOMPARE(tree.value(quorvil, QStringLiteral("c")), (RegData{REG_SZ, "c"}));
    QCOMPARE(tree.value(quorvil, QStringLiteral("d")), (RegData{REG_SZ, "d"}));
    // The written order must be a, c, d, not a reordering such as a, d, c.
    QVERIFY(writeRegedit(tree).contains("\"a\"=\"a\"\n\"c\"=\"c\"\n\"d\"=\"d\"\n"));
}

void TestRegistryFormat::malformedNamesAreRefused_data()
{
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("valueName");

    QTest::newRow("leading backslash") << "\\Software"
                                       << "v";
    QTest::newRow("trailing backslash") << "Software\\"
                                        << "v";
    QTest::newRow("doubled backslash") << "Software\\\\Quorvil"
                                       << "v";
    QTest::newRow("line break in key") << "Soft\nware"
                                       << "v";
    // Limits checked here: a key name of at most 255 characters, at most 512 levels and a value
    // name of at most 16383 characters.
    QTest::newRow("key name of 256") << QString(256, QLatin1Char('k')) << "v";
    QTest::newRow("513 levels") << QStringList(513, QStringLiteral("k")).join(QLatin1Char('\\')) << "v";
    QTest::newRow("line break in value name") << "Software"
                                              << "a\nb";
    // A NUL is built with QChar(0) because a literal would end the string before it.
    QTest::newRow("NUL in value name") << "Software" << QString(QChar(0)) + QStringLiteral("x");
    QTest::newRow("value name of 16384") << "Software" << QString(16384, QLatin1Char('v'));
}

void TestRegistryFormat::malformedNamesAreRefused()
{
    QFETCH(QString, keyPath);
    QFETCH(QString, valueName);

    RegistryTree tree;
    const bool keyCreated = tree.createKey(keyPath);
    // Only the rows with a valid key path Software may create their key; every other path must be
    // refused.
    QCOMPARE(keyCreated, keyPath == QLatin1String("Software"));
    // Every row must be refused, whether for its key path or for its value name.
    QVERIFY(!tree.setValue(keyPath, valueName, {REG_SZ, "x"}));
    // A refused path leaves nothing behind; for instance, the 513-level path must not leave its
    // first 512 levels in place.
    QCOMPARE(tree.root().subkeys.size(), size_t(keyCreated ? 1 : 0));
    // Even after refusals the tree still writes text that parses back.
    QVERIFY(parseRegedit(writeRegedit(tree)).tree);

    // The longest names allowed are kept.
    QVERIFY(tree.createKey(QString(255, QLatin1Char('k'))));
    QVERIFY(tree.createKey(QStringList(512, QStringLiteral("k")).join(QLatin1Char('\\'))));
    QVERIFY(tree.setValue(QString(255, QLatin1Char('k')), QString(16383, QLatin1Char('v')), {REG_SZ, "x"}));
}

void TestRegistryFormat::acceptsExportVariants_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("name");
    QTest::addColumn<RegData>("data");

    QTest::newRow("CR LF line ends") << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=\"x\"\r\n\r\n")
                                     << "A"
                                     << "v" << RegData{REG_SZ, "x"};
    QTest::newRow("comments and spaces") << regedit("; exported\n[HKEY_CURRENT_USER\\A]  \n  \n\"v\"=\"x\"  \n\n")
                                         << "A"
                                         << "v" << RegData{REG_SZ, "x"};
    // Items may carry spaces around them and continue onto the next line after a trailing comma
    // and backslash; hex(7) with 41,42,43,44 gives ABCD.
    QTest::newRow("continued hex, spaced")
        << regedit("[HKEY_CURRENT_USER\\A]\n\"v\"=hex(7):41, 42,\\\n    43 ,44\n\n") << "A"
        << "v" << RegData{7, "ABCD"};
    // Hex digits are read in either case: hex(B) is type 11, and FF,0A are the bytes ff and
    // newline.
    QTest::newRow("upper-case hex") << regedit("[HKEY_CURRENT_USER\\A]\n\"v\"=hex(B):FF,0A\n\n") << "A"
                                    << "v" << RegData{11, "\xff\n"};
    // A dword shorter than eight digits is zero-padded on the left: 1F gives the bytes 1f 00 00
    // 00.
    QTest::newRow("short dword") << regedit("[HKEY_CURRENT_USER\\A]\n\"v\"=dword:1F\n\n") << "A"
                                 << "v" << RegData{REG_DWORD, QByteArray("\x1f\0\0\0", 4)};
    // A header naming only the top key holds its values under the empty path; @ is the empty value
    // name.
    QTest::newRow("values of the top") << regedit("[HKEY_CURRENT_USER]\n@=\"top\"\n\n") << ""
                                       << "" << RegData{REG_SZ, "top"};
    // Only the last ] on a header line closes it, so a bracket inside the key name is kept.
    QTest::newRow("bracket in a key name") << regedit("[HKEY_CURRENT_USER\\a]b]\n\"v\"=\"x\"\n\n") << "a]b"
                                           << "v" << RegData{REG_SZ, "x"};
    QTest::newRow("no blank line after the header")
        << QByteArray("REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n\n") << "A"
        << "v" << RegData{REG_SZ, "x"};
    // Editors commonly trim a file's last blank line; its last value is still whole.
    QTest::newRow("closing blank line trimmed") << regedit("[HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n") << "A"
                                                << "v" << RegData{REG_SZ, "x"};
    // A final section with no values and no closing blank line still leaves the earlier values
    // whole.
    QTest::newRow("ends with a key") << regedit("[HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n\n[HKEY_CURRENT_USER\\B]\n")
                                     << "A"
                                     << "v" << RegData{REG_SZ, "x"};
    // A UTF-8 byte-order mark before the header is skipped.
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xef\xbb\xbf") + regedit("[HKEY_CURRENT_USER\\A]\n\"v\"=\"caf\xc3\xa9\"\n\n") << "A"
        << "v" << RegData{REG_SZ, "caf\xc3\xa9"};
    // Lone CR line ends are accepted throughout, including after the backslash of a continued hex
    // value.
    QTest::newRow("CR line ends") << QByteArray("REGEDIT4\r\r[HKEY_CURRENT_USER\\A]\r\"v\"=hex:41,\\\r  42\r\r") << "A"
                                  << "v" << RegData{REG_BINARY, "AB"};
    // A UTF-16LE export with this header is decoded, and its strings are stored as UTF-8 bytes
    // like any other REG_SZ.
    const QString windowsExport = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                                 "[HKEY_CURRENT_USER\\Software\\Quorvil\\FB]\r\n"
                                                 "\"SampleText\"=\"Caf\u00e9 \u20ac \u6f22\u5b57 \U0001F642\"\r\n"
                                                 "\"N\"=dword:0000012c\r\n\r\n");
    const QString sample = QStringLiteral("Caf\u00e9 \u20ac \u6f22\u5b57 \U0001F642");
    QTest::newRow("Windows export, its text") << utf16(windowsExport) << "Software\\Quorvil\\FB"
                                              << "SampleText" << RegData{REG_SZ, sample.toUtf8()};
    QTest::newRow("Windows export, its number") << utf16(windowsExport) << "Software\\Quorvil\\FB"
                                                << "N" << RegData{REG_DWORD, QByteArray("\x2c\x01\0\0", 4)};
    // The 5.00 header is also accepted in UTF-8 text, here without a closing blank line either.
    QTest::newRow("Windows export header in UTF-8")
        << QByteArray("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n") << "A"
        << "v" << RegData{REG_SZ, "x"};
}

void TestRegistryFormat::acceptsExportVariants()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, keyPath);
    QFETCH(QString, name);
    QFETCH(RegData, data);

    const RegeditParse parsed = parseRegedit(text);
    QVERIFY2(parsed.tree, qPrintable(parsed.error));
    QCOMPARE(parsed.tree->value(keyPath, name), data);
}

void TestRegistryFormat::refusesDamagedText_data()
{
    QTest::addColumn<QByteArray>("text");

    const QByteArray key = "[HKEY_CURRENT_USER\\A]\n";
    QTest::newRow("empty file") << QByteArray();
    // A header with no line end counts as a truncated file.
    QTest::newRow("header only, cut") << QByteArray("REGEDIT4");
    // Header matching is exact: the 4.00 header and a lower-case REGEDIT4 are both refused.
    QTest::newRow("version 4 header of Windows") << QByteArray("Windows Registry Editor Version 4.00\n\n");
    QTest::newRow("header in lower case") << QByteArray("regedit4\n\n");
    QTest::newRow("garbled line") << regedit(key + "FontName=Arial\n\n");
    QTest::newRow("value before any key") << regedit("\"v\"=\"x\"\n\n");
    QTest::newRow("unterminated string") << regedit(key + "\"v\"=\"Ari\n\n");
    QTest::newRow("unterminated name") << regedit(key + "\"v=\"x\"\n\n");
    QTest::newRow("text after string") << regedit(key + "\"v\"=\"x\"y\n\n");
    QTest::newRow("unknown escape") << regedit(key + "\"v\"=\"a\\nb\"\n\n");
    QTest::newRow("no equals sign") << regedit(key + "\"v\" \"x\"\n\n");
    // A dword takes one to eight hex digits; more, none, or a non-hex digit is refused.
    QTest::newRow("nine-digit dword") << regedit(key + "\"v\"=dword:000000001\n\n");
    QTest::newRow("dword not hex") << regedit(key + "\"v\"=dword:12g4\n\n");
    QTest::newRow("empty dword") << regedit(key + "\"v\"=dword:\n\n");
    // Each hex item is a byte; three digits cannot be one, and an empty item between commas is
    // refused.
    QTest::newRow("three-digit hex byte") << regedit(key + "\"v\"=hex:123\n\n");
    QTest::newRow("empty hex item") << regedit(key + "\"v\"=hex:12,,34\n\n");
    QTest::newRow("hex type unclosed") << regedit(key + "\"v\"=hex(7:41\n\n");
    // A backslash promising a next line that never comes marks the file as cut.
    QTest::newRow("continuation at the end") << regedit(key + "\"v\"=hex:41,\\\n");
    QTest::newRow("unknown data") << regedit(key + "\"v\"=qword:1\n\n");
    // HKEY_CURRENT_USER is the only root accepted, and its name must end there, so
    // HKEY_CURRENT_USERS is refused.
    QTest::newRow("other root") << regedit("[HKEY_LOCAL_MACHINE\\A]\n\n");
    QTest::newRow("root name run on") << regedit("[HKEY_CURRENT_USERS\\A]\n\n");
    // Deletion entries, whether for a key or for a value, are refused rather than applied.
    QTest::newRow("key deletion") << regedit("[-HKEY_CURRENT_USER\\A]\n\n");
    QTest::newRow("value deletion") << regedit(key + "\"v\"=-\n\n");
    QTest::newRow("unclosed key") << regedit("[HKEY_CURRENT_USER\\A\n\n");
    QTest::newRow("empty key name") << regedit("[HKEY_CURRENT_USER\\A\\\\B]\n\n");
    // The explicit length of 12 keeps the NUL byte and the bytes after it in the array.
    QTest::newRow("NUL byte") << regedit(key + QByteArray("\"v\"=\"a\0b\"\n\n", 12));
    // CR is accepted as a line end, but a CR inside a quoted string is refused.
    QTest::newRow("stray CR") << regedit(key + "\"v\"=\"a\rb\"\n\n");
    QTest::newRow("name not UTF-8") << regedit(key + "\"caf\xe9\"=\"x\"\n\n");
    QTest::newRow("key not UTF-8") << regedit("[HKEY_CURRENT_USER\\caf\xe9]\n\n");
    // The last line of a file must end with a line end, or it is taken as cut, even where the cut
    // text would parse as a value.
    QTest::newRow("last line cut") << regedit(key + "\"v\"=\"x\"");
    QTest::newRow("last line cut where it reads as a value") << regedit(key + "\"v\"=dword:12c");
    // UTF-16 is recognised only by its byte-order mark, and the text must be whole: no odd
    // trailing byte, no cut last line and no lone surrogate.
    QTest::newRow("UTF-16 without its byte-order mark") << utf16(QString::fromLatin1(regedit(key))).sliced(2);
    QTest::newRow("UTF-16 cut inside a character") << utf16(QString::fromLatin1(regedit(key))).chopped(1);
    QTest::newRow("UTF-16, last line cut") << utf16(QString::fromLatin1(regedit(key + "\"v\"=\"x\"")));
    QTest::newRow("UTF-16, a lone surrogate")
        << utf16(QString::fromLatin1(regedit(key + "\"v\"=\"")) + QChar(0xD800) + QStringLiteral("\"\n\n"));
}

void TestRegistryFormat::refusesDamagedText()
{
    QFETCH(QByteArray, text);

    const RegeditParse parsed = parseRegedit(text);
    // Every row must be refused, with a null tree and an error text that is not empty.
    QVERIFY(!parsed.tree);
    QVERIFY(!parsed.error.isEmpty());
}

void TestRegistryFormat::truncationIsNoticedAnywhere()
{
    // A file cut short parses only where the cut falls at the end of a line that is whole
    // (not one that a value continues beyond); a cut inside a line is noticed.
    const QByteArray text = readFixture(QStringLiteral("settings.reg"));
    QVERIFY(!text.isEmpty());
    // Tries every prefix from empty up to one byte short of the whole file; the whole file is
    // checked in storeFileReadsAndWritesBack.
    for (qsizetype size = 0; size < text.size(); ++size) {
        const QByteArray cut = text.left(size);
        // A cut just after "hex:41,\\\n" ends in a newline but leaves the value open, so it must
        // still be refused.
        const bool atLineEnd = cut.endsWith('\n') && !cut.endsWith("\\\n");
        QVERIFY2(bool(parseRegedit(cut).tree) == atLineEnd, qPrintable(QStringLiteral("cut at %1").arg(size)));
    }
}

void TestRegistryFormat::binaryJunkIsRefused()
{
    // A fixed seed makes every run feed the same junk, so a failure can be repeated.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 200; ++round) {
        // bounded(1, 4096) excludes its upper end, so lengths run from 1 to 4095 bytes.
        QByteArray junk(qsizetype(random.bounded(1, 4096)), Qt::Uninitialized);
        for (char &c : junk)
            c = char(random.bounded(256));
        QVERIFY(!parseRegedit(junk).tree);
        // Behind a valid start, junk still never yields a tree that does not write back.
        const RegeditParse parsed = parseRegedit(regedit("[HKEY_CURRENT_USER\\A]\n") + junk);
        // Junk behind a valid section may happen to parse; when it does, writing and reparsing
        // must give an equal tree.
        if (parsed.tree) {
            const RegeditParse again = parseRegedit(writeRegedit(*parsed.tree));
            QVERIFY(again.tree && *again.tree == *parsed.tree);
        }
    }

    QFile program(QCoreApplication::applicationFilePath());
    QVERIFY(program.open(QIODevice::ReadOnly));
    // The test program's own binary serves as real binary input, read up to the size limit.
    QVERIFY(!parseRegedit(program.read(kMaxRegeditBytes)).tree);
}

void TestRegistryFormat::sizeIsBounded()
{
    const QByteArray ending = "[HKEY_CURRENT_USER\\A]\n\"v\"=\"x\"\n\n";
    QByteArray text = "REGEDIT4\n\n";
    // Each comment line is exactly 100 bytes: the semicolon, 98 letters and the newline.
    const QByteArray comment = ';' + QByteArray(98, 'c') + '\n';
    while (text.size() + comment.size() + ending.size() <= kMaxRegeditBytes)
        text += comment;
    // A line of spaces pads the text to exactly kMaxRegeditBytes; the minus one leaves room for
    // its newline, and a whitespace-only line is accepted like a blank one.
    text += QByteArray(kMaxRegeditBytes - text.size() - ending.size() - 1, ' ') + '\n' + ending;
    QCOMPARE(text.size(), kMaxRegeditBytes);
    QVERIFY(parseRegedit(text).tree);
    // The limit is on raw size and inclusive: one more byte, even a harmless newline, is refused.
    QVERIFY(!parseRegedit(text + '\n').tree);
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output is included at the end of
// the file.
QUORVIL_TEST_MAIN(TestRegistryFormat)
#include "tst_registryformat.moc"
