#pragma once

// The program's numbered settings. A setting is named in code by its number
// (shell/SettingIds.h); a table gives its key, value name, kind and default.
// A setting is read once and cached for the rest of the run, stored only when
// it differs from its default, and removed from the store when set back to it.
// Values are stored as text: Booleans "-1" / "0", integers in decimal.
// Used from the main thread only.

#include "settings/SettingIds.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace skelmar {

class IUserPrompt;

enum class SettingKind
{
    Bool,
    Int,
    Str
};

// The key all settings live under, in the current user's root.
QString SettingsRootKey();

struct SettingName
{
    QString key;       // full key path below the current user's root
    QString valueName; // empty for a number without a table entry
};

// The setting's value: bool, int or QString by its kind (QString for a number
// without a table entry). A stored text that does not convert to the kind
// gives the default and a line in the log.
QVariant GetSetting(int n);
// Stores a value (converted to the setting's kind). False when the value does
// not convert or could not be saved; the cache holds a converted value anyway
// unless it did not convert.
bool SetSetting(int n, const QVariant &value);
// Removes the stored value; the next read yields the default.
bool DeleteSetting(int n);
SettingName GetSettingName(int n);
std::optional<SettingKind> GetSettingKind(int n);
// The default; may read other settings (their current values) and the store.
QVariant GetSettingDefault(int n);

// Typed reads for callers; a value of another kind is converted, and one that
// does not convert gives the setting's default (logged).
bool GetSettingBool(int n);
int GetSettingInt(int n);
QString GetSettingString(int n);

// Writes the current user's settings to a file the user chose, atomically.
// Tells the user the outcome through the prompt when one is given. True only
// when the file was written.
bool ExportSettings(const QString &fileName, IUserPrompt *prompt = nullptr, QString *errorMessage = nullptr);

// "Version 2.5".
QString GetVersionText();

// Forgets every cached value (n < 0) or one; the next read goes to the store.
// For tests and benchmarks; the program itself never needs it.
void ResetSettingsCache(int n = -1);

} // namespace skelmar
