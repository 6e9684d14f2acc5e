#include "platform/FontPickerFamilies.h"

#include "platform/FontCatalog.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QItemSelectionModel>
#include <QListView>
#include <QMessageBox>
#include <QTimer>

namespace {

QModelIndex rowOf(const QAbstractItemView *list, const QString &text)
{
    const QAbstractItemModel *model = list->model();
    const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    return found.isEmpty() ? QModelIndex() : found.first();
}

} // namespace

FontPickerFamilies::FontPickerFamilies(QFontDialog &picker, const FontCatalog &fonts, const FaceWish &start)
    : QObject(&picker)
    , m_picker(picker)
    , m_fonts(fonts)
    , m_wish(start)
{
    // Qt's picker names none of its lists; it builds them in the order family, style, size.
    const QList<QAbstractItemView *> lists = picker.findChildren<QAbstractItemView *>();
    m_families = qobject_cast<QListView *>(lists.value(0));
    m_styles = lists.value(1);
    if (!m_families || !m_styles)
        return;
    m_family = currentText(m_families);
    for (const QString &family : m_fonts.damagedFamilies())
        hideFamily(family);
    // Connected after the picker's own handlers, so these run once the picker has followed the
    // change (for a family: once it has picked a style of its own), and before anything is
    // drawn in the new font.
    connect(m_styles->selectionModel(), &QItemSelectionModel::currentChanged, this, &FontPickerFamilies::styleChosen);
    connect(m_families->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FontPickerFamilies::familyChosen);
}

QString FontPickerFamilies::currentText(const QAbstractItemView *list) const
{
    return list->currentIndex().data(Qt::DisplayRole).toString();
}

void FontPickerFamilies::hideFamily(const QString &family)
{
    if (const QModelIndex row = rowOf(m_families, family); row.isValid())
        m_families->setRowHidden(row.row(), true);
}

void FontPickerFamilies::styleChosen()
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

void FontPickerFamilies::familyChosen()
{
    const QString family = currentText(m_families);
    if (family == m_family)
        return;
    if (m_fonts.isDamaged(family)) {
        hideFamily(family);
        m_families->setCurrentIndex(rowOf(m_families, m_family));
        selectNearestStyle();
        // Told once the click or key that chose the family is over.
        QTimer::singleShot(0, this, [this, family] {
            QMessageBox::warning(m_picker.window(), m_picker.window()->windowTitle(),
                                 QStringLiteral("Font: %1\nThis font is damaged and cannot be shown.").arg(family));
        });
        return;
    }
    m_family = family;
    selectNearestStyle();
}

void FontPickerFamilies::selectNearestStyle()
{
    const QList<FontFace> faces = m_fonts.faces(m_family);
    const qsizetype nearest = nearestFace(faces, m_wish);
    if (nearest < 0)
        return;
    const QModelIndex style = rowOf(m_styles, faces.at(nearest).styleName);
    if (!style.isValid())
        return;
    m_choosing = true;
    m_styles->setCurrentIndex(style);
    m_choosing = false;
}
