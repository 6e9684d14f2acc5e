/*
 * Draws the special characters as a grid of kColumns columns under a plain-text heading, each
 * cell's caption painted by drawCharacterCell in the font the labels share. cellRect turns a place
 * numbered from 1 into a pixel rectangle, and painting, hit testing, tooltips and keyboard steps
 * all go through it. One current place, m_current, moves with the pointer and with the step keys;
 * changes to it and to the captions are reported to CellTableAccessible, which counts cells from
 * 0.
 */
#include "tools/ExtendedCharPanel.h"

#include "tools/CharacterCell.h"
#include "tools/ExtendedCharPanelAccessible.h"
#include "widgets/CellKeys.h"
#include "widgets/PartToolTip.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Pixels left clear at the sides and below the grid; the grid's top is kHeadingHeight, the band
// the heading label sits in.
constexpr int kMargin = 8;
constexpr int kHeadingHeight = 22;
// Rows rounded up, so a last row that is only partly filled still counts: with 129 codes and 19
// columns, (129 + 18) / 19 = 7 rows, the last holding 129 - 6 × 19 = 15 cells.
constexpr int kRows = (KeyboardLayout::kSpecialCodes + ExtendedCharPanel::kColumns - 1) / ExtendedCharPanel::kColumns;

} // namespace

ExtendedCharPanel::ExtendedCharPanel(QWidget *parent)
    : QWidget(parent)
{
    // Before anything can ask for this widget's interface, which Qt then keeps.
    ExtendedCharPanelAccessible::install();
    setObjectName(QStringLiteral("picSplChar"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // Reached with Tab; a click on a character does nothing, so it takes no focus either.
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, move events would arrive only while a button is held, so hovering would
    // not move the current place.
    setMouseTracking(true);
    m_heading = new QLabel(QStringLiteral("Special Characters:"), this);
    m_heading->setObjectName(QStringLiteral("lblSplCharHeading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->move(kMargin, 2);
    m_heading->resize(300, kHeadingHeight - 2);
    setAccessibleName(m_heading->text());
}

void ExtendedCharPanel::setCaptions(const std::array<QString, KeyboardLayout::kSpecialCodes> &captions)
{
    // Unchanged captions return early, so an equal set costs no repaint and sends no accessibility
    // notices.
    if (!m_labels.setCaptions(captions))
        return;
    update();
    // The accessible table counts cells from 0, so cell here already matches place cell + 1.
    for (int cell = 0; cell < KeyboardLayout::kSpecialCodes; ++cell)
        CellTableAccessible::cellChanged(this, cell);
}

void ExtendedCharPanel::setLabelFont(const QFont &font)
{
    m_labels.setFont(font);
    update();
}

void ExtendedCharPanel::setToolTipsShown(bool on)
{
    m_toolTips = on;
}

QRect ExtendedCharPanel::cellRect(int i) const
{
    Q_ASSERT(i >= 1 && i <= KeyboardLayout::kSpecialCodes);
    // Whole pixels for every cell alike, so that equal characters look alike in every cell.
    const int w = (width() - 2 * kMargin) / kColumns;
    const int h = (height() - kHeadingHeight - kMargin) / kRows;
    const int left = (width() - w * kColumns) / 2;
    return QRect(left + (i - 1) % kColumns * w, kHeadingHeight + (i - 1) / kColumns * h, w, h);
}

void ExtendedCharPanel::setCurrentCell(int i)
{
    Q_ASSERT(i >= 1 && i <= KeyboardLayout::kSpecialCodes);
    if (i == m_current)
        return;
    // Only the old and the new cell are repainted; paintEvent skips every cell outside that
    // region.
    update(cellRect(m_current));
    m_current = i;
    update(cellRect(m_current));
    CellTableAccessible::currentCellChanged(this, m_current - 1);
}

int ExtendedCharPanel::cellAt(const QPoint &pos) const
{
    // A linear scan; a point in the heading, the margins or the leftover pixels matches no cell
    // and gives 0.
    for (int i = 1; i <= KeyboardLayout::kSpecialCodes; ++i) {
        if (cellRect(i).contains(pos))
            return i;
    }
    return 0;
}

QString ExtendedCharPanel::toolTipAt(const QPoint &pos) const
{
    // With tooltips off every point counts as no place, giving an empty text.
    const int i = m_toolTips ? cellAt(pos) : 0;
    return i == 0 ? QString() : KeyboardLayout::specialKeystroke(i);
}

bool ExtendedCharPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        showPartToolTip(this, help, toolTipAt(help->pos()), cellRect(cellAt(help->pos())));
        // Returning true keeps QWidget's own tooltip handling from also acting on the event.
        return true;
    }
    return QWidget::event(event);
}

void ExtendedCharPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QColor grid = palette().color(QPalette::Mid);
    const QColor ink = palette().color(QPalette::Text);
    for (int i = 1; i <= KeyboardLayout::kSpecialCodes; ++i) {
        const QRect r = cellRect(i);
        if (!event->region().intersects(r))
            continue;
        painter.setPen(grid);
        // Shrunk by one so the one-pixel pen's right and bottom lines fall inside r and not on the
        // next cell.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(ink);
        // Inset by one pixel so the character never covers the grid lines; captions are stored
        // from 0, places from 1.
        drawCharacterCell(painter, r.adjusted(1, 1, -1, -1), m_labels.font(), m_labels.caption(i - 1));
        if (i == m_current && hasFocus())
            CellKeys::drawFocusFrame(painter, r, ink);
    }
}

void ExtendedCharPanel::mouseMoveEvent(QMouseEvent *event)
{
    // A point between cells leaves the current place where it was.
    if (const int i = cellAt(event->position().toPoint()))
        setCurrentCell(i);
    QWidget::mouseMoveEvent(event);
}

void ExtendedCharPanel::keyPressEvent(QKeyEvent *event)
{
    const auto step = CellKeys::stepOf(event);
    // Keys that are not steps go on to QWidget, so Tab still moves focus on.
    if (!step)
        return QWidget::keyPressEvent(event);
    // GridSteps works on 0-based indices over the count and the columns, hence the shift down and
    // back up.
    setCurrentCell(1 + GridSteps::neighbour(m_current - 1, *step, {KeyboardLayout::kSpecialCodes, kColumns}));
    // What hovering the place shows.
    const QRect r = cellRect(m_current);
    if (m_toolTips)
        QToolTip::showText(mapToGlobal(r.bottomLeft()), KeyboardLayout::specialKeystroke(m_current), this, r);
    event->accept();
}

void ExtendedCharPanel::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Told after the base class has taken focus, so the focus report matches the widget's state.
    CellTableAccessible::focusTaken(this);
}
