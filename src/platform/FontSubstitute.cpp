/*
 * Asks fontconfig's current configuration which installed family it would draw a requested family
 * with, and keeps each answer in a table for the rest of the run, so any name reaches fontconfig
 * at most once.
 */
#include "platform/FontSubstitute.h"

#include <QHash>

#include <fontconfig/fontconfig.h>

namespace {

QString matchedFamily(const QString &family)
{
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    if (!pattern)
        return family;
    // Config substitution and then default values go in before FcFontMatch, as fontconfig's
    // matching expects; a failed parse or match leaves the name as asked.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    QString found = family;
    FcChar8 *name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        found = QString::fromUtf8(reinterpret_cast<const char *>(name));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

QString substituteFamily(const QString &family)
{
    // The fonts installed when the run began are the ones the program lists; the program runs
    // on one thread.
    static QHash<QString, QString> matched;
    auto it = matched.constFind(family);
    if (it == matched.cend())
        it = matched.insert(family, matchedFamily(family));
    return *it;
}
