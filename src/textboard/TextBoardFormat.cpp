/*
 * Keeps the TextBoard's font, styles, alignment and colour, the FontFormatTB and TextAlignTB
 * buttons, and the TextBoardFont record m_font in step. ApplyTBFont builds the board font from
 * m_font's name and size and records the plain face's weight and slant, which styled uses as the
 * "off" state for every later style change. m_fontApplied marks that the first font is on, gating
 * followSize and the find box's size. Style and alignment commands and the font dialog run through
 * setStyle and SetTBAlignment; m_font's charset and size signals are followed by followCharset and
 * followSize. CopyTBFormatToRTF writes the board's actual format into the rich-text twin for
 * saving.
 */
#include "textboard/TextBoardFormat.h"

#include "core/GlobalDeclarations.h"
#include "core/QBColors.h"
#include "core/Settings.h"
#include "platform/CodePage.h"
#include "platform/CommonDialog.h"
#include "platform/FontCatalog.h"
#include "platform/Services.h"
#include "rules/fonts/FontSizeRules.h"
#include "textboard/RichTextBox.h"
#include "textboard/TextBoardControls.h"
#include "textboard/TextBoardEdit.h"
#include "widgets/ActionCollection.h"
#include "widgets/ColorResolve.h"
#include "widgets/CoolBar.h"
#include "widgets/ToolBar.h"

#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

// Per style, in TextBoardFont's order: the FontFormatTB button (and its command).
const std::array<QString, 4> &styleButtons()
{
    // Indexed directly by a Style value, so these arrays and kStyles must keep the Bold, Italic,
    // Underline, Strikeout order.
    static const std::array<QString, 4> keys = {QStringLiteral("Bold"), QStringLiteral("Italic"),
                                                QStringLiteral("Underline"), QStringLiteral("Strikethrough")};
    return keys;
}

const std::array<QString, 4> &styleCommands()
{
    static const std::array<QString, 4> items = {QStringLiteral("FFontBold"), QStringLiteral("FFontItalic"),
                                                 QStringLiteral("FFontUnderline"),
                                                 QStringLiteral("FFontStrikethrough")};
    return items;
}

constexpr std::array<TextBoardFont::Style, 4> kStyles = {TextBoardFont::Bold, TextBoardFont::Italic,
                                                         TextBoardFont::Underline, TextBoardFont::Strikeout};

// The alignment buttons with their commands and codes (the centre button is the second but
// has code 2).
struct AlignmentControl
{
    const char *button;
    const char *command;
    int code;
};
// A code missing from this table leaves every alignment button up after SetTBAlignment.
constexpr std::array<AlignmentControl, 3> kAlignments = {{
    {"AlignLeft", "AlignLeft", 0},
    {"CenterText", "AlignCenter", 2},
    {"AlignRight", "AlignRight", 1},
}};

const QString kColorKey = QStringLiteral("Color");

bool hasStyle(const QFont &f, TextBoardFont::Style style)
{
    switch (style) {
    case TextBoardFont::Bold: return f.weight() >= 600; // semibold and heavier, as a face counts as bold
    // Any slanted style counts, oblique as well as italic.
    case TextBoardFont::Italic: return f.style() != QFont::StyleNormal;
    case TextBoardFont::Underline: return f.underline();
    case TextBoardFont::Strikeout: return f.strikeOut();
    }
    return false;
}

} // namespace

TextBoardFormat::TextBoardFormat(TextBoardEdit &view, const TextBoardBars &bars, QLineEdit &findBox,
                                 ActionCollection &commands, TextBoardFont &font, const Services &services,
                                 CommonDialogProperties &cmnDlg, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_bars(bars)
    , m_findBox(findBox)
    , m_commands(commands)
    , m_font(font)
    , m_services(services)
    , m_cmnDlg(cmnDlg)
{
    connect(&m_font, &TextBoardFont::charsetChanged, this, &TextBoardFormat::followCharset);
    connect(&m_font, &TextBoardFont::sizeChanged, this, &TextBoardFormat::followSize);
    m_commands.onTriggered(QStringLiteral("FormatFont"), this, &TextBoardFormat::FormatFont_Click);
    // A style command flips its button (and item) first; the style follows the new state.
    for (Style s : kStyles) {
        QAction *command = m_commands.action(styleCommands()[s]);
        // triggered(bool) carries the command's new checked state, turned into the 1 or 0 that
        // setStyle takes.
        connect(command, &QAction::triggered, this, [this, s](bool on) { setStyle(s, on ? 1 : 0); });
    }
    QStringList alignments;
    for (const AlignmentControl &a : kAlignments) {
        alignments.append(QString::fromLatin1(a.command));
        const int code = a.code;
        m_commands.onTriggered(alignments.last(), this, [this, code] { SetTBAlignment(code); });
    }
    m_commands.makeExclusive(alignments);
}

void TextBoardFormat::ApplyTBFont()
{
    const QString name = m_font.name();
    const int size = m_font.size();
    // The charset follows the face's name through the code page service and is stored in m_font
    // before the face is built.
    const FontCharset charset = m_services.codePage->charset(name);
    m_font.setCharset(charset);

    const QFont plain = m_services.fonts->font(name, size);
    // Recorded for styled: the plain face's own weight and slant are what "off" returns to.
    m_plainWeight = plain.weight();
    m_plainSlant = plain.style();
    Q_EMIT mapFontChanged(plain, charset);

    // A style that is on although every style is off is the font's own.
    ToolBar *tb = m_bars.FontFormatTB;
    for (Style s : kStyles) {
        // Example: a face whose plain weight is already 700 has Bold forced, so its button shows
        // down and is disabled and cannot turn the style off.
        const bool forced = hasStyle(plain, s);
        tb->setValue(styleButtons()[s], forced ? 1 : 0);
        tb->setButtonEnabled(styleButtons()[s], !forced);
    }
    for (Style s : kStyles) {
        const QString &key = styleButtons()[s];
        const int stored = m_font.style(s) ? 1 : 0;
        // Only enabled buttons take m_font's stored style; forced ones stay down whatever m_font
        // holds.
        if (tb->isButtonEnabled(key) && tb->value(key) != stored)
            tb->setValue(key, stored);
    }
    // The board's font is set once, styles included: each setting is measured anew.
    QFont board = plain;
    for (Style s : kStyles)
        board = styled(board, s, tb->value(styleButtons()[s]) != 0);
    m_view.setFont(board);
    Q_EMIT boardFontChanged(m_view.font());

    // Until the first font is applied the find box has no size of its own to keep: it gets the
    // board's, as a change of size gives it.
    const qreal findSize =
        m_fontApplied ? m_findBox.font().pointSizeF() : FontSizeRules::findBoxSize(m_view.font().pointSize());
    // A size of zero or less falls back to kMin.
    m_findBox.setFont(m_services.fonts->font(name, findSize > 0 ? findSize : FontSizeRules::kMin));
    m_fontApplied = true;
}

void TextBoardFormat::followCharset(FontCharset charset)
{
    // The bytes of the text do not change, so this is no edit of the user's: no change event.
    m_view.setCharset(charset);
}

void TextBoardFormat::followSize(int size)
{
    // Before the first font is applied the board shows none: that first font comes at this size.
    if (!m_fontApplied)
        return;
    // Only the point size changes; the board keeps its family and styles.
    QFont board = m_view.font();
    board.setPointSize(size);
    m_view.setFont(board);
    Q_EMIT boardFontChanged(board);
    QFont find = m_findBox.font();
    find.setPointSize(FontSizeRules::findBoxSize(m_view.font().pointSize()));
    m_findBox.setFont(find);
}

bool TextBoardFormat::textBoardStyle(Style style) const
{
    return hasStyle(m_view.font(), style);
}

QFont TextBoardFormat::styled(QFont f, Style style, bool on) const
{
    // "Off" is the face's own weight and slant, so a face that is bold by itself stays bold.
    switch (style) {
    // Example: QFont::Bold is 700, so a plain weight of 400 becomes 700 when on and 400 when off,
    // while a plain weight of 900 stays 900 both ways.
    case Bold: f.setWeight(QFont::Weight(on ? std::max<int>(QFont::Bold, m_plainWeight) : m_plainWeight)); break;
    // An already slanted face keeps its slant both ways.
    case Italic: f.setStyle(on && m_plainSlant == QFont::StyleNormal ? QFont::StyleItalic : m_plainSlant); break;
    case Underline: f.setUnderline(on); break;
    case Strikeout: f.setStrikeOut(on); break;
    }
    return f;
}

void TextBoardFormat::showStyle(QWidget *widget, Style style, bool on) const
{
    widget->setFont(styled(widget->font(), style, on));
}

void TextBoardFormat::takeSettings(const Settings &settings)
{
    // Only stored in m_font and the view's alignment; the styles and colour reach the board when
    // ApplyTBSettings runs.
    m_font.setSize(settings.TBFontSize);
    for (Style s : kStyles)
        m_font.setStyle(s, settings.TBFontStyle[s] != 0);
    m_view.setAlignment(settings.TBAlignment);
    // m_font takes the alignment as the view reports it back, not the setting's code.
    m_font.setAlignment(m_view.Alignment());
    m_font.setColor(settings.TBFontColorIndex, settings.TBFontColorName);
}

void TextBoardFormat::ApplyTBSettings()
{
    for (Style s : kStyles)
        setStyle(s, m_font.style(s) ? 1 : 0);
    SetTBAlignment(m_font.alignment());
    // The colour button's images are numbered from 1, the index plus one.
    setForeColor(&m_view, QBColor(m_font.colorIndex()));
    m_bars.FontFormatTB->setButtonImage(kColorKey, QString::number(m_font.colorIndex() + 1));
    m_bars.CoolBarTB->update();
}

void TextBoardFormat::setStyle(Style style, int value)
{
    // Only 1 turns the style on; any other value turns it off.
    m_font.setStyle(style, value == 1);
    showStyle(&m_view, style, value == 1);
    Q_EMIT boardFontChanged(m_view.font());
}

void TextBoardFormat::SetTBBold(int value)
{
    setStyle(Bold, value);
}

void TextBoardFormat::SetTBItalic(int value)
{
    setStyle(Italic, value);
}

void TextBoardFormat::SetTBUnderline(int value)
{
    setStyle(Underline, value);
}

void TextBoardFormat::SetTBStrikethru(int value)
{
    setStyle(Strikeout, value);
}

void TextBoardFormat::SetTBAlignment(int code)
{
    // All buttons go up first, then the one whose code matches goes down.
    for (const AlignmentControl &a : kAlignments)
        m_bars.TextAlignTB->setValue(QString::fromLatin1(a.button), 0);
    m_view.setAlignment(code);
    m_font.setAlignment(m_view.Alignment());
    for (const AlignmentControl &a : kAlignments) {
        if (a.code == code)
            m_bars.TextAlignTB->setValue(QString::fromLatin1(a.button), 1);
    }
}

bool TextBoardFormat::SetTBFontColor(ColorValue color)
{
    // Only the 16 QBColor values have an index; any other colour returns false and leaves m_font
    // as it was.
    const std::optional<int> index = QBColorIndex(color);
    if (!index)
        return false;
    m_font.setColor(*index, QBColorName(*index));
    showColorToolTip();
    return true;
}

void TextBoardFormat::SetTBForeColor(ColorValue color)
{
    SetTBFontColor(color);
    // The view takes the colour even when SetTBFontColor refused it, while m_font and the button
    // image keep the previous index.
    setForeColor(&m_view, color);
    m_font.setColor(m_font.colorIndex(), QBColorName(m_font.colorIndex()));
    m_bars.FontFormatTB->setButtonImage(kColorKey, QString::number(m_font.colorIndex() + 1));
    showColorToolTip();
}

void TextBoardFormat::showColorToolTip()
{
    // Set only while tooltips are on: the button's tag, then the colour name and a closing
    // parenthesis.
    if (globals().gToolTips)
        m_bars.FontFormatTB->setButtonToolTip(kColorKey, m_bars.FontFormatTB->tag(kColorKey) + m_font.colorName()
                                                             + QLatin1Char(')'));
}

void TextBoardFormat::keepBoardStyles()
{
    for (Style s : kStyles) {
        // m_font and the buttons take what the board font actually shows, forced styles included.
        m_font.setStyle(s, textBoardStyle(s));
        m_bars.FontFormatTB->setValue(styleButtons()[s], m_font.style(s) ? 1 : 0);
    }
}

void TextBoardFormat::FormatFont_Click()
{
    CommonDialogProperties &d = m_cmnDlg;
    d.CancelError = true;
    d.Flags = CdlFlags::ScreenFonts | CdlFlags::Effects | CdlFlags::LimitSize | CdlFlags::ForceFontExist;
    d.FontName = m_font.name();
    d.FontSize = m_font.size();
    d.Min = FontSizeRules::kMin;
    d.Max = FontSizeRules::kMax;
    // The dialog starts from the board's actual styles, not from m_font.
    d.FontBold = textBoardStyle(Bold);
    d.FontItalic = textBoardStyle(Italic);
    d.FontUnderline = textBoardStyle(Underline);
    d.FontStrikethru = textBoardStyle(Strikeout);
    d.Color = foreColor(&m_view);
    if (m_services.dialog->ShowFont(d) != DialogResult::Confirmed)
        return;

    // faceChosen goes out before ApplyTBFont, which then rebuilds the board from m_font's name.
    if (d.FontName != m_font.name())
        Q_EMIT faceChosen(d.FontName);
    ApplyTBFont();
    if (d.Color != foreColor(&m_view))
        SetTBForeColor(d.Color);
    if (d.FontSize != m_font.size())
        m_font.setSize(std::clamp(FontSizeRules::roundHalfEven(d.FontSize), FontSizeRules::kMin, FontSizeRules::kMax));
    const std::array<bool, 4> chosen = {d.FontBold, d.FontItalic, d.FontUnderline, d.FontStrikethru};
    for (Style s : kStyles) {
        // Only styles that differ from the board change, the button first and then the board.
        if (chosen[s] == textBoardStyle(s))
            continue;
        m_bars.FontFormatTB->setValue(styleButtons()[s], chosen[s] ? 1 : 0);
        setStyle(s, chosen[s] ? 1 : 0);
    }
    m_view.setFocus(Qt::OtherFocusReason);
}

void TextBoardFormat::CopyTBFormatToRTF(bool whole)
{
    RichTextBox &rtf = m_view.document().TextBoardRTF();
    // whole takes all the board's text, otherwise only the selection.
    rtf.setText(whole ? m_view.Text() : m_view.SelText());
    rtf.setSelStart(0);
    rtf.setSelLength(rtf.Text().size());
    const QFont font = m_view.font();
    rtf.setSelFontName(font.family());
    // The charset comes from m_font, as ApplyTBFont stored it for the face.
    rtf.setSelCharset(m_font.charset());
    rtf.setSelFontSize(font.pointSizeF());
    rtf.setSelBold(textBoardStyle(Bold));
    rtf.setSelItalic(textBoardStyle(Italic));
    rtf.setSelUnderline(textBoardStyle(Underline));
    rtf.setSelStrikeThru(textBoardStyle(Strikeout));
    // The board's colour is resolved to plain red, green and blue for the RTF.
    const QColor color = resolveColor(foreColor(&m_view));
    rtf.setSelColor(rgbColor(color.red(), color.green(), color.blue()));
    rtf.setSelAlignment(m_view.Alignment());
}
