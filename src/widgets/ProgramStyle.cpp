/*
 * Wraps the Fusion style and changes only how toolbars look. Toolbars get no frame, no item margin
 * and no gap between items. Tool buttons sitting directly on a toolbar get a fixed padding around
 * their contents. The toolbar's extension button takes its horizontal and vertical pictures from
 * Pictures.
 */
#include "widgets/ProgramStyle.h"

#include "widgets/Pictures.h"

#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>

namespace {

// Around a toolbar button's picture (and its drop-down arrow).
constexpr int kButtonExtraWidth = 7;
// With 16 by 16 contents a button comes out 23 by 22, and with no gaps neighbouring buttons touch.
constexpr int kButtonExtraHeight = 6;

// True only when the widget's direct parent is a toolbar; a null widget gives false.
bool inToolBar(const QWidget *widget)
{
    return widget && qobject_cast<const QToolBar *>(widget->parentWidget());
}

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // These three metrics are zeroed only when the widget asked about is the toolbar itself.
    if (qobject_cast<const QToolBar *>(widget)) {
        switch (metric) {
        case PM_ToolBarFrameWidth:
        case PM_ToolBarItemMargin:
        case PM_ToolBarItemSpacing: return 0;
        default: break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                     const QWidget *widget) const
{
    // The fixed padding replaces Fusion's own sizing for these buttons rather than adding to it.
    if (type == CT_ToolButton && inToolBar(widget))
        return contentsSize + QSize(kButtonExtraWidth, kButtonExtraHeight);
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton: return Pictures::moreButtons(Qt::Horizontal);
    case SP_ToolBarVerticalExtensionButton: return Pictures::moreButtons(Qt::Vertical);
    default: return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}
