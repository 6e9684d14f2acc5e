/*
 * Finds one font size at which every row of caption and value label pairs fits the given stretch,
 * then gives that font to all the labels and moves them to the places LabelRow::place computes. A
 * pair's width needs are its caption's text width and the widest of all the values its value label
 * may show, so the label fits whichever value it later displays.
 */
#include "widgets/CaptionedValues.h"

#include "rules/fonts/LabelRow.h"
#include "widgets/Twips.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <optional>

namespace CaptionedValues {

namespace {

// Where a row's labels go with `font`; nothing when the row does not fit.
std::optional<QList<LabelRow::Place>> placeRow(const Row &row, const QFont &font, const Stretch &stretch)
{
    const QFontMetricsF metrics(font);
    // A pixel more than the text's advance, for the glyphs' overhang.
    const auto textWidth = [&metrics](const QString &text) {
        // For example, an advance of 40.2 units gives ceil 41 plus 1, which is 42 units, then
        // multiplied by Twips::kPerQtUnit.
        return (std::ceil(metrics.horizontalAdvance(text)) + 1) * Twips::kPerQtUnit;
    };
    QList<LabelRow::Pair> pairs;
    for (const Pair &p : row) {
        // A pair with no values asks for a value width of 0.
        double widest = 0;
        for (const QString &v : p.values)
            widest = std::max(widest, textWidth(v));
        pairs.append({textWidth(p.caption->text()), widest});
    }
    return LabelRow::place(pairs, stretch.left, stretch.width, stretch.captionGap, stretch.pairGap);
}

} // namespace

void fit(const QList<Row> &rows, const Stretch &stretch)
{
    // Requires at least one row, and a first row with at least one pair. That first caption's font
    // is the starting font for every label.
    QFont font = rows.first().first().caption->font();
    const auto fitsAll = [&rows, &stretch](const QFont &f) {
        return std::all_of(rows.begin(), rows.end(),
                           [&](const Row &row) { return placeRow(row, f, stretch).has_value(); });
    };
    // Shrinks in 0.5 pt steps and stops at 6 pt even if the rows still do not fit. For example, 8
    // pt is tried as 8, 7.5, 7, 6.5 and then 6. A font sized in pixels reports a pointSizeF of -1,
    // so it is never shrunk.
    while (!fitsAll(font) && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (const Row &row : rows) {
        const std::optional<QList<LabelRow::Place>> places = placeRow(row, font, stretch);
        for (qsizetype i = 0; i < row.size(); ++i) {
            const Pair &p = row[i];
            p.caption->setFont(font);
            p.value->setFont(font);
            // A row that still does not fit at the final size takes the font but keeps its labels'
            // old places.
            if (!places)
                continue;
            const LabelRow::Place &at = places->at(i);
            const QRectF captionRect = Twips::rect(p.caption);
            const QRectF valueRect = Twips::rect(p.value);
            // Only the left edge and width change; each label keeps its own top and height.
            Twips::place(p.caption, QRectF(at.captionLeft, captionRect.top(), at.captionWidth, captionRect.height()));
            Twips::place(p.value, QRectF(at.valueLeft, valueRect.top(), at.valueWidth, valueRect.height()));
        }
    }
}

} // namespace CaptionedValues
