#pragma once

// The fixed defaults of the settings list (SettingsList.h) as constants, for
// option structs that must hold the program's defaults before any settings
// are read (core operations run in tests and fuzz targets without a Settings
// object). Derived defaults have no constant: they need the program's folders
// or other settings.

#include "model/u_CssColors.h"
#include "model/u_CssProcs.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

// A colour with the top bit set names a system colour by its index; as an
// integer it is negative.
constexpr int SystemColorSetting(unsigned index)
{
    return int(0x80000000u | index);
}
inline constexpr int kSysColorWindow = SystemColorSetting(0x05);
inline constexpr int kSysColorWindowText = SystemColorSetting(0x08);
inline constexpr int kSysColorHighlight = SystemColorSetting(0x0D);
inline constexpr int kSysColorHighlightText = SystemColorSetting(0x0E);
inline constexpr int kSysColorInfoBk = SystemColorSetting(0x18);

namespace setting_default {

// Braces refuse a default that does not fit its kind (a text for a Boolean).
#define SKELMAR_SETTING(name, number, kind, key, valueName, defaultValue)                                    \
    inline constexpr SettingDefaultType<SettingKind::kind> name{defaultValue};
#define SKELMAR_DERIVED_SETTING(name, number, kind, key, valueName, function)
#include "settings/SettingsList.h"
#undef SKELMAR_SETTING
#undef SKELMAR_DERIVED_SETTING

} // namespace setting_default

} // namespace skelmar
