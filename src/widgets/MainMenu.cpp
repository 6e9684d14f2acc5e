/*
 * Records the menu table in maps keyed by name and builds QMenu objects lazily. addMenu makes
 * top-level menus at once but records a submenu only as an action with a parent; addItem and
 * addSeparator append to a menu's entry list. fill turns a menu's entries into its contents when
 * the menu first opens or is asked for through menu(), making submenus recursively, and m_filled
 * keeps any menu from being filled twice.
 */
#include "widgets/MainMenu.h"

#include "widgets/ActionCollection.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace {

// A menu whose checked items all show a check mark: the chosen one of an exclusive choice
// (ActionCollection::makeExclusive) too, where Qt would draw a radio bullet. The choice stays
// exclusive; only its look is that of any checked item.
class CheckMarkMenu final : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override
    {
        QMenu::initStyleOption(option, action);
        // The base call sets Exclusive for an action in an exclusive group; changing only this
        // field afterwards keeps every other option field as Qt set it.
        if (option->checkType == QStyleOptionMenuItem::Exclusive)
            option->checkType = QStyleOptionMenuItem::NonExclusive;
    }
};

} // namespace

MainMenu::MainMenu(QMenuBar *bar, ActionCollection &commands, QWidget *window)
    : QObject(window)
    , m_bar(bar)
    , m_window(window)
    , m_commands(commands)
{
}

void MainMenu::addMenu(const QString &parent, const QString &name, const QString &caption)
{
    if (parent.isEmpty()) {
        auto *menu = new CheckMarkMenu(caption, m_bar);
        m_bar->addMenu(menu);
        menu->setObjectName(name);
        // The menu action carries the same name, so item() finds the bar entry under the menu's
        // name.
        menu->menuAction()->setObjectName(name);
        m_topLevel.append(name);
        m_menus.insert(name, menu);
        m_items.insert(name, menu->menuAction());
        // Filled before it shows: Qt lays a menu out after this signal.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, name] { fill(menu, name); });
        return;
    }
    // For now a submenu is only its item; fill makes its QMenu when the parent menu is filled.
    auto *item = new QAction(caption, this);
    item->setObjectName(name);
    // The parent link marks this entry as a submenu for fill and lets topLevelOf walk up to the
    // bar.
    m_parents.insert(name, parent);
    m_entries[parent].append(item);
    m_items.insert(name, item);
}

QAction *MainMenu::addItem(const QString &menu, const QString &name, const QString &caption, const QString &shortcut,
                           bool checkable)
{
    QAction *action = m_commands.add(name, caption, checkable);
    if (!shortcut.isEmpty()) {
        action->setShortcut(QKeySequence(shortcut));
        action->setShortcutContext(Qt::WindowShortcut);
        // Added to the window, so the shortcut works even before the menu that holds the item has
        // been filled.
        m_window->addAction(action);
    }
    m_entries[menu].append(action);
    m_items.insert(name, action);
    return action;
}

QAction *MainMenu::addSeparator(const QString &menu, const QString &name)
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    separator->setObjectName(name);
    m_entries[menu].append(separator);
    m_items.insert(name, separator);
    return separator;
}

void MainMenu::fill(QMenu *menu, const QString &name)
{
    if (m_filled.contains(name))
        return;
    m_filled.insert(name);
    for (QAction *entry : m_entries.value(name)) {
        const QString entryName = entry->objectName();
        // An entry is treated as a submenu only if it was recorded with a parent; items and
        // separators are added as they are.
        if (m_parents.contains(entryName)) {
            auto *submenu = new CheckMarkMenu(entry->text(), menu);
            submenu->setObjectName(entryName);
            m_menus.insert(entryName, submenu);
            // Filled at once, so a submenu's whole tree exists as soon as its top-level menu does.
            fill(submenu, entryName);
            entry->setMenu(submenu);
        }
        menu->addAction(entry);
    }
}

QString MainMenu::topLevelOf(const QString &name) const
{
    QString top = name;
    // Follows parent links up to a name that has none: for submenu B under menu A, B gives A, and
    // a name without a parent gives itself.
    while (m_parents.contains(top))
        top = m_parents.value(top);
    return top;
}

QAction *MainMenu::item(const QString &name) const
{
    return m_items.value(name);
}

QMenu *MainMenu::menu(const QString &name)
{
    const QString top = topLevelOf(name);
    // Filling the top-level menu creates the submenus below it, so m_menus holds the requested
    // submenu afterwards; a name that is not a menu gives null.
    if (QMenu *topMenu = m_menus.value(top))
        fill(topMenu, top);
    return m_menus.value(name);
}

void MainMenu::setVisible(const QString &name, bool visible)
{
    if (QAction *a = item(name))
        a->setVisible(visible);
}
