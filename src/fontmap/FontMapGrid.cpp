#include "fontmap/FontMapGrid.h"

#include "fontmap/FontMapGridAccessible.h"
#include "widgets/CellKeys.h"
#include "widgets/ColorResolve.h"
#include "widgets/Twips.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>


FontMapGrid::FontMapGrid(QWidget *parent)
    : QWidget(parent)
{
    // Before anything can ask for this widget's interface, which Qt then keeps.
    FontMapGridAccessible::install();
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_font.setStyleStrategy(QFont::NoFontMerging);
}

void FontMapGrid::setCaption(int index, const QString &caption)
{
    if (m_cells[index].caption == caption)
        return;
    m_cells[index].caption = caption;
    m_runs[index].reset();
    update(cellRect(index));
    CellTableAccessible::cellChanged(this, index);
}

void FontMapGrid::setCurrentCell(int index)
{
    if (m_currentCell == index)
        return;
    if (hasFocus() && m_currentCell >= 0)
        update(cellRect(m_currentCell));
    m_currentCell = index;
    if (hasFocus() && m_currentCell >= 0)
        update(cellRect(m_currentCell));
    CellTableAccessible::currentCellChanged(this, index);
}

void FontMapGrid::pressCell(int index)
{
    Q_EMIT cellMouseDown(index, Qt::LeftButton, mapToGlobal(cellRect(index).center()));
}

void FontMapGrid::openCellMenu(int index)
{
    Q_EMIT cellMouseDown(index, Qt::RightButton, mapToGlobal(cellRect(index).bottomLeft()));
}

void FontMapGrid::setForeColor(int index, ColorValue color)
{
    if (m_cells[index].foreColor == color)
        return;
    m_cells[index].foreColor = color;
    update(cellRect(index));
}

void FontMapGrid::setBackColor(int index, ColorValue color)
{
    if (m_cells[index].backColor == color)
        return;
    m_cells[index].backColor = color;
    update(cellRect(index));
}

void FontMapGrid::setBorderStyle(int index, int style)
{
    if (m_cells[index].borderStyle == style)
        return;
    m_cells[index].borderStyle = style;
    update(cellRect(index));
}

MapSizeSteps::Cells FontMapGrid::cellGeometries() const
{
    MapSizeSteps::Cells twips;
    for (int i = 0; i < kCells; ++i)
        twips[i] = m_cells[i].twips;
    return twips;
}

void FontMapGrid::setCellGeometries(const MapSizeSteps::Cells &twips)
{
    for (int i = 0; i < kCells; ++i)
        m_cells[i].twips = twips[i];
    update();
}

void FontMapGrid::setCellFont(const QFont &font, FontCharset charset)
{
    m_font = font;
    m_charset = charset;
    m_font.setStyleStrategy(QFont::NoFontMerging);
    // Its glyphs are looked up when first drawn: start-up sets the font more than once.
    m_glyphs = FontGlyphs(m_font);
    m_runs.fill(std::nullopt);
    update();
}

QRect FontMapGrid::cellRect(int index) const
{
    const QRectF &t = m_cells[index].twips;
    const int x = Twips::toQt(t.left());
    const int y = Twips::toQt(t.top());
    return QRect(x, y, Twips::toQt(t.left() + t.width()) - x, Twips::toQt(t.top() + t.height()) - y);
}

int FontMapGrid::cellAt(const QPoint &pos) const
{
    // Cells overlap by their shared border line; the later cell wins, as the later
    // control lay on top.
    for (int i = kCells - 1; i >= 0; --i) {
        if (cellRect(i).contains(pos))
            return i;
    }
    return -1;
}

void FontMapGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (int i = 0; i < kCells; ++i) {
        const QRect r = cellRect(i);
        if (event->region().intersects(r))
            paintFontMapCell(painter, r, m_cells[i], m_glyphs, glyphsOf(i), palette());
    }
    if (hasFocus() && m_currentCell >= 0 && event->region().intersects(cellRect(m_currentCell)))
        CellKeys::drawFocusFrame(painter, cellRect(m_currentCell),
                                 resolveColor(m_cells[m_currentCell].foreColor, palette()));
}

const FontGlyphs::Run &FontMapGrid::glyphsOf(int index) const
{
    std::optional<FontGlyphs::Run> &run = m_runs[index];
    if (!run)
        run = m_glyphs.run(m_cells[index].caption);
    return *run;
}

void paintFontMapCell(QPainter &painter, const QRect &r, const FontMapCell &cell, const FontGlyphs &glyphs,
                      const FontGlyphs::Run &caption, const QPalette &palette)
{
    painter.save();
    painter.setClipRect(r);
    painter.fillRect(r, resolveColor(cell.backColor, palette));
    painter.setPen(resolveColor(cell.foreColor, palette));
    glyphs.drawCentred(painter, r, caption);
    if (cell.borderStyle == 1) {
        painter.setPen(palette.color(QPalette::Shadow));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void FontMapGrid::mouseMoveEvent(QMouseEvent *event)
{
    const int index = cellAt(event->position().toPoint());
    if (index >= 0)
        Q_EMIT cellMouseMove(index);
    QWidget::mouseMoveEvent(event);
}

void FontMapGrid::mousePressEvent(QMouseEvent *event)
{
    const int index = cellAt(event->position().toPoint());
    if (index >= 0)
        Q_EMIT cellMouseDown(index, event->button(), event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

void FontMapGrid::keyPressEvent(QKeyEvent *event)
{
    const int current = std::max(m_currentCell, 0);
    if (const auto step = CellKeys::stepOf(event))
        Q_EMIT cellKeyMove(GridSteps::neighbour(current, *step));
    else if (CellKeys::isPress(event))
        pressCell(current);
    else if (CellKeys::isMenu(event))
        openCellMenu(current);
    else
        return QWidget::keyPressEvent(event);
    event->accept();
}

void FontMapGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // The Menu key; a right click has opened its menu on the press already.
    if (event->reason() != QContextMenuEvent::Keyboard)
        return QWidget::contextMenuEvent(event);
    openCellMenu(std::max(m_currentCell, 0));
    event->accept();
}

void FontMapGrid::focusInEvent(QFocusEvent *event)
{
    // Qt repaints the widget for the frame.
    QWidget::focusInEvent(event);
    CellTableAccessible::focusTaken(this);
}
