/*
 * Translates between the QVariant values that settings code hands over and the typed bytes the
 * store keeps. REG_SZ is kept as file-name-encoded text, and REG_DWORD as four little-endian
 * bytes. Each keyed operation first joins root and key path with openKey, then encodes and passes
 * the data to m_store, or decodes what the store returns into a RegValue. The anonymous helpers
 * turn texts, Booleans and numbers into checked 32-bit values. batchOf encodes a whole list so
 * that the store receives it in one write.
 */
#include "core/RegistryFunctions.h"

#include "core/FileNames.h"
#include "core/GlobalDeclarations.h"

#include <QLocale>
#include <QtEndian>

#include <cmath>

namespace {

// A number as a 32-bit registry value: whole numbers from -2^31 up to 2^32 - 1, the upper
// half keeping its bits (colours such as 0x80000008 are written as unsigned numbers),
// fractions rounded half to even.
std::optional<qint32> int32FromNumber(double number)
{
    // NaN and the infinities have no 32-bit value. Rejecting them before rounding keeps the range
    // check meaningful.
    if (!std::isfinite(number))
        return std::nullopt;
    // In the default rounding mode, nearbyint rounds halves to even: 2.5 becomes 2 and 3.5 becomes
    // 4.
    const double whole = std::nearbyint(number);
    // The range runs from the signed minimum to the unsigned maximum, so both -1 and 4294967295
    // are accepted.
    if (whole < -2147483648.0 || whole > 4294967295.0)
        return std::nullopt;
    // Going through qint64 and then quint32 keeps the low 32 bits. So 4294967295.0 is stored as
    // bits 0xFFFFFFFF (read back as -1), and 2147483648.0 is stored as the signed minimum.
    return qint32(quint32(qint64(whole)));
}

std::optional<qint32> int32FromText(const QString &text)
{
    // The C locale fixes '.' as the decimal point whatever the user's locale is. Rejecting group
    // separators makes "1,000" fail instead of reading as 1000.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // Trimming lets " -5 " read as -5.
    const double number = c.toDouble(text.trimmed(), &ok);
    return ok ? int32FromNumber(number) : std::nullopt;
}

bool isNumber(const QVariant &value)
{
    // Only genuine numeric types count here. A QString holding digits goes through int32FromText
    // instead, and Bool is handled before this is reached.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// An empty variant stands for a value never set: it writes as the empty text, or as 0.
std::optional<QString> textOf(const QVariant &value)
{
    if (!value.isValid())
        return QString();
    // Bool is tested before the general text conversion, so it writes "True" or "False" rather
    // than the lower-case words QVariant itself gives.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // A type with no conversion to text makes SetValueEx refuse the write with
    // ERROR_INVALID_PARAMETER.
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

std::optional<qint32> numberOf(const QVariant &value)
{
    if (!value.isValid())
        return 0;
    // True writes as -1 (all bits set) and False as 0.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    if (isNumber(value))
        return int32FromNumber(value.toDouble());
    // The text of a number such as "300" writes as 300. Any other text fails.
    if (value.typeId() == QMetaType::QString)
        return int32FromText(value.toString());
    return std::nullopt;
}

} // namespace

bool regIsEmpty(const RegValue &value)
{
    // Only the monostate is empty. The empty text and 0 are values.
    return std::holds_alternative<std::monostate>(value);
}

QString regToText(const RegValue &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    // Numbers give their signed decimal text, so a stored 0x80000008 reads as "-2147483640".
    if (const auto *number = std::get_if<qint32>(&value))
        return QString::number(*number);
    return QString();
}

std::optional<qint32> regToNumber(const RegValue &value)
{
    if (const auto *number = std::get_if<qint32>(&value))
        return *number;
    if (const auto *text = std::get_if<QString>(&value))
        return int32FromText(*text);
    return std::nullopt;
}

std::optional<bool> regToBool(const RegValue &value)
{
    // The words are tried before numbers. They match whatever their case and surrounding spaces.
    if (const auto *text = std::get_if<QString>(&value)) {
        const QString word = text->trimmed();
        if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Otherwise the value is a number or numeric text: 0 is off and anything else is on. Since
    // "0.4" rounds to 0, it reads as off.
    if (const std::optional<qint32> number = regToNumber(value))
        return *number != 0;
    return std::nullopt;
}

RegKey RegistryFunctions::openKey(const RegKey &root, const QString &keyPath)
{
    // An empty root (HKEY_CURRENT_USER) or an empty key path joins without a backslash. Root ""
    // with "A\B" gives "A\B", and root "A" with "B" gives "A\B".
    if (root.path.isEmpty() || keyPath.isEmpty())
        return {root.path + keyPath};
    return {root.path + QLatin1Char('\\') + keyPath};
}

std::optional<RegData> RegistryFunctions::encode(quint32 valueType, const QVariant &value, qint32 &code)
{
    // The code is set first, so a type that is neither REG_SZ nor REG_DWORD returns nullopt with
    // ERROR_SUCCESS.
    code = ERROR_SUCCESS;
    RegData data{valueType, {}};
    if (valueType == REG_SZ) {
        const std::optional<QString> text = textOf(value);
        if (!text) {
            code = ERROR_INVALID_PARAMETER;
            return std::nullopt;
        }
        // Texts are mostly file paths: a name of bytes that are not UTF-8 keeps them.
        data.bytes = encodeFileName(*text);
        return data;
    }
    if (valueType == REG_DWORD) {
        const std::optional<qint32> number = numberOf(value);
        if (!number) {
            code = ERROR_INVALID_PARAMETER;
            return std::nullopt;
        }
        // For example, 300 is 0x12C and is stored as the bytes 2C 01 00 00.
        data.bytes.resize(4);
        qToLittleEndian(*number, data.bytes.data());
        return data;
    }
    return std::nullopt;
}

qint32 RegistryFunctions::SetValueEx(const RegKey &key, const QString &valueName, quint32 valueType,
                                     const QVariant &value)
{
    qint32 code = ERROR_SUCCESS;
    const std::optional<RegData> data = encode(valueType, value, code);
    // The caller gets ERROR_INVALID_PARAMETER, or ERROR_SUCCESS for an unhandled type with nothing
    // stored.
    if (!data)
        return code;
    // A refusal by the store becomes ERROR_CANTWRITE.
    return m_store.setValue(key.path, valueName, *data) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

qint32 RegistryFunctions::QueryValueEx(const RegKey &key, const QString &valueName, RegValue &result)
{
    // The result is cleared first, so every early return leaves nothing rather than the caller's
    // previous value.
    result = std::monostate();
    const std::optional<RegData> data = m_store.value(key.path, valueName);
    if (!data) {
        // Only a missing key or value sets gRegError. A wrong-sized or unknown-type value does
        // not.
        globals().gRegError = true;
        return ERROR_FILE_NOT_FOUND;
    }
    if (data->type == REG_SZ) {
        // A zero-length text reads as nothing; a text another program stored with its
        // terminating NUL reads without it.
        if (data->bytes.isEmpty())
            return ERROR_SUCCESS;
        const qsizetype nul = data->bytes.indexOf('\0');
        // Decoding the bytes before the first NUL with decodeFileName turns bytes that are not
        // UTF-8 back into the same text encodeFileName wrote them from.
        result = decodeFileName(nul < 0 ? data->bytes : data->bytes.left(nul));
        return ERROR_SUCCESS;
    }
    if (data->type == REG_DWORD) {
        // A DWORD of any size but four bytes leaves the result as nothing.
        if (data->bytes.size() != 4)
            return ERROR_CANTREAD;
        result = qFromLittleEndian<qint32>(data->bytes.constData());
        return ERROR_SUCCESS;
    }
    // A value of any other type reads as nothing, with success.
    return ERROR_SUCCESS;
}

void RegistryFunctions::DeleteKey(const RegKey &root, const QString &keyPath)
{
    m_store.deleteKey(openKey(root, keyPath).path);
}

void RegistryFunctions::CreateNewKey(const RegKey &root, const QString &keyPath)
{
    m_store.createKey(openKey(root, keyPath).path);
}

void RegistryFunctions::SetKeyValue(const RegKey &root, const QString &keyPath, const QString &valueName,
                                    const QVariant &value, quint32 valueType)
{
    // SetValueEx's result code is discarded here.
    SetValueEx(openKey(root, keyPath), valueName, valueType, value);
}

QList<RegWrite> RegistryFunctions::batchOf(const RegKey &root, const QList<RegKeyValue> &values)
{
    QList<RegWrite> batch;
    batch.reserve(values.size());
    for (const RegKeyValue &v : values) {
        qint32 code = ERROR_SUCCESS;
        // Values that fail to encode, or have an unhandled type, are left out without notice while
        // the rest are still written. Every entry made here carries data, so the batch holds no
        // deletions.
        if (std::optional<RegData> data = encode(v.valueType, v.value, code))
            batch.append(RegWrite{openKey(root, v.keyPath).path, v.valueName, std::move(data)});
    }
    return batch;
}

void RegistryFunctions::SetKeyValues(const RegKey &root, const QList<RegKeyValue> &values)
{
    m_store.write(batchOf(root, values));
}

void RegistryFunctions::SetKeyValues(const RegKey &root,
                                     const std::function<QList<RegKeyValue>(Registry &now)> &valuesFor)
{
    // The batch is built inside the store's update, from the Registry that update passes in.
    m_store.update([&](Registry &now) { return batchOf(root, valuesFor(now)); });
}

RegValue RegistryFunctions::QueryValue(const RegKey &root, const QString &keyPath, const QString &valueName)
{
    RegValue result;
    // The code is dropped. Callers tell a miss by regIsEmpty, and a missing key or value also sets
    // gRegError.
    QueryValueEx(openKey(root, keyPath), valueName, result);
    return result;
}

void RegistryFunctions::DeleteValue(const RegKey &root, const QString &keyPath, const QString &valueName)
{
    m_store.deleteValue(openKey(root, keyPath).path, valueName);
}
