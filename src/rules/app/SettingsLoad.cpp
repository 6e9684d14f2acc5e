/*
 * Reads the stored settings into a Settings object group by group through SettingsAccess. Stored
 * paths go through readPath, which reads the value, then clears any path the system's length limit
 * refuses and raises the global store-error flag. The recent-file lists stop at their first blank
 * entry. readTextBoard and readLast return true when any value whose read they check came back
 * empty.
 */
#include "rules/app/SettingsLoad.h"

#include "core/FileNames.h"
#include "core/GlobalDeclarations.h"
#include "core/Settings.h"
#include "core/SettingsAccess.h"
#include "rules/fontmap/CustomColorDefaults.h"

namespace SettingsLoad {

namespace {

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// Reads a stored path into `path`, its member of `settings`. A path longer than the system
// takes was never written by the program (the store is damaged, or was made to hang it: a
// file dialog walks a folder level by level): it reads as a missing value.
void readPath(SettingsAccess &access, Settings &settings, const QString &key, const QString &name, QString &path)
{
    // readInto is relied on to fill `path`, which must be the member of `settings` that key and
    // name select; the check below looks only at that member.
    access.readInto(settings, key, name);
    // Both the character count and the encoded byte count are checked, as the two can differ once
    // the name is encoded.
    if (path.size() > kMaxPathBytes || encodeFileName(path).size() > kMaxPathBytes) {
        path.clear();
        globals().gRegError = true;
    }
}

template<std::size_t N>
void readList(SettingsAccess &access, Settings &settings, const char *key, std::array<QString, N> &list)
{
    // Clearing first leaves every entry after the first blank one empty, whatever the list held
    // before.
    list.fill(QString());
    for (std::size_t i = 1; i <= N; ++i) {
        readPath(access, settings, s(key), QString::number(i), list[i - 1]);
        // A path of only blanks is cleared so it reads as empty, and it ends the list.
        if (list[i - 1].trimmed().isEmpty()) {
            list[i - 1].clear();
            break;
        }
    }
}

} // namespace

void checkCustomColors(SettingsAccess &access)
{
    // The results of these reads are discarded; each index from 1 to kCount is read for both
    // colours and labels.
    for (int i = 1; i <= CustomColorDefaults::kCount; ++i) {
        access.read(s("CustomColors"), QString::number(i));
        access.read(s("CustomLabels"), QString::number(i));
    }
}

void readRecentFiles(SettingsAccess &access, Settings &settings)
{
    readList(access, settings, "MRU", settings.FileMRU);
}

void readRecentMaps(SettingsAccess &access, Settings &settings)
{
    readList(access, settings, "CFMRU", settings.CFMRU);
}

bool readTextBoard(SettingsAccess &access, Settings &settings)
{
    const QString tb = s("TextBoard");
    bool missing = regIsEmpty(access.readInto(settings, tb, s("FontName")));
    for (const char *name : {"FontSize", "Bold", "Italic", "Underline", "Strikeout", "Alignment"})
        access.readInto(settings, tb, s(name));
    // The read comes before `|| missing`, so it is never skipped once a value has been found
    // missing.
    missing = regIsEmpty(access.readInto(settings, tb, s("FontColorIndex"))) || missing;
    missing = regIsEmpty(access.readInto(settings, tb, s("FontColorName"))) || missing;
    return missing;
}

bool readLast(SettingsAccess &access, Settings &settings)
{
    const QString last = s("Last");
    for (const char *name : {"FormTop", "FormLeft", "FormHeight", "FormWidth"})
        access.readInto(settings, last, s(name));
    readPath(access, settings, last, s("LFLoadPath"), settings.LFLoadPath);
    readPath(access, settings, last, s("LFSavePath"), settings.LFSavePath);
    for (int i = 1; i <= 4; ++i)
        access.readInto(settings, s("Bars"), QStringLiteral("MainBand%1Wdth").arg(i));
    for (int i = 1; i <= 5; ++i)
        access.readInto(settings, s("Bars"), QStringLiteral("TBBand%1Wdth").arg(i));
    for (int i = 1; i <= 3; ++i)
        access.readInto(settings, s("Bars"), QStringLiteral("FMBand%1Wdth").arg(i));
    readPath(access, settings, last, s("LMLoadPath"), settings.LMLoadPath);
    readPath(access, settings, last, s("LMSavePath"), settings.LMSavePath);

    const QString fm = s("FontMap");
    // Only ForeColorName, ForePaletteRef, ForeColorIndex and BackPaletteRef count toward the
    // result; the other values here are read without being checked.
    bool missing = regIsEmpty(access.readInto(settings, fm, s("ForeColorName")));
    access.readInto(settings, fm, s("ForeColor"));
    missing = regIsEmpty(access.readInto(settings, fm, s("ForePaletteRef"))) || missing;
    missing = regIsEmpty(access.readInto(settings, fm, s("ForeColorIndex"))) || missing;
    access.readInto(settings, fm, s("BackColorName"));
    access.readInto(settings, fm, s("BackColor"));
    missing = regIsEmpty(access.readInto(settings, fm, s("BackPaletteRef"))) || missing;
    for (const char *name : {"BackColorIndex", "Borders", "SizeIndex", "InitMap"})
        access.readInto(settings, fm, s(name));
    readPath(access, settings, fm, s("InitMapPath"), settings.InitMapPath);
    access.readInto(settings, fm, s("Hilite"));

    for (const char *name : {"Zoom", "Code", "KeyStroke"})
        access.readInto(settings, s("Views"), s(name));
    const QString options = s("Options");
    for (const char *name :
         {"TXTLoadSet", "QUFUnLoadSet", "CopyDialog", "ExitWarning", "OverwriteWarning", "ColorScheme", "ToolTips"})
        access.readInto(settings, options, s(name));
    access.readInto(settings, s("Views"), s("ZoomSize"));
    access.readInto(settings, options, s("VCPosition"));

    // The main window does not use these; a missing one still brings the first-run question.
    access.readInto(settings, s("FB"), s("SampleText"));
    access.readInto(settings, s("CFMEditor"), s("ListCols"));
    access.readInto(settings, s("CFMEditor"), s("ShiftDir"));
    access.readInto(settings, options, s("ZoomedLetter"));
    access.readInto(settings, options, s("OFMapStart"));
    // True when any of the four counted FontMap values was empty.
    return missing;
}

} // namespace SettingsLoad
