#pragma once

#include "fontmap/rules/FontFamilies.h"

#include <QObject>
#include <QString>

class FontCatalog;
class QAbstractItemView;
class QFontDialog;

// Keeps the styles the user set in Qt's font picker when another family is chosen. Left to
// itself the picker matches the old style by name and, where the new family has no style of
// that name ("Roman" against DejaVu's "Book"), takes the family's first one, which may be
// "Condensed Italic". This picks the new family's face nearest to the style last set: the
// one the picker started with, or the one the user chose in its style list.
class FontStyleKeeper final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontStyleKeeper)

public:
    // `picker` already shows its starting font; `start` is the face it stands for.
    FontStyleKeeper(QFontDialog &picker, const FontCatalog &fonts, const FaceWish &start);

private:
    void styleChosen();
    void familyChosen();
    QString currentText(const QAbstractItemView *list) const;

    const FontCatalog &m_fonts;
    QAbstractItemView *m_families = nullptr;
    QAbstractItemView *m_styles = nullptr;
    QString m_family; // the family the wish was last made for
    FaceWish m_wish;
    bool m_choosing = false;
};
