/*
 * Wraps the single RegistryStore instance in free functions that take a key path, a value name and
 * a root. Lists are stored as the value names of one key and rewritten inside a batch after the
 * key is deleted, so stale entries vanish. Reads give a default, nullopt or an empty list rather
 * than failing. Custom colours are kept as lines under a CustomColors sub-key, with conversion
 * between a line and its 0xBBGGRR value.
 */
#include "settings/u_RegProcs.h"

#include <QLoggingCategory>

namespace skelmar {

Q_LOGGING_CATEGORY(lcRegProcs, "skelmar.settings.reg")

namespace {

RegistryStore &Store()
{
    return RegistryStore::Instance();
}

const QString kCustomColorsKey = QStringLiteral("CustomColors");

QString CustomColorsKey(const QString &key)
{
    // Example: "Forms" gives "Forms\CustomColors".
    return key + QLatin1Char('\\') + kCustomColorsKey;
}

} // namespace

QString RegReadString(const QString &key, const QString &name, const QString &def, RegRoot root)
{
    const RegValue *value = Store().ReadValue(root, key, name);
    if (!value)
        return def;
    // A value of another type is treated like a missing one but is logged.
    if (value->type != RegValue::Type::String) {
        qCWarning(lcRegProcs) << "value" << name << "of key" << key << "is not a string; using the default";
        return def;
    }
    return value->text;
}

bool RegValueExists(const QString &key, const QString &name, RegRoot root)
{
    return Store().ValueExists(root, key, name);
}

bool RegWriteString(const QString &key, const QString &name, const QString &text, RegRoot root)
{
    return Store().WriteValue(root, key, name, RegValue::String(text));
}

bool RegDeleteValue(const QString &key, const QString &name, RegRoot root)
{
    return Store().DeleteValue(root, key, name);
}

bool RegDeleteKey(const QString &key, RegRoot root)
{
    return Store().DeleteKey(root, key);
}

bool RegKeyExists(const QString &key, RegRoot root)
{
    return Store().KeyExists(root, key);
}

std::optional<QByteArray> RegReadBinary(const QString &key, const QString &name, RegRoot root)
{
    const RegValue *value = Store().ReadValue(root, key, name);
    // Unlike the string read, a value of the wrong type gives nullopt without a log entry.
    if (!value || value->type != RegValue::Type::Binary)
        return std::nullopt;
    return value->bytes;
}

bool RegWriteBinary(const QString &key, const QString &name, const QByteArray &bytes, RegRoot root)
{
    return Store().WriteValue(root, key, name, RegValue::Binary(bytes));
}

bool RegWriteList(const QString &key, const QStringList &list, RegRoot root)
{
    RegistryStore::Batch batch(Store(), root);
    // Deleting first drops names that are no longer in the list.
    Store().DeleteKey(root, key);
    for (const QString &text : list)
        Store().WriteValue(root, key, text, RegValue::String(QString()));
    return batch.Commit();
}

bool RegReadList(const QString &key, QStringList &list, RegRoot root)
{
    // The list is replaced, not appended to, and the result is false whenever no value names come
    // back.
    list = Store().ValueNames(root, key);
    return !list.isEmpty();
}

bool RegWritePairList(const QString &key, const RegPairList &pairs, RegRoot root)
{
    RegistryStore::Batch batch(Store(), root);
    Store().DeleteKey(root, key);
    for (const auto &[name, data] : pairs)
        Store().WriteValue(root, key, name, RegValue::String(data));
    return batch.Commit();
}

bool RegReadPairList(const QString &key, RegPairList &pairs, RegRoot root)
{
    pairs.clear();
    // Each name is read again through RegReadString, so a non-string value gives empty data and a
    // warning.
    for (const QString &name : Store().ValueNames(root, key))
        pairs.append({name, RegReadString(key, name, QString(), root)});
    return !pairs.isEmpty();
}

QString RegRootName(RegRoot root)
{
    switch (root) {
    case RegRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case RegRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegRoot::Users:
        return QStringLiteral("HKEY_USERS");
    case RegRoot::PerformanceData:
        return QStringLiteral("HKEY_PERFORMANCE_DATA");
    case RegRoot::CurrentConfig:
        return QStringLiteral("HKEY_CURRENT_CONFIG");
    case RegRoot::DynData:
        return QStringLiteral("HKEY_DYN_DATA");
    }
    // Reached only for a value outside the enumerators.
    return QStringLiteral("HKEY_CURRENT_USER");
}

QString AppPathsGet(const QString &)
{
    return QString();
}

bool AppPathsSet(const QString &, const QString &)
{
    // Reports success although nothing is stored.
    return true;
}

QStringList LoadCustomColorLines(const QString &key)
{
    QStringList lines;
    for (int i = 0; i < kCustomColorCount; ++i) {
        const QString stored =
            RegReadString(CustomColorsKey(key), QStringLiteral("Color%1").arg(i + 1), QString());
        // A missing or empty value becomes a white line for that position, so position 0 gives
        // "ColorA=FFFFFF". Stored lines are returned unchecked.
        lines << (stored.isEmpty() ? CustomColorLine(i, 0xFFFFFF) : stored);
    }
    return lines;
}

bool SaveCustomColorLines(const QString &key, const QStringList &lines)
{
    const QString sub = CustomColorsKey(key);
    RegistryStore::Batch batch(Store(), RegRoot::CurrentUser);
    Store().DeleteKey(RegRoot::CurrentUser, sub);
    // Writes one value per line, from Color1 upward, for however many lines are given. The delete
    // before them removes numbers beyond the new count.
    for (qsizetype i = 0; i < lines.size(); ++i)
        RegWriteString(sub, QStringLiteral("Color%1").arg(i + 1), lines[i]);
    return batch.Commit();
}

std::optional<quint32> CustomColorLineValue(const QString &line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    bool ok = false;
    // Example: "ColorB= 00ff80 " splits at index 6, trims to "00ff80" and gives 0x00FF80. An empty
    // or non-hex part, or anything above 0xFFFFFF, gives nullopt.
    const uint value = QStringView(line).mid(eq + 1).trimmed().toUInt(&ok, 16);
    if (!ok || value > 0xFFFFFF)
        return std::nullopt;
    return value;
}

QString CustomColorLine(int index, quint32 bgr)
{
    const QChar letter(char16_t(u'A' + index));
    // Example: index 2 and 0xABC give "ColorC=000ABC", with six digits, zero-padded and upper
    // case.
    const QString hex = QStringLiteral("%1").arg(bgr, 6, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("Color%1=%2").arg(letter, hex);
}

} // namespace skelmar
