#include "core/StartFolders.h"

#include <QDir>

namespace StartFolders {

namespace {

// The folder that holds a clean path: "/" for a path in the root, the empty text for a bare name.
QString parentOf(const QString &path)
{
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        return QString();
    return cut == 0 ? QStringLiteral("/") : path.left(cut);
}

} // namespace

QString documentsOrHome(const QString &documents, const QString &home, const IsFolder &isFolder)
{
    return !documents.isEmpty() && isFolder(documents) ? documents : home;
}

QString nearestFolder(const QString &folder, const IsFolder &isFolder)
{
    // Only a path from the root: Qt counts ":/x", a resource, as absolute too.
    if (!folder.startsWith(QLatin1Char('/')))
        return QString();
    // From the root down: below a level that is no folder nothing is one, so the walk ends
    // at the first level that is missing, and a path of any length costs only the levels
    // that exist.
    const QString path = QDir::cleanPath(folder);
    if (!isFolder(QStringLiteral("/")))
        return QString();
    qsizetype found = 1; // the length of the deepest folder found: "/" so far
    for (qsizetype end = 1; end < path.size(); ++end) {
        end = path.indexOf(QLatin1Char('/'), end);
        if (end < 0)
            end = path.size();
        if (!isFolder(path.left(end)))
            break;
        found = end;
    }
    return path.left(found);
}

DialogStart dialogStart(const QString &initDir, const QString &fileName, const QString &fallback,
                        const IsFolder &isFolder)
{
    QString folder = initDir;
    QString name = fileName;
    if (!name.isEmpty()) {
        const bool own = QDir::isAbsolutePath(name) || folder.isEmpty();
        const QString full = QDir::cleanPath(own ? name : folder + QLatin1Char('/') + name);
        if (QDir::isAbsolutePath(full) && isFolder(full)) {
            folder = full;
            name.clear();
        } else if (name.contains(QLatin1Char('/'))) {
            folder = parentOf(full);
            name = full.mid(full.lastIndexOf(QLatin1Char('/')) + 1);
        }
    }
    folder = nearestFolder(folder, isFolder);
    if (folder.isEmpty())
        folder = nearestFolder(fallback, isFolder);
    return {folder, name};
}

} // namespace StartFolders
