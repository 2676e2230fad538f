#include "sweeper/SweeperStoreOptions.h"

#include "definitions/DefinitionFolder.h"
#include "settings/u_SKSettings.h"

namespace skelmar {

SweepOptions SweepOptionsFromStore()
{
    SweepOptions options;
    options.warnMedia = GetSettingBool(setting::WarnMedia);
    options.useTabs = GetSettingBool(setting::UseTabs);
    options.tabWidth = GetSettingInt(setting::TabWidth);
    options.colonStr = GetSettingString(setting::ColonStr);
    options.lowerCaseHex = GetSettingBool(setting::LCaseColorHex);
    options.lowerCaseNames = GetSettingBool(setting::LCaseColorNames);
    options.cssDefDir = DefinitionFolderFromStore();
    return options;
}

SweeperFolders SweeperFoldersFromStore()
{
    return SweeperFolders::Default(GetSettingString(setting::Sweepers));
}

} // namespace skelmar
