#include "settings/u_SKSettings.h"

#include "base/AtomicFile.h"
#include "base/UserPrompt.h"
#include "settings/RegistryStore.h"
#include "settings/SecretStore.h"
#include "settings/SettingsTable.h"
#include "settings/SettingsTexts.h"

#include <QLoggingCategory>

#include <array>
#include <bitset>

namespace skelmar {

Q_LOGGING_CATEGORY(lcSettings, "skelmar.settings")

namespace {

using settings_table::SettingDef;

struct Cache
{
    std::array<QVariant, setting::kSettingCount> values;
    std::bitset<setting::kSettingCount> loaded;
};

Cache &TheCache()
{
    static Cache cache;
    return cache;
}

bool InRange(int n)
{
    return n >= 0 && n < setting::kSettingCount;
}

QString FullKey(const SettingDef &def)
{
    const QString sub = QLatin1String(def.key);
    return sub.isEmpty() ? SettingsRootKey() : SettingsRootKey() + QLatin1Char('\\') + sub;
}

QString Name(const SettingDef &def)
{
    return QLatin1String(def.name);
}

// Stored text to a Boolean: any number (non-zero is true) or the words
// "True" and "False" in any case.
std::optional<bool> TextToBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number != 0;
}

// Stored text to an integer. Colours with the top bit set may have been
// written unsigned; they wrap to the same 32 bits.
std::optional<int> TextToInt(const QString &text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok || number < INT_MIN || number > qint64(UINT_MAX))
        return std::nullopt;
    return int(quint32(number));
}

std::optional<QVariant> ConvertToKind(const QVariant &value, SettingKind kind)
{
    const bool isText = value.typeId() == QMetaType::QString;
    switch (kind) {
    case SettingKind::Bool:
        if (isText) {
            const auto b = TextToBool(value.toString());
            return b ? std::optional<QVariant>(*b) : std::nullopt;
        }
        return value.canConvert<bool>() ? std::optional<QVariant>(value.toBool()) : std::nullopt;
    case SettingKind::Int:
        if (isText) {
            const auto i = TextToInt(value.toString());
            return i ? std::optional<QVariant>(*i) : std::nullopt;
        }
        if (value.typeId() == QMetaType::Bool)
            return QVariant(value.toBool() ? -1 : 0);
        return value.canConvert<int>() ? std::optional<QVariant>(value.toInt()) : std::nullopt;
    case SettingKind::Str:
        if (value.typeId() == QMetaType::Bool)
            return QVariant(value.toBool() ? QStringLiteral("-1") : QStringLiteral("0"));
        return QVariant(value.toString());
    }
    return std::nullopt;
}

QString StoredText(const QVariant &typed, SettingKind kind)
{
    switch (kind) {
    case SettingKind::Bool:
        return typed.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case SettingKind::Int:
        return QString::number(typed.toInt());
    case SettingKind::Str:
        return typed.toString();
    }
    return QString();
}

// Folders always end in a separator: the one the value already uses, "/"
// unless it only has backslashes. An empty value stays empty.
QString WithFolderSeparator(const QString &value)
{
    if (value.isEmpty() || value.endsWith(QLatin1Char('/')) || value.endsWith(QLatin1Char('\\')))
        return value;
    const bool backslashOnly = value.contains(QLatin1Char('\\')) && !value.contains(QLatin1Char('/'));
    return value + (backslashOnly ? QLatin1Char('\\') : QLatin1Char('/'));
}

QVariant Normalized(int n, const QVariant &value)
{
    return settings_table::IsFolderSetting(n) ? QVariant(WithFolderSeparator(value.toString())) : value;
}

QVariant DefaultOf(const SettingDef &def)
{
    if (def.derived)
        return def.derived();
    switch (def.kind) {
    case SettingKind::Bool:
        return def.intDefault != 0;
    case SettingKind::Int:
        return def.intDefault;
    case SettingKind::Str:
        return QString::fromUtf16(def.strDefault);
    }
    return QVariant();
}

// The stored value of a setting, converted to its kind; nullopt when nothing
// usable is stored.
std::optional<QVariant> ReadStored(const SettingDef &def)
{
    if (settings_table::IsPasswordSetting(def.number)) {
        const auto secret = SecretStore().Read(Name(def));
        return secret ? std::optional<QVariant>(*secret) : std::nullopt;
    }
    const RegValue *stored =
        RegistryStore::Instance().ReadValue(RegRoot::CurrentUser, FullKey(def), Name(def));
    if (!stored)
        return std::nullopt;
    if (stored->type != RegValue::Type::String) {
        qCWarning(lcSettings) << "setting" << Name(def) << "is not stored as text; using its default";
        return std::nullopt;
    }
    const auto typed = ConvertToKind(stored->text, def.kind);
    if (!typed)
        qCWarning(lcSettings) << "setting" << Name(def) << "holds" << stored->text
                              << "which is not a value of its kind; using its default";
    return typed;
}

const QVariant &CachedValue(int n);

template <typename T> T Typed(int n, SettingKind kind)
{
    const QVariant &value = CachedValue(n);
    // The common case: the cache already holds the kind asked for.
    if (value.typeId() == QMetaType::fromType<T>().id())
        return *static_cast<const T *>(value.constData());
    if (const auto converted = ConvertToKind(value, kind))
        return converted->value<T>();
    qCWarning(lcSettings) << "setting" << n << "holds" << value.toString()
                          << "which cannot be read as asked; using its default";
    const auto fallback = ConvertToKind(GetSettingDefault(n), kind);
    return fallback ? fallback->value<T>() : T();
}

} // namespace

QString SettingsRootKey()
{
    return QStringLiteral("Software\\Halvern\\Skelmar\\2.5");
}

namespace {

// Loads the slot on first use and returns it; the reference stays valid until
// the slot is next written or reset.
const QVariant &CachedValue(int n)
{
    static const QVariant outOfRange = QString();
    Cache &cache = TheCache();
    if (!InRange(n))
        return outOfRange;
    if (cache.loaded[size_t(n)])
        return cache.values[size_t(n)];

    QVariant value;
    if (const SettingDef *def = settings_table::Find(n)) {
        const auto stored = ReadStored(*def);
        value = Normalized(n, stored ? *stored : DefaultOf(*def));
    } else {
        value = QString();
    }
    cache.values[size_t(n)] = value;
    cache.loaded[size_t(n)] = true;
    return cache.values[size_t(n)];
}

} // namespace

QVariant GetSetting(int n)
{
    return CachedValue(n);
}

bool SetSetting(int n, const QVariant &value)
{
    if (!InRange(n))
        return false;
    Cache &cache = TheCache();
    const SettingDef *def = settings_table::Find(n);
    if (!def) {
        cache.values[size_t(n)] = value;
        cache.loaded[size_t(n)] = true;
        return true;
    }
    const auto typed = ConvertToKind(value, def->kind);
    if (!typed) {
        qCWarning(lcSettings) << "setting" << Name(*def) << "cannot hold" << value.toString();
        return false;
    }
    const bool isDefault = Normalized(n, *typed) == Normalized(n, DefaultOf(*def));
    bool saved = false;
    if (settings_table::IsPasswordSetting(n)) {
        saved =
            isDefault ? SecretStore().Remove(Name(*def)) : SecretStore().Write(Name(*def), typed->toString());
    } else if (isDefault) {
        saved = RegistryStore::Instance().DeleteValue(RegRoot::CurrentUser, FullKey(*def), Name(*def));
    } else {
        saved = RegistryStore::Instance().WriteValue(RegRoot::CurrentUser, FullKey(*def), Name(*def),
                                                     RegValue::String(StoredText(*typed, def->kind)));
    }
    // The cache holds the new value even when it could not be saved, so the
    // rest of this run sees what the user chose (a folder with its separator).
    cache.values[size_t(n)] = Normalized(n, *typed);
    cache.loaded[size_t(n)] = true;
    return saved;
}

bool DeleteSetting(int n)
{
    if (!InRange(n))
        return false;
    TheCache().loaded[size_t(n)] = false;
    TheCache().values[size_t(n)] = QVariant();
    const SettingDef *def = settings_table::Find(n);
    if (!def)
        return true;
    if (settings_table::IsPasswordSetting(n))
        return SecretStore().Remove(Name(*def));
    return RegistryStore::Instance().DeleteValue(RegRoot::CurrentUser, FullKey(*def), Name(*def));
}

SettingName GetSettingName(int n)
{
    const SettingDef *def = settings_table::Find(n);
    if (!def)
        return {SettingsRootKey(), QString()};
    return {FullKey(*def), Name(*def)};
}

std::optional<SettingKind> GetSettingKind(int n)
{
    const SettingDef *def = settings_table::Find(n);
    return def ? std::optional(def->kind) : std::nullopt;
}

QVariant GetSettingDefault(int n)
{
    const SettingDef *def = settings_table::Find(n);
    return def ? DefaultOf(*def) : QVariant(QString());
}

bool GetSettingBool(int n)
{
    return Typed<bool>(n, SettingKind::Bool);
}
int GetSettingInt(int n)
{
    return Typed<int>(n, SettingKind::Int);
}
QString GetSettingString(int n)
{
    return Typed<QString>(n, SettingKind::Str);
}

bool ExportSettings(const QString &fileName, IUserPrompt *prompt, QString *errorMessage)
{
    QString error;
    if (!WriteFileAtomically(fileName,
                             RegistryStore::Instance().ExportKey(RegRoot::CurrentUser, SettingsRootKey()),
                             std::nullopt, &error)) {
        qCWarning(lcSettings).noquote() << "cannot export settings to" << fileName << ":" << error;
        if (errorMessage)
            *errorMessage = error;
        if (prompt)
            prompt->ShowMessage(MessageKind::Error, texts::sExportSettingsFailed.toString());
        return false;
    }
    if (prompt)
        prompt->ShowMessage(MessageKind::Information, texts::sExportSettingsDone.toString().arg(fileName));
    return true;
}

QString GetVersionText()
{
    return texts::sVersionText.toString().arg(QStringLiteral("2.5"));
}

void ResetSettingsCache(int n)
{
    Cache &cache = TheCache();
    if (n < 0) {
        cache.loaded.reset();
        cache.values.fill(QVariant());
    } else if (InRange(n)) {
        cache.loaded[size_t(n)] = false;
        cache.values[size_t(n)] = QVariant();
    }
}

} // namespace skelmar
