/*
 * Copies the settings a sweep needs into the core's SweepOptions and SweeperFolders, so the sweep
 * code receives plain values rather than the Settings object.
 */
#include "sweeper/SweeperStoreOptions.h"

#include "definitions/DefinitionFolder.h"
#include "settings/Settings.h"

namespace skelmar {

SweepOptions SweepOptionsFromSettings(const Settings &settings)
{
    SweepOptions options;
    options.warnMedia = settings.WarnMedia();
    options.useTabs = settings.UseTabs();
    options.tabWidth = settings.TabWidth();
    options.colonStr = settings.ColonStr();
    options.lowerCaseHex = settings.LCaseColorHex();
    options.lowerCaseNames = settings.LCaseColorNames();
    options.cssDefDir = DefinitionFolderFromSettings(settings);
    return options;
}

// An empty Sweepers setting makes Default use the application's user folder.
SweeperFolders SweeperFoldersFromSettings(const Settings &settings)
{
    return SweeperFolders::Default(settings.Sweepers());
}

} // namespace skelmar
