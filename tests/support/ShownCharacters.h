#pragma once

#include <QString>

// The first character of `text` that the TextBoard could not show, as "U+hhhh": a control
// code other than the tab, half of a surrogate pair, a noncharacter. Empty when all show.
inline QString unshownCharacterIn(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if ((c < 0x20 && c != '\t') || QChar::isSurrogate(c) || QChar::isNonCharacter(c))
            return QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0'));
    }
    return QString();
}
