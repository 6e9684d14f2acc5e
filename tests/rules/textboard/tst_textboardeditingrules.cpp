// The paste room arithmetic and the text that travels between the TextBoard and the
// clipboard.

#include "rules/textboard/ClipboardText.h"
#include "rules/textboard/PasteRoom.h"

#include <QTest>

// Each slot named with _data fills a table of rows, and its partner with the same name fetches one
// row at a time and checks it.
class TestTextBoardEditingRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void room_data();
    void room();
    void partialText_data();
    void partialText();
    void toClipboard_data();
    void toClipboard();
    void fromClipboard_data();
    void fromClipboard();
};

// Each row gives the board's character count, how many characters are selected, and the expected
// answers for a limit of 61440. Selected characters count as free, because a paste replaces them:
// 60440 on the board with 500 selected gives 61440 - 60440 + 500 = 1500. The board is full only at
// the limit with nothing selected, so 61440 with 10 selected is not full and has room 10.
void TestTextBoardEditingRules::room_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("room");
    QTest::newRow("empty board") << 0 << 0 << false << 61440;
    QTest::newRow("1,000 free") << 60440 << 0 << false << 1000;
    QTest::newRow("full, nothing selected") << 61440 << 0 << true << 0;
    QTest::newRow("full, 10 selected") << 61440 << 10 << false << 10;
    QTest::newRow("selection gives its room back") << 60440 << 500 << false << 1500;
}

void TestTextBoardEditingRules::room()
{
    QFETCH(int, count);
    QFETCH(int, selection);
    QFETCH(bool, full);
    QFETCH(int, room);
    // The limit is passed in, not taken from the board, so both calls use the same 61440.
    QCOMPARE(PasteRoom::boardIsFull(count, selection, 61440), full);
    QCOMPARE(PasteRoom::room(count, selection, 61440), room);
}

void TestTextBoardEditingRules::partialText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("part");
    // The text is cut to `room` characters, but a CR LF pair is never split. With room 3 the cut
    // would fall between \r and \n, so it falls back to 2 and gives "ab".
    QTest::newRow("cut") << "abcdef" << 4 << "abcd";
    QTest::newRow("all fits") << "abc" << 5 << "abc";
    QTest::newRow("no room") << "abc" << 0 << "";
    QTest::newRow("cut after a break") << "ab\r\ncd" << 4 << "ab\r\n";
    QTest::newRow("cut inside a break") << "ab\r\ncd" << 3 << "ab";
    QTest::newRow("cut before a break") << "ab\r\ncd" << 2 << "ab";
}

void TestTextBoardEditingRules::partialText()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, part);
    QCOMPARE(PasteRoom::partialText(text, room), part);
}

void TestTextBoardEditingRules::toClipboard_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("clipboard");
    // Characters of an ANSI board go to the clipboard unchanged, even those outside ASCII.
    QTest::newRow("ansi keeps its characters") << QStringLiteral("a\u00e9\u20ac") << QStringLiteral("a\u00e9\u20ac");
    QTest::newRow("breaks become LF") << "one\r\ntwo\r\n"
                                      << "one\ntwo\n";
    QTest::newRow("symbol codes as their letters")
        << QStringLiteral("\uf041\uf0e9\uf080") << QStringLiteral("A\u00e9\u20ac");
}

void TestTextBoardEditingRules::toClipboard()
{
    QFETCH(QString, board);
    QFETCH(QString, clipboard);
    QCOMPARE(toClipboardText(board), clipboard);
}

void TestTextBoardEditingRules::fromClipboard_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("symbol");
    QTest::addColumn<QString>("board");
    // LF, CR LF and a lone CR each become one CR LF. "\n\r\n\r" therefore holds three breaks, not
    // four.
    QTest::newRow("LF") << "a\nb" << false << "a\r\nb";
    QTest::newRow("CR LF") << "a\r\nb" << false << "a\r\nb";
    QTest::newRow("lone CR") << "a\rb" << false << "a\r\nb";
    QTest::newRow("blank lines") << "\n\r\n\r" << false << "\r\n\r\n\r\n";
    QTest::newRow("symbol takes the codes") << "A\u00e9\nx" << true << QStringLiteral("\uf041\uf0e9\r\n\uf078");
    QTest::newRow("no code: left as it is") << QStringLiteral("\u0101") << true << QStringLiteral("\u0101");
}

void TestTextBoardEditingRules::fromClipboard()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, symbol);
    QFETCH(QString, board);
    // The bool column picks between the two charsets, so one table covers both.
    QCOMPARE(fromClipboardText(clipboard, symbol ? FontCharset::Symbol : FontCharset::Ansi), board);
}

QTEST_GUILESS_MAIN(TestTextBoardEditingRules)
#include "tst_textboardeditingrules.moc"
