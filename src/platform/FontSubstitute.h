#pragma once

#include <QString>

// The installed family fontconfig draws a requested family with: the family itself when
// it is installed, else its configured stand-in (Liberation Sans for Arial, say).
//
// Each name is matched once and the answer kept for the run. A family that is not installed
// costs Qt a search of every installed family against its whole fallback list each time a
// font names it (tens of milliseconds with a few thousand fonts); a font that names the
// stand-in instead finds it at once and draws the same.
QString substituteFamily(const QString &family);
