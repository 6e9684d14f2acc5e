/*
 * A toolbar whose buttons are found by string key. m_keys keeps the order of adding, and m_buttons
 * maps each key to its action, tag, tooltip text, drop-down menu and image key. insertButton
 * connects triggered to buttonClick(key) and marks the button widget with its key and this event
 * filter. Drop-down buttons get their own menu, which reports opening and 1-based entry choices.
 * Lookups by an unknown key yield an empty Button: a null action, a null menu and empty strings.
 */
#include "widgets/ToolBar.h"

#include "widgets/Pictures.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>
#include <QWidgetAction>

namespace {

// The key of the button a widget of the toolbar stands for.
constexpr char kKeyProperty[] = "toolBarKey";

} // namespace

ToolBar::ToolBar(const QString &name, QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    // Classic toolbar buttons, 23 pixels wide with no gaps, come from the program's style.
    setContentsMargins(0, 0, 0, 0);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Qt's button for the buttons that a narrow band hides has no name of its own.
    if (auto *more = findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly))
        more->setAccessibleName(QStringLiteral("More Buttons"));
}

// Makes a new action owned by the toolbar, named by its key; only Style::Check makes it checkable.
QAction *ToolBar::addButton(const QString &key, const QString &tag, Style style)
{
    auto *action = new QAction(this);
    action->setObjectName(key);
    action->setCheckable(style == Style::Check);
    return insertButton(key, action, tag, style);
}

// Uses the caller's action as it is, so checking or enabling the button acts on that action.
QAction *ToolBar::addCommand(const QString &key, QAction *command, const QString &tag, Style style)
{
    return insertButton(key, command, tag, style);
}

QAction *ToolBar::insertButton(const QString &key, QAction *action, const QString &tag, Style style)
{
    // A key may be added once; the assertion checks this only in debug builds.
    Q_ASSERT_X(!m_buttons.contains(key), "ToolBar::addButton", qPrintable(key));
    addAction(action);
    Button button{action, tag, {}, nullptr, {}};
    connect(action, &QAction::triggered, this, [this, key] { Q_EMIT buttonClick(key); });
    // widgetForAction gives the button Qt made for the action. When that is no QToolButton, the
    // button gets no key property, no filter and no drop-down.
    auto *tool = qobject_cast<QToolButton *>(widgetForAction(action));
    if (tool) {
        tool->setObjectName(key);
        tool->setProperty(kKeyProperty, key);
        tool->installEventFilter(this);
    }
    if (style == Style::DropDown && tool) {
        // The list belongs to the button alone: a menu on the action would also hang under
        // the command's menu item.
        auto *menu = new QMenu(tool);
        menu->setObjectName(key + QStringLiteral("Menu"));
        tool->setMenu(menu);
        tool->setPopupMode(QToolButton::MenuButtonPopup);
        connect(menu, &QMenu::aboutToShow, this, [this, key] { Q_EMIT buttonDropDown(key); });
        connect(menu, &QMenu::triggered, this, [this, key, menu](QAction *entry) {
            // indexOf counts from 0 and gives -1 when not found, so the first entry reports 1 and
            // an entry not in the list reports 0.
            Q_EMIT buttonMenuClick(key, int(menu->actions().indexOf(entry)) + 1);
        });
        button.menu = menu;
    }
    // keys() reads its order from m_keys.
    m_keys.append(key);
    m_buttons.insert(key, button);
    return action;
}

// A widget put on the toolbar gets the key property and filter itself; it has no buttonClick
// connection and no menu.
QAction *ToolBar::addWidgetButton(const QString &key, const QString &tag, QWidget *widget)
{
    QAction *action = addWidget(widget);
    action->setObjectName(key);
    widget->setProperty(kKeyProperty, key);
    widget->installEventFilter(this);
    m_keys.append(key);
    m_buttons.insert(key, Button{action, tag, {}, nullptr, {}});
    return action;
}

QAction *ToolBar::button(const QString &key) const
{
    // An unknown key gives the default Button, whose action is null; the getters below rely on
    // that.
    return m_buttons.value(key).action;
}

QStringList ToolBar::keys() const
{
    return m_keys;
}

int ToolBar::value(const QString &key) const
{
    QAction *b = button(key);
    // Gives 1 when checked and 0 otherwise, including for an unknown key.
    return b && b->isChecked() ? 1 : 0;
}

void ToolBar::setValue(const QString &key, int value)
{
    // Any nonzero value checks the button.
    if (QAction *b = button(key))
        b->setChecked(value != 0);
}

bool ToolBar::isButtonEnabled(const QString &key) const
{
    QAction *b = button(key);
    return b && b->isEnabled();
}

void ToolBar::setButtonEnabled(const QString &key, bool enabled)
{
    if (QAction *b = button(key))
        b->setEnabled(enabled);
}

QString ToolBar::tag(const QString &key) const
{
    return m_buttons.value(key).tag;
}

QString ToolBar::buttonToolTip(const QString &key) const
{
    return m_buttons.value(key).toolTip;
}

void ToolBar::setButtonToolTip(const QString &key, const QString &text)
{
    // An unknown key is ignored. The text is only stored here and is shown by eventFilter.
    const auto it = m_buttons.find(key);
    if (it != m_buttons.end())
        it->toolTip = text;
}

bool ToolBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only tooltip events on the watched button widgets are handled here.
    if (event->type() != QEvent::ToolTip)
        return QToolBar::eventFilter(watched, event);
    // The button shows its own text, never its command's caption (what an action shows when
    // its tooltip is empty).
    const QString key = watched->property(kKeyProperty).toString();
    const QString text = m_buttons.value(key).toolTip;
    // An empty text hides any shown tooltip. Returning true in both cases keeps Qt from showing
    // the action's text instead.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, static_cast<QWidget *>(watched));
    return true;
}

QMenu *ToolBar::buttonMenu(const QString &key) const
{
    return m_buttons.value(key).menu;
}

void ToolBar::setButtonImage(const QString &key, const QString &imageKey)
{
    // An unknown key is ignored. The image key is remembered for buttonImage and looked up in
    // m_imageList for the icon.
    const auto it = m_buttons.find(key);
    if (it == m_buttons.end())
        return;
    it->image = imageKey;
    it->action->setIcon(Pictures::icon(m_imageList, imageKey));
}

QString ToolBar::buttonImage(const QString &key) const
{
    return m_buttons.value(key).image;
}
