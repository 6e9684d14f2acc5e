#include "tools/CharacterCell.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// How far a span from `low` to `high` moves to lie within `first` to `last`: not at all when it
// does, onto the nearer edge when it stands over one, to the middle when it is the longer.
qreal inward(qreal low, qreal high, qreal first, qreal last)
{
    if (high - low > last - first)
        return (first + last - low - high) / 2;
    if (low < first)
        return first - low;
    if (high > last)
        return last - high;
    return 0;
}

} // namespace

QFont fontFittingCell(const QFont &font, const QRectF &cell, const QString &text)
{
    const auto ink = [&text](const QFont &f) {
        QPainterPath outline;
        outline.addText(QPointF(), f, text);
        return outline.boundingRect().size();
    };
    QSizeF size = ink(font);
    if (size.isEmpty() || (size.width() <= cell.width() && size.height() <= cell.height()))
        return font;
    // Clear of the edges by a pixel, where antialiasing tints the pixel an edge runs through.
    const QSizeF room = cell.size() - QSizeF(1, 1);
    QFont fitted = font;
    const double points = font.pointSizeF();
    // Scaled once by the ratio, then a little more while hinting at the smaller size still
    // leaves the ink a shade too large.
    double scale = std::min(room.width() / size.width(), room.height() / size.height());
    for (int tries = 0; tries < 8 && points * scale >= 1; ++tries) {
        fitted.setPointSizeF(points * scale);
        size = ink(fitted);
        if (size.width() <= room.width() && size.height() <= room.height())
            break;
        scale *= 0.95;
    }
    return fitted;
}

void drawCharacterCell(QPainter &painter, const QRectF &cell, const QFont &font, const QString &text)
{
    // Centred as a line of text is. A character whose ink would then stand over the cell's edge
    // (at large sizes an underscore lies far below the line's middle, a descender below the cell)
    // moves in just as far as it must, so that it shows whole wherever it can.
    const QFontMetricsF metrics(font);
    const QPointF origin(cell.center().x() - metrics.horizontalAdvance(text) / 2,
                         cell.center().y() - metrics.height() / 2 + metrics.ascent());
    QPainterPath outline;
    outline.addText(origin, font, text);
    const QRectF ink = outline.boundingRect();
    QPointF shift;
    if (!ink.isEmpty())
        shift = QPointF(inward(ink.left(), ink.right(), cell.left(), cell.right()),
                        inward(ink.top(), ink.bottom(), cell.top(), cell.bottom()));
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setFont(font);
    painter.drawText(origin + shift, text);
    painter.restore();
}
