/*
 * Holds the FontMap's foreground and background choices and its two switches, and signals only
 * when a value really changes. setFore and setBack both pass through setColors, so any colour
 * change emits a single colorsChanged. storedFore, storedBack and store copy the choices between
 * this object and the settings fields.
 */
#include "rules/fonts/FontMapColors.h"

// The default foreground is Window Text, cell 8 of tab 1. The default background is Window
// Background, cell 5 of tab 1.
FontMapColors::FontMapColors(QObject *parent)
    : QObject(parent)
    , m_fore{kWindowText, 1, 8, QStringLiteral("Window Text")}
    , m_back{kWindowBackground, 1, 5, QStringLiteral("Window Background")}
{
}

void FontMapColors::setFore(const Choice &choice)
{
    setColors(choice, m_back);
}

void FontMapColors::setBack(const Choice &choice)
{
    setColors(m_fore, choice);
}

void FontMapColors::setColors(const Choice &fore, const Choice &back)
{
    // Choice compares all four fields, so a choice that differs only in paletteRef, index or name
    // still counts as a change and emits.
    if (fore == m_fore && back == m_back)
        return;
    m_fore = fore;
    m_back = back;
    Q_EMIT colorsChanged();
}

void FontMapColors::setHilite(bool on)
{
    if (on == m_hilite)
        return;
    m_hilite = on;
    Q_EMIT hiliteChanged(on);
}

void FontMapColors::setBorders(bool on)
{
    if (on == m_borders)
        return;
    m_borders = on;
    Q_EMIT bordersChanged(on);
}

FontMapColors::Choice FontMapColors::storedFore(const Settings &settings)
{
    return {settings.FMForeColor, settings.FMForePaletteRef, settings.FMForeColorIndex, settings.FMForeColorName};
}

FontMapColors::Choice FontMapColors::storedBack(const Settings &settings)
{
    return {settings.FMBackColor, settings.FMBackPaletteRef, settings.FMBackColorIndex, settings.FMBackColorName};
}

// This writes the fields that storedFore and storedBack read, so reading them back yields the same
// choices.
void FontMapColors::store(const Choice &fore, const Choice &back, Settings &settings)
{
    settings.FMForeColor = fore.color;
    settings.FMForePaletteRef = fore.paletteRef;
    settings.FMForeColorIndex = fore.index;
    settings.FMForeColorName = fore.name;
    settings.FMBackColor = back.color;
    settings.FMBackPaletteRef = back.paletteRef;
    settings.FMBackColorIndex = back.index;
    settings.FMBackColorName = back.name;
}
