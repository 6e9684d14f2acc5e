/*
 * Measures the advances of characters outside the two 256-entry tables and caches them, keyed by
 * code point.
 */
#include "rules/textboard/CharAdvances.h"

qreal CharAdvances::other(const QString &text, qsizetype i) const
{
    const QChar ch = text.at(i);
    if (ch.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
        return 0.0;
    const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const char32_t key = pair ? QChar::surrogateToUcs4(ch, text.at(i + 1)) : ch.unicode();
    const auto it = m_other.constFind(key);
    if (it != m_other.constEnd())
        return *it;
    // An unpaired surrogate is measured on its own and cached under its own code unit.
    const qreal advance = measure(QStringView(text).mid(i, pair ? 2 : 1));
    m_other.insert(key, advance);
    return advance;
}
