#pragma once

#include <QString>

class FontCatalog;
class Messages;
class QComboBox;
class QWidget;

// A font whose file is damaged is never shown: where the user picks one, the program says so
// and goes back to the font it showed before.

// The message that a font is damaged and left out of the font lists, over `window`.
void showDamagedFont(const QString &family, Messages &messages, QWidget *window);

// When the face chosen in a font box is damaged: says so, takes it out of the box (if it is
// still there), selects the face `shown` again and returns true.
bool refuseDamagedChoice(QComboBox *box, const QString &shown, const FontCatalog &fonts, Messages &messages);
