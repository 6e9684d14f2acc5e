#include "rules/fonts/FontFamilies.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace {

QString listingLanguage(const QList<FaceFamilyName> &names)
{
    for (const FaceFamilyName &n : names) {
        if (n.lang == u"en" || n.lang.startsWith(u"en-"))
            return n.lang;
    }
    return names.isEmpty() ? QString() : names.first().lang;
}

// Whether a list holds that face of that file already.
bool holds(const QList<FontFace> &faces, const FontFace &face)
{
    return std::any_of(faces.cbegin(), faces.cend(),
                       [&](const FontFace &f) { return f.file == face.file && f.index == face.index; });
}

// The name as a case-insensitive comparison sees it, unit by unit (each folded as that
// comparison folds it), so that sorting by it orders as that comparison does, without folding
// each name again at every comparison.
QString caseInsensitiveKey(const QString &name)
{
    QString key(name.size(), Qt::Uninitialized);
    const QChar *from = name.constData();
    QChar *to = key.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = from[i].unicode();
        if (QChar::isLowSurrogate(unit) && i > 0 && from[i - 1].isHighSurrogate()) {
            // A pair folds as its character; the low unit carries what the folding changed.
            to[i] = QChar(QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(from[i - 1], from[i]))));
        } else {
            to[i] = QChar(QChar::toCaseFolded(unit));
        }
    }
    return key;
}

} // namespace

qsizetype nearestFace(const QList<FontFace> &faces, const FaceWish &wish)
{
    const bool slanted = wish.slant != FaceSlant::Roman;
    // Smaller is nearer. The slant outweighs the weight, so a family of Bold and Italic resolves
    // the plain wish to Bold.
    const auto distance = [&](const FontFace &f) {
        return std::make_tuple(f.isSlanted() != slanted, f.slant != wish.slant, std::abs(f.weight - wish.weight),
                               std::abs(f.width - wish.width), f.file, f.index);
    };
    const auto nearest = std::min_element(
        faces.begin(), faces.end(), [&](const FontFace &a, const FontFace &b) { return distance(a) < distance(b); });
    return nearest == faces.end() ? -1 : nearest - faces.begin();
}

int fontTypeDigit(FontFormat format)
{
    switch (format) {
    case FontFormat::TrueType: return 4;
    case FontFormat::Bitmap: return 1;
    case FontFormat::Cff:
    case FontFormat::Type1:
    case FontFormat::OtherOutline: return 0;
    }
    return 0;
}

FamilyStyles FontFamily::styles() const
{
    FamilyStyles s;
    for (const FontFace &f : faces) {
        const bool bold = f.isBold();
        const bool slanted = f.isSlanted();
        s.regular |= !bold && !slanted;
        s.bold |= bold && !slanted;
        s.italic |= !bold && slanted;
        s.boldItalic |= bold && slanted;
    }
    s.forcedBold = resolved().isBold();
    s.forcedItalic = resolved().isSlanted();
    return s;
}

QList<FontFace> FontFamily::styledFaces() const
{
    const FontFace &plain = resolved();
    const FaceWish wishes[] = {
        FaceWish::of(plain),
        {std::max(700, plain.weight), plain.slant, plain.width},
        {plain.weight, plain.isSlanted() ? plain.slant : FaceSlant::Italic, plain.width},
        {std::max(700, plain.weight), plain.isSlanted() ? plain.slant : FaceSlant::Italic, plain.width},
    };
    QList<FontFace> drawn;
    for (const FaceWish &wish : wishes) {
        if (const FontFace &face = nearest(wish); !holds(drawn, face))
            drawn.append(face);
    }
    return drawn;
}

QList<FontFamily> groupFamilies(const QList<ListedFace> &faces)
{
    QList<FontFamily> families;
    QHash<QString, qsizetype> byName; // case-folded name -> position in families
    for (const ListedFace &listed : faces) {
        const QString lang = listingLanguage(listed.names);
        for (const FaceFamilyName &n : listed.names) {
            if (n.lang != lang || n.name.isEmpty() || n.name.startsWith(u'.'))
                continue;
            const QString key = n.name.toCaseFolded();
            auto it = byName.find(key);
            if (it == byName.end()) {
                it = byName.insert(key, families.size());
                families.append(FontFamily{n.name, {}, 0});
            }
            QList<FontFace> &members = families[*it].faces;
            if (!holds(members, listed.face))
                members.append(listed.face);
        }
    }
    for (FontFamily &family : families)
        family.resolvedIndex = int(nearestFace(family.faces, FaceWish{}));
    // Case-insensitively, then as spelt.
    QList<std::pair<QString, qsizetype>> order; // (key, position in families)
    order.reserve(families.size());
    for (qsizetype i = 0; i < families.size(); ++i)
        order.append({caseInsensitiveKey(families.at(i).name), i});
    std::sort(order.begin(), order.end(), [&families](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return families.at(a.second).name < families.at(b.second).name;
    });
    QList<FontFamily> sorted;
    sorted.reserve(families.size());
    for (const auto &[key, i] : std::as_const(order))
        sorted.append(std::move(families[i]));
    return sorted;
}
