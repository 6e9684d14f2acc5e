/*
 * Keeps the main window's font name box, the hidden font list and the size controls in step with
 * FontMapState and the TextBoard font. InitFonts enumerates the fonts, fills the box and selects
 * the saved face (TBFontName), or, after asking, the first face that is not damaged. FontIndex
 * numbers the box's items from 1, so each lookup adds or subtracts one against the box's 0-based
 * indexes. The size slider changes the TextBoard font's size only when the thumb is let go;
 * showSize follows that font's sizeChanged and updates the slider, the map cells and the number.
 */
#include "fontmap/FontChoice.h"

#include "core/GlobalDeclarations.h"
#include "fontmap/FontMapControls.h"
#include "fontmap/FontMapGrid.h"
#include "platform/FontCatalog.h"
#include "platform/Services.h"
#include "rules/fontmap/FontMapState.h"
#include "rules/textboard/TextBoardFont.h"
#include "widgets/DamagedFont.h"
#include "widgets/FormDesign.h"
#include "widgets/Message.h"
#include "widgets/SizeNumberEdit.h"
#include "widgets/StateBinding.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include <algorithm>

FontChoice::FontChoice(FontMapControls &controls, FontMapState &state, const Services &services, TextBoardFont &font,
                       QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_s(state)
    , m_services(services)
    , m_font(font)
{
    connect(m_c.FontNameCombo, &QComboBox::activated, this, &FontChoice::FontNameCombo_Click);
    // Key presses in the name box reach FontNameCombo_KeyPress with their character code.
    new FontNameKeyPress(m_c.FontNameCombo, [this](int keyAscii) { FontNameCombo_KeyPress(keyAscii); });
    // Dragging the thumb only shows the number; the size changes when the thumb is let go.
    m_c.FontSizeSlider->setTracking(false);
    connect(m_c.FontSizeSlider, &QSlider::sliderMoved, this, &FontChoice::FontSizeSlider_Scroll);
    connect(m_c.FontSizeSlider, &QSlider::valueChanged, this, &FontChoice::FontSizeSlider_Change);
    // The first lambda makes the inline edit over the size number and stores it in FontSizeEdit;
    // the last hands the typing back to the TextBoard.
    m_sizeEdit = new SizeNumberEdit(
        m_c.FontSizeNumber,
        [this] {
            return m_c.FontSizeEdit = FormDesign::inlineEditOver(m_c.FontSizeNumber, "FontSizeEdit",
                                                                 QStringLiteral("Enter font size"));
        },
        m_c.FontSizeSlider, [this] { Q_EMIT textBoardFocusRequested(); });
    showAndFollow(&m_font, &TextBoardFont::sizeChanged, this, &FontChoice::showSize, m_font.size());
    // A font found damaged anywhere (here, in a tool window, in a loaded file) leaves the lists
    // at once.
    m_services.fonts->setDamagedHandler(this, [this](const QString &family) { leaveOut(family); });
}

void FontChoice::LoadFonts()
{
    m_entries = enumerateFonts(*m_services.fonts);
    // The list exists only after FontList was first asked for; refilling keeps it matching the new
    // entries.
    if (m_fontList)
        fillFontList();
}

QListWidget *FontChoice::FontList()
{
    // Made on first call, hidden, as a child of TBFContainer, and filled from the current entries.
    if (!m_fontList) {
        m_fontList = new QListWidget(m_c.TBFContainer);
        m_fontList->setObjectName(QStringLiteral("FontList"));
        m_fontList->hide();
        fillFontList();
    }
    return m_fontList;
}

void FontChoice::fillFontList()
{
    m_fontList->clear();
    for (const FontListEntry &entry : std::as_const(m_entries)) {
        auto *item = new QListWidgetItem(entry.text, m_fontList);
        // The font number rides in the item's data, so a lookup never has to parse the text.
        item->setData(kFontNumberRole, entry.fontNumber);
    }
}

bool FontChoice::InitFonts()
{
    LoadFonts();
    const GlobalDeclarations &g = globals();
    QComboBox *combo = m_c.FontNameCombo;
    FontNameBox::fill(combo, m_entries);
    // The one family start-up checks: the one it is about to show.
    const bool damaged = m_services.fonts->isDamaged(m_s.TBFontName());
    if (damaged)
        leaveOut(m_s.TBFontName());
    const auto matched = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                      [this](const FontListEntry &e) { return e.faceName() == m_s.TBFontName(); });
    if (matched != m_entries.cend()) {
        // The entry's position plus one becomes FontIndex: a match at m_entries[4] gives FontIndex
        // 5 and box index 4.
        m_s.setFontIndex(int(matched - m_entries.cbegin()) + 1);
        combo->setCurrentIndex(m_s.FontIndex() - 1);
        showChosenFace();
        return true;
    }

    // Carriage returns break the message into lines.
    const QString cr(QLatin1Char('\r'));
    const QString why = damaged ? QStringLiteral(" is damaged") + cr + QStringLiteral("and cannot be shown.")
                                : QStringLiteral(" is unavailable.");
    const QString text = cr + cr + QStringLiteral("The font last used by ") + g.gAppName + why + cr + cr
                         + QStringLiteral("Continue Loading?") + cr + cr + QStringLiteral("\u2022 Press Yes to load ")
                         + g.gAppName + QStringLiteral(" with a default font.") + cr
                         + QStringLiteral("\u2022 Press No to terminate loading.");
    QrvlMsg(text, QStringLiteral("YN"), messageTitle(" Font Initialization Error"), false, 1, *m_services.messages,
            m_c.FontNameCombo->window());
    // gMsgResult holds the Yes/No answer; a zero (No) ends start-up.
    if (!g.gMsgResult)
        return false;
    // TBFontName keeps the saved name, so choosing any font in the box applies it. The first
    // font is the first one that is not damaged.
    while (combo->count() > 0 && m_services.fonts->isDamaged(combo->itemText(0)))
        leaveOut(combo->itemText(0));
    // Damaged leading items were removed just above, so item 0 is the first face still offered.
    combo->setCurrentIndex(0);
    m_s.setFontIndex(1);
    showChosenFace();
    return true;
}

void FontChoice::leaveOut(const QString &family)
{
    const auto entry = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                    [&family](const FontListEntry &e) { return e.faceName() == family; });
    if (entry != m_entries.cend()) {
        // The counts count what the lists offer.
        GlobalDeclarations &g = globals();
        --g.gFontCount;
        // The entry's type picks which of the two type counts drops, beside the total.
        --(entry->isTrueType() ? g.gTTFontCount : g.gSysFontCount);
        if (m_fontList) {
            // List items are matched by their exact text, face name and type digit together.
            for (QListWidgetItem *item : m_fontList->findItems(entry->text, Qt::MatchExactly | Qt::MatchCaseSensitive))
                delete item;
        }
        m_entries.erase(entry);
    }
    QComboBox *combo = m_c.FontNameCombo;
    // The box is searched even when no entry matched, so a name found only in the box still
    // leaves.
    const int item = combo->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item < 0)
        return;
    combo->removeItem(item);
    // FontIndex stays on the font it named.
    if (m_s.FontIndex() > item + 1)
        m_s.setFontIndex(m_s.FontIndex() - 1);
}

int FontChoice::fontIndex() const
{
    return m_s.FontIndex();
}

const QString &FontChoice::chosenName() const
{
    return m_s.TBFontName();
}

QString FontChoice::boxText() const
{
    return m_c.FontNameCombo->currentText();
}

void FontChoice::showChosenFace()
{
    m_font.setName(m_c.FontNameCombo->currentText());
}

int FontChoice::GetLastFontIndex() const
{
    // Only the first min(gFontCount, item count) items are searched; i counts from 1 so the result
    // is a FontIndex.
    const int count = std::min(globals().gFontCount, m_c.FontNameCombo->count());
    for (int i = 1; i <= count; ++i) {
        if (m_c.FontNameCombo->itemText(i - 1) == m_s.TBFontName())
            return i;
    }
    return 0;
}

bool FontChoice::FontInCombo(const QString &name)
{
    const int count = std::min(globals().gFontCount, m_c.FontNameCombo->count());
    for (int i = 1; i <= count; ++i) {
        if (m_c.FontNameCombo->itemText(i - 1) == name) {
            m_s.setFontIndex(i);
            return true;
        }
    }
    return false;
}

void FontChoice::FontNameCombo_Click()
{
    const QString text = m_c.FontNameCombo->currentText();
    // Re-choosing the face already chosen does nothing.
    if (text == m_s.TBFontName())
        return;
    // FontIndex still names the previous choice here, so the damage check is handed that item's
    // text.
    if (refuseDamagedChoice(m_c.FontNameCombo, m_c.FontNameCombo->itemText(m_s.FontIndex() - 1), *m_services.fonts,
                            *m_services.messages))
        return;
    showChosenFace();
    // The apply request goes out before TBFontName and FontIndex change, so its handlers still
    // find the previous choice in the state.
    Q_EMIT fontApplyRequested();
    m_s.setTBFontName(text);
    m_s.setFontIndex(m_c.FontNameCombo->currentIndex() + 1);
}

void FontChoice::SelectFontInCombo(const QString &name)
{
    QComboBox *combo = m_c.FontNameCombo;
    const int count = std::min(globals().gFontCount, combo->count());
    // The loop does not stop at a match, so the last matching item wins; with no match FontIndex
    // keeps the current font.
    for (int p = 1; p <= count; ++p) {
        if (combo->itemText(p - 1) == name)
            m_s.setFontIndex(p);
    }
    combo->setCurrentIndex(m_s.FontIndex() - 1);
    m_s.setTBFontName(combo->currentText());
    showChosenFace();
}

void FontChoice::setChosenName(const QString &name)
{
    m_s.setTBFontName(name);
}

void FontChoice::showFontIndex()
{
    m_c.FontNameCombo->setCurrentIndex(m_s.FontIndex() - 1);
    showChosenFace();
}

void FontChoice::selectLastFont()
{
    m_s.setFontIndex(GetLastFontIndex());
    showFontIndex();
}

void FontChoice::FontNameCombo_KeyPress(int keyAscii)
{
    QComboBox *combo = m_c.FontNameCombo;
    // Any non-letter puts the box back on the current font.
    if (!isInitialLetter(keyAscii)) {
        combo->setCurrentIndex(m_s.FontIndex() - 1);
        return;
    }
    // A negative result means no face starts with that letter; the box then keeps its item and the
    // click handler returns at once when the text is still TBFontName.
    if (const int item = FontNameBox::initialLetterItem(combo, globals().gFontCount, keyAscii); item >= 0)
        combo->setCurrentIndex(item);
    FontNameCombo_Click();
}

void FontChoice::FontSizeSlider_Scroll()
{
    // sliderMoved reports the thumb's place before the value follows it.
    m_c.FontSizeNumber->setText(QString::number(m_c.FontSizeSlider->sliderPosition()));
    // Dragging the thumb sends the typing back to the TextBoard.
    Q_EMIT textBoardFocusRequested();
}

void FontChoice::FontSizeSlider_Change()
{
    // With tracking off, this runs when the thumb is let go or when showSize sets the value.
    m_font.setSize(m_c.FontSizeSlider->value());
}

void FontChoice::showSize(int size)
{
    m_c.FontSizeSlider->setValue(size);
    // A copy of the cells' font takes the new point size; the map's charset is handed back
    // unchanged.
    QFont cells = m_c.FMapContainer->cellFont();
    cells.setPointSize(size);
    m_c.FMapContainer->setCellFont(cells, m_c.FMapContainer->charset());
    m_c.FontSizeNumber->setText(QString::number(size));
}
