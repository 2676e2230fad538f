#pragma once

// Option structs of the core filled from the user's settings. Core operations
// take their settings as plain structs (so they run without a settings object
// in tests); the front ends build them here from the one they hold.

#include "model/u_CssColors.h"
#include "model/u_CssProcs.h"

namespace skelmar {

class Settings;

// ColorFormat, UseColorNames, LCaseColorNames, LCaseColorHex.
TqsColorOptions ColorOptionsFromSettings(const Settings &settings);

// ColonStr, UseTabs, TabWidth.
TqsRuleFormat RuleFormatFromSettings(const Settings &settings);

} // namespace skelmar
