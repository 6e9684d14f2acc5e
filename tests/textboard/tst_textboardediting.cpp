// Editing on the real main window: the counters and the fill meter after changes, the
// commands that need text or a selection, and Cut, Copy, Paste, Delete and Select All
// with the paste held to the TextBoard's limit.
#include "support/MainWindowFixture.h"
#include "support/MessageDriver.h"
#include "support/TestMain.h"

#include "fontmap/FontMapGrid.h"
#include "textboard/TextBoardDocument.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/ColorResolve.h"
#include "widgets/MainMenu.h"
#include "widgets/ToolBar.h"
#include "widgets/Twips.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Board capacity in characters used throughout. The counters show it as "61,440" and "100%" when
// it is reached, and the partial-paste warning names the same figure.
constexpr int kLimit = 61440;

// Title shared by both paste failures checked below: the board that is already full, and the paste
// the box itself refuses.
const QString kPasteErrorTitle = QStringLiteral("Quorvil Paste Error");

// The commands that need text on the board: (toolbar or menu, key).
const QList<std::pair<QString, QString>> kTextCommands = {
    {"LoadSaveTB", "Save"},
    {"TBOperationsTB", "ClearButton"},
    {"TBOperationsTB", "CopyButton"},
    {"TBOperationsTB", "CutButton"},
    {"TBOperationsTB", "PrintButton"},
    {"TBOperationsTB", "FullScreen"},
    {"TextEditTB", "Find"},
    {"menu", "EditFind"},
};

// A way text reaches the board (or leaves it), acting on the window as a user does.
using Change = std::function<void(MainWindowFixture &)>;

} // namespace

// Registers the callable type with the meta-type system, so a Change can be a QTest data column
// and be fetched with QFETCH in editCommandsFollowTheText.
Q_DECLARE_METATYPE(Change)

class TestTextBoardEditing : public QObject, protected MainWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // Each test runs on a fresh main window. The QVERIFY in init fails the test before it starts
    // if the fixture does not come up.
    void init();
    void cleanup();

    void counters_data();
    void counters();
    void fillMeter_data();
    void fillMeter();
    void changeMarksTextChanged();
    void fullBoardOfOneRun();

    void pasteIntoFullBoard();
    void pasteOverSelectionInFullBoard();
    void partialPaste_data();
    void partialPaste();
    void pasteTakesLinesAndCodes();
    void pasteWithEmptyClipboardKeepsSelection();
    void refusedPasteIsReported();
    void pasteShortcutInTheBoardKeepsTheLimit();

    void cutAndCopy_data();
    void cutAndCopy();
    void copyWithoutSelectionKeepsClipboard();
    void deleteRemovesSelection();
    void editButtonsRunTheCommands();

    void emptyingTheBoardDisablesTextCommands();
    void editCommandsFollowTheText_data();
    void editCommandsFollowTheText();
    void selectAllLeavesEditCommands();
    void editMenuFollowsTheButtons();

private:
    bool commandEnabled(const QString &owner, const QString &key);
    void select(int start, int length);
};

void TestTextBoardEditing::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    QVERIFY(m_f->start());
}

void TestTextBoardEditing::cleanup()
{
    // Destroying the fixture tears the window down, so no board text, clipboard content or checked
    // option carries over into the next test.
    m_f.reset();
}

// Asks where the command lives. "menu" goes to the action collection by key; any other owner names
// a toolbar, found by object name among the window's children. A toolbar that is not found counts
// as disabled, so a misspelt owner shows as a failed check and not as a crash.
bool TestTextBoardEditing::commandEnabled(const QString &owner, const QString &key)
{
    if (owner == QLatin1String("menu"))
        return commands().isEnabled(key);
    auto *toolbar = m_f->window().findChild<ToolBar *>(owner);
    return toolbar && toolbar->isButtonEnabled(key);
}

// Selects through the board's own properties: start first, then a length measured from it. No key
// or mouse event is sent, so the button states are left as they were until a key release refreshes
// them.
void TestTextBoardEditing::select(int start, int length)
{
    board()->setSelStart(start);
    board()->setSelLength(length);
}

// Each row gives the board text and the two labels expected. The percentage is a whole number: 999
// of 61,440 is about 1.6 % and 1,000 about 1.63 %, and both show as "2%".
void TestTextBoardEditing::counters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("percent");
    QTest::newRow("999") << QString(999, QLatin1Char('a')) << "999"
                         << "2%";
    QTest::newRow("1,000") << QString(1000, QLatin1Char('a')) << "1,000"
                           << "2%";
    // A line break counts two characters, as in the box's own counting.
    QTest::newRow("1,000 with breaks") << QStringLiteral("ab\r\n").repeated(250) << "1,000"
                                       << "2%";
    QTest::newRow("full") << QString(kLimit, QLatin1Char('a')) << "61,440"
                          << "100%";
    // "abc\r\n" is five characters, so kLimit / 5 = 12,288 copies fill the board exactly, with
    // every CR LF counted as two.
    QTest::newRow("full with breaks") << QStringLiteral("abc\r\n").repeated(kLimit / 5) << "61,440"
                                      << "100%";
}

// The labels are checked after the fill and again after emptying, so they must drop to "0" and
// "0%" and not keep the last value.
void TestTextBoardEditing::counters()
{
    QFETCH(QString, text);
    QFETCH(QString, chars);
    QFETCH(QString, percent);
    board()->setText(text);
    QCOMPARE(c().NoOfChars->text(), chars);
    QCOMPARE(c().PercFilled->text(), percent);

    board()->setText(QString());
    QCOMPARE(c().NoOfChars->text(), QStringLiteral("0"));
    QCOMPARE(c().PercFilled->text(), QStringLiteral("0%"));
}

// The widths fit count × 1200 / 61,440 twips of a full 1,200. 768 gives 15; 767 gives just under
// 15, which hides the bar; 30,721 gives 600.01953125; 58,368, which is 95 % of the limit, gives
// 1,140. The colour moves with the fill and is red when full.
void TestTextBoardEditing::fillMeter_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("width"); // 0: hidden
    QTest::addColumn<ColorValue>("color");
    QTest::newRow("under 15 twips") << 767 << 0.0 << rgbColor(255, 255, 255);
    QTest::newRow("15 twips") << 768 << 15.0 << rgbColor(255, 255, 255);
    QTest::newRow("50 % + 1") << 30721 << 600.01953125 << rgbColor(255, 255, 192);
    QTest::newRow("exactly 95 %") << 58368 << 1140.0 << rgbColor(255, 192, 128);
    QTest::newRow("full") << kLimit << 1200.0 << rgbColor(255, 0, 0);
}

// Fills the board with count letters, then reads the bar's visibility, its width in twips and its
// background colour. The width is compared only when the row expects the bar to show.
void TestTextBoardEditing::fillMeter()
{
    QFETCH(int, count);
    QFETCH(double, width);
    QFETCH(ColorValue, color);
    board()->setText(QString(count, QLatin1Char('a')));
    QCOMPARE(c().ProgressFore->isHidden(), width == 0);
    if (width > 0)
        QCOMPARE(Twips::width(c().ProgressFore), width);
    QCOMPARE(backColor(c().ProgressFore), color);
}

// A fresh window's document starts unchanged, and one typed key is enough to set the flag.
void TestTextBoardEditing::changeMarksTextChanged()
{
    QVERIFY(!m_f->window().textBoardDocument().TBChanged());
    QTest::keyClick(board(), Qt::Key_X);
    QCOMPARE(board()->Text(), QStringLiteral("x"));
    QVERIFY(m_f->window().textBoardDocument().TBChanged());
}

void TestTextBoardEditing::fullBoardOfOneRun()
{
    // One run of letters, every line of it broken where the line is full: the commands,
    // the limit and the counters work as on any text, and follow the box's own undo.
    const QString run = QStringLiteral("Quorvil").repeated(kLimit / 7 + 1).left(kLimit);
    // The run repeats the seven-letter word kLimit / 7 + 1 = 8,778 times, which is 61,446
    // characters. It is then cut to exactly 61,440, so the board starts full.
    board()->setText(run);
    QCOMPARE(c().NoOfChars->text(), QStringLiteral("61,440"));
    QCOMPARE(c().PercFilled->text(), QStringLiteral("100%"));
    QCOMPARE(backColor(c().ProgressFore), rgbColor(255, 0, 0));

    // On a full board the typed key is dropped and the text stays as it was.
    QTest::keyClick(board(), Qt::Key_X);
    QCOMPARE(board()->Text(), run);

    // Cutting 1,000 characters at position 30,000 leaves 60,440 on the board, with the caret where
    // the cut began.
    select(30000, 1000);
    m_f->window().runCommand(QStringLiteral("EditCut"));
    QCOMPARE(m_f->clipboard.text(), run.mid(30000, 1000));
    QCOMPARE(c().NoOfChars->text(), QStringLiteral("60,440"));
    QCOMPARE(board()->SelStart(), 30000);

    // Ctrl+End puts the caret at the new end, 61,440 − 1,000 = 60,440. The paste therefore appends
    // the cut text and fills the board again with no warning.
    QTest::keyClick(board(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(board()->SelStart(), kLimit - 1000);
    m_f->window().runCommand(QStringLiteral("EditPaste"));
    QCOMPARE(board()->Text(), run.left(30000) + run.mid(31000) + run.mid(30000, 1000));
    QCOMPARE(c().NoOfChars->text(), QStringLiteral("61,440"));

    // The first Ctrl+Z undoes the paste and the second undoes the cut. The second also brings back
    // the cut text as the selection.
    QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board()->Text(), run.left(30000) + run.mid(31000));
    QCOMPARE(c().NoOfChars->text(), QStringLiteral("60,440"));
    QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board()->Text(), run);
    QCOMPARE(board()->SelText(), run.mid(30000, 1000));
    QCOMPARE(c().NoOfChars->text(), QStringLiteral("61,440"));
}

// A board already at the limit gets the error message with a single Ok and no check box, and its
// text is not touched.
void TestTextBoardEditing::pasteIntoFullBoard()
{
    const QString full(kLimit, QLatin1Char('a'));
    board()->setText(full);
    m_f->clipboard.setText(QStringLiteral("abc"));
    MessageDriver driver;
    driver.ok();
    m_f->window().runCommand(QStringLiteral("EditPaste"));
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), kPasteErrorTitle,
                    QStringLiteral("\r\r\r\rPaste operation cannot be completed successfully.\r"
                                   "The TextBoard is already filled to it's capacity."));
    QCOMPARE(driver.last().buttons, QStringList{QStringLiteral("Ok")});
    QVERIFY(!driver.last().checkBoxVisible);
    QCOMPARE(board()->Text(), full);
}

// Ten selected characters replaced by ten keep the length at the limit, so no message is shown and
// the paste goes through.
void TestTextBoardEditing::pasteOverSelectionInFullBoard()
{
    board()->setText(QString(kLimit, QLatin1Char('a')));
    select(100, 10);
    m_f->clipboard.setText(QStringLiteral("0123456789"));
    MessageDriver driver;
    m_f->window().runCommand(QStringLiteral("EditPaste"));
    QCOMPARE(driver.count(), 0);
    QCOMPARE(board()->length(), kLimit);
    QCOMPARE(board()->Text().mid(100, 10), QStringLiteral("0123456789"));
    QCOMPARE(c().NoOfChars->text(), QStringLiteral("61,440"));
}

void TestTextBoardEditing::partialPaste_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// The 60,440 letters leave room for 1,000 of the 5,000 characters on the clipboard. Yes pastes
// just the first 1,000, the 'b's; No pastes nothing.
void TestTextBoardEditing::partialPaste()
{
    QFETCH(bool, yes);
    const QString before(kLimit - 1000, QLatin1Char('a'));
    board()->setText(before);
    const QString pasted = QString(1000, QLatin1Char('b')) + QString(4000, QLatin1Char('c'));
    m_f->clipboard.setText(pasted);
    MessageDriver driver;
    yes ? driver.yes() : driver.no();
    m_f->window().runCommand(QStringLiteral("EditPaste"));

    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), QStringLiteral("Quorvil TextBoard Limit Warning"),
                    QStringLiteral("\rLength of the text string you are trying to paste exceeds\r"
                                   "the maximum limit (61,440 characters) of the TextBoard.\r"
                                   "A partial paste upto the limit of the TextBoard is possible.\r\r"
                                   "Continue Paste?\r\u2022 Press Yes to paste partial string.\r"
                                   "\u2022 Press No to cancel paste."));
    QCOMPARE(driver.last().buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    QVERIFY(!driver.last().checkBoxVisible);
    // Button1 (Yes) has the focus, so Enter on the warning takes the partial paste.
    QCOMPARE(driver.last().focused, QStringLiteral("Button1"));

    if (yes) {
        // setText leaves the caret at the start, so the 1,000 pasted characters go in front of the
        // existing text.
        QCOMPARE(board()->Text(), QString(1000, QLatin1Char('b')) + before);
        QCOMPARE(c().NoOfChars->text(), QStringLiteral("61,440"));
        QCOMPARE(c().PercFilled->text(), QStringLiteral("100%"));
        QCOMPARE(backColor(c().ProgressFore), rgbColor(255, 0, 0));
    } else {
        QCOMPARE(board()->Text(), before);
        QCOMPARE(c().NoOfChars->text(), QStringLiteral("60,440"));
    }
}

void TestTextBoardEditing::pasteTakesLinesAndCodes()
{
    // Another program's text has LF breaks, which count two on the board; in a symbol font
    // the pasted letters become the symbol characters of their codes, and go back as letters.
    m_f->window().textBoardFont().setCharset(FontCharset::Symbol);
    m_f->clipboard.setText(QStringLiteral("AB\nC"));
    m_f->window().runCommand(QStringLiteral("EditPaste"));
    // The LF becomes CR LF, and each letter is offset by 0xF000 into the symbol range. The five
    // characters count as "5".
    QCOMPARE(board()->Text(), QStringLiteral("\uf041\uf042\r\n\uf043"));
    QCOMPARE(c().NoOfChars->text(), QStringLiteral("5"));

    // Copying back turns the symbol characters into letters again and CR LF into LF, giving the
    // clipboard its original text.
    m_f->window().runCommand(QStringLiteral("EditSelectAll"));
    m_f->window().runCommand(QStringLiteral("EditCopy"));
    QCOMPARE(m_f->clipboard.text(), QStringLiteral("AB\nC"));
}

void TestTextBoardEditing::pasteWithEmptyClipboardKeepsSelection()
{
    board()->setText(QStringLiteral("keep this"));
    m_f->clipboard.setText(QStringLiteral("x"));
    select(0, 4);
    // The copy puts "keep" on the clipboard, which enables Paste. Clearing the clipboard
    // afterwards leaves the button enabled but with nothing to paste.
    m_f->window().runCommand(QStringLiteral("EditCopy")); // the Paste button is now enabled
    m_f->clipboard.clear();                               // another program empties the clipboard
    QVERIFY(c().TextEditTB->isButtonEnabled(QStringLiteral("Paste")));
    m_f->window().runCommand(QStringLiteral("EditPaste"));
    QCOMPARE(board()->Text(), QStringLiteral("keep this"));
    QCOMPARE(board()->SelText(), QStringLiteral("keep"));
    // Paste with nothing to paste changes neither the text nor the selection, and it turns its own
    // button off.
    QVERIFY(!c().TextEditTB->isButtonEnabled(QStringLiteral("Paste")));
}

void TestTextBoardEditing::refusedPasteIsReported()
{
    // A box that takes less than the limit it reported refuses the paste: the failure is
    // reported, not passed off as a paste.
    board()->setText(QStringLiteral("abc"));
    // A maximum of 5 with three characters on the board leaves room for two. The ten-character
    // paste is refused by the box itself, and the memory message is shown instead of a partial
    // paste.
    board()->setMaxLength(5);
    m_f->clipboard.setText(QStringLiteral("0123456789"));
    MessageDriver driver;
    driver.ok();
    m_f->window().runCommand(QStringLiteral("EditPaste"));
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), kPasteErrorTitle,
                    QStringLiteral("\r\rPaste operation cannot be completed successfully\r"
                                   "because of memory constraints.\r\r"
                                   "You may try to reduce the size of the\r"
                                   "string on Windows Clipboard and try again."));
    QCOMPARE(board()->Text(), QStringLiteral("abc"));
}

void TestTextBoardEditing::pasteShortcutInTheBoardKeepsTheLimit()
{
    // Ctrl+V typed in the box runs the Edit menu's Paste, not the box's own paste.
    m_f->window().activateWindow();
    // The window has to be active for the key events to reach the board and its shortcuts.
    QVERIFY(QTest::qWaitForWindowActive(&m_f->window()));
    board()->setFocus();
    const QString full(kLimit, QLatin1Char('a'));
    board()->setText(full);
    m_f->clipboard.setText(QStringLiteral("abc"));
    // The click refreshes the Paste button from the fixture's clipboard.
    QTest::mouseClick(board()->viewport(), Qt::LeftButton, {}, QPoint(5, 5)); // refreshes Paste
    QVERIFY(c().TextEditTB->isButtonEnabled(QStringLiteral("Paste")));

    MessageDriver driver;
    driver.ok();
    // Ctrl+V goes through the same limit check and shows the full-board error, and the text is
    // left unchanged.
    QTest::keyClick(board(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(driver.count(), 1);
    COMPARE_MESSAGE(driver.last(), kPasteErrorTitle);
    QCOMPARE(board()->Text(), full);

    // With Paste disabled nothing at all happens, not even the box's own paste.
    m_f->clipboard.clear();
    // The system clipboard gets text while the fixture's clipboard stays empty. A paste done by
    // the box on its own would therefore put "native" on the board.
    QGuiApplication::clipboard()->setText(QStringLiteral("native"));
    QTest::mouseClick(board()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!commands().isEnabled(QStringLiteral("EditPaste")));
    board()->setText(QStringLiteral("short"));
    QTest::keyClick(board(), Qt::Key_V, Qt::ControlModifier);
    // There is no second message and no change: with Paste disabled, Ctrl+V does nothing at all.
    QCOMPARE(driver.count(), 1);
    QCOMPARE(board()->Text(), QStringLiteral("short"));
}

void TestTextBoardEditing::cutAndCopy_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("left");
    // The second column is the text left on the board: Cut takes away "two\r\n", and Copy leaves
    // everything.
    QTest::newRow("Cut") << "EditCut"
                         << "one three";
    QTest::newRow("Copy") << "EditCopy"
                          << "one two\r\nthree";
}

void TestTextBoardEditing::cutAndCopy()
{
    QFETCH(QString, command);
    QFETCH(QString, left);
    board()->setText(QStringLiteral("one two\r\nthree"));
    // Position 4 for five characters covers "two" and the CR LF that follows it.
    select(4, 5);
    m_f->window().runCommand(command);
    // The CR LF goes out as LF. clearCount of 1 shows the clipboard was cleared once before the
    // text was put on it.
    QCOMPARE(m_f->clipboard.text(), QStringLiteral("two\n"));
    QCOMPARE(m_f->clipboard.clearCount(), 1);
    QCOMPARE(board()->Text(), left);
    // Cut leaves no selection, so Cut, Copy and Delete go off. Copy keeps its selection and leaves
    // them on. Either way Paste is on, because the clipboard now holds text.
    const bool selected = board()->SelLength() > 0;
    QCOMPARE(c().TextEditTB->isButtonEnabled(QStringLiteral("Cut")), selected);
    QCOMPARE(c().TextEditTB->isButtonEnabled(QStringLiteral("Copy")), selected);
    QCOMPARE(commands().isEnabled(QStringLiteral("EditDelete")), selected);
    QVERIFY(c().TextEditTB->isButtonEnabled(QStringLiteral("Paste")));
}

void TestTextBoardEditing::copyWithoutSelectionKeepsClipboard()
{
    board()->setText(QStringLiteral("text"));
    m_f->clipboard.setText(QStringLiteral("from elsewhere"));
    // With nothing selected, both commands leave the clipboard's text and the board as they were.
    for (const char *command : {"EditCopy", "EditCut"}) {
        m_f->window().runCommand(QString::fromLatin1(command));
        QCOMPARE(m_f->clipboard.text(), QStringLiteral("from elsewhere"));
    }
    QCOMPARE(board()->Text(), QStringLiteral("text"));
}

void TestTextBoardEditing::deleteRemovesSelection()
{
    board()->setText(QStringLiteral("abcdef"));
    m_f->clipboard.setText(QStringLiteral("kept"));
    // Positions 1 to 3 are "bcd". Delete removes them without touching the clipboard, and with
    // nothing selected afterwards it turns itself off.
    select(1, 3);
    m_f->window().runCommand(QStringLiteral("EditDelete"));
    QCOMPARE(board()->Text(), QStringLiteral("aef"));
    QCOMPARE(m_f->clipboard.text(), QStringLiteral("kept"));
    QVERIFY(!commands().isEnabled(QStringLiteral("EditDelete")));
}

void TestTextBoardEditing::editButtonsRunTheCommands()
{
    // Each selection is made as with Shift and the arrows: its key release enables the buttons.
    board()->setText(QStringLiteral("abcdef"));
    select(0, 2);
    // The Shift release is the refresh that enables Copy for this selection. select() alone sends
    // no event.
    QTest::keyRelease(board(), Qt::Key_Shift);
    c().TextEditTB->button(QStringLiteral("Copy"))->trigger();
    QCOMPARE(m_f->clipboard.text(), QStringLiteral("ab"));
    select(2, 2);
    QTest::keyRelease(board(), Qt::Key_Shift);
    // Cutting "cd" leaves "abef" and puts "cd" on the clipboard.
    c().TextEditTB->button(QStringLiteral("Cut"))->trigger();
    QCOMPARE(m_f->clipboard.text(), QStringLiteral("cd"));
    select(0, 2);
    QTest::keyRelease(board(), Qt::Key_Shift);
    // Pasting "cd" over the selected "ab" gives "cdef".
    c().TextEditTB->button(QStringLiteral("Paste"))->trigger();
    QCOMPARE(board()->Text(), QStringLiteral("cdef"));
}

void TestTextBoardEditing::emptyingTheBoardDisablesTextCommands()
{
    // A fresh board is empty, so every command in the list starts off.
    for (const auto &[owner, key] : kTextCommands)
        QVERIFY2(!commandEnabled(owner, key), qPrintable(key + QStringLiteral(" at start")));

    QTest::keyClick(board(), Qt::Key_X);
    for (const auto &[owner, key] : kTextCommands)
        QVERIFY2(commandEnabled(owner, key), qPrintable(key + QStringLiteral(" with text")));

    // Open the find frame with the toolbar button, as the user does.
    const double boardHeight = Twips::height(board());
    c().TextEditTB->button(QStringLiteral("Find"))->trigger();
    QVERIFY(!c().FindFrame->isHidden());
    QVERIFY(Twips::height(board()) < boardHeight);

    // Deleting the only character empties the board. That alone turns every listed command off,
    // hides the find frame, restores the board's height and releases the Find button, whose value
    // goes to 0.
    QTest::keyClick(board(), Qt::Key_Backspace);
    QCOMPARE(board()->Text(), QString());
    for (const auto &[owner, key] : kTextCommands)
        QVERIFY2(!commandEnabled(owner, key), qPrintable(key + QStringLiteral(" when emptied")));
    QVERIFY(c().FindFrame->isHidden());
    QCOMPARE(Twips::height(board()), boardHeight);
    QCOMPARE(c().TextEditTB->value(QStringLiteral("Find")), 0);
}

void TestTextBoardEditing::editCommandsFollowTheText_data()
{
    QTest::addColumn<QString>("before"); // typed first, the commands then refreshed by its key up
    QTest::addColumn<Change>("change");
    // Finds a cell's centre through the grid's own geometry, so the click lands on the cell
    // whatever the layout.
    const auto fontMapCell = [](MainWindowFixture &f, int index) {
        FontMapGrid *grid = f.controls().FMapContainer;
        return grid->cellRect(index).center();
    };
    QTest::newRow("a click on the FontMap") << "" << Change([fontMapCell](MainWindowFixture &f) {
        // Index 'A' − 32 is 33, the cell for code 65 when the cells start at code 32.
        QTest::mouseClick(f.controls().FMapContainer, Qt::LeftButton, {}, fontMapCell(f, 'A' - 32));
        QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("A"));
    });
    QTest::newRow("Enter on the FontMap") << "" << Change([](MainWindowFixture &f) {
        // Tab focus puts the FontMap's focus on a cell; Right moves one cell and Return enters
        // that cell's character.
        f.controls().FMapContainer->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.controls().FMapContainer, Qt::Key_Right);
        QTest::keyClick(f.controls().FMapContainer, Qt::Key_Return);
        QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("!"));
    });
    QTest::newRow("a screen reader's press on a FontMap cell") << "" << Change([](MainWindowFixture &f) {
        // Goes through the accessibility table interface instead of mouse or keys, so the insert
        // path used by assistive tools is covered too.
        QAccessibleInterface *map = QAccessible::queryAccessibleInterface(f.controls().FMapContainer);
        QAccessibleInterface *cell = map->tableInterface()->cellAt(1, 5);
        QVERIFY(cell->actionInterface());
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("A"));
    });
    QTest::newRow("Edit > Paste") << "" << Change([](MainWindowFixture &f) {
        // Another program copied text; a key released on the board shows Paste enabled.
        f.clipboard.setText(QStringLiteral("pasted"));
        // The key release from the Shift click is what enables Paste before the trigger.
        QTest::keyClick(f.controls().TextBoard, Qt::Key_Shift);
        f.window().commands().trigger(QStringLiteral("EditPaste"));
        QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("pasted"));
    });
    QTest::newRow("a text file loaded") << "" << Change([](MainWindowFixture &f) {
        // The temporary folder lives only inside the lambda, so the file is removed when the
        // change returns. By then its text is already on the board.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Loaded.TXT"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write("loaded text") > 0);
        out.close();
        // The dialog's answer is queued before FileLoad runs, so the open dialog takes this file
        // without waiting for a user.
        f.dialog.confirm([file](CommonDialogProperties &d) {
            d.FileName = file;
            d.FileTitle = QFileInfo(file).fileName();
        });
        f.window().runCommand(QStringLiteral("FileLoad"));
        QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("loaded text"));
    });
    QTest::newRow("Edit > Cut of a selection") << "some text" << Change([](MainWindowFixture &f) {
        // Shift+Left from the end selects the last character typed.
        QTest::keyClick(f.controls().TextBoard, Qt::Key_Left, Qt::ShiftModifier);
        f.window().commands().trigger(QStringLiteral("EditCut"));
        QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("some tex"));
    });
    QTest::newRow("Tools > Cut TextBoard to Clipboard") << "some text" << Change([](MainWindowFixture &f) {
        f.window().commands().trigger(QStringLiteral("ToolsCut"));
        QCOMPARE(f.controls().TextBoard->Text(), QString());
    });
    QTest::newRow("Tools > Unload TextBoard Contents") << "some text" << Change([](MainWindowFixture &f) {
        // The discard question is answered Yes, because the typed "some text" is unsaved on the
        // board.
        MessageDriver discardChanges;
        discardChanges.yes();
        f.window().commands().trigger(QStringLiteral("ToolsClear"));
        QCOMPARE(f.controls().TextBoard->Text(), QString());
    });
    QTest::newRow("Undo from the board's own menu") << "some text" << Change([](MainWindowFixture &f) {
        TextBoardEdit *board = f.controls().TextBoard;
        bool undone = false;
        // A zero-delay timer fires once the context menu's own event loop is running. It finds the
        // Undo entry in the open popup, triggers it and closes the menu, so sendEvent can return.
        QTimer::singleShot(0, board, [&undone] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions()) {
                if (a->text().startsWith(QLatin1String("&Undo"))) {
                    a->trigger();
                    undone = true;
                }
            }
            menu->close();
        });
        // A keyboard-style context-menu event opens the board's menu at a point inside the board.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), board->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(board, &event);
        // undone stays false if no popup or no Undo entry appeared. The test then fails here and
        // not on the text.
        QVERIFY(undone);
        QCOMPARE(board->Text(), QString());
    });
    QTest::newRow("text dropped on the board") << "" << Change([](MainWindowFixture &f) {
        QWidget *view = f.controls().TextBoard->viewport();
        QMimeData data;
        data.setText(QStringLiteral("dropped"));
        // The drag-enter goes first, so the viewport accepts the drop that follows.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &drop);
        QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("dropped"));
    });
    QTest::newRow("an input method's text") << "" << Change([](MainWindowFixture &f) {
        // A commit string with no preedit puts the composed character on the board as if it had
        // been typed.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("é"));
        QApplication::sendEvent(f.controls().TextBoard, &composed);
        QCOMPARE(f.controls().TextBoard->Text(), QStringLiteral("é"));
    });
}

void TestTextBoardEditing::editCommandsFollowTheText()
{
    QFETCH(QString, before);
    QFETCH(Change, change);
    // No confirmation or warning stands between the command and its change.
    for (const char *item : {"DisplayCD", "DisplayOW"})
        commands().setChecked(QString::fromLatin1(item), false);
    // Showing and activating the window lets keyClicks reach the board.
    m_f->window().show();
    QVERIFY(QTest::qWaitForWindowActive(&m_f->window()));
    board()->setFocus();
    // An empty before types nothing, leaving the board empty for the rows that start that way.
    QTest::keyClicks(board(), before);
    QCOMPARE(board()->Text(), before);

    change(*m_f);
    // A failed check inside the change returns only from the lambda. The test stops here, so no
    // follow-on failures pile up on it.
    if (QTest::currentTestFailed())
        return;
    // With no key or mouse released on the board since, the commands take the states their
    // rules give for the text now there.
    QCOMPARE(commands().isEnabled(QStringLiteral("EditSelectAll")), board()->length() > 0);
    const bool selected = board()->SelLength() > 0;
    QCOMPARE(c().TextEditTB->isButtonEnabled(QStringLiteral("Cut")), selected);
    QCOMPARE(c().TextEditTB->isButtonEnabled(QStringLiteral("Copy")), selected);
    QCOMPARE(commands().isEnabled(QStringLiteral("EditDelete")), selected);
    // Paste follows whether the fixture's clipboard holds text.
    QCOMPARE(c().TextEditTB->isButtonEnabled(QStringLiteral("Paste")), m_f->clipboard.hasText());

    // And Ctrl+A selects what there is.
    board()->setFocus();
    // Ctrl+A selects the whole text. On an empty board SelLength and length are both 0.
    QTest::keyClick(board(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(board()->SelLength(), board()->length());
}

void TestTextBoardEditing::selectAllLeavesEditCommands()
{
    board()->setText(QStringLiteral("some text"));
    // End clears any selection, and its key release turns Cut off.
    QTest::keyClick(board(), Qt::Key_End); // key up: Cut and Copy off, nothing selected
    QVERIFY(!c().TextEditTB->isButtonEnabled(QStringLiteral("Cut")));

    // Select All selects all nine characters but refreshes none of the buttons.
    m_f->window().runCommand(QStringLiteral("EditSelectAll"));
    QCOMPARE(board()->SelStart(), 0);
    QCOMPARE(board()->SelLength(), 9);
    QVERIFY(!c().TextEditTB->isButtonEnabled(QStringLiteral("Cut")));
    QVERIFY(!c().TextEditTB->isButtonEnabled(QStringLiteral("Copy")));

    QTest::keyRelease(board(), Qt::Key_Shift); // the next key release refreshes them
    QVERIFY(c().TextEditTB->isButtonEnabled(QStringLiteral("Cut")));
    QVERIFY(c().TextEditTB->isButtonEnabled(QStringLiteral("Copy")));
}

void TestTextBoardEditing::editMenuFollowsTheButtons()
{
    board()->setText(QStringLiteral("some text"));
    // After End nothing is selected and the fixture's clipboard is empty. Cut and Paste are off,
    // while Select All stays on because there is text.
    QTest::keyClick(board(), Qt::Key_End);
    QVERIFY(!commands().isEnabled(QStringLiteral("EditCut")));
    QVERIFY(!commands().isEnabled(QStringLiteral("EditPaste")));
    QVERIFY(commands().isEnabled(QStringLiteral("EditSelectAll")));

    // The items follow their buttons at once, so their shortcuts work as the buttons do.
    select(0, 4);
    m_f->clipboard.setText(QStringLiteral("x"));
    // The click refreshes Paste from the clipboard but moves the caret. The selection is therefore
    // made again before the Shift release refreshes Cut, Copy and Delete.
    QTest::mouseClick(board()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    select(0, 4);
    QTest::keyRelease(board(), Qt::Key_Shift);
    for (const char *item : {"EditCut", "EditCopy", "EditPaste", "EditDelete"})
        QVERIFY2(commands().isEnabled(QString::fromLatin1(item)), item);

    // Opening the menu with the find frame open shows Find checked.
    c().TextEditTB->button(QStringLiteral("Find"))->trigger();
    // Emitting aboutToShow directly runs the Edit menu's refresh without popping the menu up.
    Q_EMIT c().menu->menu(QStringLiteral("ItemEdit"))->aboutToShow();
    QVERIFY(commands().isChecked(QStringLiteral("EditFind")));
    QVERIFY(commands().isEnabled(QStringLiteral("EditFind")));
}

QUORVIL_TEST_MAIN(TestTextBoardEditing)
#include "tst_textboardediting.moc"
