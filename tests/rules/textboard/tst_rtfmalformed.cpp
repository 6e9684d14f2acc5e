// Broken and hostile RTF: the reader ends with an error result (never a crash, a hang or
// a huge allocation), and whatever it does accept holds only characters that show and is a
// document the writer can write and the reader read back unchanged.

#include "rules/textboard/RtfReader.h"
#include "rules/textboard/RtfWriter.h"
#include "support/ShownCharacters.h"

#include <QFile>
#include <QTest>

#include <random>

using namespace RtfLimits;

namespace {

// Reads a file from the rtf folder of the test data; a missing file gives an empty array, which
// the mutations test then fails on its non-empty check.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(QUORVIL_TEST_DATA "/rtf/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shape RtfDocument promises; an empty string when it holds.
QString shapeFault(const RtfDocument &doc)
{
    // Checks the shape in order and reports the first fault found: at least one paragraph, runs in
    // each, no empty run beside others, no CR, LF or unshown character in a run, no neighbouring
    // runs with equal formats, a size in whole half points from 0.5 to 1638, and a colour within
    // 24 bits.
    if (doc.paragraphs.isEmpty())
        return QStringLiteral("no paragraph");
    for (const RtfParagraph &p : doc.paragraphs) {
        if (p.runs.isEmpty())
            return QStringLiteral("paragraph without runs");
        for (qsizetype i = 0; i < p.runs.size(); ++i) {
            const RtfRun &r = p.runs.at(i);
            if (r.text.isEmpty() && p.runs.size() > 1)
                return QStringLiteral("empty run beside others");
            if (r.text.contains(QLatin1Char('\r')) || r.text.contains(QLatin1Char('\n')))
                return QStringLiteral("line break inside a run");
            if (const QString unshown = unshownCharacterIn(r.text); !unshown.isEmpty())
                return QStringLiteral("character %1").arg(unshown);
            if (i > 0 && p.runs.at(i - 1).format == r.format)
                return QStringLiteral("neighbouring runs with one format");
            // Sizes are checked in half points: 7.5 gives 15, a whole number within range, while
            // 7.25 would give 14.5 and be reported.
            const double half = r.format.size * 2;
            if (half != std::floor(half) || half < 1 || half > 3276)
                return QStringLiteral("size %1").arg(r.format.size);
            if (r.format.color > 0xFFFFFF)
                return QStringLiteral("colour %1").arg(r.format.color, 0, 16);
        }
    }
    return QString();
}

// Reads `input`; an accepted document must keep its shape and survive a round trip.
QString readFault(const QByteArray &input)
{
    const RtfReadResult result = readRtf(input);
    // A refusal is not a fault here, since the mutations are expected to be refused often; only a
    // document the reader accepts is held to its shape and to the round trip.
    if (!result)
        return QString();
    const QString fault = shapeFault(result.value());
    if (!fault.isEmpty())
        return fault;
    // The accepted document is written and read again, and the two reads must compare equal, so
    // the writer has to express everything the reader accepts.
    const QByteArray written = writeRtf(result.value());
    const RtfReadResult again = readRtf(written);
    if (!again)
        return QStringLiteral("own output refused: ") + rtfErrorText(again.error());
    if (!(again.value() == result.value()))
        return QStringLiteral("round trip changed the document");
    return QString();
}

enum class Mutation { Replace, InsertToken, Delete, Duplicate, Truncate };

// Tokens that reach the reader's edges: groups, escapes, numbers, binary data, fallbacks.
const QByteArrayList kTokens = {"{",          "}",          "\\",      "\\'",        "\\'f",        "\\u-",
                                "\\u61473",   "\\bin9 ",    "\\bin",   "\\*",        "\\uc5",       "\\uc0",
                                "\\par",      "9999999999", ";",       "\\f1",       "\\fcharset2", "\\fonttbl",
                                "\\colortbl", "\\red300",   "\\plain", "\\pard\\qc", "\\fs-7",      "{\\*\\x",
                                "\\'0d",      "\\~",        "\\\r\n",  "\0",         "\xff"};

// Applies one to four random edits to a copy of the input; each edit's position runs from 0 to the
// size inclusive, so an insertion can land at the end.
QByteArray mutate(QByteArray input, std::mt19937 &rng)
{
    // pick returns a value in [0, n), with n raised to at least 1 so that an empty input does not
    // divide by zero.
    const auto pick = [&rng](qsizetype n) { return qsizetype(rng() % quint32(std::max<qsizetype>(n, 1))); };
    const int steps = 1 + int(rng() % 4);
    for (int s = 0; s < steps; ++s) {
        const qsizetype at = pick(input.size() + 1);
        switch (Mutation(rng() % 5)) {
        case Mutation::Replace:
            // At the end position there is no byte to replace, so this edit changes nothing there.
            if (at < input.size())
                input[at] = char(rng() & 0xFF);
            break;
        case Mutation::InsertToken: input.insert(at, kTokens.at(pick(kTokens.size()))); break;
        case Mutation::Delete: input.remove(at, 1 + pick(16)); break;
        // Copies up to 64 bytes from the chosen position back into that place, so a token or a
        // group appears twice in a row.
        case Mutation::Duplicate: input.insert(at, input.mid(at, 1 + pick(64))); break;
        case Mutation::Truncate: input.truncate(at); break;
        }
    }
    return input;
}

} // namespace

// Lets RtfErrorKind be held in a refused_data column.
Q_DECLARE_METATYPE(RtfErrorKind)

class TestRtfMalformed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refused_data();
    void refused();
    void tolerated_data();
    void tolerated();
    void mutations_data();
    void mutations();
};

void TestRtfMalformed::refused_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<RtfErrorKind>("kind");

    // A fixed byte pattern that does not start the way RTF does, so it is refused as not RTF.
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919) & 0xFF));

    QTest::newRow("empty") << QByteArray() << RtfErrorKind::NotRtf;
    QTest::newRow("plain text") << QByteArray("hello {\\rtf1}") << RtfErrorKind::NotRtf;
    QTest::newRow("binary junk") << junk << RtfErrorKind::NotRtf;
    // Input that ends before its groups close, inside an escape or inside \bin data is Truncated;
    // that includes a \bin length near 2 GB, which the header says must not cause a huge
    // allocation.
    QTest::newRow("truncated text") << QByteArray("{\\rtf1 abc") << RtfErrorKind::Truncated;
    QTest::newRow("unclosed group") << QByteArray("{\\rtf1 {\\b abc}") << RtfErrorKind::Truncated;
    QTest::newRow("ends in a backslash") << QByteArray("{\\rtf1 abc\\") << RtfErrorKind::Truncated;
    QTest::newRow("ends in \\'h") << QByteArray("{\\rtf1 abc\\'4") << RtfErrorKind::Truncated;
    QTest::newRow("\\bin longer than the file") << QByteArray("{\\rtf1 a\\bin100 xyz}") << RtfErrorKind::Truncated;
    QTest::newRow("\\bin of 2 GB") << QByteArray("{\\rtf1 \\bin2147483647 x}") << RtfErrorKind::Truncated;
    QTest::newRow("extra closing brace") << QByteArray("{\\rtf1 a}}") << RtfErrorKind::TextAfterEnd;
    QTest::newRow("text after the end") << QByteArray("{\\rtf1 a} more") << RtfErrorKind::TextAfterEnd;
    // Numbers are limited to the signed 32-bit range; 2147483648 and -2147483649 are each one past
    // it.
    QTest::newRow("11 digits") << QByteArray("{\\rtf1 \\fs99999999999 a}") << RtfErrorKind::NumberTooLarge;
    QTest::newRow("beyond 32 bits") << QByteArray("{\\rtf1 \\fs2147483648 a}") << RtfErrorKind::NumberTooLarge;
    QTest::newRow("beyond 32 bits negative") << QByteArray("{\\rtf1 \\u-2147483649 a}") << RtfErrorKind::NumberTooLarge;
    QTest::newRow("long control word") << QByteArray("{\\rtf1 \\") + QByteArray(33, 'x') + " a}"
                                       << RtfErrorKind::ControlWordTooLong;
    // kMaxGroupDepth braces inside the rtf group give a depth of kMaxGroupDepth + 1, which is one
    // too many; tolerated_data shows that kMaxGroupDepth in total is accepted.
    QTest::newRow("one group too deep") << QByteArray("{\\rtf1 ") + QByteArray("{").repeated(kMaxGroupDepth)
                                               + QByteArray("}").repeated(kMaxGroupDepth) + "}"
                                        << RtfErrorKind::TooDeep;
    QTest::newRow("a million open groups")
        << QByteArray("{\\rtf1 ") + QByteArray("{").repeated(1000000) << RtfErrorKind::TooDeep;
    // kMaxPieces + 1 \par words give too many paragraphs; each repeat of \b a\b0 a adds two runs,
    // so kMaxPieces / 2 + 1 repeats pass the same limit.
    QTest::newRow("too many paragraphs") << QByteArray("{\\rtf1 ") + QByteArray("\\par").repeated(kMaxPieces + 1) + "}"
                                         << RtfErrorKind::TooManyPieces;
    QTest::newRow("too many format changes")
        << QByteArray("{\\rtf1 ") + QByteArray("\\b a\\b0 a").repeated(kMaxPieces / 2 + 1) + "}"
        << RtfErrorKind::TooManyPieces;
    // The header plus kMaxInputBytes letters is larger than the input limit.
    QTest::newRow("too large") << QByteArray("{\\rtf1 ") + QByteArray(kMaxInputBytes, 'a') + "}"
                               << RtfErrorKind::TooLarge;
}

void TestRtfMalformed::refused()
{
    QFETCH(QByteArray, input);
    QFETCH(RtfErrorKind, kind);
    const RtfReadResult result = readRtf(input);
    QVERIFY(!result.hasValue());
    QCOMPARE(result.error().kind, kind);
    // The error offset must point inside the input or at its end.
    QVERIFY(result.error().offset >= 0 && result.error().offset <= input.size());
    QVERIFY(!rtfErrorText(result.error()).isEmpty());
}

void TestRtfMalformed::tolerated_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("text");

    QTest::newRow("deepest allowed nesting") << QByteArray("{\\rtf1 ") + QByteArray("{").repeated(kMaxGroupDepth - 1)
                                                    + "x" + QByteArray("}").repeated(kMaxGroupDepth - 1) + "}"
                                             << "x";
    // The extreme 32-bit values are read as numbers, but the shape check still requires the stored
    // size and colour to stay within its ranges.
    QTest::newRow("largest numbers") << QByteArray("{\\rtf1 \\fs2147483647\\cf-2147483648 a}") << "a";
    // White space and NUL bytes around the group are accepted, unlike other text after the end.
    QTest::newRow("white space and NULs around") << QByteArray(" \r\n{\\rtf1 a}\r\n") + QByteArray(2, '\0') << "a";
    // A negative \bin length does not start binary data, so x stays text.
    QTest::newRow("negative \\bin") << QByteArray("{\\rtf1 \\bin-5 x}") << "x";
    QTest::newRow("no font table, \\f used") << QByteArray("{\\rtf1 \\f3 x}") << "x";
    QTest::newRow("unterminated font entry") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial}{\\f1 Symbol}}\\f1 x}") << "x";
    QTest::newRow("colour table without entries") << QByteArray("{\\rtf1{\\colortbl}\\cf1 x}") << "x";
    // Empty groups alone still give a paragraph with a run, here with empty text, as shapeFault
    // requires.
    QTest::newRow("empty groups only") << QByteArray("{\\rtf1{}{}{{}}}") << "";
}

void TestRtfMalformed::tolerated()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, text);
    const RtfReadResult result = readRtf(input);
    QVERIFY2(result.hasValue(), qPrintable(result ? QString() : rtfErrorText(result.error())));
    QString all;
    // Only the first paragraph's runs are joined and compared.
    for (const RtfRun &r : result.value().paragraphs.constFirst().runs)
        all += r.text;
    QCOMPARE(all, text);
    QCOMPARE(readFault(input), QString());
}

void TestRtfMalformed::mutations_data()
{
    QTest::addColumn<QByteArray>("seed");

    // The writer's own output serves as a seed: a Symbol-charset run of private-use characters, a
    // font name holding a semicolon and braces, a half-point size, a backslash, braces, a tab, and
    // an empty last paragraph.
    RtfCharFormat symbol;
    symbol.fontName = QStringLiteral("Symbol");
    symbol.charset = FontCharset::Symbol;
    RtfCharFormat bold;
    bold.fontName = QStringLiteral("Odd;{name}");
    bold.bold = true;
    bold.size = 7.5;
    const RtfDocument written{{
        RtfParagraph{
            RtfAlignment::Centre,
            {RtfRun{QStringLiteral("\uF061\uF0FF A"), symbol}, RtfRun{QStringLiteral("\u0416\\{}\t\u20ac"), bold}}},
        RtfParagraph{RtfAlignment::Right, {RtfRun{QString(), bold}}},
    }};

    QTest::newRow("LibreOffice Writer") << fixture("libreoffice-writer.rtf");
    QTest::newRow("RichEdit") << fixture("richedit.rtf");
    QTest::newRow("our writer") << writeRtf(written);
}

void TestRtfMalformed::mutations()
{
    QFETCH(QByteArray, seed);
    QVERIFY(!seed.isEmpty());
    QCOMPARE(readFault(seed), QString());

    // A fixed generator seed: the same mutations on every run and every machine.
    std::mt19937 rng(20240611u + quint32(seed.size()));
    // Each of the 1500 mutations starts again from the unchanged seed, so edits never build up
    // across iterations; the first fault stops the test with its index.
    for (int i = 0; i < 1500; ++i) {
        const QByteArray input = mutate(seed, rng);
        const QString fault = readFault(input);
        // Braces, backslash, space, semicolon and apostrophe are left unencoded, so the failing
        // input stays readable as RTF in the message.
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("mutation %1: %2\n%3")
                                 .arg(i)
                                 .arg(fault, QString::fromLatin1(input.toPercentEncoding("{}\\ ;'")))));
    }
}

QTEST_GUILESS_MAIN(TestRtfMalformed)
#include "tst_rtfmalformed.moc"
