/*
 * Drives the font map grid with real mouse moves and clicks at cell centres, then checks the Zoom,
 * Code and KeyStroke views, the hover highlight, and what a click types into the TextBoard or the
 * Find box. Each test gets a fresh started fixture from init, which is dropped in cleanup. init
 * switches on all three views and paints the map and every cell white on navy. The grid is indexed
 * by cell, not by code: cell 0 is code 32, so every call passes code - 32.
 */
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

#include "core/QBColors.h"
#include "fontmap/FontMapGrid.h"
#include "rules/fonts/FontMapColors.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/ColorResolve.h"
#include "widgets/MainMenu.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>

// Hover and click on the FontMap through real mouse events on the grid.
class TestFontMapMouse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void hoverFillsViews_data();
    void hoverFillsViews();
    void highlightMovesAndRestores();
    void viewSwitchedOffIsLeftAlone();
    void leftClickTypes();
    void clickReplacesSelection();
    void clickIntoFindBox();
    void fullBoardRefuses();
    void rightAndMiddleInsertNothing();

private:
    void hover(int index);
    void press(int index, Qt::MouseButton button = Qt::LeftButton);
    FontMapGrid *grid() { return m_f->controls().FMapContainer; }

    std::unique_ptr<MainWindowFixture> m_f;
};

void TestFontMapMouse::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    QVERIFY(m_f->start());
    // All three views are switched on here, so every hover fills every field whatever the
    // fixture's store holds.
    for (const char *name : {"ViewZoom", "ViewCode", "ViewKS"})
        m_f->window().commands().setChecked(QString::fromLatin1(name), true);
    // The FontMap in white on navy, so a swap shows.
    FontMapColors &colors = m_f->window().fontMapColors();
    // The map's own colours are set as well as each cell's, because a cell that loses the
    // highlight takes the map's colours back (cell 0 below is reset from 12 to 15).
    colors.setColors({QBColor(15), 0, 15, QStringLiteral("White")}, {QBColor(1), 0, 1, QStringLiteral("Navy")});
    for (int i = 0; i < FontMapGrid::kCells; ++i) {
        grid()->setForeColor(i, QBColor(15));
        grid()->setBackColor(i, QBColor(1));
    }
}

void TestFontMapMouse::cleanup()
{
    m_f.reset();
}

void TestFontMapMouse::hover(int index)
{
    // Only a move, with no button held, so hovering never types.
    QTest::mouseMove(grid(), grid()->cellRect(index).center());
}

void TestFontMapMouse::press(int index, Qt::MouseButton button)
{
    QTest::mousePress(grid(), button, {}, grid()->cellRect(index).center());
    // A press and a release at the same point make one click.
    QTest::mouseRelease(grid(), button, {}, grid()->cellRect(index).center());
}

void TestFontMapMouse::hoverFillsViews_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("shown"); // zoom, dec, hex, oct, bin, keystroke
    // The space row shows the key's name, not its glyph; codes 128 and up show as Alt plus four
    // decimal digits, e.g. 128 gives "Alt+0128".
    QTest::newRow("space") << 32 << QStringList{" ", "32", "20", "40", "100000", "Space Bar"};
    // Code 65 traced: hex 41, octal 101 (1·64+0·8+1), binary 1000001.
    QTest::newRow("A") << 65 << QStringList{"A", "65", "41", "101", "1000001", "A"};
    QTest::newRow("euro") << 128 << QStringList{QString(QChar(0x20AC)), "128", "80", "200", "10000000", "Alt+0128"};
    QTest::newRow("255") << 255 << QStringList{QString(QChar(0xFF)), "255", "FF", "377", "11111111", "Alt+0255"};
}

void TestFontMapMouse::hoverFillsViews()
{
    QFETCH(int, code);
    QFETCH(QStringList, shown);
    const QuorvilControls &c = m_f->controls();
    // Code 65 hovers cell 33.
    hover(code - 32);
    QCOMPARE(QStringList({c.TextZoom->text(), c.AscCode->text(), c.HexCode->text(), c.OctCode->text(),
                          c.BinCode->text(), c.KS->text()}),
             shown);
    // The recorded index is the cell, not the character code.
    QCOMPARE(m_f->state().fontMap.LastHoverIndex(), code - 32);
}

void TestFontMapMouse::highlightMovesAndRestores()
{
    m_f->window().commands().setChecked(QStringLiteral("FMHiLite"), true);
    // The first hover restores cell 0 (the initial last-hovered cell) and swaps the new one.
    grid()->setForeColor(0, QBColor(12));
    // The highlight swaps the cell's colours: fore becomes navy (1) and back becomes white (15).
    hover(40);
    QCOMPARE(grid()->cell(0).foreColor, QBColor(15));
    QCOMPARE(grid()->cell(40).foreColor, QBColor(1));
    QCOMPARE(grid()->cell(40).backColor, QBColor(15));

    hover(40); // the same cell again stays highlighted
    QCOMPARE(grid()->cell(40).backColor, QBColor(15));

    // Moving on restores cell 40 to white on navy and swaps cell 41.
    hover(41);
    QCOMPARE(grid()->cell(40).foreColor, QBColor(15));
    QCOMPARE(grid()->cell(40).backColor, QBColor(1));
    QCOMPARE(grid()->cell(41).backColor, QBColor(15));

    // With highlighting off, hovering records the cell and changes no colours.
    m_f->window().commands().setChecked(QStringLiteral("FMHiLite"), false);
    // Cell 41 is set back to plain by hand, so the grid holds only unswapped cells before the next
    // hover.
    grid()->setForeColor(41, QBColor(15));
    grid()->setBackColor(41, QBColor(1));
    hover(100);
    QCOMPARE(grid()->cell(100).backColor, QBColor(1));
    QCOMPARE(m_f->state().fontMap.LastHoverIndex(), 100);
}

void TestFontMapMouse::viewSwitchedOffIsLeftAlone()
{
    const QuorvilControls &c = m_f->controls();
    m_f->window().commands().setChecked(QStringLiteral("ViewCode"), false);
    c.AscCode->setText(QStringLiteral("Off"));
    // Cell 33 is "A": the KeyStroke view still updates while the Code view keeps the text it was
    // given.
    hover(33);
    QCOMPARE(c.AscCode->text(), QStringLiteral("Off"));
    QCOMPARE(c.KS->text(), QStringLiteral("A"));
}

void TestFontMapMouse::leftClickTypes()
{
    // Cells 33 and 34 are "A" and "B"; after them the caret sits at 2.
    press(65 - 32);
    press(66 - 32);
    QCOMPARE(m_f->controls().TextBoard->Text(), QStringLiteral("AB"));
    QCOMPARE(m_f->controls().TextBoard->SelStart(), 2);
}

void TestFontMapMouse::clickReplacesSelection()
{
    TextBoardEdit *tb = m_f->controls().TextBoard;
    tb->setText(QStringLiteral("abc\r\ndef"));
    tb->setSelStart(1);
    tb->setSelLength(5); // "bc", the line break and "d"
    // 0x2A is "*"; it replaces the five selected characters and leaves the caret after itself at
    // 2.
    press(0x2A - 32);
    QCOMPARE(tb->Text(), QStringLiteral("a*ef"));
    QCOMPARE(tb->SelStart(), 2);
}

void TestFontMapMouse::clickIntoFindBox()
{
    // With the Find box marked as focused, clicks type "!" (0x21) and "?" (0x3F) into it and the
    // TextBoard stays empty.
    m_f->state().textBoard.setFindHasFocus(true);
    press(0x21 - 32);
    press(0x3F - 32);
    QCOMPARE(m_f->controls().FindString->text(), QStringLiteral("!?"));
    QVERIFY(m_f->controls().TextBoard->Text().isEmpty());
}

void TestFontMapMouse::fullBoardRefuses()
{
    TextBoardEdit *tb = m_f->controls().TextBoard;
    // 61439 characters plus one click make 61440; the second click is refused and the text still
    // ends in "xA".
    tb->setText(QString(61439, QLatin1Char('x')));
    tb->setSelStart(61439);
    press(65 - 32);
    QCOMPARE(tb->length(), 61440);
    press(66 - 32);
    QCOMPARE(tb->length(), 61440);
    QVERIFY(tb->Text().endsWith(QLatin1String("xA")));
}

void TestFontMapMouse::rightAndMiddleInsertNothing()
{
    QMenu *formatMap = m_f->controls().menu->menu(QStringLiteral("FormatFM"));
    // A middle click opens no menu; the right click opens the FormatFM menu, which QTRY_VERIFY
    // waits for.
    press(65 - 32, Qt::MiddleButton);
    QVERIFY(!formatMap->isVisible());
    press(65 - 32, Qt::RightButton);
    QTRY_VERIFY(formatMap->isVisible());
    formatMap->hide();
    QVERIFY(m_f->controls().TextBoard->Text().isEmpty());
}

QUORVIL_TEST_MAIN(TestFontMapMouse)
#include "tst_fontmapmouse.moc"
