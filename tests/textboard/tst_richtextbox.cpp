// The hidden rich-text twin: exact text and TextBoard positions, selection formats that
// read as empty when mixed, files, find and printing.
#include "support/NamedPipe.h"
#include "support/TestMain.h"

#include "rules/textboard/RtfReader.h"
#include "textboard/RichTextBox.h"
#include "textboard/RichTextFile.h"
#include "textboard/RichTextPrint.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include <functional>

namespace {

using Box = RichTextBox;

// Returns an empty array when the file cannot be opened, so a failed read compares equal to empty
// content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void selectAll(Box &box)
{
    box.setSelStart(0);
    // The length is the Text() size, in which each CR LF counts as two, matching the positions the
    // box takes.
    box.setSelLength(int(box.Text().size()));
}

void select(Box &box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

// The format CopyTBFormatToRTF gives the whole text.
void formatAll(Box &box, const QString &font, double size, ColorValue color, int alignment,
               FontCharset charset = FontCharset::Ansi)
{
    // Bold and underline are switched on and italic and strike-through off on every call, so these
    // four settings never vary between tests.
    selectAll(box);
    box.setSelFontName(font);
    box.setSelCharset(charset);
    box.setSelFontSize(size);
    box.setSelBold(true);
    box.setSelItalic(false);
    box.setSelUnderline(true);
    box.setSelStrikeThru(false);
    box.setSelColor(color);
    box.setSelAlignment(alignment);
}

// One selection property, its setter and two different values, as strings.
struct Property
{
    // Returns nullopt when the selection mixes values; otherwise the single value as a string.
    std::function<std::optional<QString>(const Box &)> read;
    // Applies exactly the value held in `other`.
    std::function<void(Box &)> setOther;
    // The value formatAll gives in mixedPropertiesReadEmpty: Liberation Sans, size 12, navy and
    // alignment 2.
    QString initial;
    QString other;
};

// Turns an optional value into text: strings pass through, floating values use QString::number (12
// → "12", 7.5 → "7.5"), and other types go through qint64, so bools read as "1" or "0".
template<typename T>
std::optional<QString> asText(const std::optional<T> &v)
{
    if (!v)
        return std::nullopt;
    if constexpr (std::is_same_v<T, QString>)
        return *v;
    else if constexpr (std::is_floating_point_v<T>)
        return QString::number(*v);
    else
        return QString::number(qint64(*v));
}

// Builds the table again on each call; the key names the row, and each entry pairs a reader with a
// setter whose value is the entry's `other`.
QMap<QString, Property> properties()
{
    return {
        {"SelFontName",
         {[](const Box &b) { return asText(b.SelFontName()); },
          [](Box &b) { b.setSelFontName(QStringLiteral("Liberation Serif")); }, "Liberation Sans", "Liberation Serif"}},
        {"SelCharset",
         {[](const Box &b) {
              const auto c = b.SelCharset();
              // The charset is read as an int, so Ansi shows as "0" and Symbol as "1", matching
              // the initial and other strings.
              return asText(c ? std::optional<int>(int(*c)) : std::nullopt);
          },
          [](Box &b) { b.setSelCharset(FontCharset::Symbol); }, "0", "1"}},
        {"SelFontSize",
         {[](const Box &b) { return asText(b.SelFontSize()); }, [](Box &b) { b.setSelFontSize(7.5); }, "12", "7.5"}},
        {"SelBold", {[](const Box &b) { return asText(b.SelBold()); }, [](Box &b) { b.setSelBold(false); }, "1", "0"}},
        {"SelItalic",
         {[](const Box &b) { return asText(b.SelItalic()); }, [](Box &b) { b.setSelItalic(true); }, "0", "1"}},
        {"SelUnderline",
         {[](const Box &b) { return asText(b.SelUnderline()); }, [](Box &b) { b.setSelUnderline(false); }, "1", "0"}},
        {"SelStrikeThru",
         {[](const Box &b) { return asText(b.SelStrikeThru()); }, [](Box &b) { b.setSelStrikeThru(true); }, "0", "1"}},
        {"SelColor",
         {[](const Box &b) { return asText(b.SelColor()); }, [](Box &b) { b.setSelColor(rgbColor(255, 0, 0)); },
          QString::number(rgbColor(0, 0, 128)), QString::number(rgbColor(255, 0, 0))}},
        {"SelAlignment",
         {[](const Box &b) { return asText(b.SelAlignment()); }, [](Box &b) { b.setSelAlignment(1); }, "2", "1"}},
    };
}

} // namespace

// Registered so that these enums can serve as test data columns.
Q_DECLARE_METATYPE(FontCharset)
Q_DECLARE_METATYPE(RichTextFile::Kind)

class TestRichTextBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textIsKeptExactly_data();
    void textIsKeptExactly();
    void selectionIsClamped();
    void mixedPropertiesReadEmpty_data();
    void mixedPropertiesReadEmpty();
    void formatFollowsTextBoardPositions();
    void caretFormat();
    void emptyTextKeepsItsFormat();
    void newTextTakesTheStartFormat();
    void wholeSelectionFormatsEveryLine_data();
    void wholeSelectionFormatsEveryLine();
    void partKeepsTheRestsFormat();
    void rtfFileRoundTrip();
    void qufWithTwoSizesReadsMixed();
    void wordProcessorFileLoads();
    void plainTextFiles_data();
    void plainTextFiles();
    void loadFailures_data();
    void loadFailures();
    void plainTextReadIsBounded();
    void saveFailureKeepsTheOldFile();
    void find_data();
    void find();
    void findSelectsTheHit();
    void printsTheSelectionWithItsFormat();
};

void TestRichTextBox::textIsKeptExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("throughRtf"); // RTF lines are read back joined with CR LF

    // An empty text must come back empty both directly and through RTF.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("CR LF lines") << "one\r\ntwo\r\n\r\nthree"
                                 << "one\r\ntwo\r\n\r\nthree";
    QTest::newRow("trailing CR LF") << "one\r\n"
                                    << "one\r\n";
    // Through RTF, each lone LF or CR becomes CR LF; in "\r\r\n" the first CR is one break and the
    // CR LF another, so "c" is followed by two breaks.
    QTest::newRow("lone LF and CR") << "a\nb\rc\r\r\nd"
                                    << "a\r\nb\r\nc\r\n\r\nd";
    // A noncharacter and NUL show nothing: RTF brings back only what shows.
    QTest::newRow("separators the document would split at") << "a\u2029b\u2028c\uFDD0d"
                                                            << "a\u2029b\u2028cd";
    // fromUtf16 is given length 6 so that the NUL is kept: tab, U+F061, the surrogate pair for
    // U+1F600, NUL and "x"; the NUL is then dropped on the way through RTF.
    QTest::newRow("tabs, symbols, astral and NUL characters")
        << QString::fromUtf16(u"\t\uF061\U0001F600\u0000x", 6) << "\t\uF061\U0001F600x";
}

void TestRichTextBox::textIsKeptExactly()
{
    QFETCH(QString, text);
    QFETCH(QString, throughRtf);
    Box box;
    box.setText(text);
    // setText stores the text unchanged: no line breaks rewritten, no characters dropped.
    QCOMPARE(box.Text(), text);

    Box copy;
    // setTextRTF reports success; the RTF text produced by the first box must be accepted.
    QVERIFY(copy.setTextRTF(box.TextRTF()));
    QCOMPARE(copy.Text(), throughRtf);
}

void TestRichTextBox::selectionIsClamped()
{
    Box box;
    box.setText(QStringLiteral("ab\r\ncd"));
    // "ab\r\ncd" has length 6, so 2 + 3 stays inside the text and is kept.
    select(box, 2, 3);
    QCOMPARE(box.SelStart(), 2);
    QCOMPARE(box.SelLength(), 3);
    // A start past the end is clamped to 6, leaving a caret.
    box.setSelStart(99);
    QCOMPARE(box.SelStart(), 6);
    QCOMPARE(box.SelLength(), 0);
    // A negative start clamps to 0, and the length is then cut to what remains: 6.
    select(box, -4, 99);
    QCOMPARE(box.SelStart(), 0);
    QCOMPARE(box.SelLength(), 6);
    // New text resets the selection to a caret at 0.
    box.setText(QStringLiteral("x"));
    QCOMPARE(box.SelStart(), 0);
    QCOMPARE(box.SelLength(), 0);
}

void TestRichTextBox::mixedPropertiesReadEmpty_data()
{
    QTest::addColumn<QString>("property");
    // One data row per property; QMap returns its keys sorted, which fixes the row order.
    for (const QString &name : properties().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestRichTextBox::mixedPropertiesReadEmpty()
{
    QFETCH(QString, property);
    const Property p = properties().value(property);
    Box box;
    // "first line" covers 0..9 and its CR LF 10..11, so the second line runs from 12 and has 11
    // characters.
    box.setText(QStringLiteral("first line\r\nsecond line"));
    formatAll(box, QStringLiteral("Liberation Sans"), 12, rgbColor(0, 0, 128), 2);
    QCOMPARE(p.read(box), std::optional<QString>(p.initial));

    // Change the second line only: the whole text is mixed, each line is not.
    select(box, 12, 11);
    // Only the second line receives the other value.
    p.setOther(box);
    QCOMPARE(p.read(box), std::optional<QString>(p.other));
    // The whole text now covers two values, so the property reads as empty.
    selectAll(box);
    QCOMPARE(p.read(box), std::nullopt);
    select(box, 0, 10);
    QCOMPARE(p.read(box), std::optional<QString>(p.initial));
    // A selection ending after the first line's break does not reach the second line.
    select(box, 0, 12);
    QCOMPARE(p.read(box), std::optional<QString>(p.initial));
    // Positions 9..12 cover the last "e", the break and the "s" of the second line, so the
    // selection reaches both values.
    select(box, 9, 4);
    QCOMPARE(p.read(box), std::nullopt);
}

void TestRichTextBox::formatFollowsTextBoardPositions()
{
    // Positions count CR LF as two, so "cd" starts at 4 in the TextBoard and here.
    Box box;
    box.setText(QStringLiteral("ab\r\ncd\r\nef"));
    // formatAll leaves everything bold; the next two steps make only "cd" bold.
    formatAll(box, QStringLiteral("Arial"), 10, rgbColor(0, 0, 0), 0);
    selectAll(box);
    box.setSelBold(false);
    select(box, 4, 2);
    box.setSelBold(true);

    // The RTF is parsed back, so the test checks the emitted runs as well as the Sel properties.
    const RtfReadResult doc = readRtf(box.TextRTF());
    QVERIFY(doc.hasValue());
    // One paragraph per line: "ab", "cd" and "ef".
    QCOMPARE(doc.value().paragraphs.size(), 3);
    const RtfParagraph &second = doc.value().paragraphs.at(1);
    // "cd" forms a single bold run, which shows that positions 4..5 hit exactly those two
    // characters.
    QCOMPARE(second.runs.size(), 1);
    QCOMPARE(second.runs.at(0).text, QStringLiteral("cd"));
    QVERIFY(second.runs.at(0).format.bold);
    QVERIFY(!doc.value().paragraphs.at(2).runs.at(0).format.bold);

    // A selection from between CR and LF covers the next line's characters.
    select(box, 3, 2);
    QCOMPARE(box.SelBold(), std::optional<bool>(true));
    // 3..6 ends on the CR after "cd" and still reads bold: the break characters do not mix the
    // value.
    select(box, 3, 4);
    QCOMPARE(box.SelBold(), std::optional<bool>(true));
    // 3..8 reaches "e", which is not bold, so the value is mixed.
    select(box, 3, 6);
    QCOMPARE(box.SelBold(), std::nullopt);
}

void TestRichTextBox::caretFormat()
{
    Box box;
    box.setText(QStringLiteral("ab\r\ncd"));
    formatAll(box, QStringLiteral("Arial"), 10, rgbColor(0, 0, 0), 0);
    select(box, 1, 1);
    // "b" becomes size 20 and, below, "c" becomes size 30; "a" and "d" keep 10.
    box.setSelFontSize(20);
    select(box, 4, 1);
    box.setSelFontSize(30);

    // Each caret reads the character before it, except at a line start, where it reads the line's
    // first character: 2 and 3 give "b"'s 20, 4 gives "c"'s 30, and 6 gives "d"'s 10. Caret 1
    // giving 10 rather than "b"'s 20 shows that setSelStart leaves no length behind.
    const QList<std::pair<int, double>> expected = {{0, 10}, {1, 10}, {2, 20}, {3, 20}, {4, 30}, {5, 30}, {6, 10}};
    for (const auto &[caret, size] : expected) {
        box.setSelStart(caret);
        QVERIFY2(box.SelFontSize() == std::optional<double>(size), qPrintable(QString::number(caret)));
    }
}

void TestRichTextBox::emptyTextKeepsItsFormat()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.quf"));
    Box box;
    // The format is applied to an empty text, so the saved file holds the format with no
    // characters.
    box.setText(QString());
    formatAll(box, QStringLiteral("Liberation Serif"), 14, rgbColor(128, 0, 0), 1);
    QVERIFY(RichTextFile(box).SaveFile(path, RichTextFile::Kind::Rtf));

    Box loaded;
    QVERIFY(RichTextFile(loaded).LoadFile(path, RichTextFile::Kind::Rtf));
    QCOMPARE(loaded.Text(), QString());
    // After loading, the caret in the empty text reads the saved format.
    QCOMPARE(loaded.SelFontName(), std::optional<QString>(QStringLiteral("Liberation Serif")));
    QCOMPARE(loaded.SelFontSize(), std::optional<double>(14));
    QCOMPARE(loaded.SelColor(), std::optional<ColorValue>(rgbColor(128, 0, 0)));
    QCOMPARE(loaded.SelAlignment(), std::optional<int>(1));
    QCOMPARE(loaded.SelBold(), std::optional<bool>(true));
}

void TestRichTextBox::newTextTakesTheStartFormat()
{
    Box box;
    box.setText(QStringLiteral("ab\r\ncd"));
    formatAll(box, QStringLiteral("Arial"), 10, rgbColor(0, 128, 0), 2);
    select(box, 4, 2);
    box.setSelFontSize(30);
    // New text takes the format at the start of the old text (size 10), not the 30 of the changed
    // "cd".
    box.setText(QStringLiteral("new\r\ntext"));
    selectAll(box);
    QCOMPARE(box.SelFontSize(), std::optional<double>(10));
    QCOMPARE(box.SelColor(), std::optional<ColorValue>(rgbColor(0, 128, 0)));
    QCOMPARE(box.SelAlignment(), std::optional<int>(2));
}

void TestRichTextBox::wholeSelectionFormatsEveryLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mixedBefore"); // a part had a format of its own before
    // Each text appears twice: once uniform, and once with its first character (sometimes a CR)
    // given size 30 and alignment 2 beforehand.
    for (const bool mixed : {false, true}) {
        const char *m = mixed ? ", mixed before" : "";
        QTest::addRow("empty first line%s", m) << QStringLiteral("\r\nab") << mixed;
        QTest::addRow("break at the end%s", m) << QStringLiteral("ab\r\n") << mixed;
        QTest::addRow("only breaks%s", m) << QStringLiteral("\r\n\r\n") << mixed;
        QTest::addRow("empty line inside%s", m) << QStringLiteral("a\r\n\r\nb") << mixed;
    }
}

void TestRichTextBox::wholeSelectionFormatsEveryLine()
{
    // What CopyTBFormatToRTF does: the whole text in one format, so that the file holds one
    // format on every line, empty ones too, and reads back as one.
    QFETCH(QString, text);
    QFETCH(bool, mixedBefore);
    Box box;
    box.setText(text);
    // The earlier size and alignment must be overwritten, empty lines included, or the runs below
    // would not all match.
    if (mixedBefore) {
        select(box, 0, 1);
        box.setSelFontSize(30);
        box.setSelAlignment(2);
    }
    formatAll(box, QStringLiteral("Liberation Serif"), 14, rgbColor(128, 0, 0), 1);
    const RtfReadResult doc = readRtf(box.TextRTF());
    QVERIFY(doc.hasValue());
    // Italic and strike-through stay at the struct's defaults; formatAll sets both off.
    RtfCharFormat expected;
    expected.fontName = QStringLiteral("Liberation Serif");
    expected.size = 14;
    expected.bold = true;
    expected.underline = true;
    expected.color = rgbColor(128, 0, 0);
    for (const RtfParagraph &p : doc.value().paragraphs) {
        // formatAll's alignment 1 appears in the RTF as Right, just as 2 appears as Centre.
        QCOMPARE(p.alignment, RtfAlignment::Right);
        for (const RtfRun &r : p.runs)
            QVERIFY(r.format == expected);
    }
    Box loaded;
    QVERIFY(loaded.setTextRTF(box.TextRTF()));
    QCOMPARE(loaded.Text(), text);
    // Reloading and writing out again gives the same RTF bytes.
    QCOMPARE(loaded.TextRTF(), box.TextRTF());
}

void TestRichTextBox::partKeepsTheRestsFormat()
{
    // A part of a text in one format gets its own; every other character and line, empty
    // lines too, keeps the one format.
    Box box;
    // a0 b1 CR2 LF3 CR4 LF5 c6 d7: the empty middle line starts at 4.
    box.setText(QStringLiteral("ab\r\n\r\ncd"));
    formatAll(box, QStringLiteral("Arial"), 10, rgbColor(0, 0, 128), 2);
    select(box, 6, 2);
    box.setSelFontSize(30);
    // A caret at the start of the empty line reads that line's size, 10, not the 30 of "cd".
    box.setSelStart(4);
    QCOMPARE(box.SelFontSize(), std::optional<double>(10));
    QCOMPARE(box.SelColor(), std::optional<ColorValue>(rgbColor(0, 0, 128)));
    select(box, 0, 4);
    QCOMPARE(box.SelFontSize(), std::optional<double>(10));
    QCOMPARE(box.SelAlignment(), std::optional<int>(2));
    // Over the whole text the size is mixed, while the alignment, set per line and unchanged,
    // still reads 2.
    selectAll(box);
    QCOMPARE(box.SelFontSize(), std::nullopt);
    QCOMPARE(box.SelAlignment(), std::optional<int>(2));
    const RtfReadResult doc = readRtf(box.TextRTF());
    QVERIFY(doc.hasValue());
    QCOMPARE(doc.value().paragraphs.size(), 3);
    // The empty paragraph still yields a run that carries size 10.
    QCOMPARE(doc.value().paragraphs.at(1).runs.at(0).format.size, 10.0);
    QCOMPARE(doc.value().paragraphs.at(2).runs.at(0).format.size, 30.0);
    // Changing the size of "cd" left that line's centre alignment as it was.
    QCOMPARE(doc.value().paragraphs.at(2).alignment, RtfAlignment::Centre);
}

void TestRichTextBox::rtfFileRoundTrip()
{
    // A *.QUF file: one format over all of the text, in a symbol font with all 224 codes.
    QString text;
    // Codes 32..255 give 224 characters; a CR LF follows every code with code % 32 == 31, so the
    // text has seven lines of 32, and the last one also ends in a break.
    for (int code = 32; code <= 255; ++code) {
        text.append(charForCode(quint8(code), FontCharset::Symbol));
        if (code % 32 == 31)
            text.append(QStringLiteral("\r\n"));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("codes.quf"));
    Box box;
    box.setText(text);
    formatAll(box, QStringLiteral("Standard Symbols PS"), 7.5, rgbColor(0, 128, 128), 1, FontCharset::Symbol);
    QVERIFY(RichTextFile(box).SaveFile(path, RichTextFile::Kind::Rtf));
    // The file holds exactly the bytes TextRTF() returns.
    QCOMPARE(readAll(path), box.TextRTF());
    // The font table entry carries \fcharset2, the RTF symbol charset.
    QVERIFY(readAll(path).contains("\\fcharset2 Standard Symbols PS;"));

    Box loaded;
    // Loading must replace this earlier text, not append to it.
    loaded.setText(QStringLiteral("old"));
    QVERIFY(RichTextFile(loaded).LoadFile(path, RichTextFile::Kind::Rtf));
    QCOMPARE(loaded.Text(), text);
    selectAll(loaded);
    QCOMPARE(loaded.SelFontName(), std::optional<QString>(QStringLiteral("Standard Symbols PS")));
    QCOMPARE(loaded.SelCharset(), std::optional<FontCharset>(FontCharset::Symbol));
    QCOMPARE(loaded.SelFontSize(), std::optional<double>(7.5));
    QCOMPARE(loaded.SelBold(), std::optional<bool>(true));
    QCOMPARE(loaded.SelItalic(), std::optional<bool>(false));
    QCOMPARE(loaded.SelUnderline(), std::optional<bool>(true));
    QCOMPARE(loaded.SelStrikeThru(), std::optional<bool>(false));
    QCOMPARE(loaded.SelColor(), std::optional<ColorValue>(rgbColor(0, 128, 128)));
    QCOMPARE(loaded.SelAlignment(), std::optional<int>(1));
    // The loaded box writes the same RTF again, so nothing was lost on the way through.
    QCOMPARE(loaded.TextRTF(), box.TextRTF());
}

void TestRichTextBox::qufWithTwoSizesReadsMixed()
{
    Box box;
    // In RTF, \fs counts half-points, so the two runs have sizes 10 and 20 in one font.
    QVERIFY(box.setTextRTF("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 small \\fs40 large\\par}"));
    // With no selection, the properties are read at the start of the text.
    QCOMPARE(box.SelFontName(), std::optional<QString>(QStringLiteral("Arial"))); // at the start
    selectAll(box);
    QCOMPARE(box.SelFontSize(), std::nullopt);
    QCOMPARE(box.SelFontName(), std::optional<QString>(QStringLiteral("Arial")));
}

void TestRichTextBox::wordProcessorFileLoads()
{
    Box box;
    QVERIFY(RichTextFile(box).LoadFile(QStringLiteral(QUORVIL_TEST_DATA "/rtf/libreoffice-writer.rtf"),
                                       RichTextFile::Kind::Rtf));
    QVERIFY(
        box.Text().startsWith(QStringLiteral("Plain, bold, italic, underlined and struck.\r\nCentred red serif\r\n")));
    QVERIFY(box.Text().endsWith(QStringLiteral("\r\n\r\na\tb")));
    // The 17 characters from here are "Centred red serif".
    const int centred = int(box.Text().indexOf(QStringLiteral("Centred")));
    select(box, centred, 17);
    QCOMPARE(box.SelFontName(), std::optional<QString>(QStringLiteral("Liberation Serif")));
    QCOMPARE(box.SelFontSize(), std::optional<double>(18));
    QCOMPARE(box.SelColor(), std::optional<ColorValue>(rgbColor(255, 0, 0)));
    QCOMPARE(box.SelAlignment(), std::optional<int>(2));
    // "bold" occupies 7..10 and reads bold.
    select(box, 7, 4);
    QCOMPARE(box.SelBold(), std::optional<bool>(true));
    // Starting one character earlier takes in the plain space, so the value is mixed.
    select(box, 6, 5);
    QCOMPARE(box.SelBold(), std::nullopt);
}

void TestRichTextBox::plainTextFiles_data()
{
    QTest::addColumn<FontCharset>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // In ANSI, "é" is written as 0xE9, "€" as 0x80, and "Ж", which has no code, as "?".
    QTest::newRow("ANSI") << FontCharset::Ansi << QStringLiteral("caf\u00e9 \u20ac\r\nx\u0416")
                          << QByteArray("caf\xe9 \x80\r\nx?");
    // In the symbol charset, each U+F0xx character is written as its low byte.
    QTest::newRow("symbol") << FontCharset::Symbol << QStringLiteral("\uF061\uF0FF\r\n\uF020")
                            << QByteArray("a\xff\r\n ");
}

void TestRichTextBox::plainTextFiles()
{
    QFETCH(FontCharset, charset);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    Box box;
    box.setText(text);
    QVERIFY(RichTextFile(box).SaveFile(path, RichTextFile::Kind::PlainText, charset));
    QCOMPARE(readAll(path), bytes);

    Box loaded;
    QVERIFY(RichTextFile(loaded).LoadFile(path, RichTextFile::Kind::PlainText, charset));
    // Compared with the decoded bytes rather than the original text, because the "?" written for
    // "Ж" cannot bring the original back.
    QCOMPARE(loaded.Text(), decodeText(bytes, charset));
}

void TestRichTextBox::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<RichTextFile::Kind>("kind");

    QTest::newRow("missing file") << "missing.quf" << QByteArray() << RichTextFile::Kind::Rtf;
    QTest::newRow("missing text file") << "missing.txt" << QByteArray() << RichTextFile::Kind::PlainText;
    QTest::newRow("a folder") << "folder" << QByteArray() << RichTextFile::Kind::Rtf;
    // Neither waited on: a FIFO without a writer would hold the program, a device may never end.
    QTest::newRow("FIFO, as text") << "fifo.txt" << QByteArray() << RichTextFile::Kind::PlainText;
    QTest::newRow("FIFO, as RTF") << "fifo.quf" << QByteArray() << RichTextFile::Kind::Rtf;
    // An absolute name is used as it stands rather than placed in the temporary folder.
    QTest::newRow("device, as text") << "/dev/zero" << QByteArray() << RichTextFile::Kind::PlainText;
    QTest::newRow("not RTF") << "plain.quf" << QByteArray("just text") << RichTextFile::Kind::Rtf;
    QTest::newRow("truncated RTF") << "cut.quf" << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 text")
                                   << RichTextFile::Kind::Rtf;
    // Header, limit-sized body and closing brace together go past kMaxInputBytes.
    QTest::newRow("RTF beyond the limit")
        << "huge.quf" << QByteArray("{\\rtf1 ") + QByteArray(RtfLimits::kMaxInputBytes, 'a') + "}"
        << RichTextFile::Kind::Rtf;
}

void TestRichTextBox::loadFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(RichTextFile::Kind, kind);
    QTemporaryDir dir;
    const QString path = QDir::isAbsolutePath(name) ? name : dir.filePath(name);
    std::unique_ptr<NamedPipe> pipe;
    // Rows whose content is empty and that are neither a folder nor a FIFO create nothing, so
    // their path does not exist.
    if (name == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (name.startsWith(QLatin1String("fifo"))) {
        pipe = std::make_unique<NamedPipe>(path);
        QVERIFY(pipe->created());
    } else if (!content.isEmpty()) {
        QVERIFY(writeAll(path, content));
    }

    Box box;
    box.setText(QStringLiteral("kept\r\ntext"));
    RichTextFile file(box);
    QVERIFY(!file.LoadFile(path, kind));
    // LoadFile must refuse the FIFO without waiting on it; readerWaited would show a blocked open.
    QVERIFY(!pipe || !pipe->readerWaited());
    QVERIFY(!file.errorString().isEmpty());
    // A failed load leaves the box's text as it was.
    QCOMPARE(box.Text(), QStringLiteral("kept\r\ntext"));
}

void TestRichTextBox::plainTextReadIsBounded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    // The file is three times the plain-text limit.
    QVERIFY(writeAll(path, QByteArray(3 * RichTextFile::kMaxPlainTextBytes, 'x')));
    Box box;
    QVERIFY(RichTextFile(box).LoadFile(path, RichTextFile::Kind::PlainText));
    // The load succeeds but stops at the limit; each "x" is one byte and one character, so the
    // sizes compare directly.
    QCOMPARE(qint64(box.Text().size()), RichTextFile::kMaxPlainTextBytes);
}

void TestRichTextBox::saveFailureKeepsTheOldFile()
{
    QTemporaryDir dir;
    Box box;
    box.setText(QStringLiteral("new"));
    RichTextFile file(box);

    // A path whose folders do not exist fails with an error string.
    QVERIFY(!file.SaveFile(dir.filePath(QStringLiteral("no/such/folder/x.quf")), RichTextFile::Kind::Rtf));
    QVERIFY(!file.errorString().isEmpty());

    // A target that cannot be replaced stays as it was, and no temporary file is left.
    const QString folder = dir.filePath(QStringLiteral("taken.quf"));
    // A folder with the target's name cannot be replaced by a file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.quf")));
    QVERIFY(!RichTextFile(box).SaveFile(folder, RichTextFile::Kind::Rtf));
    QVERIFY(QFileInfo(folder).isDir());
    // The only entry left is the folder, so the failed save left no temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("taken.quf")});

    // Saving over an existing file replaces it whole.
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    QVERIFY(writeAll(path, QByteArray("old contents that are longer")));
    QVERIFY(RichTextFile(box).SaveFile(path, RichTextFile::Kind::PlainText));
    // The longer old contents are gone whole, with no tail left after "new".
    QCOMPARE(readAll(path), QByteArray("new"));

    // A write cut short (a full disk: writes past 100 bytes fail here, for root too) is a
    // failed save, and the old file stays whole.
    box.setText(QString(500, QLatin1Char('x')));
    // With SIGXFSZ ignored, a write past the limit fails instead of ending the test process.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit before
    {
    };
    // The current limits are kept so that the next setrlimit can restore them.
    getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit small = before;
    // Only the soft limit drops to 100 bytes; the 500-byte text cannot fit.
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = RichTextFile(box).SaveFile(path, RichTextFile::Kind::PlainText);
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // limit in place.
    setrlimit(RLIMIT_FSIZE, &before);
    QVERIFY(!saved);
    // The file still holds "new" from the earlier save.
    QCOMPARE(readAll(path), QByteArray("new"));
}

void TestRichTextBox::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("string");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end"); // -1: no end
    // Option bits, as the rows use them: 2 is whole word, 4 is match case, and 6 sets both.
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("expected");

    // The TextBoard searches from one after the caret, so the hit at the caret is skipped.
    QTest::newRow("from after the caret") << "abc abc"
                                          << "abc" << 1 << -1 << 0 << 4;
    // Find itself searches from the given start, inclusive; skipping the caret comes from the
    // caller passing caret + 1.
    QTest::newRow("at the start position") << "abc abc"
                                           << "abc" << 0 << -1 << 0 << 0;
    QTest::newRow("no further hit") << "abc abc"
                                    << "abc" << 5 << -1 << 0 << -1;
    QTest::newRow("overlapping hits 1") << "aaa"
                                        << "aa" << 0 << -1 << 0 << 0;
    QTest::newRow("overlapping hits 2") << "aaa"
                                        << "aa" << 1 << -1 << 0 << 1;
    QTest::newRow("case ignored") << "xx abc"
                                  << "ABC" << 0 << -1 << 0 << 3;
    QTest::newRow("match case") << "xx abc ABC"
                                << "ABC" << 0 << -1 << 4 << 7;
    QTest::newRow("match case misses") << "abc"
                                       << "ABC" << 0 << -1 << 4 << -1;
    QTest::newRow("whole word misses a part") << "abc"
                                              << "ab" << 0 << -1 << 2 << -1;
    // The "." after the second "ab" ends the word, so it matches at 4.
    QTest::newRow("whole word skips to a word") << "abc ab."
                                                << "ab" << 0 << -1 << 2 << 4;
    // "ab1" is one word because digits are word characters, so the first "ab" is not whole.
    QTest::newRow("digits are word characters") << "ab1 ab"
                                                << "ab" << 0 << -1 << 2 << 4;
    QTest::newRow("whole word and match case") << "Ab ab"
                                               << "ab" << 0 << -1 << 6 << 3;
    QTest::newRow("whole word, case ignored") << "xAB ab"
                                              << "Ab" << 0 << -1 << 2 << 4;
    QTest::newRow("symbol letters are word characters") << "\uF061\uF062\uF063 \uF061\uF062"
                                                        << "\uF061\uF062" << 0 << -1 << 2 << 4;
    // After two CR LFs, positions count both characters: the first "cd" is at 4.
    QTest::newRow("positions after CR LF") << "ab\r\ncd\r\ncd"
                                           << "cd" << 0 << -1 << 0 << 4;
    // A string may span a CR LF; "b\r\nc" matches at 1.
    QTest::newRow("across a line break") << "ab\r\ncd"
                                         << "b\r\nc" << 0 << -1 << 0 << 1;
    // Positions: a0 b1 CR2 LF3 a4 b5 CR6 LF7 a8 b9; the hit at 4..5 ends at 6, within an end of 6.
    QTest::newRow("within a range") << "ab\r\nab\r\nab"
                                    << "ab" << 1 << 6 << 0 << 4;
    // With an end of 5, the hit's last character at 5 would end at 6, past the end, so it misses:
    // the whole hit must fit.
    QTest::newRow("hit past the range end") << "ab\r\nab\r\nab"
                                            << "ab" << 1 << 5 << 0 << -1;
    // An end past the text is treated as the text's end.
    QTest::newRow("range end beyond the text") << "abc"
                                               << "c" << 0 << 99 << 0 << 2;
    QTest::newRow("end before start") << "abcabc"
                                      << "a" << 2 << 1 << 0 << -1;
    QTest::newRow("start beyond the text") << "abc"
                                           << "c" << 9 << -1 << 0 << -1;
    // A negative start counts as 0.
    QTest::newRow("negative start") << "abc"
                                    << "a" << -3 << -1 << 0 << 0;
    // " x " needs a blank on both sides; the first such place is 2..4.
    QTest::newRow("blanks are searched") << "x  x x"
                                         << " x " << 0 << -1 << 0 << 2;
    // An empty string never matches.
    QTest::newRow("empty string") << "abc"
                                  << "" << 0 << -1 << 0 << -1;
    QTest::newRow("empty text") << ""
                                << "a" << 0 << -1 << 0 << -1;
}

void TestRichTextBox::find()
{
    QFETCH(QString, text);
    QFETCH(QString, string);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, options);
    QFETCH(int, expected);
    Box box;
    box.setText(text);
    // A caret is placed at 1 first, so a miss can be seen to leave it in place.
    select(box, 1, 0);
    // -1 in the data means no end bound.
    const std::optional<int> until = end < 0 ? std::nullopt : std::optional<int>(end);
    QCOMPARE(box.Find(string, start, until, options), expected);
    if (expected >= 0) {
        QCOMPARE(box.SelStart(), expected);
        QCOMPARE(box.SelLength(), int(string.size()));
    } else {
        // For the empty text, the caret at 1 was clamped to 0.
        QCOMPARE(box.SelStart(), std::min(1, int(text.size()))); // a miss leaves the selection
        QCOMPARE(box.SelLength(), 0);
    }
}

void TestRichTextBox::findSelectsTheHit()
{
    // The hit's selection carries the hit's format, as with any selection.
    Box box;
    box.setText(QStringLiteral("plain bold"));
    formatAll(box, QStringLiteral("Arial"), 10, rgbColor(0, 0, 0), 0);
    selectAll(box);
    box.setSelBold(false);
    select(box, 6, 4);
    box.setSelBold(true);
    // With options left off, case is ignored, so "BOLD" finds "bold" at 6 and selects it.
    QCOMPARE(box.Find(QStringLiteral("BOLD"), 1), 6);
    QCOMPARE(box.SelBold(), std::optional<bool>(true));
}

void TestRichTextBox::printsTheSelectionWithItsFormat()
{
    // Both poppler tools read back the PDF; without them the test cannot check its output.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        QSKIP("poppler-utils are not installed");
    QTemporaryDir dir;
    // Prints to a PDF in the temporary folder and returns what SelPrint reports.
    const auto print = [&dir](const Box &box, const QString &name) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        return SelPrint(box, printer);
    };
    // Waits up to 30 s for the tool and returns its standard output, empty if it did not run.
    const auto run = [](const QString &tool, const QStringList &arguments) {
        QProcess p;
        p.start(tool, arguments);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };

    // From inside the first line to its end: the characters and the line's format.
    Box box;
    box.setText(QStringLiteral("Printed words\r\nnot printed"));
    formatAll(box, QStringLiteral("Liberation Serif"), 14, rgbColor(0, 0, 0), 2);
    // Positions 1..12 are "rinted words", the first line without its "P".
    select(box, 1, 12);
    QVERIFY(print(box, QStringLiteral("selection.pdf")));
    const QString pdf = dir.filePath(QStringLiteral("selection.pdf"));
    const QString selection = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(selection.contains(QStringLiteral("rinted words")), qPrintable(selection));
    QVERIFY(!selection.contains(QStringLiteral("Printed")));
    QVERIFY(!selection.contains(QStringLiteral("not printed")));
    QVERIFY(!selection.contains(QLatin1Char('1'))); // no page number of our own
    // The embedded font is the bold face, because formatAll turned bold on.
    QVERIFY(run(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("LiberationSerif-Bold")));
    // Centred on the page: the first word starts well right of the left margin.
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Takes the left edge of the word "rinted" from pdftotext's bounding-box output.
    const QRegularExpressionMatch word =
        QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>rinted<")).match(boxes);
    QVERIFY2(word.hasMatch(), qPrintable(boxes));
    // A left edge past 200 points puts the word well inside the page, as centring would.
    QVERIFY2(word.captured(1).toDouble() > 200, qPrintable(word.captured(1)));

    // Setting the start leaves an empty selection, and then all of the text, the second line too,
    // is printed.
    box.setSelStart(0);
    QVERIFY(print(box, QStringLiteral("all.pdf")));
    QVERIFY(run(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("all.pdf")), QStringLiteral("-")})
                .contains(QStringLiteral("not printed")));
}

QUORVIL_TEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
