#pragma once

// The settings a subcommand runs with: the user's, or with --no-user-settings
// the program's own defaults, so a run can be reproduced on any machine.

#include "settings/Settings.h"

namespace skelmar::cli {

inline Settings SettingsForRun(bool userSettings)
{
    return userSettings ? Settings::OverStore() : Settings::InMemory();
}

} // namespace skelmar::cli
