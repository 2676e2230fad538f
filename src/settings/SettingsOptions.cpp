#include "settings/SettingsOptions.h"

#include "settings/u_SKSettings.h"

namespace skelmar {

TqsColorOptions ColorOptionsFromSettings()
{
    TqsColorOptions options;
    options.colorFormat = GetSettingInt(setting::ColorFormat);
    options.useColorNames = GetSettingBool(setting::UseColorNames);
    options.lcaseColorNames = GetSettingBool(setting::LCaseColorNames);
    options.lcaseColorHex = GetSettingBool(setting::LCaseColorHex);
    return options;
}

TqsRuleFormat RuleFormatFromSettings()
{
    TqsRuleFormat format;
    format.colonStr = GetSettingString(setting::ColonStr);
    format.useTabs = GetSettingBool(setting::UseTabs);
    format.tabWidth = GetSettingInt(setting::TabWidth);
    return format;
}

} // namespace skelmar
