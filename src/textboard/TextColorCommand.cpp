/*
 * Connects the FFontColor command to ChooseTBColor, which opens the text colour picker on the
 * current QB colour index over the owner widget and applies the pick through
 * TextBoardFormat::SetTBForeColor.
 */
#include "textboard/TextColorCommand.h"

#include "core/QBColors.h"
#include "rules/textboard/TextBoardFont.h"
#include "textboard/TBColorPicker.h"
#include "textboard/TextBoardFormat.h"
#include "widgets/ActionCollection.h"
#include "widgets/CoolBar.h"

TextColorCommand::TextColorCommand(ActionCollection &commands, TextBoardFont &font, TextBoardFormat &format,
                                   CoolBar *coolBarTB, const FontMapColors &schemeColors, QWidget *owner,
                                   QObject *parent)
    : QObject(parent)
    , m_font(font)
    , m_format(format)
    , m_coolBarTB(coolBarTB)
    , m_schemeColors(schemeColors)
    , m_owner(owner)
{
    commands.onTriggered(QStringLiteral("FFontColor"), this, &TextColorCommand::ChooseTBColor);
}

void TextColorCommand::ChooseTBColor()
{
    // With no answer from the picker, the colour and the toolbar stay as they are.
    const std::optional<int> picked = pickTextColor(m_font.colorIndex(), m_schemeColors, m_owner);
    if (!picked)
        return;
    // The name is the program's own for the colour ("Grey"), not the picker's cell name.
    m_format.SetTBForeColor(QBColor(*picked));
    // The format toolbar is repainted so its colour button shows the new picture.
    m_coolBarTB->update();
}
