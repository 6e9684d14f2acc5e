/*
 * Keeps the two recent-file menus in step with the lists in MainState. The constructor binds each
 * numbered menu command to a click handler for its rank. The Update methods put a path at rank 1,
 * record its folder as the list's load folder and redraw the menu. The click handlers check the
 * file and then hand it to the injected Loaders. Ranks count from 1 in both the lists and the item
 * names, so rank i is item "FileMRU(i)" or "CFMRU(i)".
 */
#include "app/RecentFilesMenu.h"

#include "app/CheckFilePath.h"
#include "rules/app/MainState.h"
#include "textboard/TextBoardDocument.h"
#include "widgets/ActionCollection.h"
#include "widgets/MainMenu.h"
#include "widgets/Message.h"

#include <QAction>
#include <QMenu>

namespace {

// The folder of the newest entry, without its trailing separator.
template<int Max>
QString newestFolder(const RecentFileList<Max> &list)
{
    // Only called right after pushRecentFile, so rank 1 is in use; its folder ends in a separator,
    // which chop(1) drops, so "C:\Docs\" gives "C:\Docs".
    QString folder = list(1).folder;
    folder.chop(1);
    return folder;
}

} // namespace

RecentFilesMenu::RecentFilesMenu(MainMenu &menu, MainState &state, TextBoardDocument &document,
                                 ActionCollection &commands, FileChecks &checks, Messages &messages, Loaders loaders)
    : m_menu(menu)
    , m_s(state)
    , m_document(document)
    , m_checks(checks)
    , m_messages(messages)
    , m_loaders(std::move(loaders))
{
    // Each lambda captures its own i by value, so item "FileMRU(3)" always loads rank 3, whatever
    // path that rank holds when clicked.
    for (int i = 1; i <= m_s.FileMRUList.kMax; ++i)
        commands.onTriggered(QStringLiteral("FileMRU(%1)").arg(i), &m_menu, [this, i] { FileMRU_Click(i); });
    for (int i = 1; i <= m_s.CFMRUList.kMax; ++i)
        commands.onTriggered(QStringLiteral("CFMRU(%1)").arg(i), &m_menu, [this, i] { CFMRU_Click(i); });
}

void RecentFilesMenu::UpdateFileMRU(const QString &path)
{
    pushRecentFile(m_s.FileMRUList, path);
    m_document.setTBLoadFolder(newestFolder(m_s.FileMRUList));
    showList(m_s.FileMRUList, QStringLiteral("FileMRU"), QStringLiteral("FileSep3"));
}

void RecentFilesMenu::UpdateCFMRU(const QString &path)
{
    pushRecentFile(m_s.CFMRUList, path);
    m_s.fontMap.setCFMLoadFolder(newestFolder(m_s.CFMRUList));
    showList(m_s.CFMRUList, QStringLiteral("CFMRU"), QStringLiteral("FileSep2"));
}

void RecentFilesMenu::LoadSaveTB_ButtonDropDown(QMenu *dropDown) const
{
    dropDown->clear();
    // Reads each caption back from its menu item, so showList must have set the captions first;
    // the loop stops at the first rank not in use, because used ranks run without gaps from 1.
    for (int i = 1; i <= m_s.FileMRUList.kMax && m_s.FileMRUList(i).inUse(); ++i)
        dropDown->addAction(m_menu.item(QStringLiteral("FileMRU(%1)").arg(i))->text().mid(3));
}

void RecentFilesMenu::showLists()
{
    showList(m_s.FileMRUList, QStringLiteral("FileMRU"), QStringLiteral("FileSep3"));
    showList(m_s.CFMRUList, QStringLiteral("CFMRU"), QStringLiteral("FileSep2"));
}

template<int Max>
void RecentFilesMenu::showList(const RecentFileList<Max> &list, const QString &itemName, const QString &separator)
{
    // Only shows items; an item past the last used rank keeps whatever visibility it had.
    for (int i = 1; i <= Max && list(i).inUse(); ++i) {
        QAction *item = m_menu.item(QStringLiteral("%1(%2)").arg(itemName).arg(i));
        item->setText(recentFileCaption(i, list(i).name));
        item->setVisible(true);
    }
    // The separator is shown exactly when rank 1's item is, i.e. when the list has at least one
    // entry.
    m_menu.setVisible(separator, m_menu.item(itemName + QStringLiteral("(1)"))->isVisible());
}

void RecentFilesMenu::FileMRU_Click(int index)
{
    // The entry is copied, so a later change to the list during the load does not change the path
    // or folder used below.
    const RecentFile entry = m_s.FileMRUList(index);
    const QString path = entry.path();
    // A refusal returns quietly, before the file check, so no error message is shown.
    if (!m_loaders.checkLoadedFile(path))
        return;
    if (!CheckFilePath(m_checks, path, messageTitle(" File Load Error"), m_messages, m_menu.window()))
        return;
    // Folder and open path and name are set before loadTextFile runs, as Loaders requires.
    m_document.setTBLoadFolder(entry.folder);
    m_document.setOpenFile(path, entry.name);
    m_loaders.loadTextFile(path);
}

void RecentFilesMenu::CFMRU_Click(int index)
{
    const RecentFile entry = m_s.CFMRUList(index);
    const QString path = entry.path();
    // Custom maps have no already-loaded check: only the file check gates the load.
    if (!CheckFilePath(m_checks, path, messageTitle(" Custom Map Load Error"), m_messages, m_menu.window()))
        return;
    m_s.fontMap.setCFMLoadFolder(entry.folder);
    m_s.fontMap.setCFMOpenPath(path);
    m_s.fontMap.setCFMOpenName(entry.name);
    m_loaders.loadCustomMap(path);
}
