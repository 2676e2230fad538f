/*
 * Carries stored setting texts between Settings and a place to keep them. The store backend sends
 * passwords to the process-wide secret store by value name alone and sends every other value to
 * the current user's root of the settings store. The memory backend keeps texts in a hash keyed by
 * the location in lower case.
 */
#include "settings/SettingsBackend.h"

#include "settings/RegistryStore.h"
#include "settings/SecretStore.h"
#include "settings/SettingsTable.h"

namespace skelmar {

std::optional<QString> StoreSettingsBackend::Read(const SettingLocation &where)
{
    // Only the value name identifies a secret; the key path is not used.
    if (where.secret)
        return SecretStore().Read(where.valueName);
    const RegValue *stored =
        RegistryStore::Instance().ReadValue(RegRoot::CurrentUser, where.key, where.valueName);
    if (!stored)
        return std::nullopt;
    // A non-text value reads as absent, so Settings falls back to the default.
    if (stored->type != RegValue::Type::String) {
        qCWarning(lcSettings) << "setting" << where.valueName << "is not stored as text; using its default";
        return std::nullopt;
    }
    return stored->text;
}

bool StoreSettingsBackend::Write(const SettingLocation &where, const QString &text)
{
    if (where.secret)
        return SecretStore().Write(where.valueName, text);
    return RegistryStore::Instance().WriteValue(RegRoot::CurrentUser, where.key, where.valueName,
                                                RegValue::String(text));
}

bool StoreSettingsBackend::Remove(const SettingLocation &where)
{
    if (where.secret)
        return SecretStore().Remove(where.valueName);
    return RegistryStore::Instance().DeleteValue(RegRoot::CurrentUser, where.key, where.valueName);
}

// Lower-casing maps "WordWrap" and "wordwrap" to one slot, matching the store's case-insensitive
// names. The "secret:" prefix keeps a password apart from a plain value with the same key and
// name.
QString MemorySettingsBackend::Slot(const SettingLocation &where)
{
    // Secrets get a slot of their own, as they get a store of their own.
    return (where.secret ? QStringLiteral("secret:") : QString()) + where.key.toLower() + QLatin1Char('\\') +
           where.valueName.toLower();
}

std::optional<QString> MemorySettingsBackend::Read(const SettingLocation &where)
{
    const auto found = m_values.constFind(Slot(where));
    return found == m_values.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

bool MemorySettingsBackend::Write(const SettingLocation &where, const QString &text)
{
    // Inserting replaces any text already in the slot.
    m_values.insert(Slot(where), text);
    return true;
}

bool MemorySettingsBackend::Remove(const SettingLocation &where)
{
    // Removing a slot that holds nothing still reports success.
    m_values.remove(Slot(where));
    return true;
}

} // namespace skelmar
