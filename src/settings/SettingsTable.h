#pragma once

// The table behind the numbered settings (internal to u_SKSettings).

#include "settings/u_SKSettings.h"

namespace skelmar::settings_table {

using DerivedDefault = QVariant (*)();

struct SettingDef
{
    int number = -1;
    const char *key = "";  // sub-key of SettingsRootKey(); "" for the root key itself
    const char *name = ""; // value name
    SettingKind kind = SettingKind::Str;
    int intDefault = 0;                   // Bool (0 / 1) and Int
    const char16_t *strDefault = nullptr; // Str
    DerivedDefault derived = nullptr;     // computed defaults
};

// nullptr for a number without a table entry.
const SettingDef *Find(int number);

// Numbers 100 to 129 are folders: their values always end in a separator.
inline bool IsFolderSetting(int n)
{
    return n >= 100 && n <= 129;
}

// The two password settings live in the secret store, never in the settings file.
bool IsPasswordSetting(int n);

} // namespace skelmar::settings_table
