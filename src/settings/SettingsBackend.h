#pragma once

// Where a Settings object keeps the values that differ from their defaults:
// the user's settings store, or memory. Backends hold stored texts only; kinds,
// conversions, defaults and the cache are the Settings object's, so both kinds
// of backend behave alike.

#include <QHash>
#include <QString>

#include <optional>

namespace skelmar {

struct SettingLocation
{
    QString key;         // full key path below the current user's root
    QString valueName;   // compared without letter case, as in the store
    bool secret = false; // a password: kept apart from the other values
};

class ISettingsBackend
{
public:
    virtual ~ISettingsBackend() = default;
    // The stored text; nullopt when nothing usable is stored there.
    virtual std::optional<QString> Read(const SettingLocation &where) = 0;
    // False when the value could not be saved.
    virtual bool Write(const SettingLocation &where, const QString &text) = 0;
    virtual bool Remove(const SettingLocation &where) = 0;
};

// The user's settings: the current user's root of the settings store, and the
// secret store for passwords. A value stored as anything but text is
// reported in the log and read as not stored.
class StoreSettingsBackend : public ISettingsBackend
{
public:
    std::optional<QString> Read(const SettingLocation &where) override;
    bool Write(const SettingLocation &where, const QString &text) override;
    bool Remove(const SettingLocation &where) override;
};

// Values kept for this run only (tests, runs without the user's settings).
class MemorySettingsBackend : public ISettingsBackend
{
public:
    std::optional<QString> Read(const SettingLocation &where) override;
    bool Write(const SettingLocation &where, const QString &text) override;
    bool Remove(const SettingLocation &where) override;

private:
    static QString Slot(const SettingLocation &where);
    QHash<QString, QString> m_values;
};

} // namespace skelmar
