/*
 * Keeps the Options dialog's FontMap sample row and zoom sample in step with the other tabs.
 * `load` sets the zoomed letter and the row's start, then fills the row. `setFontName`,
 * `setZoomSize` and `setZoomStyle` re-render the fonts, while `setForeColor` and `setBackColor`
 * store the FontMap colours that the hover highlight exchanges. Each code's character comes from
 * the charset of the current font's name, so a font change refreshes both the zoom text and every
 * caption. No font is applied until a font name has been set.
 */
#include "tools/OptionsSamples.h"

#include "platform/CodePage.h"
#include "platform/FontCatalog.h"
#include "rules/app/ScreenDefaults.h"
#include "rules/fonts/CodeTable.h"
#include "tools/FontMapSampleRow.h"
#include "tools/OptionsControls.h"
#include "widgets/ColorResolve.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

OptionsSamples::OptionsSamples(OptionsControls &controls, const FontCatalog &fonts, const CodePage &codePage,
                               QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_fonts(fonts)
    , m_codePage(codePage)
{
    connect(m_c.OCharButtonScroll, &QScrollBar::valueChanged, this, &OptionsSamples::OCharButtonScroll_Change);
    connect(m_c.OCharButton, &FontMapSampleRow::cellClicked, this, &OptionsSamples::OCharButton_Click);
    connect(m_c.OCharButton, &FontMapSampleRow::cellMouseMove, this, &OptionsSamples::OCharButton_MouseMove);
    connect(m_c.OCharButton, &FontMapSampleRow::cellKeyMove, this, &OptionsSamples::OCharButton_MouseMove);
    // A screen reader reads a cell's codes as the FontMap's Code and KeyStroke views show them.
    m_c.OCharButton->setCellDescriber([this](int index) {
        const int code = firstCode() + index;
        return describeCode(m_c.OCharButton->cell(index).caption, CodeTable::rowOf(code, standardKeyStroke(code)));
    });
    connect(m_c.OFMapHilite, &QCheckBox::toggled, this, &OptionsSamples::OFMapHilite_Click);
    connect(m_c.OFMapBorders, &QCheckBox::toggled, this, &OptionsSamples::OFMapBorders_Click);
}

void OptionsSamples::load(int zoomedLetter, int firstCode)
{
    m_zoomedLetter = zoomedLetter;
    m_c.OTextZoom->setText(QString(characterOf(zoomedLetter)));
    {
        // With the signal blocked, the row is filled once, by the explicit call below, whether or
        // not the value changed.
        const QSignalBlocker quiet(m_c.OCharButtonScroll);
        m_c.OCharButtonScroll->setValue(firstCode);
    }
    OCharButtonScroll_Change();
}

int OptionsSamples::firstCode() const
{
    return m_c.OCharButtonScroll->value();
}

QChar OptionsSamples::characterOf(int code) const
{
    // Only the low 8 bits of the code are used, so codes wrap modulo 256.
    return charForCode(quint8(code), m_charset);
}

void OptionsSamples::setFontName(const QString &name)
{
    m_fontName = name;
    // The charset follows the font name, so a symbol font maps the same codes to other characters.
    m_charset = m_codePage.charset(name);
    showCellFont();
    showZoomFont();
    // A symbol font draws the same codes with other characters.
    m_c.OTextZoom->setText(QString(characterOf(m_zoomedLetter)));
    OCharButtonScroll_Change();
}

void OptionsSamples::setZoomSize(int points)
{
    m_zoomSize = points;
    showZoomFont();
}

void OptionsSamples::setZoomStyle(Style style, bool on)
{
    m_zoomStyles[style] = on;
    showZoomFont();
}

void OptionsSamples::showCellFont()
{
    // The cells always use the designed TextBoard size, never the zoom size or the slider's size.
    if (!m_fontName.isEmpty())
        m_c.OCharButton->setCellFont(m_fonts.font(m_fontName, ScreenDefaults::kDesigned.textBoardFontSize));
}

void OptionsSamples::showZoomFont()
{
    if (m_fontName.isEmpty())
        return;
    QFont font = m_fonts.font(m_fontName, m_zoomSize);
    // Bold and italic are only ever switched on, which keeps a face's own weight and slant;
    // underline and strikeout are set both ways.
    if (m_zoomStyles[Bold])
        font.setBold(true);
    if (m_zoomStyles[Italic])
        font.setItalic(true);
    font.setUnderline(m_zoomStyles[Underline]);
    font.setStrikeOut(m_zoomStyles[Strikeout]);
    m_c.OTextZoom->setFont(font);
}

void OptionsSamples::setForeColor(ColorValue color)
{
    m_fore = color;
    ::setForeColor(m_c.OTextZoom, color);
    // Every cell is recoloured, which also clears a highlighted cell left from hovering.
    for (int i = 0; i < FontMapSampleRow::kCells; ++i)
        m_c.OCharButton->setForeColor(i, color);
}

void OptionsSamples::setBackColor(ColorValue color)
{
    m_back = color;
    ::setBackColor(m_c.OTextZoom, color);
    for (int i = 0; i < FontMapSampleRow::kCells; ++i)
        m_c.OCharButton->setBackColor(i, color);
}

void OptionsSamples::OCharButtonScroll_Change()
{
    const int start = firstCode();
    m_c.OCharButtonStart->setText(QString::number(start));
    // The last code shown is start + kCells - 1: with 13 cells, a start of 65 shows 77 as the end.
    m_c.OCharButtonEnd->setText(QString::number(start + FontMapSampleRow::kCells - 1));
    FontMapSampleRow *row = m_c.OCharButton;
    // The marker is cleared first and then set on each cell whose character equals the zoomed one.
    // Matching is by character, not by code; if no cell matches, the marker stays hidden.
    row->hideMarker();
    const QChar zoomed = characterOf(m_zoomedLetter);
    for (int i = 0; i < FontMapSampleRow::kCells; ++i) {
        const QChar ch = characterOf(start + i);
        row->setCaption(i, QString(ch));
        if (ch == zoomed)
            row->setMarkerCell(i);
    }
}

void OptionsSamples::OCharButton_Click(int index)
{
    // The zoomed letter is stored as a code, firstCode + index, and is not read back from the
    // caption.
    m_zoomedLetter = firstCode() + index;
    m_c.OTextZoom->setText(m_c.OCharButton->cell(index).caption);
    m_c.OCharButton->setMarkerCell(index);
}

void OptionsSamples::OCharButton_MouseMove(int index)
{
    FontMapSampleRow *row = m_c.OCharButton;
    // The previously hovered cell gets its normal colours back before the new one gets them
    // swapped. With the highlight off, the colours are left alone, but the hover index is still
    // tracked.
    if (m_c.OFMapHilite->isChecked()) {
        row->setForeColor(m_sampleHoverIndex, m_fore);
        row->setBackColor(m_sampleHoverIndex, m_back);
        row->setForeColor(index, m_back);
        row->setBackColor(index, m_fore);
    }
    m_sampleHoverIndex = index;
    row->setCurrentCell(index);
}

void OptionsSamples::OFMapHilite_Click()
{
    // Both turning the highlight on and turning it off restore the last hovered cell, so no cell
    // shows swapped colours until the pointer moves again.
    m_c.OCharButton->setForeColor(m_sampleHoverIndex, m_fore);
    m_c.OCharButton->setBackColor(m_sampleHoverIndex, m_back);
}

void OptionsSamples::OFMapBorders_Click()
{
    const int style = m_c.OFMapBorders->isChecked() ? 1 : 0;
    for (int i = 0; i < FontMapSampleRow::kCells; ++i)
        m_c.OCharButton->setBorderStyle(i, style);
}
