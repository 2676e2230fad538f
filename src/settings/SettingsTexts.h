/*
 * Holds the texts the user sees for the settings store and for the Export Settings command. The
 * %1, %2 and %3 markers are filled in by the code that shows each text.
 */
#pragma once

// The application shell's own texts, exactly as the user sees them.

#include <QStringView>

namespace skelmar::texts {

// Settings store.
inline constexpr QStringView sSettingsFileDamaged =
    u"The settings file %1 could not be read (%2). It was moved to %3 and the default settings are used.";
// Unlike a damaged file, a file that cannot be opened stays where it is, and the run goes on
// without saving.
inline constexpr QStringView sSettingsFileUnreadable =
    u"The settings file %1 could not be opened (%2). Changes to the settings will not be saved during this "
    u"run.";
inline constexpr QStringView sVersionText = u"Version %1";

// Export Settings command.
inline constexpr QStringView sExportSettingsTitle = u"Select Export File";
// In this filter, descriptions and patterns alternate, separated by bars.
inline constexpr QStringView sExportSettingsFilter = u"Registration Files|*.reg|All Files|*.*";
inline constexpr QStringView sExportSettingsDone =
    u"Settings were successfully exported to %1.  To restore the settings from this file, simply "
    u"double-click on it in Windows Explorer.\r\n\r\nNote: If you wish to copy your settings to another "
    u"computer, you should also copy the contents of Skelmar's \\USER folder to the other system.";
inline constexpr QStringView sExportSettingsFailed = u"Unable to export settings.";

} // namespace skelmar::texts
