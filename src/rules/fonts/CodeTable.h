#pragma once

#include "rules/fonts/Charset.h"
#include "rules/fonts/QcmFormat.h"

#include <QString>

#include <array>

// The binary digits of a value, most significant first, without leading zeros;
// 0 and negative values give the empty text.
QString Bin(qint32 value);

// Per-cell code texts of the FontMap: 224 rows (cell index 0..223) of five columns:
// decimal, hexadecimal, octal and binary code, and the keystroke label.
class CodeTable final
{
public:
    static constexpr int kCells = 224;
    static constexpr int kColumns = 5;
    enum Column { Decimal = 0, Hexadecimal = 1, Octal = 2, Binary = 3, KeyStroke = 4 };
    using Row = std::array<QString, kColumns>;

    // The row of the character of 8-bit code `code`, with `keyStroke` as its label.
    static Row rowOf(int code, const QString &keyStroke);

    const Row &row(int cell) const { return m_rows[cell]; }
    const QString &at(int cell, int column) const { return m_rows[cell][column]; }
    void set(int cell, int column, const QString &text) { m_rows[cell][column] = text; }
    void clear();

    // Fills row `cell` for the character of 8-bit code `code`; `keyStroke` is the label for
    // the last column.
    void fillRow(int cell, int code, const QString &keyStroke) { m_rows[cell] = rowOf(code, keyStroke); }

    // The table of a custom map: the rows of empty cells are empty; a placed code has the
    // standard map's texts, except that codes 127 and 128, typed with Ctrl, are labelled
    // "Ctrl+1" and "Ctrl+2" in the order of the cells that hold them.
    void fillCustomMap(const CustomMapCells &cells);

private:
    std::array<Row, kCells> m_rows;
};

// How a screen reader describes a character: the character as its cell shows it, then its
// codes as the Code and KeyStroke views show them, "é, Dec 233, Hex E9, Alt+0233"; a blank
// character by its name, "Space, Dec 32, Hex 20, Space Bar". The empty row of an empty cell
// describes nothing.
QString describeCode(const QString &caption, const CodeTable::Row &row);

// A caption as a listener hears it: a space (of an ordinary or a symbol font) as "Space", a
// no-break space as "No-break space", the soft hyphen as "Soft hyphen", a control character (which a cell shows as a box, if at
// all) as "Control character", any other caption as it is.
QString spokenCaption(const QString &caption);

// The keystroke label of the standard map, the key that types the code in any font: "Space
// Bar" for 32; for 33..126 the code's own character as the keyboard types it (98 is "b",
// whatever a symbol font shows there); "Alt+0" and the code from 127 on.
QString standardKeyStroke(int code);
