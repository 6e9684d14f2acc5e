/*
 * Builds a menu caption; rank 3 and "A&B.txt" give "&3 A&&B.txt".
 */
#include "rules/app/RecentFiles.h"

QString recentFileCaption(int rank, const QString &name)
{
    QString shown = name;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(rank).arg(shown);
}
