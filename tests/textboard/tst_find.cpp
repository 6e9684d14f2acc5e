// Find on the real main window: the forward search from one past the selection start, the
// limit of a multi-line selection, the options and the two messages, and the find frame.
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/ToolBar.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>

// How the focus leaves the find box.
using Leave = std::function<void(QuorvilControls &)>;
// Registers the std::function alias with the meta-type system so that QFETCH can carry a Leave
// lambda in a data row.
Q_DECLARE_METATYPE(Leave)

class TestFind : public QObject, protected MainWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // Each test function gets a fresh main window; if start() fails, QVERIFY ends that test
    // function before it runs.
    void init();
    // Dropping the fixture destroys the window, so no text, selection or open find frame carries
    // over into the next test function.
    void cleanup();

    void findNext_data();
    void findNext();
    void findAgainMovesOnAndStopsAtTheEnd();
    void findAgainBeforeFirstFindNext();
    void openingTakesTheSelection();
    void frameLayoutOpensAndCloses();
    void findCommandToggles();
    void findBoxButtonsAndEnter();
    void findHasFocusFollowsTheBox_data();
    void findHasFocusFollowsTheBox();
    void emptyingTheBoardClosesTheFrame();

private:
    // Sets the start before the length, because the length is measured from whatever start the
    // board then holds.
    void select(int start, int length)
    {
        board()->setSelStart(start);
        board()->setSelLength(length);
    }
    // Returns false where the window cannot become active; the focus tests skip on false, since
    // focus never arrives in an inactive window.
    bool activate();
};

void TestFind::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    QVERIFY(m_f->start());
}

void TestFind::cleanup()
{
    m_f.reset();
}

bool TestFind::activate()
{
    m_f->window().activateWindow();
    return QTest::qWaitForWindowActive(&m_f->window());
}

void TestFind::findNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("matchCase");
    // Where no hit is expected, the selection must stay as it was and exactly one message must
    // appear.
    QTest::addColumn<int>("hit");         // -1: not found
    QTest::addColumn<QString>("message"); // the last line of the miss message

    // The miss message ends with one of these two lines: "within selection" when the selection
    // spans more than one line, otherwise "upto end".
    const QString toEnd = QStringLiteral("Word not found upto end of TextBoard.");
    const QString within = QStringLiteral("Word not found within selection.");
    // The occurrence at the caret is skipped: the search starts one past the selection start.
    QTest::newRow("skips the hit at the caret") << "abc abc" << 0 << 0 << "abc" << false << false << 4 << QString();
    // The search starts at 1, and the second "aa" starts there, overlapping the first.
    QTest::newRow("overlapping hits") << "aaa" << 0 << 0 << "aa" << false << false << 1 << QString();
    // With both options off, case is ignored, so "ABC" finds "abc" at 3.
    QTest::newRow("case ignored") << "xx abc" << 0 << 0 << "ABC" << false << false << 3 << QString();
    QTest::newRow("match case") << "xx abc" << 0 << 0 << "ABC" << false << true << -1 << toEnd;
    QTest::newRow("part of a word") << "x abc ab" << 0 << 0 << "ab" << false << false << 2 << QString();
    // With Whole Word on, the "ab" inside "abc" at 2 is passed over, and the standalone "ab" at 6
    // is found.
    QTest::newRow("whole word") << "x abc ab" << 0 << 0 << "ab" << true << false << 6 << QString();
    // Both options on: "Ab" at 2 fails the case test, so the hit is the "ab" at 5.
    QTest::newRow("whole word and case") << "x Ab ab" << 0 << 0 << "ab" << true << true << 5 << QString();
    QTest::newRow("whole word, none") << "x abc" << 0 << 0 << "ab" << true << false << -1 << toEnd;
    // Positions count a line break as two characters, as the board does.
    QTest::newRow("after line breaks") << "one\r\ntwo\r\nthree" << 0 << 0 << "three" << false << false << 10
                                       << QString();
    // The first line spans 0..8 and its CR LF spans 9..10, so a selection of length 16 reaches
    // into the second line and becomes a limit; "three" at 4 falls inside it.
    QTest::newRow("within a two-line selection")
        << "one three\r\ntwo three\r\nfour three" << 0 << 16 << "three" << false << false << 4 << QString();
    // Selection 0..7 covers "one", the CR LF and "two": two lines. The only "three" starts at 15,
    // outside that range, so the miss reports "within selection".
    QTest::newRow("beyond a two-line selection")
        << "one\r\ntwo\r\nfour three" << 0 << 8 << "three" << false << false << -1 << within;
    // A selection that stays on one line (0..2) does not limit the search, which goes on to the
    // "abc" at 8.
    QTest::newRow("one-line selection does not limit")
        << "abc def abc" << 0 << 3 << "abc" << false << false << 8 << QString();
    // Blanks in the search string count: " x " matches positions 2..4 of "ax x xb".
    QTest::newRow("blanks are searched") << "ax x xb" << 0 << 0 << " x " << false << false << 2 << QString();
    // The caret sits at the end of the text, so the search would start at 4, past the last
    // character, and finds nothing.
    QTest::newRow("from the end of the text") << "abc" << 3 << 0 << "abc" << false << false << -1 << toEnd;
}

void TestFind::findNext()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, find);
    QFETCH(bool, wholeWord);
    QFETCH(bool, matchCase);
    QFETCH(int, hit);
    QFETCH(QString, message);
    board()->setText(text);
    select(selStart, selLength);
    // EditFind opens the frame; the box and options are set afterwards, so nothing that opening
    // copies in can override them.
    m_f->window().runCommand(QStringLiteral("EditFind"));
    QVERIFY(!c().FindFrame->isHidden());
    c().FindString->setText(find);
    // FindOpt[0] carries the wholeWord column and FindOpt[1] the matchCase column.
    c().FindOpt[0]->setChecked(wholeWord);
    c().FindOpt[1]->setChecked(matchCase);

    // The driver is set up before the click, because any miss message appears during the click.
    MessageDriver driver;
    driver.ok();
    c().FindNextButton->click();
    // The searched string is recorded whether or not it is found.
    QCOMPARE(m_f->state().textBoard.LastFindString(), find);
    if (hit < 0) {
        QCOMPARE(driver.count(), 1);
        // The text shows the string trimmed of blanks between runs of CRs, followed by the row's
        // last line.
        COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil Find Error"),
                        QStringLiteral("\r\r\r") + find.trimmed() + QStringLiteral("\r\r") + message);
        QCOMPARE(driver.last().buttons, QStringList{QStringLiteral("Ok")});
        // A miss leaves both the start and the length of the selection unchanged.
        QCOMPARE(board()->SelStart(), selStart);
        QCOMPARE(board()->SelLength(), selLength);
        return;
    }
    QCOMPARE(driver.count(), 0);
    QCOMPARE(board()->SelStart(), hit);
    QCOMPARE(board()->SelLength(), find.size());
    // Compared without case, because with Match Case off the selected text can differ in case from
    // the string, as in the "case ignored" row.
    QCOMPARE(board()->SelText().compare(find, Qt::CaseInsensitive), 0);
}

void TestFind::findAgainMovesOnAndStopsAtTheEnd()
{
    board()->setText(QStringLiteral("abc abc"));
    select(0, 0);
    m_f->window().runCommand(QStringLiteral("EditFind"));
    c().FindString->setText(QStringLiteral("abc"));
    MessageDriver driver;
    driver.ok();
    c().FindNextButton->click();
    // The first Find Next passes over the "abc" at the caret and selects the one at 4.
    QCOMPARE(board()->SelStart(), 4);
    // A successful Find Next enables Find Again.
    QVERIFY(commands().isEnabled(QStringLiteral("EditFindAgain")));

    // The search never wraps round to the first occurrence.
    m_f->window().runCommand(QStringLiteral("EditFindAgain"));
    QCOMPARE(driver.count(), 1);
    QCOMPARE(driver.last().text, QStringLiteral("\r\r\rabc\r\rWord not found upto end of TextBoard."));
    // After the miss, the selection stays on the last hit, 4..6.
    QCOMPARE(board()->SelStart(), 4);
    QCOMPARE(board()->SelLength(), 3);
}

void TestFind::findAgainBeforeFirstFindNext()
{
    board()->setText(QStringLiteral("abc abc"));
    select(1, 0);
    // Before any Find Next, Find Again is disabled; running the command anyway must do nothing.
    QVERIFY(!commands().isEnabled(QStringLiteral("EditFindAgain")));
    MessageDriver driver;
    m_f->window().runCommand(QStringLiteral("EditFindAgain"));
    QCOMPARE(driver.count(), 0);
    QCOMPARE(board()->SelStart(), 1);
    QCOMPARE(board()->SelLength(), 0);
}

void TestFind::openingTakesTheSelection()
{
    if (!activate())
        QSKIP("the window cannot be activated on this platform");
    board()->setText(QStringLiteral("pick this word"));
    // Positions 5..8 of "pick this word" are "this".
    select(5, 4);
    m_f->window().runCommand(QStringLiteral("EditFind"));
    // Opening copies the selection into the box and selects it there, so typing replaces it.
    QCOMPARE(c().FindString->text(), QStringLiteral("this"));
    QCOMPARE(c().FindString->selectedText(), QStringLiteral("this"));
    // QTRY because the focus change arrives through the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(c().FindString));
    QVERIFY(m_f->state().textBoard.FindHasFocus());
}

void TestFind::frameLayoutOpensAndCloses()
{
    board()->setText(QStringLiteral("x"));
    // The board height in twips before the frame opens is the baseline both checks compare
    // against.
    const double height = Twips::height(board());
    // The board gives up the frame's height plus a gap of two pixels, converted to twips.
    const double allowance = Twips::height(c().FindFrame) + 2 * m_f->state().textBoard.TwipsPerPixelY();
    QList<QWidget *> findControls = {c().FindString, c().FindOpt[0], c().FindOpt[1], c().FindNextButton,
                                     c().CloseFindButton};

    m_f->window().runCommand(QStringLiteral("EditFind"));
    QCOMPARE(Twips::height(board()), height - allowance);
    // The frame's top lies two pixels below the shrunken board's bottom.
    QCOMPARE(Twips::top(c().FindFrame),
             Twips::top(board()) + height - allowance + 2 * m_f->state().textBoard.TwipsPerPixelY());
    // While the frame is open, every find control takes focus; once it closes, each is set to
    // NoFocus.
    for (QWidget *w : findControls)
        QCOMPARE(w->focusPolicy(), Qt::StrongFocus);

    // A click on the pressed "Find" button releases it and closes the frame.
    QCOMPARE(c().TextEditTB->value(QStringLiteral("Find")), 1);
    c().TextEditTB->button(QStringLiteral("Find"))->trigger();
    QVERIFY(c().FindFrame->isHidden());
    // Closing gives the board back its full height.
    QCOMPARE(Twips::height(board()), height);
    for (QWidget *w : findControls)
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
}

void TestFind::findCommandToggles()
{
    board()->setText(QStringLiteral("x"));
    m_f->window().runCommand(QStringLiteral("EditFind"));
    QVERIFY(!c().FindFrame->isHidden());
    QCOMPARE(c().TextEditTB->value(QStringLiteral("Find")), 1);
    // The EditFind command's checked state follows the frame, together with the toolbar button.
    QVERIFY(commands().isChecked(QStringLiteral("EditFind")));
    m_f->window().runCommand(QStringLiteral("EditFind"));
    QVERIFY(c().FindFrame->isHidden());
    QCOMPARE(c().TextEditTB->value(QStringLiteral("Find")), 0);

    m_f->window().runCommand(QStringLiteral("EditFind"));
    // The frame's own Close button also resets the toolbar button to 0.
    c().CloseFindButton->click();
    QVERIFY(c().FindFrame->isHidden());
    QCOMPARE(c().TextEditTB->value(QStringLiteral("Find")), 0);
}

void TestFind::findBoxButtonsAndEnter()
{
    board()->setText(QStringLiteral("one two two"));
    m_f->window().runCommand(QStringLiteral("EditFind"));
    c().FindString->clear();
    // With an empty box, both Clear and Find Next are disabled.
    QVERIFY(!c().ClearFindButton->isEnabled());
    QVERIFY(!c().FindNextButton->isEnabled());
    // Typing into the box, unlike setText in other tests, goes through the key events that enable
    // the buttons.
    QTest::keyClicks(c().FindString, QStringLiteral("two"));
    QVERIFY(c().ClearFindButton->isEnabled());
    QVERIFY(c().FindNextButton->isEnabled());

    MessageDriver driver;
    // Return presses Find Next: the search from 1 in "one two two" finds "two" at 4.
    QTest::keyClick(c().FindString, Qt::Key_Return);
    QCOMPARE(driver.count(), 0);
    QCOMPARE(board()->SelStart(), 4);
    QCOMPARE(board()->SelLength(), 3);

    c().ClearFindButton->click();
    QVERIFY(c().FindString->text().isEmpty());
    QVERIFY(!c().ClearFindButton->isEnabled());
    QVERIFY(!c().FindNextButton->isEnabled());
    // Enter in the empty box presses a disabled button: nothing is searched.
    QTest::keyClick(c().FindString, Qt::Key_Enter);
    QCOMPARE(driver.count(), 0);
    // The last searched string stays "two", which shows that the disabled button ran no search.
    QCOMPARE(m_f->state().textBoard.LastFindString(), QStringLiteral("two"));
}

void TestFind::findHasFocusFollowsTheBox_data()
{
    // Whether the box still counts as having had the focus last, the FontMap's target.
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<bool>("kept");
    // Builds a Leave that sends the key to whatever widget holds the focus when the row runs, not
    // when it is built.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m](QuorvilControls &) { QTest::keyClick(QApplication::focusWidget(), k, m); };
    };
    // Each of the first three rows moves the focus outside the frame, so the box no longer counts.
    QTest::newRow("the TextBoard takes the focus")
        << Leave([](QuorvilControls &c) { c.TextBoard->setFocus(); }) << false;
    QTest::newRow("a click on the font size")
        << Leave([](QuorvilControls &c) { QTest::mouseClick(c.FontSizeSlider, Qt::LeftButton); }) << false;
    QTest::newRow("Close") << Leave([](QuorvilControls &c) { c.CloseFindButton->click(); }) << false;
    // The keyboard's way from the box to the FontMap passes other controls on the way.
    QTest::newRow("Shift+Tab to the font size") << Leave(key(Qt::Key_Tab, Qt::ShiftModifier)) << true;
    // Tab from the box lands on the Whole Word check box, which is still inside the frame, so the
    // box keeps its claim.
    QTest::newRow("Tab to Whole Word") << Leave(key(Qt::Key_Tab)) << true;
    // Tabbing on keeps the claim only until the TextBoard takes the focus.
    QTest::newRow("Tab on, then the TextBoard") << Leave([](QuorvilControls &c) {
        QTest::keyClick(c.FindString, Qt::Key_Tab);
        c.TextBoard->setFocus();
    }) << false;
    // Ctrl+F closes the frame without taking the focus to the TextBoard.
    QTest::newRow("Tab on, then the frame closed") << Leave([](QuorvilControls &c) {
        // Ctrl+F is sent from the check box that Tab reached, not from the box itself.
        QTest::keyClick(c.FindString, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(c.FindFrame->isHidden());
    }) << false;
}

void TestFind::findHasFocusFollowsTheBox()
{
    QFETCH(Leave, leave);
    QFETCH(bool, kept);
    if (!activate())
        QSKIP("the window cannot be activated on this platform");
    board()->setText(QStringLiteral("x"));
    m_f->window().runCommand(QStringLiteral("EditFind"));
    // Focus is set directly and then awaited, so every row starts from a box that counts as
    // focused.
    c().FindString->setFocus();
    QTRY_VERIFY(m_f->state().textBoard.FindHasFocus());
    leave(c());
    // QTRY because the focus moves, and the flag that follows it, are handled through events.
    QTRY_COMPARE(m_f->state().textBoard.FindHasFocus(), kept);
}

void TestFind::emptyingTheBoardClosesTheFrame()
{
    board()->setText(QStringLiteral("a"));
    m_f->window().runCommand(QStringLiteral("EditFind"));
    QVERIFY(!c().FindFrame->isHidden());
    // Deleting the only character empties the board.
    select(0, 1);
    board()->setSelText(QString());
    // An empty board closes the frame and releases the toolbar button, with no command run.
    QVERIFY(c().FindFrame->isHidden());
    QCOMPARE(c().TextEditTB->value(QStringLiteral("Find")), 0);
}

QUORVIL_TEST_MAIN(TestFind)
#include "tst_find.moc"
