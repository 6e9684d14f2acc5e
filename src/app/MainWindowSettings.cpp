/*
 * Binds each stored setting to the window part that holds it through a pair of functions: one
 * applies the setting and one collects it back. The constructor builds the list once, and apply
 * and collect both walk it in that same order. apply keeps a copy of the whole Settings, and
 * collect starts from that copy, so a field that no binding writes comes back exactly as it was
 * applied.
 */
#include "app/MainWindowSettings.h"

#include "app/QuorvilControls.h"
#include "app/RecentFilesMenu.h"
#include "rules/app/MainState.h"
#include "rules/app/RecentFiles.h"
#include "rules/app/Toggles.h"
#include "rules/fontmap/ViewSettings.h"
#include "rules/fonts/FontMapColors.h"
#include "rules/textboard/TextBoardFont.h"
#include "textboard/TextBoardDocument.h"
#include "textboard/TextBoardFormat.h"
#include "widgets/CoolBar.h"

namespace {

// A CoolBar's band widths, band 1 first.
template<std::size_t N>
void applyBands(CoolBar *bar, const std::array<int, N> &widths)
{
    // Bands are numbered from 1 while the array starts at 0, so band i takes widths[i − 1].
    for (int i = 1; i <= bar->bandCount(); ++i)
        bar->setBandWidth(i, widths[std::size_t(i - 1)]);
}

template<std::size_t N>
void collectBands(const CoolBar *bar, std::array<int, N> &widths)
{
    // Each band width is converted to int for storage.
    for (int i = 1; i <= bar->bandCount(); ++i)
        widths[std::size_t(i - 1)] = int(bar->bandWidth(i));
}

} // namespace

MainWindowSettings::MainWindowSettings(const Parts &parts)
    : m_p(parts)
    , m_bindings(bindings())
{
}

QList<MainWindowSettings::Binding> MainWindowSettings::bindings()
{
    // Captured by the bindings, which live as long as the parts.
    MainState *s = &m_p.state;
    QuorvilControls *c = &m_p.controls;
    QList<Binding> b;
    // bind only appends, so the order of the calls below is the order apply and collect run in.
    const auto bind = [&b](std::function<void(const Settings &)> apply, std::function<void(Settings &)> collect) {
        b.append(Binding{std::move(apply), std::move(collect)});
    };
    // A toggle of the Options dialog, which the menus also switch.
    const auto toggle = [&](bool Settings::*member, Toggles::Option option) {
        bind([this, member, option](const Settings &in) { m_p.toggles.set(option, in.*member); },
             [this, member, option](Settings &out) { out.*member = m_p.toggles.isOn(option); });
    };

    bind(
        [this, s](const Settings &in) {
            // The file list is built with 9 and the CFMRU list with 5 as the template size. The
            // recent-files menu is refreshed only after both lists are set.
            s->FileMRUList = recentListFromPaths<9>(in.FileMRU);
            s->CFMRUList = recentListFromPaths<5>(in.CFMRU);
            m_p.recentFiles.showLists();
        },
        [s](Settings &out) {
            // Each list is merged with an empty list to give its stored paths.
            out.FileMRU = mergedRecentPaths(s->FileMRUList, {});
            out.CFMRU = mergedRecentPaths(s->CFMRUList, {});
        });

    bind([s](const Settings &in) { s->fontMap.setTBFontName(in.TBFontName); },
         [s](Settings &out) { out.TBFontName = s->fontMap.TBFontName(); });
    // The TextBoard format takes its settings in one call, while collecting reads them back field
    // by field from the font.
    bind([this](const Settings &in) { m_p.format.takeSettings(in); },
         [this](Settings &out) {
             const TextBoardFont &font = m_p.font;
             out.TBFontSize = font.size();
             out.TBFontStyle = font.styleFlags();
             out.TBAlignment = font.alignment();
             out.TBFontColorIndex = font.colorIndex();
             out.TBFontColorName = font.colorName();
         });

    bind([this](const Settings &in) { m_p.document.setTBLoadFolder(in.LFLoadPath); },
         [this](Settings &out) { out.LFLoadPath = m_p.document.TBLoadFolder(); });
    bind([this](const Settings &in) { m_p.document.setTBSaveFolder(in.LFSavePath); },
         [this](Settings &out) { out.LFSavePath = m_p.document.TBSaveFolder(); });
    bind([s](const Settings &in) { s->fontMap.setCFMLoadFolder(in.LMLoadPath); },
         [s](Settings &out) { out.LMLoadPath = s->fontMap.CFMLoadFolder(); });
    bind([s](const Settings &in) { s->fontMap.setCFMSaveFolder(in.LMSavePath); },
         [s](Settings &out) { out.LMSavePath = s->fontMap.CFMSaveFolder(); });

    // All three CoolBars use the same band helpers, each with its own width array.
    bind([c](const Settings &in) { applyBands(c->CoolBarCM, in.MainBandWidth); },
         [c](Settings &out) { collectBands(c->CoolBarCM, out.MainBandWidth); });
    bind([c](const Settings &in) { applyBands(c->CoolBarTB, in.TBBandWidth); },
         [c](Settings &out) { collectBands(c->CoolBarTB, out.TBBandWidth); });
    bind([c](const Settings &in) { applyBands(c->clbFontMap, in.FMBandWidth); },
         [c](Settings &out) { collectBands(c->clbFontMap, out.FMBandWidth); });

    bind(
        [this](const Settings &in) {
            // FontMapColors decodes the stored colours with storedFore and storedBack, and store
            // writes them back in the same form.
            m_p.colors.setColors(FontMapColors::storedFore(in), FontMapColors::storedBack(in));
        },
        [this](Settings &out) { FontMapColors::store(m_p.colors.fore(), m_p.colors.back(), out); });
    bind([this](const Settings &in) { m_p.colors.setHilite(in.Hilite); },
         [this](Settings &out) { out.Hilite = m_p.colors.hilite(); });
    // Borders is stored as 0 or 1; any nonzero stored value turns borders on.
    bind([this](const Settings &in) { m_p.colors.setBorders(in.Borders != 0); },
         [this](Settings &out) { out.Borders = m_p.colors.borders() ? 1 : 0; });
    bind([s](const Settings &in) { s->fontMap.setSizeIndex(in.SizeIndex); },
         [s](Settings &out) { out.SizeIndex = s->fontMap.SizeIndex(); });
    bind([s](const Settings &in) { s->InitMap = in.InitMap; }, [s](Settings &out) { out.InitMap = s->InitMap; });
    bind([s](const Settings &in) { s->InitMapPath = in.InitMapPath; },
         [s](Settings &out) { out.InitMapPath = s->InitMapPath; });

    // Each of the three view switches pairs a Settings member with its view, so one loop binds
    // them all.
    const std::pair<bool Settings::*, ViewSettings::View> views[] = {
        {&Settings::ZoomView, ViewSettings::Zoom},
        {&Settings::CodeView, ViewSettings::Code},
        {&Settings::KeyStrokeView, ViewSettings::KeyStroke},
    };
    for (const auto &[member, view] : views) {
        bind([this, member, view](const Settings &in) { m_p.views.setShown(view, in.*member); },
             [this, member, view](Settings &out) { out.*member = m_p.views.isShown(view); });
    }
    bind([this](const Settings &in) { m_p.views.setZoomSize(in.ZoomSize); },
         [this](Settings &out) { out.ZoomSize = m_p.views.zoomSize(); });
    bind([this](const Settings &in) { m_p.views.setPosition(in.VCPosition); },
         [this](Settings &out) { out.VCPosition = m_p.views.position(); });

    // The Options toggles are bound last, so apply sets them after every other setting.
    toggle(&Settings::TXTLoadSet, Toggles::LoadTxtWithDefaults);
    toggle(&Settings::QUFUnLoadSet, Toggles::RestoreAfterUnload);
    toggle(&Settings::CopyDialog, Toggles::CopyConfirmation);
    toggle(&Settings::ExitWarning, Toggles::ExitWarning);
    toggle(&Settings::OverwriteWarning, Toggles::OverwriteWarning);
    toggle(&Settings::ColorScheme, Toggles::ColorScheme);
    toggle(&Settings::ToolTips, Toggles::ToolTips);
    return b;
}

void MainWindowSettings::apply(const Settings &settings)
{
    // The copy is taken before any binding runs, so collect has every field, including those no
    // binding touches.
    m_applied = settings;
    for (const Binding &b : m_bindings)
        b.apply(settings);
}

Settings MainWindowSettings::collect() const
{
    // Starting from the applied copy keeps the fields that have no binding; each binding then
    // overwrites its own fields with the live value. If apply has not run, those fields keep a
    // default-constructed Settings' values.
    Settings settings = m_applied;
    for (const Binding &b : m_bindings)
        b.collect(settings);
    return settings;
}
