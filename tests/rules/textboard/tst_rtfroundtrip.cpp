// The RTF writer against the reader: whatever the writer writes reads back as the same
// document, and the bytes it writes are the ones word processors expect.

#include "rules/textboard/RtfReader.h"
#include "rules/textboard/RtfWriter.h"

#include <QTest>

namespace {

// The 16 QB colours, the TextBoard's text colours.
const QList<ColorValue> kQBColors = {
    rgbColor(0, 0, 0),       rgbColor(0, 0, 128),   rgbColor(0, 128, 0),   rgbColor(0, 128, 128),
    rgbColor(128, 0, 0),     rgbColor(128, 0, 128), rgbColor(128, 128, 0), rgbColor(192, 192, 192),
    rgbColor(128, 128, 128), rgbColor(0, 0, 255),   rgbColor(0, 255, 0),   rgbColor(0, 255, 255),
    rgbColor(255, 0, 0),     rgbColor(255, 0, 255), rgbColor(255, 255, 0), rgbColor(255, 255, 255),
};

// Fields not set here keep RtfCharFormat's defaults: no styles and the default colour.
RtfCharFormat format(const QString &font, double size, FontCharset charset = FontCharset::Ansi)
{
    RtfCharFormat f;
    f.fontName = font;
    f.size = size;
    f.charset = charset;
    return f;
}

RtfParagraph paragraph(RtfAlignment alignment, QList<RtfRun> runs)
{
    return RtfParagraph{alignment, std::move(runs)};
}

// Compares paragraph by paragraph, so a failure names the first one that differs.
void compareDocuments(const RtfDocument &actual, const RtfDocument &expected)
{
    // On failure QCOMPARE returns from this helper, so a count mismatch stops before at() could
    // index past the end of actual.
    QCOMPARE(actual.paragraphs.size(), expected.paragraphs.size());
    for (qsizetype i = 0; i < expected.paragraphs.size(); ++i) {
        const RtfParagraph &a = actual.paragraphs.at(i);
        const RtfParagraph &e = expected.paragraphs.at(i);
        // The message gives the paragraph index because QVERIFY2 prints no values.
        QVERIFY2(a.alignment == e.alignment, qPrintable(QStringLiteral("paragraph %1").arg(i)));
        QCOMPARE(a.runs.size(), e.runs.size());
        for (qsizetype r = 0; r < e.runs.size(); ++r) {
            QCOMPARE(a.runs.at(r).text, e.runs.at(r).text);
            QVERIFY2(a.runs.at(r).format == e.runs.at(r).format,
                     qPrintable(QStringLiteral("paragraph %1 run %2").arg(i).arg(r)));
        }
    }
}

// A read error gives an empty document, which compareDocuments then reports as a paragraph count
// of 0.
RtfDocument roundTrip(const RtfDocument &doc)
{
    const RtfReadResult result = readRtf(writeRtf(doc));
    if (!result) {
        qWarning() << rtfErrorText(result.error());
        return {};
    }
    return result.value();
}

// Codes 32 to 255, 224 characters, each the character charForCode gives for that byte in the
// charset. Codes below 32 are outside this range.
QString codes32To255(FontCharset charset)
{
    QString text;
    for (int code = 32; code <= 255; ++code)
        text.append(charForCode(quint8(code), charset));
    return text;
}

} // namespace

// These metatypes let QTest::addColumn and QFETCH carry the two types in data rows.
Q_DECLARE_METATYPE(RtfDocument)
Q_DECLARE_METATYPE(FontCharset)

class TestRtfRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyStyleColourAndAlignment();
    void fontsAndSizes();
    void allCodes_data();
    void allCodes();
    void documents_data();
    void documents();
    void controlCodesReadBackAsNothing();
    void writtenBytes_data();
    void writtenBytes();
    void sizeBetweenHalfPoints();
};

void TestRtfRoundTrip::everyStyleColourAndAlignment()
{
    // One paragraph per combination of the four styles, the 16 colours and the three
    // alignments, each with two runs so that every style also switches off again.
    RtfDocument doc;
    const RtfAlignment alignments[] = {RtfAlignment::Left, RtfAlignment::Right, RtfAlignment::Centre};
    for (RtfAlignment alignment : alignments) {
        // Bits 1, 2, 4 and 8 choose bold, italic, underline and strikethrough, so styles = 5 is
        // bold and underlined. In all, 3 × 16 × 16 = 768 paragraphs.
        for (int styles = 0; styles < 16; ++styles) {
            for (int c = 0; c < 16; ++c) {
                RtfCharFormat styled = format(QStringLiteral("Arial"), 12);
                styled.bold = styles & 1;
                styled.italic = styles & 2;
                styled.underline = styles & 4;
                styled.strikethrough = styles & 8;
                styled.color = kQBColors.at(c);
                RtfCharFormat plain = format(QStringLiteral("Arial"), 12);
                // The plain run takes the next colour, with 15 wrapping to 0, so the two runs of a
                // paragraph never share a colour and cannot merge.
                plain.color = kQBColors.at((c + 1) % 16);
                doc.paragraphs.append(paragraph(
                    alignment, {RtfRun{QStringLiteral("Styled "), styled}, RtfRun{QStringLiteral("plain"), plain}}));
            }
        }
    }
    compareDocuments(roundTrip(doc), doc);
}

void TestRtfRoundTrip::fontsAndSizes()
{
    // One format plays a in a paragraph and every other format plays b. The alternating runs x and
    // y switch each pair of formats in both directions.
    const QList<RtfCharFormat> fonts = {
        format(QStringLiteral("Arial"), 8),
        format(QStringLiteral("Liberation Serif"), 36),
        format(QStringLiteral("Symbol"), 12.5, FontCharset::Symbol),
        format(QStringLiteral("Wingdings"), 7.5, FontCharset::Symbol),
        format(QStringLiteral("DejaVu Sans"), 1638),
        // Characters that need escaping in the font table, and a name that equals
        // another's but in another charset.
        format(QStringLiteral("Odd; {name} \\ caf\u00e9 \u0416"), 10),
        format(QStringLiteral(" padded "), 11),
        format(QStringLiteral("Arial"), 9, FontCharset::Symbol),
        format(QString(), 12),
    };
    RtfDocument doc;
    for (const RtfCharFormat &a : fonts) {
        RtfParagraph p{RtfAlignment::Left, {}};
        for (const RtfCharFormat &b : fonts) {
            // Only a format paired with itself is skipped, so each of the nine paragraphs gets 16
            // runs.
            if (a == b)
                continue;
            p.runs.append(RtfRun{QStringLiteral("x"), b});
            p.runs.append(RtfRun{QStringLiteral("y"), a});
        }
        doc.paragraphs.append(p);
    }
    compareDocuments(roundTrip(doc), doc);
}

void TestRtfRoundTrip::allCodes_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<FontCharset>("charset");
    QTest::newRow("ansi") << "Arial" << FontCharset::Ansi;
    QTest::newRow("symbol") << "Symbol" << FontCharset::Symbol;
}

void TestRtfRoundTrip::allCodes()
{
    QFETCH(QString, font);
    QFETCH(FontCharset, charset);
    // One run holds all 224 codes in the chosen font and charset.
    const RtfDocument doc{{paragraph(RtfAlignment::Left, {RtfRun{codes32To255(charset), format(font, 12, charset)}})}};
    const QByteArray rtf = writeRtf(doc);
    compareDocuments(roundTrip(doc), doc);

    // Each code is written as its byte: ASCII as is (escaped where RTF needs it), the
    // rest as \'hh, so a reader in the font's charset sees the same codes.
    QVERIFY(rtf.contains("!\"#$%&'()*+,-./0123456789:;<=>?@ABC"));
    // In the C++ literal, [\\\\] is the RTF bytes [\\]: a backslash escaped by another.
    QVERIFY(rtf.contains("[\\\\]^_`abc"));
    // Braces are escaped, and from 0x7F up every code is a \'hh pair.
    QVERIFY(rtf.contains("z\\{|\\}~\\'7f\\'80\\'81"));
    QVERIFY(rtf.contains("\\'fe\\'ff"));
    QVERIFY(!rtf.mid(rtf.indexOf("\\pard")).contains("\\u"));
}

void TestRtfRoundTrip::documents_data()
{
    QTest::addColumn<RtfDocument>("doc");

    const RtfCharFormat arial = format(QStringLiteral("Arial"), 12);
    const RtfCharFormat symbol = format(QStringLiteral("Symbol"), 12, FontCharset::Symbol);
    RtfCharFormat bold = arial;
    bold.bold = true;
    // one() builds a document of a single left-aligned paragraph holding a single run.
    const auto one = [](const QString &text, const RtfCharFormat &f) {
        return RtfDocument{{RtfParagraph{RtfAlignment::Left, {RtfRun{text, f}}}}};
    };

    // An empty run must still bring its bold format back.
    QTest::newRow("empty document") << one(QString(), bold);
    QTest::newRow("escapes") << one(QStringLiteral("a\\b{c}d"), arial);
    QTest::newRow("tab") << one(QStringLiteral("a\tb\t"), arial);
    // The space that ends a control word must not absorb these two leading spaces.
    QTest::newRow("spaces after a control word") << one(QStringLiteral("  two"), arial);
    // The switch to bold puts a control word right before -5, which the reader would otherwise
    // take as its parameter.
    QTest::newRow("digits and minus after a control word") << RtfDocument{
        {paragraph(RtfAlignment::Left, {RtfRun{QStringLiteral("x"), arial}, RtfRun{QStringLiteral("-5 12"), bold}})}};
    QTest::newRow("characters with no 8-bit code")
        << one(QStringLiteral("\u0416\u03b1\u2192\u00ad\U0001F600\uFFFD"), arial);
    QTest::newRow("symbol codes in an ANSI font") << one(QStringLiteral("\uF041\uF0FF"), arial);
    // The reader turns plain bytes in a symbol font into U+F0xx, yet these ASCII characters must
    // come back unchanged.
    QTest::newRow("ASCII in a symbol font") << one(QStringLiteral("A \\{"), symbol);
    // Codes 0 and 31 of the symbol range must come back, though the reader drops control bytes
    // even in a symbol font.
    QTest::newRow("symbol control range") << one(QStringLiteral("\uF000\uF01F"), symbol);
    // U+2028 and U+2029 stay as characters in the run and start no new paragraph.
    QTest::newRow("paragraph separators inside a run") << one(QStringLiteral("a\u2028b\u2029c"), arial);
    // Each empty paragraph must come back with one empty run in its own format.
    QTest::newRow("empty lines keep their format")
        << RtfDocument{{paragraph(RtfAlignment::Centre, {RtfRun{QString(), bold}}),
                        paragraph(RtfAlignment::Right, {RtfRun{QStringLiteral("x"), arial}}),
                        paragraph(RtfAlignment::Left, {RtfRun{QString(), symbol}})}};
    // The third paragraph must be centred again after a left-aligned one.
    QTest::newRow("alignment changes back")
        << RtfDocument{{paragraph(RtfAlignment::Centre, {RtfRun{QStringLiteral("a"), arial}}),
                        paragraph(RtfAlignment::Left, {RtfRun{QStringLiteral("b"), arial}}),
                        paragraph(RtfAlignment::Centre, {RtfRun{QStringLiteral("c"), arial}})}};
}

void TestRtfRoundTrip::documents()
{
    QFETCH(RtfDocument, doc);
    compareDocuments(roundTrip(doc), doc);
}

// A text file can bring control codes onto the board; what a QUF file gives back is what
// shows of them: nothing.
void TestRtfRoundTrip::controlCodesReadBackAsNothing()
{
    const RtfCharFormat arial = format(QStringLiteral("Arial"), 12);
    const RtfDocument doc{
        {paragraph(RtfAlignment::Left, {RtfRun{QString::fromUtf16(u"a\u0001\u001f\u0000b", 5), arial}})}};
    // Only a and b come back, because U+0001, U+001F and U+0000 read back as nothing.
    const RtfDocument shown{{paragraph(RtfAlignment::Left, {RtfRun{QStringLiteral("ab"), arial}})}};
    compareDocuments(roundTrip(doc), shown);
}

void TestRtfRoundTrip::writtenBytes_data()
{
    QTest::addColumn<RtfDocument>("doc");
    QTest::addColumn<QByteArrayList>("expected");

    // Bold red Arial at 10 points appears in the expected bytes as \fs20, \cf1 and \b.
    RtfCharFormat red = format(QStringLiteral("Arial"), 10);
    red.color = rgbColor(255, 0, 0);
    red.bold = true;
    const RtfCharFormat symbol = format(QStringLiteral("Symbol"), 7.5, FontCharset::Symbol);

    // The colour table has its empty first entry, then red as cf1 and black as cf2 for the symbol
    // run's default colour. \b0 ends the bold left by the first paragraph, 7.5 points are \fs15,
    // and U+F061 goes out in the symbol font as the byte a.
    QTest::newRow("header, tables and format")
        << RtfDocument{{paragraph(RtfAlignment::Centre, {RtfRun{QStringLiteral("Hi"), red}}),
                        paragraph(RtfAlignment::Right, {RtfRun{QStringLiteral("\uF061"), symbol}})}}
        << QByteArrayList{"{\\rtf1\\ansi\\ansicpg1252\\deff0",
                          "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}",
                          "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}",
                          "\\uc1",
                          "\\pard\\qc\\f0\\fs20\\cf1\\b Hi\\par",
                          "\\pard\\qr\\f1\\fs15\\cf2\\b0 a\\par"};
    QTest::newRow("non-8-bit characters")
        << RtfDocument{{paragraph(RtfAlignment::Left, {RtfRun{QStringLiteral("\u0416\uF041"), red}})}}
        << QByteArrayList{"\\u1046?\\u-4031?"};
}

void TestRtfRoundTrip::writtenBytes()
{
    QFETCH(RtfDocument, doc);
    QFETCH(QByteArrayList, expected);
    const QByteArray rtf = writeRtf(doc);
    // Each piece is looked for on its own, so the order of the pieces is not checked.
    for (const QByteArray &piece : expected)
        QVERIFY2(rtf.contains(piece), piece + " not in " + rtf);
    // The last byte must be the closing brace, with nothing after it.
    QVERIFY(rtf.endsWith("}"));
}

void TestRtfRoundTrip::sizeBetweenHalfPoints()
{
    // RTF has half points only: 7.6 points are written as 7.5 (which the TextBoard
    // rounds to 8, as it would have rounded 7.6).
    const RtfDocument doc{
        {paragraph(RtfAlignment::Left, {RtfRun{QStringLiteral("x"), format(QStringLiteral("Arial"), 7.6)}})}};
    // 7.6 × 2 = 15.2 goes out as \fs15, and the run's default colour takes \cf1.
    QVERIFY(writeRtf(doc).contains("\\fs15\\cf1 x"));
    // Reading back gives 7.5, not the 7.6 that was written.
    QCOMPARE(roundTrip(doc).paragraphs.at(0).runs.at(0).format.size, 7.5);
}

QTEST_GUILESS_MAIN(TestRtfRoundTrip)
#include "tst_rtfroundtrip.moc"
