#pragma once

#include <QFont>

// The fonts the forms were designed in, as the installed families that draw them. The forms
// are laid out in twips for these fonts, so they draw their captions in them whatever font the
// desktop hands the program: a larger desktop font cuts no caption.
namespace DesignFonts {

// "MS Sans Serif" at 8 points: the main window's and most forms' own font.
QFont form();

// "Verdana" at `points`: the font of the message box, the colour dialogs, the About box, the
// full-screen preview and the FontBrowser's font name.
QFont verdana(int points);

} // namespace DesignFonts
