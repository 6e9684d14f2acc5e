/*
 * Holds the live custom colour set, reading it from the store at most once and writing it back on
 * request; setColors signals only when the set really differs.
 */
#include "rules/fontmap/CustomColorState.h"

CustomColorState::CustomColorState(Registry &store, QObject *parent)
    : QObject(parent)
    , m_settings(store)
{
}

void CustomColorState::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    setColors(CustomColors::read(m_settings));
}

void CustomColorState::save()
{
    CustomColors::save(m_settings, m_colors);
}

void CustomColorState::setColors(const CustomColorSet &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    Q_EMIT colorsChanged();
}
