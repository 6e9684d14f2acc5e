/*
 * Keeps the template and the list of unplaced codes in step: m_inList flags each code 32..255,
 * m_listCount counts the flags, and each move flips one flag and one cell together, while m_looks
 * tracks how each cell is drawn as the highlight moves.
 */
#include "rules/fontmap/CustomMapModel.h"

#include "rules/fonts/CodeTable.h"
#include "rules/fonts/GridSteps.h"

#include <algorithm>

CustomMapModel::CustomMapModel()
{
    setupNew();
}

void CustomMapModel::setupNew()
{
    setupEdit(CustomMapCells{});
}

void CustomMapModel::setupEdit(const CustomMapCells &cells)
{
    // Starts with every code listed and every cell empty, then takes each valid code out of the
    // list as it is placed.
    m_inList.fill(true);
    m_cells.fill(0);
    m_listCount = kCells;
    for (int i = 0; i < kCells; ++i) {
        const quint8 code = cells[i];
        // A validated map never holds a control code or a code twice; were one to slip
        // through, its cell stays empty so that the list and the cells still add up.
        if (code < kFirstCode || !m_inList[code - kFirstCode])
            continue;
        m_cells[i] = code;
        m_inList[code - kFirstCode] = false;
        --m_listCount;
    }
    // The cells just read become the saved baseline, so mapChanged is false right after setup.
    m_saved = m_cells;
    m_looks.fill(CellLook::Design);
    m_current = 0;
    m_looks[0] = CellLook::Highlight;
    m_selected.reset();
    if (m_listCount > 0)
        m_selected = listCode(0);
}

quint8 CustomMapModel::listCode(int position) const
{
    for (int i = 0; i < kCells; ++i) {
        // position counts down over listed codes only; with codes 32 and 33 placed, position 0
        // returns 34.
        if (m_inList[i] && position-- == 0)
            return quint8(kFirstCode + i);
    }
    Q_ASSERT_X(false, "CustomMapModel::listCode", "position outside the list");
    return 0;
}

int CustomMapModel::listPosition(quint8 code) const
{
    if (code < kFirstCode || !m_inList[code - kFirstCode])
        return -1;
    // Counts the listed codes below this one: code 40 with 32 and 35 placed gives 8 - 2 = 6.
    return int(std::count(m_inList.begin(), m_inList.begin() + (code - kFirstCode), true));
}

void CustomMapModel::moveListToMap()
{
    if (!canMoveListToMap())
        return;
    // The position is taken before the code leaves the list, because the next selection is chosen
    // from it.
    const int position = selectedPosition();
    const quint8 code = *m_selected;
    m_inList[code - kFirstCode] = false;
    --m_listCount;
    m_cells[m_current] = code;

    // The item that took the taken one's place, or the new last item when the last was taken.
    m_selected.reset();
    if (m_listCount > 0)
        m_selected = listCode(std::min(position, m_listCount - 1));

    using GridSteps::Step;
    const Step forward = m_shift == ShiftDirection::Horizontal ? Step::Right : Step::Down;
    moveHighlight(GridSteps::neighbour(m_current, forward), CellLook::ListHighlight);
}

void CustomMapModel::moveMapToList()
{
    if (!canMoveMapToList())
        return;
    const quint8 code = m_cells[m_current];
    m_cells[m_current] = 0;
    m_inList[code - kFirstCode] = true;
    ++m_listCount;
    if (!m_selected)
        m_selected = code;

    using GridSteps::Step;
    const Step back = m_shift == ShiftDirection::Horizontal ? Step::Left : Step::Up;
    moveHighlight(GridSteps::neighbour(m_current, back), CellLook::Highlight);
}

void CustomMapModel::selectCell(int cell)
{
    if (cell >= 0 && cell < kCells)
        moveHighlight(cell, CellLook::Highlight);
}

void CustomMapModel::clickList(int position)
{
    if (m_listCount == 0)
        return;
    if (position < 0 || position >= m_listCount)
        position = 0;
    m_selected = listCode(position);
    m_looks[m_current] = CellLook::ListHighlight;
}

void CustomMapModel::moveHighlight(int to, CellLook look)
{
    // The old cell keeps a Left look, so the template shows where the highlight has been.
    m_looks[m_current] = CellLook::Left;
    m_current = to;
    m_looks[m_current] = look;
}

QString CustomMapModel::keyStroke(quint8 code)
{
    if (code == 127)
        return QStringLiteral("Ctrl+1");
    if (code == 128)
        return QStringLiteral("Ctrl+2");
    return standardKeyStroke(code);
}
