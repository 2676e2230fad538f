#pragma once

// What the front ends read from the settings for a sweep: the editor and
// skelmar-cli fill the options of the core with these, so the core itself
// never reads settings.

#include "sweeper/Sweeper.h"

namespace skelmar {

class Settings;

// WarnMedia, UseTabs, TabWidth, ColonStr, LCaseColorHex, LCaseColorNames, CSSDefDir.
SweepOptions SweepOptionsFromSettings(const Settings &settings);
// The user's sweeper folder (Sweepers) and the shipped one.
SweeperFolders SweeperFoldersFromSettings(const Settings &settings);

} // namespace skelmar
