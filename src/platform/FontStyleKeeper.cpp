#include "platform/FontStyleKeeper.h"

#include "platform/FontCatalog.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontDialog>
#include <QItemSelectionModel>

FontStyleKeeper::FontStyleKeeper(QFontDialog &picker, const FontCatalog &fonts, const FaceWish &start)
    : QObject(&picker)
    , m_fonts(fonts)
    , m_wish(start)
{
    // Qt's picker names none of its lists; it builds them in the order family, style, size.
    const QList<QAbstractItemView *> lists = picker.findChildren<QAbstractItemView *>();
    if (lists.size() < 2)
        return;
    m_families = lists.at(0);
    m_styles = lists.at(1);
    m_family = currentText(m_families);
    // Connected after the picker's own handlers, so these run once the picker has followed the
    // change (for a family: once it has picked a style of its own).
    connect(m_styles->selectionModel(), &QItemSelectionModel::currentChanged, this, &FontStyleKeeper::styleChosen);
    connect(m_families->selectionModel(), &QItemSelectionModel::currentChanged, this, &FontStyleKeeper::familyChosen);
}

QString FontStyleKeeper::currentText(const QAbstractItemView *list) const
{
    return list->currentIndex().data(Qt::DisplayRole).toString();
}

void FontStyleKeeper::styleChosen()
{
    // A style the picker takes along with a new family is not the user's choice.
    const QString family = currentText(m_families);
    if (m_choosing || family != m_family)
        return;
    const QString style = currentText(m_styles);
    for (const FontFace &face : m_fonts.faces(family)) {
        if (face.styleName == style) {
            m_wish = FaceWish::of(face);
            return;
        }
    }
    // A style the catalog does not know by that name: what Qt tells of it.
    m_wish.weight = QFontDatabase::weight(family, style);
    m_wish.slant = QFontDatabase::italic(family, style) ? FaceSlant::Italic : FaceSlant::Roman;
}

void FontStyleKeeper::familyChosen()
{
    const QString family = currentText(m_families);
    if (family == m_family)
        return;
    m_family = family;
    const QList<FontFace> faces = m_fonts.faces(family);
    const qsizetype nearest = nearestFace(faces, m_wish);
    if (nearest < 0)
        return;
    const QAbstractItemModel *model = m_styles->model();
    const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, faces.at(nearest).styleName, 1,
                                               Qt::MatchExactly);
    if (found.isEmpty())
        return;
    m_choosing = true;
    m_styles->setCurrentIndex(found.first());
    m_choosing = false;
}
