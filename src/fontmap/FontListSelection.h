#pragma once

#include <QString>

// The font list as the TextBoard's files use it: whether a face is listed, and which face is
// chosen and selected. The main window's is FontChoice.
class FontListSelection
{
public:
    virtual ~FontListSelection() = default;

    // True when an item has exactly that name; FontIndex then becomes its index (the item is
    // not selected).
    virtual bool FontInCombo(const QString &name) = 0;
    // Selects the item FontIndex (set by FontInCombo).
    virtual void showFontIndex() = 0;
    // TBFontName, without selecting anything.
    virtual void setChosenName(const QString &name) = 0;
    // Selects TBFontName's item.
    virtual void selectLastFont() = 0;

protected:
    FontListSelection() = default;
    FontListSelection(const FontListSelection &) = default;
    FontListSelection &operator=(const FontListSelection &) = default;
};
