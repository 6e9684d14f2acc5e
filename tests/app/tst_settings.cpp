/*
 * Checks the settings store from start to exit: what a first run writes, when start-up asks the
 * first-run or repair question, how recent-file lists and the window's place survive, and how a
 * damaged, oversized or unreadable store file is reported. Most tests build a MainWindowFixture
 * over a screen of given pixels, queue answers in a MessageDriver before start(), then inspect the
 * messages seen and the values left, through RegistryFunctions, the fixture's registry or the raw
 * store bytes. firstRunStore spells out the expected defaults apart from the settings table, and
 * the shown helpers render both sides of a mismatch in the store file's notation. Places and sizes
 * are in twips, at 15 a pixel.
 */
#include "support/FilePermissions.h"
#include "support/ForeignKeys.h"
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "core/RegistryFunctions.h"
#include "core/SettingsLayout.h"
#include "platform/FontSubstitute.h"
#include "rules/app/ScreenDefaults.h"
#include "textboard/TextBoardDocument.h"
#include "widgets/ActionCollection.h"
#include "widgets/MainMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QtEndian>

namespace {

// One value of the store: a number (REG_DWORD) or a text (REG_SZ); no value when only its type
// is fixed here (the custom colours, whose table is the palette's).
struct Stored
{
    QString key; // below Software\Quorvil; empty for the root
    QString name;
    // REG_DWORD or REG_SZ; it picks how shown() renders the expected value and is compared with
    // the stored type even when the value is not.
    quint32 type;
    // An invalid QVariant means only the value's presence and type are checked.
    QVariant value;
};

// Labels a value for failure messages, e.g. "TextBoard\FontName"; a root value comes out with a
// leading backslash, as "\MV".
QString where(const Stored &v)
{
    return v.key + QLatin1Char('\\') + v.name;
}

// A value as the store file writes it, with a number's decimal, for a failure that shows
// both sides.
QString shownNumber(quint32 n)
{
    // Eight zero-padded hex digits, then the signed reading: 300 gives "dword:0000012c (300)", and
    // 0x80000008 gives "dword:80000008 (-2147483640)".
    return QStringLiteral("dword:%1 (%2)").arg(n, 8, 16, QLatin1Char('0')).arg(qint32(n));
}

// Quoting keeps an empty text or trailing spaces visible in a failure.
QString shownText(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Renders what the store actually holds, so it can be compared as text with the expected side.
QString shown(const RegData &data)
{
    // A DWORD is read from its four little-endian bytes; one of any other length falls through to
    // the type-and-size form rather than being read.
    if (data.type == REG_DWORD && data.bytes.size() == 4)
        return shownNumber(qFromLittleEndian<quint32>(data.bytes.constData()));
    // Text bytes are read as UTF-8.
    if (data.type == REG_SZ)
        return shownText(QString::fromUtf8(data.bytes));
    // Any other type shows only its type number and byte count, so a comparison with a number or
    // text always fails visibly.
    return QStringLiteral("type %1, %2 bytes").arg(data.type).arg(data.bytes.size());
}

// Renders the expected side; a number goes through toLongLong and is cut to 32 bits, so a QVariant
// holding 0x80000008u shows the same as the stored bytes.
QString shown(const Stored &v)
{
    return v.type == REG_DWORD ? shownNumber(quint32(v.value.toLongLong())) : shownText(v.value.toString());
}

// Every value a first run writes, each with its first-run default written out here rather than
// taken from the settings table, so that a wrong default in the table shows: on a screen whose
// first-run sizes are `sizeIndex` and `fontSize` and whose work area is `area` (twips). The
// window's designed size is 780 x 592 pixels and its FontMap container 761 pixels wide, at 15
// twips a pixel.
QList<Stored> firstRunStore(int sizeIndex, int fontSize, const QSizeF &area)
{
    // Expected values in the order they are appended; the test looks each one up by key and name,
    // so the order is not checked.
    QList<Stored> v;
    // Appends a number value under the given key; `n` may be invalid to check the type alone.
    const auto dw = [&](const char *key, const QString &name, const QVariant &n) {
        v.append({QString::fromLatin1(key), name, REG_DWORD, n});
    };
    // Appends a text value; an invalid `text` again means type only.
    const auto sz = [&](const char *key, const QString &name, const QVariant &text) {
        v.append({QString::fromLatin1(key), name, REG_SZ, text});
    };
    const auto n = [](int i) { return QString::number(i); };
    const auto s = [](const char *t) { return QString::fromLatin1(t); };
    // Invalid on purpose: values appended with it are checked for presence and type, not content.
    const QVariant any;

    // Root values carry an empty key, so keyPath gets the empty string for them.
    dw("", s("MV"), 300);
    dw("", s("SV"), 2);
    // Nine MRU and five CFMRU ranks are written, each as the empty text.
    for (int i = 1; i <= 9; ++i)
        sz("MRU", n(i), QString());
    for (int i = 1; i <= 5; ++i)
        sz("CFMRU", n(i), QString());
    // Forty custom colours and forty labels are checked only for type, because their values come
    // from the palette.
    for (int i = 1; i <= 40; ++i)
        dw("CustomColors", n(i), any);
    for (int i = 1; i <= 40; ++i)
        sz("CustomLabels", n(i), any);

    // Arial, or the family that stands in for it where it is not installed.
    sz("TextBoard", s("FontName"), substituteFamily(s("Arial")));
    // The font size differs by screen band; see the rows of firstRunWritesTheWholeLayout_data.
    dw("TextBoard", s("FontSize"), fontSize);
    for (const char *style : {"Bold", "Italic", "Underline", "Strikeout"})
        dw("TextBoard", s(style), 0);
    dw("TextBoard", s("Alignment"), 0);
    dw("TextBoard", s("FontColorIndex"), 0);
    sz("TextBoard", s("FontColorName"), s("Black"));

    // Compared bit for bit through shownNumber, so the high bit shows in both the hex and the
    // signed form.
    dw("FontMap", s("ForeColor"), 0x80000008u);
    dw("FontMap", s("BackColor"), 0x80000005u);
    dw("FontMap", s("ForeColorIndex"), 8);
    dw("FontMap", s("BackColorIndex"), 5);
    sz("FontMap", s("ForeColorName"), s("Window Text"));
    sz("FontMap", s("BackColorName"), s("Window Background"));
    dw("FontMap", s("ForePaletteRef"), 1);
    dw("FontMap", s("BackPaletteRef"), 1);
    sz("FontMap", s("Hilite"), s("False"));
    dw("FontMap", s("Borders"), 1);
    dw("FontMap", s("SizeIndex"), sizeIndex);
    sz("FontMap", s("InitMap"), s("False"));
    sz("FontMap", s("InitMapPath"), s("None"));

    for (const char *view : {"Zoom", "Code", "KeyStroke"})
        sz("Views", s(view), s("True"));
    sz("Views", s("ZoomSize"), s("72"));

    for (const char *option :
         {"TXTLoadSet", "QUFUnLoadSet", "CopyDialog", "ExitWarning", "OverwriteWarning", "ColorScheme", "ToolTips"})
        sz("Options", s(option), s("True"));
    sz("Options", s("VCPosition"), s("L"));
    dw("Options", s("ZoomedLetter"), 65);
    dw("Options", s("OFMapStart"), 60);

    dw("CFMEditor", s("ListCols"), 10);
    dw("CFMEditor", s("ShiftDir"), 0);
    sz("FB", s("SampleText"), s("The Quick Brown Fox Jumped Over the Lazy Dog."));

    // Band widths in twips, fixed whatever the screen.
    const int mainBands[] = {945, 6240, 2310, 1230};
    for (int i = 0; i < 4; ++i)
        dw("Bars", QStringLiteral("MainBand%1Wdth").arg(i + 1), mainBands[i]);
    const int tbBands[] = {1920, 1575, 2055, 1230, 2880};
    for (int i = 0; i < 5; ++i)
        dw("Bars", QStringLiteral("TBBand%1Wdth").arg(i + 1), tbBands[i]);
    dw("Bars", s("FMBand1Wdth"), 1635);
    dw("Bars", s("FMBand2Wdth"), 5310);
    // 761 * 15 = 11415 twips, less 1635 and 5310, leaves 4470 for the third band.
    dw("Bars", s("FMBand3Wdth"), 761 * 15 - 1635 - 5310); // the rest of the container

    // Centred in the work area for the size the window has once the map has its step.
    const int width = 780 * 15;
    // 780 * 15 = 11700 twips wide and 592 * 15 = 8880 twips high before the map's step is added.
    const int height = 592 * 15;
    // Each size step adds 8 pixels of height and 28 of width. On 1024 x 768 with a 40-pixel panel
    // the area is 15360 x 10920 twips; at step 4 the height is 8880 + 480 = 9360, so the top is
    // (10920 - 9360) / 2 = 780. The cast to int comes before the halving, so odd remainders are
    // dropped.
    dw("Last", s("FormTop"), int(area.height() - (height + 8 * sizeIndex * 15)) / 2);
    // Same example: 11700 + 28 * 4 * 15 = 13380, so the left is (15360 - 13380) / 2 = 990.
    dw("Last", s("FormLeft"), int(area.width() - (width + 28 * sizeIndex * 15)) / 2);
    dw("Last", s("FormHeight"), height);
    dw("Last", s("FormWidth"), width);
    // The four last-used folders start at the test environment's documents folder.
    for (const char *folder : {"LFLoadPath", "LFSavePath", "LMLoadPath", "LMSavePath"})
        sz("Last", s(folder), TestEnvironment::documentsDir());
    return v;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunWritesTheWholeLayout_data();
    void firstRunWritesTheWholeLayout();
    void refusedRepairChangesNothing_data();
    void refusedRepairChangesNothing();
    void missingValuesThatMatter_data();
    void missingValuesThatMatter();
    void repairKeepsTheRecentLists_data();
    void repairKeepsTheRecentLists();
    void overlongPathsReadAsMissing_data();
    void overlongPathsReadAsMissing();
    void screenWidthDefaults_data();
    void screenWidthDefaults();
    void firstRunSizesByScreen();
    void recentFilesShown();
    void sizeTooLargeForScreen();
    void exitWritesLastSettings();
    void maximisedExitKeepsNormalPlace();
    void secondStartAsksNothing();
    void startAndExitReadTheStoreOnce();
    void savedPlacementComesBackOnScreen_data();
    void savedPlacementComesBackOnScreen();
    void badStoreIsReportedFirst_data();
    void badStoreIsReportedFirst();
};

// Each row pairs a screen with the size step and TextBoard font size its first run should pick;
// the pairs agree with the screenWidthDefaults rows.
void TestSettings::firstRunWritesTheWholeLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<int>("fontSize");
    // One screen of each band of widths.
    QTest::newRow("800 x 600") << 800 << 600 << 1 << 10;
    QTest::newRow("1024 x 768") << 1024 << 768 << 4 << 14;
    QTest::newRow("1280 x 1024") << 1280 << 1024 << 8 << 18;
    QTest::newRow("1440 x 900") << 1440 << 900 << 12 << 22;
    QTest::newRow("1600 x 1200") << 1600 << 1200 << 16 << 26;
    QTest::newRow("1900 x 1200") << 1900 << 1200 << 20 << 30;
    QTest::newRow("2560 x 1440") << 2560 << 1440 << 24 << 34;
}

void TestSettings::firstRunWritesTheWholeLayout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, sizeIndex);
    QFETCH(int, fontSize);
    // Store::Empty starts with no store, so start() takes the first-run path.
    MainWindowFixture f(width, height, MainWindowFixture::Store::Empty);
    // A panel along the bottom: the window is centred in what is left.
    const QSizeF area(width * 15, (height - 40) * 15);
    // The work area is given in twips and is the same area firstRunStore centres the window in.
    f.display.setWorkArea(QRectF(QPointF(0, 0), area));
    MessageDriver driver;
    // The single Yes answers the first-run question.
    driver.yes();
    QVERIFY(f.start());
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Init Information"),
                    QStringLiteral("\r\r\r\rAre you running Quorvil for the first time?"));
    // The default button is Button1, and the message shows no check box.
    QCOMPARE(driver.last().focused, QStringLiteral("Button1"));
    QVERIFY(!driver.last().checkBoxVisible);

    const QList<Stored> values = firstRunStore(sizeIndex, fontSize, area);
    // For each value: present, of the right type, and then, unless its expected value is invalid,
    // equal.
    for (const Stored &v : values) {
        const std::optional<RegData> stored = f.registry.value(SettingsLayout::keyPath(v.key), v.name);
        QVERIFY2(stored, qPrintable(where(v) + QStringLiteral(" is missing")));
        QVERIFY2(stored->type == v.type, qPrintable(where(v) + QStringLiteral(" is ") + shown(*stored)));
        if (!v.value.isValid())
            continue;
        // Whole strings are compared so a failure shows the value's name with both renderings.
        const QString written = where(v) + QLatin1Char('=') + shown(*stored);
        const QString firstRunDefault = where(v) + QLatin1Char('=') + shown(v);
        QCOMPARE(written, firstRunDefault);
    }
    // Written by the Options dialog alone, never by a first run.
    for (const auto &[key, name] : {std::pair{"Options", "MaximizeTB"},
                                    {"Temp", "TBFColorIndex"},
                                    {"Temp", "FMFPaletteRef"},
                                    {"Temp", "FMBPaletteRef"},
                                    {"Temp", "FMFColorIndex"},
                                    {"Temp", "FMBColorIndex"},
                                    {"Temp", "FMFColorName"},
                                    {"Temp", "FMBColorName"}}) {
        // Each of these pairs must be absent after a first run.
        QVERIFY2(!f.registry.value(SettingsLayout::keyPath(QString::fromLatin1(key)), QString::fromLatin1(name)),
                 qPrintable(QString::fromLatin1(key) + QLatin1Char('\\') + QString::fromLatin1(name)));
    }
    // Nothing beyond them: the store holds exactly the values checked above.
    const QString text = QString::fromUtf8(TestEnvironment::settingsBytes());
    // Counts store-file lines that begin a quoted name followed by "=", plus "@=" lines; the total
    // must equal the number of expected values, so any value written beyond firstRunStore fails
    // here.
    QCOMPARE(int(text.count(QRegularExpression(QStringLiteral("^\"[^\"]*\"="), QRegularExpression::MultilineOption))
                 + text.count(QRegularExpression(QStringLiteral("^@="), QRegularExpression::MultilineOption))),
             int(values.size()));
    // The Temp key is created even though none of the values in firstRunStore lives under it.
    QVERIFY(f.registry.keyExists(SettingsLayout::keyPath(QStringLiteral("Temp"))));
}

void TestSettings::refusedRepairChangesNothing_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::newRow("no store") << QByteArray();
    // A store whose MV line holds bytes the reader cannot parse.
    QTest::newRow("garbled") << QByteArray(
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvil]\n\"MV\"=dwo\x01\x02rd:zz\n");
}

void TestSettings::refusedRepairChangesNothing()
{
    QFETCH(QByteArray, store);
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Empty);
    // The empty row leaves no store file at all.
    if (!store.isEmpty())
        TestEnvironment::writeSettings(store);
    // The snapshot the refused repair must leave unchanged.
    const QByteArray before = TestEnvironment::settingsBytes();
    MessageDriver driver;
    // A garbled store is reported before the first-run question.
    const int reports = store.isEmpty() ? 0 : 1;
    if (reports)
        driver.ok();
    // No to the first-run question, then No to the repair question, so start() fails.
    driver.no().no();
    QVERIFY(!f.start());
    // The garbled row sees three messages (report, first-run question, repair question); the empty
    // row sees two.
    QCOMPARE(driver.count(), reports + 2);
    QCOMPARE(driver.unexpected(), 0);
    if (reports)
        COMPARE_MESSAGE(driver.seen()[0], QStringLiteral("Quorvil Settings File Error"));
    // The repair question follows the first-run question, so it sits one place after it, at
    // reports + 1.
    COMPARE_MESSAGE(driver.seen()[reports + 1], QStringLiteral("Quorvil Registry Initialization Error"),
                    QStringLiteral("\rQuorvil registry entries seem to be incorrect.  \r\rContinue Loading?\r\r"
                                   "\u2022 Press Yes to repair registry and continue loading.\r"
                                   "(all settings will be reset to default values)      \r"
                                   "\u2022 Press No to terminate loading."));
    // Refusing both questions must leave the file's bytes exactly as they were.
    QCOMPARE(TestEnvironment::settingsBytes(), before);
}

// Each row deletes one value; `asks` says whether start-up then shows the first-run question.
void TestSettings::missingValuesThatMatter_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asks");
    QTest::newRow("OFMapStart") << "Options"
                                << "OFMapStart" << true;
    QTest::newRow("CustomLabels 40") << "CustomLabels"
                                     << "40" << true;
    QTest::newRow("MRU 1") << "MRU"
                           << "1" << true;
    // An MRU rank after an empty rank does not count as missing.
    QTest::newRow("MRU 9, after an empty rank") << "MRU"
                                                << "9" << false;
    QTest::newRow("TextBoard FontName") << "TextBoard"
                                        << "FontName" << true;
    // The values written only by the Options dialog may be absent without a question.
    QTest::newRow("MaximizeTB") << "Options"
                                << "MaximizeTB" << false;
    QTest::newRow("Temp TBFColorIndex") << "Temp"
                                        << "TBFColorIndex" << false;
}

void TestSettings::missingValuesThatMatter()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, asks);
    MainWindowFixture f;
    RegistryFunctions reg(f.registry);
    // Planted first where the first run writes nothing, so that deleting it means something.
    reg.SetKeyValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(key), name, 1, REG_DWORD);
    // Removing the value just planted leaves the key present but the value gone.
    reg.DeleteValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(key), name);
    MessageDriver driver;
    driver.yes();
    QVERIFY(f.start());
    // When asked, exactly one message comes, and it is the first-run question.
    QCOMPARE(driver.count(), asks ? 1 : 0);
    if (asks)
        COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Init Information"));
}

void TestSettings::repairKeepsTheRecentLists_data()
{
    QTest::addColumn<QString>("key"); // the value that is missing, read after the recent lists
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("repair"); // the first-run question answered No, then the repair Yes

    QTest::newRow("first run, TextBoard FontName") << "TextBoard"
                                                   << "FontName" << false;
    QTest::newRow("repair, Options OFMapStart") << "Options"
                                                << "OFMapStart" << true;
}

// Plants two recent files and one recent map, deletes a value read after them, and checks that the
// defaults written by the question keep those lists.
void TestSettings::repairKeepsTheRecentLists()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, repair);

    MainWindowFixture f;
    RegistryFunctions reg(f.registry);
    const QString mru = SettingsLayout::keyPath(QStringLiteral("MRU"));
    const QString cfmru = SettingsLayout::keyPath(QStringLiteral("CFMRU"));
    reg.SetKeyValue(HKEY_CURRENT_USER, mru, QStringLiteral("1"), QStringLiteral("/home/ann/b.txt"), REG_SZ);
    reg.SetKeyValue(HKEY_CURRENT_USER, mru, QStringLiteral("2"), QStringLiteral("/home/ann/a.quf"), REG_SZ);
    reg.SetKeyValue(HKEY_CURRENT_USER, cfmru, QStringLiteral("1"), QStringLiteral("/home/ann/maps/m.qcm"), REG_SZ);
    reg.DeleteValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(key), name);

    MessageDriver driver;
    // For the repair row, No goes to the first-run question and Yes to the repair; otherwise the
    // single Yes answers the first-run question.
    if (repair)
        driver.no();
    driver.yes();
    QVERIFY(f.start());
    QCOMPARE(driver.count(), repair ? 2 : 1);
    COMPARE_MESSAGE(driver.last(), repair ? QStringLiteral("Quorvil Registry Initialization Error")
                                          : QStringLiteral("Quorvil Init Information"));

    // The lists stay in the window, and the defaults were written with them.
    QCOMPARE(f.state().FileMRUList.count, 3);
    QCOMPARE(f.state().FileMRUList(2).path(), QStringLiteral("/home/ann/a.quf"));
    // A menu entry shows its accelerator number and the file name without its folder.
    QCOMPARE(f.controls().menu->item(QStringLiteral("FileMRU(1)"))->text(), QStringLiteral("&1 b.txt"));
    QVERIFY(f.controls().menu->item(QStringLiteral("FileMRU(2)"))->isVisible());
    QCOMPARE(f.state().CFMRUList(1).path(), QStringLiteral("/home/ann/maps/m.qcm"));
    // FileSep2 shows once the recent-map list has an entry.
    QVERIFY(f.controls().menu->item(QStringLiteral("FileSep2"))->isVisible());
    // The store still holds the recent paths after the defaults were written.
    QCOMPARE(regToText(reg.QueryValue(HKEY_CURRENT_USER, mru, QStringLiteral("1"))), QStringLiteral("/home/ann/b.txt"));
    QCOMPARE(regToText(reg.QueryValue(HKEY_CURRENT_USER, mru, QStringLiteral("2"))), QStringLiteral("/home/ann/a.quf"));
    QCOMPARE(regToText(reg.QueryValue(HKEY_CURRENT_USER, cfmru, QStringLiteral("1"))),
             QStringLiteral("/home/ann/maps/m.qcm"));
    // The deleted value was written back.
    QVERIFY(!regIsEmpty(reg.QueryValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(key), name)));
}

void TestSettings::overlongPathsReadAsMissing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("asks");

    // The system takes paths of up to 4095 bytes; a longer one was never written by the
    // program, and a file dialog would walk it level by level.
    const auto path = [](qsizetype bytes, QChar letter = QLatin1Char('a')) {
        const QString start = QStringLiteral("/home/ann/");
        return start + QString(letter.unicode() < 0x80 ? bytes - start.size() : (bytes - start.size()) / 2, letter);
    };
    QTest::newRow("LFLoadPath of a megabyte") << "Last"
                                              << "LFLoadPath" << path(1 << 20) << true;
    // 4096 bytes is one past the limit and is read as missing; the 4095-byte row is kept and asks
    // nothing.
    QTest::newRow("LFLoadPath of 4096 bytes") << "Last"
                                              << "LFLoadPath" << path(4096) << true;
    QTest::newRow("LFLoadPath of 4095 bytes") << "Last"
                                              << "LFLoadPath" << path(4095) << false;
    QTest::newRow("LFSavePath of 4096 bytes in two-byte letters") << "Last"
                                                                  << "LFSavePath" << path(4096, QChar(0xe9)) << true;
    QTest::newRow("LMLoadPath") << "Last"
                                << "LMLoadPath" << path(5000) << true;
    QTest::newRow("LMSavePath") << "Last"
                                << "LMSavePath" << path(5000) << true;
    QTest::newRow("InitMapPath") << "FontMap"
                                 << "InitMapPath" << path(5000) << true;
    QTest::newRow("MRU 1") << "MRU"
                           << "1" << path(5000) << true;
    QTest::newRow("CFMRU 2") << "CFMRU"
                             << "2" << path(5000) << true;
}

void TestSettings::overlongPathsReadAsMissing()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(bool, asks);
    MainWindowFixture f;
    RegistryFunctions reg(f.registry);
    const QString keyPath = SettingsLayout::keyPath(key);
    // A filled first rank of CFMRU, so the CFMRU 2 row is read after a filled rank rather than
    // treated like the MRU rank after an empty one.
    reg.SetKeyValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(QStringLiteral("CFMRU")), QStringLiteral("1"),
                    QStringLiteral("/home/ann/m.qcm"), REG_SZ);
    reg.SetKeyValue(HKEY_CURRENT_USER, keyPath, name, path, REG_SZ);
    // The store keeps the long text as written, so the length is judged only when the program
    // reads it.
    QCOMPARE(regToText(reg.QueryValue(HKEY_CURRENT_USER, keyPath, name)), path);

    MessageDriver driver;
    driver.yes();
    QVERIFY(f.start());
    QCOMPARE(driver.count(), asks ? 1 : 0);
    // A path within the limit asks nothing, and there is nothing more to check.
    if (!asks)
        return;
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Init Information"));
    // The first run's values took its place; nothing keeps the long one.
    QVERIFY(regToText(reg.QueryValue(HKEY_CURRENT_USER, keyPath, name)).size() < 4096);
}

// Rows 1900 and 1901 bracket the last boundary: wider screens take step 24 and font size 34.
void TestSettings::screenWidthDefaults_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("800") << 800 << 1 << 10;
    QTest::newRow("1024") << 1024 << 4 << 14;
    QTest::newRow("1280") << 1280 << 8 << 18;
    QTest::newRow("1440") << 1440 << 12 << 22;
    QTest::newRow("1600") << 1600 << 16 << 26;
    QTest::newRow("1900") << 1900 << 20 << 30;
    QTest::newRow("1901") << 1901 << 24 << 34;
    QTest::newRow("2560") << 2560 << 24 << 34;
}

void TestSettings::screenWidthDefaults()
{
    QFETCH(int, width);
    QFETCH(int, sizeIndex);
    QFETCH(int, fontSize);
    // Pure lookup, no window or store involved.
    const auto sizes = ScreenDefaults::forScreenWidth(width);
    QCOMPARE(sizes.sizeIndex, sizeIndex);
    QCOMPARE(sizes.textBoardFontSize, fontSize);
}

void TestSettings::firstRunSizesByScreen()
{
    // The largest step a screen width holds at 15 twips a pixel: 800 wide gives 1, 1024 gives 9.
    QCOMPARE(ScreenDefaults::maxSizeIndex(800, 15), 1);
    QCOMPARE(ScreenDefaults::maxSizeIndex(1024, 15), 9);
    QCOMPARE(ScreenDefaults::maxSizeIndex(1280, 15), 18);
    QCOMPARE(ScreenDefaults::maxSizeIndex(1600, 15), 30);

    // On a 1900 x 1200 screen the first run picks step 20 and size 30, the screenWidthDefaults row
    // for 1900.
    MainWindowFixture f(1900, 1200, MainWindowFixture::Store::Empty);
    MessageDriver driver;
    driver.yes();
    QVERIFY(f.start());
    RegistryFunctions reg(f.registry);
    const QString fontMap = SettingsLayout::keyPath(QStringLiteral("FontMap"));
    const QString textBoard = SettingsLayout::keyPath(QStringLiteral("TextBoard"));
    QCOMPARE(regToNumber(reg.QueryValue(HKEY_CURRENT_USER, fontMap, QStringLiteral("SizeIndex"))), 20);
    QCOMPARE(regToNumber(reg.QueryValue(HKEY_CURRENT_USER, textBoard, QStringLiteral("FontSize"))), 30);
}

// Ranks 1 to 3 are filled, rank 4 is left empty and rank 5 is set; the rank after the gap is not
// shown.
void TestSettings::recentFilesShown()
{
    MainWindowFixture f;
    RegistryFunctions reg(f.registry);
    const QString mru = SettingsLayout::keyPath(QStringLiteral("MRU"));
    for (int i = 1; i <= 3; ++i)
        reg.SetKeyValue(HKEY_CURRENT_USER, mru, QString::number(i), QStringLiteral("/home/ann/t%1.txt").arg(i), REG_SZ);
    reg.SetKeyValue(HKEY_CURRENT_USER, mru, QStringLiteral("5"), QStringLiteral("/home/ann/ignored.txt"), REG_SZ);
    QVERIFY(f.start());
    MainMenu *menu = f.controls().menu;
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(menu->item(QStringLiteral("FileMRU(%1)").arg(i))->isVisible(), i <= 3);
    QCOMPARE(menu->item(QStringLiteral("FileMRU(2)"))->text(), QStringLiteral("&2 t2.txt"));
    // FileSep3 shows with recent files; FileSep2 stays hidden while the recent-map list is empty
    // (its count 1).
    QVERIFY(menu->item(QStringLiteral("FileSep3"))->isVisible());
    QVERIFY(!menu->item(QStringLiteral("FileSep2"))->isVisible());
    // Three entries give a count of 4, one above the entries.
    QCOMPARE(f.state().FileMRUList.count, 4);
    // The folder part keeps its trailing slash.
    QCOMPARE(f.state().FileMRUList(3).folder, QStringLiteral("/home/ann/"));
    QCOMPARE(f.state().CFMRUList.count, 1);
}

// The default fixture's screen is 1024 wide, where the largest step is 9, and the store asks for
// 20.
void TestSettings::sizeTooLargeForScreen()
{
    MainWindowFixture f;
    RegistryFunctions(f.registry)
        .SetKeyValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(QStringLiteral("FontMap")), QStringLiteral("SizeIndex"),
                     20, REG_DWORD);
    MessageDriver driver;
    // OK answers the size error.
    driver.ok();
    QVERIFY(f.start());
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil FontMap Size Error"),
                    QStringLiteral("\rYour screen resolution may have changed\rfrom the last time Quorvil was run.\r\r"
                                   "The last used FontMap size cannot be\raccommodated in the current screen size.\r\r"
                                   "Quorvil will adjust it to suit the current screen size."));
    // The map was built at the largest step the screen holds; the first resize found the
    // screen width anew.
    QCOMPARE(f.state().fontMap.SizeIndex(), 9);
    // The step is cut to 9, the largest step for 1024 pixels, and the screen width is remembered
    // as 1024.
    QCOMPARE(f.state().fontMap.MaxSizeIndex(), 9);
    QCOMPARE(f.state().LastScreenWidth, 1024);
}

// Closing the window writes the recent list, the load folder and the window's place to the store.
void TestSettings::exitWritesLastSettings()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    // Folder and name are joined on write, giving the full path checked below.
    f.state().FileMRUList(1) = RecentFile{QStringLiteral("/home/ann/"), QStringLiteral("a.txt")};
    f.state().FileMRUList.count = 2;
    f.window().textBoardDocument().setTBLoadFolder(QStringLiteral("/home/ann/letters"));
    f.window().move(33, 44);
    f.window().close();

    RegistryFunctions reg(f.registry);
    const auto read = [&](const char *key, const char *name) {
        return reg.QueryValue(HKEY_CURRENT_USER, SettingsLayout::keyPath(QString::fromLatin1(key)),
                              QString::fromLatin1(name));
    };
    QCOMPARE(regToText(read("MRU", "1")), QStringLiteral("/home/ann/a.txt"));
    QVERIFY(regIsEmpty(read("MRU", "2"))); // written as the empty text
    QCOMPARE(regToText(read("Last", "LFLoadPath")), QStringLiteral("/home/ann/letters"));
    // move(33, 44) in pixels becomes 33 * 15 = 495 and 44 * 15 = 660 twips.
    QCOMPARE(regToNumber(read("Last", "FormLeft")), 33 * 15);
    QCOMPARE(regToNumber(read("Last", "FormTop")), 44 * 15);
    QCOMPARE(regToNumber(read("Last", "FormWidth")), int(f.window().formWidth()));
    // Rank 2 exists as a value even though its text is empty.
    QVERIFY(f.registry.value(SettingsLayout::keyPath(QStringLiteral("MRU")), QStringLiteral("2")).has_value());
}

// The first fixture saves a normal place of 20,30; the second reopens that store, maximises and
// closes, and the saved place must still be 300,450 twips rather than the maximised one.
void TestSettings::maximisedExitKeepsNormalPlace()
{
    MainWindowFixture f;
    QVERIFY(f.start());
    f.window().move(20, 30);
    f.window().close();

    // AsItIs opens the store the first fixture left.
    MainWindowFixture g(1024, 768, MainWindowFixture::Store::AsItIs);
    QVERIFY(g.start());
    g.window().showMaximized();
    QVERIFY(g.window().isMaximized());
    g.window().close();
    RegistryFunctions reg(g.registry);
    const QString last = SettingsLayout::keyPath(QStringLiteral("Last"));
    // value_or(-1) turns a missing value into a number that fails the comparison.
    QCOMPARE(regToNumber(reg.QueryValue(HKEY_CURRENT_USER, last, QStringLiteral("FormLeft"))).value_or(-1), 20 * 15);
    QCOMPARE(regToNumber(reg.QueryValue(HKEY_CURRENT_USER, last, QStringLiteral("FormTop"))).value_or(-1), 30 * 15);
    QCOMPARE(regToNumber(reg.QueryValue(HKEY_CURRENT_USER, last, QStringLiteral("FormWidth"))),
             int(g.window().formWidth()));
}

// The inner block destroys the first fixture before the second opens the same store.
void TestSettings::secondStartAsksNothing()
{
    {
        MainWindowFixture f(1024, 768, MainWindowFixture::Store::Empty);
        MessageDriver driver;
        driver.yes();
        QVERIFY(f.start());
        f.window().move(50, 60);
        f.window().close();
    }
    MainWindowFixture g(1024, 768, MainWindowFixture::Store::AsItIs);
    MessageDriver driver;
    QVERIFY(g.start());
    QCOMPARE(driver.count(), 0);
    // The second start places the window where the first exit left it.
    QCOMPARE(g.window().pos(), QPoint(50, 60));
    QVERIFY(g.window().commands().isChecked(QStringLiteral("DisplayEW")));
    // Step 4 is the first-run choice for a 1024-wide screen, read back from the store.
    QCOMPARE(g.state().fontMap.SizeIndex(), 4);
}

// The seed fixture lives only long enough to produce a store file.
void TestSettings::startAndExitReadTheStoreOnce()
{
    QByteArray seeded;
    {
        MainWindowFixture seed;
        seeded = TestEnvironment::settingsBytes();
    }
    // The store is padded with other programs' keys; the check below looks up Key04999.
    TestEnvironment::writeSettings(withForeignKeys(seeded, 5000));
    MainWindowFixture f(1024, 768, MainWindowFixture::Store::AsItIs);
    QVERIFY(f.start());
    // Start-up reads some two hundred values; the file is parsed for the first of them only.
    QCOMPARE(f.registry.parseCount(), 1);
    // Start-up writes nothing to the file.
    QCOMPARE(f.registry.replaceCount(), 0);
    f.window().move(33, 44);
    f.window().close();
    // The exit writes all its values in one replace of the file, and reads nothing again.
    QCOMPARE(f.registry.parseCount(), 1);
    QCOMPARE(f.registry.replaceCount(), 1);

    // The other programs' keys outlive it.
    FileRegistry fresh;
    QCOMPARE(fresh.value(QStringLiteral("Software\\Vendor99\\Key04999"), QStringLiteral("Value")),
             (RegData{REG_SZ, QByteArray(20, 'v')}));
    // 33 * 15 = 495 = 0x1ef, stored as the little-endian bytes ef 01 00 00.
    QCOMPARE(fresh.value(SettingsLayout::keyPath(QStringLiteral("Last")), QStringLiteral("FormLeft")),
             (RegData{REG_DWORD, QByteArray("\xef\x01\0\0", 4)}));
}

void TestSettings::savedPlacementComesBackOnScreen_data()
{
    QTest::addColumn<qint32>("left");
    QTest::addColumn<qint32>("top");
    QTest::addColumn<qint32>("width");

    // Rows far off screen, at both 32-bit extremes, and with an oversized width.
    QTest::newRow("-100000 twips") << -100000 << -100000 << 11820;
    QTest::newRow("largest 32-bit numbers") << qint32(0x7fffffff) << qint32(0x7fffffff) << 11820;
    QTest::newRow("smallest 32-bit numbers") << qint32(0x80000000) << qint32(0x80000000) << 11820;
    QTest::newRow("huge width") << 0 << 0 << qint32(0x7fffffff);
}

void TestSettings::savedPlacementComesBackOnScreen()
{
    QFETCH(qint32, left);
    QFETCH(qint32, top);
    QFETCH(qint32, width);

    const QString last = SettingsLayout::keyPath(QStringLiteral("Last"));
    {
        MainWindowFixture f;
        RegistryFunctions reg(f.registry);
        // Values are planted as raw 32-bit numbers, extremes included.
        reg.SetKeyValue(HKEY_CURRENT_USER, last, QStringLiteral("FormLeft"), left, REG_DWORD);
        reg.SetKeyValue(HKEY_CURRENT_USER, last, QStringLiteral("FormTop"), top, REG_DWORD);
        reg.SetKeyValue(HKEY_CURRENT_USER, last, QStringLiteral("FormWidth"), width, REG_DWORD);
        QVERIFY(f.start());
        const QRect screen(0, 0, 1024, 768);
        // The window's top-left must lie inside the 1024 x 768 pixel screen.
        QVERIFY2(screen.contains(f.window().pos()),
                 qPrintable(QStringLiteral("at %1,%2").arg(f.window().x()).arg(f.window().y())));
        // The width is held to the screen's 15360 twips.
        QVERIFY(f.state().LastFormWidth <= 1024 * 15);
        f.window().close();
    }
    // Saved back on the screen, so the next start finds it there too.
    MainWindowFixture again(1024, 768, MainWindowFixture::Store::AsItIs);
    RegistryFunctions reg(again.registry);
    const qint32 savedLeft =
        regToNumber(reg.QueryValue(HKEY_CURRENT_USER, last, QStringLiteral("FormLeft"))).value_or(-1);
    const qint32 savedTop =
        regToNumber(reg.QueryValue(HKEY_CURRENT_USER, last, QStringLiteral("FormTop"))).value_or(-1);
    // The saved place lies inside the screen in twips, 15360 x 11520.
    QVERIFY(QRect(0, 0, 1024 * 15, 768 * 15).contains(savedLeft, savedTop));
    QVERIFY(again.start());
    // The next start turns twips back into pixels by dividing by 15.
    QCOMPARE(again.window().pos(), QPoint(savedLeft / 15, savedTop / 15));
}

void TestSettings::badStoreIsReportedFirst_data()
{
    QTest::addColumn<QString>("kind"); // damaged, too large, folder or unreadable
    QTest::addColumn<QString>("detail");

    QTest::newRow("damaged") << "damaged"
                             << "is damaged and could not be read.";
    // The limit the too-large row crosses.
    QTest::newRow("too large") << "too large"
                               << "is larger than 4 MiB and could not be read.";
    QTest::newRow("a folder in its place") << "folder"
                                           << "cannot be read: Is a directory.";
    QTest::newRow("no permission to read it") << "unreadable"
                                              << "cannot be read: Permission denied.";
}

void TestSettings::badStoreIsReportedFirst()
{
    QFETCH(QString, kind);
    QFETCH(QString, detail);

    MainWindowFixture f(1024, 768, MainWindowFixture::Store::Empty);
    const QString store = TestEnvironment::settingsFile();
    // The too-large store is 10 + 4 MiB + 1 bytes; the others use a short store the reader
    // rejects. The folder row computes it but writes nothing.
    const QByteArray damaged = kind == QLatin1String("too large")
                                   ? "REGEDIT4\n\n" + QByteArray(4 << 20, ';') + "\n"
                                   : QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvil]\n\"MV\"=dword:12c");
    if (kind == QLatin1String("folder")) {
        // A directory takes the store file's place.
        QVERIFY(QDir().mkpath(store));
    } else {
        TestEnvironment::writeSettings(damaged);
    }
    ObeyFilePermissions obey;
    if (kind == QLatin1String("unreadable")) {
        // No permissions at all, for the unreadable row.
        QVERIFY(QFile::setPermissions(store, QFileDevice::Permissions()));
        QFile probe(store);
        // A user who reads the file anyway cannot test this row, so it is skipped.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
    }

    MessageDriver driver;
    // OK answers the report, then Yes the first-run question.
    driver.ok().yes();
    QVERIFY(f.start());
    QCOMPARE(driver.count(), 2);
    // The report comes before the first-run question.
    const MessageDriver::Seen &report = driver.seen().constFirst();
    COMPARE_MESSAGE(report, QStringLiteral("Quorvil Settings File Error"));
    QCOMPARE(report.buttons, QStringList{QStringLiteral("Ok")});
    // The report's lines, joined with carriage returns and starting with an empty line.
    QStringList lines{QString(), QStringLiteral("The settings file Quorvil.reg in the folder"),
                      QFileInfo(store).absolutePath(), detail};
    // Copies of a rejected store are named Quorvil.reg.damaged- followed by a suffix.
    const QStringList copies =
        QDir(QFileInfo(store).absolutePath()).entryList({QStringLiteral("Quorvil.reg.damaged-*")}, QDir::Files);
    // Damaged and too-large stores are copied once, byte for byte, and then replaced by the first
    // run; a folder or an unreadable file gets no copy and is left alone.
    if (kind == QLatin1String("damaged") || kind == QLatin1String("too large")) {
        QCOMPARE(copies.size(), 1);
        lines << QString() << QStringLiteral("A copy of it was kept in the same folder as") << copies.constFirst();
        QFile copy(QFileInfo(store).absolutePath() + QLatin1Char('/') + copies.constFirst());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), damaged);
        // The first run that follows replaced the damaged store with its own.
        QVERIFY(f.registry.value(SettingsLayout::keyPath(QStringLiteral("TextBoard")), QStringLiteral("FontName")));
    } else {
        QVERIFY(copies.isEmpty());
        lines << QString() << QStringLiteral("It is left untouched, and no settings")
              << QStringLiteral("can be saved in it.");
        // The folder row still finds a directory there; the unreadable row a file.
        QCOMPARE(QFileInfo(store).isDir(), kind == QLatin1String("folder"));
    }
    // Long folders may break after any separator; the words are the same.
    QCOMPARE(QString(report.text).remove(QChar(0x200B)), lines.join(QLatin1Char('\r')));
    COMPARE_MESSAGE(driver.seen()[1], QStringLiteral("Quorvil Init Information"));
    if (kind == QLatin1String("unreadable")) {
        // Read permission is given back so the bytes can be checked as untouched.
        QVERIFY(QFile::setPermissions(store, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(TestEnvironment::settingsBytes(), damaged);
    }
}

QUORVIL_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
