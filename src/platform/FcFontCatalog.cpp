#include "platform/FcFontCatalog.h"

#include "rules/fonts/Charset.h"

#include <fontconfig/fontconfig.h>

#include <QtMath>

#include <algorithm>
#include <future>
#include <utility>
#include <vector>

namespace {

QString stringAt(FcPattern *p, const char *object, int n)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(p, object, n, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

// Numbers that fontconfig stores as integers in some caches and as doubles in others.
std::optional<double> numberOf(FcPattern *p, const char *object)
{
    double d = 0;
    if (FcPatternGetDouble(p, object, 0, &d) == FcResultMatch)
        return d;
    int i = 0;
    if (FcPatternGetInteger(p, object, 0, &i) == FcResultMatch)
        return double(i);
    return std::nullopt;
}

bool boolOf(FcPattern *p, const char *object, bool fallback)
{
    FcBool b = fallback ? FcTrue : FcFalse;
    FcPatternGetBool(p, object, 0, &b);
    return b == FcTrue;
}

FontFormat formatOf(FcPattern *p)
{
    if (!boolOf(p, FC_OUTLINE, true))
        return FontFormat::Bitmap;
    const QString format = stringAt(p, FC_FONTFORMAT, 0);
    if (format == u"TrueType")
        return FontFormat::TrueType;
    if (format == u"CFF")
        return FontFormat::Cff;
    if (format == u"Type 1" || format == u"CID Type 1")
        return FontFormat::Type1;
    return FontFormat::OtherOutline;
}

FaceSlant slantOf(FcPattern *p)
{
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(p, FC_SLANT, 0, &slant);
    if (slant >= FC_SLANT_OBLIQUE)
        return FaceSlant::Oblique;
    return slant >= FC_SLANT_ITALIC ? FaceSlant::Italic : FaceSlant::Roman;
}

std::optional<ListedFace> listedFace(FcPattern *p)
{
    // A variable font is listed once as a whole and once per named instance; the instances are
    // the faces a user picks, as Qt lists them.
    if (boolOf(p, FC_VARIABLE, false))
        return std::nullopt;
    ListedFace listed;
    for (int n = 0;; ++n) {
        const QString name = stringAt(p, FC_FAMILY, n);
        if (name.isEmpty())
            break;
        listed.names.append({name, stringAt(p, FC_FAMILYLANG, n)});
    }
    FontFace &face = listed.face;
    face.file = stringAt(p, FC_FILE, 0);
    if (listed.names.isEmpty() || face.file.isEmpty())
        return std::nullopt;
    FcPatternGetInteger(p, FC_INDEX, 0, &face.index);
    face.styleName = stringAt(p, FC_STYLE, 0);
    if (const auto w = numberOf(p, FC_WEIGHT))
        face.weight = qRound(FcWeightToOpenTypeDouble(*w));
    face.slant = slantOf(p);
    if (const auto w = numberOf(p, FC_WIDTH))
        face.width = qRound(*w);
    face.format = formatOf(p);
    return listed;
}

QList<ListedFace> listFaces()
{
    // The configuration's own font sets, read where they lie: a listing (FcFontList) would copy
    // every pattern first, which with thousands of fonts costs more than all the rest.
    QList<ListedFace> faces;
    for (const FcSetName which : {FcSetSystem, FcSetApplication}) {
        const FcFontSet *set = FcConfigGetFonts(nullptr, which);
        for (int i = 0; set && i < set->nfont; ++i) {
            if (auto listed = listedFace(set->fonts[i]))
                faces.append(std::move(*listed));
        }
    }
    return faces;
}

// Whether a face draws what the program draws with a font: the characters of the codes 32 to
// 255, as an ANSI font and as a symbol font has them. Sizes: a text size, where hinting matters
// most, and the largest size Qt still renders glyph by glyph (above it Qt draws outlines), where
// a damaged outline overflows the rasteriser. Safe on any thread.
bool faceDraws(const FontFace &face)
{
    static const QList<char32_t> chars = [] {
        QList<char32_t> all;
        for (int code = 32; code <= 255; ++code) {
            all.append(charForCode(quint8(code), FontCharset::Ansi).unicode());
            all.append(charForCode(quint8(code), FontCharset::Symbol).unicode());
        }
        return all;
    }();
    return FtFace(face.file, face.index, FtFace::OwnLibrary{}).draws(chars, {16, 64});
}

} // namespace

FcFontCatalog::FcFontCatalog(int referenceEmPixels)
    : m_referenceEmPixels(referenceEmPixels)
{
}

FcFontCatalog::~FcFontCatalog() = default;

const QList<FcFontCatalog::Entry> &FcFontCatalog::entries() const
{
    if (m_listed)
        return m_entries;
    m_listed = true;
    const QList<FontFamily> families = groupFamilies(listFaces());
    m_entries.reserve(families.size());
    for (const FontFamily &family : families) {
        const FontFace face = family.resolved();
        const int em = m_referenceEmPixels;
        auto reader = [face, em] { return recordsFromFace(FtFace(face.file, face.index).tables(face, em), em); };
        m_byName.insert(family.name.toCaseFolded(), m_entries.size());
        m_entries.append(
            Entry{{family, std::make_shared<const FontRecordSource>(family.name, std::move(reader))}, std::nullopt});
    }
    return m_entries;
}

const FcFontCatalog::Entry *FcFontCatalog::find(const QString &family) const
{
    const QList<Entry> &all = entries();
    const auto it = m_byName.constFind(family.toCaseFolded());
    return it == m_byName.cend() ? nullptr : &all.at(*it);
}

const FontCatalog::Listed *FcFontCatalog::listedAt(qsizetype index) const
{
    const QList<Entry> &all = entries();
    return index < all.size() ? &all.at(index) : nullptr;
}

const FontCatalog::Listed *FcFontCatalog::listedNamed(const QString &family) const
{
    return find(family);
}

bool FcFontCatalog::isDamaged(const QString &family) const
{
    if (!find(family))
        return false;
    Entry &e = m_entries[m_byName.value(family.toCaseFolded())];
    if (!e.damaged) {
        e.damaged = !facesDraw(e.family.styledFaces());
        if (*e.damaged)
            reportDamaged(e.family.name);
    }
    return *e.damaged;
}

bool FcFontCatalog::facesDraw(const QList<FontFace> &faces) const
{
    // The faces not checked before, each on a thread of its own: a family's check then takes
    // about what one face takes.
    std::vector<std::pair<QPair<QString, int>, std::future<bool>>> checks;
    for (const FontFace &face : faces) {
        const QPair<QString, int> key(face.file, face.index);
        if (!m_faceDraws.contains(key))
            checks.emplace_back(key, std::async(std::launch::async, faceDraws, face));
    }
    for (auto &[key, check] : checks)
        m_faceDraws.insert(key, check.get());
    return std::all_of(faces.cbegin(), faces.cend(),
                       [this](const FontFace &f) { return m_faceDraws.value(qMakePair(f.file, f.index)); });
}

bool FcFontCatalog::hasGlyph(const QString &family, QChar ch) const
{
    const Entry *e = find(family);
    if (!e)
        return false;
    const FontFace &face = e->family.resolved();
    return m_faces.face(face.file, face.index).hasGlyph(ch.unicode());
}
