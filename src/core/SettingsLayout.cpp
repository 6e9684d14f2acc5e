/*
 * Builds the table of every stored value once and answers lookups on it. Each entry pairs a key, a
 * name, a registry type and a first-run source with a get and a set that reach one Settings member
 * through a pointer to member. The binding helpers below make those pairs: they hold numbers to a
 * range, read on/off texts or numbers, and refuse unknown colours. find, literalDefaults and
 * defaultNumber all read the same static list that values() returns.
 */
#include "core/SettingsLayout.h"

#include "core/RegistryFunctions.h"

#include <algorithm>
#include <limits>

namespace SettingsLayout {

namespace {

using Get = std::function<QVariant(const Settings &)>;
using Set = std::function<void(Settings &, const RegValue &)>;

// How a member is bound: a number held to its range, an on/off word, a text, a colour.
struct Binding
{
    // Gives the member as the value to write; empty in entries that have no member.
    Get get;
    // Puts a value read from the store into the member, converted and held the way the helper that
    // made it chose.
    Set set;
};

// How a stored number becomes the member's number.
using ReadNumber = std::function<int(const RegValue &)>;

// An unreadable value counts as 0 before the clamp, so it reads as the low end. For 8..36, a
// missing size gives 8 and 50 gives 36.
ReadNumber heldTo(int low, int high)
{
    return [low, high](const RegValue &v) { return std::clamp(regToNumber(v).value_or(0), low, high); };
}

// An on/off setting stored as a number (the grid, the four styles): any number but 0 is on.
int onOffNumber(const RegValue &v)
{
    // For example, 5 and -1 read as 1; 0 and anything unreadable read as 0.
    return regToNumber(v).value_or(0) != 0 ? 1 : 0;
}

// The member pointer and the reader are captured by value, so the binding stays valid after the
// table is built.
Binding number(int Settings::*member, const ReadNumber &read)
{
    return {[member](const Settings &s) { return QVariant(s.*member); },
            [member, read](Settings &s, const RegValue &v) { s.*member = read(v); }};
}

Binding number(int Settings::*member, int low, int high)
{
    return number(member, heldTo(low, high));
}

// Binds one element of an int array member, with its index fixed when the table is built; every
// caller below passes an index below that array's size.
template<std::size_t N>
Binding element(std::array<int, N> Settings::*member, int index, const ReadNumber &read)
{
    return {[member, index](const Settings &s) { return QVariant((s.*member)[index]); },
            [member, index, read](Settings &s, const RegValue &v) { (s.*member)[index] = read(v); }};
}

template<std::size_t N>
Binding element(std::array<int, N> Settings::*member, int index, int low, int high)
{
    return element(member, index, heldTo(low, high));
}

// A number kept as its decimal text (the zoom size).
Binding numberText(int Settings::*member, int low, int high)
{
    // Written as a REG_SZ text of its decimal digits, but read through regToNumber and clamped
    // like any number, so a reading outside the range gives the nearer end.
    return {[member](const Settings &s) { return QVariant(QString::number(s.*member)); },
            [member, low, high](Settings &s, const RegValue &v) {
                s.*member = std::clamp(regToNumber(v).value_or(0), low, high);
            }};
}

Binding onOff(bool Settings::*member)
{
    return {[member](const Settings &s) { return QVariant(s.*member); },
            [member](Settings &s, const RegValue &v) { s.*member = regToBool(v).value_or(false); }};
}

Binding text(QString Settings::*member)
{
    return {[member](const Settings &s) { return QVariant(s.*member); },
            [member](Settings &s, const RegValue &v) { s.*member = regToText(v); }};
}

template<std::size_t N>
Binding textElement(std::array<QString, N> Settings::*member, int index)
{
    return {[member, index](const Settings &s) { return QVariant((s.*member)[index]); },
            [member, index](Settings &s, const RegValue &v) { (s.*member)[index] = regToText(v); }};
}

// A colour keeps all 32 bits: a system colour is stored as the negative number with its bits.
// A value that is no colour (0x7fffffff, an unknown system colour) reads as the member's default,
// or it would be drawn as white or as the window background, whatever it is drawn on.
Binding color(ColorValue Settings::*member)
{
    return {[member](const Settings &s) { return QVariant(qint64(s.*member)); },
            [member](Settings &s, const RegValue &v) {
                // The stored number's 32 bits are taken unsigned, so a negative stored number
                // keeps its bit pattern; an unreadable one becomes 0.
                const ColorValue stored(quint32(regToNumber(v).value_or(0)));
                // Settings{}.*member is the member's initial value in Settings, for example
                // kWindowText for FMForeColor.
                s.*member = isKnownColor(stored) ? stored : Settings{}.*member;
            }};
}

// Used as the top of MV and SV, so their clamp only lifts a negative number to 0.
constexpr int kAnyNumber = std::numeric_limits<int>::max();

// Entries are appended in the order values() returns them. An entry made without a Binding gets an
// empty get and set.
QList<Value> buildLayout()
{
    using F = FirstRun;
    using S = Settings;
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    QList<Value> v;
    // sz and dw differ only in the registry type they record: REG_SZ for texts, REG_DWORD for
    // numbers.
    const auto sz = [&](const char *key, const QString &name, F f, const QVariant &value, const Binding &b = {}) {
        v.append(Value{s(key), name, REG_SZ, f, value, b.get, b.set});
    };
    const auto dw = [&](const char *key, const QString &name, F f, const QVariant &value, const Binding &b = {}) {
        v.append(Value{s(key), name, REG_DWORD, f, value, b.get, b.set});
    };

    dw("", s("MV"), F::Literal, 300, number(&S::MV, 0, kAnyNumber));
    dw("", s("SV"), F::Literal, 2, number(&S::SV, 0, kAnyNumber));
    // MRU names run from 1 to 9 and map to FileMRU elements 0 to 8; CFMRU maps 1 to 5 onto
    // elements 0 to 4 the same way.
    for (int i = 1; i <= 9; ++i)
        sz("MRU", QString::number(i), F::Literal, QString(), textElement(&S::FileMRU, i - 1));
    for (int i = 1; i <= 5; ++i)
        sz("CFMRU", QString::number(i), F::Literal, QString(), textElement(&S::CFMRU, i - 1));
    // The custom colours and labels carry no binding. The entry's value holds only the number i,
    // and the first run supplies the actual default.
    for (int i = 1; i <= 40; ++i)
        dw("CustomColors", QString::number(i), F::CustomColor, i);
    for (int i = 1; i <= 40; ++i)
        sz("CustomLabels", QString::number(i), F::CustomLabel, i);

    // Neither has a literal default; both are chosen at the first run. The size still reads
    // clamped to 8..36.
    sz("TextBoard", s("FontName"), F::TextBoardFont, {}, text(&S::TBFontName));
    dw("TextBoard", s("FontSize"), F::ScreenFontSize, {}, number(&S::TBFontSize, 8, 36));
    const char *styles[] = {"Bold", "Italic", "Underline", "Strikeout"};
    // Each style is a 0/1 number read through onOffNumber, filling TBFontStyle in the order bold,
    // italic, underline, strikeout.
    for (int i = 0; i < 4; ++i)
        dw("TextBoard", s(styles[i]), F::Literal, 0, element(&S::TBFontStyle, i, onOffNumber));
    dw("TextBoard", s("Alignment"), F::Literal, 0, number(&S::TBAlignment, 0, 2));
    dw("TextBoard", s("FontColorIndex"), F::Literal, 0, number(&S::TBFontColorIndex, 0, 15));
    sz("TextBoard", s("FontColorName"), F::Literal, s("Black"), text(&S::TBFontColorName));

    // A colour index is a cell of one of the palette's tabs (48, 25 or 40 cells).
    dw("FontMap", s("ForeColor"), F::DesignedColor, {}, color(&S::FMForeColor));
    dw("FontMap", s("BackColor"), F::DesignedColor, {}, color(&S::FMBackColor));
    // 0..47 is the range of the largest tab, which has 48 cells.
    dw("FontMap", s("ForeColorIndex"), F::Literal, 8, number(&S::FMForeColorIndex, 0, 47));
    dw("FontMap", s("BackColorIndex"), F::Literal, 5, number(&S::FMBackColorIndex, 0, 47));
    sz("FontMap", s("ForeColorName"), F::Literal, s("Window Text"), text(&S::FMForeColorName));
    sz("FontMap", s("BackColorName"), F::Literal, s("Window Background"), text(&S::FMBackColorName));
    dw("FontMap", s("ForePaletteRef"), F::Literal, 1, number(&S::FMForePaletteRef, 0, 2));
    dw("FontMap", s("BackPaletteRef"), F::Literal, 1, number(&S::FMBackPaletteRef, 0, 2));
    // Hilite and the flags below are texts, "True" or "False", read through regToBool. Borders is
    // stored as a number and read through onOffNumber instead.
    sz("FontMap", s("Hilite"), F::Literal, s("False"), onOff(&S::Hilite));
    dw("FontMap", s("Borders"), F::Literal, 1, number(&S::Borders, onOffNumber));
    // Steps beyond any screen's largest are held here; the screen's own limit is the loader's.
    dw("FontMap", s("SizeIndex"), F::ScreenSizeIndex, {}, number(&S::SizeIndex, 1, 999));
    sz("FontMap", s("InitMap"), F::Literal, s("False"), onOff(&S::InitMap));
    sz("FontMap", s("InitMapPath"), F::Literal, s("None"), text(&S::InitMapPath));

    sz("Views", s("Zoom"), F::Literal, s("True"), onOff(&S::ZoomView));
    sz("Views", s("Code"), F::Literal, s("True"), onOff(&S::CodeView));
    sz("Views", s("KeyStroke"), F::Literal, s("True"), onOff(&S::KeyStrokeView));
    // The only number stored as text; 72 is both its default and the top of its range.
    sz("Views", s("ZoomSize"), F::Literal, s("72"), numberText(&S::ZoomSize, 8, 72));

    const std::pair<const char *, bool S::*> options[] = {
        {"TXTLoadSet", &S::TXTLoadSet},   {"QUFUnLoadSet", &S::QUFUnLoadSet},         {"CopyDialog", &S::CopyDialog},
        {"ExitWarning", &S::ExitWarning}, {"OverwriteWarning", &S::OverwriteWarning}, {"ColorScheme", &S::ColorScheme},
        {"ToolTips", &S::ToolTips},
    };
    for (const auto &[option, member] : options)
        sz("Options", s(option), F::Literal, s("True"), onOff(member));
    sz("Options", s("VCPosition"), F::Literal, s("L"), text(&S::VCPosition));
    dw("Options", s("ZoomedLetter"), F::Literal, 65, number(&S::ZoomedLetter, 0, 255));
    dw("Options", s("OFMapStart"), F::Literal, 60, number(&S::OFMapStart, 0, 255));
    sz("Options", s("MaximizeTB"), F::NotWritten, {}, onOff(&S::MaximizeTB));

    dw("CFMEditor", s("ListCols"), F::Literal, 10, number(&S::ListCols, 8, 30));
    dw("CFMEditor", s("ShiftDir"), F::Literal, 0, number(&S::ShiftDir, 0, 1));
    sz("FB", s("SampleText"), F::Literal, s("The Quick Brown Fox Jumped Over the Lazy Dog."), text(&S::SampleText));

    // Band widths and window sizes in twips; no screen is wider than this.
    constexpr int kMaxTwips = 1'000'000;
    // The same widths as Settings' initial MainBandWidth. literalDefaults passes them through the
    // binding, and defaultNumber reads them back by name.
    const int mainBands[] = {945, 6240, 2310, 1230};
    // Names run from MainBand1Wdth to MainBand4Wdth for elements 0 to 3.
    for (int i = 0; i < 4; ++i)
        dw("Bars", QStringLiteral("MainBand%1Wdth").arg(i + 1), F::Literal, mainBands[i],
           element(&S::MainBandWidth, i, 0, kMaxTwips));
    const int tbBands[] = {1920, 1575, 2055, 1230, 2880};
    for (int i = 0; i < 5; ++i)
        dw("Bars", QStringLiteral("TBBand%1Wdth").arg(i + 1), F::Literal, tbBands[i],
           element(&S::TBBandWidth, i, 0, kMaxTwips));
    dw("Bars", s("FMBand1Wdth"), F::Literal, 1635, element(&S::FMBandWidth, 0, 0, kMaxTwips));
    dw("Bars", s("FMBand2Wdth"), F::Literal, 5310, element(&S::FMBandWidth, 1, 0, kMaxTwips));
    // It has no literal, and its value is empty, so defaultNumber gives 0 for it.
    dw("Bars", s("FMBand3Wdth"), F::DesignedSize, {}, element(&S::FMBandWidth, 2, 0, kMaxTwips));

    // Positions may be negative, so a window left of or above the origin keeps its place; the
    // sizes below start at 0.
    dw("Last", s("FormTop"), F::CenteredWindow, {}, number(&S::FormTop, -kMaxTwips, kMaxTwips));
    dw("Last", s("FormLeft"), F::CenteredWindow, {}, number(&S::FormLeft, -kMaxTwips, kMaxTwips));
    dw("Last", s("FormHeight"), F::DesignedSize, {}, number(&S::FormHeight, 0, kMaxTwips));
    dw("Last", s("FormWidth"), F::DesignedSize, {}, number(&S::FormWidth, 0, kMaxTwips));
    const std::pair<const char *, QString S::*> folders[] = {{"LFLoadPath", &S::LFLoadPath},
                                                             {"LFSavePath", &S::LFSavePath},
                                                             {"LMLoadPath", &S::LMLoadPath},
                                                             {"LMSavePath", &S::LMSavePath}};
    for (const auto &[path, member] : folders)
        sz("Last", s(path), F::DocumentsFolder, {}, text(member));

    // The Temp values are neither bound nor written at the first run.
    for (const char *temp : {"TBFColorIndex", "FMFPaletteRef", "FMBPaletteRef", "FMFColorIndex", "FMBColorIndex"})
        dw("Temp", s(temp), F::NotWritten, {});
    for (const char *temp : {"FMFColorName", "FMBColorName"})
        sz("Temp", s(temp), F::NotWritten, {});
    return v;
}

} // namespace

// Built on the first call. A function-local static is initialised once even when several threads
// call, and the list lives until exit, so pointers returned by find stay valid.
const QList<Value> &values()
{
    static const QList<Value> layout = buildLayout();
    return layout;
}

// A linear scan comparing key and name without case, where the first match wins. For example,
// find("bars", "mainband1wdth") gives the MainBand1Wdth entry.
const Value *find(const QString &key, const QString &name)
{
    for (const Value &v : values()) {
        if (v.key.compare(key, Qt::CaseInsensitive) == 0 && v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    }
    return nullptr;
}

QString keyPath(const QString &key)
{
    const QString root = QStringLiteral("Software\\Quorvil");
    return key.isEmpty() ? root : root + QLatin1Char('\\') + key;
}

const QStringList &keys()
{
    // The order differs from the layout's: the table starts with the root values, MRU and CFMRU,
    // while this list starts with Bars.
    static const QStringList list{
        QStringLiteral("Bars"),         QStringLiteral("FontMap"),   QStringLiteral("CustomColors"),
        QStringLiteral("CustomLabels"), QStringLiteral("Last"),      QStringLiteral("MRU"),
        QStringLiteral("CFMRU"),        QStringLiteral("CFMEditor"), QStringLiteral("FB"),
        QStringLiteral("Options"),      QStringLiteral("TextBoard"), QStringLiteral("Views"),
        QStringLiteral("Temp"),
    };
    return list;
}

// Starts from Settings' own initialisers and overwrites them with every Literal entry that has a
// setter. Each default therefore passes the same conversion and clamp as a stored value, while
// entries from other sources keep the initialisers.
Settings literalDefaults()
{
    Settings settings;
    for (const Value &v : values()) {
        if (v.firstRun != FirstRun::Literal || !v.set)
            continue;
        // A REG_DWORD default goes in as a 32-bit number and any other as text; ZoomSize's "72",
        // for example, goes in as text.
        if (v.type == REG_DWORD)
            v.set(settings, RegValue(qint32(v.value.toInt())));
        else
            v.set(settings, RegValue(v.value.toString()));
    }
    return settings;
}

int defaultNumber(const QString &key, const QString &name)
{
    const Value *v = find(key, name);
    // The assert stops a debug build on a key and name the table lacks; otherwise such a lookup
    // gives 0.
    Q_ASSERT_X(v, "SettingsLayout::defaultNumber", qPrintable(key + QLatin1Char('\\') + name));
    return v ? v->value.toInt() : 0;
}

} // namespace SettingsLayout
