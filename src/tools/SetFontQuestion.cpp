/*
 * Asks the user, in a Yes/No message box, whether a named font should become the current font, and
 * returns the answer.
 */
#include "tools/SetFontQuestion.h"

#include "core/GlobalDeclarations.h"
#include "widgets/Message.h"

#include <QStringList>

bool confirmSetFont(const QString &fontName, Messages &messages, QWidget *window)
{
    const GlobalDeclarations &g = globals();
    // The lines are joined with carriage returns. The two leading empty strings give two blank
    // lines above the question, and the font name stands upper-cased on a line of its own.
    const QString text = QStringList{QString(),
                                     QString(),
                                     QStringLiteral("Do you want to select the font"),
                                     fontName.toUpper(),
                                     QStringLiteral("as the current font for Quorvil?"),
                                     QString(),
                                     QStringLiteral("\u2022 Press Yes to select the font."),
                                     QStringLiteral("\u2022 Press No to cancel operation.")}
                             .join(QLatin1Char('\r'));
    QrvlMsg(text, QStringLiteral("YN"), QStringLiteral("Set ") + g.gAppName + QStringLiteral(" Font"), false, 1,
            messages, window);
    // The answer is not returned by QrvlMsg. It is read from gMsgResult after the box has been
    // shown.
    return g.gMsgResult;
}
