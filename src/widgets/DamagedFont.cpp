/*
 * Tells the user that a font is damaged, and undoes a font box's choice of such a face using the
 * catalog's damage check and the program's message box.
 */
#include "widgets/DamagedFont.h"

#include "core/GlobalDeclarations.h"
#include "platform/FontCatalog.h"
#include "widgets/Message.h"

#include <QComboBox>

void showDamagedFont(const QString &family, Messages &messages, QWidget *window)
{
    QrvlMsgOK({QString(), QString(), QStringLiteral("Font: ") + family,
               QStringLiteral("This font is damaged and cannot be shown."), QString(),
               globals().gAppName + QStringLiteral(" leaves it out of its font lists.")},
              messageTitle(" Font Error"), messages, window);
}

bool refuseDamagedChoice(QComboBox *box, const QString &shown, const FontCatalog &fonts, Messages &messages)
{
    const QString family = box->currentText();
    if (!fonts.isDamaged(family))
        return false;
    constexpr Qt::MatchFlags exactly = Qt::MatchExactly | Qt::MatchCaseSensitive;
    // The face is removed only when an exact, case-sensitive match is found; a box that no longer
    // lists it is left as it is.
    if (const int at = box->findText(family, exactly); at >= 0)
        box->removeItem(at);
    // If `shown` is not in the box either, findText gives -1 and the box is left with no
    // selection.
    box->setCurrentIndex(box->findText(shown, exactly));
    showDamagedFont(family, messages, box->window());
    return true;
}
