#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "fontmap/FontMapGrid.h"
#include "textboard/RichTextBox.h"
#include "textboard/RichTextFile.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>

// Text in a symbol font, as the user enters it, as other programs get it from the clipboard
// and from *.QUF files, and as it goes through *.TXT files when the font changes. How other
// programs read the font table was checked with LibreOffice's RTF import: a font with an MS
// Symbol charmap is charset 2 and its codes are the bytes of the text; the symbol and dingbat
// fonts of fonts-urw-base35 map their symbols at the Latin-1 characters of their codes, and
// LibreOffice shows them (and writes them itself) as charset 0 with those bytes, while under
// charset 2 it looks them up at U+F000 + code, where these fonts have nothing.
namespace {

const QString kSymbol = QStringLiteral("Quorvil Symbol Test");
const QString kLatin = QStringLiteral("DejaVu Sans");

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every code the FontMap offers.
QByteArray allCodes()
{
    QByteArray codes;
    for (int code = 32; code <= 255; ++code)
        codes.append(char(code));
    return codes;
}

// The board shows these codes: it holds the characters its font's FontMap cells type for them.
bool boardShows(MainWindowFixture &f, const QByteArray &codes)
{
    return f.controls().TextBoard->Text() == f.codePage.decodeText(codes, f.window().textBoardFont().name());
}

// A QUF file holds these codes as the characters of its font's charset, which it names.
bool qufHolds(const QString &path, const QByteArray &codes, FontCharset charset)
{
    RichTextBox rtf;
    if (!RichTextFile(rtf).LoadFile(path, RichTextFile::Kind::Rtf))
        return false;
    rtf.setSelLength(rtf.Text().size());
    return rtf.SelCharset() == charset && rtf.Text() == decodeText(codes, charset);
}

void runFileCommand(MainWindowFixture &f, const char *command, const QString &path)
{
    f.dialog.confirm([path](CommonDialogProperties &d) {
        d.FileName = path;
        d.FileTitle = QFileInfo(path).fileName();
    });
    f.window().runCommand(QString::fromLatin1(command));
}

// A start with these warnings off, and the TextBoard's stored font.
void startQuietly(MainWindowFixture &f, const QString &savedFont)
{
    setSavedFont(f, savedFont);
    QVERIFY(f.start());
    for (const char *item : {"DisplayCD", "DisplayOW"})
        f.window().commands().setChecked(QString::fromLatin1(item), false);
}

} // namespace

class TestSymbolFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codesReachOtherProgramsAndComeBack_data();
    void codesReachOtherProgramsAndComeBack();
    void everyWayInHoldsOneText_data();
    void everyWayInHoldsOneText();
    void txtKeepsItsBytesThroughFontChanges_data();
    void txtKeepsItsBytesThroughFontChanges();
    void keyStrokeViewNamesTheKey_data();
    void keyStrokeViewNamesTheKey();
};

void TestSymbolFonts::codesReachOtherProgramsAndComeBack_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("charset"); // in the font table
    QTest::newRow("Standard Symbols PS") << QStringLiteral("Standard Symbols PS") << 0;
    QTest::newRow("D050000L") << QStringLiteral("D050000L") << 0;
    QTest::newRow("MS Symbol charmap") << kSymbol << 2;
}

void TestSymbolFonts::codesReachOtherProgramsAndComeBack()
{
    QFETCH(QString, family);
    QFETCH(int, charset);
    MainWindowFixture f;
    QVERIFY(f.start());
    for (const char *item : {"DisplayCD", "DisplayOW"})
        f.window().commands().setChecked(QString::fromLatin1(item), false);
    chooseFont(f, family);

    // Every code the FontMap offers, as a click on its cell types it.
    const QByteArray codes = allCodes();
    const QString text = f.codePage.decodeText(codes, family);
    TextBoardEdit *board = f.controls().TextBoard;
    board->setText(text);

    f.window().runCommand(QStringLiteral("ToolsCopy"));
    const QByteArray rtf = f.clipboard.rtf();
    QVERIFY(rtf.contains("{\\f0\\fnil\\fcharset" + QByteArray::number(charset) + ' ' + family.toLatin1() + ";}"));
    RichTextBox pasted;
    QVERIFY(pasted.setTextRTF(rtf));
    pasted.setSelLength(pasted.Text().size());
    QCOMPARE(encodeText(pasted.Text(), pasted.SelCharset().value_or(FontCharset::Ansi)), codes);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("codes.quf"));
    MessageDriver driver;
    runFileCommand(f, "FileSave", file);
    f.window().runCommand(QStringLiteral("ToolsClear"));
    QVERIFY(board->Text().isEmpty());
    runFileCommand(f, "FileLoad", file);
    QCOMPARE(driver.count(), 0);
    QCOMPARE(board->Text(), text);
    QCOMPARE(f.codePage.encodeText(board->Text(), family), codes);
}

// One text, however it came onto the board: typed, clicked on the FontMap, pasted (by the Edit
// menu, from a clipboard that also holds RTF, and by the box's own menu), or loaded from a TXT
// or a QUF file. Find, the counters, the files and the clipboard then all see its codes.
void TestSymbolFonts::everyWayInHoldsOneText_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("way");
    for (const QString &family : {kSymbol, kLatin}) {
        for (const char *way : {"typed", "clicked", "pasted", "pasted beside RTF", "pasted by the box's menu",
                                "loaded from TXT", "loaded from QUF"}) {
            QTest::addRow("%s, %s", family == kSymbol ? "symbol font" : "Latin font", way)
                << family << QString::fromLatin1(way);
        }
    }
}

void TestSymbolFonts::everyWayInHoldsOneText()
{
    QFETCH(QString, family);
    QFETCH(QString, way);
    const QByteArray codes("x abc");
    MainWindowFixture f;
    startQuietly(f, family);
    f.window().commands().setChecked(QStringLiteral("OptLoadTD"), false);
    TextBoardEdit *board = f.controls().TextBoard;
    const FontCharset charset = f.codePage.charset(family);
    QTemporaryDir dir;

    if (way == QLatin1String("typed")) {
        board->setFocus();
        QTest::keyClicks(board, QString::fromLatin1(codes));
    } else if (way == QLatin1String("clicked")) {
        FontMapGrid *grid = f.controls().FMapContainer;
        for (char c : codes)
            QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(quint8(c) - 32).center());
    } else if (way.startsWith(QLatin1String("pasted"))) {
        const QString plain = QString::fromLatin1(codes);
        if (way == QLatin1String("pasted")) {
            f.clipboard.setText(plain);
        } else if (way == QLatin1String("pasted beside RTF")) {
            // As a word processor offers a run in the symbol font: its codes under charset 2,
            // and the same codes as plain text.
            f.clipboard.setTextWithRtf(plain, "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset2 " + family.toLatin1()
                                                  + ";}}\\f0 " + codes + "\\par}");
        }
        if (way == QLatin1String("pasted by the box's menu")) {
            QGuiApplication::clipboard()->setText(plain);
            board->paste();
        } else {
            f.window().runCommand(QStringLiteral("EditPaste"));
        }
    } else if (way == QLatin1String("loaded from TXT")) {
        const QString file = dir.filePath(QStringLiteral("in.txt"));
        writeAll(file, codes);
        runFileCommand(f, "FileLoad", file);
    } else if (way == QLatin1String("loaded from QUF")) {
        RichTextBox rtf;
        rtf.setText(decodeText(codes, charset));
        rtf.setSelLength(int(codes.size()));
        rtf.setSelFontName(family);
        rtf.setSelCharset(charset);
        rtf.setSelFontSize(12);
        const QString file = dir.filePath(QStringLiteral("in.quf"));
        QVERIFY(RichTextFile(rtf).SaveFile(file, RichTextFile::Kind::Rtf));
        runFileCommand(f, "FileLoad", file);
    }

    // The characters the FontMap's cells of these codes type.
    QCOMPARE(f.window().textBoardFont().name(), family);
    QCOMPARE(board->Text(), decodeText(codes, charset));
    QCOMPARE(f.controls().NoOfChars->text(), QStringLiteral("5"));

    // Find: a string typed into the find box finds them.
    MessageDriver driver;
    board->setSelStart(0);
    f.window().runCommand(QStringLiteral("EditFind"));
    QLineEdit *find = f.controls().FindString;
    QTest::keyClicks(find, QStringLiteral("abc"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(driver.count(), 0);
    QCOMPARE(board->SelStart(), 2);
    QCOMPARE(board->SelLength(), 3);

    // The files and the clipboard carry the codes.
    const QString txt = dir.filePath(QStringLiteral("out.txt"));
    runFileCommand(f, "FileSave", txt);
    QCOMPARE(readAll(txt), codes);
    f.window().runCommand(QStringLiteral("ToolsCopy"));
    QCOMPARE(f.clipboard.text(), QString::fromLatin1(codes));
    RichTextBox copied;
    QVERIFY(copied.setTextRTF(f.clipboard.rtf()));
    copied.setSelLength(copied.Text().size());
    QCOMPARE(copied.SelCharset(), charset);
    QCOMPARE(encodeText(copied.Text(), charset), codes);
    QCOMPARE(driver.count(), 0);
}

// A TXT of all 224 codes, loaded while the font changes between a symbol and a Latin font (by
// the defaults a TXT load restores, by a QUF's own font, or in the font list), keeps its bytes
// on the board, in a TXT and a QUF saved from it, and when those are loaded again.
void TestSymbolFonts::txtKeepsItsBytesThroughFontChanges_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("change");
    for (const char *change : {"TXT load restores the defaults", "a QUF's font", "the font list"}) {
        QTest::addRow("symbol to Latin, %s", change) << kSymbol << kLatin << QString::fromLatin1(change);
        QTest::addRow("Latin to symbol, %s", change) << kLatin << kSymbol << QString::fromLatin1(change);
    }
}

void TestSymbolFonts::txtKeepsItsBytesThroughFontChanges()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, change);
    const QByteArray codes = allCodes();
    QTemporaryDir dir;
    const QString txt = dir.filePath(QStringLiteral("codes.txt"));
    writeAll(txt, codes);
    MainWindowFixture f;
    const bool byDefaults = change.startsWith(QLatin1String("TXT"));
    // The TextBoard's stored defaults hold the font a TXT load returns to.
    startQuietly(f, byDefaults ? to : from);
    f.window().commands().setChecked(QStringLiteral("OptLoadTD"), byDefaults);
    MessageDriver driver;

    if (change == QLatin1String("a QUF's font")) {
        // A QUF in the other font, made by the program from the same TXT.
        chooseFont(f, to);
        runFileCommand(f, "FileLoad", txt);
        runFileCommand(f, "FileSave", dir.filePath(QStringLiteral("made.quf")));
        f.window().runCommand(QStringLiteral("ToolsClear"));
        chooseFont(f, from);
        runFileCommand(f, "FileLoad", dir.filePath(QStringLiteral("made.quf")));
    } else {
        chooseFont(f, from);
        runFileCommand(f, "FileLoad", txt);
        if (change == QLatin1String("the font list")) {
            QVERIFY(boardShows(f, codes));
            chooseFont(f, to);
        }
    }
    QCOMPARE(f.window().textBoardFont().name(), to);
    QVERIFY(boardShows(f, codes));

    const QString quf = dir.filePath(QStringLiteral("saved.quf"));
    const QString savedTxt = dir.filePath(QStringLiteral("saved.txt"));
    runFileCommand(f, "FileSave", quf);
    runFileCommand(f, "FileSave", savedTxt);
    QVERIFY(qufHolds(quf, codes, f.codePage.charset(to)));
    QCOMPARE(readAll(savedTxt), codes);
    for (const QString &file : {quf, savedTxt}) {
        f.window().runCommand(QStringLiteral("ToolsClear"));
        chooseFont(f, from);
        runFileCommand(f, "FileLoad", file);
        QVERIFY(boardShows(f, codes));
    }
    QCOMPARE(driver.count(), 0);
}

// The KeyStroke view names the key that types the code, whatever the font shows there, in its
// own font.
void TestSymbolFonts::keyStrokeViewNamesTheKey_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("keyStroke");
    for (const QString &family : {kSymbol, kLatin}) {
        const char *font = family == kSymbol ? "symbol font" : "Latin font";
        QTest::addRow("%s, 32", font) << family << 32 << QStringLiteral("Space Bar");
        QTest::addRow("%s, 65", font) << family << 65 << QStringLiteral("A");
        QTest::addRow("%s, 98", font) << family << 98 << QStringLiteral("b");
        QTest::addRow("%s, 128", font) << family << 128 << QStringLiteral("Alt+0128");
        QTest::addRow("%s, 233", font) << family << 233 << QStringLiteral("Alt+0233");
    }
}

void TestSymbolFonts::keyStrokeViewNamesTheKey()
{
    QFETCH(QString, family);
    QFETCH(int, code);
    QFETCH(QString, keyStroke);
    MainWindowFixture f;
    QVERIFY(f.start());
    QLabel *ks = f.controls().KS;
    const QFont viewFont = ks->font();
    chooseFont(f, family);
    FontMapGrid *grid = f.controls().FMapContainer;
    QTest::mouseMove(grid, grid->cellRect(code - 32).center());
    QCOMPARE(ks->text(), keyStroke);
    QCOMPARE(ks->font(), viewFont);
}

QUORVIL_TEST_MAIN_WITH_FONTS(TestSymbolFonts, QStringLiteral(QUORVIL_TEST_FONTS "/quorvil-symbol-test.ttf"))
#include "tst_symbolfonts.moc"
