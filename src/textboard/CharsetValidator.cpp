#include "textboard/CharsetValidator.h"

QValidator::State CharsetValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos) // the text keeps its length, and the caret its place
    input = textInCharset(input, m_charset);
    return Acceptable;
}
