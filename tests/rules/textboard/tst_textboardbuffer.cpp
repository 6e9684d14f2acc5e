// The TextBoard's text without its display: edits within the limit, line breaks kept
// whole, the undo steps a user expects, and moving by words.
#include "rules/textboard/TextBoardBuffer.h"
#include "rules/textboard/WordRule.h"

#include <QTest>

using Kind = EditHistory::Kind;
using Overflow = TextBoardBuffer::Overflow;

class TestTextBoardBuffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertWithinLimit_data();
    void insertWithinLimit();
    void breaksStayWhole();
    void undoSteps_data();
    void undoSteps();
    void undoBringsSelectionBack();
    void newEditEndsRedo();
    void charsetKeepsCodesAndSelection();
    void words_data();
    void words();
};

void TestTextBoardBuffer::insertWithinLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("inserted");
    // The overflow mode is stored as an int column and cast back to Overflow below.
    QTest::addColumn<int>("overflow");
    QTest::addColumn<QString>("after"); // empty with `refused`: unchanged
    // changed says whether insert returned a change. With no change, after holds the text as it
    // was.
    QTest::addColumn<bool>("changed");
    // Every row runs with a limit of five characters, set by setMaxLength(5) below.
    QTest::newRow("fits") << "abc" << 3 << 0 << "de" << int(Overflow::Refuse) << "abcde" << true;
    // 4 + 2 exceeds 5, so Refuse leaves the text as it is and returns no change.
    QTest::newRow("refused") << "abcd" << 4 << 0 << "ef" << int(Overflow::Refuse) << "abcd" << false;
    // Cut keeps as much as fits: one character of room takes e.
    QTest::newRow("cut to the room") << "abcd" << 4 << 0 << "efg" << int(Overflow::Cut) << "abcde" << true;
    // The three selected characters are replaced, so 5 − 3 + 3 stays within the limit.
    QTest::newRow("the selection gives room") << "abcde" << 1 << 3 << "xyz" << int(Overflow::Refuse) << "axyze" << true;
    // A lone LF is stored as CR LF, two characters, and 3 + 2 = 5 just fits.
    QTest::newRow("a break counts two") << "abc" << 3 << 0 << "\n" << int(Overflow::Refuse) << "abc\r\n" << true;
    // One character of room cannot hold the two-character break, so nothing goes in, even under
    // Cut.
    QTest::newRow("a cut never halves a break") << "abcd" << 4 << 0 << "\r\n" << int(Overflow::Cut) << "abcd" << false;
    QTest::newRow("nothing for nothing") << "abc" << 1 << 0 << "" << int(Overflow::Refuse) << "abc" << false;
    // An empty insert over a selection is a deletion and counts as a change.
    QTest::newRow("nothing deletes the selection") << "abc" << 1 << 1 << "" << int(Overflow::Refuse) << "ac" << true;
}

void TestTextBoardBuffer::insertWithinLimit()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, inserted);
    QFETCH(int, overflow);
    QFETCH(QString, after);
    QFETCH(bool, changed);
    TextBoardBuffer b;
    b.setMaxLength(5);
    b.setText(text);
    // setSelection takes an anchor and a caret position, not a length.
    b.setSelection(selStart, selStart + selLength);
    // insert replaces the selection, so the change starts at selStart and removes selLength
    // characters.
    const auto change = b.insert(inserted, Kind::Other, Overflow(overflow));
    QCOMPARE(change.has_value(), changed);
    QCOMPARE(b.text(), after);
    if (changed) {
        QCOMPARE(change->position, selStart);
        QCOMPARE(change->removed, selLength);
        // change->inserted counts stored characters, so in the break row the caret ends at 3 + 2 =
        // 5.
        QCOMPARE(b.caret(), selStart + change->inserted);
        QVERIFY(!b.hasSelection());
    }
}

void TestTextBoardBuffer::breaksStayWhole()
{
    TextBoardBuffer b;
    // setText turns each lone CR or LF into CR LF.
    b.setText(QStringLiteral("ab\rcd\nef"));
    QCOMPARE(b.text(), QStringLiteral("ab\r\ncd\r\nef"));
    // A position between CR and LF goes back before the break.
    b.setSelection(3, 7);
    // In ab\r\ncd\r\nef the CRs are at 2 and 6, so 3 becomes 2 and 7 becomes 6.
    QCOMPARE(b.anchor(), 2);
    QCOMPARE(b.caret(), 6);
    // remove moves its start the same way, from 3 to 2. Removing 2 to 5 takes the first break and
    // the c.
    const auto change = b.remove(3, 5, Kind::Other);
    QVERIFY(change);
    QCOMPARE(b.text(), QStringLiteral("abd\r\nef"));
}

void TestTextBoardBuffer::undoSteps_data()
{
    QTest::addColumn<QStringList>("edits"); // "t:x" types x, "b" Backspace, "d" Delete, "m" moves the caret
    // afterEachUndo lists the text after each undo in turn. Once the list runs out, no step may
    // remain.
    QTest::addColumn<QStringList>("afterEachUndo");
    QTest::newRow("typing is one step") << QStringList{"t:a", "t:b", "t:c"} << QStringList{""};
    // Closing the edit run between b and c splits the typing into two undo steps.
    QTest::newRow("a caret move ends a step") << QStringList{"t:a", "t:b", "m", "t:c"} << QStringList{"ab", ""};
    QTest::newRow("Backspaces are one step") << QStringList{"t:abcd", "m", "b", "b", "b"} << QStringList{"abcd", ""};
    // home sets the caret to 0 and also closes the run, so the Deletes form a step of their own.
    QTest::newRow("Deletes are one step") << QStringList{"t:abcd", "m", "home", "d", "d"} << QStringList{"abcd", ""};
    // A switch from Backspace to typing starts a new step without any caret move.
    QTest::newRow("typing after Backspace is its own step")
        << QStringList{"t:ab", "b", "t:x"} << QStringList{"a", "ab", ""};
}

void TestTextBoardBuffer::undoSteps()
{
    QFETCH(QStringList, edits);
    QFETCH(QStringList, afterEachUndo);
    TextBoardBuffer b;
    for (const QString &e : edits) {
        if (e.startsWith(QLatin1String("t:"))) {
            // Each character is a separate Typing insert, as keystrokes would be.
            for (const QChar ch : e.mid(2))
                b.insert(QString(ch), Kind::Typing, Overflow::Refuse);
        } else if (e == QLatin1String("b")) {
            // Backspace removes the character before the caret, and Delete the one after it.
            b.remove(b.caret() - 1, b.caret(), Kind::DeletingBack);
        } else if (e == QLatin1String("d")) {
            b.remove(b.caret(), b.caret() + 1, Kind::DeletingForward);
        } else if (e == QLatin1String("home")) {
            b.setCaret(0);
            b.closeEditRun();
        } else {
            // Any other word, such as m, closes the run without moving the caret.
            b.closeEditRun();
        }
    }
    for (const QString &expected : afterEachUndo) {
        QVERIFY(b.undo());
        QCOMPARE(b.text(), expected);
    }
    // No undo may remain beyond the listed ones, so each row's list gives the full number of
    // steps.
    QVERIFY(!b.canUndo());
    QVERIFY(!b.undo());
}

void TestTextBoardBuffer::undoBringsSelectionBack()
{
    TextBoardBuffer b;
    b.setText(QStringLiteral("one two three"));
    b.setSelection(8, 4); // "two " selected backwards
    // Typing over the selection replaces four characters with two.
    b.insert(QStringLiteral("2 "), Kind::Typing, Overflow::Refuse);
    QCOMPARE(b.text(), QStringLiteral("one 2 three"));
    const auto undone = b.undo();
    QVERIFY(undone);
    // The returned change describes what the undo did: at 4 it removed the two typed characters
    // and put back four.
    QCOMPARE(undone->position, 4);
    QCOMPARE(undone->removed, 2);
    QCOMPARE(undone->inserted, 4);
    QCOMPARE(b.text(), QStringLiteral("one two three"));
    // The selection comes back with its direction, the anchor after the caret.
    QCOMPARE(b.anchor(), 8);
    QCOMPARE(b.caret(), 4);
    QVERIFY(b.redo());
    QCOMPARE(b.text(), QStringLiteral("one 2 three"));
    // Redo leaves the caret after the typed 2 and space.
    QCOMPARE(b.caret(), 6);
}

void TestTextBoardBuffer::newEditEndsRedo()
{
    TextBoardBuffer b;
    b.insert(QStringLiteral("ab"), Kind::Other, Overflow::Refuse);
    // The undone insert becomes redoable until the next insert drops it.
    b.undo();
    QVERIFY(b.canRedo());
    b.insert(QStringLiteral("x"), Kind::Other, Overflow::Refuse);
    QVERIFY(!b.canRedo());
    b.setText(QStringLiteral("new"));
    // setText also empties the undo history.
    QVERIFY(!b.canUndo());
}

void TestTextBoardBuffer::charsetKeepsCodesAndSelection()
{
    TextBoardBuffer b;
    b.setText(QStringLiteral("abc"));
    b.setSelection(1, 3);
    // Typing x over bc leaves ax.
    b.insert(QStringLiteral("x"), Kind::Typing, Overflow::Refuse);
    b.setSelection(0, 1);
    // setCharset returns true when the charset changes, and it keeps each character's code: a
    // (0x61) becomes U+F061 and x becomes U+F078.
    QVERIFY(b.setCharset(FontCharset::Symbol));
    QCOMPARE(b.text(), QStringLiteral("\uf061\uf078"));
    QCOMPARE(b.selectionStart(), 0);
    QCOMPARE(b.selectionLength(), 1);
    QVERIFY(!b.canUndo()); // its steps held the old characters
    // What comes in takes the charset, whichever character of a code it came as.
    b.setCaret(2);
    b.insert(QStringLiteral("y\uf07a\u00e9\u0101\t"), Kind::Typing, Overflow::Refuse);
    // y becomes U+F079, U+F07A is already in the charset, and é (0xE9) becomes U+F0E9. U+0101,
    // which has no 8-bit code, and the tab stay as they are.
    QCOMPARE(b.text(), QStringLiteral("\uf061\uf078\uf079\uf07a\uf0e9\u0101\t"));
    QVERIFY(b.setCharset(FontCharset::Ansi));
    // Back in ANSI the same codes give the plain characters, so U+F0E9 is é again.
    QCOMPARE(b.text(), QStringLiteral("axyz\u00e9\u0101\t"));
    // Setting the charset already in force returns false.
    QVERIFY(!b.setCharset(FontCharset::Ansi));
    b.setCharset(FontCharset::Symbol);
    b.setText(QStringLiteral("A\nb"));
    // setText maps the text into the current charset and also turns the LF into CR LF.
    QCOMPARE(b.text(), QStringLiteral("\uf041\r\n\uf062"));
}

void TestTextBoardBuffer::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("wordStart");
    QTest::addColumn<int>("wordEnd");
    // In t the comma is at 3, the blanks at 4, 8 and 9, and CR LF at 15 and 16. four runs from 17
    // to the end at 21.
    const QString t = QStringLiteral("one, two  three\r\nfour");
    // From inside one, the next stop is the comma right after it, and the word spans 0 to 3.
    QTest::newRow("inside a word") << t << 1 << 3 << 0 << 0 << 3;
    // Punctuation is a word of its own, 3 to 4. The next start skips it and the blank after it and
    // lands on two at 5.
    QTest::newRow("at punctuation") << t << 3 << 5 << 0 << 3 << 4;
    // wordAt treats a run of blanks as one unit: 4 to 5 here, 8 to 10 in the next row.
    QTest::newRow("at a blank") << t << 4 << 5 << 3 << 4 << 5;
    QTest::newRow("blanks before a word") << t << 8 << 10 << 5 << 8 << 10;
    // At the break wordAt is empty, 15 to 15, and the next start jumps over both CR and LF to 17.
    QTest::newRow("before a break") << t << 15 << 17 << 10 << 15 << 15;
    // previousWordStart from 17 stops at the break itself, 15.
    QTest::newRow("after a break") << t << 17 << 21 << 15 << 17 << 21;
    // At the end the next start stays 21, and wordAt is empty.
    QTest::newRow("at the end") << t << 21 << 21 << 17 << 21 << 21;
    // A symbol font's letters are letters.
    QTest::newRow("symbol letters") << QStringLiteral("\uf061\uf062 \uf063") << 0 << 3 << 0 << 0 << 2;
}

void TestTextBoardBuffer::words()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, next);
    QFETCH(int, previous);
    QFETCH(int, wordStart);
    QFETCH(int, wordEnd);
    // nextWordStart and previousWordStart each give one index. wordAt gives the span around
    // position as a pair.
    QCOMPARE(WordRule::nextWordStart(text, position), next);
    QCOMPARE(WordRule::previousWordStart(text, position), previous);
    const auto [start, end] = WordRule::wordAt(text, position);
    QCOMPARE(start, wordStart);
    QCOMPARE(end, wordEnd);
}

QTEST_GUILESS_MAIN(TestTextBoardBuffer)
#include "tst_textboardbuffer.moc"
