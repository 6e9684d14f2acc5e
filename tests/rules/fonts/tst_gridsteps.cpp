// The keys' moves over the grids of character cells that are not the FontMap's 8 rows of 28
// (those rows are in tst_custommapmodel, where the editor's highlight takes them): the keyboard
// viewer's 129 special characters in rows of 19, the last one short, and the Options dialog's
// sample row of 13.
#include "rules/fonts/GridSteps.h"

#include <QTest>

using Step = GridSteps::Step;
// Lets Step be held in a moves_data column; keys_data stores steps as int instead, so that -1 can
// stand for no step.
Q_DECLARE_METATYPE(GridSteps::Step)

class TestGridSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void moves_data();
    void moves();
};

void TestGridSteps::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("step"); // -1 for none
    QTest::newRow("Home") << int(Qt::Key_Home) << int(Step::Home);
    QTest::newRow("End") << int(Qt::Key_End) << int(Step::End);
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Step::Left);
    QTest::newRow("Right") << int(Qt::Key_Right) << int(Step::Right);
    QTest::newRow("Up") << int(Qt::Key_Up) << int(Step::Up);
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Step::Down);
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << int(Step::PageUp);
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << int(Step::PageDown);
    // Tab and Space map to no step: stepOfKey must return an empty optional for them.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << -1;
    QTest::newRow("Space") << int(Qt::Key_Space) << -1;
}

void TestGridSteps::keys()
{
    QFETCH(int, key);
    QFETCH(int, step);
    const std::optional<Step> made = GridSteps::stepOfKey(key);
    // Presence is compared first, so a key that yields a step it should not fails here rather than
    // at the value comparison.
    QCOMPARE(made.has_value(), step >= 0);
    if (made)
        QCOMPARE(int(*made), step);
}

void TestGridSteps::moves_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("from");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("to");
    // Binds a grid's size into a row adder, so each case names only its move; the row name joins
    // the grid's label and the case's name.
    const auto grid = [](const char *grid, int count, int columns) {
        return [=](const char *name, int from, Step step, int to) {
            QTest::addRow("%s: %s", grid, name) << count << columns << from << step << to;
        };
    };
    // 129 cells: six rows of 19 (0..113) and a last row of 15 (114..128).
    const auto special = grid("special characters", 129, 19);
    // 100 is row 5, column 5, so Down reaches 119, which is column 5 in the short row (114 + 5).
    special("Down into the short row", 100, Step::Down, 119);
    // Down from a column's lowest cell wraps to the top of the next column: from 119 (column 5) to
    // 6.
    special("Down from the short row to the next column's top", 119, Step::Down, 6);
    // The short row covers only columns 0 to 14, so column 15 ends at 110 and Down from there goes
    // to 16, the top of column 16.
    special("Down past a column without a last-row cell", 110, Step::Down, 16);
    // Up from a column's top lands on the previous column's lowest cell: from 5 that is 118
    // (column 4, short row); from 17 it is 111 (column 16, row 5).
    special("Up from the top to the short row's cell", 5, Step::Up, 118);
    special("Up from the top to a column ending above", 17, Step::Up, 111);
    special("Up from the first cell to the last column's bottom", 0, Step::Up, 113);
    special("Down from the last column's bottom to the first cell", 113, Step::Down, 0);
    special("Right from the last cell to the first", 128, Step::Right, 0);
    special("Left from the first cell to the last", 0, Step::Left, 128);
    special("End", 3, Step::End, 128);
    // Page Down goes to the lowest cell of the same column (117 for column 3, 111 for column 16),
    // and Page Up goes back to that column's top.
    special("Page Down in a column with a last-row cell", 3, Step::PageDown, 117);
    special("Page Down in a column ending above", 16, Step::PageDown, 111);
    special("Page Up", 111, Step::PageUp, 16);
    // The Options dialog's sample row: 13 cells in one row.
    const auto row = grid("sample row", 13, 13);
    // In a single row, Left and Right wrap at the ends, and every vertical step leaves the
    // position where it is.
    row("Right", 4, Step::Right, 5);
    row("Right from the last cell", 12, Step::Right, 0);
    row("Left from the first cell", 0, Step::Left, 12);
    row("Up stays", 4, Step::Up, 4);
    row("Down stays", 4, Step::Down, 4);
    row("Page Up stays", 4, Step::PageUp, 4);
    row("Page Down stays", 4, Step::PageDown, 4);
    row("Home", 4, Step::Home, 0);
    row("End", 4, Step::End, 12);
}

void TestGridSteps::moves()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(int, from);
    QFETCH(Step, step);
    QFETCH(int, to);
    QCOMPARE(GridSteps::neighbour(from, step, {count, columns}), to);
}

QTEST_GUILESS_MAIN(TestGridSteps)
#include "tst_gridsteps.moc"
