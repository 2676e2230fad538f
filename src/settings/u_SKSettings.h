#pragma once

// What every part of the settings shares: the kinds of values, where settings
// live in the store, export of the user's settings and the version text.
// Values are read and written through a Settings object (Settings.h).

#include <QString>
#include <QStringView>

#include <type_traits>

namespace skelmar {

class IUserPrompt;

enum class SettingKind
{
    Bool,
    Int,
    Str
};

// The C++ type of a setting's value, and of a fixed default of that kind.
template <SettingKind K>
using SettingValueType =
    std::conditional_t<K == SettingKind::Bool, bool, std::conditional_t<K == SettingKind::Int, int, QString>>;
template <SettingKind K>
using SettingDefaultType = std::conditional_t<K == SettingKind::Str, QStringView, SettingValueType<K>>;

// The key all settings live under, in the current user's root.
QString SettingsRootKey();

struct SettingName
{
    QString key;       // full key path below the current user's root
    QString valueName; // empty for a number without a table entry
};

// Writes the current user's settings to a file the user chose, atomically.
// Tells the user the outcome through the prompt when one is given. True only
// when the file was written.
bool ExportSettings(const QString &fileName, IUserPrompt *prompt = nullptr, QString *errorMessage = nullptr);

// "Version 2.5".
QString GetVersionText();

} // namespace skelmar
