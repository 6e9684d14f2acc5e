/*
 * Splits after the last '/'; none found gives cut 0, all name.
 */
#include "rules/app/PathParts.h"

PathParts splitPath(const QString &path)
{
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/')) + 1;
    return {path.left(cut), path.mid(cut)};
}
