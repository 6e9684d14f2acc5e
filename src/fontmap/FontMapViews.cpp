/*
 * Ties the three views to ViewSettings. Each showAndFollow call gets the current state as its
 * first values and a change signal to follow, so the labels match the state from construction on.
 * Commands only change ViewSettings, and shownChanged brings each change back to showView. The
 * Zoom size comes from the slider, the number's inline edit and zoomSizeChanged. An event filter
 * on the views' widgets opens the right-click menus and keeps the number's edit shut while Zoom is
 * off.
 */
#include "fontmap/FontMapViews.h"

#include "fontmap/FontMapControls.h"
#include "rules/fonts/EditedNumber.h"
#include "widgets/ActionCollection.h"
#include "widgets/FormDesign.h"
#include "widgets/MainMenu.h"
#include "widgets/SizeNumberEdit.h"
#include "widgets/StateBinding.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>

#include <algorithm>
#include <array>

namespace {

// Each view and its Views menu item.
constexpr std::array<ViewSettings::View, 3> kViews = {ViewSettings::Zoom, ViewSettings::Code, ViewSettings::KeyStroke};
// popUpViewMenu indexes this array by the View value itself, so its entries follow that value's
// order.
constexpr std::array<const char *, 3> kViewItems = {"ViewZoom", "ViewCode", "ViewKS"};

QString onOff(bool on)
{
    // A view that is off shows this word in place of its values, including the Zoom size number.
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}

} // namespace

FontMapViews::FontMapViews(FontMapControls &controls, ViewSettings &views, ActionCollection &commands, MainMenu &menu,
                           QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_views(views)
    , m_menu(menu)
{
    for (const ViewSettings::View view : kViews) {
        showAndFollow(
            &m_views, &ViewSettings::shownChanged, this,
            [this, view](ViewSettings::View which, bool on) {
                // shownChanged reports every view's change, so each lambda keeps only its own
                // view's.
                if (which == view)
                    showView(view, on);
            },
            view, m_views.isShown(view));
    }
    showAndFollow(&m_views, &ViewSettings::zoomSizeChanged, this, &FontMapViews::showZoomSize, m_views.zoomSize());
    // "All Views" is checked exactly while the three views are on.
    QAction *all = commands.action(QStringLiteral("ViewAll"));
    // The check is worked out again after any view's change, and it is connected with the action
    // as receiver.
    showAndFollow(&m_views, &ViewSettings::shownChanged, all, [this, all] { all->setChecked(allShown()); });
    commands.onTriggered(QStringLiteral("ViewAll"), this, &FontMapViews::ViewAll_Click);
    connect(m_c.ZoomSizeSlider, &QSlider::sliderMoved, this, &FontMapViews::ZoomSizeSlider_Scroll);
    // The edit belongs to its number label.
    new SizeNumberEdit(
        m_c.ZoomSizeNumber,
        [this] {
            // The edit is made on the number's first click and kept in the controls. It takes the
            // label's font so that it looks like the number it covers.
            m_c.ZoomSizeEdit =
                FormDesign::inlineEditOver(m_c.ZoomSizeNumber, "ZoomSizeEdit", QStringLiteral("Enter zoom size"));
            m_c.ZoomSizeEdit->setFont(m_c.ZoomSizeNumber->font());
            return m_c.ZoomSizeEdit;
        },
        m_c.ZoomSizeSlider, [this] { Q_EMIT textBoardFocusRequested(); },
        [](const QString &text) {
            // Typed text is read as a zoom size between kMinZoomSize and kMaxZoomSize.
            return numberFromEditText(text, ViewSettings::kMinZoomSize, ViewSettings::kMaxZoomSize);
        });
    // Installed after the edit's own watch, so that this one sees the number's clicks first.
    for (QWidget *w : {static_cast<QWidget *>(m_c.ViewsContainer), static_cast<QWidget *>(m_c.ZoomSizeLabel),
                       static_cast<QWidget *>(m_c.ZoomSizeNumber), static_cast<QWidget *>(m_c.ZoomSizeSlider),
                       static_cast<QWidget *>(m_c.TextZoom), static_cast<QWidget *>(m_c.CVACover),
                       static_cast<QWidget *>(m_c.KVACover)})
        w->installEventFilter(this);
}

void FontMapViews::SetZoomView(bool on)
{
    setView(ViewSettings::Zoom, on);
}

void FontMapViews::SetCodeView(bool on)
{
    setView(ViewSettings::Code, on);
}

void FontMapViews::SetKeyStrokeView(bool on)
{
    setView(ViewSettings::KeyStroke, on);
}

void FontMapViews::setView(ViewSettings::View view, bool on)
{
    // A change of the state shows itself (shownChanged); an unchanged one is shown again.
    if (m_views.isShown(view) == on)
        showView(view, on);
    else
        m_views.setShown(view, on);
}

void FontMapViews::showView(ViewSettings::View view, bool on)
{
    switch (view) {
    case ViewSettings::Zoom:
        // A disabled slider cannot change the letter size while Zoom is off. Turning Zoom on shows
        // the slider's value again, and turning it off clears the zoomed text.
        m_c.ZoomSizeSlider->setEnabled(on);
        if (on) {
            m_c.ZoomSizeNumber->setText(QString::number(m_c.ZoomSizeSlider->value()));
        } else {
            m_c.TextZoom->clear();
            m_c.ZoomSizeNumber->setText(onOff(false));
        }
        break;
    case ViewSettings::Code:
        for (QLabel *code : {m_c.AscCode, m_c.HexCode, m_c.OctCode, m_c.BinCode})
            code->setText(onOff(on));
        break;
    case ViewSettings::KeyStroke: m_c.KS->setText(onOff(on)); break;
    }
}

bool FontMapViews::allShown() const
{
    // The check holds only when every one of the three views is shown.
    return std::all_of(kViews.cbegin(), kViews.cend(), [this](ViewSettings::View v) { return m_views.isShown(v); });
}

void FontMapViews::ViewAll_Click(bool checked)
{
    // Each call goes through setView. With Zoom and Code on and KeyStroke off, checking the item
    // redraws Zoom and Code in place, and only KeyStroke is switched through setShown.
    SetZoomView(checked);
    SetCodeView(checked);
    SetKeyStrokeView(checked);
}

void FontMapViews::setZoomLetterSize(int points)
{
    // The label's own font is copied so its family and styles stay, and only the point size
    // changes.
    QFont letter = m_c.TextZoom->font();
    letter.setPointSize(points);
    m_c.TextZoom->setFont(letter);
}

void FontMapViews::showZoomSize(int points)
{
    setZoomLetterSize(points);
    // The letter follows the size even while Zoom is off. The number shows it only while Zoom is
    // on, and keeps "Off" otherwise.
    if (m_views.isShown(ViewSettings::Zoom))
        m_c.ZoomSizeNumber->setText(QString::number(points));
}

void FontMapViews::ZoomSizeSlider_Scroll(int value)
{
    setZoomLetterSize(value);
    m_c.ZoomSizeNumber->setText(QString::number(value));
    // Focus goes back to the TextBoard so that typing continues there after the drag.
    Q_EMIT textBoardFocusRequested();
}

void FontMapViews::popUpViewMenu(ViewSettings::View view, const QPoint &globalPos)
{
    // A menu of its own holding the view's item: hiding the Views menu's other items would hide
    // their toolbar buttons too, which are the same commands.
    QMenu popup(m_c.ViewsContainer);
    popup.addAction(m_menu.item(QString::fromLatin1(kViewItems[view])));
    popup.exec(globalPos);
}

bool FontMapViews::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // The number opens its edit only while the Zoom view is on.
    if (watched == m_c.ZoomSizeNumber && event->type() == QEvent::MouseButtonRelease
        && !m_views.isShown(ViewSettings::Zoom))
        return true;
    // Only a right press opens a menu; left presses and all releases go on to the widget.
    if (event->type() != QEvent::MouseButtonPress || mouse->button() != Qt::RightButton)
        return QObject::eventFilter(watched, event);
    // Zoom covers every watched widget but the two covers: the container, size label, number,
    // slider and zoomed text. A right click on the slider opens the Zoom item.
    ViewSettings::View view = ViewSettings::Zoom;
    if (watched == m_c.CVACover)
        view = ViewSettings::Code;
    else if (watched == m_c.KVACover)
        view = ViewSettings::KeyStroke;
    popUpViewMenu(view, mouse->globalPosition().toPoint());
    // The press is consumed, so the widget does not act on it as well.
    return true;
}
