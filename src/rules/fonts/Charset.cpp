/*
 * Converts between 8-bit font codes and characters for the two charsets. In ANSI, every code is
 * its own Latin-1 character except 0x80..0x9F, which a 32-entry table maps. In Symbol, codes from
 * 0x20 sit at U+F000 plus the code. charForCode and codeForChar are the two lookups, and
 * encodeText, decodeText and textInCharset apply them one character at a time.
 */
#include "rules/fonts/Charset.h"

#include <QByteArray>

#include <array>

namespace {

// Windows-1252 for 0x80..0x9F; the rest of the 256 codes equal their Latin-1 character.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t kSymbolBase = 0xF000;

// Codes below 0x80 and from 0xA0 to 0xFF are their own character. Any other unit is searched for
// in the table, where position i stands for code 0x80 + i, so a match at position 3 gives 0x83. No
// match gives nothing.
std::optional<quint8> ansiCode(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return quint8(u);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return quint8(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QChar charForCode(quint8 code, FontCharset charset)
{
    // Control codes (line breaks, tabs) are the same in every font.
    if (charset == FontCharset::Symbol && code >= 0x20)
        return QChar(char16_t(kSymbolBase + code));
    // This is reached by every ANSI code and by symbol codes below 0x20.
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControls[code - 0x80]);
    return QChar(char16_t(code));
}

std::optional<quint8> codeForChar(QChar ch, FontCharset charset)
{
    const char16_t u = ch.unicode();
    // The symbol area is checked before the charset matters, so U+F041 gives 0x41 in an ANSI font
    // too.
    if (u >= kSymbolBase && u <= kSymbolBase + 0xFF)
        return quint8(u - kSymbolBase);
    return ansiCode(u);
}

QByteArray encodeText(const QString &text, FontCharset charset)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text)
        bytes.append(char(codeForChar(ch, charset).value_or('?')));
    return bytes;
}

QString decodeText(const QByteArray &bytes, FontCharset charset)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text.append(charForCode(quint8(b), charset));
    return text;
}

QString textInCharset(const QString &text, FontCharset charset)
{
    QString out = text;
    for (QChar &ch : out) {
        // A character without a code stays as it is, which keeps the length. For example, in
        // Symbol 'A' (0x41) becomes U+F041, and in ANSI U+F041 becomes 'A'.
        if (const auto code = codeForChar(ch, charset))
            ch = charForCode(*code, charset);
    }
    return out;
}
