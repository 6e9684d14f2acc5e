#pragma once

#include "core/FontRecordsTable.h"
#include "rules/fonts/FontFamilies.h"

#include <QChar>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The installed font families: their enumeration in the shape of Windows' EnumFontFamiliesA, the
// one face each family is drawn with, the styles it can offer, and its glyphs. The list is taken
// once, when first asked for, and kept: fonts installed while the program runs are not seen.
class FontCatalog
{
public:
    virtual ~FontCatalog() = default;

    // Called once per family with its LOGFONT and NEWTEXTMETRIC records and its font type digit
    // (4 TrueType, 0 other outlines, 1 bitmaps); returns 1 to go on, 0 to stop.
    using EnumFontFamProc =
        std::function<int(const EnumLogFont &logFont, const NewTextMetric &textMetric, int fontType)>;

    // Calls proc for every family in the catalog's order (names sorted case-insensitively) until
    // it returns 0, and returns what proc returned last (1 when there is no family). The records'
    // numeric fields are read from the font file when first asked for; every enumeration hands
    // over the same records, so a file is read at most once.
    int enumFontFamilies(const EnumFontFamProc &proc) const;

    // The face a family is drawn with when no style is asked for (its regular face, else the
    // nearest one); nothing for a family that is not installed. Names match case-insensitively.
    std::optional<FontFace> resolvedFace(const QString &family) const;

    // Every face of the family; none for a family that is not installed.
    QList<FontFace> faces(const QString &family) const;

    // The faces the family has and the styles its resolved face forces; all false when unknown.
    FamilyStyles styles(const QString &family) const;

    // Whether the family's own file has a glyph for the character. For a face with an MS Symbol
    // charmap a character below U+0100 also counts at U+F000 + c, as Qt draws it.
    virtual bool hasGlyph(const QString &family, QChar ch) const = 0;

    // Whether a face the family draws with (see FontFamily::styledFaces) fails to load or render
    // the glyphs of the codes 32 to 255, as a damaged file does; Qt must never be handed such a
    // face. Each family is checked when first asked about, not when the fonts are listed, so the
    // cost comes with the families shown, not with the families installed. False for a family
    // that is not installed.
    virtual bool isDamaged(const QString &family) const = 0;

    // `receiver` is told of each family found damaged, once, whoever asked, for as long as it
    // lives: it takes the family out of the lists it keeps. One receiver at a time.
    using DamagedHandler = std::function<void(const QString &family)>;
    void setDamagedHandler(QObject *receiver, DamagedHandler handler);
    // The families found damaged so far.
    const QStringList &damagedFamilies() const { return m_damaged; }

    // The font to draw the family with at a size in points, every style off: it asks for the
    // resolved face's weight, slant and width, so Qt picks that face's file, and never merges in
    // another font's glyphs (a missing glyph shows the face's own .notdef). Styles set on it
    // later are synthesised by Qt where the family has no such face. For a family that is not
    // installed Qt substitutes as it does for any unknown name, still without merging; for a
    // damaged family it is the application's own font.
    QFont font(const QString &family, qreal pointSize) const;

protected:
    // One installed family as a catalog lists it: its faces and its records. The enumeration and
    // the family questions above read these, the same way for every catalog.
    struct Listed
    {
        FontFamily family;
        FontRecordSourcePtr records;
    };
    // The family at a place in the catalog's order; nullptr past the last.
    virtual const Listed *listedAt(qsizetype index) const = 0;
    // The family of that name, matched case-insensitively; nullptr when it is not installed.
    virtual const Listed *listedNamed(const QString &family) const = 0;

    // For the catalogs: tells the receiver of a family found damaged.
    void reportDamaged(const QString &family) const;

private:
    mutable QStringList m_damaged;
    QPointer<QObject> m_damagedReceiver;
    DamagedHandler m_damagedHandler;
};

// The QFont for one face of a family, as FontCatalog::font builds it.
QFont fontForFace(const QString &family, const FontFace &face, qreal pointSize);
