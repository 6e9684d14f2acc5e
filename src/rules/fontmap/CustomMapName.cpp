/*
 * Strips a trailing .qcm, matched in any letter case, from a map file name for display.
 */
#include "rules/fontmap/CustomMapName.h"

QString customMapDisplayName(const QString &fileName)
{
    static const QLatin1String extension(".qcm");
    if (fileName.endsWith(extension, Qt::CaseInsensitive))
        return fileName.chopped(extension.size());
    return fileName;
}
