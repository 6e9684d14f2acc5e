#pragma once

#include "rules/fonts/FontFamilies.h"

#include <QObject>
#include <QString>

class FontCatalog;
class QAbstractItemView;
class QFontDialog;
class QListView;

// Follows the family chosen in Qt's font picker.
//
// A damaged family is never shown in the picker's sample: it is hidden from the family list,
// the picker goes back to the family it showed, and a message says why. Families the catalog
// knows to be damaged are hidden from the start.
//
// Another family keeps the styles the user set. Left to itself the picker matches the old
// style by name and, where the new family has no style of that name ("Roman" against DejaVu's
// "Book"), takes the family's first one, which may be "Condensed Italic". This picks the new
// family's face nearest to the style last set: the one the picker started with, or the one the
// user chose in its style list.
class FontPickerFamilies final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontPickerFamilies)

public:
    // `picker` already shows its starting font; `start` is the face it stands for.
    FontPickerFamilies(QFontDialog &picker, const FontCatalog &fonts, const FaceWish &start);

private:
    void styleChosen();
    void familyChosen();
    void hideFamily(const QString &family);
    void selectNearestStyle();
    QString currentText(const QAbstractItemView *list) const;

    QFontDialog &m_picker;
    const FontCatalog &m_fonts;
    QListView *m_families = nullptr;
    QAbstractItemView *m_styles = nullptr;
    QString m_family; // the family shown, for which the wish was last made
    FaceWish m_wish;
    bool m_choosing = false;
};
