/*
 * Builds the design fonts from the installed family that stands in for each named one.
 */
#include "widgets/DesignFonts.h"

#include "platform/FontSubstitute.h"

namespace DesignFonts {

QFont form()
{
    return QFont(substituteFamily(QStringLiteral("MS Sans Serif")), 8);
}

QFont verdana(int points)
{
    return QFont(substituteFamily(QStringLiteral("Verdana")), points);
}

} // namespace DesignFonts
