/*
 * Holds the TextBoard's format and emits one change signal per setter, only when the stored value
 * really differs, so a repeated set sends nothing.
 */
#include "rules/textboard/TextBoardFont.h"

#include <algorithm>

void TextBoardFont::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT nameChanged(name);
}

void TextBoardFont::setSize(int points)
{
    if (points == m_size)
        return;
    m_size = points;
    Q_EMIT sizeChanged(points);
}

void TextBoardFont::setStyle(Style style, bool on)
{
    if (this->style(style) == on)
        return;
    m_styles[style] = on ? 1 : 0;
    Q_EMIT styleChanged(style, on);
}

void TextBoardFont::setColor(int index, const QString &name)
{
    // The text colour is always one of the 16; a stored index outside them means black.
    const int valid = index >= 0 && index <= 15 ? index : 0;
    // Index and name are compared together, so a new name for the same index still emits
    // colorChanged. The index is clamped first: 20 is stored and reported as 0.
    if (valid == m_colorIndex && name == m_colorName)
        return;
    m_colorIndex = valid;
    m_colorName = name;
    Q_EMIT colorChanged(valid);
}

void TextBoardFont::setAlignment(int code)
{
    // Any code other than Right (1) or Center (2), such as 5 or -1, becomes Left.
    const int valid = code == Right || code == Center ? code : Left;
    if (valid == m_alignment)
        return;
    m_alignment = valid;
    Q_EMIT alignmentChanged(valid);
}

void TextBoardFont::setCharset(FontCharset charset)
{
    if (charset == m_charset)
        return;
    m_charset = charset;
    Q_EMIT charsetChanged(charset);
}
