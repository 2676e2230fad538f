#pragma once

// The table made from the settings list: each row's number, store location,
// kind and default (internal to the settings folder).

#include "settings/u_SKSettings.h"

#include <QLoggingCategory>
#include <QVariant>

namespace skelmar {

class Settings;

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace settings_table {

// A default computed when first read; may read other settings through the
// settings object asking.
using DerivedDefault = QVariant (*)(const Settings &);

struct SettingDef
{
    int number = -1;
    const char *key = "";  // sub-key of SettingsRootKey(); "" for the root key itself
    const char *name = ""; // value name
    SettingKind kind = SettingKind::Str;
    bool boolDefault = false;
    int intDefault = 0;
    QStringView strDefault = {};
    DerivedDefault derived = nullptr;
};

// nullptr for a number without a table entry.
const SettingDef *Find(int number);

// The row's default: its fixed value, or its function's result.
QVariant RowDefault(const SettingDef &def, const Settings &settings);

// Numbers 100 to 129 are folders: their values always end in a separator.
inline bool IsFolderSetting(int n)
{
    return n >= 100 && n <= 129;
}

// The two password settings live in the secret store, never in the settings file.
bool IsPasswordSetting(int n);

// Whether a value of the right kind is one the setting can be used with. A
// hand-edited or damaged store may hold anything; a setting that goes into
// the CSS the program writes (ColonStr) must not break it.
bool IsUsableValue(int n, const QVariant &value);

} // namespace settings_table

} // namespace skelmar
