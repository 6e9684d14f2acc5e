/*
 * Places the main window's controls in twips by fixed rules rather than anchors. followWindowSize,
 * the resize path, lays out widths again while the FontMap is being rebuilt, and always puts the
 * box and the status bar under the map. ResetLayout restores the designed vertical layout for a
 * size step, and it runs that path itself when the window's size does not change. The event filter
 * turns the split bar's mouse events into drags, releases and double-clicks, which move the split
 * through moveSplit within limits that keep the window inside the work area. UpdateSizeCtrls keeps
 * the size commands in step with the split bar and the step.
 */
#include "app/MainLayout.h"

#include "app/QuorvilControls.h"
#include "app/WindowFrame.h"
#include "fontmap/FontMapGrid.h"
#include "platform/DisplayService.h"
#include "rules/app/LayoutRules.h"
#include "rules/app/MainState.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/CoolBar.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The enabled state a control was given, whatever its toolbar's.
bool givenEnabled(const QWidget *w)
{
    // isEnabledTo(parent) ignores the parent and everything above it, so only the control's own
    // flag counts even while its toolbar is disabled. A control with no parent falls back to
    // isEnabled.
    return w->parentWidget() ? w->isEnabledTo(w->parentWidget()) : w->isEnabled();
}

void keepBandsInRow(CoolBar *bar, int lastBand)
{
    // Bands 2 through lastBand are told not to start a new row, so they follow band 1 on its row.
    // A lastBand below 2 changes nothing.
    for (int band = 2; band <= lastBand; ++band)
        bar->setBandNewRow(band, false);
}

} // namespace

MainLayout::MainLayout(const MainWindowParts &parts, QObject *parent)
    : QObject(parent)
    , MainWindowParts(parts)
{
    // The split bar's mouse events reach eventFilter, which consumes them.
    m_c.SplitBar->installEventFilter(this);
    // Each CoolBar's height change pulls its bands back into one row.
    connect(m_c.CoolBarCM, &CoolBar::heightChanged, this, &MainLayout::CoolBarCM_HeightChanged);
    connect(m_c.CoolBarTB, &CoolBar::heightChanged, this, &MainLayout::CoolBarTB_HeightChanged);
    connect(m_c.clbFontMap, &CoolBar::heightChanged, this, &MainLayout::clbFontMap_HeightChanged);
}

void MainLayout::followWindowSize()
{
    const double tppX = m_s.TwipsPerPixelX;
    if (m_s.fontMap.FMResizing()) {
        // Takes the form width, the views container's designed left, and the current widths of the
        // views container, the FontMap container and the status bar. The TextBoard and its CoolBar
        // then share one width.
        const LayoutRules::Widths w =
            LayoutRules::relaidWidths(m_window.formWidth(), m_s.VCDesignLeft, Twips::width(m_c.ViewsContainer),
                                      Twips::width(m_c.FMapContainer), Twips::width(m_c.StatBar), tppX);
        Twips::setWidth(m_c.CoolBarCM, w.coolBarCM);
        Twips::setWidth(m_c.SplitBar, w.splitBar);
        Twips::setWidth(m_c.TextBoard, w.textBoard);
        Twips::setWidth(m_c.CoolBarTB, w.textBoard);
        Twips::setLeft(m_c.StatBar, w.statBarLeft);
        // The find bar follows whether or not it is open.
        Twips::setLeft(m_c.FindFrame, Twips::left(m_c.TextBoard));
        // The find bar is two pixels narrower than the TextBoard. placeFindBar then spreads its
        // controls across the new width.
        Twips::setWidth(m_c.FindFrame, w.textBoard - 2 * tppX);
        placeFindBar();
    }
    // Only during start-up is the split bar put two pixels above the FontMap container; later its
    // place is kept.
    if (m_s.FirstActivate)
        Twips::setTop(m_c.SplitBar, Twips::top(m_c.FMapContainer) - 2 * m_s.textBoard.TwipsPerPixelY());
    placeUnderMap();
}

void MainLayout::placeUnderMap()
{
    // The box goes exactly at the map's bottom edge, and the status bar shares the box's top.
    Twips::setTop(m_c.LLVContainer, Twips::top(m_c.FMapContainer) + Twips::height(m_c.FMapContainer));
    Twips::setTop(m_c.StatBar, Twips::top(m_c.LLVContainer));
}

void MainLayout::placeFindBar()
{
    // Every find bar control position comes from the frame's width alone. FindOpt[0] takes the
    // whole-word place and FindOpt[1] the match-case place.
    const LayoutRules::FindBarPlaces p = LayoutRules::findBarPlaces(Twips::width(m_c.FindFrame), m_s.TwipsPerPixelX);
    Twips::setWidth(m_c.FindString, p.findStringWidth);
    Twips::setLeft(m_c.FindNextButton, p.findNextLeft);
    Twips::setLeft(m_c.ClearFindButton, p.clearFindLeft);
    Twips::setLeft(m_c.FindOpt[0], p.wholeWordLeft);
    Twips::setLeft(m_c.FindOpt[1], p.matchCaseLeft);
    Twips::setLeft(m_c.CloseFindButton, p.closeFindLeft);
}

bool MainLayout::findBarOpen() const
{
    // Uses isHidden rather than isVisible, so the bar counts as open even while the window itself
    // is not shown.
    return !m_c.FindFrame->isHidden();
}

void MainLayout::SetVCSide(const QString &side)
{
    const double px = m_s.TwipsPerPixelX;
    // On the left, the views container sits 7 pixels in, and the TextBoard and its CoolBar start
    // at 143 pixels. The matching menu command is checked in either case.
    if (side == QLatin1String("L")) {
        m_commands.setChecked(QStringLiteral("VCOnL"), true);
        Twips::setLeft(m_c.ViewsContainer, 7 * px);
        Twips::setLeft(m_c.CoolBarTB, 143 * px);
        Twips::setLeft(m_c.TextBoard, 143 * px);
    } else if (side == QLatin1String("R")) {
        m_commands.setChecked(QStringLiteral("VCOnR"), true);
        Twips::setLeft(m_c.CoolBarTB, 7 * px);
        Twips::setLeft(m_c.TextBoard, 7 * px);
        // Measured after the TextBoard has moved. Example: a board 400 px wide at 7 px puts the
        // container at 7 + 400 + 2 = 409 px.
        Twips::setLeft(m_c.ViewsContainer, Twips::left(m_c.TextBoard) + Twips::width(m_c.TextBoard) + 2 * px);
    }
    // The find bar follows the board at a 2 pixel inset; a closed bar is left where it is.
    if (findBarOpen())
        Twips::setLeft(m_c.FindFrame, Twips::left(m_c.TextBoard) + 2 * px);
}

void MainLayout::ResetLayout(int index)
{
    const double px = m_s.textBoard.TwipsPerPixelY();
    const double viewsBottom = Twips::top(m_c.ViewsContainer) + Twips::height(m_c.ViewsContainer);
    // The TextBoard takes the views container's height less 24 pixels. Example: a 300 px container
    // with an open 26 px find bar leaves 300 − 24 − (26 + 2) = 248 px.
    double boardHeight = Twips::height(m_c.ViewsContainer) - 24 * px;
    // An open find bar keeps its place under the TextBoard, above the FontMap's CoolBar.
    if (findBarOpen())
        boardHeight -= Twips::height(m_c.FindFrame) + 2 * px;
    Twips::setHeight(m_c.TextBoard, boardHeight);
    if (findBarOpen())
        Twips::setTop(m_c.FindFrame, Twips::top(m_c.TextBoard) + boardHeight + 2 * px);
    // The FontMap goes 2 pixels below the views container, and the split bar into the 2 pixel gap
    // above it.
    Twips::setTop(m_c.FMapContainer, viewsBottom + 2 * px);
    Twips::setTop(m_c.SplitBar, Twips::top(m_c.FMapContainer) - 2 * px);
    // A maximised window keeps its size. When the size does not change no resize handler
    // runs, so its steps are taken here: the box and the status bar go under the moved
    // FontMap, and a rebuilt map's widths are laid.
    const bool resized =
        !m_window.maximized() && m_window.setFormSize(LayoutRules::standardWindowSize(index, m_s.TwipsPerPixelX, px));
    if (!resized)
        followWindowSize();
    UpdateSizeCtrls();
    // The keyboard goes back to the TextBoard only when no FontMap rebuild is under way.
    if (!m_s.fontMap.FMResizing())
        focusTextBoard();
}

void MainLayout::UpdateSizeCtrls()
{
    QWidget *sizeBox = m_c.pbxSetFMapSize;
    const QString larger = QStringLiteral("FMLarger");
    const QString smaller = QStringLiteral("FMSmaller");
    // Only a shown split bar sets these commands. When it is lowered below kSplitBarHighestPx
    // pixels, the size box, Larger and Smaller go off and Realign goes on; at or above that place,
    // the reverse.
    if (!m_c.SplitBar->isHidden()) {
        const bool lowered =
            Twips::top(m_c.SplitBar) > LayoutRules::kSplitBarHighestPx * m_s.textBoard.TwipsPerPixelY();
        sizeBox->setEnabled(!lowered);
        m_commands.setEnabled(larger, !lowered);
        m_commands.setEnabled(smaller, !lowered);
        m_commands.setEnabled(QStringLiteral("FMRealign"), lowered);
    }
    // The box's own enabled state, just set or left from before, decides whether Larger and
    // Smaller may be switched back on.
    const bool sizing = givenEnabled(sizeBox);
    // Larger is off at the largest step, and Smaller is off at step 1, whatever the split bar
    // says. Away from those limits each is enabled only while sizing is on, and is otherwise left
    // as it was.
    if (m_s.fontMap.SizeIndex() == m_s.fontMap.MaxSizeIndex())
        m_commands.setEnabled(larger, false);
    else if (sizing)
        m_commands.setEnabled(larger, true);
    if (m_s.fontMap.SizeIndex() == 1)
        m_commands.setEnabled(smaller, false);
    else if (sizing)
        m_commands.setEnabled(smaller, true);
}

LayoutRules::SplitBarLimits MainLayout::splitBarLimits(bool windowMayMove) const
{
    const QRectF area = m_display.workArea();
    const LayoutRules::SplitBarLimits limits =
        LayoutRules::splitBarLimits(area.height(), Twips::height(m_c.FMapContainer), m_s.textBoard.TwipsPerPixelY());
    // A maximised window keeps its size whatever the bar does.
    if (m_window.maximized())
        return limits;
    // Where the platform places the windows, the window's place is not known.
    const bool below = !windowMayMove && m_display.placesWindows();
    // With `below`, the room is the gap between the window's bottom and the work area's bottom.
    // Otherwise it is the area's height less the window's height, as if the window could move up
    // to the top.
    const double room = below ? area.top() + area.height() - (m_window.formTop() + m_window.formHeight())
                              : area.height() - m_window.formHeight();
    return LayoutRules::keepingWindowInside(limits, Twips::top(m_c.SplitBar), room);
}

void MainLayout::moveSplit(double newTop, double delta)
{
    Twips::setTop(m_c.SplitBar, newTop);
    // The TextBoard takes up the change in height, so its top stays put while everything below it
    // shifts by delta.
    Twips::setHeight(m_c.TextBoard, Twips::height(m_c.TextBoard) + delta);
    if (findBarOpen())
        Twips::setTop(m_c.FindFrame,
                      Twips::top(m_c.TextBoard) + Twips::height(m_c.TextBoard) + 2 * m_s.textBoard.TwipsPerPixelY());
    // The casts give the initializer list one element type.
    for (QWidget *w :
         {static_cast<QWidget *>(m_c.FMapContainer), m_c.LLVContainer, static_cast<QWidget *>(m_c.StatBar)})
        Twips::setTop(w, Twips::top(w) + delta);
    // A maximised window keeps its height; any other window grows or shrinks by the same delta.
    if (!m_window.maximized())
        m_window.setFormSize(QSizeF(m_window.formWidth(), m_window.formHeight() + delta));
}

void MainLayout::SplitBar_MouseMove(Qt::MouseButtons buttons, double y)
{
    // buttons must equal LeftButton exactly, so a drag holding the left button together with
    // another button is ignored.
    if (buttons != Qt::LeftButton)
        return;
    const double top = Twips::top(m_c.SplitBar);
    // No value means the bar stays where it is. The integer delta serves both for the bar's new
    // top and for every control that follows it.
    if (const std::optional<int> delta =
            LayoutRules::splitBarDragDelta(top, y, splitBarLimits(false), m_s.textBoard.TwipsPerPixelY()))
        moveSplit(top + *delta, *delta);
}

void MainLayout::SplitBar_MouseUp(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    // The size commands are refreshed only when the drag ends, not on each move.
    UpdateSizeCtrls();
    focusTextBoard();
}

void MainLayout::SplitBar_DblClick()
{
    // The window moves up as far as it must to take the lowest place.
    const LayoutRules::SplitBarJump jump =
        LayoutRules::splitBarDoubleClick(Twips::top(m_c.SplitBar), splitBarLimits(true));
    if (jump.kind == LayoutRules::SplitBarJump::Move)
        moveSplit(jump.newTop, jump.delta);
    else if (jump.kind == LayoutRules::SplitBarJump::Reset)
        ResetLayout(m_s.fontMap.SizeIndex() - 1);
    // Focus returns to the TextBoard whether the bar moved, was reset or stayed.
    focusTextBoard();
}

void MainLayout::CoolBarCM_HeightChanged()
{
    // The command CoolBar and the TextBoard's CoolBar keep four bands in one row; the FontMap's
    // CoolBar keeps three.
    keepBandsInRow(m_c.CoolBarCM, 4);
}

void MainLayout::CoolBarTB_HeightChanged()
{
    keepBandsInRow(m_c.CoolBarTB, 4);
}

void MainLayout::clbFontMap_HeightChanged()
{
    keepBandsInRow(m_c.clbFontMap, 3);
}

bool MainLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_c.SplitBar) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The position is relative to the split bar and is turned into twips by kPerQtUnit, as
            // SplitBar_MouseMove expects.
            SplitBar_MouseMove(mouse->buttons(), mouse->position().y() * Twips::kPerQtUnit);
            return true;
        }
        case QEvent::MouseButtonRelease: SplitBar_MouseUp(static_cast<QMouseEvent *>(event)->button()); return true;
        case QEvent::MouseButtonDblClick: SplitBar_DblClick(); return true;
        default: break;
        }
    }
    // Handled split bar events returned true above, so the bar itself never sees them. Other
    // events and other objects get QObject's default handling.
    return QObject::eventFilter(watched, event);
}
