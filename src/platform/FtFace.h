#pragma once

#include "rules/fonts/FontFamilies.h"
#include "rules/fonts/FontRecordsFromFace.h"

#include <QList>
#include <QString>

#include <memory>

struct FT_FaceRec_;
class FtLibrary;

// One face of a font file, opened with FreeType for as long as the object lives. A file that
// cannot be opened gives an invalid face whose questions all answer "no" and whose tables are
// what the listing knew.
class FtFace final
{
    Q_DISABLE_COPY_MOVE(FtFace)

public:
    FtFace(const QString &file, int index);
    // The same on a FreeType library of its own, so that faces on several threads can be opened
    // and drawn at once (one library must not be used by two threads).
    struct OwnLibrary
    {
    };
    FtFace(const QString &file, int index, OwnLibrary);
    ~FtFace();

    bool isValid() const { return m_face != nullptr; }
    // The face has a Microsoft Symbol (platform 3, encoding 0) charmap.
    bool hasSymbolCharmap() const;
    // The face's own charmaps map the character to a glyph (see FontCatalog::hasGlyph).
    bool hasGlyph(char32_t ch) const;
    // Whether the face draws: every glyph its own charmaps give the characters (see hasGlyph),
    // and its .notdef, loads and renders at each of the pixel sizes. A damaged face fails here
    // rather than in Qt, which draws what a failed render leaves and may crash on it.
    bool draws(const QList<char32_t> &chars, const QList<int> &pixelSizes) const;
    // The table values the records are computed from. listed supplies the format and what a file
    // without an OS/2 table cannot tell; a bitmap face uses its strike nearest to emPixels.
    FaceTables tables(const FontFace &listed, int emPixels) const;

private:
    FtFace(const QString &file, int index, std::shared_ptr<FtLibrary> library);
    QList<unsigned> glyphsOf(const QList<char32_t> &chars) const;
    bool drawsAt(const QList<unsigned> &glyphs, int pixelSize) const;
    void scalableTables(FaceTables &t, const FontFace &listed) const;
    void bitmapTables(FaceTables &t, const FontFace &listed, int emPixels) const;

    std::shared_ptr<FtLibrary> m_library;
    FT_FaceRec_ *m_face = nullptr;
};
