#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringView>

#include <optional>

class QPainter;
class QRectF;

// Text in one font's own glyphs, drawn as glyph runs. No other font stands in for a character
// the font lacks: it shows the font's own missing-glyph box. A symbol font's codes (U+F000 +
// code, or the Latin-1 character of the code) reach the glyphs of its MS Symbol charmap. Nothing
// is shaped or kerned, so a text is exactly as wide as the sum of its characters' advances and
// each glyph lands where its characters' advances put it. The glyphs are looked up when first
// measured or drawn.
class FontGlyphs final
{
public:
    // A text's glyphs one after the other from x = 0 on the baseline, underlined and struck out
    // as the font is; `width` is where the next glyph would go.
    struct Run
    {
        QGlyphRun glyphs;
        qreal width = 0;
    };

    FontGlyphs() = default;
    explicit FontGlyphs(const QFont &font)
        : m_font(font)
    {
    }

    const QFont &font() const { return m_font; }
    qreal ascent() const;
    qreal descent() const;
    // The advance of one character (a surrogate pair is one character).
    qreal advance(QStringView character) const;
    Run run(QStringView text) const;

    // Draws a run centred in `box` as a single line of text is: its width across, the font's
    // ascent and descent down.
    void drawCentred(QPainter &painter, const QRectF &box, const Run &run) const;

private:
    const QRawFont &rawFont() const;

    QFont m_font;
    mutable std::optional<QRawFont> m_rawFont;
};
