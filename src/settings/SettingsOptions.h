#pragma once

// Option structs of the core filled from the user's settings. Core operations
// take their settings as plain structs (so they run without a store in tests
// and in `skelmar-cli --no-user-settings`); the front ends build them here.

#include "model/u_CssColors.h"
#include "model/u_CssProcs.h"

namespace skelmar {

// ColorFormat, UseColorNames, LCaseColorNames, LCaseColorHex.
TqsColorOptions ColorOptionsFromSettings();

// ColonStr, UseTabs, TabWidth.
TqsRuleFormat RuleFormatFromSettings();

} // namespace skelmar
