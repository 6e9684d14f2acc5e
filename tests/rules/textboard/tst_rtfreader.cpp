// The RTF reader on files that word processors write and on the parts of RTF it has to
// understand or skip.

#include "rules/textboard/RtfReader.h"

#include <QFile>
#include <QTest>

namespace {

// A document as one line per paragraph: the alignment, then each run as
// [font(* for a symbol charset) size styles RRGGBB] and its text.
QString describe(const RtfDocument &doc)
{
    QStringList lines;
    for (const RtfParagraph &p : doc.paragraphs) {
        // The alignment's value indexes "LRC", so this relies on Left, Right and Centre being 0, 1
        // and 2.
        QString line = QStringLiteral("LRC").at(int(p.alignment));
        line += QLatin1Char('|');
        for (const RtfRun &r : p.runs) {
            const RtfCharFormat &f = r.format;
            QString styles;
            if (f.bold)
                styles += QLatin1Char('b');
            if (f.italic)
                styles += QLatin1Char('i');
            if (f.underline)
                styles += QLatin1Char('u');
            if (f.strikethrough)
                styles += QLatin1Char('s');
            // arg(double) prints the shortest form, so 12 points show as "12" and \fs15 as "7.5".
            // The * sits right after the font name, as in [Symbol* 7.5 ...], and a colour the
            // document never set prints as 000000.
            line += QStringLiteral("[%1%2 %3 %4 %5]%6")
                        .arg(f.fontName, f.charset == FontCharset::Symbol ? QStringLiteral("*") : QString())
                        .arg(f.size)
                        .arg(styles.isEmpty() ? QStringLiteral("-") : styles)
                        .arg(QString::asprintf("%02X%02X%02X", redOf(f.color), greenOf(f.color), blueOf(f.color)))
                        .arg(r.text);
        }
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// An empty trailing paragraph shows as a final |. No paragraphs at all gives an empty string, the
// same as one empty paragraph.
QString textOf(const RtfDocument &doc)
{
    QStringList lines;
    for (const RtfParagraph &p : doc.paragraphs) {
        QString line;
        for (const RtfRun &r : p.runs)
            line += r.text;
        lines.append(line);
    }
    return lines.join(QLatin1Char('|'));
}

// A small document around `body`: Arial as f0 (the default), Symbol as f1, red as cf1.
QByteArray wrap(const QByteArray &body)
{
    // The colour table starts with an empty entry, so \cf0 stays the automatic colour. \fcharset2
    // is what puts f1 in the symbol charset.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech\\fcharset2 Symbol;}}"
           "{\\colortbl;\\red255\\green0\\blue0;}"
           + body + "}";
}

QByteArray fixture(const char *name)
{
    // QUORVIL_TEST_DATA is a string literal pasted in front of "/rtf/".
    QFile f(QStringLiteral(QUORVIL_TEST_DATA "/rtf/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordProcessorFiles_data();
    void wordProcessorFiles();
    void text_data();
    void text();
    void formats_data();
    void formats();
};

// Each slot with a _data twin runs once per row added there, and QFETCH takes that row's columns
// by name and type.
void TestRtfReader::wordProcessorFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    // The unstyled runs between the styled ones show each style ending with its group. The empty
    // fifth paragraph still carries one run with its format, and the symbol characters come back
    // as U+F0xx in a font marked *.
    QTest::addColumn<QString>("expected");

    // LibreOffice Writer 7.4, `soffice --headless --convert-to rtf libreoffice-writer.fodt`:
    // styles in a style sheet, formats inside groups, \plain and \pard on every paragraph,
    // Unicode with \'hh fallbacks, a symbol font given as U+F0xx.
    QTest::newRow("LibreOffice Writer")
        << fixture("libreoffice-writer.rtf")
        << QStringLiteral("L|[Liberation Sans 12 - 000000]Plain, [Liberation Sans 12 b 000000]bold"
                          "[Liberation Sans 12 - 000000], [Liberation Sans 12 i 000000]italic"
                          "[Liberation Sans 12 - 000000], [Liberation Sans 12 u 000000]underlined"
                          "[Liberation Sans 12 - 000000] and [Liberation Sans 12 s 000000]struck"
                          "[Liberation Sans 12 - 000000].\n"
                          "C|[Liberation Serif 18 - FF0000]Centred red serif\n"
                          "R|[DejaVu Sans 7.5 bi 000080]Right navy small\n"
                          "L|[Liberation Sans 10 - 000000]caf\u00e9 na\u00efve 20\u20ac \u2014 \u201cquoted\u201d "
                          "[OpenSymbol* 10 - 000000]\uF061\uF062\n"
                          "L|[Liberation Sans 10 - 000000]\n"
                          "L|[Liberation Sans 10 - 000000]a\tb");
    // What the classic rich edit control writes: flat, \'hh in the font's charset,
    // \plain, and a NUL after the closing brace.
    QTest::newRow("RichEdit")
        << fixture("richedit.rtf")
        << QStringLiteral("C|[Arial 10 b FF0000]Caf\u00e9 \u20ac 100\n"
                          "R|[Symbol* 7.5 ius 000080]\uF061\uF062\uF067\uF0B7[Symbol* 7.5 i 000080]\uF078\uF079\n"
                          "L|[Arial 8.5 - 000000]Tab\tend");
}

// fixture() gives an empty array for a file it cannot open, so the check below fails with that
// cause instead of a read error.
void TestRtfReader::wordProcessorFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QVERIFY(!file.isEmpty());
    const RtfReadResult result = readRtf(file);
    // The ternary reads error() and rtfErrorText only when the result holds no value.
    QVERIFY2(result.hasValue(), qPrintable(result ? QString() : rtfErrorText(result.error())));
    QCOMPARE(describe(result.value()), expected);
}

void TestRtfReader::text_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected"); // paragraphs joined by |

    // A \par that ends the body adds no empty paragraph after it, but two in a row leave one empty
    // paragraph at the end, as two rows down.
    QTest::newRow("final \\par ends the last line") << QByteArray("a\\par b\\par") << "a|b";
    QTest::newRow("no final \\par") << QByteArray("a\\par b") << "a|b";
    QTest::newRow("trailing empty line") << QByteArray("a\\par\\par") << "a|";
    // textOf gives an empty string both for no paragraphs and for one empty paragraph, so this row
    // does not tell which the reader makes.
    QTest::newRow("empty") << QByteArray() << "";
    // Line, page, section and row breaks each end a paragraph as \par does.
    QTest::newRow("\\line \\page \\sect \\row") << QByteArray("a\\line b\\page c\\sect d\\row e") << "a|b|c|d|e";
    // A backslash before LF or before CR LF is a paragraph break. Bare line breaks in the file are
    // skipped, as the next row shows.
    QTest::newRow("backslash newline") << QByteArray("a\\\nb\\\r\nc") << "a|b|c";
    QTest::newRow("file line breaks are not text") << QByteArray("a\r\nb\nc") << "abc";
    QTest::newRow("escapes") << QByteArray("\\\\\\{\\}") << "\\{}";
    // \~ is a no-break space and \_ a non-breaking hyphen (U+2011). The optional hyphen \- reads
    // as nothing.
    QTest::newRow("special characters") << QByteArray(
        "\\tab\\~\\_\\-\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote")
                                        << "\t\u00a0\u2011\u2014\u2013\u2022\u2018\u2019\u201c\u201d";
    QTest::newRow("\\u with the default fallback") << QByteArray("\\u1046?x") << "\u0416x";
    // A negative value counts from 65536: -4031 + 65536 = 61505 = U+F041.
    QTest::newRow("\\u negative") << QByteArray("\\u-4031?") << "\uF041";
    QTest::newRow("\\uc2 skips two") << QByteArray("\\uc2\\u1046\\'c6\\'e0x") << "\u0416x";
    QTest::newRow("\\uc0 skips none") << QByteArray("\\uc0\\u1046 x") << "\u0416x";
    QTest::newRow("\\uc is kept per group") << QByteArray("{\\uc2 a}\\u1046?b") << "a\u0416b";
    // Skipping stops at the closing brace though three were still due, so x is kept.
    QTest::newRow("fallback ends at a brace") << QByteArray("{\\uc3\\u1046}x") << "\u0416x";
    // -10179 and -8704 give 55357 (U+D83D) and 56832 (U+DE00), which combine into U+1F600.
    QTest::newRow("surrogate pair") << QByteArray("\\u-10179?\\u-8704?") << "\U0001F600";
    // Values above 65535 read as U+FFFD.
    QTest::newRow("\\u out of range") << QByteArray("\\u70000?") << "\uFFFD";
    // The ANSI font's bytes read as Windows-1252: \'80 is the euro sign and \'e9 is é. \'81, which
    // that code page leaves undefined, stays U+0081.
    QTest::newRow("\\'hh in the ANSI font") << QByteArray("\\'80\\'e9\\'81") << "\u20ac\u00e9\u0081";
    QTest::newRow("\\'hh and ASCII in the symbol font") << QByteArray("\\f1 a\\'b7\\\\") << "\uF061\uF0B7\uF05C";
    // \'zz is no hex pair. Only the \' is dropped, and zz stays as text.
    QTest::newRow("bad hex is dropped") << QByteArray("\\'zzx") << "zzx";
    QTest::newRow("\\'0d and \\u10 end a line") << QByteArray("a\\'0d\\'0ab\\u10?c") << "a|b|c";
    // A \* group is skipped together with every group nested in it, whatever its word.
    QTest::newRow("ignorable destinations") << QByteArray("a{\\*\\unknown b{c}}d{\\*\\fldinst x}e") << "ade";
    QTest::newRow("known destinations without \\*")
        << QByteArray("{\\info{\\title t}{\\author u}}{\\stylesheet{\\s0 Normal;}}a{\\header h}{\\footnote f}"
                      "{\\pict\\wmetafile8 0102ff}b{\\listtext 1.\\tab}c")
        << "abc";
    // Of a field only the result is text. The instruction sits in a \* group and is skipped.
    QTest::newRow("field result is text")
        << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}") << "link";
    // \bin4 takes the next four bytes, }{\}, as data without counting braces. The } after them
    // then closes the picture group.
    QTest::newRow("\\bin data is skipped") << QByteArray("a{\\pict\\bin4 }{\\}}b") << "ab";
    // Outside a picture the three bytes after \bin3 are skipped too, so the unbalanced {{{ opens
    // no group.
    QTest::newRow("\\bin in the text") << QByteArray("a\\bin3 {{{b") << "ab";
    // Unknown control words are skipped along with their parameters, signed or not.
    QTest::newRow("unknown words are ignored") << QByteArray("\\foo12 a\\bar-3 b") << "ab";
    // The literal is split after \x01 because C++ would read \x01c as one hex escape.
    QTest::newRow("literal tab, control bytes dropped") << QByteArray("a\tb\x01"
                                                                      "c")
                                                        << "a\tbc";
    // A minus with no digit after it is no parameter: \b ends at the minus, which stays as text.
    QTest::newRow("minus after a word without a number") << QByteArray("\\b-x") << "-x";

    // The board takes only what it can show and save back. Nothing was meant by NUL, the
    // other control codes or a noncharacter: they are dropped. Half of a surrogate pair
    // meant a character that is lost: it is one replacement character.
    QTest::newRow("\\u0") << QByteArray("a\\u0?b") << "ab";
    QTest::newRow("\\'00") << QByteArray("a\\'00b") << "ab";
    QTest::newRow("\\'01 and \\'1f") << QByteArray("a\\'01\\'1fb") << "ab";
    // Control bytes are dropped even in the symbol font, where other bytes become U+F0xx.
    QTest::newRow("\\'01 in the symbol font") << QByteArray("\\f1 a\\'01b") << "\uF061\uF062";
    // 27 is the ASCII escape code, one of the control codes that are dropped.
    QTest::newRow("\\u27 escape") << QByteArray("a\\u27?b") << "ab";
    QTest::newRow("\\'09 is a tab") << QByteArray("a\\'09b\\u9?c") << "a\tb\tc";
    // Code 127 is not among the dropped codes and stays U+007F.
    QTest::newRow("\\'7f is code 127") << QByteArray("a\\'7fb") << "a\u007fb";
    // The NUL between CR and LF is dropped, and the two still make a single break.
    QTest::newRow("NUL between CR and LF") << QByteArray("a\\'0d\\'00\\'0ab") << "a|b";
    // 65535 is U+FFFF, a noncharacter.
    QTest::newRow("\\u65535") << QByteArray("a\\u65535?b") << "ab";
    // -1 + 65536 is the same U+FFFF.
    QTest::newRow("\\u-1") << QByteArray("a\\u-1?b") << "ab";
    QTest::newRow("\\u-2 (U+FFFE)") << QByteArray("a\\u-2?b") << "ab";
    // 64976 is U+FDD0, a noncharacter that is not at the end of a plane.
    QTest::newRow("\\u64976 (U+FDD0)") << QByteArray("a\\u64976?b") << "ab";
    // 55359 and 57343 pair into U+1FFFF, a noncharacter, so the whole pair is dropped and no
    // U+FFFD is left.
    QTest::newRow("U+1FFFF as a pair") << QByteArray("a\\u55359?\\u57343?b") << "ab";
    // A high surrogate with no low one after it becomes one U+FFFD, whether text, the end, \par or
    // \'0d follows, as in the next rows.
    QTest::newRow("lone \\u55357") << QByteArray("a\\u55357?b") << "a\uFFFDb";
    QTest::newRow("lone \\u55357 at the end") << QByteArray("a\\u55357?") << "a\uFFFD";
    QTest::newRow("lone \\u55357 before \\par") << QByteArray("a\\u55357?\\par b") << "a\uFFFD|b";
    QTest::newRow("lone \\u55357 before \\'0d") << QByteArray("a\\u55357?\\'0db") << "a\uFFFD|b";
    QTest::newRow("lone low surrogate") << QByteArray("a\\u56832?b") << "a\uFFFDb";
    // When a second high surrogate arrives, the first is left alone as U+FFFD. The second pairs
    // with the low one.
    QTest::newRow("two high, then a low") << QByteArray("\\u55357?\\u55357?\\u56832?") << "\uFFFD\U0001F600";
    // Text between the halves parts them, and each becomes U+FFFD.
    QTest::newRow("a pair split by text") << QByteArray("\\u55357?x\\u56832?") << "\uFFFDx\uFFFD";
    // A group brace between the halves does not part them.
    QTest::newRow("a pair split by a group") << QByteArray("\\u55357?{\\b \\u56832?}") << "\U0001F600";
    QTest::newRow("nine letters among invisible ones")
        << QByteArray("Qu\\u0?or\\'00vi\\'01l \\u65535?ok\\u-1?\\'02") << "Quorvil ok";
}

void TestRtfReader::text()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    // wrap() supplies the header and both tables, so each body holds only the part under test.
    const RtfReadResult result = readRtf(wrap(body));
    QVERIFY2(result.hasValue(), qPrintable(result ? QString() : rtfErrorText(result.error())));
    QCOMPARE(textOf(result.value()), expected);
}

void TestRtfReader::formats_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    // With no \fs the size is 12 points, and with no \cf the colour is automatic, which describe
    // prints as 000000.
    QTest::newRow("defaults: \\deff font, 12 points, auto colour") << QByteArray("x") << "L|[Arial 12 - 000000]x";
    // Each off word ends only its own style, so the second run is plain.
    QTest::newRow("styles on and off") << QByteArray("\\b\\i\\ul\\strike a\\b0\\i0\\ulnone\\strike0 b")
                                       << "L|[Arial 12 bius 000000]a[Arial 12 - 000000]b";
    QTest::newRow("\\b1 \\ul0 \\strike0")
        << QByteArray("\\b1\\ul\\ul0\\strike1\\strike0 a") << "L|[Arial 12 b 000000]a";
    QTest::newRow("underline kinds") << QByteArray("\\uldb a\\ulnone\\ulwave b\\ulc1 c") << "L|[Arial 12 u 000000]abc";
    // \striked1 counts as strikethrough.
    QTest::newRow("double strike") << QByteArray("\\striked1 a") << "L|[Arial 12 s 000000]a";
    // \fs40 is 20 points, and f1 turns b into the symbol character U+F062. The closing brace
    // brings back Arial at 12 points with no style and no colour.
    QTest::newRow("groups restore the format")
        << QByteArray("a{\\b\\f1\\fs40\\cf1 b}c")
        << "L|[Arial 12 - 000000]a[Symbol* 20 b FF0000]\uF062[Arial 12 - 000000]c";
    // \fs10 gives 5 points. \plain goes back to f0 at 12 points in the automatic colour, with no
    // style.
    QTest::newRow("\\plain resets the character format")
        << QByteArray("\\f1\\b\\fs10\\cf1 a\\plain b") << "L|[Symbol* 5 b FF0000]\uF061[Arial 12 - 000000]b";
    // Adjacent runs with equal formats merge, even across the end of a group.
    QTest::newRow("same format in two groups is one run") << QByteArray("{\\b a}{\\b b}") << "L|[Arial 12 b 000000]ab";
    // \pard resets the alignment to Left, and \qj also reads as Left.
    QTest::newRow("alignments")
        << QByteArray("\\qc a\\par\\qr b\\par\\pard c\\par\\qj d\\par")
        << "C|[Arial 12 - 000000]a\nR|[Arial 12 - 000000]b\nL|[Arial 12 - 000000]c\nL|[Arial 12 - 000000]d";
    // A paragraph takes the alignment in force at its \par, even when it was set after the text.
    QTest::newRow("alignment is taken at the \\par") << QByteArray("a\\qc\\par") << "C|[Arial 12 - 000000]a";
    // The \qr ends with its group before the \par, so the paragraph is Left.
    QTest::newRow("alignment in a group ends with it") << QByteArray("{\\qr a}\\par") << "L|[Arial 12 - 000000]a";
    // \fs48 is 24 points. The empty first paragraph still holds one run in that format.
    QTest::newRow("empty line keeps its format")
        << QByteArray("\\fs48\\b\\par x") << "L|[Arial 24 b 000000]\nL|[Arial 24 b 000000]x";
    // A font number missing from the table falls back to the \deff font.
    QTest::newRow("unknown font: the default font") << QByteArray("\\f9 a") << "L|[Arial 12 - 000000]a";
    // wrap's table has only cf1, so cf7 reads as black.
    QTest::newRow("colour outside the table: black") << QByteArray("\\cf7 a") << "L|[Arial 12 - 000000]a";
    // Both words are skipped, which leaves the 12-point default.
    QTest::newRow("\\fs0 and negative sizes are ignored") << QByteArray("\\fs0\\fs-4 a") << "L|[Arial 12 - 000000]a";
    // An oversized value is clamped to 1638 points and is not rejected.
    QTest::newRow("huge size is clamped") << QByteArray("\\fs2000000000 a") << "L|[Arial 1638 - 000000]a";
    // \fs counts half points, so 15 is 7.5 points.
    QTest::newRow("half points") << QByteArray("\\fs15 a") << "L|[Arial 7.5 - 000000]a";
}

void TestRtfReader::formats()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    const RtfReadResult result = readRtf(wrap(body));
    QVERIFY2(result.hasValue(), qPrintable(result ? QString() : rtfErrorText(result.error())));
    QCOMPARE(describe(result.value()), expected);
}

QTEST_GUILESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
