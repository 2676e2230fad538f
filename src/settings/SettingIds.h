#pragma once

// The numbers of the program's settings, made from the settings list
// (SettingsList.h). Code reads and writes settings through the typed
// accessors of Settings; the numbers serve code that walks the table.

namespace skelmar::setting {

#define SKELMAR_SETTING(name, number, kind, key, valueName, defaultValue) inline constexpr int name = number;
#define SKELMAR_DERIVED_SETTING(name, number, kind, key, valueName, function)                                \
    inline constexpr int name = number;
#include "settings/SettingsList.h"
#undef SKELMAR_SETTING
#undef SKELMAR_DERIVED_SETTING

// Every number is below this.
inline constexpr int kSettingCount = 300;

} // namespace skelmar::setting
