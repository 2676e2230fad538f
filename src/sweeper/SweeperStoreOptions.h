#pragma once

// What the front ends read from the settings store for a sweep: the editor and
// skelmar-cli (unless --no-user-settings) fill the options of the core with
// these, so the core itself never reads the store.

#include "sweeper/Sweeper.h"

namespace skelmar {

// WarnMedia, UseTabs, TabWidth, ColonStr, LCaseColorHex, LCaseColorNames, CSSDefDir.
SweepOptions SweepOptionsFromStore();
// The user's sweeper folder (Sweepers) and the shipped one.
SweeperFolders SweeperFoldersFromStore();

} // namespace skelmar
