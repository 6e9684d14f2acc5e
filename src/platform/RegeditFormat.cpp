/*
 * Reads and writes registry exports in the REGEDIT4 text form, limited to keys under
 * HKEY_CURRENT_USER. parseRegedit checks the size and turns a UTF-8 or byte-order-marked UTF-16LE
 * file into UTF-8 bytes. It hands those bytes to Parser, which splits them into line views and
 * walks them once. Parser collects each section's values and merges them into a RegistryTree with
 * one call per section. writeRegedit walks a tree depth first and emits a header, one section per
 * key and one line per value, in the quoted, dword or wrapped hex forms that the parser reads
 * back.
 */
#include "platform/RegeditFormat.h"

#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace {

// Both headers are compared against the whole first line, so trailing spaces or any other text on
// that line make the file fail.
constexpr char kHeader[] = "REGEDIT4";
// What the registry editor of later Windows versions writes, in UTF-16.
constexpr char kUnicodeHeader[] = "Windows Registry Editor Version 5.00";
// Matched without regard to case in section names, and always written in this spelling as the
// first part of every section's path.
constexpr char kRootName[] = "HKEY_CURRENT_USER";
// A hex line is wrapped once it reaches this many characters, counted from its start or from its
// two-space indent.
constexpr qsizetype kHexLineWidth = 76;

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    // Names and texts are nearly always ASCII, which needs no decoder.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    // Stateless makes each call decode the whole view, so a UTF-8 sequence cut off at the end
    // counts as an error and yields nullopt.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isBlank(QByteArrayView line)
{
    // True for an empty view too, so empty lines and lines of spaces and tabs are skipped alike.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

QByteArrayView trimmedRight(QByteArrayView line)
{
    while (!line.isEmpty() && (line.back() == ' ' || line.back() == '\t'))
        line.chop(1);
    return line;
}

QByteArrayView trimmedLeft(QByteArrayView line)
{
    while (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t'))
        line = line.sliced(1);
    return line;
}

bool isHexDigits(QByteArrayView digits, qsizetype maxDigits)
{
    // Requires 1 to maxDigits hex digits, so a sign, a 0x prefix or a space fails; eight digits
    // always fit in quint32.
    return !digits.isEmpty() && digits.size() <= maxDigits
           && std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(uchar(c)) != 0; });
}

quint32 hexValue(QByteArrayView digits)
{
    // Only called on digits that isHexDigits accepted, so the ok flag of the conversion is not
    // needed.
    return digits.toByteArray().toUInt(nullptr, 16);
}

// Reads a quoted string starting at line[pos] == '"'; afterwards pos is just past the
// closing quote. Only \\ and \" are escapes.
std::optional<QByteArray> readQuoted(QByteArrayView line, qsizetype &pos)
{
    QByteArray bytes;
    // pos starts on the opening quote, and unescaped characters are copied in runs. Example:
    // "a\"b" gives a"b, with pos left just past the final quote.
    qsizetype runStart = ++pos;
    for (; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            bytes += line.sliced(runStart, pos - runStart);
            ++pos;
            return bytes;
        }
        if (c == '\\') {
            bytes += line.sliced(runStart, pos - runStart);
            // A backslash must be followed by another backslash or a quote; any other character,
            // or the line ending there, makes the string malformed.
            if (++pos == line.size() || (line[pos] != '\\' && line[pos] != '"'))
                return std::nullopt;
            runStart = pos; // the escaped character starts the next run
        }
    }
    // The line ended without a closing quote, because a string never spans lines.
    return std::nullopt;
}

bool endsWithLineBreak(QByteArrayView text)
{
    return text.endsWith('\n') || text.endsWith('\r');
}

// The file's text in UTF-8: as it is, without a UTF-8 byte-order mark, or converted from
// the UTF-16 that a byte-order mark announces; nullopt for UTF-16 that does not decode.
std::optional<QByteArray> utf8Text(const QByteArray &bytes)
{
    // A UTF-8 byte-order mark is dropped. Input without a UTF-16LE mark is passed on undecoded;
    // its names and key paths are checked later by decodeUtf8.
    if (bytes.startsWith("\xef\xbb\xbf"))
        return bytes.sliced(3);
    if (!bytes.startsWith("\xff\xfe"))
        return bytes;
    QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
    // The decoded text is re-encoded below, so the parser sees UTF-8 bytes whichever encoding the
    // file used.
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
    if (decoder.hasError() || !QStringView(text).isValidUtf16())
        return std::nullopt;
    return text.toUtf8();
}

// Single-use parser: the constructor splits the text into lines, and run walks them with m_index
// as its cursor. readHex also advances m_index to take in continuation lines. The lines are views
// into the text, so that text must outlive the parser.
class Parser final
{
public:
    // text ends with a line break: LF, CR LF or CR alone.
    explicit Parser(QByteArrayView text)
    {
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = start;
            // Needs no bounds check because of the precondition: the last line always finds its
            // break.
            while (text[end] != '\n' && text[end] != '\r')
                ++end;
            m_lines.append(text.sliced(start, end - start));
            // CR LF is consumed as one break, and a lone CR or LF as one. Example: "a\r\n\r\nb\n"
            // gives the lines a, an empty line, and b.
            start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        }
    }

    RegeditParse run()
    {
        if (m_lines.isEmpty() || (m_lines.constFirst() != kHeader && m_lines.constFirst() != kUnicodeHeader))
            return failure(0, QStringLiteral("not a REGEDIT4 file"));
        for (m_index = 1; m_index < m_lines.size(); ++m_index) {
            const QByteArrayView line = m_lines.at(m_index);
            // Control bytes other than tab reject the line, so binary data or a stray NUL is never
            // read as a key or value.
            if (hasControlBytes(line))
                return failure(m_index, QStringLiteral("control or binary bytes"));
            if (isBlank(line) || line.startsWith(';'))
                continue;
            // The first character picks the line's kind, so an indented key or value falls to the
            // last case and fails.
            const QString fault = line.startsWith('[') ? readSection(line)
                                  : (line.startsWith('"') || line.startsWith('@'))
                                      ? readValue(line)
                                      : QStringLiteral("neither a key, a value nor a comment");
            if (!fault.isEmpty())
                return failure(m_index, fault);
        }
        // The last section is still pending when the loop ends and is merged here.
        if (!flushSection())
            return failure(m_index, QStringLiteral("a malformed value name"));
        return {std::move(m_tree), {}};
    }

private:
    static bool hasControlBytes(QByteArrayView line)
    {
        return std::any_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x20 && c != '\t'; });
    }

    static RegeditParse failure(qsizetype index, const QString &why)
    {
        return {std::nullopt, QStringLiteral("line %1: %2").arg(index + 1).arg(why)};
    }

    QString readSection(QByteArrayView line)
    {
        line = trimmedRight(line);
        if (!line.endsWith(']'))
            return QStringLiteral("a key without its closing bracket");
        // Drops the brackets: [HKEY_CURRENT_USER\Software] leaves HKEY_CURRENT_USER\Software.
        const QByteArrayView inner = line.sliced(1, line.size() - 2);
        const QByteArrayView root(kRootName);
        if (inner.size() < root.size() || inner.first(root.size()).compare(root, Qt::CaseInsensitive) != 0)
            return QStringLiteral("a key outside HKEY_CURRENT_USER");
        QByteArrayView rest = inner.sliced(root.size());
        // An empty rest names HKEY_CURRENT_USER itself. Otherwise a backslash must follow the root
        // name, so HKEY_CURRENT_USERX is refused.
        if (!rest.isEmpty()) {
            if (rest.front() != '\\')
                return QStringLiteral("a key outside HKEY_CURRENT_USER");
            rest = rest.sliced(1);
        }
        const std::optional<QString> path = decodeUtf8(rest);
        // The previous section is merged before the new path is checked, so a failed merge of that
        // section is reported on this line.
        if (!flushSection())
            return QStringLiteral("a malformed value name");
        if (!path || !splitKeyPath(*path))
            return QStringLiteral("a malformed key name");
        m_keyPath = *path;
        m_inKey = true;
        return {};
    }

    // A section's values go into the tree together, so that its key is looked up once.
    bool flushSection()
    {
        if (!m_inKey)
            return true;
        const bool merged = m_tree.mergeKey(m_keyPath, m_values);
        // Cleared even when the merge fails; run stops on that failure anyway.
        m_values.clear();
        return merged;
    }

    QString readValue(QByteArrayView line)
    {
        if (!m_inKey)
            return QStringLiteral("a value before the first key");
        qsizetype pos = 0;
        QString name;
        // '@' is the key's default value, kept as an empty name; writeValue turns an empty name
        // back into '@'.
        if (line.front() == '@') {
            pos = 1;
        } else {
            const std::optional<QByteArray> quoted = readQuoted(line, pos);
            const std::optional<QString> decoded = quoted ? decodeUtf8(*quoted) : std::nullopt;
            if (!decoded)
                return QStringLiteral("a malformed value name");
            name = *decoded;
        }
        // No space may come between the name and '='.
        if (pos == line.size() || line[pos] != '=')
            return QStringLiteral("a value name without '='");
        if (!isValidValueName(name))
            return QStringLiteral("a malformed value name");
        std::optional<RegData> data = readData(line.sliced(pos + 1));
        if (!data)
            return QStringLiteral("malformed value data");
        m_values.push_back({std::move(name), std::move(*data)});
        return {};
    }

    std::optional<RegData> readData(QByteArrayView data)
    {
        // Quoted data keeps its raw bytes without UTF-8 decoding, and only blanks may follow the
        // closing quote.
        if (data.startsWith('"')) {
            qsizetype pos = 0;
            std::optional<QByteArray> text = readQuoted(data, pos);
            if (!text || !isBlank(data.sliced(pos)))
                return std::nullopt;
            return RegData{REG_SZ, *text};
        }
        // Example: dword:00000102 becomes the bytes 02 01 00 00, least significant byte first.
        if (data.startsWith("dword:")) {
            const QByteArrayView digits = trimmedRight(data.sliced(6));
            if (!isHexDigits(digits, 8))
                return std::nullopt;
            const quint32 number = hexValue(digits);
            QByteArray bytes(4, '\0');
            for (int i = 0; i < 4; ++i)
                bytes[i] = char((number >> (8 * i)) & 0xFF);
            return RegData{REG_DWORD, bytes};
        }
        if (data.startsWith("hex:"))
            return readHex(REG_BINARY, data.sliced(4));
        // hex(N): carries the type number N in hex, up to eight digits. Example: hex(2):41,00
        // gives type 2 with the bytes 41 00.
        if (data.startsWith("hex(")) {
            const qsizetype close = data.indexOf("):");
            if (close < 0 || !isHexDigits(data.sliced(4, close - 4), 8))
                return std::nullopt;
            return readHex(hexValue(data.sliced(4, close - 4)), data.sliced(close + 2));
        }
        // Any other prefix, unquoted text included, is rejected.
        return std::nullopt;
    }

    // Comma-separated bytes, continued on the next line after a trailing backslash.
    std::optional<RegData> readHex(quint32 type, QByteArrayView first)
    {
        // Trailing blanks are trimmed before looking for the backslash, so a line ending in a
        // backslash and spaces still continues.
        QByteArray list = trimmedRight(first).toByteArray();
        while (list.endsWith('\\')) {
            list.chop(1);
            // run's loop never sees continuation lines, so they get their own control-byte check
            // here; a backslash on the last line fails.
            if (++m_index == m_lines.size() || hasControlBytes(m_lines.at(m_index)))
                return std::nullopt;
            // Example: "01,02,\" followed by "  03" joins to 01,02,03.
            list += trimmedRight(trimmedLeft(m_lines.at(m_index)));
        }
        QByteArray bytes;
        // "hex:" with nothing after it gives a value of zero bytes.
        if (list.isEmpty())
            return RegData{type, bytes};
        const QList<QByteArray> items = list.split(',');
        bytes.reserve(items.size());
        for (const QByteArray &item : items) {
            const QByteArrayView digits = trimmedRight(trimmedLeft(item));
            // Each item must be one or two hex digits, so an empty item, such as the one after a
            // trailing comma, fails.
            if (!isHexDigits(digits, 2))
                return std::nullopt;
            bytes += char(hexValue(digits));
        }
        return RegData{type, bytes};
    }

    QList<QByteArrayView> m_lines;
    qsizetype m_index = 0;
    RegistryTree m_tree;
    QString m_keyPath;
    std::vector<RegistryTree::Value> m_values;
    // m_keyPath and m_values hold the open section until flushSection merges them; m_inKey stays
    // false until the first valid section.
    bool m_inKey = false;
};

// Escapes only backslash and quote, the inverse of readQuoted; all other bytes are written as they
// are.
QByteArray quoted(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + 2);
    out += '"';
    for (const char c : bytes) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

bool fitsQuoted(const QByteArray &bytes)
{
    // Text with control bytes or invalid UTF-8 would not read back as a quoted line, so writeValue
    // writes it as hex instead.
    const bool printable =
        std::none_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x20 && c != '\t'; });
    return printable && decodeUtf8(bytes).has_value();
}

void writeHex(QByteArray &out, const RegData &data)
{
    // REG_BINARY gets plain "hex:"; any other type gets its type number in lower-case hex inside
    // "hex(...)".
    out += data.type == REG_BINARY ? QByteArray("hex:") : "hex(" + QByteArray::number(data.type, 16) + "):";
    // Counts from the start of the current output line, so the value name already written there
    // counts toward the width.
    qsizetype lineStart = out.lastIndexOf('\n') + 1;
    for (qsizetype i = 0; i < data.bytes.size(); ++i) {
        out += QByteArray::number(uchar(data.bytes[i]), 16).rightJustified(2, '0');
        if (i + 1 == data.bytes.size())
            break;
        out += ',';
        // Wraps only after a comma with more bytes to come, so no line ends in a dangling
        // backslash.
        if (out.size() - lineStart >= kHexLineWidth) {
            out += "\\\n  ";
            // The two indent spaces count toward the next line's width.
            lineStart = out.size() - 2;
        }
    }
}

void writeValue(QByteArray &out, const RegistryTree::Value &value)
{
    out += value.name.isEmpty() ? QByteArray("@") : quoted(value.name.toUtf8());
    out += '=';
    const RegData &data = value.data;
    // Text that fitsQuoted rejects, and a DWORD that is not exactly 4 bytes long, fall through to
    // hex with their own type, which readData reads back unchanged.
    if (data.type == REG_SZ && fitsQuoted(data.bytes)) {
        out += quoted(data.bytes);
    } else if (data.type == REG_DWORD && data.bytes.size() == 4) {
        quint32 number = 0;
        // Rebuilds the number from little-endian bytes, the reverse of readData's dword branch.
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | uchar(data.bytes[i]);
        out += "dword:" + QByteArray::number(number, 16).rightJustified(8, '0');
    } else {
        writeHex(out, data);
    }
    out += '\n';
}

void writeSection(QByteArray &out, const QByteArray &path, const RegistryTree::Key &key)
{
    // Every key gets a section, even one with no values, and each section ends with a blank line.
    out += '[' + path + "]\n";
    for (const RegistryTree::Value &value : key.values)
        writeValue(out, value);
    out += '\n';
}

void writeKeys(QByteArray &out, const QByteArray &parentPath, const std::vector<RegistryTree::Key> &keys)
{
    for (const RegistryTree::Key &key : keys) {
        // Example: a key named Software under the root gets HKEY_CURRENT_USER\Software, and its
        // subkeys follow it, depth first.
        const QByteArray path = parentPath + '\\' + key.name.toUtf8();
        writeSection(out, path, key);
        writeKeys(out, path, key.subkeys);
    }
}

} // namespace

RegeditParse parseRegedit(const QByteArray &bytes)
{
    // The size is checked before any decoding is done.
    if (bytes.size() > kMaxRegeditBytes)
        return {std::nullopt, QStringLiteral("larger than %1 bytes").arg(kMaxRegeditBytes)};
    const std::optional<QByteArray> text = utf8Text(bytes);
    if (!text)
        return {std::nullopt, QStringLiteral("not UTF-16 text")};
    // An editor may have trimmed the closing blank line, but a last line without its line
    // break may be cut anywhere, even where what is left still reads as a value.
    if (!endsWithLineBreak(*text))
        return {std::nullopt, QStringLiteral("the last line is cut off")};
    // The temporary Parser borrows *text, which lives until run returns.
    return Parser(*text).run();
}

QByteArray writeRegedit(const RegistryTree &tree)
{
    // Always writes the REGEDIT4 header with UTF-8 bytes, followed by a blank line.
    QByteArray out = QByteArray(kHeader) + "\n\n";
    // HKEY_CURRENT_USER itself gets a section only for values of its own; its
    // subkeys' sections name it anyway.
    if (!tree.root().values.empty())
        writeSection(out, kRootName, tree.root());
    writeKeys(out, kRootName, tree.root().subkeys);
    return out;
}
