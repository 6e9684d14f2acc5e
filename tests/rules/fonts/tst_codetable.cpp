/*
 * Data-driven checks of CodeTable and its helpers: Bin's binary digits, the five text columns
 * fillRow writes for a code (decimal, hexadecimal, octal, binary, key stroke), how fillCustomMap
 * rewrites rows from a cell array, and the one-line text describeCode builds from a caption and a
 * row. Each test slot reads its columns from the matching _data slot, so a new case is one more
 * newRow line.
 */
#include "rules/fonts/CodeTable.h"

#include <QTest>

class TestCodeTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bin_data();
    void bin();
    void standardRow_data();
    void standardRow();
    void customMapRows_data();
    void customMapRows();
    void description_data();
    void description();
};

void TestCodeTable::bin_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("digits");
    // Zero and negative values give an empty string rather than "0"; the two largest rows show
    // that values needing 31 digits come out whole.
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("negative") << -5 << "";
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("two") << 2 << "10";
    QTest::newRow("space") << 32 << "100000";
    QTest::newRow("1024") << 1024 << "10000000000";
    QTest::newRow("255") << 255 << "11111111";
    QTest::newRow("2^30") << (1 << 30) << "1" + QString(30, QLatin1Char('0'));
    QTest::newRow("2^31-2") << 2147483646 << QString(30, QLatin1Char('1')) + "0";
}

void TestCodeTable::bin()
{
    QFETCH(int, value);
    QFETCH(QString, digits);
    QCOMPARE(Bin(value), digits);
}

void TestCodeTable::standardRow_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("space") << 32 << QStringList{"32", "20", "40", "100000", "Space Bar"};
    QTest::newRow("A") << 65 << QStringList{"65", "41", "101", "1000001", "A"};
    QTest::newRow("tilde") << 126 << QStringList{"126", "7E", "176", "1111110", "~"};
    QTest::newRow("127") << 127 << QStringList{"127", "7F", "177", "1111111", "Alt+0127"};
    QTest::newRow("255") << 255 << QStringList{"255", "FF", "377", "11111111", "Alt+0255"};
}

void TestCodeTable::standardRow()
{
    QFETCH(int, code);
    QFETCH(QStringList, row);
    CodeTable table;
    // Standard rows are indexed by code - 32, so code 32 fills row 0; for these rows
    // standardKeyStroke gives the character itself, Space Bar for 32, and an Alt+0 code from 127
    // on.
    table.fillRow(code - 32, code, standardKeyStroke(code));
    for (int column = 0; column < CodeTable::kColumns; ++column)
        QCOMPARE(table.at(code - 32, column), row.at(column));
}

using CellCodes = QList<QPair<int, int>>; // cell, code
// Lets CodeTable::Row be held in a QTest data column in description_data.
Q_DECLARE_METATYPE(CodeTable::Row)

void TestCodeTable::customMapRows_data()
{
    QTest::addColumn<CellCodes>("placed");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QStringList>("row");
    // With the pair placed, 128 in cell 3 expects Ctrl+1 and 127 in cell 10 expects Ctrl+2; 128
    // placed alone still expects Ctrl+1, and 129 expects Alt+0129 rather than a Ctrl stroke.
    const CellCodes ctrlPair{{3, 128}, {10, 127}};
    QTest::newRow("128 in cell 3 first") << ctrlPair << 3 << QStringList{"128", "80", "200", "10000000", "Ctrl+1"};
    QTest::newRow("127 in cell 10 second") << ctrlPair << 10 << QStringList{"127", "7F", "177", "1111111", "Ctrl+2"};
    QTest::newRow("128 alone") << CellCodes{{200, 128}} << 200 << QStringList{"128", "80", "200", "10000000", "Ctrl+1"};
    // A cell left at 0 between placed codes must come out with all five columns empty.
    QTest::newRow("empty cell between") << ctrlPair << 5 << QStringList{"", "", "", "", ""};
    QTest::newRow("129 as Alt") << CellCodes{{0, 129}} << 0 << QStringList{"129", "81", "201", "10000001", "Alt+0129"};
    QTest::newRow("space") << CellCodes{{223, 32}} << 223 << QStringList{"32", "20", "40", "100000", "Space Bar"};
    QTest::newRow("quote") << CellCodes{{1, 34}} << 1 << QStringList{"34", "22", "42", "100010", "\""};
}

void TestCodeTable::customMapRows()
{
    QFETCH(CellCodes, placed);
    QFETCH(int, cell);
    QFETCH(QStringList, row);
    CodeTable table;
    // The cell is first given a stale row, so the test proves that fillCustomMap rewrites the row
    // for every cell, the empty ones included.
    table.fillRow(cell, 65, QStringLiteral("left over from the last map"));
    // Value-initialised, so every cell not placed holds 0, which the empty-cell row expects to
    // read as blank.
    CustomMapCells cells{};
    for (const auto &[index, code] : placed)
        cells[index] = quint8(code);
    table.fillCustomMap(cells);
    for (int column = 0; column < CodeTable::kColumns; ++column)
        QCOMPARE(table.at(cell, column), row.at(column));
}

void TestCodeTable::description_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<CodeTable::Row>("row");
    QTest::addColumn<QString>("description");
    // Builds a row with the same key stroke that standardRow uses, so each description case pairs
    // a caption with its code's standard columns.
    const auto standard = [](int code) { return CodeTable::rowOf(code, standardKeyStroke(code)); };
    QTest::newRow("e acute") << "é" << standard(233) << "é, Dec 233, Hex E9, Alt+0233";
    // A blank character by its name, never by whitespace.
    QTest::newRow("space") << " " << standard(32) << "Space, Dec 32, Hex 20, Space Bar";
    QTest::newRow("no-break space") << "\u00a0" << standard(160) << "No-break space, Dec 160, Hex A0, Alt+0160";
    // The caption 0xF020 is given with code 32 and expects the name Space, while the 0xF041 case
    // below keeps its caption as the first field.
    QTest::newRow("symbol font's space") << QString(QChar(0xF020)) << standard(32)
                                         << "Space, Dec 32, Hex 20, Space Bar";
    QTest::newRow("soft hyphen") << "\u00ad" << standard(173) << "Soft hyphen, Dec 173, Hex AD, Alt+0173";
    // Codes 127 and 144 both expect the words Control character in place of the caption.
    QTest::newRow("127") << "\x7f" << standard(127) << "Control character, Dec 127, Hex 7F, Alt+0127";
    QTest::newRow("undefined code") << "\u0090" << standard(144) << "Control character, Dec 144, Hex 90, Alt+0144";
    QTest::newRow("letter") << "A" << standard(65) << "A, Dec 65, Hex 41, A";
    QTest::newRow("percent stays a character") << "%" << standard(37) << "%, Dec 37, Hex 25, %";
    QTest::newRow("typed with Ctrl") << "€" << CodeTable::rowOf(128, "Ctrl+2") << "€, Dec 128, Hex 80, Ctrl+2";
    QTest::newRow("symbol font: its character, the key's letter")
        << QString(QChar(0xF041)) << standard(65) << QString(QChar(0xF041)) + ", Dec 65, Hex 41, A";
    // A default Row with an empty caption expects an empty description, not a string of empty
    // fields.
    QTest::newRow("empty custom map cell") << "" << CodeTable::Row{} << "";
}

void TestCodeTable::description()
{
    QFETCH(QString, caption);
    QFETCH(CodeTable::Row, row);
    QFETCH(QString, description);
    QCOMPARE(describeCode(caption, row), description);
}

QTEST_GUILESS_MAIN(TestCodeTable)
#include "tst_codetable.moc"
