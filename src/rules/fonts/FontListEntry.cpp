/*
 * Picks a font entry's picture from its type digit, and finds the first name beginning with a
 * typed letter.
 */
#include "rules/fonts/FontListEntry.h"

QString FontListEntry::imageKey() const
{
    return isTrueType() ? QStringLiteral("TT") : QStringLiteral("SF");
}

bool isInitialLetter(int keyAscii)
{
    return (keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z');
}

int initialLetterIndex(const QList<QString> &names, int keyAscii)
{
    if (!isInitialLetter(keyAscii))
        return -1;
    const QChar typed = QChar(keyAscii).toUpper();
    // The first match wins. Both sides are uppercased, so 'b' finds "Bookman".
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if (!name.isEmpty() && name.at(0).toUpper() == typed)
            return i;
    }
    return -1;
}
