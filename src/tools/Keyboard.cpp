/*
 * Builds the fixed-layout keyboard viewer and keeps its labels in step with the chosen font, size
 * and Shift state. A font-box choice or a slider move goes through setLabelFont. That hands the
 * font to the keyboard picture and the special-character panel, and rebuilds both sets of captions
 * through the code page only when the charset changes. Shift comes from clicks on the picture's
 * Shift caps or from the physical Shift key, which an event filter on the dialog and all its
 * children watches. SetupKeyboard is meant to follow construction with the current font, and Set
 * Font records the chosen name before accepting.
 */
#include "tools/Keyboard.h"

#include "core/GlobalDeclarations.h"
#include "platform/CodePage.h"
#include "platform/FontCatalog.h"
#include "rules/fonts/FontSizeRules.h"
#include "tools/ExtendedCharPanel.h"
#include "tools/SetFontQuestion.h"
#include "widgets/DamagedFont.h"
#include "widgets/DesignFonts.h"
#include "widgets/FontNameBox.h"
#include "widgets/Message.h"
#include "widgets/SizeNumberEdit.h"
#include "widgets/TagToolTips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStringList>

namespace {

// The design, in pixels.
constexpr QRect kClientArea(0, 0, 731, 432);
// The picture and the special-character panel share this rectangle.
constexpr QRect kPicture(10, 10, 711, 338);
constexpr QRect kFontNameCaption(10, 361, 72, 20);
constexpr QRect kFontName(84, 358, 280, 24);
constexpr QRect kFontSizeCaption(380, 361, 62, 20);
constexpr QRect kFontSizeNumber(444, 360, 26, 20);
constexpr QRect kFontSize(474, 358, 150, 24);
constexpr QRect kSplChar(10, 396, 240, 22);
constexpr QRect kSetFont(401, 394, 230, 28);
constexpr QRect kOK(641, 394, 80, 28);

// A key's own modifier counts as held while it is down, whatever the platform reports for it.
Qt::KeyboardModifiers heldModifiers(const QKeyEvent *key)
{
    // Some platforms leave a modifier key's own bit out of its press event or keep it in its
    // release event. The bit is added on press and removed on release. Pressing Shift alone gives
    // ShiftModifier; releasing Shift with Ctrl still down gives ControlModifier.
    Qt::KeyboardModifiers held = key->modifiers();
    Qt::KeyboardModifier own = Qt::NoModifier;
    switch (key->key()) {
    case Qt::Key_Shift: own = Qt::ShiftModifier; break;
    case Qt::Key_Control: own = Qt::ControlModifier; break;
    case Qt::Key_Alt: own = Qt::AltModifier; break;
    case Qt::Key_Meta: own = Qt::MetaModifier; break;
    default: break;
    }
    if (key->type() == QEvent::KeyPress)
        held |= own;
    else
        held &= ~Qt::KeyboardModifiers(own);
    // Other flags such as the keypad bit are masked out, so the callers compare only these four.
    return held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

template<typename W>
W *make(QWidget *parent, const char *name, const QRect &geometry)
{
    // The parent takes ownership; each control gets its object name and its design rectangle.
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

QLabel *caption(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    // Plain text, so a caption is never read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    return l;
}

} // namespace

Keyboard::Keyboard(const Services &services, const FontListEntries &fontList, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("Keyboard"));
    setWindowTitle(QStringLiteral("Keyboard Layout Viewer"));
    // The form's own font, whatever the desktop's: its controls are laid out for it.
    setFont(DesignFonts::form());
    // Removes the context help button from the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(kClientArea.size());
    // The controls must exist before the loading steps below fill and read them.
    buildControls();

    // Form_Load
    FontNameBox::fill(m_cmbFontName, fontList);
    ShowUnshiftedKeys();
    FillSplChars();
    // The panel's visibility follows the check box from the start.
    m_picSplChar->setVisible(m_chkSplChar->isChecked());
    applyToolTips();
    setTabOrder();

    // Shift is watched wherever the focus is.
    installEventFilter(this);
    // Only the children that exist now get the filter; all controls were built above.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void Keyboard::buildControls()
{
    m_picKeyboard = new KeyboardPicture(this);
    m_picKeyboard->setGeometry(kPicture);
    m_picKeyboard->setAccessibleName(QStringLiteral("Keyboard Layout"));
    connect(m_picKeyboard, &KeyboardPicture::clicked, this, &Keyboard::picKeyboard_Click);

    // Made after the keyboard picture at the same place, so while visible it is stacked above the
    // picture and hides it.
    m_picSplChar = new ExtendedCharPanel(this);
    m_picSplChar->setGeometry(kPicture);

    caption(this, QStringLiteral("Font Name:"), kFontNameCaption);
    m_cmbFontName = make<QComboBox>(this, "cmbFontName", kFontName);
    m_cmbFontName->setMaxVisibleItems(20);
    setTag(m_cmbFontName, QStringLiteral("Select a Font"));
    connect(m_cmbFontName, &QComboBox::activated, this, &Keyboard::cmbFontName_Click);
    new FontNameKeyPress(m_cmbFontName, [this](int keyAscii) { cmbFontName_KeyPress(keyAscii); });

    caption(this, QStringLiteral("Font Size:"), kFontSizeCaption);
    m_lblFontSizeNumber = make<QLabel>(this, "lblFontSizeNumber", kFontSizeNumber);
    m_lblFontSizeNumber->setAlignment(Qt::AlignCenter);
    m_lblFontSizeNumber->setFrameShape(QFrame::StyledPanel);
    setTag(m_lblFontSizeNumber, QStringLiteral("Font Size (Click to Change)"));
    // Lies exactly over the number label and starts hidden; SizeNumberEdit receives the label, the
    // edit and the slider together.
    m_tbxFontSizeEdit = make<QLineEdit>(this, "tbxFontSizeEdit", kFontSizeNumber);
    m_tbxFontSizeEdit->setFrame(false);
    m_tbxFontSizeEdit->setAlignment(Qt::AlignCenter);
    m_tbxFontSizeEdit->hide();
    setTag(m_tbxFontSizeEdit, QStringLiteral("Enter font size"));
    m_sldFontSize = make<QSlider>(this, "sldFontSize", kFontSize);
    m_sldFontSize->setOrientation(Qt::Horizontal);
    m_sldFontSize->setRange(FontSizeRules::kMin, FontSizeRules::kMax);
    m_sldFontSize->setPageStep(4);
    setTag(m_sldFontSize, QStringLiteral("Set Font size"));
    // valueChanged also fires on setValue from code, as in SetupKeyboard, not only on user drags.
    connect(m_sldFontSize, &QSlider::valueChanged, this, &Keyboard::sldFontSize_Change);
    m_sizeEdit = new SizeNumberEdit(m_lblFontSizeNumber, m_tbxFontSizeEdit, m_sldFontSize);

    m_chkSplChar = make<QCheckBox>(this, "chkSplChar", kSplChar);
    m_chkSplChar->setText(QStringLiteral("Show Special Characters"));
    setTag(m_chkSplChar, QStringLiteral("Display special characters"));
    connect(m_chkSplChar, &QCheckBox::clicked, this, &Keyboard::chkSplChar_Click);

    m_cmdSetFont = make<QPushButton>(this, "cmdSetFont", kSetFont);
    m_cmdSetFont->setText(QStringLiteral("Set this as Current Font and Exit"));
    setTag(m_cmdSetFont, QStringLiteral("Set this as Current Font and Exit"));
    connect(m_cmdSetFont, &QPushButton::clicked, this, &Keyboard::cmdSetFont_Click);

    m_cmdOK = make<QPushButton>(this, "cmdOK", kOK);
    m_cmdOK->setText(QStringLiteral("Ok"));
    setTag(m_cmdOK, QStringLiteral("Ok"));
    connect(m_cmdOK, &QPushButton::clicked, this, &Keyboard::cmdOK_Click);
}

void Keyboard::setTabOrder()
{
    // Tab goes Ok, font box, slider, check box, special characters, Set Font; focus starts on Ok.
    QWidget::setTabOrder(m_cmdOK, m_cmbFontName);
    QWidget::setTabOrder(m_cmbFontName, m_sldFontSize);
    QWidget::setTabOrder(m_sldFontSize, m_chkSplChar);
    // The special characters, while shown, follow the box that shows them.
    QWidget::setTabOrder(m_chkSplChar, m_picSplChar);
    QWidget::setTabOrder(m_picSplChar, m_cmdSetFont);
    m_cmdOK->setFocus(Qt::OtherFocusReason);
}

void Keyboard::applyToolTips()
{
    // With tooltips off, the picture gets empty Shift texts and so shows none.
    const bool on = globals().gToolTips;
    showTagToolTips(
        {m_cmbFontName, m_sldFontSize, m_lblFontSizeNumber, m_tbxFontSizeEdit, m_chkSplChar, m_cmdSetFont, m_cmdOK},
        on);
    m_picKeyboard->setShiftToolTips(on ? QStringLiteral("Press to display uppercase characters") : QString(),
                                    on ? QStringLiteral("Press to display lowercase characters") : QString());
    m_picSplChar->setToolTipsShown(on);
}

void Keyboard::SetupKeyboard(int fontIndex, const QString &fontName, double fontSize)
{
    // m_kbFontName stays empty here, so the first user choice, even of this font, passes the check
    // in cmbFontName_Click.
    m_origFontName = fontName;
    m_kbFontIndex = fontIndex;
    setLabelFont(fontName, fontSize);
    // With no fonts at all there is no item to select.
    if (fontIndex >= 1 && fontIndex <= m_cmbFontName->count())
        m_cmbFontName->setCurrentIndex(fontIndex - 1);
    const int size = FontSizeRules::roundHalfEven(fontSize);
    // This can fire sldFontSize_Change, which sets the label font again at the rounded size.
    m_sldFontSize->setValue(size);
    m_lblFontSizeNumber->setText(QString::number(size));
    // Disabled because no font other than the handed-in one is shown yet.
    m_cmdSetFont->setEnabled(false);
}

void Keyboard::setLabelFont(const QString &name, double size)
{
    // Compared before m_labelFontName is replaced. When the charset is the same, the old captions
    // stay and only the drawing font changes.
    const bool charsetChanged = m_services.codePage->charset(name) != m_services.codePage->charset(m_labelFontName);
    m_labelFontName = name;
    const QFont font = m_services.fonts->font(name, size);
    m_picKeyboard->setLabelFont(font);
    m_picSplChar->setLabelFont(font);
    // The characters of a symbol font stand at other places than those of a text font.
    if (charsetChanged) {
        // Keeps the current Shift state rather than falling back to unshifted.
        showKeys(m_shifted);
        FillSplChars();
    }
}

void Keyboard::ShowUnshiftedKeys()
{
    showKeys(false);
}

void Keyboard::ShowShiftedKeys()
{
    showKeys(true);
}

void Keyboard::showKeys(bool shifted)
{
    m_shifted = shifted;
    std::array<QString, KeyboardLayout::kKeys> captions;
    for (int key = 0; key < KeyboardLayout::kKeys; ++key)
        captions[key] = m_services.codePage->charForCode(KeyboardLayout::keyCode(key, shifted), m_labelFontName);
    m_picKeyboard->setCaptions(captions);
    m_picKeyboard->setShifted(shifted);
}

void Keyboard::FillSplChars()
{
    std::array<QString, KeyboardLayout::kSpecialCodes> captions;
    // i runs from 1: i = 1 gives code kFirstSpecialCode in slot 0, and i = kSpecialCodes gives
    // kFirstSpecialCode + kSpecialCodes - 1 in the last slot.
    for (int i = 1; i <= KeyboardLayout::kSpecialCodes; ++i)
        captions[i - 1] =
            m_services.codePage->charForCode(quint8(KeyboardLayout::kFirstSpecialCode - 1 + i), m_labelFontName);
    m_picSplChar->setCaptions(captions);
}

void Keyboard::cmbFontName_Click()
{
    const QString text = m_cmbFontName->currentText();
    // Choosing the font already on the labels does nothing.
    if (text == m_kbFontName)
        return;
    // When the choice is refused, m_kbFontName and the labels stay as they were; only the stored
    // item index takes the box's current item.
    if (refuseDamagedChoice(m_cmbFontName, m_labelFontName, *m_services.fonts, *m_services.messages)) {
        m_kbFontIndex = m_cmbFontName->currentIndex() + 1;
        return;
    }
    m_kbFontName = text;
    m_kbFontIndex = m_cmbFontName->currentIndex() + 1;
    // Set Font is enabled only while the shown font differs from the handed-in one.
    m_cmdSetFont->setEnabled(m_kbFontName != m_origFontName);
    setLabelFont(m_kbFontName, m_sldFontSize->value());
}

void Keyboard::cmbFontName_KeyPress(int keyAscii)
{
    // Any key that is not an initial letter puts the box back on the stored item, converting it
    // from 1-based to 0-based, and changes nothing else.
    if (!isInitialLetter(keyAscii)) {
        if (m_kbFontIndex >= 1 && m_kbFontIndex <= m_cmbFontName->count())
            m_cmbFontName->setCurrentIndex(m_kbFontIndex - 1);
        return;
    }
    // With no item for that letter (-1), the box keeps its item, and the click below still runs on
    // it.
    if (const int item = FontNameBox::initialLetterItem(m_cmbFontName, globals().gFontCount, keyAscii); item >= 0)
        m_cmbFontName->setCurrentIndex(item);
    cmbFontName_Click();
}

void Keyboard::sldFontSize_Change()
{
    const int size = m_sldFontSize->value();
    // Keeps the font name and changes only the size; the number label mirrors the slider.
    setLabelFont(m_labelFontName, size);
    m_lblFontSizeNumber->setText(QString::number(size));
}

void Keyboard::chkSplChar_Click()
{
    m_picSplChar->setVisible(m_chkSplChar->isChecked());
}

void Keyboard::picKeyboard_Click(KeyboardPicture::Part part)
{
    // An unpressed Shift cap shifts the keys and a pressed one unshifts them, so a click on either
    // cap toggles. Clicks anywhere else bring the interaction message.
    switch (part) {
    case KeyboardPicture::Part::LeftShift:
    case KeyboardPicture::Part::RightShift: ShowShiftedKeys(); break;
    case KeyboardPicture::Part::LeftShiftPressed:
    case KeyboardPicture::Part::RightShiftPressed: ShowUnshiftedKeys(); break;
    case KeyboardPicture::Part::KeyLabel:
    case KeyboardPicture::Part::Picture: showInteractionError(); break;
    }
}

void Keyboard::showInteractionError()
{
    // The lines are joined with carriage returns, two empty lines first.
    const QString text = QStringList{QString(),
                                     QString(),
                                     QStringLiteral("These buttons are displayed for information only."),
                                     QString(),
                                     QStringLiteral("You can click only on the 'Shift' buttons or press"),
                                     QStringLiteral("the <Shift> key on your keyboard to view the"),
                                     QStringLiteral("uppercase letters of the currently selected font.")}
                             .join(QLatin1Char('\r'));
    QrvlMsg(text, QStringLiteral("OK"), messageTitle(" Interaction Error"), false, 1, *m_services.messages, this);
}

void Keyboard::cmdSetFont_Click()
{
    // If the user declines, the dialog stays open and no font is recorded.
    if (!confirmSetFont(m_kbFontName, *m_services.messages, this))
        return;
    m_chosen = m_kbFontName;
    accept();
}

void Keyboard::cmdOK_Click()
{
    // Closing with Ok leaves chosenFontName empty.
    accept();
}

bool Keyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // An event that propagates up through several widgets is seen more than once; the
        // layout only changes when it differs.
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers held = heldModifiers(key);
        // Auto-repeats of a held key are ignored and passed on.
        if (key->isAutoRepeat())
            return false;
        // Only Shift pressed alone shifts; Shift with Ctrl does not. Keys are unshifted only when
        // a release leaves no modifier down. For example, after Shift then Ctrl, releasing Shift
        // keeps the shifted view until Ctrl is released.
        if (event->type() == QEvent::KeyPress && held == Qt::ShiftModifier && !m_shifted)
            ShowShiftedKeys();
        else if (event->type() == QEvent::KeyRelease && held == Qt::NoModifier && m_shifted)
            ShowUnshiftedKeys();
    }
    // The filter never consumes the event, so every control still gets its keys.
    return QDialog::eventFilter(watched, event);
}
