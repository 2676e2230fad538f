#pragma once

// The user-visible texts of the preferences subsystem.

#include <QStringView>

namespace skelmar::texts {

// Keyboard Shortcuts page of the Options dialog.
inline constexpr QStringView sShortcutResetConfirm = u"This will clear all custom shortcuts.  Continue?";
inline constexpr QStringView sDefaultShortcutFileMissing =
    u"The default shortcut file \"%1\" could not be found.";
inline constexpr QStringView sF1Reserved =
    u"F1 is reserved for help - it cannot be assigned to a different action.";
inline constexpr QStringView sShortcutAlreadyAssigned =
    u"This shortcut is already assigned to the command \"%1\".  Do you wish to reassign it?";
inline constexpr QStringView sShortcutAssign = u"A&ssign";
inline constexpr QStringView sShortcutReset = u"Reset to &Defaults";
inline constexpr QStringView sShortcutColumnCommand = u"Command";
inline constexpr QStringView sShortcutColumnShortcut = u"Shortcut";
inline constexpr QStringView sShortcutFileWriteFailed = u"The shortcut file \"%1\" could not be written: %2";

} // namespace skelmar::texts
