/*
 * Builds and runs the TextBoard colour picker: a fixed-size dialog placed from twips around a
 * 16-cell ColorGrid whose cells are numbered 1 to 16 for QB colours 0 to 15. The constructor wires
 * the grid's selection to the name label, and its double-click and Enter to OK; Form_Load then
 * fills the cells, shows the stored current colour and focuses the grid. The exchange runs through
 * globals(): pickTextColor writes gColorIndex and gColorValue before the dialog is made, and
 * Button1_Click writes gColorIndex and gColorName back, so a changed index can only come from OK.
 */
#include "textboard/TBColorPicker.h"

#include "core/ColorGridMoves.h"
#include "core/GlobalDeclarations.h"
#include "core/QBColors.h"
#include "rules/fonts/FontMapColors.h"
#include "widgets/ColorGrid.h"
#include "widgets/ColorResolve.h"
#include "widgets/DesignFonts.h"
#include "widgets/ModalDialog.h"
#include "widgets/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Cell numbers start at 1, so QB colour i sits in cell i + 1 throughout this file.
constexpr int kColors = 16;

// Design of the dialog, in twips.
constexpr QSizeF kClientArea(5100, 2355);
constexpr QRectF kColorContainer(15, 15, 5070, 1530);
constexpr ColorGridLayout kGridLayout{{270, 255}, {585, 585}, {390, 390}, {600, 600}};
constexpr QRectF kFrame1(15, 1590, 2340, 735);
constexpr QRectF kLabel2(105, 105, 2130, 225);            // in Frame1
constexpr QRectF kCurrentColorBlock(105, 405, 195, 195);  // in Frame1
constexpr QRectF kCurrentColorLabel(390, 390, 1845, 225); // in Frame1
constexpr QRectF kFrame2(2430, 1590, 2640, 330);
constexpr QRectF kButton1(2430, 1995, 1290, 330);
constexpr QRectF kButton2(3780, 1995, 1290, 330);

// The cells carry the colours' names, but colour 8 is "Gray" here where the rest of the
// program says "Grey".
QString cellName(int index)
{
    return index == 8 ? QStringLiteral("Gray") : QBColorName(index);
}

// Names the widget, places it by its twips rectangle and hands it back, so creating, naming and
// placing read as one expression.
template<typename W>
W *placed(W *widget, const char *name, const QRectF &twips)
{
    widget->setObjectName(QString::fromLatin1(name));
    Twips::place(widget, twips);
    return widget;
}

} // namespace

TBColorPicker::TBColorPicker(const FontMapColors &schemeColors, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TBColorPicker"));
    setWindowTitle(QStringLiteral("Pick A Color for TextBoard Font"));
    setFont(DesignFonts::verdana(8));
    setFixedSize(Twips::toQt(kClientArea.width()), Twips::toQt(kClientArea.height()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_container = placed(new ColorGrid(kGridLayout, kColors, this), "ColorContainer", kColorContainer);
    m_container->setAccessibleName(windowTitle());
    auto *frame1 = placed(new QFrame(this), "Frame1", kFrame1);
    frame1->setFrameShape(QFrame::StyledPanel);
    auto *currentCaption = placed(new QLabel(QStringLiteral("Current Font Color:"), frame1), "Label2", kLabel2);
    m_currentColorBlock = placed(new QLabel(frame1), "CurrentColorBlock", kCurrentColorBlock);
    currentCaption->setBuddy(m_currentColorBlock);
    m_currentColorBlock->setFrameShape(QFrame::Box);
    m_currentColorBlock->setAutoFillBackground(true);
    m_currentColorLabel = placed(new QLabel(frame1), "CurrentColorLabel", kCurrentColorLabel);
    m_colorLabel = placed(new QLabel(this), "ColorLabel", kFrame2);
    m_colorLabel->setFrameShape(QFrame::StyledPanel);
    m_colorLabel->setAlignment(Qt::AlignCenter);
    m_button1 = placed(new QPushButton(QStringLiteral("Ok"), this), "Button1", kButton1);
    m_button2 = placed(new QPushButton(QStringLiteral("Cancel"), this), "Button2", kButton2);
    // Neither button is auto-default, so Return does not press one by itself; keyPressEvent
    // decides what Return does.
    for (QPushButton *b : {m_button1, m_button2})
        b->setAutoDefault(false);

    connect(m_container, &ColorGrid::currentChanged, this, &TBColorPicker::showSelection);
    connect(m_container, &ColorGrid::cellDoubleClicked, this, &TBColorPicker::Button1_Click);
    connect(m_container, &ColorGrid::enterPressed, this, &TBColorPicker::Button1_Click);
    connect(m_button1, &QPushButton::clicked, this, &TBColorPicker::Button1_Click);
    connect(m_button2, &QPushButton::clicked, this, &TBColorPicker::Button2_Click);

    Form_Load(schemeColors);
}

void TBColorPicker::Form_Load(const FontMapColors &schemeColors)
{
    const GlobalDeclarations &g = globals();
    for (int i = 0; i < kColors; ++i) {
        m_container->setColor(i + 1, QBColor(i));
        m_container->setName(i + 1, cellName(i));
    }
    SetupToolTips();
    // A gColorValue that does not parse shows colour value 0 in the block.
    setBackColor(m_currentColorBlock, colorValueFromText(g.gColorValue).value_or(0));
    // A colour index from a hand-edited store is brought onto one of the 16 cells.
    m_container->setCurrent(ColorGridMoves::cellForIndex(g.gColorIndex, kColors));
    // This caption is set once, from the colour the dialog opened with; moving the selection
    // changes only ColorLabel, through showSelection.
    m_currentColorLabel->setText(m_container->name(m_container->current()));
    showSelection(m_container->current());
    // While the colour scheme is on, the container takes the colour of the last entry of
    // schemeColors.
    if (g.gColorScheme)
        m_container->setContainerColor(schemeColors.back().color);
    setTabOrder(m_container, m_button1);
    setTabOrder(m_button1, m_button2);
    m_container->setFocus(Qt::OtherFocusReason);
}

void TBColorPicker::SetupToolTips()
{
    const bool on = globals().gToolTips;
    m_container->setToolTipsShown(on);
    m_button1->setToolTip(on ? QStringLiteral("OK") : QString());
    m_button2->setToolTip(on ? QStringLiteral("Cancel") : QString());
}

void TBColorPicker::showSelection(int cell)
{
    m_colorLabel->setText(m_container->name(cell));
}

void TBColorPicker::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Escape cancels exactly as the Cancel button does, writing nothing.
    case Qt::Key_Escape: Button2_Click(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only the container's Enter means OK; a focused button takes it as a click.
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()))
            b->click();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void TBColorPicker::Button1_Click()
{
    GlobalDeclarations &g = globals();
    // Converts the 1-based cell back to a colour index: cell 9 stores gColorIndex 8.
    g.gColorIndex = m_container->current() - 1;
    g.gColorName = m_container->name(m_container->current());
    accept();
}

void TBColorPicker::Button2_Click()
{
    reject();
}

std::optional<int> pickTextColor(int current, const FontMapColors &schemeColors, QWidget *owner)
{
    GlobalDeclarations &g = globals();
    g.gColorIndex = current;
    g.gColorValue = colorValueText(QBColor(current));
    {
        TBColorPicker picker(schemeColors, owner);
        execModal(picker);
    }
    // An unchanged index covers Cancel, Esc, the close box and OK on the same colour; an index
    // outside 0 to 15 is dropped as well.
    if (g.gColorIndex == current || g.gColorIndex < 0 || g.gColorIndex >= kColors)
        return std::nullopt;
    return g.gColorIndex;
}
