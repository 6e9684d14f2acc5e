/*
 * Places widgets in twips at 15 twips per Qt unit. The exact twips rectangle is kept in a dynamic
 * property on the widget, so later reads return unrounded values. Each setter reads that
 * rectangle, changes one edge or size and places the widget again. A widget never placed is read
 * from its geometry times 15.
 */
#include "widgets/Twips.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

constexpr char kProperty[] = "quorvilTwips";

} // namespace

namespace Twips {

int toQt(double twips)
{
    // Halves round away from zero: 22.5 twips is 1.5 units and gives 2, and -7.5 gives -1.
    return int(std::lround(twips / kPerQtUnit));
}

QRect toQt(const QRectF &twips)
{
    const int x = toQt(twips.left());
    const int y = toQt(twips.top());
    // Rounding each edge, not the width: left 10 and width 10 give x 1 and right edge 1, so width
    // 0. A neighbour starting at 20 twips then also starts at 1.
    return QRect(x, y, toQt(twips.left() + twips.width()) - x, toQt(twips.top() + twips.height()) - y);
}

void place(QWidget *widget, const QRectF &twips)
{
    widget->setProperty(kProperty, twips);
    const QRect r = toQt(twips);
    // A negative width or height in twips is clamped to 0 on screen, while the stored twips keep
    // it.
    widget->setGeometry(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
}

QRectF rect(const QWidget *widget)
{
    const QVariant stored = widget->property(kProperty);
    if (stored.isValid())
        return stored.toRectF();
    const QRect g = widget->geometry();
    // Converts the current pixel geometry to twips exactly, for example x 4 becomes 60.
    return QRectF(g.x() * kPerQtUnit, g.y() * kPerQtUnit, g.width() * kPerQtUnit, g.height() * kPerQtUnit);
}

double left(const QWidget *widget)
{
    return rect(widget).left();
}
double top(const QWidget *widget)
{
    return rect(widget).top();
}
double width(const QWidget *widget)
{
    return rect(widget).width();
}
double height(const QWidget *widget)
{
    return rect(widget).height();
}

void setLeft(QWidget *widget, double value)
{
    // Going through rect first stores the widget's current geometry for a widget never placed.
    // moveLeft keeps the width, and setWidth below keeps the left edge.
    QRectF r = rect(widget);
    r.moveLeft(value);
    place(widget, r);
}

void setTop(QWidget *widget, double value)
{
    QRectF r = rect(widget);
    r.moveTop(value);
    place(widget, r);
}

void setWidth(QWidget *widget, double value)
{
    QRectF r = rect(widget);
    r.setWidth(value);
    place(widget, r);
}

void setHeight(QWidget *widget, double value)
{
    QRectF r = rect(widget);
    r.setHeight(value);
    place(widget, r);
}

} // namespace Twips
