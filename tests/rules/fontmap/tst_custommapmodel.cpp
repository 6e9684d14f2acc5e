/*
 * Tests the custom map editor model. It has 224 cells in a grid 28 wide and 8 high, plus a list of
 * the codes from 32 to 255 that are in no cell. moveListToMap places the selected list code in the
 * current cell and advances the highlight in the shift direction; moveMapToList returns the
 * current cell's code to the list and steps back. The tests drive these through selectCell,
 * clickList, setupNew and setupEdit, and they check GridSteps' grid moves, cell looks and key
 * labels. After most moves invariantBroken checks that every code is in exactly one place.
 */
#include "rules/fontmap/CustomMapModel.h"
#include "rules/fonts/GridSteps.h"

#include <QSet>
#include <QTest>

#include <random>

using Model = CustomMapModel;
using Step = GridSteps::Step;
using Look = CustomMapModel::CellLook;
using Shift = CustomMapModel::ShiftDirection;

// Registering these types lets QTest data columns and QFETCH hold them.
Q_DECLARE_METATYPE(GridSteps::Step)
Q_DECLARE_METATYPE(CustomMapModel::ShiftDirection)

namespace {

// The characters of the list, read position by position.
QList<int> listOf(const Model &m)
{
    QList<int> codes;
    for (int i = 0; i < m.charsInList(); ++i)
        codes.append(m.listCode(i));
    return codes;
}

// Each code in the list or in exactly one cell; the list in code order and as long as there
// are empty cells; a selection exactly while the list has items. Empty text when all hold.
QString invariantBroken(const Model &m)
{
    // Counts per code; cellCode gives a byte, so an index never goes past 255.
    std::array<int, 256> placed{};
    int empty = 0;
    for (int i = 0; i < Model::kCells; ++i) {
        const int code = m.cellCode(i);
        // Code 0 marks an empty cell; codes 1 to 31 may never be placed.
        if (code == 0)
            ++empty;
        else if (code < 32)
            return QStringLiteral("cell %1 holds control code %2").arg(i).arg(code);
        else
            ++placed[code];
    }
    const QList<int> list = listOf(m);
    // Strict order means sorted, with no two equal neighbours.
    if (!std::is_sorted(list.begin(), list.end()) || std::adjacent_find(list.begin(), list.end()) != list.end())
        return QStringLiteral("list not in strict code order");
    for (int code = 32; code <= 255; ++code) {
        const bool listed = list.contains(code);
        if (listed != m.isInList(quint8(code)))
            return QStringLiteral("code %1: isInList disagrees with the list").arg(code);
        // The sum is 2 when a code is in a cell twice or in both places, and 0 when it is lost.
        if (int(listed) + placed[code] != 1)
            return QStringLiteral("code %1 listed %2, in %3 cells").arg(code).arg(listed).arg(placed[code]);
    }
    // The 224 codes fill the 224 cells, so the list is exactly as long as the empty cells are
    // many.
    if (m.charsInList() != empty || m.charsInMap() != Model::kCells - empty)
        return QStringLiteral("counts %1/%2 with %3 empty cells").arg(m.charsInList()).arg(m.charsInMap()).arg(empty);
    if (m.selectedCode().has_value() != (m.charsInList() > 0))
        return QStringLiteral("selection and list disagree");
    if (m.selectedCode() && !m.isInList(*m.selectedCode()))
        return QStringLiteral("selected code %1 is not listed").arg(*m.selectedCode());
    return QString();
}

// The cells placed, in the order a model fills them with repeated moves from the list.
QList<int> fillOrder(Shift shift, int moves)
{
    // A default model starts with every code listed and cell 0 current.
    Model m;
    m.setShiftDirection(shift);
    QList<int> order;
    for (int i = 0; i < moves; ++i) {
        // Recording before each move and once more at the end gives moves + 1 cells; the last is
        // where the next move would go.
        order.append(m.currentCell());
        m.moveListToMap();
    }
    order.append(m.currentCell());
    return order;
}

CustomMapCells completeMap()
{
    // Cell i holds 255 - i, so cell 0 holds 255, cell 223 holds 32, and every code is placed once.
    CustomMapCells cells{};
    for (int i = 0; i < Model::kCells; ++i)
        cells[i] = quint8(255 - i);
    return cells;
}

} // namespace

class TestCustomMapModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newMap();
    void neighbours_data();
    void neighbours();
    void fillingOrder_data();
    void fillingOrder();
    void stepBackAfterMapToList_data();
    void stepBackAfterMapToList();
    void listSelectionAfterTaking_data();
    void listSelectionAfterTaking();
    void listSelectionAfterReturning_data();
    void listSelectionAfterReturning();
    void movesRefusedWhereTheyCannotGo();
    void completeMapOpensWithEmptyList();
    void editedMapListsTheRestInCodeOrder();
    void refusedCellsStayEmpty();
    void navigationSetsWhichMoveIsPossible();
    void looks();
    void clickList_data();
    void clickList();
    void mapChangedFollowsTheSavedCells();
    void randomMovesKeepTheInvariant();
    void keyStrokes_data();
    void keyStrokes();
};

void TestCustomMapModel::newMap()
{
    Model m;
    // setupNew resets the map even after a move, so all 224 codes are listed again and the space,
    // code 32, is selected at position 0.
    m.moveListToMap();
    m.setupNew();
    QCOMPARE(m.charsInList(), 224);
    QCOMPARE(m.charsInMap(), 0);
    QCOMPARE(m.selectedCode(), std::optional<quint8>(32));
    QCOMPARE(m.selectedPosition(), 0);
    QCOMPARE(m.currentCell(), 0);
    // The current cell, still empty, shows Highlight; untouched cells show Design.
    QCOMPARE(m.look(0), Look::Highlight);
    QCOMPARE(m.look(1), Look::Design);
    QVERIFY(!m.mapChanged());
    QVERIFY(m.canMoveListToMap());
    QVERIFY(!m.canMoveMapToList());
    QCOMPARE(invariantBroken(m), QString());
}

void TestCustomMapModel::neighbours_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Step>("key");
    QTest::addColumn<int>("to");
    // Cells are numbered row by row, 28 to a row over 8 rows.
    QTest::newRow("Home") << 100 << Step::Home << 0;
    QTest::newRow("End") << 100 << Step::End << 223;
    // Left and Right step through the numbers, crossing row ends and wrapping between 0 and 223.
    QTest::newRow("Left from 0 wraps to 223") << 0 << Step::Left << 223;
    QTest::newRow("Left from a row start") << 28 << Step::Left << 27;
    QTest::newRow("Left inside") << 5 << Step::Left << 4;
    QTest::newRow("Right from 223 wraps to 0") << 223 << Step::Right << 0;
    QTest::newRow("Right from a row end") << 27 << Step::Right << 28;
    QTest::newRow("Up inside") << 60 << Step::Up << 32;
    QTest::newRow("Up from 28") << 28 << Step::Up << 0;
    // Up from the top row goes to the bottom of the column to its left: 1 goes to 196 (column 0,
    // row 7) and 0 wraps to 223. Down from the bottom row goes to the top of the next column, so
    // Up and Down walk all columns in one loop.
    QTest::newRow("Up from 0 to 223") << 0 << Step::Up << 223;
    QTest::newRow("Up from 1 to 196") << 1 << Step::Up << 196;
    QTest::newRow("Up from 27 to 222") << 27 << Step::Up << 222;
    QTest::newRow("Down inside") << 32 << Step::Down << 60;
    QTest::newRow("Down from 195") << 195 << Step::Down << 223;
    QTest::newRow("Down from 223 to 0") << 223 << Step::Down << 0;
    QTest::newRow("Down from 222 to 27") << 222 << Step::Down << 27;
    QTest::newRow("Down from 196 to 1") << 196 << Step::Down << 1;
    // Page keys go to the top or bottom row of the same column: 201 is column 5, row 7.
    QTest::newRow("Page Up to the top of the column") << 201 << Step::PageUp << 5;
    QTest::newRow("Page Up in the top row") << 5 << Step::PageUp << 5;
    QTest::newRow("Page Down to the bottom of the column") << 5 << Step::PageDown << 201;
    QTest::newRow("Page Down in the bottom row") << 223 << Step::PageDown << 223;
}

void TestCustomMapModel::neighbours()
{
    QFETCH(int, from);
    QFETCH(Step, key);
    QFETCH(int, to);
    QCOMPARE(GridSteps::neighbour(from, key), to);

    // The template's highlight goes there as the key moves it.
    Model m;
    // The model's current cell follows the neighbour, and on a fresh model the cell left behind
    // shows Left.
    m.selectCell(from);
    m.selectCell(GridSteps::neighbour(m.currentCell(), key));
    QCOMPARE(m.currentCell(), to);
    QCOMPARE(m.look(to), Look::Highlight);
    if (from != to)
        QCOMPARE(m.look(from), Look::Left);
}

void TestCustomMapModel::fillingOrder_data()
{
    QTest::addColumn<Shift>("shift");
    QTest::addColumn<QList<int>>("cells");
    // Horizontal filling advances one cell at a time along the rows.
    QTest::newRow("horizontal") << Shift::Horizontal << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Vertical filling goes down a column 28 cells at a time, and after 196 it goes to the top of
    // column 1.
    QTest::newRow("vertical down a column, then the top of the next")
        << Shift::Vertical << QList<int>{0, 28, 56, 84, 112, 140, 168, 196, 1, 29, 57};
}

void TestCustomMapModel::fillingOrder()
{
    QFETCH(Shift, shift);
    QFETCH(QList<int>, cells);
    // fillOrder returns one cell more than its moves, so each row's length minus one is the move
    // count.
    QCOMPARE(fillOrder(shift, int(cells.size()) - 1), cells);

    // Filling the whole map visits every cell once, ends on 223 and wraps to 0.
    const QList<int> whole = fillOrder(shift, Model::kCells);
    QCOMPARE(whole.at(Model::kCells - 1), 223);
    QCOMPARE(whole.last(), 0);
    QCOMPARE(QSet<int>(whole.begin(), whole.end() - 1).size(), Model::kCells);
}

void TestCustomMapModel::stepBackAfterMapToList_data()
{
    QTest::addColumn<Shift>("shift");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Returning a code steps the highlight back one place in the filling order: vertically, 5 goes
    // to 200, the bottom of column 4, and 0 wraps to 223.
    QTest::newRow("vertical from 0") << Shift::Vertical << 0 << 223;
    QTest::newRow("vertical from 5") << Shift::Vertical << 5 << 200;
    QTest::newRow("vertical from 60") << Shift::Vertical << 60 << 32;
    QTest::newRow("horizontal from 0") << Shift::Horizontal << 0 << 223;
    QTest::newRow("horizontal from 5") << Shift::Horizontal << 5 << 4;
}

void TestCustomMapModel::stepBackAfterMapToList()
{
    QFETCH(Shift, shift);
    QFETCH(int, from);
    QFETCH(int, to);
    Model m;
    m.setShiftDirection(shift);
    m.selectCell(from);
    // On a fresh model this fills cell from with the space and advances; selecting from again puts
    // the highlight back on that filled cell.
    m.moveListToMap();
    m.selectCell(from);
    const quint8 code = m.cellCode(from);
    m.moveMapToList();
    QCOMPARE(m.currentCell(), to);
    QVERIFY(m.isCellEmpty(from));
    QVERIFY(m.isInList(code));
    QCOMPARE(m.look(to), Look::Highlight);
    QCOMPARE(m.look(from), Look::Left);
    QCOMPARE(invariantBroken(m), QString());
}

void TestCustomMapModel::listSelectionAfterTaking_data()
{
    // A map with `listed` characters left in the list; the one at `position` is taken.
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("selectedAfter"); // position, -1 for none
    // After a take, the item that followed moves into the same position and is selected. Taking
    // the last item selects the new last one, and taking the only one leaves nothing selected.
    QTest::newRow("first of many: the next moves up") << 224 << 0 << 0;
    QTest::newRow("middle: the next moves up") << 224 << 100 << 100;
    QTest::newRow("last of many: the new last") << 224 << 223 << 222;
    QTest::newRow("last of two: the one left") << 2 << 1 << 0;
    QTest::newRow("the only one: no selection") << 1 << 0 << -1;
}

void TestCustomMapModel::listSelectionAfterTaking()
{
    QFETCH(int, listed);
    QFETCH(int, position);
    QFETCH(int, selectedAfter);
    Model m;
    // Each move places the selected code and shortens the list by one, until listed codes remain.
    while (m.charsInList() > listed)
        m.moveListToMap();
    m.clickList(position);
    const int cell = m.currentCell();
    const quint8 taken = *m.selectedCode();
    const QList<int> before = listOf(m);
    m.moveListToMap();
    QCOMPARE(m.cellCode(cell), taken);
    QCOMPARE(m.charsInList(), listed - 1);
    QCOMPARE(m.selectedPosition(), selectedAfter);
    if (selectedAfter >= 0)
        QCOMPARE(int(*m.selectedCode()), before.at(selectedAfter < position ? selectedAfter : selectedAfter + 1));
    QCOMPARE(invariantBroken(m), QString());
}

void TestCustomMapModel::listSelectionAfterReturning_data()
{
    QTest::addColumn<int>("placed");       // characters placed horizontally from cell 0
    QTest::addColumn<int>("selectBefore"); // list position clicked before the return, -1 none
    QTest::addColumn<int>("returnCell");
    QTest::addColumn<int>("selectedCode");
    // Cells 0..3 hold 32..35; the list starts at 36.
    QTest::newRow("selection kept, returned code before it") << 4 << 2 << 1 << 38;
    QTest::newRow("selection kept, returned code after it") << 4 << 0 << 3 << 36;
    // With all 224 codes placed nothing is selected; cell 100 holds 32 + 100 = 132, which becomes
    // the only listed code and is selected.
    QTest::newRow("an empty list selects the returned one") << 224 << -1 << 100 << 132;
}

void TestCustomMapModel::listSelectionAfterReturning()
{
    QFETCH(int, placed);
    QFETCH(int, selectBefore);
    QFETCH(int, returnCell);
    QFETCH(int, selectedCode);
    Model m;
    for (int i = 0; i < placed; ++i)
        m.moveListToMap();
    if (selectBefore >= 0)
        m.clickList(selectBefore);
    QCOMPARE(m.selectedCode().has_value(), selectBefore >= 0);
    m.selectCell(returnCell);
    m.moveMapToList();
    QCOMPARE(int(*m.selectedCode()), selectedCode);
    QCOMPARE(m.selectedPosition(), m.listPosition(quint8(selectedCode)));
    QCOMPARE(invariantBroken(m), QString());
}

void TestCustomMapModel::movesRefusedWhereTheyCannotGo()
{
    Model m;
    m.moveListToMap(); // cell 0 holds the space
    m.selectCell(0);
    // A filled cell cannot take a list code, and the refused move leaves cells, selection and
    // highlight as they were.
    QVERIFY(!m.canMoveListToMap());
    const CustomMapCells cells = m.cells();
    const auto selected = m.selectedCode();
    m.moveListToMap();
    QCOMPARE(m.cells(), cells);
    QCOMPARE(m.selectedCode(), selected);
    QCOMPARE(m.currentCell(), 0);

    m.selectCell(1);
    // An empty cell has nothing to return, so this move is refused too.
    QVERIFY(!m.canMoveMapToList());
    m.moveMapToList();
    QCOMPARE(m.cells(), cells);
    QCOMPARE(m.currentCell(), 1);
    QCOMPARE(invariantBroken(m), QString());
}

void TestCustomMapModel::completeMapOpensWithEmptyList()
{
    Model m;
    m.setupEdit(completeMap());
    QCOMPARE(m.charsInList(), 0);
    QCOMPARE(m.charsInMap(), 224);
    // With the list empty no code is selected, and the position reads -1.
    QCOMPARE(m.selectedCode(), std::nullopt);
    QCOMPARE(m.selectedPosition(), -1);
    QVERIFY(!m.canMoveListToMap());
    QVERIFY(m.canMoveMapToList());
    QVERIFY(!m.mapChanged());

    // The current cell is 0, holding 255. Returning it lists 255 alone, selects it, and steps the
    // highlight back, wrapping to 223.
    m.moveMapToList();
    QCOMPARE(listOf(m), QList<int>{255});
    QCOMPARE(m.selectedCode(), std::optional<quint8>(255));
    QCOMPARE(m.currentCell(), 223);
    QVERIFY(m.mapChanged());
    QCOMPARE(invariantBroken(m), QString());
}

void TestCustomMapModel::editedMapListsTheRestInCodeOrder()
{
    CustomMapCells cells{};
    cells[0] = 'Z';
    cells[7] = '"';
    cells[223] = 32;
    Model m;
    m.setupEdit(cells);
    // Three cells are filled, so 221 codes stay listed; 32 and 34 are placed, so the list begins
    // 33, 35, 36.
    QCOMPARE(m.charsInList(), 221);
    QCOMPARE(listOf(m).mid(0, 3), (QList<int>{33, 35, 36}));
    QCOMPARE(m.selectedCode(), std::optional<quint8>(33));
    QCOMPARE(m.listPosition('Z'), -1);
    // '[' is the code after 'Z', and below it the list lacks 32, 34 and 'Z', so its position is
    // ('Z' - 32 + 1) - 3: for 'Z' = 90 that is 56.
    QCOMPARE(m.listPosition('['), 'Z' - 32 - 2);
    // The cells given to setupEdit are the saved cells from the start.
    QCOMPARE(m.savedCells(), cells);
    QCOMPARE(invariantBroken(m), QString());
}

void TestCustomMapModel::refusedCellsStayEmpty()
{
    CustomMapCells cells{};
    cells[0] = 'A';
    cells[1] = 'A';
    cells[2] = 10;
    Model m;
    // Cell 0 keeps 'A', while its copy in cell 1 and the control code 10 in cell 2 are left empty,
    // so 223 codes are listed.
    m.setupEdit(cells);
    QCOMPARE(m.cellCode(0), quint8('A'));
    QVERIFY(m.isCellEmpty(1));
    QVERIFY(m.isCellEmpty(2));
    QCOMPARE(m.charsInList(), 223);
    QCOMPARE(invariantBroken(m), QString());
}

void TestCustomMapModel::navigationSetsWhichMoveIsPossible()
{
    Model m;
    m.moveListToMap(); // cell 0 filled, highlight on the empty cell 1
    // With the highlight on an empty cell and codes in the list, only a move into the map is
    // possible; on the filled cell 0, only the return is.
    QVERIFY(m.canMoveListToMap());
    QVERIFY(!m.canMoveMapToList());
    m.selectCell(GridSteps::neighbour(m.currentCell(), Step::Left));
    QCOMPARE(m.currentCell(), 0);
    QVERIFY(!m.canMoveListToMap());
    QVERIFY(m.canMoveMapToList());
}

void TestCustomMapModel::looks()
{
    Model m;
    m.moveListToMap();
    // Cell 0, just filled and left, shows Left. The highlight on cell 1 shows ListHighlight after
    // a move from the list, and Highlight after a cell is selected.
    QCOMPARE(m.look(0), Look::Left);
    QCOMPARE(m.look(1), Look::ListHighlight);
    m.selectCell(GridSteps::neighbour(m.currentCell(), Step::Down));
    QCOMPARE(m.look(1), Look::Left);
    QCOMPARE(m.look(29), Look::Highlight);
    m.clickList(3);
    // Clicking the list turns the current cell's look back to ListHighlight.
    QCOMPARE(m.look(29), Look::ListHighlight);
    m.selectCell(0);
    m.moveMapToList();
    QCOMPARE(m.look(0), Look::Left);
    // Returning cell 0's code steps back to 223, which shows Highlight; cell 100, never visited,
    // keeps Design.
    QCOMPARE(m.look(223), Look::Highlight);
    QCOMPARE(m.look(100), Look::Design);
}

void TestCustomMapModel::clickList_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("selected");
    QTest::newRow("an item") << 10 << 10;
    QTest::newRow("the last item") << 223 << 223;
    // A click out of range, below or past the end, selects position 0. With every code listed,
    // position p holds code 32 + p.
    QTest::newRow("nothing selects the first") << -1 << 0;
    QTest::newRow("past the end selects the first") << 224 << 0;
}

void TestCustomMapModel::clickList()
{
    QFETCH(int, position);
    QFETCH(int, selected);
    Model m;
    m.clickList(position);
    QCOMPARE(m.selectedPosition(), selected);
    QCOMPARE(int(*m.selectedCode()), 32 + selected);
}

void TestCustomMapModel::mapChangedFollowsTheSavedCells()
{
    Model m;
    m.setupEdit(completeMap());
    m.selectCell(50);
    // Returning cell 50's code changes the map, and placing that same code back in cell 50 makes
    // the map equal to the saved cells again.
    m.moveMapToList();
    QVERIFY(m.mapChanged());
    m.selectCell(50);
    m.moveListToMap(); // the only listed character goes back where it was
    QVERIFY(!m.mapChanged());

    m.selectCell(50);
    m.moveMapToList();
    // markSaved takes the map with cell 50 empty as the saved one, so putting the code back now
    // counts as a change.
    m.markSaved();
    QVERIFY(!m.mapChanged());
    QVERIFY(m.savedCells()[50] == 0);
    m.selectCell(50);
    m.moveListToMap();
    QVERIFY(m.mapChanged());
}

void TestCustomMapModel::randomMovesKeepTheInvariant()
{
    // A fixed seed makes the thousand moves and the counted result repeat on every run.
    std::mt19937 random(20240607);
    // Draws uniformly from 0 to n - 1.
    auto below = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    Model m;
    int listToMap = 0;
    for (int i = 0; i < 1000; ++i) {
        // Between moves the user clicks, types keys, clicks in the list or changes direction.
        switch (below(6)) {
        case 0:
        case 1: m.selectCell(below(Model::kCells)); break;
        case 2: m.selectCell(GridSteps::neighbour(m.currentCell(), Step(below(8)))); break;
        // Positions from -1 to 223 reach clickList; -1 selects the first item.
        case 3: m.clickList(below(Model::kCells + 1) - 1); break;
        case 4: m.setShiftDirection(below(2) ? Shift::Vertical : Shift::Horizontal); break;
        // Case 5 does nothing, and cases 0 and 1 both click a cell, so cell clicks come up twice
        // as often as each other action.
        default: break;
        }
        // An empty cell always has a character to take (the list is as long as the empty
        // cells are many), a filled one a character to give back: one move is always possible.
        QVERIFY(m.canMoveListToMap() != m.canMoveMapToList());
        if (m.canMoveListToMap()) {
            ++listToMap;
            m.moveListToMap();
        } else {
            m.moveMapToList();
        }
        const QString broken = invariantBroken(m);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("after move %1: %2").arg(i).arg(broken)));
    }
    // The walk moved characters both ways, not one way only.
    QVERIFY2(listToMap > 300 && listToMap < 700, qPrintable(QString::number(listToMap)));
}

void TestCustomMapModel::keyStrokes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("label");
    // The space has its own label, and 33 to 126 show the character itself.
    QTest::newRow("space") << 32 << "Space Bar";
    QTest::newRow("!") << 33 << "!";
    QTest::newRow("double quote") << 34 << "\"";
    QTest::newRow("A") << 65 << "A";
    QTest::newRow("tilde") << 126 << "~";
    // 127 and 128 map to Ctrl+1 and Ctrl+2; from 129 on the label is Alt+0 followed by the
    // three-digit code.
    QTest::newRow("127") << 127 << "Ctrl+1";
    QTest::newRow("128") << 128 << "Ctrl+2";
    QTest::newRow("129") << 129 << "Alt+0129";
    QTest::newRow("233") << 233 << "Alt+0233";
    QTest::newRow("255") << 255 << "Alt+0255";
}

void TestCustomMapModel::keyStrokes()
{
    QFETCH(int, code);
    QFETCH(QString, label);
    QCOMPARE(Model::keyStroke(quint8(code)), label);
}

// Runs the tests with a core application only; the moc include is needed because the test class is
// declared in this file.
QTEST_GUILESS_MAIN(TestCustomMapModel)
#include "tst_custommapmodel.moc"
