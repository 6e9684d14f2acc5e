/*
 * An in-memory font catalog for tests, built from declared families. Each family gets synthetic
 * font tables, and its records are built lazily through a reader that counts its calls. Entries
 * stay sorted by family name without regard to case, and lookups compare names the same way.
 */
#include "platform/fakes/FakeFontCatalog.h"

#include "rules/fonts/FontRecordsFromFace.h"

#include <algorithm>

namespace {

FaceTables tablesOf(const FakeFontCatalog::Family &declared, const FontFace &face)
{
    FaceTables t;
    t.format = declared.format;
    t.scalable = declared.format != FontFormat::Bitmap;
    t.symbolCharmap = declared.symbol;
    // Scalable faces use 1000 units per em with ascent 800 and descent 200; bitmap faces use
    // kReferenceEmPixels with 13 and 3.
    t.unitsPerEm = t.scalable ? 1000 : kReferenceEmPixels;
    t.winAscent = t.scalable ? 800 : 13;
    t.winDescent = t.scalable ? 200 : 3;
    t.hheaAscender = t.winAscent;
    t.hheaDescender = -t.winDescent;
    t.avgCharWidth = t.scalable ? 500 : 8;
    t.advanceWidthMax = t.scalable ? 1000 : 16;
    t.weightClass = face.weight;
    t.italic = face.isSlanted();
    t.fixedPitch = declared.fixedPitch;
    return t;
}

} // namespace

FakeFontCatalog::FakeFontCatalog(const QList<Family> &families)
{
    for (const Family &f : families)
        addFamily(f);
}

void FakeFontCatalog::addFamily(Family family)
{
    // A family declared without faces gets one default face, so grouping always has something to
    // group.
    if (family.faces.isEmpty())
        family.faces.append(FontFace{});
    // Every face takes the family's format, overriding its own.
    for (FontFace &face : family.faces)
        face.format = family.format;

    QList<ListedFace> listed;
    for (const FontFace &face : family.faces)
        listed.append(ListedFace{{{family.name, QString()}}, face});
    const QList<FontFamily> grouped = groupFamilies(listed);
    // All faces share the family name, so grouping must yield exactly one family.
    Q_ASSERT(grouped.size() == 1);

    const FontFace resolved = grouped.first().resolved();
    auto reads = m_reads;
    // Each call bumps the counter m_reads points to, so a test can see how often records were
    // actually built.
    auto reader = [family, resolved, reads] {
        ++*reads;
        return recordsFromFace(tablesOf(family, resolved));
    };
    Entry entry{{grouped.first(), std::make_shared<const FontRecordSource>(family.name, std::move(reader))}, family};
    // Inserts before the first name greater than this one, without regard to case, so a duplicate
    // name goes after the existing entry, which find still returns first.
    const auto at = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) {
        return e.family.name.compare(family.name, Qt::CaseInsensitive) > 0;
    });
    m_entries.insert(at, std::move(entry));
}

const FakeFontCatalog::Entry *FakeFontCatalog::find(const QString &family) const
{
    for (const Entry &e : m_entries) {
        if (e.family.name.compare(family, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

const FontCatalog::Listed *FakeFontCatalog::listedAt(qsizetype index) const
{
    return index < m_entries.size() ? &m_entries.at(index) : nullptr;
}

const FontCatalog::Listed *FakeFontCatalog::listedNamed(const QString &family) const
{
    return find(family);
}

bool FakeFontCatalog::hasGlyph(const QString &family, QChar ch) const
{
    const Entry *e = find(family);
    return e && !e->declared.missingGlyphs.contains(ch);
}

bool FakeFontCatalog::isDamaged(const QString &family) const
{
    const Entry *e = find(family);
    if (!e)
        return false;
    // Damage is reported only on the first check of each family; later checks just return the
    // declared flag.
    if (!m_damageChecks.contains(e->family.name)) {
        m_damageChecks.append(e->family.name);
        if (e->declared.damaged)
            reportDamaged(e->family.name);
    }
    return e->declared.damaged;
}
