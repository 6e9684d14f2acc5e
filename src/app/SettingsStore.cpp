/*
 * Reads and writes the settings store through a SettingsAccess built on the Registry. LoadSettings
 * reads in stages and checks the global gRegError after each stage; on the first error it turns to
 * the first-run question. That question, followed by SetDefaultSettings, either aborts or rebuilds
 * the defaults, recreates the keys and writes them all. The writers build lists of SettingWrite
 * from the SettingsLayout table, taking each value from its Settings member through the layout's
 * getter. A save-failure handler is installed for the object's lifetime and tells the user of at
 * most one failed save.
 */
#include "app/SettingsStore.h"

#include "app/StoreProblemMessage.h"
#include "core/GlobalDeclarations.h"
#include "core/SettingsLayout.h"
#include "platform/FontSubstitute.h"
#include "platform/UserFolders.h"
#include "platform/UserName.h"
#include "rules/app/ScreenDefaults.h"
#include "rules/app/SettingsLoad.h"
#include "rules/fontmap/CustomColorDefaults.h"
#include "widgets/Message.h"

namespace {

const QString &cr()
{
    // One shared '\r', used to join the lines of the messages passed to QrvlMsg.
    static const QString s(QLatin1Char('\r'));
    return s;
}

QString key(const char *k)
{
    return QString::fromLatin1(k);
}

// The writes of the named values, each from its member of `settings`.
void appendValues(QList<SettingWrite> &writes, const Settings &settings, const QString &regKey,
                  std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        // A name that is missing from the layout, or has no getter, fails the assertion in debug
        // builds.
        const SettingsLayout::Value *v = SettingsLayout::find(regKey, key(name));
        Q_ASSERT(v && v->get);
        writes.append(SettingWrite{regKey, v->name, v->get(settings)});
    }
}

// The writes of every value of a key that Settings carries, in the layout's order.
void appendKey(QList<SettingWrite> &writes, const Settings &settings, const QString &regKey)
{
    for (const SettingsLayout::Value &v : SettingsLayout::values()) {
        // Values without a getter, or marked FirstRun::NotWritten, are skipped; all others of the
        // key are written, in table order.
        if (v.key == regKey && v.get && v.firstRun != SettingsLayout::FirstRun::NotWritten)
            writes.append(SettingWrite{regKey, v.name, v.get(settings)});
    }
}

// The largest FontMap step whose window the screen holds, across and down.
int largestStep(const SettingsStore::Screen &screen)
{
    // Uses the screen's full width but only the work area's height.
    return ScreenDefaults::largestStep(screen.width, screen.workArea.height(), screen.twipsPerPixelX,
                                       screen.twipsPerPixelY);
}

} // namespace

SettingsStore::SettingsStore(Registry &registry, UserName &userName, Messages &messages, QWidget *window)
    : m_registry(registry)
    , m_settings(registry)
    , m_userName(userName)
    , m_messages(messages)
    , m_window(window)
{
    // The handler captures this; the destructor clears it so the registry cannot call into a
    // destroyed store.
    m_registry.setSaveFailureHandler([this](const StoreProblem &problem) { tellSaveFailure(problem); });
}

SettingsStore::~SettingsStore()
{
    m_registry.setSaveFailureHandler({});
}

void SettingsStore::reportProblem(const StoreProblem &problem)
{
    // The flag only ever goes from false to true, so one unreadable report silences later
    // unreadable save failures.
    m_toldUnreadable = m_toldUnreadable || problem.kind == StoreProblem::Kind::Unreadable;
    ReportStoreProblem(problem, m_messages, m_window);
}

void SettingsStore::tellSaveFailure(const StoreProblem &problem)
{
    // One message is enough: a full disk refuses every change after the first, and the
    // exit makes several. A store that cannot be read was told of at start-up already.
    if (m_toldSaveFailure || (problem.kind == StoreProblem::Kind::Unreadable && m_toldUnreadable))
        return;
    // Set before the message, so failures raised while the message is open are not told again.
    m_toldSaveFailure = true;
    ReportStoreProblem(problem, m_messages, m_window);
}

SettingsStore::LoadResult SettingsStore::LoadSettings(Settings &settings, const Screen &screen)
{
    GlobalDeclarations &g = globals();
    // Cleared so an error left over from earlier does not count as a failure of this load.
    g.gRegError = false;
    LoadResult result;

    SettingsLoad::checkCustomColors(m_settings);
    if (g.gRegError) {
        firstRunQuestion(settings, screen, result);
        return result;
    }
    SettingsLoad::readRecentFiles(m_settings, settings);
    // Maps are read only when the files read cleanly, so the first failing stage decides.
    if (!g.gRegError)
        SettingsLoad::readRecentMaps(m_settings, settings);
    if (g.gRegError) {
        firstRunQuestion(settings, screen, result);
        return result;
    }
    bool essentialEmpty = SettingsLoad::readTextBoard(m_settings, settings);
    if (!g.gRegError)
        essentialEmpty = SettingsLoad::readLast(m_settings, settings) || essentialEmpty;
    if (g.gRegError) {
        firstRunQuestion(settings, screen, result);
        return result;
    }

    result.maxSizeIndex = largestStep(screen);
    // E.g. a saved SizeIndex of 5 on a screen whose largest step is 3 shows the warning and sets
    // sizeTooLarge; SizeIndex itself is left as read.
    if (settings.SizeIndex > result.maxSizeIndex) {
        const QString app = g.gAppName;
        QrvlMsg(QStringList{QString(), QStringLiteral("Your screen resolution may have changed"),
                            QStringLiteral("from the last time ") + app + QStringLiteral(" was run."), QString(),
                            QStringLiteral("The last used FontMap size cannot be"),
                            QStringLiteral("accommodated in the current screen size."), QString(),
                            app + QStringLiteral(" will adjust it to suit the current screen size.")}
                    .join(cr()),
                QStringLiteral("OK"), messageTitle(" FontMap Size Error"), false, 1, m_messages, m_window);
        result.sizeTooLarge = true;
    }

    // An empty essential value leads to the same question as a read error, unless the program has
    // already ended.
    if (essentialEmpty && !m_programEnded)
        firstRunQuestion(settings, screen, result);
    // An end of the program during any message above turns the load into an abort.
    result.abort = result.abort || m_programEnded;
    return result;
}

void SettingsStore::firstRunQuestion(Settings &settings, const Screen &screen, LoadResult &result)
{
    // Goes through reportProblem, so an unreadable store is remembered and a later unreadable save
    // failure is not told twice.
    reportProblem(m_registry.problem());
    const QString app = globals().gAppName;
    QrvlMsg(cr() + cr() + cr() + cr() + QStringLiteral("Are you running ") + app
                + QStringLiteral(" for the first time?"),
            QStringLiteral("YN"), messageTitle(" Init Information"), false, 1, m_messages, m_window);
    if (m_programEnded) {
        result.abort = true;
        return;
    }
    // Yes applies the defaults at once ("Act"); No leads to the repair prompt ("Ask"), which can
    // still abort.
    SetDefaultSettings(globals().gMsgResult ? QStringLiteral("Act") : QStringLiteral("Ask"), settings, screen, result);
}

void SettingsStore::SetDefaultSettings(const QString &mode, Settings &settings, const Screen &screen,
                                       LoadResult &result)
{
    GlobalDeclarations &g = globals();
    if (mode == QLatin1String("Ask")) {
        const QString app = g.gAppName;
        QrvlMsg(QStringList{QString(), app + QStringLiteral(" registry entries seem to be incorrect.  "), QString(),
                            QStringLiteral("Continue Loading?"), QString(),
                            QStringLiteral("\u2022 Press Yes to repair registry and continue loading."),
                            QStringLiteral("(all settings will be reset to default values)      "),
                            QStringLiteral("\u2022 Press No to terminate loading.")}
                    .join(cr()),
                QStringLiteral("YN"), messageTitle(" Registry Initialization Error"), false, 1, m_messages, m_window);
        // No, or the end of the program while asking, aborts before anything is changed or
        // written.
        if (!g.gMsgResult || m_programEnded) {
            result.abort = true;
            return;
        }
    }
    result.reset = true;
    // The defaults are sized for this screen, so an earlier size warning no longer applies.
    result.sizeTooLarge = false;
    g.gUserName = m_userName.loginName();

    Settings d = SettingsLayout::literalDefaults();
    const QString documents = documentsFolder();
    d.LFLoadPath = d.LFSavePath = d.LMLoadPath = d.LMSavePath = documents;
    // Arial is what the TextBoard starts in; where it is not installed, the family that
    // stands in for it.
    d.TBFontName = substituteFamily(QStringLiteral("Arial"));
    // By the width, as far as the window of the step fits the work area's height.
    const ScreenDefaults::Sizes sizes = ScreenDefaults::forScreen(
        screen.width, ScreenDefaults::maxSizeIndexForHeight(screen.workArea.height(), screen.twipsPerPixelY));
    d.SizeIndex = sizes.sizeIndex;
    d.TBFontSize = sizes.textBoardFontSize;
    d.FMBandWidth[2] = screen.designedFMBand3Width;
    d.FormWidth = int(screen.designedFormWidth);
    d.FormHeight = int(screen.designedFormHeight);
    const QRectF area = screen.workArea;
    // Centres the window in the work area's height, adding 8 pixels per size step: area 12000,
    // designed 6000, SizeIndex 2 and 15 twips per pixel give 6240, so FormTop is (12000-6240)/2 =
    // 2880.
    d.FormTop = int((area.height() - (screen.designedFormHeight + 8.0 * d.SizeIndex * screen.twipsPerPixelY)) / 2);
    // The same centring across, with 28 pixels per size step.
    d.FormLeft = int((area.width() - (screen.designedFormWidth + 28.0 * d.SizeIndex * screen.twipsPerPixelX)) / 2);
    result.maxSizeIndex = largestStep(screen);
    // What was read before the missing value, the recent-file lists, stays and is written
    // back with the defaults: one missing value must not cost the user the lists.
    d.FileMRU = settings.FileMRU;
    d.CFMRU = settings.CFMRU;
    settings = d;

    RegistryFunctions &reg = m_settings.functions();
    reg.CreateNewKey(HKEY_CURRENT_USER, SettingsLayout::keyPath(QString()));
    // Refused while the subkeys exist, so a repair overwrites the values that are there.
    reg.DeleteKey(HKEY_CURRENT_USER, SettingsLayout::keyPath(QString()));
    // Every key of the layout is recreated before the values are written into them.
    CreateRegKeys();
    // Writes custom colours, then the initial values, the TextBoard defaults and the last settings
    // with placement; all come from the defaults built above.
    m_settings.writeMany(defaultCustomColors() + initRegValues(settings) + tbSettings(settings)
                         + lastSettings(settings, true));
}

void SettingsStore::CreateRegKeys()
{
    for (const QString &k : SettingsLayout::keys())
        m_settings.functions().CreateNewKey(HKEY_CURRENT_USER, SettingsLayout::keyPath(k));
}

QList<SettingWrite> SettingsStore::defaultCustomColors() const
{
    QList<SettingWrite> writes;
    // Colours and then labels, each numbered 1 to kCount, with the number as the value's name.
    for (int i = 1; i <= CustomColorDefaults::kCount; ++i)
        writes.append(SettingWrite{key("CustomColors"), QString::number(i), CustomColorDefaults::color(i)});
    for (int i = 1; i <= CustomColorDefaults::kCount; ++i)
        writes.append(SettingWrite{key("CustomLabels"), QString::number(i), CustomColorDefaults::label(i)});
    return writes;
}

QList<SettingWrite> SettingsStore::initRegValues(const Settings &settings) const
{
    QList<SettingWrite> writes;
    // An empty key stands for the values of the root key itself.
    appendValues(writes, settings, QString(), {"MV", "SV"});
    appendValues(writes, settings, key("FB"), {"SampleText"});
    appendValues(writes, settings, key("CFMEditor"), {"ListCols", "ShiftDir"});
    appendValues(writes, settings, key("Options"), {"ZoomedLetter", "OFMapStart"});
    return writes;
}

QList<SettingWrite> SettingsStore::tbSettings(const Settings &settings) const
{
    QList<SettingWrite> writes;
    appendKey(writes, settings, key("TextBoard"));
    appendValues(writes, settings, key("FontMap"), {"Hilite"});
    appendValues(writes, settings, key("Views"), {"Zoom", "Code", "KeyStroke"});
    appendValues(writes, settings, key("Options"),
                 {"TXTLoadSet", "QUFUnLoadSet", "CopyDialog", "ExitWarning", "OverwriteWarning", "ColorScheme",
                  "ToolTips", "VCPosition"});
    appendValues(writes, settings, key("FontMap"),
                 {"ForeColor", "BackColor", "ForeColorIndex", "BackColorIndex", "ForeColorName", "BackColorName",
                  "ForePaletteRef", "BackPaletteRef", "Borders", "SizeIndex", "InitMap", "InitMapPath"});
    appendValues(writes, settings, key("Views"), {"ZoomSize"});
    return writes;
}

QList<SettingWrite> SettingsStore::lastSettings(const Settings &settings, bool withPlacement) const
{
    QList<SettingWrite> writes;
    // Every rank is written, so a list that shrank leaves no stale entries.
    appendKey(writes, settings, key("MRU"));
    appendKey(writes, settings, key("CFMRU"));
    appendValues(writes, settings, key("FontMap"), {"SizeIndex"});
    appendKey(writes, settings, key("Bars"));
    appendValues(writes, settings, key("Last"), {"LFLoadPath", "LFSavePath", "LMLoadPath", "LMSavePath"});
    // FormTop and FormLeft are written only with placement; the size is always written.
    if (withPlacement)
        appendValues(writes, settings, key("Last"), {"FormTop", "FormLeft"});
    appendValues(writes, settings, key("Last"), {"FormHeight", "FormWidth"});
    return writes;
}

void SettingsStore::SaveLastSettings(const Settings &settings, const RecentLists &recent, bool withPlacement)
{
    // The lambda receives the store as it is at write time, so the recent lists are merged with
    // what is stored then, not at start-up.
    m_settings.writeMany([&](SettingsAccess &now) {
        // Another running program may have stored its recent files since start-up; its
        // entries are kept behind the ones opened here.
        Settings stored;
        SettingsLoad::readRecentFiles(now, stored);
        SettingsLoad::readRecentMaps(now, stored);
        // A copy, so the caller's settings keep their own recent lists.
        Settings last = settings;
        last.FileMRU = mergedRecentPaths(recent.files, stored.FileMRU);
        last.CFMRU = mergedRecentPaths(recent.maps, stored.CFMRU);
        return lastSettings(last, withPlacement);
    });
}

void SettingsStore::DeleteTempColors()
{
    // Removes each of the six values from key Temp, one at a time.
    for (const char *name :
         {"FMFPaletteRef", "FMBPaletteRef", "FMFColorIndex", "FMBColorIndex", "FMFColorName", "FMBColorName"})
        m_settings.remove(key("Temp"), key(name));
}
