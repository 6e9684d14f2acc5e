/*
 * Wires the custom map commands to their handlers and keeps the map's controls in step with the
 * current map. The constructor binds the four File actions and passes on toolbar drop-down and
 * menu-click events only for the Load button. New and Edit leave showing the editor to whoever
 * answers editorRequested. Edit reloads the map afterwards only when the editor reports, through
 * gCFMapSaved, that it saved to the map's own file. Unload clears the open path, the map and the
 * file slot, then rebuilds the standard codes.
 */
#include "fontmap/CustomMapCommands.h"

#include "core/GlobalDeclarations.h"
#include "fontmap/CustomMapLoader.h"
#include "fontmap/FontMapCommands.h"
#include "fontmap/FontMapControls.h"
#include "platform/QcmFile.h"
#include "rules/fontmap/CurrentCustomMap.h"
#include "rules/fontmap/CustomMapName.h"
#include "rules/fontmap/FontMapState.h"
#include "widgets/ActionCollection.h"
#include "widgets/CoolBar.h"
#include "widgets/StateBinding.h"
#include "widgets/ToolBar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace {

// Only the toolbar button with this key has a drop-down, and the handlers below act for no other
// key.
const QString kLoadButton = QStringLiteral("CFMapLoad");
// The CoolBar band that holds the map's name label, shown only while a map is loaded.
constexpr int kNameBand = 3;

} // namespace

CustomMapCommands::CustomMapCommands(FontMapControls &controls, FontMapState &state, ActionCollection &commands,
                                     CurrentCustomMap &map, const Parts &parts, QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_s(state)
    , m_commands(commands)
    , m_map(map)
    , m_parts(parts)
{
    commands.onTriggered(QStringLiteral("FileCFMNew"), this, &CustomMapCommands::FileCFMNew_Click);
    commands.onTriggered(QStringLiteral("FileCFMLoad"), this, &CustomMapCommands::FileCFMLoad_Click);
    commands.onTriggered(QStringLiteral("FileCFMEdit"), this, &CustomMapCommands::FileCFMEdit_Click);
    commands.onTriggered(QStringLiteral("FileCFMUnld"), this, &CustomMapCommands::FileCFMUnld_Click);
    connect(m_c.tlbCustFMap, &ToolBar::buttonDropDown, this, [this](const QString &key) {
        if (key == kLoadButton)
            tlbCustFMap_ButtonDropDown();
    });
    connect(m_c.tlbCustFMap, &ToolBar::buttonMenuClick, this, [this](const QString &key, int index) {
        if (key == kLoadButton)
            tlbCustFMap_ButtonMenuClick(index);
    });
    showAndFollow(&m_map, &CurrentCustomMap::changed, this, &CustomMapCommands::UpdateMapCtrls);
}

void CustomMapCommands::FileCFMNew_Click()
{
    Q_EMIT editorRequested(QString());
}

void CustomMapCommands::FileCFMLoad_Click()
{
    m_parts.loader.LoadCFMapDlg();
}

void CustomMapCommands::FileCFMEdit_Click()
{
    GlobalDeclarations &g = globals();
    // Cleared first, so that a set flag after the emit can only come from this editor run, since
    // the signal returns after the modal editor has closed.
    g.gCFMapSaved = false;
    // The editor opens on the current map's path, which is kept as the open path.
    m_s.setCFMOpenPath(m_map.path());
    m_s.setCFMOpenName(m_map.name());
    Q_EMIT editorRequested(m_s.CFMOpenPath());
    // The map is read again from the file the editor wrote, so the main window shows the saved
    // changes.
    if (g.gCFMapSaved)
        m_parts.loader.LoadCFMap(m_s.CFMOpenPath());
}

void CustomMapCommands::FileCFMUnld_Click()
{
    m_s.setCFMOpenPath(QString());
    m_s.setCFMOpenName(QString());
    m_map.clear();
    m_parts.slot.close();
    // With no custom map loaded, the code table goes back to the standard map's.
    m_parts.fontMap.SetupFMapCodes();
}

void CustomMapCommands::tlbCustFMap_ButtonDropDown()
{
    QMenu *menu = m_c.tlbCustFMap->buttonMenu(kLoadButton);
    // Rebuilt on each drop-down, so the menu lists the recent maps as they stand now.
    menu->clear();
    // Ranks run from 1, and the loop stops at the first rank not in use, so at most kMax items
    // appear.
    const RecentFileList<5> &list = m_parts.recentMaps;
    // The entries read as the menu items do, without their "&", rank and space.
    for (int i = 1; i <= list.kMax && list(i).inUse(); ++i)
        menu->addAction(recentFileCaption(i, list(i).name).mid(3));
}

void CustomMapCommands::tlbCustFMap_ButtonMenuClick(int index)
{
    // Choosing the map that is already loaded only shows the notice and reloads nothing.
    if (m_parts.recentMaps(index).path() == m_map.path()) {
        m_parts.loader.showAlreadyLoaded();
        return;
    }
    Q_EMIT recentMapChosen(index);
}

void CustomMapCommands::UpdateMapCtrls()
{
    const bool loaded = m_map.isLoaded();
    m_commands.setEnabled(QStringLiteral("FileCFMEdit"), loaded);
    m_commands.setEnabled(QStringLiteral("FileCFMUnld"), loaded);
    m_c.clbFontMap->setBandVisible(kNameBand, loaded);
    if (!loaded)
        return;
    // A long name is cut short with an ellipsis rather than running out of its label or its band.
    QLabel *label = m_c.lblCFMName;
    // The room is the label's width, cut to how far the band's box reaches past the label's left
    // edge. For example, a 200-pixel label at x 40 in a 180-pixel box gets 140. A negative room is
    // raised to 0.
    const int room = std::min(label->width(), m_c.pbxCFMName->width() - label->x());
    label->setText(
        QFontMetrics(label->font()).elidedText(customMapDisplayName(m_map.name()), Qt::ElideRight, std::max(room, 0)));
}
