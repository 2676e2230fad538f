#pragma once

// The program's settings, read and written through one object. Each row of
// the settings list (SettingsList.h) gives the object a typed pair:
//
//   bool WordWrap() const;            bool SetWordWrap(const bool &value);
//   int TabWidth() const;             bool SetTabWidth(const int &value);
//   QString ColonStr() const;         bool SetColonStr(const QString &value);
//
// A setting is read once and cached for the life of the object, stored only
// when it differs from its default, and removed from the backend when set
// back to it. Values are stored as text: Booleans "-1" / "0", integers in
// decimal. A stored text that does not convert to the setting's kind gives
// the default and a line in the log.
//
// The program makes one object over the user's store (OverStore) and hands
// it to whatever reads settings; tests and runs without the user's settings
// use one over memory (InMemory), which starts from the same defaults. Used
// from one thread at a time.

#include "settings/SettingIds.h"
#include "settings/u_SKSettings.h"

#include <QVariant>

#include <memory>
#include <optional>

namespace skelmar {

class ISettingsBackend;

class Settings
{
public:
    // Takes ownership of the backend.
    explicit Settings(std::unique_ptr<ISettingsBackend> backend);
    ~Settings();
    Settings(Settings &&) noexcept;
    Settings &operator=(Settings &&) noexcept;

    // The user's settings: the settings store and the secret store.
    static Settings OverStore();
    // Nothing stored: every setting reads its default until it is set.
    static Settings InMemory();

#define SKELMAR_SETTING(name, number, kind, key, valueName, defaultValue)                                    \
    SettingValueType<SettingKind::kind> name() const                                                         \
    {                                                                                                        \
        return Read<SettingKind::kind>(number);                                                              \
    }                                                                                                        \
    bool Set##name(const SettingValueType<SettingKind::kind> &value)                                         \
    {                                                                                                        \
        return SetValue(number, QVariant::fromValue(value));                                                 \
    }
#define SKELMAR_DERIVED_SETTING(name, number, kind, key, valueName, function)                                \
    SKELMAR_SETTING(name, number, kind, key, valueName, function)
#include "settings/SettingsList.h"
#undef SKELMAR_SETTING
#undef SKELMAR_DERIVED_SETTING

    // --- by number, for code that walks the table ---

    // bool, int or QString by the setting's kind (QString for a number
    // without a table entry).
    QVariant Value(int n) const;
    // A value of another kind is converted; one that does not convert gives
    // the setting's default (logged).
    bool Bool(int n) const;
    int Int(int n) const;
    QString Str(int n) const;
    // Stores a value (converted to the setting's kind). False when the value
    // does not convert or could not be saved; the cache holds a converted
    // value anyway unless it did not convert, so the rest of the run sees what
    // the user chose. A number without a table entry lives in the cache only.
    bool SetValue(int n, const QVariant &value);
    // Removes the stored value; the next read yields the default.
    bool Remove(int n);
    // The default; may read other settings (their current values).
    QVariant DefaultValue(int n) const;
    // The text the backend holds; nullopt while the setting has its default.
    std::optional<QString> StoredText(int n) const;

    static SettingName NameOf(int n);
    static std::optional<SettingKind> KindOf(int n);

    // Forgets what was read (n < 0: everything), so the next read asks the
    // backend again, as a new run of the program would.
    void Forget(int n = -1);

private:
    template <SettingKind K> SettingValueType<K> Read(int n) const
    {
        if constexpr (K == SettingKind::Bool)
            return Bool(n);
        else if constexpr (K == SettingKind::Int)
            return Int(n);
        else
            return Str(n);
    }
    template <typename T> T Typed(int n, SettingKind kind) const;
    const QVariant &Cached(int n) const;

    struct Cache;
    std::unique_ptr<ISettingsBackend> m_backend;
    // Behind a pointer: reads fill it from const accessors.
    std::unique_ptr<Cache> m_cache;
};

} // namespace skelmar
