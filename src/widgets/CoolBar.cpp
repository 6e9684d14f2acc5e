/*
 * Lays the bar's bands out left to right, each band's control sized to its stored twips width
 * inside a one-unit margin, and reports height changes in twips. Adding a band, changing a band's
 * width or visibility, and each resize all run the layout again, so the controls' geometry follows
 * the band list.
 */
#include "widgets/CoolBar.h"

#include "widgets/Twips.h"

#include <QResizeEvent>

CoolBar::CoolBar(const QString &name, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
}

int CoolBar::addBand(QWidget *child, double widthTwips)
{
    child->setParent(this);
    m_bands.append(Band{child, widthTwips, true, false});
    layoutBands();
    // The new band's number counts from 1, so the first band added returns 1.
    return int(m_bands.size());
}

double CoolBar::bandLeastWidth(int band) const
{
    const QWidget *child = m_bands[band - 1].child;
    const QSize hint = child->sizeHint();
    // Without a valid size hint, the child's own children stand in: childrenRect().right() + 1 is
    // the width they reach from x = 0.
    const int content = hint.isValid() ? hint.width() : child->childrenRect().right() + 1;
    // The 2 covers the one-unit inset that layoutBands leaves on each side of the child.
    return (content + 2) * Twips::kPerQtUnit;
}

void CoolBar::setBandWidth(int band, double widthTwips)
{
    m_bands[band - 1].width = widthTwips;
    layoutBands();
}

void CoolBar::setBandVisible(int band, bool visible)
{
    m_bands[band - 1].visible = visible;
    layoutBands();
}

void CoolBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutBands();
    // An old height below 0 marks the widget's first resize, which signals nothing.
    if (event->oldSize().height() >= 0 && event->oldSize().height() != event->size().height())
        Q_EMIT heightChanged(event->size().height() * Twips::kPerQtUnit);
}

void CoolBar::layoutBands()
{
    // Bands sit in order from the left edge, each at its own width; a hidden band takes no room.
    double left = 0;
    for (const Band &band : std::as_const(m_bands)) {
        band.child->setVisible(band.visible);
        if (!band.visible)
            continue;
        const int x = Twips::toQt(left);
        // Both edges are rounded from the running twips total rather than from each width alone,
        // so rounding never adds up and neighbouring bands meet exactly.
        const int w = Twips::toQt(left + band.width) - x;
        // One unit stays clear on every side; std::max keeps a band narrower than 2 units at zero
        // size rather than negative.
        band.child->setGeometry(x + 1, 1, std::max(0, w - 2), std::max(0, height() - 2));
        left += band.width;
    }
}
