/*
 * Implements Settings. Reads go through Cached, which loads a slot once from the backend, converts
 * the stored text to the setting's kind and checks that the value is usable. If not, it uses the
 * row default instead. The result is kept in a fixed array indexed by setting number, with a
 * bitset recording which slots are loaded. The typed accessors convert the cached value to the
 * type asked for. SetValue converts and normalizes the value, removes the stored text when the
 * value equals the default and writes it otherwise, and updates the cache in both cases. Forget
 * clears slots so the next read asks the backend again.
 */
#include "settings/Settings.h"

#include "settings/SettingsBackend.h"
#include "settings/SettingsTable.h"

#include <array>
#include <bitset>
#include <climits>

namespace skelmar {

Q_LOGGING_CATEGORY(lcSettings, "skelmar.settings")

namespace {

using settings_table::SettingDef;

// Numbers outside 0 to kSettingCount - 1 are never cached or stored.
bool InRange(int n)
{
    return n >= 0 && n < setting::kSettingCount;
}

// An empty sub-key gives the root key itself; otherwise the result is the root key, a backslash
// and the sub-key.
QString FullKey(const SettingDef &def)
{
    const QString sub = QLatin1String(def.key);
    return sub.isEmpty() ? SettingsRootKey() : SettingsRootKey() + QLatin1Char('\\') + sub;
}

SettingLocation LocationOf(const SettingDef &def)
{
    // The third field marks passwords, which the backend sends to the secret store.
    return {FullKey(def), QLatin1String(def.name), settings_table::IsPasswordSetting(def.number)};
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
    // For example "2" gives true, "0.0" gives false, and "yes" gives nullopt.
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
    // Accepts INT_MIN up to UINT_MAX. For example "4294967295" becomes 0xFFFFFFFF and reads back
    // as -1, the same as "-1"; "4294967296" is rejected.
    if (!ok || number < INT_MIN || number > qint64(UINT_MAX))
        return std::nullopt;
    return int(quint32(number));
}

std::optional<QVariant> ConvertToKind(const QVariant &value, SettingKind kind)
{
    // Text goes through the parsers above, so stored words and decimal numbers follow this file's
    // rules rather than QVariant's.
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
        // Any other value is taken as its text.
        return QVariant(value.toString());
    }
    return std::nullopt;
}

QString StoredForm(const QVariant &typed, SettingKind kind)
{
    switch (kind) {
    case SettingKind::Bool:
        // Booleans are stored as "-1" or "0"; TextToBool reads both back, since any non-zero
        // number is true.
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
    // For example "C:\Temp" becomes "C:\Temp\", "a/b\c" becomes "a/b\c/", and "" stays "".
    if (value.isEmpty() || value.endsWith(QLatin1Char('/')) || value.endsWith(QLatin1Char('\\')))
        return value;
    const bool backslashOnly = value.contains(QLatin1Char('\\')) && !value.contains(QLatin1Char('/'));
    return value + (backslashOnly ? QLatin1Char('\\') : QLatin1Char('/'));
}

QVariant Normalized(int n, const QVariant &value)
{
    // Only folder settings are changed; every other value passes through as it is.
    return settings_table::IsFolderSetting(n) ? QVariant(WithFolderSeparator(value.toString())) : value;
}

} // namespace

struct Settings::Cache
{
    // Both are indexed by setting number; a slot in values means something only while its bit in
    // loaded is set.
    std::array<QVariant, setting::kSettingCount> values;
    std::bitset<setting::kSettingCount> loaded;
};

Settings::Settings(std::unique_ptr<ISettingsBackend> backend)
    : m_backend(std::move(backend)), m_cache(std::make_unique<Cache>())
{}

Settings::~Settings() = default;
Settings::Settings(Settings &&) noexcept = default;
Settings &Settings::operator=(Settings &&) noexcept = default;

Settings Settings::OverStore()
{
    return Settings(std::make_unique<StoreSettingsBackend>());
}

Settings Settings::InMemory()
{
    return Settings(std::make_unique<MemorySettingsBackend>());
}

// Loads the slot on first use and returns it; the reference stays valid until
// the slot is next written or forgotten.
const QVariant &Settings::Cached(int n) const
{
    // A static empty text, so that a reference can still be returned for an out-of-range number.
    static const QVariant outOfRange = QString();
    if (!InRange(n))
        return outOfRange;
    Cache &cache = *m_cache;
    // Once a slot is loaded, the backend is not asked again until Forget or SetValue.
    if (cache.loaded[size_t(n)])
        return cache.values[size_t(n)];

    // A number without a table entry caches an empty text.
    QVariant value = QString();
    if (const SettingDef *def = settings_table::Find(n)) {
        std::optional<QVariant> typed;
        if (const auto stored = m_backend->Read(LocationOf(*def))) {
            typed = ConvertToKind(*stored, def->kind);
            // A stored value that does not convert, or is not usable, is logged and replaced by
            // the default only in the cache; the backend keeps the text.
            if (!typed) {
                qCWarning(lcSettings) << "setting" << def->name << "holds" << *stored
                                      << "which is not a value of its kind; using its default";
            } else if (!settings_table::IsUsableValue(n, *typed)) {
                qCWarning(lcSettings) << "setting" << def->name << "holds" << *stored
                                      << "which it cannot be used with; using its default";
                typed.reset();
            }
        }
        // A derived default may read other settings: their slots, not this one.
        value = Normalized(n, typed ? *typed : settings_table::RowDefault(*def, *this));
    }
    cache.values[size_t(n)] = value;
    cache.loaded[size_t(n)] = true;
    return cache.values[size_t(n)];
}

template <typename T> T Settings::Typed(int n, SettingKind kind) const
{
    const QVariant &value = Cached(n);
    // The common case: the cache already holds the kind asked for.
    if (value.typeId() == QMetaType::fromType<T>().id())
        return *static_cast<const T *>(value.constData());
    // For example Int(n) on a text setting holding "12" gives 12 through TextToInt.
    if (const auto converted = ConvertToKind(value, kind))
        return converted->value<T>();
    qCWarning(lcSettings) << "setting" << n << "holds" << value.toString()
                          << "which cannot be read as asked; using its default";
    // If the default does not convert either, the result is a value-initialized T: false, 0 or an
    // empty text.
    const auto fallback = ConvertToKind(DefaultValue(n), kind);
    return fallback ? fallback->value<T>() : T();
}

QVariant Settings::Value(int n) const
{
    return Cached(n);
}

bool Settings::Bool(int n) const
{
    return Typed<bool>(n, SettingKind::Bool);
}

int Settings::Int(int n) const
{
    return Typed<int>(n, SettingKind::Int);
}

QString Settings::Str(int n) const
{
    return Typed<QString>(n, SettingKind::Str);
}

bool Settings::SetValue(int n, const QVariant &value)
{
    if (!InRange(n))
        return false;
    Cache &cache = *m_cache;
    const SettingDef *def = settings_table::Find(n);
    if (!def) {
        // A number without a table entry is cached as given, without conversion, and never reaches
        // the backend.
        cache.values[size_t(n)] = value;
        cache.loaded[size_t(n)] = true;
        return true;
    }
    const auto typed = ConvertToKind(value, def->kind);
    if (!typed) {
        qCWarning(lcSettings) << "setting" << def->name << "cannot hold" << value.toString();
        return false;
    }
    const QVariant normalized = Normalized(n, *typed);
    // Both sides are normalized, so a folder value that lacks only the trailing separator still
    // counts as the default.
    const bool isDefault = normalized == Normalized(n, DefaultValue(n));
    const SettingLocation where = LocationOf(*def);
    // Setting the default removes the stored value, so the backend holds only values that differ
    // from their defaults.
    const bool saved =
        isDefault ? m_backend->Remove(where) : m_backend->Write(where, StoredForm(*typed, def->kind));
    // The cache is updated even when saving fails, so the rest of the run sees the chosen value.
    cache.values[size_t(n)] = normalized;
    cache.loaded[size_t(n)] = true;
    return saved;
}

bool Settings::Remove(int n)
{
    if (!InRange(n))
        return false;
    // The slot is cleared first, so the next read computes the default again even if the backend
    // removal fails.
    Forget(n);
    const SettingDef *def = settings_table::Find(n);
    // A number without a table entry lives only in the cache, so there is nothing to remove.
    return def ? m_backend->Remove(LocationOf(*def)) : true;
}

QVariant Settings::DefaultValue(int n) const
{
    const SettingDef *def = settings_table::Find(n);
    // RowDefault receives *this, so a derived default reads other settings through their cached
    // slots.
    return def ? settings_table::RowDefault(*def, *this) : QVariant(QString());
}

std::optional<QString> Settings::StoredText(int n) const
{
    const SettingDef *def = settings_table::Find(n);
    // Asks the backend directly, bypassing the cache.
    return def ? m_backend->Read(LocationOf(*def)) : std::nullopt;
}

SettingName Settings::NameOf(int n)
{
    const SettingDef *def = settings_table::Find(n);
    // A number without a table entry gives the root key and an empty value name.
    if (!def)
        return {SettingsRootKey(), QString()};
    return {FullKey(*def), QLatin1String(def->name)};
}

std::optional<SettingKind> Settings::KindOf(int n)
{
    const SettingDef *def = settings_table::Find(n);
    return def ? std::optional(def->kind) : std::nullopt;
}

void Settings::Forget(int n)
{
    Cache &cache = *m_cache;
    // A negative number clears every slot; a non-negative number out of range does nothing.
    if (n < 0) {
        cache.loaded.reset();
        // Values are reset too, so the texts held in them are released.
        cache.values.fill(QVariant());
    } else if (InRange(n)) {
        cache.loaded[size_t(n)] = false;
        cache.values[size_t(n)] = QVariant();
    }
}

} // namespace skelmar
