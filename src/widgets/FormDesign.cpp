/*
 * Makes the common controls of a designed window through make, which names each control and places
 * it in twips, then sets the state that belongs to each kind of control.
 */
#include "widgets/FormDesign.h"

#include "core/GlobalDeclarations.h"
#include "widgets/TagToolTips.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace FormDesign {

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRectF &twips, Qt::Alignment align)
{
    auto *l = make<QLabel>(parent, name, twips);
    l->setText(text);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    return l;
}

QSlider *slider(QWidget *parent, const char *name, const QRectF &twips, int min, int max, int large)
{
    auto *s = make<QSlider>(parent, name, twips);
    s->setOrientation(Qt::Horizontal);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(large);
    return s;
}

QLineEdit *inlineEdit(QWidget *parent, const char *name, const QRectF &twips)
{
    auto *e = make<QLineEdit>(parent, name, twips);
    // Hidden and frameless from the start, so it appears only where and when the owner shows it.
    e->hide();
    e->setFrame(false);
    return e;
}

QLineEdit *inlineEditOver(QLabel *number, const char *name, const QString &tag)
{
    // Created on the label's parent at the label's own twips rectangle, so it covers the number
    // exactly.
    QLineEdit *e = inlineEdit(number->parentWidget(), name, Twips::rect(number));
    setTag(e, tag);
    // The new edit joins the tag tooltips under the tooltip setting as it stands now.
    showTagToolTips({e}, globals().gToolTips);
    return e;
}

} // namespace FormDesign
