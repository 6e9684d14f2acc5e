/*
 * Holds the Toggles menu's options and copies tooltips and the colour scheme into the shared
 * globals whenever either one changes.
 */
#include "rules/app/Toggles.h"

#include "core/GlobalDeclarations.h"

Toggles::Toggles(QObject *parent)
    : QObject(parent)
{
    // The globals start out matching the all-true defaults, before any set call.
    globals().gToolTips = m_on[ToolTips];
    globals().gColorScheme = m_on[ColorScheme];
}

void Toggles::set(Option option, bool on)
{
    if (m_on[option] == on)
        return;
    m_on[option] = on;
    if (option == ToolTips)
        globals().gToolTips = on;
    else if (option == ColorScheme)
        globals().gColorScheme = on;
    Q_EMIT changed(option, on);
}
