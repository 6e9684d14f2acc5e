/*
 * A modal colour picker with three tabs, Preset, System and Custom, each holding a ColorGrid.
 * Callers reach it through pickPaletteColor, which writes the current choice into the global
 * exchange variables (gColorIndex, gPaletteRef, gColorValue), runs the dialog and reads them back.
 * OK writes the chosen cell into those globals; Cancel leaves them alone. The custom cells mirror
 * CustomColorState: each showing takes a snapshot that Cancel restores, and each edit goes through
 * setCustomColors, whose colorsChanged signal redraws the cells. A label edit is driven by the
 * checkable Label button, whose toggled signal both starts and ends the edit.
 */
#include "fontmap/FMColorPalette.h"

#include "core/ColorGridMoves.h"
#include "core/GlobalDeclarations.h"
#include "rules/fontmap/CustomColorState.h"
#include "rules/fontmap/PaletteCells.h"
#include "rules/fonts/FontMapColors.h"
#include "widgets/ColorGrid.h"
#include "widgets/ColorResolve.h"
#include "widgets/DesignFonts.h"
#include "widgets/Message.h"
#include "widgets/ModalDialog.h"
#include "widgets/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>

namespace {

using namespace PaletteCells;

// Design of the dialog, in twips. Pages lie under the tab bar; a page's controls are placed
// relative to its top, 360 below the tab control's.
constexpr QRectF kTabBar(75, 75, 5295, 360);
// All three pages share this rectangle; SSTabColor_Click shows only the one for the current tab.
constexpr QRectF kPage(75, 435, 5295, 3240);
// The grid heights are in page order: Preset, System, Custom.
constexpr std::array<double, 3> kContainerHeights = {2985, 2115, 2535};
constexpr ColorGridLayout kGridLayout{{255, 255}, {615, 435}, {420, 240}, {630, 450}};
// The System page's name label. Its rectangle, like those of the Custom page's controls below, is
// measured from the page's top.
constexpr QRectF kSCLabel(255, 2235, 4725, 315);
constexpr QRectF kColorButton(255, 2640, 975, 330);
constexpr QRectF kTextButton(1290, 2640, 735, 330);
constexpr QRectF kCCLabel(2085, 2640, 2460, 330);
constexpr QRectF kRCBack(4665, 2655, 315, 315);
// This rectangle is relative to the RCBack frame, not to the page.
constexpr QRectF kResetButton(30, 30, 255, 255); // in RCBack
constexpr QRectF kLabel1(75, 3750, 2625, 210);
constexpr QRectF kCurrentColorBlock(75, 3975, 210, 210);
constexpr QRectF kCurrentColorLabel(345, 3945, 2355, 270);
constexpr QRectF kButton1(2775, 3855, 1290, 330);
constexpr QRectF kButton2(4125, 3855, 1290, 330);
// Below the current colour's label, which ends on the designed client area's bottom edge, the
// window keeps the margin its tab bar keeps at the left.
constexpr QSizeF kClientArea(5445, kCurrentColorLabel.bottom() + kTabBar.left());
// The longest label the edit box accepts, in characters.
constexpr int kLabelLength = 20;

const QString kResetTitle = QStringLiteral("Reset Custom Color Blocks");

// The tags of the buttons, which the tooltips show.
const QString kColorButtonTag = QStringLiteral("Change Custom Color");
const QString kTextButtonTag = QStringLiteral("Change Custom Color Label");
const QString kResetButtonTag = QStringLiteral("Reset All Custom Colors");
const QString kButton1Tag = QStringLiteral("OK");
const QString kButton2Tag = QStringLiteral("Cancel");

// The widget is named, placed at a twips rectangle and returned unchanged, so it can be built,
// placed and stored in one expression.
template<typename W>
W *placed(W *widget, const char *name, const QRectF &twips)
{
    widget->setObjectName(QString::fromLatin1(name));
    Twips::place(widget, twips);
    return widget;
}

// Plain text keeps labels read from the store from being taken as rich text.
QLabel *framedLabel(QWidget *parent, const char *name, const QRectF &twips)
{
    auto *label = placed(new QLabel(parent), name, twips);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRectF &twips)
{
    auto *b = placed(new QPushButton(text, parent), name, twips);
    // Enter belongs to the grids and the label edit, never to a default button.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// buildControls runs before Form_Load because Form_Load fills the Custom grid that buildControls
// creates. The size is fixed to the designed client area converted from twips.
FMColorPalette::FMColorPalette(CustomColorState &customColors, CommonDialog &dialog, Messages &messages,
                               const FontMapColors &schemeColors, QWidget *parent)
    : QDialog(parent)
    , m_customColors(customColors)
    , m_dialog(dialog)
    , m_messages(messages)
    , m_schemeColors(schemeColors)
{
    setObjectName(QStringLiteral("FMColorPalette"));
    setWindowTitle(QStringLiteral("Select A Color"));
    setFont(DesignFonts::verdana(8));
    setFixedSize(Twips::toQt(kClientArea.width()), Twips::toQt(kClientArea.height()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    buildControls();
    Form_Load();
}

void FMColorPalette::buildControls()
{
    // Tabs are added in palette order, so a tab's index equals its palette reference; the rest of
    // the dialog uses m_tab->currentIndex() directly as that reference.
    m_tab = placed(new QTabBar(this), "SSTabColor", kTabBar);
    m_tab->setExpanding(false);
    m_tab->setDrawBase(false);
    const std::array<const char *, 3> containers = {"PColorContainer", "SColorContainer", "CColorContainer"};
    for (int ref = Preset; ref <= Custom; ++ref) {
        m_tab->addTab(tabCaption(ref));
        // The page frames are children of the dialog, not of the tab bar; the tab bar only picks
        // which page is visible.
        m_pages[ref] = placed(new QFrame(this), "", kPage);
        m_pages[ref]->setFrameShape(QFrame::StyledPanel);
        m_grids[ref] = placed(new ColorGrid(kGridLayout, cellCount(ref), m_pages[ref]), containers[ref],
                              QRectF(0, 0, kPage.width(), kContainerHeights[ref]));
        m_grids[ref]->setAccessibleName(tabCaption(ref));
    }
    // Grid cells are numbered from 1. Preset cells are named by their number, so cell 7 is called
    // "7".
    for (int cell = 1; cell <= kPresetCount; ++cell) {
        grid(Preset)->setColor(cell, presetColor(cell));
        grid(Preset)->setName(cell, QString::number(cell));
    }
    for (int cell = 1; cell <= kSystemCount; ++cell) {
        grid(System)->setColor(cell, systemCellColor(cell));
        grid(System)->setName(cell, systemColorName(cell));
    }

    m_scLabel = framedLabel(m_pages[System], "SCLabel", kSCLabel);
    QWidget *custom = m_pages[Custom];
    m_colorButton = button(custom, "ColorButton", QStringLiteral("Color..."), kColorButton);
    m_textButton = button(custom, "TextButton", QStringLiteral("Label"), kTextButton);
    m_textButton->setCheckable(true);
    m_ccLabel = framedLabel(custom, "CCLabel", kCCLabel);
    // The edit sits exactly over CCLabel and stays hidden until a label edit starts, so it looks
    // like the label turning editable.
    m_ccText = placed(new QLineEdit(custom), "CCText", kCCLabel);
    m_ccText->setMaxLength(kLabelLength);
    m_ccText->setAccessibleName(kTextButtonTag);
    m_ccText->setAlignment(Qt::AlignCenter);
    m_ccText->hide();
    auto *rcBack = placed(new QFrame(custom), "RCBack", kRCBack);
    rcBack->setFrameShape(QFrame::Panel);
    rcBack->setFrameShadow(QFrame::Sunken);
    m_resetButton = button(rcBack, "ResetButton", QStringLiteral("R"), kResetButton);

    auto *currentCaption = placed(new QLabel(QStringLiteral("Current Color:"), this), "Label1", kLabel1);
    m_currentColorBlock = placed(new QLabel(this), "CurrentColorBlock", kCurrentColorBlock);
    currentCaption->setBuddy(m_currentColorBlock);
    m_currentColorBlock->setFrameShape(QFrame::Box);
    m_currentColorBlock->setAutoFillBackground(true);
    m_currentColorLabel = placed(new QLabel(this), "CurrentColorLabel", kCurrentColorLabel);
    m_currentColorLabel->setTextFormat(Qt::PlainText);
    m_button1 = button(this, "Button1", QStringLiteral("Ok"), kButton1);
    m_button2 = button(this, "Button2", QStringLiteral("Cancel"), kButton2);

    connect(m_tab, &QTabBar::currentChanged, this, &FMColorPalette::SSTabColor_Click);
    for (int ref = Preset; ref <= Custom; ++ref) {
        // A double click or Enter in any grid accepts, just as OK does.
        connect(grid(ref), &ColorGrid::cellDoubleClicked, this, &FMColorPalette::Button1_Click);
        connect(grid(ref), &ColorGrid::enterPressed, this, &FMColorPalette::Button1_Click);
    }
    connect(grid(System), &ColorGrid::currentChanged, this,
            [this](int cell) { showWhole(m_scLabel, grid(System)->name(cell)); });
    // A label edit belongs to the cell it began on: moving the selection ends it first.
    connect(grid(Custom), &ColorGrid::currentChanged, this, [this](int cell) {
        m_textButton->setChecked(false);
        showWhole(m_ccLabel, grid(Custom)->name(cell));
    });
    // A click ends an edit even when it lands on the cell already selected. Because m_commitLabel
    // was set to true when the edit began, the text is kept.
    connect(grid(Custom), &ColorGrid::cellClicked, this, [this] { m_textButton->setChecked(false); });
    connect(m_colorButton, &QPushButton::clicked, this, &FMColorPalette::ColorButton_Click);
    // toggled, not clicked, so that unchecking from code (endLabelEdit, a tab change, a grid move)
    // also runs the end of the edit.
    connect(m_textButton, &QPushButton::toggled, this, &FMColorPalette::TextButton_Click);
    connect(m_resetButton, &QPushButton::clicked, this, &FMColorPalette::ResetButton_Click);
    connect(m_button1, &QPushButton::clicked, this, &FMColorPalette::Button1_Click);
    connect(m_button2, &QPushButton::clicked, this, &FMColorPalette::Button2_Click);
}

void FMColorPalette::Form_Load()
{
    // The signal is connected after the first fill. From then on every change to the state,
    // including this dialog's own setCustomColors, redraws the Custom cells.
    m_customColors.load();
    showCustomColors();
    // Another palette (the Options dialog's) may change them while this one is hidden.
    connect(&m_customColors, &CustomColorState::colorsChanged, this, &FMColorPalette::showCustomColors);
}

CustomColorSet FMColorPalette::customColors() const
{
    return m_customColors.colors();
}

void FMColorPalette::showCustomColors()
{
    // The set is indexed from 0 and the cells from 1, so cell n shows entry n-1.
    const CustomColorSet &colors = m_customColors.colors();
    for (int cell = 1; cell <= kCustomCount; ++cell) {
        grid(Custom)->setColor(cell, colors[cell - 1].color);
        grid(Custom)->setName(cell, colors[cell - 1].label);
    }
}

void FMColorPalette::setCustomColors(const CustomColorSet &colors)
{
    // The cells follow the state.
    m_customColors.setColors(colors);
}

void FMColorPalette::SetupToolTips()
{
    // Run on each showing, so a change to gToolTips takes effect the next time the palette opens.
    // Turning them off sets each tooltip to an empty string.
    const bool on = globals().gToolTips;
    for (ColorGrid *g : m_grids)
        g->setToolTipsShown(on);
    const std::pair<QPushButton *, const QString &> tagged[] = {
        {m_colorButton, kColorButtonTag}, {m_textButton, kTextButtonTag}, {m_resetButton, kResetButtonTag},
        {m_button1, kButton1Tag},         {m_button2, kButton2Tag},
    };
    for (const auto &[widget, tag] : tagged)
        widget->setToolTip(on ? tag : QString());
}

void FMColorPalette::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The activation steps belong to a showing, which a call to show() starts. The desktop
    // activates the window again when the colour dialog or a message box closes over it, and
    // that must not take a new snapshot of the custom cells or move the selection.
    if (!event->spontaneous())
        Form_Activate();
}

// The order matters. The change flags are cleared and the snapshot is taken before anything can
// edit the cells, and every grid is put back on cell 1 before the handed-in grid moves to its
// index.
void FMColorPalette::Form_Activate()
{
    const GlobalDeclarations &g = globals();
    SetupToolTips();
    m_ccColorsChanged = false;
    m_ccLabelsChanged = false;
    // With a colour scheme on, the grids' background is the scheme's last colour; otherwise it is
    // systemColor(0).
    const ColorValue container = g.gColorScheme ? m_schemeColors.back().color : systemColor(0);
    for (ColorGrid *grid : m_grids)
        grid->setContainerColor(container);
    // The snapshot Cancel restores when this showing changed a custom colour or label.
    m_saved = customColors();
    for (ColorGrid *grid : m_grids)
        grid->setCurrent(1);

    // A reference or index from a hand-edited store is brought onto a cell of the palette.
    const int ref = clampPaletteRef(g.gPaletteRef);
    ColorGrid *handedIn = grid(ref);
    // gColorIndex is 0-based, the form OK writes (cell minus 1), and cellForIndex maps it onto the
    // grid's cells.
    handedIn->setCurrent(ColorGridMoves::cellForIndex(g.gColorIndex, handedIn->count()));
    const int cell = handedIn->current();
    // The block shows the colour value that was handed in, not the cell's own colour; text that
    // cannot be parsed shows as 0.
    setBackColor(m_currentColorBlock, colorValueFromText(g.gColorValue).value_or(0));
    const QString name = handedIn->name(cell);
    // For example, ref Preset with cell 5 reads as the Preset tab's caption followed by ", #5".
    // The other tabs show the cell's name after ", ".
    showWhole(m_currentColorLabel,
              tabCaption(ref) + (ref == Preset ? QStringLiteral(", #") : QStringLiteral(", ")) + name);

    // QTabBar emits currentChanged only when the index actually changes, so when the tab is
    // already right the page setup is called directly.
    if (m_tab->currentIndex() == ref)
        SSTabColor_Click();
    else
        m_tab->setCurrentIndex(ref);
}

// Shows the page for the current tab, gives its grid focus and rebuilds the tab chain: grid, then
// on the Custom page the colour, Label and reset buttons, then OK and Cancel.
void FMColorPalette::SSTabColor_Click()
{
    const int ref = m_tab->currentIndex();
    for (int page = Preset; page <= Custom; ++page)
        m_pages[page]->setVisible(page == ref);
    ColorGrid *container = grid(ref);
    container->setFocus(Qt::TabFocusReason);
    QWidget *previous = container;
    if (ref == Custom) {
        for (QWidget *next : {static_cast<QWidget *>(m_colorButton), static_cast<QWidget *>(m_textButton),
                              static_cast<QWidget *>(m_resetButton)}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    setTabOrder(previous, m_button1);
    setTabOrder(m_button1, m_button2);

    // The name label is refreshed because the System grid's selection may have moved while its
    // page was hidden.
    if (ref == System)
        showWhole(m_scLabel, grid(System)->name(grid(System)->current()));
    if (ref == Custom) {
        // Switching tabs ends any label edit; the text is kept because m_commitLabel is still true
        // from the edit's start.
        m_textButton->setChecked(false);
        showWhole(m_ccLabel, grid(Custom)->name(grid(Custom)->current()));
    }
}

void FMColorPalette::Button1_Click()
{
    // A label still being edited is kept, as Enter would keep it.
    endLabelEdit(true);
    GlobalDeclarations &g = globals();
    const int ref = m_tab->currentIndex();
    const ColorGrid *chosen = grid(ref);
    const int cell = chosen->current();
    // The index is stored from 0. For example, picking Preset cell 12 gives index 11, name "#12"
    // and that cell's colour as text.
    g.gColorIndex = cell - 1;
    g.gColorName = (ref == Preset ? QStringLiteral("#") : QString()) + chosen->name(cell);
    g.gColorValue = colorValueText(chosen->color(cell));
    g.gPaletteRef = ref;
    done(Accepted);
}

// The edit is dropped first, so its text never reaches the state. The snapshot is written back
// only when this showing changed something, and the cells redraw through colorsChanged.
void FMColorPalette::Button2_Click()
{
    endLabelEdit(false);
    if (m_ccColorsChanged || m_ccLabelsChanged)
        setCustomColors(m_saved);
    done(Rejected);
}

void FMColorPalette::closeEvent(QCloseEvent *event)
{
    // The close box only hides the palette, keeping the custom cells as they are now, and
    // saves them; neither the snapshot nor the exchange variables are touched.
    event->ignore();
    // Ignoring the event keeps the window from being destroyed; a close that arrives while it is
    // already hidden does nothing more.
    if (!isVisible())
        return;
    endLabelEdit(true);
    done(Rejected);
    SaveCustomColors();
}

// Commits any open label edit and saves the custom colours without hiding the dialog.
void FMColorPalette::unload()
{
    endLabelEdit(true);
    SaveCustomColors();
}

void FMColorPalette::keyPressEvent(QKeyEvent *event)
{
    // Keys the controls leave alone reach the window: Enter and Esc from the label edit,
    // Esc from anywhere else.
    const bool inEdit = focusWidget() == m_ccText && m_ccText->isVisible();
    switch (event->key()) {
    case Qt::Key_Escape:
        if (inEdit)
            endLabelEdit(false);
        else
            Button2_Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (inEdit) {
            endLabelEdit(true);
        } else if (auto *b = qobject_cast<QPushButton *>(focusWidget()); b && !b->isCheckable()) {
            b->click();
        }
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void FMColorPalette::ColorButton_Click()
{
    ColorGrid *custom = grid(Custom);
    const int cell = custom->current();
    // The colour dialog starts on the cell's colour. Only a confirmed choice that differs from it
    // changes the set and marks the colours as changed.
    m_cmnDlg.CancelError = true;
    m_cmnDlg.Flags = CdlFlags::RgbInit | CdlFlags::FullOpen;
    m_cmnDlg.Color = custom->color(cell);
    if (m_dialog.ShowColor(m_cmnDlg) == DialogResult::Confirmed && m_cmnDlg.Color != custom->color(cell)) {
        CustomColorSet colors = customColors();
        // Cell n is entry n-1 of the set.
        colors[cell - 1].color = m_cmnDlg.Color;
        setCustomColors(colors);
        m_ccColorsChanged = true;
    }
    custom->setFocus(Qt::OtherFocusReason);
}

// Does nothing when no edit is open. Otherwise it records whether to keep the text and then
// unchecks the button; the toggled handler reads m_commitLabel to finish the edit.
void FMColorPalette::endLabelEdit(bool commit)
{
    if (!m_textButton->isChecked())
        return;
    m_commitLabel = commit;
    m_textButton->setChecked(false);
}

void FMColorPalette::TextButton_Click(bool pressed)
{
    ColorGrid *custom = grid(Custom);
    if (pressed) {
        // Keeping is the default, so an edit ended by a grid click or a tab change keeps its text;
        // only endLabelEdit(false) drops it.
        m_commitLabel = true;
        // The edited cell is remembered, so the text goes to the cell where the edit began.
        m_editCell = custom->current();
        m_ccText->setText(custom->name(m_editCell));
        m_ccText->show();
        m_ccText->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString text = m_ccText->text();
    // The flag is set whenever the text differs, even when the edit is then dropped, and it stays
    // set for the rest of the showing.
    if (text != custom->name(m_editCell))
        m_ccLabelsChanged = true;
    if (m_commitLabel && m_ccLabelsChanged) {
        CustomColorSet colors = customColors();
        colors[m_editCell - 1].label = text;
        setCustomColors(colors);
        // The label beside the buttons is refreshed for the selected cell once the state has taken
        // the new text.
        showWhole(m_ccLabel, custom->name(custom->current()));
    }
    m_ccText->hide();
    custom->setFocus(Qt::OtherFocusReason);
}

void FMColorPalette::ResetButton_Click()
{
    const GlobalDeclarations &g = globals();
    const QString cr(QLatin1Char('\r'));
    // When the set already equals the defaults, only a notice is shown and nothing changes.
    if (!CustomColorsChanged()) {
        QrvlMsg(cr + cr + cr + QStringLiteral("None of the Custom colors or") + cr
                    + QStringLiteral("their names has been changed.") + cr + cr
                    + QStringLiteral("There is nothing to Reset."),
                QStringLiteral("OK"), kResetTitle, false, 1, m_messages, this);
        return;
    }
    QrvlMsg(cr + QStringLiteral("This will reset all custom colors and") + cr
                + QStringLiteral("labels to their original default values.") + cr + cr
                + QStringLiteral("Continue with Reset?") + cr + cr
                + QStringLiteral("• Press Yes to Reset Color Blocks.") + cr
                + QStringLiteral("• Press No to cancel Reset."),
            QStringLiteral("YN"), kResetTitle, true, 1, m_messages, this);
    // gMsgResult holds the answer to the Yes/No box; true means Yes.
    if (g.gMsgResult)
        SetDefaultCustomColors();
    // Runs whatever the answer, to end any label edit and refresh the Custom label from the state.
    SSTabColor_Click();
}

void FMColorPalette::SetDefaultCustomColors()
{
    setCustomColors(CustomColors::defaults());
    // Both flags are set, so Cancel brings back the snapshot from before the reset.
    m_ccColorsChanged = true;
    m_ccLabelsChanged = true;
}

bool FMColorPalette::CustomColorsChanged() const
{
    return CustomColors::changedFromDefaults(customColors());
}

void FMColorPalette::SaveCustomColors()
{
    m_customColors.save();
}

void FMColorPalette::showWhole(QLabel *label, const QString &text) const
{
    // Labels from the store may be longer than the edit box allows; they are shown whole, in
    // a smaller type when they must be, and cut only when even that is too wide.
    QFont f = font();
    // The 4 px are left as a margin inside the label's frame.
    const int room = label->contentsRect().width() - 4;
    // The type shrinks by half a point at a time, down to no less than 6 pt. For example, 8 pt
    // text that is too wide is tried at 7.5, 7, 6.5 and 6 before it is cut.
    while (QFontMetrics(f).horizontalAdvance(text) > room && f.pointSizeF() > 6)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
    label->setText(QFontMetrics(f).elidedText(text, Qt::ElideRight, room));
}

// Writes the current choice into the exchange variables, runs the palette modally and compares
// what comes back. Cancel and the close box leave the globals as written here, so they produce
// nothing.
std::optional<FontMapColors::Choice> pickPaletteColor(FMColorPalette &palette, const FontMapColors::Choice &current,
                                                      const QString &caption, bool valueCounts)
{
    GlobalDeclarations &g = globals();
    g.gColorIndex = current.index;
    g.gPaletteRef = current.paletteRef;
    g.gColorValue = colorValueText(current.color);
    palette.setWindowTitle(caption);
    execModal(palette);

    // A colour value that cannot be parsed counts as the current colour.
    const ColorValue value = colorValueFromText(g.gColorValue).value_or(current.color);
    // Picking the same cell again counts as a choice only when valueCounts is set and that cell's
    // colour differs from current.color.
    const bool chosen = g.gColorIndex != current.index || g.gPaletteRef != current.paletteRef
                        || (valueCounts && value != current.color);
    if (!chosen)
        return std::nullopt;
    return FontMapColors::Choice{value, g.gPaletteRef, g.gColorIndex, g.gColorName};
}
