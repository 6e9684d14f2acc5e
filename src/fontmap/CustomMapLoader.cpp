/*
 * Loads custom maps onto the FontMap grid. LoadCFMapDlg asks for a file, turns down the map that
 * is already current, records the chosen path and name in the state and calls LoadCFMap. LoadCFMap
 * reads and validates the file through CustomMapFiles, fills the captions and the code table,
 * emits mapFileUsed and then makes the map current.
 */
#include "fontmap/CustomMapLoader.h"

#include "fontmap/CustomMapFiles.h"
#include "fontmap/FontMapGrid.h"
#include "platform/CommonDialog.h"
#include "rules/fontmap/CurrentCustomMap.h"
#include "rules/fontmap/FontMapState.h"

CustomMapLoader::CustomMapLoader(FontMapGrid &grid, FontMapState &state, CurrentCustomMap &map, CustomMapFiles &files,
                                 QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_s(state)
    , m_map(map)
    , m_files(files)
{
}

void CustomMapLoader::LoadCFMap(const QString &path)
{
    // read has already shown its error and closed the slot when it returns nothing, so the load
    // simply stops.
    const std::optional<CustomMapCells> cells = m_files.read(path, m_grid.window());
    if (!cells)
        return;
    showMap(*cells);
    Q_EMIT mapFileUsed(path);
    // The current map takes the open path and name the caller stored in the state, not `path`
    // itself.
    m_map.setLoaded(m_s.CFMOpenPath(), m_s.CFMOpenName());
}

void CustomMapLoader::showMap(const CustomMapCells &cells)
{
    // A cell whose code is 0 gets an empty caption; any other code is shown as its character in
    // the grid's current charset.
    const FontCharset charset = m_grid.charset();
    for (int i = 0; i < FontMapGrid::kCells; ++i)
        m_grid.setCaption(i, cells[i] ? QString(charForCode(cells[i], charset)) : QString());
    m_s.codeTable().fillCustomMap(cells);
}

void CustomMapLoader::LoadCFMapDlg()
{
    const std::optional<QString> path = m_files.chooseToLoad(m_s.CFMLoadFolder());
    if (!path)
        return;
    // This is an exact string comparison with the current map's path.
    if (*path == m_map.path()) {
        showAlreadyLoaded();
        return;
    }
    // The state is updated before the load, and it keeps the new path and name even when the load
    // then fails.
    m_s.setCFMOpenPath(*path);
    m_s.setCFMOpenName(fileTitleOf(*path));
    LoadCFMap(*path);
}

void CustomMapLoader::showAlreadyLoaded() const
{
    m_files.showAlreadyLoaded(m_map.path(), m_grid.window());
}
