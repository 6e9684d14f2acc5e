/*
 * Rounds a double half to even and reads the inline edit's text as a font size within kMin..kMax,
 * leaving the parsing to numberFromEditText.
 */
#include "rules/fonts/FontSizeRules.h"

#include "rules/fonts/EditedNumber.h"

#include <cmath>
#include <limits>

namespace FontSizeRules {

int roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    value = qBound<double>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max());
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double rounded = lower;
    // A half goes up only from an odd floor: 12.5 has floor 12, so it stays 12, while 13.5 has
    // floor 13 and becomes 14.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1;
    return int(rounded);
}

std::optional<int> sizeFromEditText(const QString &text)
{
    return numberFromEditText(text, kMin, kMax);
}

} // namespace FontSizeRules
