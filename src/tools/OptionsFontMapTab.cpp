/*
 * Runs the FontMap tab of the Options dialog. `load` copies the stored colours, switches and
 * start-up map into the controls and into the `m_colors` pair, and `collect` reads them back into
 * a Settings for Set. Each colour button goes through `changeColor`, which updates the pair, the
 * tab's labels and the sample row in OptionsSamples, and writes the choice under Temp at once.
 * Browse fills the open-dialog properties that the TextBoard tab's font dialog also uses, and a
 * new confirmed file is recorded by `showInitMap`. `collect` relies on `m_colors` and
 * `m_initMapPath` having been filled by `load` and the handlers.
 */
#include "tools/OptionsFontMapTab.h"

#include "core/GlobalDeclarations.h"
#include "core/Settings.h"
#include "core/SettingsAccess.h"
#include "fontmap/FMColorPalette.h"
#include "platform/CommonDialog.h"
#include "rules/fontmap/PaletteCells.h"
#include "rules/tools/StartupMap.h"
#include "tools/OptionsControls.h"
#include "tools/OptionsSamples.h"
#include "widgets/ColorResolve.h"
#include "widgets/Message.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

// The two colour buttons, one family.
struct ColorMember
{
    // The picker's title; the other three fields are the Temp key names under which the choice's
    // palette reference, index and name are written.
    const char *caption;
    const char *tempPaletteRef;
    const char *tempColorIndex;
    const char *tempColorName;
};
// Indexed by Which, where Fore is 0 and Back is 1, so the font row must come first and the
// background row second.
constexpr ColorMember kMembers[] = {
    {"Select A Font Color", "FMFPaletteRef", "FMFColorIndex", "FMFColorName"},
    {"Select A Background Color", "FMBPaletteRef", "FMBColorIndex", "FMBColorName"},
};

// Latin-1 conversion of the plain literals used for captions, Temp keys and the section name.
QString text(const char *t)
{
    return QString::fromLatin1(t);
}

} // namespace

OptionsFontMapTab::OptionsFontMapTab(OptionsControls &controls, OptionsSamples &samples,
                                     std::function<FMColorPalette &()> palette, CommonDialog &dialog,
                                     CommonDialogProperties &cmnDlg, SettingsAccess &settings, Messages &messages,
                                     QObject *parent)
    : QObject(parent)
    , m_c(controls)
    , m_samples(samples)
    , m_palette(std::move(palette))
    , m_dialog(dialog)
    , m_cmnDlg(cmnDlg)
    , m_settings(settings)
    , m_messages(messages)
{
    connect(m_c.ChgFMFColor, &QPushButton::clicked, this, &OptionsFontMapTab::ChgFMFColor_Click);
    connect(m_c.ChgFMBColor, &QPushButton::clicked, this, &OptionsFontMapTab::ChgFMBColor_Click);
    connect(m_c.ochkInitMap, &QCheckBox::toggled, this, &OptionsFontMapTab::ochkInitMap_Click);
    connect(m_c.ocmdInitMap, &QPushButton::clicked, this, &OptionsFontMapTab::ocmdInitMap_Click);
}

void OptionsFontMapTab::load(const Settings &stored)
{
    m_colors[Fore] = FontMapColors::storedFore(stored);
    m_colors[Back] = FontMapColors::storedBack(stored);
    // Borders is stored as an int: any nonzero value checks the box, and collect writes back only
    // 1 or 0.
    m_c.OFMapBorders->setChecked(stored.Borders != 0);
    m_c.OFMapHilite->setChecked(stored.Hilite);
    m_c.ochkInitMap->setChecked(stored.InitMap);
    // A stored path that is a map is shown by its name, with its folder as Browse's start.
    // Otherwise the stored text goes on the label unchanged, `m_initMapPath` is not set here, and
    // Browse starts at LMLoadPath.
    if (StartupMap::isMap(stored.InitMapPath)) {
        showInitMap(stored.InitMapPath);
    } else {
        m_c.olblInitMap->setText(stored.InitMapPath);
        m_initMapFolder = stored.LMLoadPath;
    }

    // setChecked fires toggled only when the value changes, so the colours, the borders and the
    // enabling of Browse are all applied explicitly here.
    showColor(Fore);
    showColor(Back);
    m_samples.OFMapBorders_Click();
    ochkInitMap_Click();
}

void OptionsFontMapTab::collect(Settings &chosen) const
{
    FontMapColors::store(m_colors[Fore], m_colors[Back], chosen);
    chosen.Hilite = m_c.OFMapHilite->isChecked();
    chosen.Borders = m_c.OFMapBorders->isChecked() ? 1 : 0;
    chosen.InitMap = m_c.ochkInitMap->isChecked();
    // Whatever StartupMap::isMap rejects is saved as StartupMap::none(), so the label's text is
    // never stored as a path.
    chosen.InitMapPath = StartupMap::isMap(m_initMapPath) ? m_initMapPath : StartupMap::none();
}

void OptionsFontMapTab::showColor(Which which)
{
    const FontMapColors::Choice &choice = m_colors[which];
    // Which selects one side's palette-name, colour-name and swatch labels; the sample row then
    // gets the same colour on that side.
    QLabel *palette = which == Fore ? m_c.OFMFPalName : m_c.OFMBPalName;
    QLabel *name = which == Fore ? m_c.OFMFColorName : m_c.OFMBColorName;
    QLabel *swatch = which == Fore ? m_c.OFMapFColor : m_c.OFMapBColor;
    palette->setText(PaletteCells::tabCaption(choice.paletteRef));
    name->setText(choice.name);
    setBackColor(swatch, choice.color);
    if (which == Fore)
        m_samples.setForeColor(choice.color);
    else
        m_samples.setBackColor(choice.color);
}

void OptionsFontMapTab::ChgFMFColor_Click()
{
    changeColor(Fore);
}

void OptionsFontMapTab::ChgFMBColor_Click()
{
    changeColor(Back);
}

void OptionsFontMapTab::changeColor(Which which)
{
    const ColorMember &member = kMembers[which];
    // The picker starts from that side's current choice. No value means it was cancelled, and
    // nothing changes.
    const std::optional<FontMapColors::Choice> choice =
        pickPaletteColor(m_palette(), m_colors[which], text(member.caption), false);
    if (!choice)
        return;
    m_colors[which] = *choice;
    showColor(which);
    // Unlike the rest of the tab, which waits for Set, these three keys are written now; nothing
    // here takes them back on Cancel.
    const QString temp = text("Temp");
    m_settings.writeMany({{temp, text(member.tempPaletteRef), choice->paletteRef},
                          {temp, text(member.tempColorIndex), choice->index},
                          {temp, text(member.tempColorName), choice->name}});
}

void OptionsFontMapTab::ochkInitMap_Click()
{
    // Unchecking only disables the label and Browse; the chosen path is kept and is still
    // collected.
    const bool on = m_c.ochkInitMap->isChecked();
    m_c.olblInitMap->setEnabled(on);
    m_c.ocmdInitMap->setEnabled(on);
}

void OptionsFontMapTab::showInitMap(const QString &path)
{
    // The full path is kept for collect and for the duplicate check, while the label shows only
    // the name; the tooltip carries the path only when tool tips are on globally.
    m_initMapPath = path;
    m_initMapFolder = StartupMap::folderOf(path);
    m_c.olblInitMap->setText(StartupMap::nameOf(path));
    m_c.olblInitMap->setToolTip(globals().gToolTips ? path : QString());
}

void OptionsFontMapTab::ocmdInitMap_Click()
{
    const QString app = globals().gAppName;
    CommonDialogProperties &d = m_cmnDlg;
    // Every property is set again because the TextBoard tab's font dialog fills the same object.
    // FileName is cleared so that no earlier name is offered.
    d.CancelError = true;
    d.Filter = app + QStringLiteral(" Custom Map Files (*.QCM)|*.qcm");
    d.Flags = CdlFlags::FileMustExist | CdlFlags::PathMustExist | CdlFlags::HideReadOnly;
    d.InitDir = m_initMapFolder;
    d.DialogTitle = QStringLiteral("Specify Startup Custom Map");
    d.FileName.clear();
    if (m_dialog.ShowOpen(d) != DialogResult::Confirmed)
        return;

    // Choosing the map that is already set shows an error naming the current label, set off by
    // carriage returns, and leaves the path and folder as they were.
    if (StartupMap::alreadySpecified(d.FileName, m_initMapPath)) {
        const QString cr(QLatin1Char('\r'));
        QrvlMsg(cr + cr + cr + m_c.olblInitMap->text() + cr + cr
                    + QStringLiteral("This Custom Map is already specified."),
                QStringLiteral("OK"), messageTitle(" Custom Map Selection Error"), false, 1, m_messages,
                m_c.olblInitMap->window());
        return;
    }
    showInitMap(d.FileName);
}
